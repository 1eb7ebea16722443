// The board-user API ("jzk_boardusers") end to end: backend-host and the board simulator, whole
// answers and the frames the board received.

#include "tst_api_features_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

QByteArray usersBody(const QJsonObject &members)
{
    return QJsonDocument(members).toJson(QJsonDocument::Compact);
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A nine-byte code of the simulator's records, distinct for each n.
QString codeOf(int n)
{
    return QStringLiteral("0a%1c3d4e5f6071829").arg(n, 2, 16, QLatin1Char('0'));
}

QJsonObject user(int position, int state, int type, int mode, const QString &code)
{
    return QJsonObject{{"position", QString::number(position)}, {"state", QString::number(state)},
                       {"type", QString::number(type)}, {"mode", QString::number(mode)},
                       {"code", code}};
}

// The masked frame of one board-user command: sub-code, then a '*' per hidden digit.
QString usersFrame(const char *subCode, int hiddenBytes = 0)
{
    return QStringLiteral("0101: 07") + QLatin1String(subCode) + QString(2 * hiddenBytes, QLatin1Char('*'));
}

// A thread joined when it goes out of scope, also when a failed check leaves early.
class Joined
{
public:
    explicit Joined(std::function<void()> run) : m_thread(std::move(run)) {}
    ~Joined() { m_thread.join(); }

private:
    std::thread m_thread;
};

} // namespace

class TestApiBoardUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void wholeCycle();
    void jsonNumbersAreNumbers();
    void refusals_data();
    void refusals();
    void concurrentReadsKeepTheirPages();

private:
    QByteArray users(const QJsonObject &body, const char *session = SessionLevel0,
                     const QByteArray &query = "&id=1")
    {
        return post(m_rig, "jzk_boardusers", session, usersBody(body), query);
    }
    // Adds count users of type 1, mode 1 with codeOf(first..): their positions.
    void addUsers(int first, int count);

    ApiRig m_rig;
};

void TestApiBoardUsers::initTestCase()
{
    QVERIFY2(m_rig.start(FeatureBoards, FeatureDevices), qPrintable(m_rig.error()));
}

void TestApiBoardUsers::cleanup()
{
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    m_rig.frames();
}

void TestApiBoardUsers::addUsers(int first, int count)
{
    for (int n = first; n < first + count; ++n) {
        const QByteArray answer = users({{"action_id", "3"}, {"type", "1"}, {"mode", "1"}, {"code", codeOf(n)}});
        QCOMPARE(answer, ApiRig::answer("ok", compact({{"respcode", "ok"},
                                                      {"boardusers", QJsonArray{QJsonObject{{"position", QString::number(n)}}}}})));
    }
}

void TestApiBoardUsers::wholeCycle()
{
    // Place counts and the mode selector.
    QCOMPARE(users({{"action_id", "0"}}),
             ApiRig::answer("ok", R"({"respcode": "ok", "boardusers_max": "100", "boardusers_used": "0",
                 "control_items": [{"descr": "Remote control function", "edit": "true", "id": "0", "name": "mode",
                   "type": "combo", "value": "0",
                   "items": [{"id": "0", "name": "Step-by-step"}, {"id": "1", "name": "Open"}, {"id": "2", "name": "Close"},
                             {"id": "3", "name": "Partial opening"}, {"id": "4", "name": "Stop"},
                             {"id": "5", "name": "Courtesy light"}]}]})"));
    QCOMPARE(m_rig.frames(), QStringList{usersFrame("00")});

    // Seventeen users: three pages of eight, eight and one, then the board's end of the list.
    addUsers(0, 17);
    QStringList added;
    for (int n = 0; n < 17; ++n)
        added << usersFrame("03", 4 + 9);
    QCOMPARE(m_rig.frames(), added);
    QJsonArray all;
    for (int n = 0; n < 17; ++n)
        all.append(user(n, 170, 1, 1, codeOf(n)));
    QCOMPARE(users({{"action_id", "9"}}), ApiRig::answer("ok", compact({{"respcode", "ok"}, {"boardusers", all}})));
    QCOMPARE(m_rig.frames(),
             (QStringList{usersFrame("09"), usersFrame("0a"), usersFrame("0a"), usersFrame("0a")}));

    // Acquiring waits for a transmitter: the board stores the pressed code at its first free place.
    QByteArray acquired;
    QStringList seen;
    {
        Joined acquire([&] { acquired = users({{"action_id", "8"}, {"mode", "2"}}); });
        QTRY_VERIFY_WITH_TIMEOUT(!(seen += m_rig.frames()).isEmpty(), 5000);
        QCOMPARE(seen, QStringList{usersFrame("08", 2)});
        QVERIFY(m_rig.control("press 1:1 0b0c0d0e0f10111213 2").startsWith("ok"));
    }
    QCOMPARE(acquired, ApiRig::answer("ok", compact({{"respcode", "ok"},
                                                    {"boardusers", QJsonArray{user(17, 170, 2, 2, "0b0c0d0e0f10111213")}}})));

    // Into position 65535 the code is read without being stored.
    seen.clear();
    {
        Joined ghost([&] { acquired = users({{"action_id", "4"}, {"mode", "1"}, {"position", "65535"}}); });
        QTRY_VERIFY_WITH_TIMEOUT(!(seen += m_rig.frames()).isEmpty(), 5000);
        QCOMPARE(seen, QStringList{usersFrame("04", 4)});
        QVERIFY(m_rig.control("press 1:1 aabbccddeeff001122 3").startsWith("ok"));
    }
    QCOMPARE(acquired, ApiRig::answer("ok", compact({{"respcode", "ok"},
                                                    {"boardusers", QJsonArray{user(65535, 170, 3, 1, "aabbccddeeff001122")}}})));
    QCOMPARE(m_rig.control("show 1:1").contains("\"users\":18"), true);

    // A code the board already holds: 0xF0 with its place.
    seen.clear();
    {
        Joined known([&] { acquired = users({{"action_id", "8"}, {"mode", "1"}}); });
        QTRY_VERIFY_WITH_TIMEOUT(!(seen += m_rig.frames()).isEmpty(), 5000);
        QVERIFY(m_rig.control("press 1:1 " + codeOf(4) + " 1").startsWith("ok"));
    }
    QCOMPARE(acquired, ApiRig::answer("ok", R"({"respcode": "fail", "boardusers": [{"position": "4"}]})"));

    // Change one user, then read it back and search for it by its new code.
    QCOMPARE(users({{"action_id", "7"}, {"position", "3"}, {"state", "0"}, {"type", "4"}, {"mode", "5"},
                    {"code", "ffeeddccbbaa998877"}}),
             ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(users({{"action_id", "5"}, {"position", "3"}}),
             ApiRig::answer("ok", compact({{"respcode", "ok"}, {"boardusers", QJsonArray{user(3, 0, 4, 5, "ffeeddccbbaa998877")}}})));
    QCOMPARE(users({{"action_id", "6"}, {"type", "4"}, {"code", "ffeeddccbbaa998877"}}),
             ApiRig::answer("ok", R"({"respcode": "ok", "boardusers": [{"position": "3", "state": "0", "mode": "5"}]})"));
    QCOMPARE(users({{"action_id", "6"}, {"type", "1"}, {"code", "999999999999999999"}}),
             ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(m_rig.frames(),
             (QStringList{usersFrame("07", 4 + 2 + 9), usersFrame("05", 2), usersFrame("06", 1 + 9), usersFrame("06", 1 + 9)}));

    // Remove one, then a selection; a removed place answers the board's 0xF0.
    QCOMPARE(users({{"action_id", "2"}, {"position", "5"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(users({{"action_id", "100"}, {"positions", QJsonArray{6, "7", 8}}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(m_rig.frames(),
             (QStringList{usersFrame("02", 2), usersFrame("02", 2), usersFrame("02", 2), usersFrame("02", 2)}));
    QCOMPARE(users({{"action_id", "5"}, {"position", "7"}}), ApiRig::answer("ok", R"({"respcode": "fail"})"));
    QCOMPARE(users({{"action_id", "0"}}).contains("\"boardusers_used\": \"14\""), true);

    // Remove every user.
    QCOMPARE(users({{"action_id", "1"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(m_rig.frames(), (QStringList{usersFrame("05", 2), usersFrame("00"), usersFrame("01")}));
    QCOMPARE(users({{"action_id", "9"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(m_rig.frames(), QStringList{usersFrame("09")});
}

void TestApiBoardUsers::jsonNumbersAreNumbers()
{
    addUsers(0, 3);
    // As JSON numbers: position 2 is removed, not position 0.
    QCOMPARE(users({{"action_id", 2}, {"position", 2}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    QCOMPARE(users({{"action_id", 9}}),
             ApiRig::answer("ok", compact({{"respcode", "ok"},
                                          {"boardusers", QJsonArray{user(0, 170, 1, 1, codeOf(0)), user(1, 170, 1, 1, codeOf(1))}}})));
    QCOMPARE(users({{"action_id", "1"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
}

void TestApiBoardUsers::refusals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("fault"); // a simulator fault switch for the row
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("frames");

    const QByteArray admin = SessionLevel0;
    const QByteArray invalid = ApiRig::answer("fail", "Invalid parameters");
    const QByteArray deny = ApiRig::answer("ok", R"({"respcode": "deny"})");
    const QByteArray fail = ApiRig::answer("ok", R"({"respcode": "fail"})");
    const QStringList none;

    QTest::newRow("level: a user may not add") << QByteArray(R"({"action_id": "3", "type": "1", "code": "0a00c3d4e5f6071829"})")
                                               << QByteArray(SessionLevel3) << QByteArray("&id=1") << "" << deny << none;
    QTest::newRow("level: a user may read") << QByteArray(R"({"action_id": "5", "position": "40"})")
                                            << QByteArray(SessionLevel3) << QByteArray("&id=1") << "" << fail
                                            << QStringList{usersFrame("05", 2)};
    QTest::newRow("bad member: position over 16 bits") << QByteArray(R"({"action_id": "2", "position": "65536"})") << admin
                                                       << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: negative position") << QByteArray(R"({"action_id": "2", "position": -1})") << admin
                                                   << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: position not a number") << QByteArray(R"({"action_id": "2", "position": "abc"})") << admin
                                                       << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: fraction") << QByteArray(R"({"action_id": "5", "position": 1.5})") << admin
                                          << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: type over 8 bits") << QByteArray(R"({"action_id": "3", "type": "256", "code": "01"})") << admin
                                                  << QByteArray("&id=1") << "" << invalid << none;
    // A code must be the board's whole code in hexadecimal, or it would be stored as another.
    QTest::newRow("bad code: not hexadecimal") << QByteArray(R"({"action_id": "3", "type": "1", "code": "not-hex!"})") << admin
                                               << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad code: separators") << QByteArray(R"({"action_id": "3", "type": "1", "code": "0a:00:c3:d4:e5:f6:07:18:29"})")
                                          << admin << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad code: too short") << QByteArray(R"({"action_id": "3", "type": "1", "code": "0a00c3d4e5f60718"})") << admin
                                         << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad code: missing") << QByteArray(R"({"action_id": "3", "type": "1"})") << admin << QByteArray("&id=1") << ""
                                       << invalid << none;
    QTest::newRow("bad code: modify") << QByteArray(R"({"action_id": "7", "position": "1", "type": "1", "code": "0a00c3d4e5f607182z"})")
                                      << admin << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad code: search") << QByteArray(R"({"action_id": "6", "type": "1", "code": "0a00c3d4e5f6071829ff"})") << admin
                                      << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: mode a flag") << QByteArray(R"({"action_id": "8", "mode": true})") << admin
                                             << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: a position to remove") << QByteArray(R"({"action_id": "100", "positions": [3, "x"]})") << admin
                                                      << QByteArray("&id=1") << "" << invalid << none;
    QTest::newRow("bad member: a position to remove over 16 bits")
        << QByteArray(R"({"action_id": "100", "positions": [70000]})") << admin << QByteArray("&id=1") << "" << invalid << none;
    // The first removal the board refuses (nothing at 40) ends the selection: 41 is not tried.
    QTest::newRow("selection ends at a refusal") << QByteArray(R"({"action_id": "100", "positions": [40, 41]})") << admin
                                                 << QByteArray("&id=1") << "" << deny << QStringList{usersFrame("02", 2)};
    QTest::newRow("empty selection") << QByteArray(R"({"action_id": "100", "positions": []})") << admin
                                     << QByteArray("&id=1") << "" << deny << none;
    QTest::newRow("next frame from a client") << QByteArray(R"({"action_id": "10"})") << admin << QByteArray("&id=1") << ""
                                              << deny << none;
    QTest::newRow("unknown action") << QByteArray(R"({"action_id": "11"})") << admin << QByteArray("&id=1") << "" << deny << none;
    QTest::newRow("unknown device") << QByteArray(R"({"action_id": "0"})") << admin << QByteArray("&id=9") << "" << invalid << none;
    QTest::newRow("no device id") << QByteArray(R"({"action_id": "0"})") << admin << QByteArray() << "" << invalid << none;
    QTest::newRow("class without board users") << QByteArray(R"({"action_id": "0"})") << admin << QByteArray("&id=3") << ""
                                               << deny << none;
    QTest::newRow("board refusal") << QByteArray(R"({"action_id": "5", "position": "1"})") << admin << QByteArray("&id=1")
                                   << "refuse 0x07" << deny << QStringList{usersFrame("05", 2)};
    QTest::newRow("0xF0: empty place") << QByteArray(R"({"action_id": "5", "position": "1"})") << admin
                                       << QByteArray("&id=1") << "" << fail << QStringList{usersFrame("05", 2)};
    QTest::newRow("silent board") << QByteArray(R"({"action_id": "5", "position": "1"})") << admin << QByteArray("&id=1")
                                  << "silent 1:1" << fail << QStringList{usersFrame("05", 2)};
    QTest::newRow("no board behind the device") << QByteArray(R"({"action_id": "5", "position": "1"})") << admin
                                                << QByteArray("&id=2") << "" << fail << QStringList{"0102: 0705****"};
}

void TestApiBoardUsers::refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, query);
    QFETCH(QString, fault);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, frames);
    // The part holds nothing from earlier requests: a refusal answers what it holds.
    QCOMPARE(users({{"action_id", "1"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
    checkPost(m_rig, "jzk_boardusers", session, body, query, fault, answer, frames);
}

void TestApiBoardUsers::concurrentReadsKeepTheirPages()
{
    addUsers(0, 20);
    QJsonArray all;
    for (int n = 0; n < 20; ++n)
        all.append(user(n, 170, 1, 1, codeOf(n)));
    const QByteArray whole = ApiRig::answer("ok", compact({{"respcode", "ok"}, {"boardusers", all}}));
    // Three whole reads side by side on one device, each page slowed down so that they overlap:
    // the board sees one whole read after the other, and each answer lists every user once.
    QVERIFY(m_rig.control("fault delay 40").startsWith("ok"));
    QByteArray answers[3];
    std::thread readers[3];
    for (int i = 0; i < 3; ++i)
        readers[i] = std::thread([&, i] { answers[i] = users({{"action_id", "9"}}); });
    for (std::thread &reader : readers)
        reader.join();
    QStringList wholeReads;
    for (int i = 0; i < 3; ++i)
        wholeReads << usersFrame("09") << usersFrame("0a") << usersFrame("0a") << usersFrame("0a");
    QCOMPARE(m_rig.frames().mid(20), wholeReads); // after the twenty additions
    for (const QByteArray &answer : answers)
        QCOMPARE(answer, whole);
    QCOMPARE(users({{"action_id", "1"}}), ApiRig::answer("ok", R"({"respcode": "ok"})"));
}

QTEST_GUILESS_MAIN(TestApiBoardUsers)
#include "tst_api_boardusers.moc"
