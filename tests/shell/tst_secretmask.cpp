// Secrets never reach the log: the values of every parameter or member named password,
// sessionid, pin or code, in any case, in query strings, form bodies and JSON bodies at any depth.

#include "secretmask.h"

#include <QtTest>

class TestSecretMask : public QObject
{
    Q_OBJECT
private slots:
    void body_data();
    void body();
    void url_data();
    void url();
    void text();
};

void TestSecretMask::body_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("logged");

    QTest::newRow("form") << QByteArray("a=1&password=s3cr3t&b=2") << "a=1&password=***&b=2";
    QTest::newRow("form, any case, word names only")
        << QByteArray("PassWord=x1&SESSIONID=x2&Pin=1234&code=c0de&error_code=5&respcode=ok")
        << "PassWord=***&SESSIONID=***&Pin=***&code=***&error_code=5&respcode=ok";
    QTest::newRow("form, encoded name") << QByteArray("pass%77ord=x1&x=2") << "pass%77ord=***&x=2";
    QTest::newRow("json, nested and in lists")
        << QByteArray(R"({"user":{"Password":"p1","name":"n"},"list":[{"code":"c0ffee"}],"pin":1234})")
        << R"({"list":[{"code":"***"}],"pin":"***","user":{"Password":"***","name":"n"}})";
    QTest::newRow("json, secret holding an object")
        << QByteArray(R"({"sessionid":{"id":"Qm7"},"respcode":"ok"})")
        << R"({"respcode":"ok","sessionid":"***"})";
    QTest::newRow("json, escaped name") << QByteArray(R"({"pass\u0077ord":"p2"})") << R"({"password":"***"})";
    QTest::newRow("json array") << QByteArray(R"([{"PIN":"1"},2])") << R"([{"PIN":"***"},2])";
    QTest::newRow("cut json") << QByteArray(R"({"password":"abc","x":1,"code":"de)")
                              << R"({"password":"***","x":1,"code":"***")";
    QTest::newRow("cut json, number") << QByteArray(R"({"pin": 4321, "a)") << R"({"pin": "***", "a)";
    // The back end's answers carry their JSON inside an envelope.
    QTest::newRow("answer envelope")
        << QByteArray("<response state=\"ok\" version=\"1.1\" >{\"respcode\": \"ok\", \"password\": \"1234\", "
                      "\"boardusers\": [{\"code\": \"00a1b2c3d4e5f60718\", \"position\": \"0\"}]}</response>")
        << "<response state=\"ok\" version=\"1.1\" >{\"boardusers\":[{\"code\":\"***\",\"position\":\"0\"}],"
           "\"password\":\"***\",\"respcode\":\"ok\"}</response>";
    QTest::newRow("cut answer envelope")
        << QByteArray("<response state=\"ok\" version=\"1.1\" >{\"password\": \"1234\", \"x\": 1")
        << "<response state=\"ok\" version=\"1.1\" >{\"password\": \"***\", \"x\": 1";
    QTest::newRow("envelope of a plain text") << QByteArray("<response state=\"fail\" version=\"1.1\" >Invalid session</response>")
                                              << "<response state=\"fail\" version=\"1.1\" >Invalid session</response>";
    QTest::newRow("nothing secret") << QByteArray("respcode=ok&cat=jzk") << "respcode=ok&cat=jzk";
}

void TestSecretMask::body()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, logged);
    QCOMPARE(SecretMask::maskBody(body), logged);
}

void TestSecretMask::url_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("hideHost");
    QTest::addColumn<QString>("logged");

    QTest::newRow("query") << "http://127.0.0.1:9000/jzks.json?cat=jzk&sessionid=Qm7x&lang=it" << false
                           << "http://127.0.0.1:9000/jzks.json?cat=jzk&sessionid=***&lang=it";
    QTest::newRow("user-info password")
        << "ftp://user:pw9@127.0.0.1/f.upd" << false << "ftp://user@127.0.0.1/f.upd";
    QTest::newRow("hidden host, encoded values")
        << "https://cloud.example:8443/service.php?opt=login&username=a%20b&password=p%26q%3Dr" << true
        << "https://***/service.php?opt=login&username=a%20b&password=***";
    QTest::newRow("no query") << "http://127.0.0.1:9000" << false << "http://127.0.0.1:9000";
}

void TestSecretMask::url()
{
    QFETCH(QString, url);
    QFETCH(bool, hideHost);
    QFETCH(QString, logged);
    QCOMPARE(SecretMask::maskUrl(QUrl(url), hideHost), logged);
}

void TestSecretMask::text()
{
    QCOMPARE(
        SecretMask::maskText("Error transferring http://h/x?password=abc&y=1 - server replied: Not Found"),
        QStringLiteral("Error transferring http://h/x?password=***&y=1 - server replied: Not Found"));
}

QTEST_APPLESS_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
