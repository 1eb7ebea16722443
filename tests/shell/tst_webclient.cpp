// The HTTP client against a loopback server of the test's own: message ids on every outcome,
// errors, the time-out, the abort of all requests, the body log filter and the masked log.

#include "logcapture.h"
#include "stubhttpserver.h"
#include "webclient.h"

#include <QtTest>

namespace {
const int ShortTimeoutMs = 200;
// For tests that must see their requests reach the server before any time-out fires: on a loaded
// machine 200 ms can pass before three connections are made.
const int ReachTimeoutMs = 1500;

// Every signal of one client, in the order they came.
struct Outcomes
{
    explicit Outcomes(WebClient &client)
    {
        QObject::connect(&client, &WebClient::dataReady,
                         [this](const QByteArray &data, const QString &id, const QString &id2) {
                             events << QStringList{"data", id, id2};
                             lastData = data;
                         });
        QObject::connect(&client, &WebClient::replyError,
                         [this](const QString &, uint code, const QString &id, const QString &id2) {
                             events << QStringList{"error", QString::number(code), id, id2};
                         });
        QObject::connect(&client, &WebClient::requestTimeout, [this](const QString &id, const QString &id2) {
            events << QStringList{"timeout", id, id2};
        });
    }
    QList<QStringList> events;
    QByteArray lastData;
};

// A loopback server and a client aimed at it, with the client's signals recorded.
struct Rig
{
    explicit Rig(const QString &filter = QString())
        : client(QStringLiteral("TestClient"), filter), outcomes(client)
    {
        listening = server.listenLoopback();
        client.setBaseUrl(server.baseUrl());
    }
    StubHttpServer server;
    WebClient client;
    Outcomes outcomes;
    bool listening = false;
};
} // namespace

class TestWebClient : public QObject
{
    Q_OBJECT
private slots:
    void messageIds_data();
    void messageIds();
    void httpErrorStatus();
    void timeout();
    void abortAll();
    void destroyedWithOutstandingRequest();
    void bodyLogFilter_data();
    void bodyLogFilter();
    void logHoldsNoSecret();
};

void TestWebClient::messageIds_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("msgId2");
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("get") << false << "/jzks.json?cat=jzk_version"
                         << "" << QByteArray("/jzks.json?cat=jzk_version");
    QTest::newRow("get, second id") << false << "/a.json"
                                    << "second" << QByteArray("/a.json");
    QTest::newRow("get, empty path") << false << ""
                                     << "" << QByteArray("/");
    QTest::newRow("post") << true << "/jzks.json?cat=jzk_clock&id=1"
                          << "x2" << QByteArray("/jzks.json?cat=jzk_clock&id=1");
}

void TestWebClient::messageIds()
{
    QFETCH(bool, post);
    QFETCH(QString, path);
    QFETCH(QString, msgId2);
    QFETCH(QByteArray, target);

    Rig rig;
    QVERIFY(rig.listening);
    rig.server.setAnswer(200, R"({"respcode":"ok"})");

    // A name with a character beyond Latin-1 must reach the back end intact (it reads UTF-8).
    const QString body = QString::fromUtf8(R"({"name":"Cancello ß Ж","action_id":"1"})");
    if (post)
        rig.client.post(path, body, QStringLiteral("msg-1"), msgId2);
    else
        rig.client.get(path, QStringLiteral("msg-1"), msgId2);
    QCOMPARE(rig.client.pendingCount(), 1);
    QTRY_COMPARE(rig.outcomes.events.size(), 1);

    QCOMPARE(rig.outcomes.events.at(0), (QStringList{"data", "msg-1", msgId2}));
    QCOMPARE(rig.outcomes.lastData, QByteArray(R"({"respcode":"ok"})"));
    QCOMPARE(rig.server.requests().size(), 1);
    const StubHttpServer::Request &request = rig.server.requests().at(0);
    QCOMPARE(request.method, post ? QByteArray("POST") : QByteArray("GET"));
    QCOMPARE(request.target, target);
    if (post) {
        QCOMPARE(request.body, body.toUtf8());
        QVERIFY(request.head.contains("Content-Type: application/x-www-form-urlencoded"));
    }
    QTRY_COMPARE(rig.client.pendingCount(), 0);
}

void TestWebClient::httpErrorStatus()
{
    Rig rig;
    QVERIFY(rig.listening);
    rig.server.setAnswer(404, "missing", "text/plain");
    LogCapture log;

    rig.client.get(QStringLiteral("/nothing.json"), QStringLiteral("m"), QString());
    QTRY_COMPARE(rig.outcomes.events.size(), 1);
    QCOMPARE(rig.outcomes.events.at(0),
             (QStringList{"error", QString::number(QNetworkReply::ContentNotFoundError), "m", ""}));
    QTRY_COMPARE(rig.client.pendingCount(), 0);

    // The reply's own warning comes before the manager's.
    const QStringList texts = log.texts();
    const int single = texts.indexOf(QRegularExpression("^\\[WebClient\\]: TestClient::singleReplyError .*"));
    const int finished =
        texts.indexOf(QRegularExpression("^\\[WebClient\\]: TestClient::finished reply=.* ERROR=.*"));
    QVERIFY(single >= 0);
    QVERIFY(finished > single);
}

void TestWebClient::timeout()
{
    Rig rig;
    QVERIFY(rig.listening);
    rig.server.setSilent(true);
    rig.client.setTimeoutMs(ShortTimeoutMs);

    rig.client.get(QStringLiteral("/silent.json"), QStringLiteral("slow"), QStringLiteral("two"));
    QTRY_COMPARE(rig.outcomes.events.size(), 2);
    QCOMPARE(rig.outcomes.events.at(0),
             (QStringList{"error", QString::number(QNetworkReply::OperationCanceledError), "slow", "two"}));
    QCOMPARE(rig.outcomes.events.at(1), (QStringList{"timeout", "slow", "two"}));
    QCOMPARE(rig.client.pendingCount(), 0);

    // Nothing more arrives for that request.
    QTest::qWait(2 * ShortTimeoutMs);
    QCOMPARE(rig.outcomes.events.size(), 2);
}

void TestWebClient::abortAll()
{
    Rig rig;
    QVERIFY(rig.listening);
    rig.server.setSilent(true);
    rig.client.setTimeoutMs(ReachTimeoutMs);

    for (const char *id : {"a", "b", "c"})
        rig.client.get(QStringLiteral("/silent.json"), QString::fromLatin1(id), QString());
    QTRY_COMPARE(rig.server.requests().size(), 3);
    rig.client.abortAllRequests();
    QCOMPARE(rig.client.pendingCount(), 0);
    const QString canceled = QString::number(QNetworkReply::OperationCanceledError);
    QCOMPARE(rig.outcomes.events,
             (QList<QStringList>{
                 {"error", canceled, "a", ""}, {"error", canceled, "b", ""}, {"error", canceled, "c", ""}}));

    // Their time-outs are gone with them.
    QTest::qWait(ReachTimeoutMs + ShortTimeoutMs);
    QCOMPARE(rig.outcomes.events.size(), 3);
}

void TestWebClient::destroyedWithOutstandingRequest()
{
    StubHttpServer server;
    QVERIFY(server.listenLoopback());
    server.setSilent(true);
    auto *client = new WebClient(QStringLiteral("TestClient"), QString());
    client->setBaseUrl(server.baseUrl());
    client->setTimeoutMs(ReachTimeoutMs);
    Outcomes outcomes(*client);
    client->get(QStringLiteral("/silent.json"), QStringLiteral("gone"), QString());
    QTRY_COMPARE(server.requests().size(), 1);

    // The request goes with its client, silently; nothing of it fires later.
    delete client;
    QTest::qWait(ReachTimeoutMs + ShortTimeoutMs);
    QCOMPARE(outcomes.events.size(), 0);
}

void TestWebClient::bodyLogFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("logged");

    QTest::newRow("every body") << "" << QByteArray(R"({"x":1})") << true;
    QTest::newRow("none") << "__NONE__" << QByteArray(R"({"respcode":"ok"})") << false;
    QTest::newRow("filter met") << "respcode" << QByteArray(R"({"respcode":"ok"})") << true;
    QTest::newRow("filter not met") << "respcode" << QByteArray(R"({"x":1})") << false;
}

void TestWebClient::bodyLogFilter()
{
    QFETCH(QString, filter);
    QFETCH(QByteArray, answer);
    QFETCH(bool, logged);

    Rig rig(filter);
    QVERIFY(rig.listening);
    rig.server.setAnswer(200, answer);
    LogCapture log;

    rig.client.post(QStringLiteral("/p.json"), QString::fromLatin1(answer), QStringLiteral("m"), QString());
    QTRY_COMPARE(rig.outcomes.events.size(), 1);
    const QStringList texts = log.texts();
    QCOMPARE(texts.contains("[WebClient]: TestClient::post\n" + QString::fromLatin1(answer)), logged);
    QCOMPARE(texts.indexOf(QRegularExpression("^\\[WebClient\\]: TestClient::finished reply=\\S+ OK:\n.*")) >=
                 0,
             logged);
}

void TestWebClient::logHoldsNoSecret()
{
    const QStringList secrets{"Qm7xRt2w", "hunter22", "4711", "c0ffee99", "pr0xyPw", "nestedPw", "Lp3VdK8n"};

    Rig rig;
    QVERIFY(rig.listening);
    rig.server.setAnswer(
        200, R"({"respcode":"ok","sessionid":"Lp3VdK8n",)"
             R"("NetProxy":{"Username":"u","Password":"pr0xyPw"},"boardusers":[{"code":"c0ffee99"}]})");
    LogCapture log;

    rig.client.get(
        QStringLiteral("/jzks.json?cat=jzk_password&SessionId=Qm7xRt2w&password=hunter22&pin=4711"),
        QStringLiteral("q"), QString());
    rig.client.post(QStringLiteral("/jzks.json?sessionid=Qm7xRt2w"),
                    QStringLiteral("password=hunter22&PIN=4711"), QStringLiteral("form"), QString());
    rig.client.post(
        QStringLiteral("/jzks.json?sessionid=Qm7xRt2w"),
        QStringLiteral(R"({"action_id":"7","user":{"Password":"nestedPw","list":[{"code":"c0ffee99"}]}})"),
        QStringLiteral("json"), QString());
    QTRY_COMPARE(rig.outcomes.events.size(), 3);

    // A failed request whose error text quotes the URL.
    rig.server.setAnswer(404, "", "text/plain");
    rig.client.get(QStringLiteral("/missing.json?sessionid=Qm7xRt2w&password=hunter22"), QStringLiteral("e"),
                   QString());
    QTRY_COMPARE(rig.outcomes.events.size(), 4);
    QCOMPARE(rig.outcomes.events.at(3).at(0), QStringLiteral("error"));

    const QString all = log.texts().join(QLatin1Char('\n'));
    for (const QString &secret : secrets)
        QVERIFY2(!all.contains(secret), qPrintable("in the log: " + secret));
    // The lines were written, masked.
    for (const char *masked : {"SessionId=***", "password=***&PIN=***", R"("Password":"***")",
                               R"("code":"***")", R"("sessionid":"***")"})
        QVERIFY2(all.contains(QLatin1String(masked)), masked);
}

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_webclient.moc"
