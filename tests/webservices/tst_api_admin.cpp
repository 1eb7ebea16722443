/*
 * Sends administration requests to a running back end and compares its answers with the
 * configuration file, the read_users listing and real logins. The table-driven tests share one
 * host, started once in initTestCase(), so accounts and settings changed by one row are still
 * there for the next. Tests that restart the services, block writes or alter the shipped accounts
 * start a host of their own. Refused and failed requests are checked by comparing the
 * configuration bytes before and after.
 */
#include "passworddigest.h"
#include "tst_api_adminhost.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// The "users" of a read_users answer by user name.
QMap<QString, QJsonObject> usersOf(const ApiAnswer &answer)
{
    // QMap sorts by character code, so capitals come first: "Bob" precedes "admin" in keys(). The
    // expected lists below rely on that order. An answer without "users" gives an empty map.
    QMap<QString, QJsonObject> users;
    for (const QJsonValue &user : answer.json.value(QStringLiteral("users")).toArray())
        users.insert(user.toObject().value(QStringLiteral("username")).toString(), user.toObject());
    return users;
}

} // namespace

// The administration categories of /automation.json through backend-host: module settings,
// web users and link settings, the level each needs, and the services configuration they write.
class TestApiAdmin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() first and then the tests in the order declared here, with each
    // _data() slot filling the table of the test it is named after.
    void initTestCase();
    void levels_data();
    void levels();
    void refusedValues_data();
    void refusedValues();
    void addUser_data();
    void addUser();
    void userEditsSurviveRestart();
    void failedWriteChangesNothing();
    void linkSettings();
    void passwordsNeverInClear();

private:
    std::unique_ptr<AdminHost> m_shared; // for the cases that need no fresh configuration
};

void TestApiAdmin::initTestCase()
{
    m_shared = std::make_unique<AdminHost>();
    QVERIFY(m_shared->isValid());
    // The extra account is there for the delete_user rows of levels() to remove, which spares the
    // shipped accounts. It is put into the file before the services start.
    QVERIFY(m_shared->replaceInConfig("</Users>",
                                      "<User Username=\"victim\" Password=\"v\" UserLevel=\"3\"/></Users>"));
    QVERIFY2(m_shared->start(), m_shared->output().constData());
}

void TestApiAdmin::levels_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("cat");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("expected"); // a respcode, or "refused" for the fail envelope

    // One request and the limit for sending it; the loops below turn it into a row per session.
    struct Category
    {
        const char *cat;
        const char *query;
        int lowestLevel; // the lowest level (highest number) allowed
    };
    // Refused sessions come first, so that the administrator's change is the last one.
    const Category categories[] = {
        {"get_modulecfg", "", 3},
        {"set_modulecfg", "title=Other", 3},
        {"add_user", "username=newcomer&password=pw", 0},
        {"update_user", "username=user&password=brim2&name=Utente&userlevel=3&lang=en-us", 0},
        {"delete_user", "username=victim", 0},
        {"read_users", "", 2},
        {"set_serialconfig", "Baudrate=9600", 0},
        {"set_driverconfig", "Value=serial", 0},
    };
    for (const Category &category : categories) {
        for (const AdminHost::LevelSession &session : AdminHost::LevelSessions) {
            // Smaller numbers mean more rights. With the limit 2 of read_users, levels 0, 1 and 2
            // pass and level 3 does not. A negative level stands for a session without any level
            // and fails even the limit 3.
            const bool allowed = session.level >= 0 && session.level <= category.lowestLevel;
            // The module category has no "fail" of its own: a caller without level gets none.
            const bool module = QByteArray(category.cat).endsWith("_modulecfg");
            // For example, add_user sent at level 1 expects the respcode "fail", while
            // get_modulecfg sent with a negative level expects "refused".
            const QByteArray expected = allowed ? "ok" : module ? "refused" : "fail";
            QTest::addRow("%s, %s", category.cat, session.name)
                << QByteArray(session.session) << QByteArray(category.cat) << QByteArray(category.query)
                << expected;
        }
    }
}

void TestApiAdmin::levels()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, cat);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, expected);

    // Taken anew for each row, because earlier allowed rows have already changed the shared
    // configuration.
    const QByteArray before = m_shared->config();
    const ApiAnswer answer = m_shared->get(session.constData(), cat, query);
    if (expected == "refused") {
        QVERIFY2(answer.refused(), answer.payload.constData());
    } else {
        // A respcode of "fail" still arrives in an envelope whose state is "ok", so the state and
        // the respcode are checked separately.
        QCOMPARE(answer.state, QByteArray("ok"));
        QCOMPARE(answer.respcode(), QString::fromLatin1(expected));
    }
    if (expected != "ok")
        QCOMPARE(m_shared->config(), before);
    // Both module categories must report the same values. The set_modulecfg rows send title=Other,
    // yet the title is expected to remain JZKServices.
    if (expected == "ok" && cat.endsWith("_modulecfg")) {
        QCOMPARE(answer.json.value("title").toString(), QString("JZKServices"));
        QCOMPARE(answer.json.value("jzk_baudrate").toString(), QString("38400"));
    }
}

void TestApiAdmin::refusedValues_data()
{
    QTest::addColumn<QByteArray>("cat");
    QTest::addColumn<QByteArray>("query");

    // In these rows the rest of the request is acceptable, so the value named in the title is what
    // decides. Here the name and password would do for a new account.
    QTest::newRow("user level 8 has no level bit")
        << QByteArray("add_user") << QByteArray("username=l8&password=p&userlevel=8");
    QTest::newRow("user level 32") << QByteArray("add_user")
                                   << QByteArray("username=l32&password=p&userlevel=32");
    QTest::newRow("user level not a number")
        << QByteArray("add_user") << QByteArray("username=lx&password=p&userlevel=x");
    // The account "user" exists in the shipped configuration, so the level and not the name must
    // cause the refusal.
    QTest::newRow("user level negative")
        << QByteArray("update_user") << QByteArray("username=user&userlevel=-1");
    QTest::newRow("delete of no such user") << QByteArray("delete_user") << QByteArray("username=nobody");
    QTest::newRow("port of another platform") << QByteArray("set_serialconfig") << QByteArray("Port=COM1");
    QTest::newRow("port outside /dev")
        << QByteArray("set_serialconfig") << QByteArray("Port=../../etc/passwd");
    QTest::newRow("port naming a disk") << QByteArray("set_serialconfig") << QByteArray("Port=/dev/sda");
    // Baudrate=9600 is accepted when sent alone, as linkSettings() shows. Next to an empty port it
    // must not be applied by itself: the request is refused as a whole.
    QTest::newRow("empty port") << QByteArray("set_serialconfig") << QByteArray("Port=&Baudrate=9600");
    QTest::newRow("odd baud rate") << QByteArray("set_serialconfig") << QByteArray("Baudrate=12345");
    QTest::newRow("baud rate not a number")
        << QByteArray("set_serialconfig") << QByteArray("Port=/dev/ttyUSB0&Baudrate=fast");
    QTest::newRow("unknown driver type") << QByteArray("set_driverconfig") << QByteArray("Value=bluetooth");
    // The value is compared with its case: linkSettings() has "net" accepted.
    QTest::newRow("driver type in capitals") << QByteArray("set_driverconfig") << QByteArray("Value=NET");
}

void TestApiAdmin::refusedValues()
{
    QFETCH(QByteArray, cat);
    QFETCH(QByteArray, query);
    const QByteArray before = m_shared->config();
    const ApiAnswer answer = m_shared->get(AdminHost::Admin, cat, query);
    // The administrator sends these, so a missing level cannot be the cause. They must end in the
    // fail envelope, unlike add_user from a caller of too low a level, which gets an ok envelope
    // with the respcode "fail".
    QVERIFY2(answer.refused(), answer.payload.constData());
    QCOMPARE(m_shared->config(), before);
}

void TestApiAdmin::addUser_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<QJsonObject>("values"); // the body of a POST, else the query's parameters
    QTest::addColumn<QByteArray>("query");   // parameters sent besides
    QTest::addColumn<QString>("userLevel");
    QTest::addColumn<QString>("language");

    // Derives the other values from the name: u_two gets the password "u_two-pw" and the name
    // "Name_of_u_two". They hold no spaces or reserved characters because addUser() joins them
    // into a query without percent-encoding.
    const auto user = [](const char *name, QJsonObject more) {
        more.insert("username", name);
        more.insert("password", QString(name) + "-pw");
        more.insert("name", QString("Name_of_") + name);
        return more;
    };
    // Without a userlevel the account must get 3, the level with the fewest rights.
    QTest::newRow("level absent") << false << user("u_absent", {{"lang", "de-de"}}) << QByteArray() << "3"
                                  << "de-de";
    QTest::newRow("level 0") << false << user("u_zero", {{"userlevel", "0"}, {"lang", "en-us"}})
                             << QByteArray() << "0"
                             << "en-us";
    QTest::newRow("level 2, language absent")
        << false << user("u_two", {{"userlevel", "2"}}) << QByteArray() << "2"
        << "it-it";
    // An unknown language does not refuse the account; it is stored with it-it, as when none is
    // given.
    QTest::newRow("unknown language") << false << user("u_lang", {{"lang", "xx-xx"}}) << QByteArray() << "3"
                                      << "it-it";
    // The number 2 is not taken over: the stored level is 3, as if it were absent. Compare the GET
    // row u_two, where the text "2" is stored as 2.
    QTest::newRow("body, level as a JSON number")
        << true << user("u_number", {{"userlevel", 2}}) << QByteArray() << "3"
        << "it-it";
    // Name and level are both sent twice with different values. The account must be u_body with
    // level 1, not u_query with level 0.
    QTest::newRow("body wins over the parameter")
        << true << user("u_body", {{"userlevel", "1"}}) << QByteArray("userlevel=0&username=u_query") << "1"
        << "it-it";
}

void TestApiAdmin::addUser()
{
    QFETCH(bool, post);
    QFETCH(QJsonObject, values);
    QFETCH(QByteArray, query);
    QFETCH(QString, userLevel);
    QFETCH(QString, language);

    ApiAnswer answer;
    if (post) {
        answer = m_shared->post(AdminHost::Admin, "add_user", values, query);
    } else {
        QByteArray parameters;
        // QJsonObject iterates in key order, so u_zero becomes
        // lang=en-us&name=Name_of_u_zero&password=u_zero-pw&userlevel=0&username=u_zero.
        // toString() gives an empty text for a JSON number, so a row with a numeric level has to
        // be a POST.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            parameters +=
                (parameters.isEmpty() ? "" : "&") + it.key().toUtf8() + "=" + it.value().toString().toUtf8();
        answer = m_shared->get(AdminHost::Admin, "add_user", parameters);
    }
    QCOMPARE(answer.respcode(), QString("ok"));

    const QString userName = values.value("username").toString();
    // Looked up by the name in values, so in the row where body and parameter differ this finds
    // the account only if the body's name was used.
    const QDomElement stored = m_shared->configElement("User", "Username", userName);
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.attribute("UserLevel"), userLevel);
    QCOMPARE(stored.attribute("Language"), language);
    QCOMPARE(stored.attribute("Name"), values.value("name").toString());
    // The file holds a digest, so the password is verified against it rather than compared, and
    // its clear text must not occur anywhere in the file.
    QVERIFY(PasswordDigest::verify(stored.attribute("Password"), values.value("password").toString()));
    QVERIFY(!m_shared->config().contains(values.value("password").toString().toUtf8()));

    const QJsonObject listed = usersOf(m_shared->get(AdminHost::Admin, "read_users")).value(userName);
    QCOMPARE(listed.value("userlevel").toString(), userLevel);
    QCOMPARE(listed.value("lang").toString(), language);
    QVERIFY(!listed.contains("password"));
    // There was no restart since the request, so this shows that the running services already know
    // the new account.
    QVERIFY(m_shared->login(userName.toUtf8(), values.value("password").toString().toUtf8()));
}

void TestApiAdmin::userEditsSurviveRestart()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY2(host.start(), host.output().constData());

    // A name the configuration holds: refused, the stored account untouched.
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=service&password=taken&userlevel=0").respcode(),
             QString("fail"));
    // Both logins are needed: the first shows that the old password still works, the second that
    // the refused request did not set its own.
    QVERIFY(host.login("service", "mangoes"));
    QVERIFY(!host.login("service", "taken"));

    // A new password replaces the old one.
    QCOMPARE(
        host.get(AdminHost::Admin, "update_user", "username=admin&password=newquilt&name=Inst&userlevel=2")
            .respcode(),
        QString("ok"));
    QVERIFY(host.login("admin", "newquilt"));
    QVERIFY(!host.login("admin", "quilt"));

    // Without a password the stored one stays; the other values are replaced.
    const QJsonObject update{
        {"username", "service"}, {"name", "Helper"}, {"userlevel", "1"}, {"lang", "fr-fr"}};
    QCOMPARE(host.post(AdminHost::Admin, "update_user", update).respcode(), QString("ok"));
    const QDomElement service = host.configElement("User", "Username", "service");
    // The update carried no password key, so the digest must still match the shipped password
    // rather than an empty one.
    QVERIFY(PasswordDigest::verify(service.attribute("Password"), "mangoes"));
    QCOMPARE(service.attribute("Name"), QString("Helper"));
    QCOMPARE(service.attribute("Language"), QString("fr-fr"));
    QVERIFY(host.login("service", "mangoes"));
    QCOMPARE(host.get(AdminHost::Admin, "update_user", "username=nobody&password=x").respcode(),
             QString("fail"));

    // Deleting: other capitals find the user; an exact match is taken before them.
    QCOMPARE(host.get(AdminHost::Admin, "delete_user", "username=USER").respcode(), QString("ok"));
    QVERIFY(host.configElement("User", "Username", "user").isNull());
    QVERIFY(!host.login("user", "brim"));
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=Bob&password=upper").respcode(), QString("ok"));
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=bob&password=lower").respcode(), QString("ok"));
    QCOMPARE(host.get(AdminHost::Admin, "delete_user", "username=bob").respcode(), QString("ok"));
    // "Bob" was added before "bob" and would also match a search that ignores capitals, so its
    // survival shows that the exact name was preferred.
    QVERIFY(!host.configElement("User", "Username", "Bob").isNull());
    QVERIFY(host.configElement("User", "Username", "bob").isNull());

    // A level-1 reader sees levels 1 to 3 only.
    const ApiAnswer listed = host.get(AdminHost::Service, "read_users");
    // Bob got the default level 3, admin was set to 2 and service to 1. root and system, which the
    // administrator's listing after the restart contains, must be absent here.
    QCOMPARE(usersOf(listed).keys(), QStringList({"Bob", "admin", "service"}));
    // The missing first letter lets one search cover both "Password" and "password".
    QVERIFY(!listed.payload.contains("assword"));

    // The services now start from the written file, so the checks from here on show what was saved
    // and not what the earlier process held in memory.
    QVERIFY2(host.restart(), host.output().constData());
    QVERIFY(host.login("admin", "newquilt"));
    QVERIFY(!host.login("admin", "quilt"));
    QVERIFY(host.login("service", "mangoes"));
    QVERIFY(host.login("Bob", "upper"));
    QVERIFY(!host.login("bob", "lower"));
    QVERIFY(!host.login("user", "brim"));
    const QMap<QString, QJsonObject> users = usersOf(host.get(AdminHost::Admin, "read_users"));
    QCOMPARE(users.keys(), QStringList({"Bob", "admin", "root", "service", "system"}));
    QCOMPARE(users.value("service").value("name").toString(), QString("Helper"));
    QCOMPARE(users.value("service").value("lang").toString(), QString("fr-fr"));
    QCOMPARE(users.value("admin").value("userlevel").toString(), QString("2"));
}

void TestApiAdmin::failedWriteChangesNothing()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY2(host.start(), host.output().constData());
    // The first edit loads the configuration the writers keep; the later ones only write.
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=first&password=one").respcode(), QString("ok"));
    // Taken after the first successful edit, so the account "first" belongs to the state that must
    // survive the failures.
    const QByteArray before = host.config();

    QVERIFY(host.blockConfigWrites());
    // These requests are well formed and come from the administrator, so the blocked write is what
    // makes them fail. FIRST in capitals also takes the delete path that finds a user regardless
    // of case.
    const QByteArray edits[][2] = {
        {"add_user", "username=ghost&password=boo&userlevel=0"},
        {"update_user", "username=service&password=changed&userlevel=0"},
        {"delete_user", "username=admin"},
        {"delete_user", "username=FIRST"},
        {"set_serialconfig", "Port=/dev/ttyUSB0&Baudrate=9600"},
        {"set_driverconfig", "Value=serial"},
    };
    for (const auto &edit : edits)
        QVERIFY2(host.get(AdminHost::Admin, edit[0], edit[1]).respcode() == "fail", edit[0].constData());
    QVERIFY(host.unblockConfigWrites());
    QCOMPARE(host.config(), before);

    // The table is as it was, and the next edit writes nothing of the failed ones.
    QVERIFY(!host.login("ghost", "boo"));
    // Asks the running services, not the file: the failed update must not have reached the account
    // table in memory either, so the old password and level 1 still hold.
    QVERIFY(host.login("service", "mangoes"));
    QCOMPARE(usersOf(host.get(AdminHost::Admin, "read_users")).value("service").value("userlevel").toString(),
             QString("1"));
    QVERIFY(usersOf(host.get(AdminHost::Admin, "read_users")).contains("admin"));
    // This write succeeds and saves the configuration the writers keep. Anything a failed edit had
    // left in there would now reach the file, which is why the elements are checked again below.
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=after&password=two").respcode(), QString("ok"));
    QVERIFY(!host.configElement("User", "Username", "first").isNull());
    QVERIFY(!host.configElement("User", "Username", "admin").isNull());
    QVERIFY(host.configElement("User", "Username", "ghost").isNull());
    QCOMPARE(host.configElement("Property", "Name", "JZKDriverType").attribute("Value"), QString("net"));

    QVERIFY2(host.restart(), host.output().constData());
    QVERIFY(host.login("first", "one"));
    QVERIFY(host.login("after", "two"));
    QVERIFY(!host.login("ghost", "boo"));
}

void TestApiAdmin::linkSettings()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY2(host.start(), host.output().constData());
    // Lambdas rather than stored elements, because the file has to be looked at again after each
    // request.
    const auto serial = [&host] { return host.configElement("Property", "Name", "JZKDriverSerialConfig"); };
    const auto driverType = [&host] {
        return host.configElement("Property", "Name", "JZKDriverType").attribute("Value");
    };
    const QString shippedPort = serial().attribute("Port");

    // Without any parameter there is nothing to set, and the answer must be "fail" rather than a
    // successful change of nothing.
    QCOMPARE(host.get(AdminHost::Admin, "set_serialconfig").respcode(), QString("fail"));
    QCOMPARE(host.get(AdminHost::Admin, "set_driverconfig").respcode(), QString("fail"));

    QCOMPARE(host.get(AdminHost::Admin, "set_serialconfig", "Baudrate=9600").respcode(), QString("ok"));
    // Port and baud rate are set independently: a request naming one must leave the other as it
    // was. The check after the loop covers the opposite direction.
    QCOMPARE(serial().attribute("Port"), shippedPort);
    QCOMPARE(serial().attribute("Baudrate"), QString("9600"));
    for (const char *port : {"/dev/ttyUSB0", "/dev/pts/3"}) {
        QCOMPARE(host.get(AdminHost::Admin, "set_serialconfig", QByteArray("Port=") + port).respcode(),
                 QString("ok"));
        QCOMPARE(serial().attribute("Port"), QString(port));
    }
    QCOMPARE(serial().attribute("Baudrate"), QString("9600"));

    QCOMPARE(host.get(AdminHost::Admin, "set_driverconfig", "Value=serial").respcode(), QString("ok"));
    QCOMPARE(driverType(), QString("serial"));
    // Back to net, so that the restart further down does not bring the services up with the serial
    // driver.
    QCOMPARE(host.get(AdminHost::Admin, "set_driverconfig", "Value=net").respcode(), QString("ok"));
    QCOMPARE(driverType(), QString("net"));

    // The running services keep their settings until they start again.
    QCOMPARE(host.get(AdminHost::Plain, "get_modulecfg").json.value("jzk_baudrate").toString(),
             QString("38400"));
    // The file has said 9600 since the first change, but the running services still reported
    // 38400. Reading it again at the start is what brings the new rate into get_modulecfg.
    QVERIFY2(host.restart(), host.output().constData());
    QCOMPARE(host.get(AdminHost::Plain, "get_modulecfg").json.value("jzk_baudrate").toString(),
             QString("9600"));
    QCOMPARE(serial().attribute("Port"), QString("/dev/pts/3"));
}

void TestApiAdmin::passwordsNeverInClear()
{
    AdminHost host;
    QVERIFY(host.isValid());
    // Tracing is switched on so that the log has the requests in it; without them, finding no
    // password there would prove nothing.
    QVERIFY2(host.start({"--verbose", "--web-debug"}), host.output().constData());
    // The passwords of this test begin with the same "Hush4", so one search below covers the GET,
    // the POST and the update.
    QCOMPARE(host.get(AdminHost::Admin, "add_user", "username=quiet&password=Hush4Get").respcode(),
             QString("ok"));
    QCOMPARE(host.post(AdminHost::Admin, "add_user", {{"username", "still"}, {"password", "Hush4Post"}})
                 .respcode(),
             QString("ok"));
    QCOMPARE(host.get(AdminHost::Admin, "update_user", "username=quiet&password=Hush4Update").respcode(),
             QString("ok"));
    QVERIFY(host.login("quiet", "Hush4Update"));
    // Stopped before the output is read, so that the log examined covers the whole run.
    QVERIFY(host.stop());
    const QByteArray log = host.output();
    QVERIFY(log.contains("add_user")); // the requests were traced
    QVERIFY2(!log.contains("Hush4"), log.constData());
    QVERIFY(!host.config().contains("Hush4"));
    QVERIFY(!host.config().contains("\"mangoes\"")); // the shipped clear passwords are digested too
}

// Runs without a GUI application, so no display is needed. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestApiAdmin)
#include "tst_api_admin.moc"
