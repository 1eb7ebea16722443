#include "apitestsupport.h"

#include <QtTest>

namespace {

// A kora1 that comes back from a reset at once.
const QStringList Boards{"1:kora1:1"};
const QStringList Options{"--reboot-ms", "0", "--move-ms", "200"};
const char *const Devices = R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)";

const char *const Sessions[] = {SessionLevel0, SessionLevel1, SessionLevel2, SessionLevel3};

// kora1's commands and operating modes with the level masks the catalogue gives them, and
// the command each sends.
struct Entry
{
    int id;
    int mask;
    const char *sent;
};
const Entry Commands[] = {{2, 0x0F, "1002"},   {4, 0x0F, "1004"},   {5, 0x0F, "1005"},   {9, 0x0F, "1009"},
                          {129, 0x0F, "01"},   {1, 0x07, "1001"},   {130, 0x03, "0200"}, {131, 0x01, "0201"},
                          {133, 0x01, "0500"}, {134, 0x03, "0202"}, {135, 0x07, "0203"}};
const Entry Modes[] = {{0, 0x0F, "3000"}, {6, 0x0F, "3006"}, {4, 0x07, "3004"}, {3, 0x07, "3003"}, {7, 0x07, "3007"}};

// One register of each access class of kora1 (write levels in the high byte; the low byte
// adds levels that may only read), with a value within its bounds.
struct Register
{
    const char *name;
    int access;
    const char *read;
    const char *write;
};
const Register Registers[] = {{"kora1_pausetime", 0x0507, "200002", "2100021e"},
                              {"kora1_direction", 0x0303, "200020", "21002000"},
                              {"kora1_light", 0x0F0F, "20002a", "21002a00"},
                              {"kora1_radiotype", 0xFFFF, "200032", "21003200"},
                              {"kora1_totalrun", 0x00FF, "20003c", "21003c00000000"}};
const char *const RegisterValues[] = {"30", "0", "0", "0", "0"};

QByteArray respcode(bool allowed, const QByteArray &more = QByteArray())
{
    return "{\"respcode\":\"" + QByteArray(allowed ? "ok" : "deny") + "\"" + more + "}";
}

QStringList sent(bool allowed, const char *command)
{
    return allowed ? QStringList{QStringLiteral("0101: ") + QLatin1String(command)} : QStringList();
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

private:
    ApiRig m_rig;
};

void TestApiLevels::initTestCase()
{
    QVERIFY2(m_rig.start(Boards, QString::fromLatin1(Devices), Options), qPrintable(m_rig.error()));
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
            const bool readable = ((reg.access >> 8) | reg.access) & levelMask;
            QTest::addRow("level %d, read %s", level, reg.name)
                << jzks + "jzk_getproperty&name=" + reg.name
                << respcode(readable, ",\"value\":\"" + QByteArray(RegisterValues[i]) + "\"") << sent(readable, reg.read);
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

    m_rig.frames();
    const QByteArray answer = m_rig.get(target);
    QVERIFY2(answer == ApiRig::answer("ok", payload), ApiRig::describe(answer).constData());
    QCOMPARE(m_rig.frames(), frames);
}

QTEST_GUILESS_MAIN(TestApiLevels)
#include "tst_api_levels.moc"
