#include "jzkdriver.h"
#include "servicesharness.h"
#include "webanswer.h"
#include "webrequest.h"
#include "webserver.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

namespace {

const QString BuiltInLevel0 = QStringLiteral("Qm7xRt2w");
const QString BuiltInLevel2 = QStringLiteral("Wy6TfB2q");

QByteArray envelope(const QByteArray &state, const QByteArray &payload)
{
    return buildXmlResponse(QString::fromLatin1(state), QString::fromUtf8(payload));
}

RequestParams paramsOf(const QString &query)
{
    RequestParams params;
    parseRequestTarget(("/x?" + query).toUtf8(), params);
    return params;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Adds elements to the copy's services configuration.
bool addToConfig(const QString &path, const QString &parentTag, const QString &xml)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;
    file.close();
    QDomDocument extra;
    extra.setContent(QStringLiteral("<x>%1</x>").arg(xml));
    QDomElement parent = document.documentElement().firstChildElement(parentTag);
    for (QDomElement e = extra.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        parent.appendChild(document.importNode(e, true));
    return writeFile(path, document.toByteArray());
}

} // namespace

class TestWebServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sessionCheck_data();
    void sessionCheck();
    void jsonRoutesWithoutCategories_data();
    void jsonRoutesWithoutCategories();
    void login_data();
    void login();
    void loginJsonForm();
    void laterUserElementWins();
    void logout();
    void staticFiles_data();
    void staticFiles();
    void resultTexts();
    void unreadableConfiguration();

private:
    QByteArray route(const QByteArray &target);

    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<WebServer> m_server;
};

void TestWebServer::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    QVERIFY(addToConfig(m_services->path("config.xml"), QStringLiteral("Users"),
                        QStringLiteral(R"(<User Username="twice" Password="first" UserLevel="3"/>)"
                                       R"(<User Username="twice" Password="second" UserLevel="1" Language="fr-fr"/>)")));
    QVERIFY(m_services->start(freeLoopbackPort(), freeLoopbackPort(), QStringLiteral("none")));
    QVERIFY(writeFile(m_services->path("index.html"), "<html>top</html>"));
    QVERIFY(QDir(m_services->dir()).mkpath(QStringLiteral("sub")));
    QVERIFY(writeFile(m_services->path("sub/index.html"), "<html>sub</html>"));
    QVERIFY(writeFile(m_services->path("logo.PNG"), QByteArray("\x89PNG\0\x01", 6)));
    m_server = std::make_unique<WebServer>(m_services->dir(), QStringLiteral("config.xml"), true);
    QVERIFY(m_server->driver());
}

void TestWebServer::cleanupTestCase()
{
    m_server.reset();
    m_services.reset();
}

QByteArray TestWebServer::route(const QByteArray &target)
{
    HttpRequestAssembler assembler;
    assembler.append("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:9000\r\n\r\n");
    return WebRequest::routeRequest(m_server.get(), parseHttpRequest(assembler.buffer(), assembler.body()));
}

void TestWebServer::sessionCheck_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("idRequired");
    QTest::addColumn<QByteArray>("failure"); // empty: the check passes
    QTest::addColumn<int>("levelMask");
    QTest::addColumn<int>("language");

    const QByteArray invalidParameters = envelope("fail", "Invalid parameters");
    const QByteArray invalidSession = envelope("fail", "Invalid session");
    QTest::newRow("built-in level 0") << "sessionid=Qm7xRt2w&cat=c" << false << QByteArray() << 1 << 1;
    QTest::newRow("built-in level 2") << "sessionid=Wy6TfB2q&cat=c&id=1" << true << QByteArray() << 4 << 1;
    QTest::newRow("lang names a language") << "sessionid=Qm7xRt2w&cat=c&lang=fr-fr" << false << QByteArray() << 1 << 2;
    QTest::newRow("lang names none") << "sessionid=Qm7xRt2w&cat=c&lang=xx-xx" << false << QByteArray() << 1 << 0;
    QTest::newRow("id required and missing") << "sessionid=Qm7xRt2w&cat=c" << true << invalidParameters << 0 << 0;
    QTest::newRow("no cat") << "sessionid=Qm7xRt2w&id=1" << true << invalidParameters << 0 << 0;
    QTest::newRow("no session id") << "cat=c" << false << invalidParameters << 0 << 0;
    QTest::newRow("unknown session") << "sessionid=Qm7xRt2X&cat=c" << false << invalidSession << 0 << 0;
    QTest::newRow("session ids are exact") << "sessionid=qm7xrt2w&cat=c" << false << invalidSession << 0 << 0;
}

void TestWebServer::sessionCheck()
{
    QFETCH(QString, query);
    QFETCH(bool, idRequired);
    QFETCH(QByteArray, failure);
    QFETCH(int, levelMask);
    QFETCH(int, language);

    const WebServer::SessionCheck check = m_server->checkSessionRequest(paramsOf(query), idRequired);
    QCOMPARE(check.ok, failure.isEmpty());
    QCOMPARE(check.failure, failure);
    if (check.ok) {
        QCOMPARE(int(check.session.levelMask()), levelMask);
        QCOMPARE(int(check.language), language);
    }
}

void TestWebServer::jsonRoutesWithoutCategories_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray invalidParameters = envelope("fail", "Invalid parameters");
    QTest::newRow("pages, unknown cat") << QByteArray("/pages.json?sessionid=Qm7xRt2w&cat=nope&id=1") << invalidParameters;
    QTest::newRow("pages without id") << QByteArray("/pages.json?sessionid=Qm7xRt2w&cat=jzk") << invalidParameters;
    QTest::newRow("jzks, unknown cat") << QByteArray("/jzks.json?sessionid=Qm7xRt2w&cat=nope") << invalidParameters;
    QTest::newRow("automation, unknown cat") << QByteArray("/automation.json?sessionid=Qm7xRt2w&cat=nope") << invalidParameters;
    QTest::newRow("jzks, bad session") << QByteArray("/jzks.json?sessionid=nosuchid&cat=nope") << envelope("fail", "Invalid session");
    QTest::newRow("routes are case-sensitive") << QByteArray("/JZKS.json?sessionid=Qm7xRt2w&cat=nope") << buildNotFoundResponse();
}

void TestWebServer::jsonRoutesWithoutCategories()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, answer);
    QCOMPARE(route(target), answer);
}

void TestWebServer::login_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("failure"); // empty: a session is made
    QTest::addColumn<int>("levelMask");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("deviceType");

    const QByteArray invalidLogin = envelope("fail", "Invalid username or password");
    QTest::newRow("seed user") << QByteArray("username=admin&password=quilt") << QByteArray() << 4 << 1 << 0;
    QTest::newRow("lang names a language") << QByteArray("username=admin&password=quilt&lang=fr-fr") << QByteArray() << 4 << 2 << 0;
    QTest::newRow("lang names none: the user's") << QByteArray("username=admin&password=quilt&lang=xx") << QByteArray() << 4 << 1 << 0;
    QTest::newRow("IPad lower-cased") << QByteArray("username=service&password=mangoes&devicetype=IPad") << QByteArray() << 2 << 1 << 2;
    QTest::newRow("iphone") << QByteArray("username=service&password=mangoes&devicetype=iphone") << QByteArray() << 2 << 1 << 1;
    QTest::newRow("other device") << QByteArray("username=service&password=mangoes&devicetype=tablet") << QByteArray() << 2 << 1 << 0;
    QTest::newRow("wrong password") << QByteArray("username=admin&password=Quilt") << invalidLogin << 0 << 0 << 0;
    QTest::newRow("unknown user, same answer") << QByteArray("username=nobody&password=quilt") << invalidLogin << 0 << 0 << 0;
    QTest::newRow("user names are exact") << QByteArray("username=Admin&password=quilt") << invalidLogin << 0 << 0 << 0;
    QTest::newRow("no password") << QByteArray("username=admin") << envelope("fail", "Invalid parameters") << 0 << 0 << 0;
    QTest::newRow("no user name") << QByteArray("password=quilt") << envelope("fail", "Invalid parameters") << 0 << 0 << 0;
}

void TestWebServer::login()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, failure);
    QFETCH(int, levelMask);
    QFETCH(int, language);
    QFETCH(int, deviceType);

    const QByteArray answer = route("/login.aspx?" + query);
    if (!failure.isEmpty()) {
        QCOMPARE(answer, failure);
        return;
    }
    const QString id = QString::fromLatin1(answer.mid(answer.indexOf("\" >") + 3, 8));
    QCOMPARE(answer, envelope("ok", id.toLatin1()));
    const std::optional<Session> session = m_server->sessions()->find(id);
    QVERIFY(session);
    QCOMPARE(int(session->levelMask()), levelMask);
    QCOMPARE(int(session->language()), language);
    QCOMPARE(session->deviceType(), deviceType);
    QVERIFY(!session->isPermanent());
    QVERIFY(m_server->checkSessionRequest(paramsOf("sessionid=" + id + "&cat=c"), false).ok);
}

void TestWebServer::loginJsonForm()
{
    const QByteArray answer = route("/login.aspx?username=user&password=brim&cat=jzk2");
    const int start = answer.indexOf("\"sessionid\": \"") + 14;
    const QByteArray id = answer.mid(start, 8);
    const QByteArray payload = "{\n"
                               "    \"respcode\": \"ok\",\n"
                               "    \"serverurl\": \"http://127.0.0.1/data\",\n"
                               "    \"sessionid\": \"" + id + "\",\n"
                               "    \"userlevel\": \"3\"\n"
                               "}\n";
    QCOMPARE(answer, envelope("ok", payload));
    QVERIFY(m_server->sessions()->find(QString::fromLatin1(id)));
}

void TestWebServer::laterUserElementWins()
{
    QCOMPARE(route("/login.aspx?username=twice&password=first"), envelope("fail", "Invalid username or password"));
    const QByteArray answer = route("/login.aspx?username=twice&password=second&cat=jzk2");
    QVERIFY2(answer.contains("\"userlevel\": \"1\""), answer.constData());
}

void TestWebServer::logout()
{
    const QByteArray ok = envelope("ok", "");
    const QByteArray login = route("/login.aspx?username=user&password=brim");
    const QByteArray id = login.mid(login.indexOf("\" >") + 3, 8);

    QCOMPARE(route("/logout.aspx?sessionid=" + id), ok);
    QCOMPARE(route("/jzks.json?cat=x&sessionid=" + id), envelope("fail", "Invalid session"));
    QCOMPARE(route("/logout.aspx?sessionid=" + id), ok); // gone already: still ok
    QCOMPARE(route("/logout.aspx?sessionid=neverwas"), ok);
    QCOMPARE(route("/logout.aspx"), envelope("fail", "Invalid parameters"));

    // A built-in session is refused and keeps serving the front end.
    QCOMPARE(route("/logout.aspx?sessionid=" + BuiltInLevel0.toLatin1()), envelope("fail", "Invalid parameters"));
    QVERIFY(m_server->checkSessionRequest(paramsOf("sessionid=" + BuiltInLevel0 + "&cat=c"), false).ok);
}

void TestWebServer::staticFiles_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray notFound = buildNotFoundResponse();
    QTest::newRow("root gets index.html") << QByteArray("/") << buildFileResponse("<html>top</html>", "text/html");
    QTest::newRow("folder slash gets index.html") << QByteArray("/sub/?x=1") << buildFileResponse("<html>sub</html>", "text/html");
    QTest::newRow("extension is case-sensitive") << QByteArray("/logo.PNG") << buildFileResponse(QByteArray("\x89PNG\0\x01", 6), "application/octet-stream");
    QTest::newRow("shipped catalogue") << QByteArray("/lang_en-us.xml") << QByteArray("text/xml");
    QTest::newRow("services configuration") << QByteArray("/config.xml") << notFound;
    QTest::newRow("configuration by dots") << QByteArray("/sub/../config.xml") << notFound;
    QTest::newRow("leaving the folder") << QByteArray("/../../../../../../etc/hostname") << notFound;
    QTest::newRow("folder without slash") << QByteArray("/sub") << notFound;
    QTest::newRow("missing") << QByteArray("/missing.js") << notFound;
}

void TestWebServer::staticFiles()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, answer);

    const QByteArray got = route(target);
    if (answer == "text/xml") {
        QFile file(m_services->path("lang_en-us.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(got, buildFileResponse(file.readAll(), "text/xml"));
    } else {
        QCOMPARE(got, answer);
    }
}

void TestWebServer::resultTexts()
{
    QCOMPARE(WebServer::resultText(0), QStringLiteral("ok"));
    QCOMPARE(WebServer::resultText(1), QStringLiteral("fail"));
    QCOMPARE(WebServer::resultText(2), QStringLiteral("fail"));
    QCOMPARE(WebServer::resultText(3), QStringLiteral("deny"));
    QCOMPARE(WebServer::resultText(-1), QStringLiteral("fail"));
}

void TestWebServer::unreadableConfiguration()
{
    QVERIFY(writeFile(m_services->path("broken.xml"), "<JZKServices><Users>"));
    WebServer server(m_services->dir(), QStringLiteral("broken.xml"), true);
    QVERIFY(!server.driver());
    HttpRequestAssembler assembler;
    assembler.append("GET /jzks.json?sessionid=Qm7xRt2w&cat=jzk_list HTTP/1.1\r\n\r\n");
    const HttpRequest request = parseHttpRequest(assembler.buffer(), QString());
    QCOMPARE(WebRequest::routeRequest(&server, request), envelope("fail", "Invalid session"));
    QCOMPARE(server.handleLogin(paramsOf("username=admin&password=quilt")),
             envelope("fail", "Invalid username or password"));
    QCOMPARE(server.handlePagesJson(paramsOf("sessionid=x&cat=jzk&id=1")), envelope("fail", "Invalid session"));
}

QTEST_GUILESS_MAIN(TestWebServer)
#include "tst_webserver.moc"
