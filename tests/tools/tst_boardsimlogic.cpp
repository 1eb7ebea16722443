// The board simulator's logic without a process: board answers, time-driven behaviour,
// fault switches, frame cutting and scenario files.

#include "board.h"
#include "faults.h"
#include "firmwareimage.h"
#include "scenario.h"
#include "wireframe.h"

#include "jzkpacket.h"

#include <QtTest>

namespace {

// A small board type with one register of each kind the catalogue gives.
BoardType testType()
{
    BoardType t;
    t.classId = 1;
    t.model = QStringLiteral("testgate");
    auto reg = [](int id, const char *name, int size, int min, int max, int initial, bool writable,
                  QVector<int> choices = {}) {
        RegisterInfo r;
        r.id = id;
        r.name = QString::fromLatin1(name);
        r.size = size;
        r.min = min;
        r.max = max;
        r.initial = initial;
        r.writable = writable;
        r.choices = choices;
        return r;
    };
    t.registers = {reg(1, "t_worktime", 1, 5, 120, 25, true),
                   reg(5, "t_light", 2, 0, 600, 60, true),
                   reg(6, "t_mode", 1, 0, 9, 0, true),
                   reg(20, "t_safety", 1, 0, 13, 0, true, {0, 7, 8, 13}),
                   reg(60, "t_total", 4, 0, 255, 0, false)};
    t.inputCount = 4;
    t.outputCount = 2;
    t.boardUsers = t.password = t.timers = t.firmware = true;
    t.commands = {2, 4, 5, 9};
    t.opModes = {0, 3, 6};
    return t;
}

BoardConfig testConfig()
{
    BoardConfig c;
    c.address = 0x0101;
    c.classId = 1;
    c.model = QStringLiteral("testgate");
    c.firmware = QStringLiteral("2.13.0");
    c.serial = 300;
    c.counters = {5, 1, 2};
    c.inputs = {1, 0, 1, 0};
    c.userCapacity = 100;
    auto user = [](int position, int type, int mode, int state, const char *code) {
        UserConfig u;
        u.position = position;
        u.type = type;
        u.mode = mode;
        u.state = state;
        u.code = QByteArray::fromHex(code);
        return u;
    };
    c.users = {user(0, 1, 1, 170, "0a1b2c3d4e5f607182"), user(1, 1, 2, 170, "0a1b2c3d4e5f607183"),
               user(5, 2, 1, 0, "112233")};
    TimerConfig timer;
    timer.mode = 1;
    timer.startHour = 7;
    timer.startMinute = 30;
    timer.endHour = 9;
    timer.weekdays = 0x1F;
    c.timers = {timer};
    c.password = 1234;
    c.passwordEnabled = true;
    return c;
}

Timings fastTimings()
{
    Timings t;
    t.openMs = 1000;
    t.closeMs = 500;
    t.rebootMs = 300;
    t.acquireMs = 200;
    t.outputUnitMs = 100;
    t.usersPerPage = 2;
    t.timersPerPage = 2;
    return t;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray ask(Board &board, const char *command, qint64 now = 0)
{
    return board.handle(hex(command), now).payload;
}

} // namespace

class TstBoardSimLogic : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void missingFeaturesAreUnsupported();
    void registerWriteChangesWhatIsRead();
    void gateMovesOverTimeAndCountsManeuvers();
    void outputPulseEnds();
    void pagedListsEndWithF0_data();
    void pagedListsEndWithF0();
    void acquisitionWaitsForTransmitter();
    void firmwareUpgradeVerifiesAndReboots();
    void firmwareHeaderCheckedOnArrival();
    void firmwareImageRejected_data();
    void firmwareImageRejected();
    void faultSwitchesParse_data();
    void faultSwitchesParse();
    void faultPlans();
    void badCrcStaysReadable();
    void cutFrames_data();
    void cutFrames();
    void scenarioErrorsNameThePlace_data();
    void scenarioErrorsNameThePlace();
    void scenarioReadsBoards();
};

void TstBoardSimLogic::answers_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("expected");
    auto row = [](const char *name, const char *command, const char *expected) {
        QTest::newRow(name) << hex(command) << hex(expected);
    };
    row("nop", "00", "00 00");
    row("status 0: mode, error", "03 00", "03 00 00 00 00");
    row("status 1: closed, position 0", "03 01", "03 00 01 11 00");
    row("status 3: no error", "03 03", "03 00 03 00");
    row("status 16: class, serial, firmware", "03 10", "03 00 10 01 00 01 2c 02 0d 00 00");
    row("status 18: counters", "03 12", "03 00 12 00000005 00000001 00000002");
    row("status 7: not kept", "03 07", "03 01 07");
    row("status without number", "03", "03 02");
    row("register read with bounds", "20 0001", "20 00 0001 18 01 05 78 19");
    row("register read, two bytes", "20 0005", "20 00 0005 18 02 0000 0258 003c");
    row("register read, unknown", "20 0063", "20 01 0063");
    row("register write in bounds", "21 0001 64", "21 00 0001");
    row("register write above bounds", "21 0001 c8", "21 01 0001");
    row("register write below bounds", "21 0001 04", "21 01 0001");
    row("register write, combo entry", "21 0014 07", "21 00 0014");
    row("register write, not a combo entry", "21 0014 05", "21 01 0014");
    row("register write, read-only", "21 003c 01", "21 01 003c");
    row("register write, no value", "21 0001", "21 02");
    row("op mode listed", "30 03", "30 00 03");
    row("op mode not listed", "30 05", "30 01");
    row("gate command not listed", "10 01", "10 03");
    row("gate command open", "10 02", "10 00");
    row("inputs digital", "0a 00", "0a 00 00 00 05");
    row("one input", "0a 03", "0a 00 03 0001");
    row("input beyond the count", "0a 09", "0a 01 09");
    row("outputs read", "0b 00 00", "0b 00 00");
    row("output on", "0b 01 ff", "0b 00 01");
    row("all outputs on", "0b ff ff", "0b 00 03");
    row("output beyond the count", "0b 03 ff", "0b 01");
    row("output duration too long", "0b 01 f1", "0b 01");
    row("password get", "09 00", "09 00 00 01 04d2");
    row("password set", "09 01 01 1111", "09 00 01");
    row("users info: capacity, used", "07 00", "07 00 00 00000064 00000003");
    row("user get", "07 05 0005", "07 00 05 0005 0000 02 01 112233000000000000");
    row("user get, empty place", "07 05 0003", "07 f0 05");
    row("user search, known", "07 06 01 0a1b2c3d4e5f607183", "07 00 06 01 0001 00aa 02");
    row("user search, unknown", "07 06 01 ffff", "07 00 06 00");
    row("user add", "07 03 00 aa 01 03 c0ffee", "07 00 03 0002");
    row("user add, code known", "07 03 00 aa 02 03 112233", "07 01 03");
    row("user add, layout", "07 03 01 02", "07 02 03");
    row("user modify", "07 07 0001 0000 01 04 0a1b2c3d4e5f607183", "07 00 07");
    row("user modify, empty place", "07 07 0009 0000 01 04", "07 01 07");
    row("user remove", "07 02 0000", "07 00 02");
    row("user remove, empty place", "07 02 0009", "07 01 02");
    row("acquire at a place beyond the capacity", "07 04 01 0064 14", "07 01 04");
    row("timers info", "08 00", "08 00 00 10 01");
    row("timer get", "08 01 00", "08 00 01 00 aa 01 07 30 09 00 1f");
    row("timer get, empty place", "08 01 03", "08 f0 01");
    row("timer add", "08 02 aa 02 07 30 18 05 1f", "08 00 02 01");
    row("timer add, hour 25", "08 02 aa 02 25 30 18 05 1f", "08 01 02");
    row("timer add, not BCD", "08 02 aa 02 0a 30 18 05 1f", "08 01 02");
    row("timer remove, empty place", "08 04 05", "08 01 04");
    row("special day add", "08 08 01 26 12 25 00 00 23 59", "08 00 08 00");
    row("special day add, month 13", "08 08 01 26 13 25 00 00 23 59", "08 01 08");
    row("special days info", "08 06", "08 00 06 10 00");
    row("clock set", "04 01 26 12 31 04 23 59 59", "04 00");
    row("clock set, 30 February", "04 00 27 02 30 01 10 00 00", "04 01");
    row("clock set, weekday 0", "04 00 26 12 31 00 10 00 00", "04 01");
    row("reset errors", "02 03", "02 00");
    row("reset kind 4", "02 04", "02 01");
    row("factory reset", "05 00", "05 00");
    row("firmware write without open file", "60 09 0001 00", "60 01 09");
    row("unknown opcode", "77", "77 03");
}

void TstBoardSimLogic::answers()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, expected);
    Board board(testType(), testConfig(), fastTimings(), 0);
    const Board::Reply reply = board.handle(command, 0);
    QVERIFY(!reply.pending);
    QCOMPARE(reply.payload.toHex(' '), expected.toHex(' '));
}

void TstBoardSimLogic::missingFeaturesAreUnsupported()
{
    BoardType bare = testType();
    bare.boardUsers = bare.password = bare.timers = bare.firmware = false;
    bare.inputCount = bare.outputCount = 0;
    Board board(bare, BoardConfig(), fastTimings(), 0);
    QCOMPARE(ask(board, "07 09").toHex(), QByteArray("070309"));
    QCOMPARE(ask(board, "08 0c").toHex(), QByteArray("08030c"));
    QCOMPARE(ask(board, "09 00").toHex(), QByteArray("090300"));
    QCOMPARE(ask(board, "04 00 26 12 31 04 23 59 59").toHex(), QByteArray("0403"));
    QCOMPARE(ask(board, "60 06 41 00").toHex(), QByteArray("600306"));
    QCOMPARE(ask(board, "0a 00").toHex(), QByteArray("0a03"));
    QCOMPARE(ask(board, "0b 00 00").toHex(), QByteArray("0b03"));
}

void TstBoardSimLogic::registerWriteChangesWhatIsRead()
{
    Board board(testType(), testConfig(), fastTimings(), 0);
    QCOMPARE(ask(board, "21 0005 0190").toHex(), QByteArray("21000005"));
    QCOMPARE(ask(board, "20 0005").toHex(), QByteArray("2000000518020000025801" "90"));
    // A refused write leaves the value.
    QCOMPARE(ask(board, "21 0005 0259").toHex(), QByteArray("21010005"));
    QVERIFY(ask(board, "20 0005").endsWith(hex("0190")));
    // Register 6 is the operating mode: a mode change shows there, and a write changes the mode.
    ask(board, "30 06");
    QVERIFY(ask(board, "20 0006").endsWith(hex("06")));
    ask(board, "21 0006 03");
    QCOMPARE(ask(board, "03 00").toHex(), QByteArray("0300000300"));
}

void TstBoardSimLogic::gateMovesOverTimeAndCountsManeuvers()
{
    Board board(testType(), testConfig(), fastTimings(), 0);
    QCOMPARE(ask(board, "10 02", 0).toHex(), QByteArray("1000"));
    QCOMPARE(ask(board, "03 01", 500).toHex(), QByteArray("0300012032")); // opening, 50 %
    QCOMPARE(ask(board, "03 01", 1000).toHex(), QByteArray("0300011064")); // opened, 100 %
    QVERIFY(ask(board, "03 12", 1000).endsWith(hex("00000006 00000001 00000003")));
    // Closing takes closeMs for the whole way; a stop halts it where it is.
    ask(board, "10 05", 2000);
    QCOMPARE(ask(board, "03 01", 2250).toHex(), QByteArray("0300012132")); // closing, 50 %
    QCOMPARE(ask(board, "01", 2250).toHex(), QByteArray("0100"));
    QCOMPARE(ask(board, "03 01", 5000).toHex(), QByteArray("0300011332")); // stopped at 50 %
    // The sequential command goes the other way after a stop in closing: it opens.
    ask(board, "10 09", 5000);
    QCOMPARE(ask(board, "03 01", 5000).toHex(), QByteArray("0300012032"));
    // A partial opening from closed stops at the partial position.
    ask(board, "10 05", 5000);
    ask(board, "10 04", 6000);
    QCOMPARE(ask(board, "03 01", 7000).toHex(), QByteArray("030001121e")); // 30 %
    QVERIFY(ask(board, "03 12", 7000).endsWith(hex("00000008 00000002 00000005")));
    // The counters reset keeps the total.
    ask(board, "02 02", 7000);
    QVERIFY(ask(board, "03 12", 7000).endsWith(hex("00000008 00000000 00000000")));
}

void TstBoardSimLogic::outputPulseEnds()
{
    Board board(testType(), testConfig(), fastTimings(), 0);
    QCOMPARE(ask(board, "0b 02 03", 0).toHex(), QByteArray("0b0002"));   // on for 3 x 100 ms
    QCOMPARE(ask(board, "0b 00 00", 299).toHex(), QByteArray("0b0002"));
    QCOMPARE(ask(board, "0b 00 00", 300).toHex(), QByteArray("0b0000"));
}

void TstBoardSimLogic::pagedListsEndWithF0_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("next");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("entries");
    QTest::newRow("board users") << hex("07 09") << hex("07 0a") << 15 << 7;
    QTest::newRow("weekly timers") << hex("08 0c") << hex("08 0d") << 8 << 5;
    QTest::newRow("special days") << hex("08 0e") << hex("08 0f") << 9 << 4;
    QTest::newRow("empty list") << hex("08 0e") << hex("08 0f") << 9 << 0;
}

void TstBoardSimLogic::pagedListsEndWithF0()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, next);
    QFETCH(int, recordSize);
    QFETCH(int, entries);
    BoardConfig config = testConfig();
    config.users.clear();
    config.timers.clear();
    for (int i = 0; i < entries; ++i) {
        UserConfig u;
        u.position = 3 * i;
        u.code = QByteArray(1, char(i + 1));
        config.users.append(u);
        TimerConfig t;
        t.position = i;
        config.timers.append(t);
        SpecialDayConfig d;
        d.position = 10 + i;
        config.specialDays.append(d);
    }
    Timings timings = fastTimings();
    timings.usersPerPage = 3;
    timings.timersPerPage = 2;
    Board board(testType(), config, timings, 0);
    const int perPage = recordSize == 15 ? 3 : 2;
    int seen = 0;
    QByteArray command = first;
    for (int page = 0; page < 10; ++page) {
        const QByteArray a = board.handle(command, 0).payload;
        QCOMPARE(a.left(1), command.left(1));
        QCOMPARE(quint8(a.at(2)), quint8(command.at(1)));
        if (quint8(a.at(1)) == 0xF0) {
            QCOMPARE(a.size(), 3);
            break;
        }
        QCOMPARE(quint8(a.at(1)), quint8(0x00));
        QCOMPARE((a.size() - 3) % recordSize, 0);
        const int records = (a.size() - 3) / recordSize;
        QCOMPARE(records, qMin(perPage, entries - seen));
        // Records come in position order, first byte(s) of each record the position.
        const int position = recordSize == 15 ? (quint8(a.at(3)) << 8 | quint8(a.at(4))) : quint8(a.at(3));
        const int expected = recordSize == 15 ? 3 * seen : recordSize == 8 ? seen : 10 + seen;
        QCOMPARE(position, expected);
        seen += records;
        command = next;
    }
    QCOMPARE(seen, entries);
    // Asking on after the end stays at the end; a first-page request starts again.
    QCOMPARE(quint8(board.handle(next, 0).payload.at(1)), quint8(0xF0));
    QCOMPARE(quint8(board.handle(first, 0).payload.at(1)), quint8(entries ? 0x00 : 0xF0));
}

void TstBoardSimLogic::acquisitionWaitsForTransmitter()
{
    Board board(testType(), testConfig(), fastTimings(), 0);
    const QByteArray code = hex("a1b2c3d4e5f6071829");
    QVERIFY(board.pressTransmitter(code, 1).isEmpty()); // nothing waits

    QVERIFY(board.handle(hex("07 08 03 14"), 0).pending);
    QVERIFY(board.acquisitionPending());
    QVERIFY(board.expireAcquisition(100).isEmpty()); // still within the wait
    QCOMPARE(board.pressTransmitter(code, 1).toHex(' '),
             hex("07 00 08 0002 00aa 01 03 a1b2c3d4e5f6071829").toHex(' '));
    QVERIFY(!board.acquisitionPending());
    QVERIFY(ask(board, "07 05 0002").endsWith(code));

    // A code the board knows: 0xF0 with the position that holds it.
    QVERIFY(board.handle(hex("07 04 01 0010 14"), 0).pending);
    QCOMPARE(board.pressTransmitter(code, 1).toHex(' '), hex("07 f0 04 0002").toHex(' '));

    // Position 65535 acquires without storing; no transmitter within the wait: refused.
    QVERIFY(board.handle(hex("07 04 01 ffff 14"), 0).pending);
    QCOMPARE(board.pressTransmitter(hex("0101"), 1).mid(3, 2).toHex(), QByteArray("ffff"));
    QCOMPARE(ask(board, "07 00").right(4).toHex(), QByteArray("00000004"));
    QVERIFY(board.handle(hex("07 08 01 14"), 1000).pending);
    QCOMPARE(board.expireAcquisition(1200).toHex(), QByteArray("070108"));
}

void TstBoardSimLogic::firmwareUpgradeVerifiesAndReboots()
{
    Board board(testType(), testConfig(), fastTimings(), 0);
    const QByteArray file = FirmwareImage::build(QByteArray(300, 'x'), 0x00030102);
    QCOMPARE(ask(board, "60 06 6e65772e75706400").toHex(), QByteArray("60000600"));
    for (int at = 0; at < file.size(); at += 128) {
        const QByteArray piece = file.mid(at, 128);
        QByteArray command = hex("60 09");
        command.append(char(piece.size() >> 8)).append(char(piece.size() & 0xFF)).append(piece);
        QCOMPARE(board.handle(command, 0).payload.toHex(), QByteArray("60000900"));
    }
    QCOMPARE(ask(board, "60 0a").toHex(), QByteArray("60000a00"));
    QCOMPARE(board.firmwareVersion(), QStringLiteral("2.13.0")); // until the reboot
    QCOMPARE(ask(board, "60 10", 1000).toHex(), QByteArray("60001000"));
    QVERIFY(board.isRebooting(1000));
    QVERIFY(board.isRebooting(1299));
    QVERIFY(!board.isRebooting(1300));
    QCOMPARE(ask(board, "03 10", 1300).toHex(), QByteArray("0300100100012c03010200"));
}

void TstBoardSimLogic::firmwareHeaderCheckedOnArrival()
{
    BoardConfig config = testConfig();
    config.firmwareStore = 1024;
    Board board(testType(), config, fastTimings(), 0);
    auto write = [&](const QByteArray &piece) {
        QByteArray command = hex("60 09");
        command.append(char(piece.size() >> 8)).append(char(piece.size() & 0xFF)).append(piece);
        return board.handle(command, 0).payload.toHex();
    };
    // The piece that completes a header with a wrong id is refused, and so is all that follows.
    QByteArray wrongId = FirmwareImage::build(QByteArray(300, 'a'), 0x00010000);
    wrongId[3] = 0x55;
    ask(board, "60 06 6100");
    QCOMPARE(write(wrongId.mid(0, 128)), QByteArray("60000900"));
    QCOMPARE(write(wrongId.mid(128, 128)), QByteArray("600109"));
    QCOMPARE(write(wrongId.mid(256, 128)), QByteArray("600109"));
    QCOMPARE(ask(board, "60 0a").toHex(), QByteArray("60010a"));
    // A header announcing more than the board can store is refused the same way.
    const QByteArray tooLarge = FirmwareImage::build(QByteArray(1000, 'b'), 0x00010000);
    ask(board, "60 06 6200");
    QCOMPARE(write(tooLarge.mid(0, 200)), QByteArray("60000900"));
    QCOMPARE(write(tooLarge.mid(200, 100)), QByteArray("600109"));
    // A new file starts afresh.
    const QByteArray good = FirmwareImage::build(QByteArray(100, 'c'), 0x00010000);
    ask(board, "60 06 6300");
    QCOMPARE(write(good.mid(0, 128)), QByteArray("60000900"));
    QCOMPARE(write(good.mid(128, 128)), QByteArray("60000900"));
    QCOMPARE(write(good.mid(256)), QByteArray("60000900"));
    QCOMPARE(ask(board, "60 0a").toHex(), QByteArray("60000a00"));
}

void TstBoardSimLogic::firmwareImageRejected_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    const QByteArray good = FirmwareImage::build(QByteArray(200, 'y'), 0x00010000);
    QByteArray badCrc = good;
    badCrc[300] = 'z';
    QByteArray badId = good;
    badId[0] = 0;
    QTest::newRow("payload changed") << badCrc << QStringLiteral("CRC");
    QTest::newRow("wrong id") << badId << QStringLiteral("file id");
    QTest::newRow("payload cut") << good.left(400) << QStringLiteral("payload bytes");
    QTest::newRow("header only in part") << good.left(255) << QStringLiteral("shorter than its header");
}

void TstBoardSimLogic::firmwareImageRejected()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QString version, why;
    QVERIFY(!FirmwareImage::verify(file, &version, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    // Either byte order of the header is taken.
    QVERIFY(FirmwareImage::verify(FirmwareImage::build(QByteArray(10, 'q'), 0x00020100, true), &version, &why));
    QCOMPARE(version, QStringLiteral("2.1.0"));
}

void TstBoardSimLogic::faultSwitchesParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("active");
    QTest::newRow("delay") << "delay 250" << true << "delay 250";
    QTest::newRow("with =") << "drop-every=3" << true << "drop-every 3";
    QTest::newRow("rate") << "drop-rate 0.25" << true << "drop-rate 0.25";
    QTest::newRow("rate above 1") << "drop-rate 1.5" << false << "";
    QTest::newRow("stale always") << "stale-seq always" << true << "stale-seq always";
    QTest::newRow("split with gap") << "split 5 40" << true << "split 5 40";
    QTest::newRow("glue") << "glue on" << true << "glue on";
    QTest::newRow("glue maybe") << "glue maybe" << false << "";
    QTest::newRow("garbage") << "garbage 7" << true << "garbage 7";
    QTest::newRow("bad crc") << "bad-crc 2" << true << "bad-crc 2";
    QTest::newRow("refuse op:sub at board") << "refuse 0x07:0x09 80:1" << true << "refuse 0x07:0x09 0x5001";
    QTest::newRow("refuse opcode 300") << "refuse 300" << false << "";
    QTest::newRow("close after") << "close-after 4" << true << "close-after 4";
    QTest::newRow("silent") << "silent 0x0101" << true << "silent 0x0101";
    QTest::newRow("silent no address") << "silent nowhere" << false << "";
    QTest::newRow("negative delay") << "delay -5" << false << "";
    QTest::newRow("unknown") << "explode 1" << false << "";
}

void TstBoardSimLogic::faultSwitchesParse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, active);
    FaultInjector f;
    QString error;
    QCOMPARE(f.apply(text, &error), valid);
    QCOMPARE(f.active().join(QStringLiteral("; ")), active);
    QCOMPARE(error.isEmpty(), valid);
    QVERIFY(f.apply(QStringLiteral("clear"), &error));
    QVERIFY(f.active().isEmpty());
}

void TstBoardSimLogic::faultPlans()
{
    QString error;
    FaultInjector f;
    QVERIFY(f.apply(QStringLiteral("drop-every 3"), &error));
    QVERIFY(f.apply(QStringLiteral("stale-seq 2"), &error));
    QVERIFY(f.apply(QStringLiteral("close-after 5"), &error));
    QString pattern;
    for (int i = 0; i < 6; ++i) {
        const FaultInjector::Plan p = f.nextAnswer();
        pattern += p.close ? QLatin1Char('C') : p.drop ? QLatin1Char('D') : p.staleSeq ? QLatin1Char('S') : QLatin1Char('.');
    }
    QCOMPARE(pattern, QStringLiteral("SSD.CD"));

    // A drop rate with a seed loses the same answers on every run.
    auto losses = [](quint32 seed) {
        FaultInjector g;
        QString e;
        g.apply(QStringLiteral("seed %1").arg(seed), &e);
        g.apply(QStringLiteral("drop-rate 0.5"), &e);
        QString s;
        for (int i = 0; i < 40; ++i)
            s += g.nextAnswer().drop ? QLatin1Char('D') : QLatin1Char('.');
        return s;
    };
    QCOMPARE(losses(7), losses(7));
    QVERIFY(losses(7) != losses(8));
    QVERIFY(losses(7).count(QLatin1Char('D')) > 5 && losses(7).count(QLatin1Char('D')) < 35);

    const QByteArray noise = f.garbageBytes(500);
    QCOMPARE(noise.size(), 500);
    QVERIFY(!noise.contains(char(JZKPacket::StartMarker)));

    QVERIFY(f.apply(QStringLiteral("refuse 0x08 0x0101"), &error));
    QVERIFY(f.refuses(0x0101, hex("08 0c")));
    QVERIFY(!f.refuses(0x0102, hex("08 0c")));
    QVERIFY(!f.refuses(0x0101, hex("07 09")));
}

void TstBoardSimLogic::badCrcStaysReadable()
{
    // Answers whose CRC needs escaping and ones that do not: only the CRC's low byte changes,
    // the stuffing stays valid and the frame still ends at its one end marker.
    for (quint8 seq = 0; seq < 40; ++seq) {
        JZKPacket p(0x1305);
        p.setSource(0x0101);
        p.setSequence(seq);
        p.appendCommand(hex("03 00 01 11 00"));
        const QByteArray good = p.toFrame();
        QString why;
        QVERIFY(WireFrame::intact(good, &why));
        const QByteArray bad = FaultInjector::withBadCrc(good);
        QVERIFY(!WireFrame::intact(bad, &why));
        QVERIFY(why.contains(QStringLiteral("CRC")));
        QCOMPARE(bad.count(char(JZKPacket::EndMarker)), 1);
        QByteArray plainGood, plainBad;
        QVERIFY(JZKPacket::unstuff(good, &plainGood));
        QVERIFY(JZKPacket::unstuff(bad, &plainBad));
        QCOMPARE(plainBad.size(), plainGood.size());
        const int low = plainGood.size() - 2;
        QCOMPARE(plainBad.left(low), plainGood.left(low));
        QVERIFY(plainBad.at(low) != plainGood.at(low));
    }
}

void TstBoardSimLogic::cutFrames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("garbage, two frames") << hex("55 aa c2 01 c3 c2 02 02 c3") << 2 << QByteArray();
    QTest::newRow("frame and a half") << hex("c2 01 c3 c2 02") << 1 << hex("c2 02");
    QTest::newRow("no start marker") << hex("01 02 c3") << 0 << QByteArray();
    QTest::newRow("end before start") << hex("c3 c2 05 c3") << 1 << QByteArray();
}

void TstBoardSimLogic::cutFrames()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, frames);
    QFETCH(QByteArray, rest);
    const QList<QByteArray> cut = WireFrame::cut(&stream);
    QCOMPARE(cut.size(), frames);
    for (const QByteArray &f : cut) {
        QCOMPARE(quint8(f.front()), quint8(0xC2));
        QCOMPARE(quint8(f.back()), quint8(0xC3));
    }
    QCOMPARE(stream.toHex(), rest.toHex());
}

void TstBoardSimLogic::scenarioErrorsNameThePlace_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("{boards") << "not JSON";
    QTest::newRow("misspelt member") << QByteArray(R"({"boards":[{"class":1,"model":"kora1","logicAddr":1,"gatee":"open"}]})")
                                     << "boards[0]: unknown member \"gatee\"";
    QTest::newRow("missing address") << QByteArray(R"({"boards":[{"class":1,"model":"kora1"}]})")
                                     << "boards[0]: \"class\", \"model\" and \"logicAddr\" are required";
    QTest::newRow("code not hex") << QByteArray(R"({"boards":[{"class":1,"model":"k","logicAddr":1,"users":{"list":[{"code":"xyz"}]}}]})")
                                  << "boards[0].users.list[0]: \"code\"";
    QTest::newRow("bad time") << QByteArray(R"({"boards":[{"class":1,"model":"k","logicAddr":1,"timers":{"list":[{"start":"25:00"}]}}]})")
                              << "boards[0].timers.list[0]: \"start\"";
    QTest::newRow("same address twice") << QByteArray(R"({"boards":[{"class":1,"model":"a","logicAddr":1},{"class":1,"model":"b","logicAddr":1}]})")
                                        << "boards[1]: address 0x0101 is taken";
    QTest::newRow("page too large") << QByteArray(R"({"timings":{"usersPerPage":17}})") << "timings: \"usersPerPage\"";
}

void TstBoardSimLogic::scenarioErrorsNameThePlace()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Scenario s;
    QString error;
    QVERIFY(!ScenarioReader::fromJson(json, &s, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TstBoardSimLogic::scenarioReadsBoards()
{
    const QByteArray json = R"({
        "timings": {"openMs": 100, "usersPerPage": 4},
        "faults": ["delay 10"],
        "boards": [{"class": 80, "model": "Pelix", "logicAddr": 1, "gate": "open",
                    "users": {"capacity": 5, "list": [{"position": 2, "code": "0102"}]},
                    "specialDays": {"list": [{"date": "2027-01-06", "start": "08:00", "end": "12:30"}]},
                    "registers": {"80": 3}}]})";
    Scenario s;
    QString error;
    QVERIFY2(ScenarioReader::fromJson(json, &s, &error), qPrintable(error));
    QCOMPARE(s.timings.openMs, 100);
    QCOMPARE(s.timings.usersPerPage, 4);
    QCOMPARE(s.faults, QStringList{QStringLiteral("delay 10")});
    QCOMPARE(s.boards.size(), 1);
    const BoardConfig &b = s.boards[0];
    QCOMPARE(b.address, quint16(0x5001));
    QCOMPARE(b.model, QStringLiteral("pelix"));
    QCOMPARE(b.gateState, 16);
    QCOMPARE(b.userCapacity, 5);
    QCOMPARE(b.users[0].code, hex("0102"));
    QCOMPARE(b.specialDays[0].year, 27);
    QCOMPARE(b.specialDays[0].endMinute, 30);
    QCOMPARE(b.registers.value(QStringLiteral("80")), 3);

    BoardConfig cli;
    QVERIFY(ScenarioReader::boardFromText(QStringLiteral("1:kora4:2,firmware=2.0.1,users=10"), &cli, &error));
    QCOMPARE(cli.address, quint16(0x0102));
    QCOMPARE(cli.firmware, QStringLiteral("2.0.1"));
    QCOMPARE(cli.userCapacity, 10);
    QVERIFY(!ScenarioReader::boardFromText(QStringLiteral("1:kora4"), &cli, &error));
    QVERIFY(!ScenarioReader::boardFromText(QStringLiteral("1:kora4:2,colour=red"), &cli, &error));

    // Register values are bounded by the type.
    BoardConfig config = testConfig();
    config.registers.insert(QStringLiteral("t_worktime"), 200);
    QVERIFY(!Board::check(testType(), config, &error));
    QVERIFY2(error.contains(QStringLiteral("5..120")), qPrintable(error));
    config.registers.insert(QStringLiteral("t_worktime"), 100);
    QVERIFY2(Board::check(testType(), config, &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstBoardSimLogic)
#include "tst_boardsimlogic.moc"
