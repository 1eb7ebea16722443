#include "servicesharness.h"
#include "webanswer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

QByteArray envelope(const char *state, const QByteArray &payload)
{
    return buildXmlResponse(QLatin1String(state), QString::fromUtf8(payload));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray content = fileBytes(path);
    if (!content.contains(from))
        return false;
    content.replace(from, to);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

struct Exchange
{
    QByteArray received;
    bool closed = false;
    qint64 elapsedMs = 0;
};

// Sends the request over a raw connection and reads until the server closes it.
Exchange exchange(quint16 port, const QByteArray &request, int limitMs = 20000)
{
    Exchange result;
    QElapsedTimer elapsed;
    elapsed.start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return result;
    socket.write(request);
    while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < limitMs) {
        socket.waitForReadyRead(100);
        result.received += socket.readAll();
    }
    result.received += socket.readAll();
    result.closed = socket.state() == QAbstractSocket::UnconnectedState;
    result.elapsedMs = elapsed.elapsed();
    return result;
}

bool waitForOutput(QProcess &process, const QByteArray &text, int limitMs, QByteArray &seen)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!seen.contains(text) && elapsed.elapsed() < limitMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        seen += process.readAllStandardError() + process.readAllStandardOutput();
    }
    return seen.contains(text);
}

} // namespace

// The back end as its own process (backend-host) on a data folder whose driver talks to the
// board simulator, driven by raw HTTP requests.
class TestBackendHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void loginAndLogout();
    void requestsThatNeverComplete();
    void oversizedRequests();
    void connectionLimit();
    void stopsOnSigterm();

private:
    QByteArray get(const QByteArray &target) const;

    std::unique_ptr<ServicesHarness> m_services;
    QProcess m_boardsim;
    QProcess m_host;
    quint16 m_port = 0;
};

void TestBackendHost::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());

    const QString portFile = m_services->path(QStringLiteral("boardsim.ports"));
    m_boardsim.start(QStringLiteral(JZK_BIN_DIR "/boardsim"),
                     {"--tcp", "0", "--port-file", portFile, "--board", "1:kora1:1", "--catalogue", m_services->dir()});
    QVERIFY(m_boardsim.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(portFile).contains("tcp="), 10000);
    QRegularExpressionMatch match = QRegularExpression("tcp=(\\d+)").match(QString::fromLatin1(fileBytes(portFile)));
    QVERIFY(match.hasMatch());
    const quint16 boardPort = quint16(match.captured(1).toUInt());

    m_port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(m_port, boardPort, QStringLiteral("net")));
    const QString config = m_services->path(QStringLiteral("config.xml"));
    QVERIFY(replaceInFile(config, R"(Name="MaxIncomingConnections" Value="50")", R"(Name="MaxIncomingConnections" Value="3")"));
    QVERIFY(replaceInFile(config, "<Devices/>", R"(<Devices><Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/></Devices>)")
            || replaceInFile(config, "</Devices>", R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/></Devices>)"));
    QFile index(m_services->path(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<html>JZK</html>");
    index.close();

    m_host.start(QStringLiteral(JZK_BIN_DIR "/backend-host"), {m_services->dir()});
    QByteArray seen;
    QVERIFY2(waitForOutput(m_host, "Ready on 127.0.0.1:" + QByteArray::number(m_port), 15000, seen), seen.constData());
}

void TestBackendHost::cleanupTestCase()
{
    if (m_host.state() != QProcess::NotRunning) {
        m_host.kill();
        m_host.waitForFinished(5000);
    }
    m_boardsim.terminate();
    if (!m_boardsim.waitForFinished(5000)) {
        m_boardsim.kill();
        m_boardsim.waitForFinished(5000);
    }
}

QByteArray TestBackendHost::get(const QByteArray &target) const
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\nAccept: */*\r\n\r\n";
}

void TestBackendHost::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("ok") << get("/logout.aspx?sessionid=none") << envelope("ok", "");
    QTest::newRow("fail, unknown category") << get("/jzks.json?sessionid=Qm7xRt2w&cat=none") << envelope("fail", "Invalid parameters");
    QTest::newRow("fail, pages without id") << get("/pages.json?sessionid=Qm7xRt2w&cat=jzk") << envelope("fail", "Invalid parameters");
    QTest::newRow("invalid session") << get("/automation.json?sessionid=Qm7xRt2x&cat=read_users") << envelope("fail", "Invalid session");
    QTest::newRow("invalid login") << get("/login.aspx?username=system&password=wrong") << envelope("fail", "Invalid username or password");
    QTest::newRow("login without password") << get("/login.aspx?username=system") << envelope("fail", "Invalid parameters");
    QTest::newRow("deny, foreign Host")
        << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: 10.0.0.1:" + QByteArray::number(m_port) + "\r\n\r\n")
        << envelope("deny", "");
    QTest::newRow("static index") << get("/") << buildFileResponse("<html>JZK</html>", QStringLiteral("text/html"));
    QTest::newRow("static catalogue") << get("/mapping.xml")
                                      << buildFileResponse(fileBytes(m_services->path("mapping.xml")), QStringLiteral("text/xml"));
    QTest::newRow("configuration not served") << get("/config.xml") << buildNotFoundResponse();
    QTest::newRow("not found") << get("/nothing.png") << buildNotFoundResponse();
    QTest::newRow("odd method, complete") << QByteArray("BREW /pot HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                                                        + "\r\nContent-Length: 3\r\n\r\nabc")
                                          << buildNotFoundResponse();
}

void TestBackendHost::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    const Exchange result = exchange(m_port, request);
    QCOMPARE(result.received, answer);
    QVERIFY(result.closed);
}

void TestBackendHost::loginAndLogout()
{
    const QByteArray json = exchange(m_port, get("/login.aspx?username=service&password=mangoes&cat=jzk2")).received;
    const int at = json.indexOf("\"sessionid\": \"") + 14;
    const QByteArray id = json.mid(at, 8);
    QCOMPARE(json, envelope("ok", "{\n    \"respcode\": \"ok\",\n    \"serverurl\": \"http://127.0.0.1/data\",\n"
                                  "    \"sessionid\": \"" + id + "\",\n    \"userlevel\": \"1\"\n}\n"));

    const QByteArray plain = exchange(m_port, get("/login.aspx?username=user&password=brim&devicetype=IPad")).received;
    const QByteArray plainId = plain.mid(plain.indexOf("\" >") + 3, 8);
    QCOMPARE(plain, envelope("ok", plainId));

    // The new session passes the session check; after the logout it is gone.
    const QByteArray check = "/jzks.json?cat=none&sessionid=" + id;
    QCOMPARE(exchange(m_port, get(check)).received, envelope("fail", "Invalid parameters"));
    QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=" + id)).received, envelope("ok", ""));
    QCOMPARE(exchange(m_port, get(check)).received, envelope("fail", "Invalid session"));

    // The front end's built-in session cannot be logged out.
    QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=Qm7xRt2w")).received, envelope("fail", "Invalid parameters"));
    QCOMPARE(exchange(m_port, get("/jzks.json?cat=none&sessionid=Qm7xRt2w")).received, envelope("fail", "Invalid parameters"));
}

void TestBackendHost::requestsThatNeverComplete()
{
    // Both are given up after the ten reading passes of a second each; run side by side.
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    Exchange noBlankLine;
    Exchange noLength;
    std::thread first([&] { noBlankLine = exchange(m_port, "GET /logout.aspx?sessionid=x HTTP/1.1\r\n" + host); });
    std::thread second([&] { noLength = exchange(m_port, "POST /logout.aspx HTTP/1.1\r\n" + host + "\r\nsessionid=x"); });
    first.join();
    second.join();
    for (const Exchange &result : {noBlankLine, noLength}) {
        QCOMPARE(result.received, QByteArray());
        QVERIFY(result.closed);
        QVERIFY2(result.elapsedMs >= 8000, qPrintable(QString::number(result.elapsedMs)));
    }
}

void TestBackendHost::oversizedRequests()
{
    const Exchange longHead = exchange(m_port, "GET /x HTTP/1.1\r\nX-Pad: " + QByteArray(20000, 'p') + "\r\n\r\n");
    QCOMPARE(longHead.received, QByteArray());
    QVERIFY(longHead.closed);
    const Exchange bigBody = exchange(m_port, "POST /x HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n" + QByteArray(4096, 'b'));
    QCOMPARE(bigBody.received, QByteArray());
    QVERIFY(bigBody.closed);
    // Each was refused as soon as it went over, not after the reading passes.
    QVERIFY(longHead.elapsedMs < 5000 && bigBody.elapsedMs < 5000);
}

void TestBackendHost::connectionLimit()
{
    // Three connections that send nothing hold the three places.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 3; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(idle.back()->waitForConnected(3000));
    }
    QThread::msleep(300);
    const Exchange refused = exchange(m_port, get("/logout.aspx?sessionid=x"));
    QCOMPARE(refused.received, envelope("deny", ""));
    QVERIFY(refused.received.contains("Content-Length: 49\r\n"));

    // Once they have gone, their places are free again at once, before any purge.
    for (auto &socket : idle)
        socket->abort();
    QByteArray answer;
    QElapsedTimer elapsed;
    elapsed.start();
    while (answer != envelope("ok", "") && elapsed.elapsed() < 5000)
        answer = exchange(m_port, get("/logout.aspx?sessionid=x")).received;
    QCOMPARE(answer, envelope("ok", ""));
}

void TestBackendHost::stopsOnSigterm()
{
    m_host.terminate();
    QVERIFY(m_host.waitForFinished(10000));
    QCOMPARE(m_host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_host.exitCode(), 0);
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(!late.waitForConnected(1000));
}

QTEST_GUILESS_MAIN(TestBackendHost)
#include "tst_backendhost.moc"
