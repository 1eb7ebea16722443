// The password ("jzk_password"), clock ("jzk_clock") and feature list ("jzk_getfeatures") APIs
// end to end through backend-host and the board simulator; the request-body reading and the
// paged-read loop they share with the board-user and timer APIs.

#include "api_features.h"
#include "jzkdriver.h"
#include "logcapture.h"
#include "tst_api_features_support.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

const QByteArray Invalid = ApiRig::answer("fail", "Invalid parameters");

QByteArray respcode(const char *text)
{
    return ApiRig::answer("ok", QByteArray(R"({"respcode": ")") + text + "\"}");
}

// Both numbers go out as decimal text, so "ok", 1 and 4321 give {"respcode": "ok", "enabled": "1",
// "password": "4321"}. A value of -1 marks a password the program holds no answer for.
QByteArray passwordAnswer(const char *code, int enabled, int password)
{
    return ApiRig::answer("ok", QByteArray(R"({"respcode": ")") + code + R"(", "enabled": ")" + QByteArray::number(enabled)
                                    + R"(", "password": ")" + QByteArray::number(password) + "\"}");
}

// The refusal rows cut members out of this text with replace(), so its spacing and commas must
// match their patterns exactly: a pattern that no longer matched would leave the body whole, and
// the row would send a good request.
const QByteArray Clock = R"({"use_dst": "1", "in_dst": "0", "year": "26", "month": "12", "day": "31", "dow": "4",
                             "hour": "10", "min": "59", "sec": "30"})";

} // namespace

// QtTest runs initTestCase() before the first test function wherever it is declared, so the rig is
// already up for the pure parts. The functions then run in declaration order against one board,
// whose password carries over from one to the next.
class TestApiFeatures : public QObject
{
    Q_OBJECT

private slots:
    // Pure parts.
    void bodyNumbers_data();
    void bodyNumbers();
    void refusedValuesNotLogged();
    void pagedReads_data();
    void pagedReads();

    // End to end.
    void initTestCase();
    void cleanup();
    // Has to come before refusals(): it expects the password the simulated board starts with, 0
    // and disabled, and refusals() leaves 7 there.
    void passwordReadAndSet();
    void clockSet();
    void refusals_data();
    void refusals();
    void featuresByLevel_data();
    void featuresByLevel();

private:
    ApiRig m_rig;
};

// A refused value reads as 0, the same as an absent one, so the "valid" column is what tells the
// two apart.
void TestApiFeatures::bodyNumbers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qlonglong>("max");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("absent") << QByteArray("{}") << 255LL << true << 0LL;
    QTest::newRow("decimal text") << QByteArray(R"({"v": "17"})") << 255LL << true << 17LL;
    QTest::newRow("JSON number") << QByteArray(R"({"v": 5})") << 255LL << true << 5LL;
    // The bound itself is allowed: 65535 passes with a maximum of 65535, and 65536 in the next row
    // is refused outright, not cut down to the maximum.
    QTest::newRow("top of the range") << QByteArray(R"({"v": "65535"})") << 65535LL << true << 65535LL;
    QTest::newRow("over the range") << QByteArray(R"({"v": "65536"})") << 65535LL << false << 0LL;
    QTest::newRow("JSON number over the range") << QByteArray(R"({"v": 256})") << 255LL << false << 0LL;
    QTest::newRow("negative") << QByteArray(R"({"v": "-1"})") << 255LL << false << 0LL;
    QTest::newRow("fraction") << QByteArray(R"({"v": 2.5})") << 255LL << false << 0LL;
    // Beyond the range of the integer types, where a plain conversion from double is undefined in
    // C++, so the value has to be refused before any conversion.
    QTest::newRow("huge number") << QByteArray(R"({"v": 1e300})") << 255LL << false << 0LL;
    QTest::newRow("not decimal") << QByteArray(R"({"v": "0x10"})") << 255LL << false << 0LL;
    QTest::newRow("empty text") << QByteArray(R"({"v": ""})") << 255LL << false << 0LL;
    QTest::newRow("flag") << QByteArray(R"({"v": true})") << 255LL << false << 0LL;
    // Null and empty text are members that are present without a usable number, so they are
    // refused where the absent member of the first row is accepted.
    QTest::newRow("null") << QByteArray(R"({"v": null})") << 255LL << false << 0LL;
}

void TestApiFeatures::bodyNumbers()
{
    QFETCH(QByteArray, body);
    QFETCH(qlonglong, max);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    LogCapture log;
    FeatureApi::BodyReader reader(object);
    QCOMPARE(reader.number(QStringLiteral("v"), 0, max), value);
    QCOMPARE(reader.valid(), valid);
    // A member that must be there fails when it is not.
    FeatureApi::BodyReader strict(object);
    // Uses a reader of its own, so the optional read above can't influence it. Only the "absent"
    // row differs between the two: valid is true there but the body has no "v", so the strict
    // reader must fail.
    strict.required(QStringLiteral("v"), 0, max);
    QCOMPARE(strict.valid(), valid && object.contains(QStringLiteral("v")));
}

void TestApiFeatures::refusedValuesNotLogged()
{
    // A refused member is named in the log, its value (a password, say) is not.
    LogCapture log;
    // Both values are out of range, 98765 above 65535 and 4321 above 255, and neither digit string
    // occurs in those limits, so finding one in the log means the value itself was written. One is
    // text and the other a JSON number, to cover both forms.
    const QJsonObject body{{"password", "98765"}, {"enabled", 4321}};
    FeatureApi::BodyReader reader(body);
    reader.number(QStringLiteral("password"), 0, FeatureApi::WordMax);
    reader.number(QStringLiteral("enabled"), 0, FeatureApi::ByteMax);
    QVERIFY(!reader.valid());
    QCOMPARE(log.count(QStringLiteral("[WebServer]: request member \"password\" is not a number in 0..65535")), 1);
    QVERIFY(!log.texts().join(' ').contains(QLatin1String("98765")));
    QVERIFY(!log.texts().join(' ').contains(QLatin1String("4321")));
}

// The step results are played back in order: 0 means a frame arrived and the loop goes on, 2 is
// the end of the list and counts as success, and 1 and 3 stop the loop and come back as its
// result.
void TestApiFeatures::pagedReads_data()
{
    QTest::addColumn<QList<int>>("results"); // of the first frame, then of each next one
    QTest::addColumn<int>("maxPages");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty list") << QList<int>{2} << 4 << 0 << 1;
    QTest::newRow("three frames, then the end") << QList<int>{0, 0, 0, 2} << 8 << 0 << 4;
    QTest::newRow("first frame unanswered") << QList<int>{1} << 4 << 1 << 1;
    QTest::newRow("refused on the way") << QList<int>{0, 3} << 4 << 3 << 2;
    // Six frames are on offer but the limit is 4: the loop stops there and reports 1, as for an
    // unanswered frame, so a board that never signals the end can't hold it forever.
    QTest::newRow("no end in sight") << QList<int>{0, 0, 0, 0, 0, 0} << 4 << 1 << 4;
}

void TestApiFeatures::pagedReads()
{
    QFETCH(QList<int>, results);
    QFETCH(int, maxPages);
    QFETCH(int, result);
    QFETCH(int, pages);
    QList<bool> asked;
    LogCapture log;
    // The call is recorded before its result is looked up, so asked.size() - 1 is the index of the
    // current call: the second call sees size 2 and takes results.at(1). The size check keeps a
    // loop that asks too often from reading past the list; the page count below then fails the
    // row.
    const int got = FeatureApi::readPages([&](bool first) {
        asked << first;
        return asked.size() <= results.size() ? results.at(asked.size() - 1) : int(JZKDriver::JZKResultDone);
    }, maxPages);
    QCOMPARE(got, result);
    QCOMPARE(asked.size(), pages);
    QCOMPARE(asked.count(true), 1);
    QCOMPARE(asked.first(), true);
}

void TestApiFeatures::initTestCase()
{
    QVERIFY2(m_rig.start(FeatureBoards, FeatureDevices), qPrintable(m_rig.error()));
}

// Runs after each row, also a failed one, so that neither a fault the row switched on nor frames
// it left unread can reach the next row.
void TestApiFeatures::cleanup()
{
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    m_rig.frames();
}

void TestApiFeatures::passwordReadAndSet()
{
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": "0"})"), passwordAnswer("ok", 0, 0));
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": "1", "password": "4321", "enabled": "1"})"),
             respcode("ok"));
    // JSON numbers are read as the same numbers.
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": 0})"), passwordAnswer("ok", 1, 4321));
    // The set frame shows its data as asterisks, so it can't tell what was written; the read above
    // that returns 4321 does. The extra parentheses keep the comma-separated strings in the braces
    // from splitting the macro's arguments.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 0900", "0101: 0901******", "0101: 0900"}));
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": 1, "password": 65535, "enabled": 0})"),
             respcode("ok"));
    // Disabling does not erase the number: the board still gives 65535, the largest 16-bit value,
    // with enabled 0.
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": "0"})"), passwordAnswer("ok", 0, 65535));
}

void TestApiFeatures::clockSet()
{
    QCOMPARE(post(m_rig, "jzk_clock", SessionLevel0, Clock), respcode("ok"));
    // After the command byte 04 and the flag byte 01, the digits stand as in the body: 26 12 31
    // for the date, 04 for the weekday and 10 59 30 for the time.
    QCOMPARE(m_rig.frames(), QStringList{"0101: 040126123104105930"});
    // Present values keep the request builder's bounds: month 13 goes out as 12.
    QCOMPARE(post(m_rig, "jzk_clock", SessionLevel0,
                  R"({"year": 27, "month": 13, "day": 1, "dow": 5, "hour": 0, "min": 0, "sec": 0, "in_dst": 1})"),
             respcode("ok"));
    // The flag byte is 02, from in_dst 1 with use_dst left out, against 01 before, from use_dst 1
    // and in_dst 0. Leaving out use_dst is therefore no error, unlike a missing weekday or missing
    // seconds.
    QCOMPARE(m_rig.frames(), QStringList{"0101: 040227120105000000"});
}

// Rows without frames are refused before the board is asked: bad members and unknown devices get
// Invalid, while a level, a class or an action that does not fit gets "deny". Where a frame is
// listed the board was asked, and its refusal gives "deny", its silence "fail".
void TestApiFeatures::refusals_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("fault"); // a simulator fault switch for the row
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("frames");

    const QByteArray admin = SessionLevel0;
    const QByteArray id1 = "&id=1";
    const QByteArray read = R"({"action_id": "0"})";
    const QStringList none;
    // Every row starts from a password read answered 7, enabled: a refused read shows none of it.
    QTest::newRow("password: level, an installer may not read") << QByteArray("jzk_password") << read
                                                                << QByteArray(SessionLevel2) << id1 << "" << respcode("deny")
                                                                << none;
    QTest::newRow("password: level, service may not set") << QByteArray("jzk_password")
                                                          << QByteArray(R"({"action_id": "1", "password": "1"})")
                                                          << QByteArray(SessionLevel1) << id1 << "" << respcode("deny") << none;
    QTest::newRow("password: bad member, over 16 bits") << QByteArray("jzk_password")
                                                        << QByteArray(R"({"action_id": "1", "password": "65536"})") << admin
                                                        << id1 << "" << Invalid << none;
    QTest::newRow("password: bad member, enabled not a number") << QByteArray("jzk_password")
                                                                << QByteArray(R"({"action_id": "1", "enabled": "yes"})")
                                                                << admin << id1 << "" << Invalid << none;
    QTest::newRow("password: action 2") << QByteArray("jzk_password") << QByteArray(R"({"action_id": "2"})") << admin << id1
                                        << "" << respcode("deny") << none;
    QTest::newRow("password: unknown device") << QByteArray("jzk_password") << read << admin << QByteArray("&id=9") << ""
                                              << Invalid << none;
    QTest::newRow("password: class without password") << QByteArray("jzk_password") << read << admin << QByteArray("&id=4")
                                                      << "" << respcode("deny") << none;
    // A board answer, a refusal too, replaces what the part held.
    QTest::newRow("password: board refusal") << QByteArray("jzk_password") << read << admin << id1 << "refuse 0x09"
                                             << passwordAnswer("deny", -1, -1) << QStringList{"0101: 0900"};
    // Silence replaces nothing: the code is "fail" but the 1 and 7 of the earlier read are still
    // shown, where the refusal above turned both into -1.
    QTest::newRow("password: silent board") << QByteArray("jzk_password") << read << admin << id1 << "silent 1:1"
                                            << passwordAnswer("fail", 1, 7) << QStringList{"0101: 0900"};
    QTest::newRow("password: never answered") << QByteArray("jzk_password") << read << admin << QByteArray("&id=2") << ""
                                              << passwordAnswer("fail", -1, -1) << QStringList{"0102: 0900"};

    QTest::newRow("clock: empty body") << QByteArray("jzk_clock") << QByteArray("{}") << admin << id1 << "" << Invalid << none;
    QTest::newRow("clock: no seconds") << QByteArray("jzk_clock") << QByteArray(Clock).replace(R"(, "sec": "30")", "")
                                       << admin << id1 << "" << Invalid << none;
    QTest::newRow("clock: no weekday") << QByteArray("jzk_clock") << QByteArray(Clock).replace(R"("dow": "4",)", "")
                                       << admin << id1 << "" << Invalid << none;
    // 2026 does not fit in 8 bits and is refused, while month 13 in clockSet() fits and is brought
    // down to 12 on the way out.
    QTest::newRow("clock: bad member, year over 8 bits") << QByteArray("jzk_clock")
                                                         << QByteArray(Clock).replace(R"("year": "26")", R"("year": "2026")")
                                                         << admin << id1 << "" << Invalid << none;
    QTest::newRow("clock: level, a user may not set") << QByteArray("jzk_clock") << Clock << QByteArray(SessionLevel3) << id1
                                                      << "" << respcode("deny") << none;
    QTest::newRow("clock: unknown device") << QByteArray("jzk_clock") << Clock << admin << QByteArray("&id=9") << ""
                                           << Invalid << none;
    QTest::newRow("clock: class without timers") << QByteArray("jzk_clock") << Clock << admin << QByteArray("&id=4") << ""
                                                 << respcode("deny") << none;
    QTest::newRow("clock: board refusal") << QByteArray("jzk_clock") << Clock << admin << id1 << "refuse 0x04"
                                          << respcode("deny") << QStringList{"0101: 040126123104105930"};
    // February 30 passes the bounds on single numbers, as 30 is a possible day and 2 a possible
    // month, so the frame goes out and the board's refusal becomes the answer.
    QTest::newRow("clock: a date that does not exist, refused by the board") << QByteArray("jzk_clock")
                                        << QByteArray(Clock).replace(R"("day": "31")", R"("day": "30")")
                                               .replace(R"("month": "12")", R"("month": "2")")
                                        << admin << id1 << "" << respcode("deny") << QStringList{"0101: 040126023004105930"};
    QTest::newRow("clock: silent board") << QByteArray("jzk_clock") << Clock << admin << id1 << "silent 1:1"
                                         << respcode("fail") << QStringList{"0101: 040126123104105930"};
}

void TestApiFeatures::refusals()
{
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, query);
    QFETCH(QString, fault);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, frames);
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": "1", "password": "7", "enabled": "1"})"),
             respcode("ok"));
    QCOMPARE(post(m_rig, "jzk_password", SessionLevel0, R"({"action_id": "0"})"), passwordAnswer("ok", 1, 7));
    // checkPost() drops the frames of the two requests above before it makes its own. A failed
    // check inside it returns only from there, so it has to stay the last step.
    checkPost(m_rig, category, session, body, query, fault, answer, frames);
}

void TestApiFeatures::featuresByLevel_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray everyone = R"({"name": "commands"}, {"name": "settings"}, {"name": "users", "minFwVer": "1.0.0"},
        {"name": "timers", "minFwVer": "2.0.0"}, {"name": "safetyInputs", "minFwVer": "1.0.0"},
        {"name": "commandInputs", "minFwVer": "1.0.0"}, {"name": "errorsList"})";
    const QByteArray serviceOnly = R"(, {"name": "password", "minFwVer": "1.9.0"}, {"name": "fwUpgrade", "minFwVer": "1.9.0"})";
    const auto features = [](const QByteArray &list) {
        return ApiRig::answer("ok", R"({"respcode": "ok", "features": [)" + list + "]}");
    };
    QTest::newRow("administrator") << QByteArray(SessionLevel0) << QByteArray("&id=1") << features(everyone + serviceOnly);
    QTest::newRow("service") << QByteArray(SessionLevel1) << QByteArray("&id=1") << features(everyone + serviceOnly);
    QTest::newRow("installer") << QByteArray(SessionLevel2) << QByteArray("&id=1") << features(everyone);
    QTest::newRow("user") << QByteArray(SessionLevel3) << QByteArray("&id=1") << features(everyone);
    // Same level as the row above, but device 3 is a sesto1 and "users" is gone from the list: the
    // class decides as well as the level.
    QTest::newRow("a class without board users")
        << QByteArray(SessionLevel3) << QByteArray("&id=3")
        << features(R"({"name": "commands"}, {"name": "settings"}, {"name": "timers", "minFwVer": "2.0.0"},
                       {"name": "safetyInputs", "minFwVer": "1.0.0"}, {"name": "commandInputs", "minFwVer": "1.0.0"},
                       {"name": "errorsList"})");
    // The device is configured but its class is unknown, which gives "ok" with an empty list. An
    // id that is not configured, in the next row, gives Invalid instead.
    QTest::newRow("a class the catalogue lacks") << QByteArray(SessionLevel0) << QByteArray("&id=5") << features("");
    QTest::newRow("unknown device") << QByteArray(SessionLevel0) << QByteArray("&id=9") << Invalid;
}

void TestApiFeatures::featuresByLevel()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, answer);
    QCOMPARE(m_rig.get("/jzks.json?sessionid=" + session + "&cat=jzk_getfeatures" + query), answer);
    // The feature list is the catalogue's: the board is not asked.
    QCOMPARE(m_rig.frames(), QStringList());
}

QTEST_GUILESS_MAIN(TestApiFeatures)
#include "tst_api_features.moc"
