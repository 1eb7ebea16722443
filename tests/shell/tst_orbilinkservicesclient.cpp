// The cloud login against a loopback HTTPS stub whose certificate comes from a test-only CA that
// the client is told to trust; TLS errors are never ignored, so an untrusted certificate fails.

#include "logcapture.h"
#include "orbilinkservicesclient.h"
#include "stubhttpserver.h"

#include <QtTest>

namespace {
// Returns an empty array when the file cannot be opened; the callers notice because no valid
// certificate or key can be made from it.
QByteArray readCertFile(const char *name)
{
    QFile file(QStringLiteral(JZK_TEST_CERT_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Result
{
    int resCode = 0;
    QVariantList items;
    QString errorStr;
    uint errorCode = 0;
};
} // namespace

// init() runs before every test and data row. A test calls startServer() first and makeClient()
// second, as the client takes its address from the running stub.
class TestOrbilinkServicesClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void notJson_data();
    void notJson();
    void untrustedCertificate();
    void otherMessageIdIgnored();

private:
    void startServer(const char *certificate, const char *key);
    // Needs m_server to be set; the caller owns the client, which as a local goes away before the
    // server does.
    std::unique_ptr<OrbilinkServicesClient> makeClient();

    // Replaced by each startServer() and dropped in init(), so no answers or recorded requests
    // carry over from one row to the next.
    std::unique_ptr<StubHttpServer> m_server;
    QSslConfiguration m_trustTestCa;
};

void TestOrbilinkServicesClient::initTestCase()
{
    // Skipping in initTestCase skips all the tests of this class.
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt build");
    const QList<QSslCertificate> ca = QSslCertificate::fromData(readCertFile("ca.pem"));
    // An unreadable or broken CA file gives an empty list and is caught here, rather than later as
    // a puzzling handshake failure.
    QCOMPARE(ca.size(), 1);
    m_trustTestCa = QSslConfiguration::defaultConfiguration();
    // Replaces the list of authorities instead of adding to it, so clients with this configuration
    // trust the test CA alone. The process-wide default is left as it was.
    m_trustTestCa.setCaCertificates(ca);
}

void TestOrbilinkServicesClient::init()
{
    m_server.reset();
}

void TestOrbilinkServicesClient::startServer(const char *certificate, const char *key)
{
    m_server.reset(new StubHttpServer);
    const QSslCertificate cert(readCertFile(certificate));
    const QSslKey privateKey(readCertFile(key), QSsl::Rsa);
    // Null when the file is missing or cannot be parsed.
    QVERIFY(!cert.isNull());
    QVERIFY(!privateKey.isNull());
    // Set before listening, so that even the first connection is met with TLS.
    m_server->setTls(cert, privateKey);
    QVERIFY(m_server->listenLoopback());
}

std::unique_ptr<OrbilinkServicesClient> TestOrbilinkServicesClient::makeClient()
{
    auto client = std::make_unique<OrbilinkServicesClient>(m_server->hostAndPort());
    // Must come before login(), since the trust settings have to be in place for the handshake.
    client->setSslConfiguration(m_trustTestCa);
    return client;
}

void TestOrbilinkServicesClient::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("resCode");
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("proxyUser");
    QTest::addColumn<QString>("proxyPassword");

    QTest::newRow("success") << QByteArray(
                                    R"({"ResultCode":0,"NetProxy":{"Username":"pu","Password":"pr0xyPw"},)"
                                    R"("Devices":[{"id":"dev-Kx41"},{"id":"d2"}]})")
                             << 0 << 2 << "pu"
                             << "pr0xyPw";
    // The answer carries devices and proxy data on purpose: with a result code other than 0 none
    // of it may reach the caller.
    QTest::newRow("refused") << QByteArray(R"({"ResultCode":-2,"NetProxy":{"Username":"pu","Password":"x"},)"
                                           R"("Devices":[{"id":"dev-Kx41"}]})")
                             << -2 << 0 << ""
                             << "";
    // The missing code is reported as 0, and the absent proxy block gives empty credentials.
    QTest::newRow("no result code counts as success") << QByteArray(R"({"Devices":[1]})") << 0 << 1 << ""
                                                      << "";
}

void TestOrbilinkServicesClient::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, resCode);
    QFETCH(int, devices);
    QFETCH(QString, proxyUser);
    QFETCH(QString, proxyPassword);

    startServer("server.pem", "server.key");
    m_server->setAnswer(200, answer);
    auto client = makeClient();
    // A leftover from an earlier login; the rows that expect an empty user name prove that it is
    // cleared.
    client->setProxyUsername("old");
    // Spy and log capture are set up before login(), so nothing emitted or logged during the call
    // is missed.
    QSignalSpy results(client.get(), &OrbilinkServicesClient::loginResult);
    LogCapture log;

    // The values contain characters with a meaning in a query: left as it is, the & in the name
    // would start a new parameter. The ü must go out as its two UTF-8 bytes, %C3%BC.
    client->login(QStringLiteral("anna b&c"), QStringLiteral("p=1&x%/ü"));
    QVERIFY(results.wait());
    QCOMPARE(results.count(), 1);
    const QList<QVariant> result = results.at(0);
    QCOMPARE(result.at(0).toInt(), resCode);
    QCOMPARE(result.at(1).toList().size(), devices);
    QCOMPARE(result.at(2).toString(), QString());
    // A refusal by the service is not a network error: even the row with -2 expects this value, as
    // the exchange itself worked.
    QCOMPARE(result.at(3).toUInt(), OrbilinkServicesClient::NoNetworkError);
    QCOMPARE(client->proxyUsername(), proxyUser);
    QCOMPARE(client->proxyPassword(), proxyPassword);

    // The request the service expects, every value percent-encoded.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().at(0).target,
             QByteArray("/service.php?opt=login&username=anna%20b%26c&password=p%3D1%26x%25%2F%C3%BC"));

    // Neither the password, the proxy's password, the answer nor the service's host is logged.
    const QString all = log.texts().join(QLatin1Char('\n'));
    // The password is searched for in its encoded form, as it stands in the request's address; the
    // port is included because it is part of the host given to the client.
    for (const QString &kept : {QStringLiteral("p%3D1"), QStringLiteral("pr0xyPw"), QStringLiteral("dev-Kx41"),
                                QStringLiteral("127.0.0.1"), QString::number(m_server->serverPort())})
        QVERIFY2(!all.contains(kept), qPrintable("in the log: " + kept));
    // Also proves that the request was logged at all; with an empty log the checks above would
    // pass for nothing.
    QVERIFY(all.contains("password=***"));
}

void TestOrbilinkServicesClient::notJson_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("text") << QByteArray("Service unavailable");
    // Valid JSON, but not an object, so it is treated like text that cannot be parsed.
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("empty") << QByteArray();
}

void TestOrbilinkServicesClient::notJson()
{
    QFETCH(QByteArray, answer);
    startServer("server.pem", "server.key");
    m_server->setAnswer(200, answer, "text/plain");
    auto client = makeClient();
    QSignalSpy results(client.get(), &OrbilinkServicesClient::loginResult);
    LogCapture log;

    client->login(QStringLiteral("u"), QStringLiteral("p"));
    // The answer is handled at once after the client's line that it arrived: no result follows.
    const QRegularExpression arrived("^\\[WebClient\\]: OrbilinkServicesClient::finished reply=\\S+, url=.*");
    // There is no signal to wait for, so the log is polled; checking the count earlier would prove
    // nothing. QStringList::indexOf() wants the whole string to match, hence the .* at the end of
    // the pattern.
    QTRY_VERIFY2(log.texts().indexOf(arrived) >= 0, qPrintable(log.texts().join("\n")));
    QCOMPARE(results.count(), 0);
}

void TestOrbilinkServicesClient::untrustedCertificate()
{
    // This certificate is not vouched for by the test CA, the only authority the client accepts.
    startServer("untrusted.pem", "untrusted.key");
    // Would be reported as a successful login if the client went on despite the TLS error.
    m_server->setAnswer(200, R"({"ResultCode":0})");
    auto client = makeClient();
    QSignalSpy results(client.get(), &OrbilinkServicesClient::loginResult);
    LogCapture log;

    client->login(QStringLiteral("u"), QStringLiteral("s3cret"));
    QVERIFY(results.wait());
    QCOMPARE(results.count(), 1);
    // The first argument holds the client's own general error code, while the network error from
    // Qt travels separately in the last one.
    QCOMPARE(results.at(0).at(0).toInt(), int(OrbilinkServicesClient::LOGIN_GENERIC_ERROR));
    QCOMPARE(results.at(0).at(1).toList(), QVariantList());
    QCOMPARE(results.at(0).at(3).toUInt(), uint(QNetworkReply::SslHandshakeFailedError));
    QCOMPARE(results.at(0).at(2).toString(), QStringLiteral("Errore di cifratura"));
    // No request got through.
    QCOMPARE(m_server->requests().size(), 0);
    QVERIFY(log.texts().join('\n').contains("::sslErrors errors[0]="));
    // The password must stay out of the log on the failure path as well, where the address or the
    // error might be traced.
    QVERIFY(!log.texts().join('\n').contains("s3cret"));
}

void TestOrbilinkServicesClient::otherMessageIdIgnored()
{
    // Only needed to build the client: login() is not called and no request is sent.
    startServer("server.pem", "server.key");
    auto client = makeClient();
    QSignalSpy results(client.get(), &OrbilinkServicesClient::loginResult);
    // Called by name, so QVERIFY matters: a renamed slot or changed argument types would make the
    // call fail and the count below stay 0 for the wrong reason. The body is a valid success
    // answer, so only the id "other" can keep it from being reported.
    QVERIFY(QMetaObject::invokeMethod(client.get(), "clientDataReady",
                                      Q_ARG(QByteArray, QByteArray(R"({"ResultCode":0})")),
                                      Q_ARG(QString, QStringLiteral("other")), Q_ARG(QString, QString())));
    QVERIFY(QMetaObject::invokeMethod(client.get(), "clientReplyError", Q_ARG(QString, QStringLiteral("x")),
                                      Q_ARG(uint, 5u), Q_ARG(QString, QStringLiteral("other")),
                                      Q_ARG(QString, QString())));
    // Can be checked at once: client and test live in the same thread, so both slots have already
    // run directly.
    QCOMPARE(results.count(), 0);
}

QTEST_GUILESS_MAIN(TestOrbilinkServicesClient)
#include "tst_orbilinkservicesclient.moc"
