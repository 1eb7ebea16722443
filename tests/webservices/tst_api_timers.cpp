// The timer API ("jzk_timers") end to end: weekly timers and special days through backend-host
// and the board simulator, whole answers and the frames the board received.

#include "tst_api_features_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <thread>

namespace {

// Serialises without spaces. The API's own answers put a space after each colon, as the
// timers_used check relies on, so this text is passed through ApiRig::answer and not compared with
// an answer directly.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds a flat object whose values are decimal strings: {"position", 2} becomes "position": "2".
// The API answers numbers in this form, so the one helper serves request bodies and expected
// answers alike. A name given twice keeps its last value.
QJsonObject numbers(std::initializer_list<std::pair<const char *, int>> members)
{
    QJsonObject object;
    for (const auto &m : members)
        object.insert(QLatin1String(m.first), QString::number(m.second));
    return object;
}

// One entry of the "timers" list as a read returns it. The arguments are all plain ints, so a
// swapped pair still compiles; keep to the order position, state, mode, start, end, weekdays.
QJsonObject timer(int position, int state, int mode, int sHour, int sMin, int eHour, int eMin, int weekdays)
{
    return numbers({{"position", position}, {"state", state}, {"mode", mode}, {"s_hour", sHour}, {"s_min", sMin},
                    {"e_hour", eHour}, {"e_min", eMin}, {"w_mask", weekdays}});
}

// One entry of the "sds" list. Unlike a weekly timer it carries no state member.
QJsonObject specialDay(int position, int mode, int year, int month, int day, int sHour, int sMin, int eHour, int eMin)
{
    return numbers({{"position", position}, {"mode", mode}, {"year", year}, {"month", month}, {"day", day},
                    {"s_hour", sHour}, {"s_min", sMin}, {"e_hour", eHour}, {"e_min", eMin}});
}

// The whole answer to a change or removal that succeeded. A list read that finds no entries gives
// the same answer, with no empty list in it.
const QByteArray RespcodeOk = ApiRig::answer("ok", R"({"respcode": "ok"})");

} // namespace

// The tests share one rig, and so the timers stored on the simulated board. They run in the order
// declared, and each one counts on finding the lists it uses empty, so a test that adds entries
// removes them again at its end.
class TestApiTimers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void weeklyTimers();
    void specialDays();
    void refusals_data();
    void refusals();
    void concurrentReadsKeepTheirPages();

private:
    // Posts as the level 0 session, to device 1 unless the query says otherwise. It is also called
    // from several threads at once.
    QByteArray timers(const QJsonObject &body, const QByteArray &query = "&id=1")
    {
        return post(m_rig, "jzk_timers", SessionLevel0, QJsonDocument(body).toJson(QJsonDocument::Compact), query);
    }

    ApiRig m_rig;
};

// If the rig does not start, Qt Test runs none of the tests below.
void TestApiTimers::initTestCase()
{
    QVERIFY2(m_rig.start(FeatureBoards, FeatureDevices), qPrintable(m_rig.error()));
}

// Runs after each test and after each row of refusals, also when it failed. It resets faults and
// the frame log, but not the timers stored on the board.
void TestApiTimers::cleanup()
{
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    // Reading the log also empties it, so the next test compares only its own frames.
    m_rig.frames();
}

void TestApiTimers::weeklyTimers()
{
    QCOMPARE(timers(numbers({{"action_id", 0}})),
             ApiRig::answer("ok", R"({"respcode": "ok", "timers_max": "16", "timers_used": "0",
                 "control_items": [{"descr": "Timer function", "edit": "true", "id": "0", "name": "mode",
                   "type": "combo", "value": "1",
                   "items": [{"id": "1", "name": "Open and hold"}, {"id": "2", "name": "Output 1"}, {"id": "3", "name": "Output 2"}]}]})"));
    // A frame is logged as the board's address, then the command in hex: 08 for timers, followed
    // by the action id. Action 12 therefore shows as 080c.
    QCOMPARE(m_rig.frames(), QStringList{"0101: 0800"});

    // Nine timers (the board's pages hold eight); the board picks each position.
    QStringList added;
    for (int n = 0; n < 9; ++n) {
        QCOMPARE(timers(numbers({{"action_id", 2}, {"mode", 1}, {"s_hour", 7}, {"s_min", n}, {"e_hour", 18},
                                 {"e_min", 5}, {"w_mask", 31}})),
                 ApiRig::answer("ok", compact({{"respcode", "ok"}, {"timers", QJsonArray{numbers({{"position", n}})}}})));
        // The request names no state, yet the frame carries aa, which reads back as 170. Times go
        // out as their decimal digits and the weekday mask as plain hex: for n = 3 the frame is
        // 0802 aa 01 07 03 18 05 1f, where 1f is 31.
        added << QStringLiteral("0101: 0802aa0107") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + QStringLiteral("18051f");
    }
    QCOMPARE(m_rig.frames(), added);

    QJsonArray all;
    for (int n = 0; n < 9; ++n)
        all.append(timer(n, 170, 1, 7, n, 18, 5, 31));
    QCOMPARE(timers(numbers({{"action_id", 12}})), ApiRig::answer("ok", compact({{"respcode", "ok"}, {"timers", all}})));
    // 080c fetches the first page and 080d each following one. Nine timers fill two pages, and one
    // more 080d is sent before the read ends.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 080c", "0101: 080d", "0101: 080d"}));

    // Change one, read it back, remove one, then all.
    QCOMPARE(timers(numbers({{"action_id", 3}, {"position", 2}, {"state", 0}, {"mode", 2}, {"s_hour", 6},
                             {"s_min", 15}, {"e_hour", 20}, {"e_min", 45}, {"w_mask", 96}})),
             RespcodeOk);
    QCOMPARE(timers(numbers({{"action_id", 1}, {"position", 2}})),
             ApiRig::answer("ok", compact({{"respcode", "ok"}, {"timers", QJsonArray{timer(2, 0, 2, 6, 15, 20, 45, 96)}}})));
    QCOMPARE(timers(numbers({{"action_id", 4}, {"position", 3}})), RespcodeOk);
    // Nine timers less the one removed at position 3.
    QCOMPARE(timers(numbers({{"action_id", 0}})).contains("\"timers_used\": \"8\""), true);
    QCOMPARE(timers(numbers({{"action_id", 5}})), RespcodeOk);
    // A change puts the position ahead of the state: 02, 00, mode 02, 06:15, 20:45, then 60 for
    // the mask 96.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 08030200020615204560", "0101: 080102", "0101: 080403", "0101: 0800",
                                         "0101: 0805"}));
    QCOMPARE(timers(numbers({{"action_id", 12}})), RespcodeOk);
    // With nothing on the first page, no 080d follows.
    QCOMPARE(m_rig.frames(), QStringList{"0101: 080c"});
}

void TestApiTimers::specialDays()
{
    QCOMPARE(timers(numbers({{"action_id", 6}})), ApiRig::answer("ok", R"({"respcode": "ok", "sd_max": "16", "sd_used": "0"})"));
    // The members as JSON numbers are the same numbers.
    QCOMPARE(timers({{"action_id", 8}, {"mode", 1}, {"year", 26}, {"month", 12}, {"day", 25}, {"s_hour", 0},
                     {"s_min", 0}, {"e_hour", 23}, {"e_min", 59}}),
             ApiRig::answer("ok", R"({"respcode": "ok", "sds": [{"position": "0"}]})"));
    QCOMPARE(timers(numbers({{"action_id", 8}, {"mode", 2}, {"year", 27}, {"month", 1}, {"day", 1}, {"s_hour", 8},
                             {"s_min", 0}, {"e_hour", 12}, {"e_min", 30}})),
             ApiRig::answer("ok", R"({"respcode": "ok", "sds": [{"position": "1"}]})"));
    // Mode, year, month, day, start and end, each as two decimal digits: 25 December of year 26
    // from 00:00 to 23:59 gives 01 26 12 25 0000 2359. JSON numbers and strings produce the same
    // kind of frame.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 0806", "0101: 08080126122500002359", "0101: 08080227010108001230"}));

    QCOMPARE(timers(numbers({{"action_id", 9}, {"position", 1}, {"mode", 0}, {"year", 27}, {"month", 1}, {"day", 2},
                             {"s_hour", 9}, {"s_min", 0}, {"e_hour", 10}, {"e_min", 0}})),
             RespcodeOk);
    QCOMPARE(timers(numbers({{"action_id", 7}, {"position", 1}})),
             ApiRig::answer("ok", compact({{"respcode", "ok"}, {"sds", QJsonArray{specialDay(1, 0, 27, 1, 2, 9, 0, 10, 0)}}})));
    QCOMPARE(timers(numbers({{"action_id", 14}})),
             ApiRig::answer("ok", compact({{"respcode", "ok"},
                                          {"sds", QJsonArray{specialDay(0, 1, 26, 12, 25, 0, 0, 23, 59),
                                                             specialDay(1, 0, 27, 1, 2, 9, 0, 10, 0)}}})));
    // Action 14 reads the first page with 080e and goes on with 080f. Two entries do not fill a
    // page, but the read still asks for the next one.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 0809010027010209001000", "0101: 080701", "0101: 080e", "0101: 080f"}));

    QCOMPARE(timers(numbers({{"action_id", 10}, {"position", 0}})), RespcodeOk);
    QCOMPARE(timers(numbers({{"action_id", 6}})), ApiRig::answer("ok", R"({"respcode": "ok", "sd_max": "16", "sd_used": "1"})"));
    QCOMPARE(timers(numbers({{"action_id", 11}})), RespcodeOk);
    QCOMPARE(timers(numbers({{"action_id", 14}})), RespcodeOk);
    // The count of one before action 11 shows that action 10 removed a single entry. The final
    // read stops after 080e because the list is empty.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 080a00", "0101: 0806", "0101: 080b", "0101: 080e"}));
}

void TestApiTimers::refusals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QString>("fault"); // a simulator fault switch for the row
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("frames");

    // Three outcomes are told apart: "Invalid parameters" for a malformed member or an unknown
    // device, "deny" for a request that the level, the driver or the board refuses, and "fail"
    // when the board is asked but yields no data.
    const QByteArray invalid = ApiRig::answer("fail", "Invalid parameters");
    const QByteArray deny = ApiRig::answer("ok", R"({"respcode": "deny"})");
    const QByteArray fail = ApiRig::answer("ok", R"({"respcode": "fail"})");
    const QByteArray id1 = "&id=1";
    const QByteArray admin = SessionLevel0;
    const QStringList none;
    // Left without its closing brace so that a row can append a member. An appended name that is
    // already present, such as s_hour, is expected to override the earlier value.
    const QByteArray add = R"("action_id": "2", "mode": "1", "s_hour": "7", "s_min": "0", "e_hour": "8", "e_min": "0")";

    QTest::newRow("level: a user may not add") << "{" + add + "}" << id1 << QByteArray(SessionLevel3)
                                               << "" << deny << none;
    // 2024 exceeds 255, the most that 8 bits hold; the accepted years are short ones such as 26.
    QTest::newRow("bad member: year over 8 bits") << QByteArray(R"({"action_id": "8", "year": "2024", "month": "1", "day": "1"})")
                                                  << id1 << admin << "" << invalid << none;
    QTest::newRow("bad member: hour a JSON number over 8 bits") << "{" + add + R"(, "e_hour": 300})" << id1 << admin << "" << invalid << none;
    QTest::newRow("bad member: negative mode") << QByteArray(R"({"action_id": "2", "mode": "-1"})") << id1 << admin << "" << invalid << none;
    QTest::newRow("bad member: position not a number") << QByteArray(R"({"action_id": "4", "position": "two"})") << id1 << admin << ""
                                                       << invalid << none;
    // 24 fits in 8 bits, so it passes the member check and is denied later, still before any frame
    // is sent.
    QTest::newRow("hour 24: refused by the driver") << "{" + add + R"(, "s_hour": "24"})" << id1 << admin << "" << deny << none;
    // 13 is 0x0d, the follow-up frame that a whole read sends by itself; a client may not ask for
    // it alone.
    QTest::newRow("next frame from a client") << QByteArray(R"({"action_id": "13"})") << id1 << admin << "" << deny << none;
    QTest::newRow("next special-day frame from a client") << QByteArray(R"({"action_id": "15"})") << id1 << admin << "" << deny << none;
    QTest::newRow("unknown action") << QByteArray(R"({"action_id": "16"})") << id1 << admin << "" << deny << none;
    QTest::newRow("unknown device") << QByteArray(R"({"action_id": "0"})") << QByteArray("&id=9") << admin << "" << invalid << none;
    QTest::newRow("class without timers") << QByteArray(R"({"action_id": "0"})") << QByteArray("&id=4") << admin << "" << deny << none;
    // The only denied row in which a frame goes out. The body has no w_mask, and the frame ends in
    // 00 for it.
    QTest::newRow("board refusal") << "{" + add + "}" << id1 << admin << "refuse 0x08" << deny
                                   << QStringList{"0101: 0802aa010700080000"};
    // Holds only while position 5 is unused, which the removal at the start of refusals() ensures.
    QTest::newRow("0xF0: empty place") << QByteArray(R"({"action_id": "1", "position": "5"})") << id1 << admin << "" << fail
                                       << QStringList{"0101: 080105"};
    QTest::newRow("silent board: no next frame") << QByteArray(R"({"action_id": "14"})") << id1 << admin << "silent 1:1" << fail
                                                 << QStringList{"0101: 080e"};
    QTest::newRow("no board behind the device") << QByteArray(R"({"action_id": "6"})") << QByteArray("&id=2") << admin << "" << fail
                                                << QStringList{"0102: 0806"};
}

void TestApiTimers::refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, session);
    QFETCH(QString, fault);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, frames);
    // The part holds nothing from earlier requests: a refusal answers what it holds.
    QCOMPARE(timers(numbers({{"action_id", 5}})), RespcodeOk);
    // The removal above has to come before the row's fault, since a refusing or silent board would
    // not carry it out. Its 0805 frame is not among the frames the rows expect.
    checkPost(m_rig, "jzk_timers", session, body, query, fault, answer, frames);
}

void TestApiTimers::concurrentReadsKeepTheirPages()
{
    QJsonArray all;
    for (int n = 0; n < 9; ++n) {
        // The expected position n relies on an empty board. The start hour differs per timer, so a
        // lost, repeated or misplaced entry shows in the answers.
        QCOMPARE(timers(numbers({{"action_id", 2}, {"mode", 3}, {"s_hour", n}, {"s_min", 0}, {"e_hour", 23},
                                 {"e_min", 0}, {"w_mask", 1}})).contains("\"position\": \"" + QByteArray::number(n) + '"'),
                 true);
        all.append(timer(n, 170, 3, n, 0, 23, 0, 1));
    }
    // Drops the frames of the nine additions, leaving only those of the reads for the comparison
    // below.
    m_rig.frames();
    // Three whole reads side by side on one device, each page slowed down so that they overlap:
    // the board sees one whole read after the other, and each answer lists every timer once.
    QVERIFY(m_rig.control("fault delay 40").startsWith("ok"));
    QByteArray answers[3];
    std::thread readers[3];
    // i is captured by value because the loop moves on while the thread runs; each thread then
    // writes only its own element of answers.
    for (int i = 0; i < 3; ++i)
        readers[i] = std::thread([&, i] { answers[i] = timers(numbers({{"action_id", 12}})); });
    // Join before comparing: a failed QCOMPARE returns from the function, and destroying a thread
    // that is still joinable ends the program.
    for (std::thread &reader : readers)
        reader.join();
    for (const QByteArray &answer : answers)
        QCOMPARE(answer, ApiRig::answer("ok", compact({{"respcode", "ok"}, {"timers", all}})));
    // Reads that interleaved would show a second 080c before the first read had sent both of its
    // 080d frames.
    QStringList wholeReads;
    for (int i = 0; i < 3; ++i)
        wholeReads << "0101: 080c" << "0101: 080d" << "0101: 080d";
    QCOMPARE(m_rig.frames(), wholeReads);
    QCOMPARE(timers(numbers({{"action_id", 5}})), RespcodeOk);
}

QTEST_GUILESS_MAIN(TestApiTimers)
#include "tst_api_timers.moc"
