#include "passworddigest.h"
#include "session.h"
#include "shareddata.h"
#include "user.h"

#include <QDomDocument>
#include <QSet>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

QDomElement element(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

struct FakeClock
{
    qint64 now = 1700000000000;
    SessionList::Clock clock()
    {
        return [this] { return now; };
    }
};

} // namespace

class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newIdsUseTheAlphabet();
    void idsStayUniqueAcrossThreads();
    void loginSessionExpiry_data();
    void loginSessionExpiry();
    void builtInSessionNeverExpires();
    void builtInFromXml_data();
    void builtInFromXml();
    void removeAndClean();
    void levels_data();
    void levels();
    void userFromXml_data();
    void userFromXml();
    void userPasswords();

private:
    SharedData m_data;
    SharedData::Scope *m_scope = nullptr;
};

void TestSessions::initTestCase()
{
    m_scope = new SharedData::Scope(&m_data);
    m_data.setDir(QStringLiteral(JZK_TEST_DATA_DIR "/minimal"));
    m_data.setConfigFileName(QStringLiteral("config.xml"));
    m_data.setDataFileName(QStringLiteral("data.xml"));
    m_data.setMappingFileName(QStringLiteral("mapping.xml"));
    QVERIFY(m_data.initialize(false));
    QVERIFY(m_data.languageByCode(QStringLiteral("en-us")));
}

void TestSessions::cleanupTestCase()
{
    delete m_scope;
}

void TestSessions::newIdsUseTheAlphabet()
{
    const QRegularExpression form(QStringLiteral("^[0-9B-Zb-z]{8}$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString id = SessionList::newSessionId();
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
        seen.insert(id);
    }
    QCOMPARE(seen.size(), 2000);
}

void TestSessions::idsStayUniqueAcrossThreads()
{
    SessionList sessions;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&sessions] {
            for (int i = 0; i < 250; ++i)
                sessions.createSession(QStringLiteral("u"), QString(), 0, 8, 1);
        });
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(sessions.activeCount(), 2000);
}

void TestSessions::loginSessionExpiry_data()
{
    QTest::addColumn<QList<int>>("gapsMs"); // time between uses
    QTest::addColumn<bool>("validAtLastUse");

    QTest::newRow("used every 299 s") << QList<int>{299000, 299000, 299000, 299000} << true;
    QTest::newRow("exactly the limit") << QList<int>{300000} << true;
    QTest::newRow("one ms over the limit") << QList<int>{300001} << false;
    QTest::newRow("used, then left alone") << QList<int>{100000, 300001} << false;
}

void TestSessions::loginSessionExpiry()
{
    QFETCH(QList<int>, gapsMs);
    QFETCH(bool, validAtLastUse);

    FakeClock clock;
    SessionList sessions(clock.clock());
    const Session session = sessions.createSession(QStringLiteral("admin"), QString(), 2, 4, 1);
    QVERIFY(!session.isPermanent());
    QCOMPARE(session.deviceType(), 2);
    bool valid = true;
    for (int gap : gapsMs) {
        clock.now += gap;
        valid = sessions.isValid(session.id());
    }
    QCOMPARE(valid, validAtLastUse);
    // An expired session is dropped at once, before any clean-up.
    QCOMPARE(sessions.find(session.id()).has_value(), validAtLastUse);
}

void TestSessions::builtInSessionNeverExpires()
{
    FakeClock clock;
    SessionList sessions(clock.clock());
    sessions.addSessionFromXml(element(QStringLiteral(R"(<Session Id="Qm7xRt2w" UserLevel="0"/>)")));
    clock.now += 48LL * 3600 * 1000;
    QVERIFY(sessions.isValid(QStringLiteral("Qm7xRt2w")));
    QCOMPARE(sessions.activeCount(), 1);
}

void TestSessions::builtInFromXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("id"); // empty: a new id
    QTest::addColumn<int>("levelMask");
    QTest::addColumn<int>("language");

    QTest::newRow("all attributes") << R"(<Session Id="Wy6TfB2q" Language="en-us" UserLevel="2"/>)"
                                    << "Wy6TfB2q" << 4 << 1;
    QTest::newRow("no level") << R"(<Session Id="x" Language="fr-fr"/>)" << "x" << 8 << 2;
    QTest::newRow("unknown language") << R"(<Session Id="x" Language="xx-xx" UserLevel="1"/>)" << "x" << 2 << 0;
    QTest::newRow("no id") << R"(<Session UserLevel="0"/>)" << "" << 1 << 0;
}

void TestSessions::builtInFromXml()
{
    QFETCH(QString, xml);
    QFETCH(QString, id);
    QFETCH(int, levelMask);
    QFETCH(int, language);

    SessionList sessions;
    const Session made = sessions.addSessionFromXml(element(xml));
    if (id.isEmpty())
        QCOMPARE(made.id().size(), SessionList::SessionIdLength);
    else
        QCOMPARE(made.id(), id);
    const std::optional<Session> found = sessions.find(made.id());
    QVERIFY(found);
    QCOMPARE(int(found->levelMask()), levelMask);
    QCOMPARE(int(found->language()), language);
    QVERIFY(found->isPermanent());
    QCOMPARE(found->userName(), QStringLiteral("defuser"));
    QCOMPARE(found->host(), QStringLiteral("127.0.0.1"));
}

void TestSessions::removeAndClean()
{
    FakeClock clock;
    SessionList sessions(clock.clock());
    sessions.addSessionFromXml(element(QStringLiteral(R"(<Session Id="b1" UserLevel="0"/>)")));
    // A later element with the same id replaces the earlier one.
    sessions.addSessionFromXml(element(QStringLiteral(R"(<Session Id="b1" UserLevel="3"/>)")));
    QCOMPARE(int(sessions.find(QStringLiteral("b1"))->levelMask()), 8);

    const QString kept = sessions.createSession(QStringLiteral("u"), QString(), 0, 8, 0).id();
    const QString loggedOut = sessions.createSession(QStringLiteral("u"), QString(), 0, 8, 0).id();
    const QString idle = sessions.createSession(QStringLiteral("u"), QString(), 0, 8, 0).id();
    sessions.remove(loggedOut);
    sessions.remove(QStringLiteral("not there"));
    QVERIFY(!sessions.isValid(loggedOut));

    clock.now += 200000;
    QVERIFY(sessions.isValid(kept));
    clock.now += 200000;
    QTest::ignoreMessage(QtDebugMsg, "[SessionList]: Sessions: active = 2, purged = 1");
    QMetaObject::invokeMethod(&sessions, "clean");
    QVERIFY(!sessions.find(idle));
    QTest::ignoreMessage(QtDebugMsg, "[SessionList]: Sessions: active = 2");
    QMetaObject::invokeMethod(&sessions, "clean");

    // A built-in session can be removed like any other.
    sessions.remove(QStringLiteral("b1"));
    QVERIFY(!sessions.isValid(QStringLiteral("b1")));
}

void TestSessions::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("levelOfMask");

    QTest::newRow("0") << 0 << 1 << 0;
    QTest::newRow("3") << 3 << 8 << 3;
    QTest::newRow("7") << 7 << 128 << 7;
    QTest::newRow("8 leaves the byte") << 8 << 0 << 3;
    QTest::newRow("31") << 31 << 0 << 3;
    QTest::newRow("low five bits of 33") << 33 << 2 << 1;
    QTest::newRow("negative") << -1 << 0 << 3;
}

void TestSessions::levels()
{
    QFETCH(int, level);
    QFETCH(int, mask);
    QFETCH(int, levelOfMask);
    QCOMPARE(int(levelMaskForLevel(level)), mask);
    QCOMPARE(::levelOfMask(quint8(mask)), levelOfMask);
    QCOMPARE(::levelOfMask(quint8(mask | 0x80)), mask ? levelOfMask : 7);
}

void TestSessions::userFromXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("levelMask");
    QTest::addColumn<int>("level");

    QTest::newRow("seed user") << R"(<User Username="root" Password="kelp" Name="Amministratore" Language="en-us" UserLevel="0"/>)"
                               << "root" << "Amministratore" << 1 << 1 << 0;
    QTest::newRow("level 7") << R"(<User Username="u" UserLevel="7"/>)" << "u" << "" << 0 << 128 << 7;
    QTest::newRow("level 8") << R"(<User Username="u" UserLevel="8"/>)" << "u" << "" << 0 << 0 << 3;
    QTest::newRow("no level") << R"(<User Username="u" Language="fr-fr"/>)" << "u" << "" << 2 << 8 << 3;
    QTest::newRow("unknown language") << R"(<User Username="u" Language="xx"/>)" << "u" << "" << 0 << 8 << 3;
}

void TestSessions::userFromXml()
{
    QFETCH(QString, xml);
    QFETCH(QString, userName);
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(int, levelMask);
    QFETCH(int, level);

    const User user(element(xml));
    QCOMPARE(user.userName(), userName);
    QCOMPARE(user.name(), name);
    QCOMPARE(int(user.language()), language);
    QCOMPARE(int(user.levelMask()), levelMask);
    QCOMPARE(user.level(), level);
    QVERIFY(PasswordDigest::isDigest(user.password()));
}

void TestSessions::userPasswords()
{
    // A clear password read from an older file is kept only as a digest and still accepted.
    const User seed(element(QStringLiteral(R"(<User Username="root" Password="kelp"/>)")));
    QVERIFY(!seed.password().contains(QStringLiteral("kelp")));
    QVERIFY(seed.checkPassword(QStringLiteral("kelp")));
    QVERIFY(!seed.checkPassword(QStringLiteral("Kelp")));

    // A stored digest is read back unchanged and accepts the same password.
    const User reread(element(QStringLiteral(R"(<User Username="root" Password="%1"/>)").arg(seed.password())));
    QCOMPARE(reread.password(), seed.password());
    QVERIFY(reread.checkPassword(QStringLiteral("kelp")));

    // No Password attribute is the empty password.
    const User empty(element(QStringLiteral(R"(<User Username="x"/>)")));
    QVERIFY(empty.checkPassword(QString()));

    User made(QStringLiteral("Installer"), QStringLiteral("admin"), QStringLiteral("quilt"), 1, 4);
    QVERIFY(made.checkPassword(QStringLiteral("quilt")));
    const QString before = made.password();
    made.setPassword(QStringLiteral("quilt"));
    QVERIFY(made.password() != before); // a fresh salt each time
    QVERIFY(made.checkPassword(QStringLiteral("quilt")));
    made.setLevel(1);
    QCOMPARE(int(made.levelMask()), 2);
    QVERIFY(!User::checkUnknown(QStringLiteral("quilt")));
}

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
