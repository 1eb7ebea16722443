/*
 * Checks which requests each of the four session levels gets through to simulated boards, by
 * comparing both the answer and the frames the board received. The tables of level masks at the
 * top are the expectation: the _data() functions cross them with the levels, and the test
 * functions send one request per row. One rig holds a single kora1 for commands, modes and
 * registers; the other holds three boards with stored users, timers and passwords, for the feature
 * and mode-register tests. Both start once in initTestCase() and keep their state from row to row.
 */
#include "apitestsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A kora1 that comes back from a reset at once.
const QStringList Boards{"1:kora1:1"};
// The command rows follow each other on one board, so a board still away after a reset would leave
// the next row unanswered; that is why the reset takes 0 ms.
const QStringList Options{"--reboot-ms", "0", "--move-ms", "200"};
const char *const Devices = R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)";

// The index is the level and also the bit in the masks, 1 << level, so the order is fixed.
const char *const Sessions[] = {SessionLevel0, SessionLevel1, SessionLevel2, SessionLevel3};

// kora1's commands and operating modes with the level masks the catalogue gives them, and
// the command each sends.
struct Entry
{
    int id;
    // Bit n admits level n: 0x0F is all four levels, 0x07 levels 0 to 2, 0x03 levels 0 and 1, 0x01
    // level 0 alone.
    int mask;
    const char *sent;
};
// Ids below 129 go out as 10 followed by the id, so 9 sends 1009. Those from 129 up do not follow
// that pattern, so the frames are spelt out.
const Entry Commands[] = {{2, 0x0F, "1002"},   {4, 0x0F, "1004"},   {5, 0x0F, "1005"},   {9, 0x0F, "1009"},
                          {129, 0x0F, "01"},   {1, 0x07, "1001"},   {130, 0x03, "0200"}, {131, 0x01, "0201"},
                          {133, 0x01, "0500"}, {134, 0x03, "0202"}, {135, 0x07, "0203"}};
const Entry Modes[] = {{0, 0x0F, "3000"}, {6, 0x0F, "3006"}, {4, 0x07, "3004"}, {3, 0x07, "3003"}, {7, 0x07, "3007"}};

// One register of each access class of kora1 (write levels in the high byte; the low byte
// adds levels that may only read), with a value within its bounds.
struct Register
{
    const char *name;
    // For 0x0507 the write mask is 05, levels 0 and 2, and the read mask is 05 | 07, levels 0 to
    // 2: level 1 may read the pause time but not write it.
    int access;
    const char *read;
    const char *write;
};
// A read frame is 20 and the register number, a write frame 21, the number and the value:
// kora1_pausetime is 0002 and its value 30 is 1e. kora1_totalrun has no write levels at all, so
// its write frame only fills the field and is never expected.
const Register Registers[] = {{"kora1_pausetime", 0x0507, "200002", "2100021e"},
                              {"kora1_direction", 0x0303, "200020", "21002000"},
                              {"kora1_light", 0x0F0F, "20002a", "21002a00"},
                              {"kora1_radiotype", 0xFFFF, "200032", "21003200"},
                              {"kora1_totalrun", 0x00FF, "20003c", "21003c00000000"}};
// Same order as Registers. Each is both the value a read must return and the one a write sends, so
// the writes of one level leave the registers as the reads of the next level expect them.
const char *const RegisterValues[] = {"30", "0", "0", "0", "0"};

// The text in more is pasted in as it is and must bring its own comma: ,"value":"30" gives
// {"respcode":"ok","value":"30"}.
QByteArray respcode(bool allowed, const QByteArray &more = QByteArray())
{
    return "{\"respcode\":\"" + QByteArray(allowed ? "ok" : "deny") + "\"" + more + "}";
}

// A refused request must not reach the board, hence the empty list. The prefix is class 1 and
// address 1, so this serves only the single kora1 of the first rig.
QStringList sent(bool allowed, const char *command)
{
    return allowed ? QStringList{QStringLiteral("0101: ") + QLatin1String(command)} : QStringList();
}

// Boards with every feature part and their secrets: the receiver pelix (users, PIN, timers and
// special days, firmware: level 0 only), a kora4 (levels per feature) and a sesto1 (ten modes).
const char *const FeatureScenario = R"({"boards": [
  {"class": 80, "model": "pelix", "logicAddr": 1,
   "users": {"capacity": 250, "list": [
     {"position": 0, "type": 1, "mode": 1, "code": "1c2d3e4f5a6b7c8d9e"},
     {"position": 1, "type": 1, "mode": 2, "code": "1c2d3e4f5a6b7c8d9f"}]},
   "timers": {"capacity": 16, "list": [{"position": 0, "mode": 1, "start": "07:00", "end": "19:00", "weekdays": 31}]},
   "specialDays": {"capacity": 16, "list": [
     {"position": 0, "mode": 1, "date": "2027-01-06", "start": "00:00", "end": "23:59"}]},
   "password": {"value": 1234, "enabled": false}},
  {"class": 1, "model": "kora4", "logicAddr": 1,
   "users": {"capacity": 100, "list": [{"position": 0, "type": 1, "mode": 1, "code": "0a1b2c3d4e5f607182"}]},
   "timers": {"capacity": 16, "list": [{"position": 0, "mode": 1, "start": "07:30", "end": "09:00", "weekdays": 31}]},
   "specialDays": {"capacity": 8, "list": [
     {"position": 0, "mode": 1, "date": "2026-12-25", "start": "00:00", "end": "23:59"}]},
   "password": {"value": 4321, "enabled": true}},
  {"class": 11, "model": "sesto1", "logicAddr": 1}]})";
const char *const FeatureDevices =
    R"(<Device Id="1" Class="80" Type="pelix" PhysicalAddr="1" LogicAddr="1" Name="Gateway"/>)"
    R"(<Device Id="2" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"
    R"(<Device Id="3" Class="11" Type="sesto1" PhysicalAddr="1" LogicAddr="1" Name="Bollard"/>)";

// The read and write masks of each feature part of the two board types, as the catalogue gives
// them (the clock is guarded by the timers' masks).
struct FeatureMasks
{
    int device;
    int usersRead, usersWrite, passwordRead, passwordWrite, timersRead, timersWrite, firmwareRead, firmwareWrite;
};
// The pelix admits level 0 alone, so each route yields refusals for levels 1 to 3 on it, while the
// kora4 yields none where its mask is 0x0F. The sesto1, device 3, is not listed and takes part
// only in the mode tests.
const FeatureMasks FeatureBoards[] = {{1, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
                                      {2, 0x0F, 0x07, 0x03, 0x01, 0x0F, 0x07, 0x03, 0x03}};

enum MaskOf { UsersRead, UsersWrite, PasswordRead, PasswordWrite, TimersRead, TimersWrite, FirmwareRead, FirmwareWrite };

// The enumerator is the index into the array, so both must keep the same order. A new part needs a
// field, an enumerator and an array element at the same place; a mismatch would still compile and
// test against the wrong mask.
int maskOf(const FeatureMasks &board, MaskOf which)
{
    const int masks[] = {board.usersRead,  board.usersWrite,  board.passwordRead, board.passwordWrite,
                         board.timersRead, board.timersWrite, board.firmwareRead, board.firmwareWrite};
    return masks[which];
}

// One request on a feature part; the level-0 read that fills what its answer would show, made
// first (empty category: none).
struct FeatureRoute
{
    const char *name;
    const char *category;
    const char *query; // after the device id
    const char *body;
    MaskOf mask;
    const char *primeCategory;
    const char *primeBody;
};
const char *const ReadUsers = R"({"action_id": "9"})";
const char *const ReadTimers = R"({"action_id": "12"})";
const char *const ReadDays = R"({"action_id": "14"})";
// The code searched for is that of the pelix's first user, so an admitted search would have
// something to show. The firmware routes carry the action in the query, and their empty prime
// category leaves them without a read beforehand.
const FeatureRoute FeatureRoutes[] = {
    {"users: places", "jzk_boardusers", "", R"({"action_id": "0"})", UsersRead, "jzk_boardusers", R"({"action_id": "0"})"},
    {"users: read all", "jzk_boardusers", "", ReadUsers, UsersRead, "jzk_boardusers", ReadUsers},
    {"users: get", "jzk_boardusers", "", R"({"action_id": "5", "position": "0"})", UsersRead, "jzk_boardusers", ReadUsers},
    {"users: search", "jzk_boardusers", "", R"({"action_id": "6", "type": "1", "code": "1c2d3e4f5a6b7c8d9e"})", UsersRead,
     "jzk_boardusers", ReadUsers},
    {"users: next frame", "jzk_boardusers", "", R"({"action_id": "10"})", UsersRead, "jzk_boardusers", ReadUsers},
    {"users: add", "jzk_boardusers", "", R"({"action_id": "3", "type": "1", "mode": "1", "code": "0102030405060708aa"})",
     UsersWrite, "jzk_boardusers", ReadUsers},
    {"users: remove", "jzk_boardusers", "", R"({"action_id": "2", "position": "1"})", UsersWrite, "jzk_boardusers", ReadUsers},
    {"users: remove a selection", "jzk_boardusers", "", R"({"action_id": "100", "positions": ["1"]})", UsersWrite,
     "jzk_boardusers", ReadUsers},
    {"users: acquire", "jzk_boardusers", "", R"({"action_id": "8", "mode": "1"})", UsersWrite, "jzk_boardusers", ReadUsers},
    {"PIN: read", "jzk_password", "", R"({"action_id": "0"})", PasswordRead, "jzk_password", R"({"action_id": "0"})"},
    {"PIN: set", "jzk_password", "", R"({"action_id": "1", "password": "1", "enabled": "1"})", PasswordWrite, "jzk_password",
     R"({"action_id": "0"})"},
    {"timers: places", "jzk_timers", "", R"({"action_id": "0"})", TimersRead, "jzk_timers", R"({"action_id": "0"})"},
    {"timers: read all", "jzk_timers", "", ReadTimers, TimersRead, "jzk_timers", ReadTimers},
    {"timers: get", "jzk_timers", "", R"({"action_id": "1", "position": "0"})", TimersRead, "jzk_timers", ReadTimers},
    {"timers: add", "jzk_timers", "",
     R"({"action_id": "2", "state": "170", "mode": "1", "s_hour": "8", "s_min": "0", "e_hour": "9", "e_min": "0", "w_mask": "1"})",
     TimersWrite, "jzk_timers", ReadTimers},
    {"special days: places", "jzk_timers", "", R"({"action_id": "6"})", TimersRead, "jzk_timers", R"({"action_id": "6"})"},
    {"special days: read all", "jzk_timers", "", ReadDays, TimersRead, "jzk_timers", ReadDays},
    {"special days: get", "jzk_timers", "", R"({"action_id": "7", "position": "0"})", TimersRead, "jzk_timers", ReadDays},
    {"special days: add", "jzk_timers", "",
     R"({"action_id": "8", "mode": "1", "year": "27", "month": "5", "day": "1", "s_hour": "0", "s_min": "0", "e_hour": "23", "e_min": "59"})",
     TimersWrite, "jzk_timers", ReadDays},
    {"clock: set", "jzk_clock", "",
     R"({"use_dst": "1", "in_dst": "0", "year": "26", "month": "12", "day": "31", "dow": "4", "hour": "10", "min": "59", "sec": "30"})",
     TimersWrite, "jzk_timers", ReadTimers},
    {"firmware: state", "jzk_upgrd", "&action_id=0", "{}", FirmwareRead, "", ""},
    {"firmware: load", "jzk_upgrd", "&action_id=1", R"({"file": "gate-2.3.4.upd"})", FirmwareWrite, "", ""},
    {"firmware: reboot", "jzk_upgrd", "&action_id=2", "{}", FirmwareWrite, "", ""},
};

// The operating modes of kora4 and sesto1 with the levels the catalogue gives each: the mode
// command and a write of the mode register obey the same ones.
struct ModeEntry
{
    int device;
    const char *address;
    const char *opModeRegister;
    int mode;
    int mask;
};
// The address is the class and the logical address in hex, so class 11 gives 0b01. On sesto1 mode
// 9 has mask 0x03 and mode 8 has 0x07: level 2 may set 8 but not 9.
const ModeEntry ModeEntries[] = {{2, "0101", "kora4_opmode", 4, 0x07},  {2, "0101", "kora4_opmode", 3, 0x07},
                                 {2, "0101", "kora4_opmode", 7, 0x07},  {2, "0101", "kora4_opmode", 6, 0x0F},
                                 {2, "0101", "kora4_opmode", 0, 0x0F},  {3, "0b01", "sesto1_opmode", 9, 0x03},
                                 {3, "0b01", "sesto1_opmode", 8, 0x07}, {3, "0b01", "sesto1_opmode", 5, 0x0F}};

// Pads to two digits, so 7 gives 07, as the frames are written. Values have to stay within 0 to
// 255, since a longer number is not cut.
QByteArray hexByte(int value)
{
    return QByteArray::number(value, 16).rightJustified(2, '0');
}

// The "items" ids of a register's entry in a settings page.
QStringList menuItemIds(const QByteArray &answer, const QString &group, const QString &name)
{
    // The description is a status, a space and the JSON, so the JSON starts after the first space.
    // If that text is not valid JSON the page is an empty object and the list comes back empty,
    // which then fails the caller's comparison.
    const QByteArray described = ApiRig::describe(answer);
    const QJsonObject page = QJsonDocument::fromJson(described.mid(described.indexOf(' ') + 1)).object();
    QStringList ids;
    for (const QJsonValue &entry : page.value(group).toArray()) {
        if (entry.toObject().value(QStringLiteral("name")).toString() != name)
            continue;
        for (const QJsonValue &item : entry.toObject().value(QStringLiteral("items")).toArray())
            ids << item.toObject().value(QStringLiteral("id")).toString();
    }
    return ids;
}

// One GET on the rig: its answer carries payload, and the board got frames.
void expectExchange(ApiRig &rig, const QByteArray &target, const QByteArray &payload, const QStringList &frames)
{
    // Drops frames left from earlier requests, so the comparison at the end covers this GET alone.
    rig.frames();
    const QByteArray answer = rig.get(target);
    // A failure here returns only from this helper, so the callers make it their last step.
    // describe() gives the failure message a readable form of the answer.
    QVERIFY2(answer == ApiRig::answer("ok", payload), ApiRig::describe(answer).constData());
    QCOMPARE(rig.frames(), frames);
}

} // namespace

// What each built-in session may do on one board type: every command, operating mode and
// register access class, through /jzks.json against the board simulator.
class TestApiLevels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levels_data();
    void levels();
    // A request on a feature part that the session's level may not make, after the program's
    // own level-0 read has filled the part: the answer carries nothing the board holds.
    void refusedFeatureRoutes_data();
    void refusedFeatureRoutes();
    // Setting the operating mode through its register, by every route that writes registers.
    void opModeRegister_data();
    void opModeRegister();
    // The settings page offers only the modes the session's level may set.
    void opModeMenu_data();
    void opModeMenu();

private:
    ApiRig m_rig;
    ApiRig m_features;
    // A member and not a local of initTestCase(): the directory is deleted together with the
    // object, and the scenario file with it.
    QTemporaryDir m_scenarioDir;
};

void TestApiLevels::initTestCase()
{
    QVERIFY2(m_rig.start(Boards, QString::fromLatin1(Devices), Options), qPrintable(m_rig.error()));

    QVERIFY(m_scenarioDir.isValid());
    const QString scenario = m_scenarioDir.filePath(QStringLiteral("features.json"));
    QFile file(scenario);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(FeatureScenario) > 0);
    // Closing flushes the buffered text to disk; without it the simulator could open the path and
    // find an incomplete scenario.
    file.close();
    QVERIFY2(m_features.start(QStringList(), QString::fromLatin1(FeatureDevices), {"--scenario", scenario}),
             qPrintable(m_features.error()));
}

void TestApiLevels::levels_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("frames");

    for (int level = 0; level < 4; ++level) {
        const int levelMask = 1 << level;
        const QByteArray jzks = "/jzks.json?sessionid=" + QByteArray(Sessions[level]) + "&id=1&cat=";
        for (int i = 0; i < 5; ++i) {
            const Register &reg = Registers[i];
            // Levels that may write may also read, so the two bytes are combined. The high bits of
            // access stay in the result, but levelMask is at most 8 and drops them.
            const bool readable = ((reg.access >> 8) | reg.access) & levelMask;
            QTest::addRow("level %d, read %s", level, reg.name)
                << jzks + "jzk_getproperty&name=" + reg.name
                << respcode(readable, readable ? ",\"value\":\"" + QByteArray(RegisterValues[i]) + "\"" : QByteArray())
                << sent(readable, reg.read);
        }
        for (int i = 0; i < 5; ++i) {
            const Register &reg = Registers[i];
            const bool writable = (reg.access >> 8) & levelMask;
            QTest::addRow("level %d, write %s", level, reg.name)
                << jzks + "jzk_setproperty&name=" + reg.name + "&value=" + RegisterValues[i] << respcode(writable)
                << sent(writable, reg.write);
        }
        for (const Entry &mode : Modes) {
            const bool allowed = mode.mask & levelMask;
            QTest::addRow("level %d, mode %d", level, mode.id)
                << jzks + "jzk_setmode&mode_id=" + QByteArray::number(mode.id) << respcode(allowed)
                << sent(allowed, mode.sent);
        }
        for (const Entry &command : Commands) {
            const bool allowed = command.mask & levelMask;
            QTest::addRow("level %d, command %d", level, command.id)
                << jzks + "jzk_action&action_id=" + QByteArray::number(command.id) << respcode(allowed)
                << sent(allowed, command.sent);
        }
    }
}

void TestApiLevels::levels()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, frames);
    expectExchange(m_rig, target, payload, frames);
}

void TestApiLevels::refusedFeatureRoutes_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("primeTarget");
    QTest::addColumn<QByteArray>("primeBody");

    for (const FeatureMasks &board : FeatureBoards) {
        const QByteArray id = "&id=" + QByteArray::number(board.device);
        for (const FeatureRoute &route : FeatureRoutes) {
            // An empty category is recognised by its first character, the terminator, and gives an
            // empty target, which the test takes as nothing to read beforehand.
            const QByteArray prime = *route.primeCategory ? "/jzks.json?sessionid=" + QByteArray(SessionLevel0)
                                                                + "&cat=" + route.primeCategory + id
                                                          : QByteArray();
            // Level 0 is admitted by every mask in FeatureBoards, so it has no refusal to test;
            // that is also why the priming reads use it.
            for (int level = 1; level < 4; ++level) {
                // On the kora4 "PIN: set" has mask 0x01 and leaves levels 1, 2 and 3, "PIN: read"
                // has 0x03 and leaves 2 and 3, and "users: read all" has 0x0F and leaves none.
                if (maskOf(board, route.mask) & (1 << level))
                    continue;
                QTest::addRow("device %d, level %d, %s", board.device, level, route.name)
                    << "/jzks.json?sessionid=" + QByteArray(Sessions[level]) + "&cat=" + route.category + id + route.query
                    << QByteArray(route.body) << prime << QByteArray(route.primeBody);
            }
        }
    }
}

void TestApiLevels::refusedFeatureRoutes()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, primeTarget);
    QFETCH(QByteArray, primeBody);

    if (!primeTarget.isEmpty()) {
        const QByteArray primed = ApiRig::describe(m_features.postJson(primeTarget, primeBody));
        // The read has to succeed: if the program held nothing, a refusal that shows nothing would
        // tell nothing.
        QVERIFY2(primed.startsWith("ok {") && primed.contains(R"("respcode":"ok")"), primed.constData());
    }
    // The priming read sent frames of its own; they are dropped so that the empty list below
    // speaks for the refused request alone.
    m_features.frames();
    const QByteArray answer = m_features.postJson(target, body);
    QVERIFY2(answer == ApiRig::answer("ok", R"({"respcode": "deny"})"), ApiRig::describe(answer).constData());
    QCOMPARE(m_features.frames(), QStringList());
}

void TestApiLevels::opModeRegister_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("frames");

    for (int level = 0; level < 4; ++level) {
        for (const ModeEntry &entry : ModeEntries) {
            const bool allowed = entry.mask & (1 << level);
            const QByteArray id = "&id=" + QByteArray::number(entry.device);
            const QByteArray session = "sessionid=" + QByteArray(Sessions[level]);
            const QByteArray mode = QByteArray::number(entry.mode);
            const QByteArray jzks = "/jzks.json?" + session + id + "&cat=";
            const QString address = QLatin1String(entry.address);
            // Both boards keep the mode in register 0006. For mode 9 of sesto1 the register write
            // is 0b01: 21000609, while the mode command in the next line is 0b01: 3009.
            const QStringList frames = allowed ? QStringList{address + ": 210006" + hexByte(entry.mode)} : QStringList();
            const QStringList command = allowed ? QStringList{address + ": 30" + hexByte(entry.mode)} : QStringList();
            QTest::addRow("level %d, mode %d of device %d: mode command", level, entry.mode, entry.device)
                << jzks + "jzk_setmode&mode_id=" + mode << respcode(allowed) << command;
            QTest::addRow("level %d, mode %d of device %d: one register", level, entry.mode, entry.device)
                << jzks + "jzk_setproperty&name=" + entry.opModeRegister + "&value=" + mode
                << respcode(allowed) << frames;
            QTest::addRow("level %d, mode %d of device %d: several registers", level, entry.mode, entry.device)
                << jzks + "jzk_setproperties&" + entry.opModeRegister + "=" + mode << respcode(allowed)
                << frames;
            // The settings page reports a refusal as "fail" where /jzks.json says "deny", and adds
            // the language; the board still gets the same register write or nothing.
            QTest::addRow("level %d, mode %d of device %d: settings page", level, entry.mode, entry.device)
                << "/pages.json?" + session + id + "&cat=jzk_setproperty&name=" + entry.opModeRegister + "&value=" + mode
                << R"({"respcode":")" + QByteArray(allowed ? "ok" : "fail") + R"(","lang":"en-us"})"
                << frames;
        }
    }
}

void TestApiLevels::opModeRegister()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, frames);
    expectExchange(m_features, target, payload, frames);
}

void TestApiLevels::opModeMenu_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("opModeRegister");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("items");

    // In the order the page lists them, which for kora4 is not numeric; the comparison is exact.
    const QStringList kora4All{"0", "6", "4", "3", "7"};
    const QStringList sesto1All{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("kora4, level 0") << 0 << 2 << "kora4_opmode" << 0 << kora4All;
    QTest::newRow("kora4, level 2") << 2 << 2 << "kora4_opmode" << 0 << kora4All;
    QTest::newRow("kora4, level 3") << 3 << 2 << "kora4_opmode" << 0 << QStringList{"0", "6"};
    // A mode set at a higher level still shows as the current one, beside those the level may set.
    QTest::newRow("kora4, level 3, in a mode of the installer") << 3 << 2 << "kora4_opmode" << 4
                                                            << QStringList{"0", "6", "4"};
    QTest::newRow("sesto1, level 1") << 1 << 3 << "sesto1_opmode" << 0 << sesto1All;
    QTest::newRow("sesto1, level 2") << 2 << 3 << "sesto1_opmode" << 0
                                     << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("sesto1, level 3") << 3 << 3 << "sesto1_opmode" << 0 << QStringList{"0", "1", "2", "5", "7"};
}

void TestApiLevels::opModeMenu()
{
    QFETCH(int, level);
    QFETCH(int, device);
    QFETCH(QString, opModeRegister);
    QFETCH(int, current);
    QFETCH(QStringList, items);

    // Class and address, as the simulator's control commands name a board. Any device other than 2
    // is taken as the sesto1, so a row for another board needs its own case here.
    const QString board = device == 2 ? QStringLiteral("1:1") : QStringLiteral("11:1");
    // Set on the simulator directly and not through the API, because level 3 may not set mode 4
    // itself. It also replaces whatever mode the register rows left behind.
    QVERIFY(m_features.control("set " + board + " mode " + QString::number(current)).startsWith("ok"));
    const QByteArray answer = m_features.get("/pages.json?sessionid=" + QByteArray(Sessions[level])
                                             + "&cat=jzk_menu&id=" + QByteArray::number(device));
    QCOMPARE(menuItemIds(answer, QStringLiteral("mode"), opModeRegister), items);
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestApiLevels)
#include "tst_api_levels.moc"
