// Board users, password, clock, weekly timers, special days and the firmware service commands
// of the driver against the board simulator; what each leaves in the device.

#include "tst_driverops_rig.h"

#include "debugflags.h"
#include "jzkclass.h"
#include "jzkfeatures.h"
#include "logcapture.h"

#include <QtTest>

#include <atomic>

namespace {

// kora4 at 1:4 has board users, password, timers (and clock) and firmware upgrade.
const QStringList Boards{"1:kora4:4", "80:pelix:1"};
const QString Kora4 = QStringLiteral("0x0104");

// Operations run by the result-code table: each a feature command whose exchange is done,
// refused, 0xF0-ended or unanswered.
enum Feature { UsersInfo, UsersGet, PasswordGet, PasswordSet, ClockSet, TimersInfo, TimerAdd,
               // The numbers matter beyond this enum: the test data carries them as int, and
               // results_data builds its row names from them, so UsersInfo refused runs as "0
               // refused". A new entry in the middle renames the later rows.
               SpecialDayAdd, FileOpen, FileWrite, FileClose, Reboot, Service };

// Turns a Feature into one driver call with fixed arguments. The request strings in frames_data
// are worked out from these arguments, so changing a value here means changing the expected frame
// there. Service has no case of its own and takes the default branch.
int runFeature(JZKDriver &d, int id, int feature)
{
    switch (feature) {
    case UsersInfo: return d.boardUsersAction(id, 0, 0, 0, 0, 0, QString(), AdminLevel);
    case UsersGet: return d.boardUsersAction(id, 5, 0, 0, 0, 0, QString(), AdminLevel);
    case PasswordGet: return d.passwordAction(id, 0, 0, 0, AdminLevel);
    case PasswordSet: return d.passwordAction(id, 1, 1234, 1, AdminLevel);
    case ClockSet: return d.clockAction(id, 1, 1, 0, 26, 12, 31, 4, 10, 59, 30, AdminLevel);
    case TimersInfo: return d.timerAction(id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, AdminLevel);
    case TimerAdd: return d.timerAction(id, 2, 0, 0, 2, 7, 30, 18, 5, 0x1F, 0, 0, 0, AdminLevel);
    case SpecialDayAdd: return d.timerAction(id, 8, 0, 0, 1, 7, 30, 18, 5, 0, 26, 12, 31, AdminLevel);
    case FileOpen: return d.upgradeOpenFile(id, AdminLevel, "fw.upd");
    case FileWrite: return d.upgradeWriteData(id, AdminLevel, QByteArray("\x01\x02\x03\x04", 4));
    case FileClose: return d.upgradeCloseFile(id, AdminLevel);
    case Reboot: return d.upgradeReboot(id, AdminLevel);
    default: return d.serviceCommand(id, AdminLevel);
    }
}

} // namespace

// Driver results as these tests use them: 0 done, 1 no answer or unknown device, 2 answered 0xF0,
// 3 refused by the board or by the driver itself. Each test starts its own DriverRig, so users,
// timers and faults don't carry over from row to row. The usual order is start, addDevice,
// sim.mark(), the call through rig.run, then sim.requests(mark) for what was sent and sim.show for
// what the board holds.
class TestDriverFeatures : public QObject
{
    Q_OBJECT

private slots:
    // Each feature command as the simulator receives it, and its result.
    void frames_data()
    {
        // Features travel as int because QFETCH must name the same type as the column. A request
        // reads as board address, colon, then the payload in hex, the command code first.
        QTest::addColumn<int>("feature");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("request");
        // Board users and password payloads are masked in the simulator's log.
        QTest::newRow("users info") << int(UsersInfo) << 0 << "0104:0700";
        QTest::newRow("user get, empty place: 0xF0") << int(UsersGet) << 2 << "0104:0705****";
        QTest::newRow("password get") << int(PasswordGet) << 0 << "0104:0900";
        // The operation byte 01 stays readable; password 1234 and the enable value 1 are what the
        // six asterisks cover.
        QTest::newRow("password set") << int(PasswordSet) << 0 << "0104:0901******";
        // Decimal values go out as the same digits in hex: after 04 and operation 01 come 26 12 31
        // for the date, 04, then 10 59 30 for the time. Hour 10 is therefore byte 0x10, not 0x0a.
        QTest::newRow("clock set") << int(ClockSet) << 0 << "0104:040126123104105930";
        QTest::newRow("timers info") << int(TimersInfo) << 0 << "0104:0800";
        // Operation 02 is followed by aa, which the driver puts in itself as the call passes 0
        // there. Then come 02, start 07 30, end 18 05 with their decimal digits kept, and the
        // weekday mask 1f as a plain byte.
        QTest::newRow("timer add") << int(TimerAdd) << 0 << "0104:0802aa02073018051f";
        // A special day carries its date, 26 12 31, ahead of the times 07 30 and 18 05. Unlike a
        // weekly timer it has neither the aa byte nor a weekday mask.
        QTest::newRow("special day add") << int(SpecialDayAdd) << 0 << "0104:08080126123107301805";
        // The name follows 6006 as ASCII and ends with a zero byte: 66 77 2e 75 70 64 is fw.upd,
        // then 00.
        QTest::newRow("file open") << int(FileOpen) << 0 << "0104:600666772e75706400";
        // The data length goes first in two bytes, high byte first: 0004 and then the four bytes.
        // The driver does send this frame; the 3 is the board's refusal, as no file was opened.
        QTest::newRow("file write without open") << int(FileWrite) << 3 << "0104:6009000401020304";
        QTest::newRow("file close without open") << int(FileClose) << 3 << "0104:600a";
        QTest::newRow("reboot") << int(Reboot) << 0 << "0104:6010";
        QTest::newRow("service command") << int(Service) << 0 << "0104:600b";
    }
    void frames()
    {
        QFETCH(int, feature);
        QFETCH(int, result);
        QFETCH(QString, request);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora4", 4);
        // Taken after the rig is up and the device added, so the list compared below holds only
        // what this one call sent.
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return runFeature(*rig.driver, id, feature); }), result);
        // Comparing the whole list, not just looking for the request in it, also fails the row if
        // the driver sends anything more.
        QCOMPARE(rig.sim.requests(mark), QStringList{request});
    }

    void results_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<QString>("fault"); // "peer" answers every command 0xF0
        QTest::addColumn<int>("result");
        // One feature for each command code, 0x07, 0x09, 0x04, 0x08 and 0x60 in this order. The
        // refuse loop in results() lists the same five codes, so a feature with a new code needs
        // an entry in both places.
        for (int f : {int(UsersInfo), int(PasswordSet), int(ClockSet), int(TimerAdd), int(FileOpen)}) {
            const QByteArray name = QByteArray::number(f);
            QTest::newRow(name + " refused") << f << "refuse" << 3;
            QTest::newRow(name + " 0xF0") << f << "peer" << 2;
        }
        // Board users and timers wait 2000 ms per attempt, the others the base time-out.
        for (int f : {int(UsersInfo), int(PasswordGet), int(ClockSet), int(TimersInfo), int(Reboot)})
            QTest::newRow(QByteArray::number(f) + " unanswered") << f << "silent" << 1;
    }
    // The same calls as in frames(), with the other end changed before the device is used: a peer
    // with a fixed answer, a simulator silent for kora4, or a simulator refusing the command
    // codes.
    void results()
    {
        QFETCH(int, feature);
        QFETCH(QString, fault);
        QFETCH(int, result);
        DriverRig rig;
        FixedAnswerBoard peer;
        if (fault == "peer") {
            QVERIFY(rig.startWithPeer(peer));
        } else {
            QVERIFY(rig.start(Boards));
            if (fault == "silent") {
                // Silence is set by board address, so it covers whichever feature the row runs.
                // Refusals below are set by command code instead.
                QVERIFY(rig.sim.control("fault silent " + Kora4).startsWith("ok"));
            } else {
                // All five codes are refused at once, which spares the rows a column saying which
                // code their feature uses.
                for (const char *op : {"0x07", "0x09", "0x04", "0x08", "0x60"})
                    QVERIFY(rig.sim.control(QString("fault refuse ") + op).startsWith("ok"));
            }
        }
        const int id = rig.addDevice(1, "kora4", 4);
        QCOMPARE(rig.run([&] { return runFeature(*rig.driver, id, feature); }), result);
    }

    // Refusals made before anything is sent: operation numbers, levels, argument ranges.
    void refusedWithoutSending_data()
    {
        // The value is the case number in the switch of refusedWithoutSending(). A row and its
        // case have to be changed together; a number without a case falls to the default, the
        // password call to dello1.
        QTest::addColumn<int>("which");
        // Operations up to 10 are used in boardUsers(), so 11 is the first number past them.
        QTest::newRow("board users 11") << 0;
        QTest::newRow("board users write by a user") << 1;
        QTest::newRow("password 2") << 2;
        // The level limit is on the write only: passwordAndClock() reads the password at
        // ServiceLevel and gets 0.
        QTest::newRow("password set by a service user") << 3;
        QTest::newRow("clock 2") << 4;
        // timers() uses operations up to 15, which makes 16 the first one refused.
        QTest::newRow("timers 16") << 5;
        QTest::newRow("timer add by a user") << 6;
        QTest::newRow("timer start hour 24") << 7;
        QTest::newRow("timer end minute 60") << 8;
        // Add and modify are separate operations, 2 and 3, so the time check needs a row for each.
        // The same goes for special days with 8 and 9.
        QTest::newRow("timer modify hour 99") << 9;
        QTest::newRow("special day month 13") << 10;
        QTest::newRow("special day day 0") << 11;
        // The year has two digits in the frame, as in 26 for 2026, so 100 has no place there.
        QTest::newRow("special day year 100") << 12;
        QTest::newRow("special day modify minute 75") << 13;
        QTest::newRow("firmware write without data") << 14;
        QTest::newRow("firmware open by an installer") << 15;
        // Here the arguments and the level are fine and the board class is what lacks the feature.
        // The answer is 3 at once, not the 1 of a board that stays silent.
        QTest::newRow("password on a board without it") << 16;
    }
    void refusedWithoutSending()
    {
        QFETCH(int, which);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora4", 4);
        const int dello = rig.addDevice(3, "dello1", 1); // no board: nothing may be sent to it
        JZKDriver &d = *rig.driver;
        const qint64 mark = rig.sim.mark();
        // The whole switch sits in the lambda so that whichever call is chosen runs where rig.run
        // puts it, not on the test's own thread.
        const int result = rig.run([&] {
            switch (which) {
            case 0: return d.boardUsersAction(id, 11, 0, 0, 0, 0, QString(), AdminLevel);
            case 1: return d.boardUsersAction(id, 1, 0, 0, 0, 0, QString(), UserLevel);
            case 2: return d.passwordAction(id, 2, 0, 0, AdminLevel);
            case 3: return d.passwordAction(id, 1, 1, 1, ServiceLevel);
            case 4: return d.clockAction(id, 2, 0, 0, 26, 1, 1, 1, 0, 0, 0, AdminLevel);
            case 5: return d.timerAction(id, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, AdminLevel);
            case 6: return d.timerAction(id, 2, 0, 0, 1, 7, 0, 8, 0, 1, 0, 0, 0, UserLevel);
            case 7: return d.timerAction(id, 2, 0, 0, 1, 24, 0, 8, 0, 1, 0, 0, 0, AdminLevel);
            case 8: return d.timerAction(id, 2, 0, 0, 1, 7, 0, 8, 60, 1, 0, 0, 0, AdminLevel);
            case 9: return d.timerAction(id, 3, 1, 170, 1, 99, 0, 8, 0, 1, 0, 0, 0, AdminLevel);
            case 10: return d.timerAction(id, 8, 0, 0, 1, 7, 0, 8, 0, 0, 26, 13, 1, AdminLevel);
            case 11: return d.timerAction(id, 8, 0, 0, 1, 7, 0, 8, 0, 0, 26, 1, 0, AdminLevel);
            case 12: return d.timerAction(id, 8, 0, 0, 1, 7, 0, 8, 0, 0, 100, 1, 1, AdminLevel);
            case 13: return d.timerAction(id, 9, 1, 0, 1, 7, 75, 8, 0, 0, 26, 1, 1, AdminLevel);
            case 14: return d.upgradeWriteData(id, AdminLevel, QByteArray());
            case 15: return d.upgradeOpenFile(id, InstallerLevel, "fw.upd");
            default: return d.passwordAction(dello, 0, 0, 0, AdminLevel);
            }
        });
        // A board's refusal gives 3 as well, so the number alone proves little. Together with the
        // empty request list it shows that the driver refused by itself.
        QCOMPARE(result, 3);
        QVERIFY(rig.sim.requests(mark).isEmpty());
        // An id that is not in the device table gives 1, not 3, so a caller can tell a missing
        // device from a bad argument.
        QCOMPARE(rig.run([&] { return d.passwordAction(77, 0, 0, 0, AdminLevel); }), 1);
    }

    // A whole board-user session: add, read in pages, search, remove; what the device keeps.
    void boardUsers()
    {
        DriverRig rig;
        // With one user to a page, the two users added below need two pages, so the read has to go
        // through the next-page operation.
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--users-page", "1"}));
        const int id = rig.addDevice(1, "kora4", 4);
        JZKDriver &d = *rig.driver;
        const JZKClassPtr cls = d.getDevice(id)->jzkClass();
        // Fetched once and read after each step: the test relies on the driver filling this same
        // object with every answer, not putting a new one in its place.
        BoardUsers *users = cls->boardUsers();

        auto act = [&](int op, int position, const QString &code) {
            return rig.run([&] { return d.boardUsersAction(id, op, quint16(position), 170, 1, 2, code, AdminLevel); });
        };
        // A code that is not hexadecimal would reach the board as another one: refused unsent.
        qint64 mark = rig.sim.mark();
        QCOMPARE(act(3, 0, "0a:0b:0c:0d"), 3);
        QCOMPARE(act(7, 1, "not-hex!"), 3);
        // Seven digits are valid hexadecimal but do not make whole bytes, so the code is refused
        // just like one with wrong characters.
        QCOMPARE(act(3, 0, "0a0b0c0"), 3);
        QVERIFY(rig.sim.requests(mark).isEmpty());
        QCOMPARE(act(3, 0, "0a0b0c0d"), 0);
        QCOMPARE(rig.sim.requests(mark), QStringList{"0104:0703" + QString(16, '*')});
        QCOMPARE(act(3, 0, "112233"), 0);
        QCOMPARE(rig.sim.show(Kora4).value("users").toInt(), 2);
        // Operation 0 brings the two counts into the driver's copy; adding users is checked on the
        // board first, through show.
        QCOMPARE(act(0, 0, QString()), 0);
        QCOMPARE(users->maxUsersNum(), 100);
        QCOMPARE(users->usedUsersNum(), 2);

        // Paged read: first page, next pages while 0, the end of the list as 0xF0.
        QCOMPARE(act(9, 0, QString()), 0);
        QCOMPARE(act(10, 0, QString()), 0);
        // The 2 is the normal end of a paged read. A caller loops while it gets 0 and must not
        // treat the 2 as an error; the users read so far stay, as the count of 2 below shows.
        QCOMPARE(act(10, 0, QString()), 2);
        QCOMPARE(users->userCount(), 2);
        // Only the four bytes that were given are compared; what the stored code holds after them
        // is left open. The second code was three bytes long, hence left(3).
        QCOMPARE(users->userAt(0).code().left(4), QByteArray::fromHex("0a0b0c0d"));
        QCOMPARE(users->userAt(1).code().left(3), QByteArray::fromHex("112233"));

        QCOMPARE(act(6, 0, "112233"), 0);
        QCOMPARE(users->codeFound(), 1);
        // The board is told the position it reported in the read, not the index in the driver's
        // list. One of the two users is left, and operation 1 then clears the rest.
        QCOMPARE(act(2, users->userAt(0).position(), QString()), 0);
        QCOMPARE(rig.sim.show(Kora4).value("users").toInt(), 1);
        QCOMPARE(act(1, 0, QString()), 0);
        QCOMPARE(rig.sim.show(Kora4).value("users").toInt(), 0);
    }

    // Acquiring a code waits for a transmitter on the board (20 s per attempt at most).
    void acquireUser()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora4", 4);
        // Atomic: the result must reach this thread through something every checker sees.
        std::atomic<int> result{-1};
        // The call blocks until a transmitter is pressed, and this thread has to do the pressing.
        // rig.run comes back only with the result, so the call needs a thread that the test
        // doesn't wait for yet.
        std::unique_ptr<QThread> thread(QThread::create([&] {
            result = rig.driver->boardUsersAction(id, 8, 0, 0, 0, 3, QString(), AdminLevel);
        }));
        thread->start();
        // The press must not come before the board is listening, or it would be lost to the
        // acquisition. The waiting macro also keeps this thread's events running, which the
        // exchange needs.
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.show(Kora4).value("acquiring").toBool(), 5000);
        QVERIFY(rig.sim.control("press " + Kora4 + " 0a0b0c 1").startsWith("ok"));
        // Ten seconds is less than the 20 s of a single attempt, so finishing in time means the
        // press ended the call and not a time-out.
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 10000);
        QCOMPARE(result.load(), 0);
        BoardUsers *users = rig.driver->getDevice(id)->boardUsers();
        QCOMPARE(users->userCount(), 1);
        // Mode 3 is the one given to the call, type 1 comes from the press command: the stored
        // user joins both.
        QCOMPARE(users->userAt(0).mode(), 3);
        QCOMPARE(users->userAt(0).type(), 1);
    }

    // Codes and passwords never reach the log in clear, frame traces on or off.
    void secretsNotLogged()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora4", 4);
        // serialDebug is a global shared with the driver code, so its value is kept here and put
        // back after the last call.
        const bool trace = serialDebug;
        serialDebug = true;
        LogCapture log;
        QCOMPARE(rig.run([&] { return rig.driver->boardUsersAction(id, 3, 0, 0, 1, 2, "c0ffee4242", AdminLevel); }), 0);
        QCOMPARE(rig.run([&] { return rig.driver->boardUsersAction(id, 6, 0, 0, 1, 2, "c0ffee4242", AdminLevel); }), 0);
        // The answer to a get carries the code: the parser's trace of it must not show it.
        QCOMPARE(rig.run([&] { return rig.driver->boardUsersAction(id, 5, 0, 0, 0, 0, QString(), AdminLevel); }), 0);
        // Makes sure the get really brought the code back. Without this, its absence from the log
        // would prove nothing.
        QCOMPARE(rig.driver->getDevice(id)->boardUsers()->userAt(0).code().left(5), QByteArray::fromHex("c0ffee4242"));
        QCOMPARE(rig.run([&] { return rig.driver->passwordAction(id, 1, 0xBEEF, 1, AdminLevel); }), 0);
        serialDebug = trace;
        // An empty or nearly empty capture would pass the loop below without testing anything.
        QVERIFY(log.texts().size() > 5);
        for (const QString &text : log.texts()) {
            QVERIFY2(!text.contains("c0ffee4242", Qt::CaseInsensitive), qPrintable(text));
            // 0xBEEF is 48879, so the password is looked for both in hex and in decimal.
            QVERIFY2(!text.contains("beef", Qt::CaseInsensitive) && !text.contains("48879"), qPrintable(text));
        }
    }

    void passwordAndClock()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora4", 4);
        // Set on the board behind the driver's back, so the 4321 read next can only have come over
        // the link.
        QVERIFY(rig.sim.control("set " + Kora4 + " password 4321 1").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->passwordAction(id, 0, 0, 0, ServiceLevel); }), 0);
        PasswordFeature *password = rig.driver->getDevice(id)->password();
        QCOMPARE(password->password(), 4321);
        QCOMPARE(password->enabled(), 1);
        // Writes 77 with the enable value 0. The flag is checked on the board, the number by
        // reading it back into the same PasswordFeature.
        QCOMPARE(rig.run([&] { return rig.driver->passwordAction(id, 1, 77, 0, AdminLevel); }), 0);
        QCOMPARE(rig.sim.show(Kora4).value("passwordEnabled").toBool(), false);
        QCOMPARE(rig.run([&] { return rig.driver->passwordAction(id, 0, 0, 0, AdminLevel); }), 0);
        QCOMPARE(password->password(), 77);

        // The clock builder bounds its own fields.
        const qint64 mark = rig.sim.mark();
        // Out-of-range fields are pulled to the nearest limit and sent, where timerAction refuses
        // them with 3. Here month 13 becomes 12, day 0 and the 0 after it become 01, and 24:60:60
        // becomes 23:59:59.
        QCOMPARE(rig.run([&] { return rig.driver->clockAction(id, 1, 1, 0, 31, 13, 0, 0, 24, 60, 60, AdminLevel); }), 0);
        QCOMPARE(rig.sim.requests(mark), QStringList{"0104:040131120101235959"});
        QVERIFY(rig.sim.show(Kora4).value("clock").toString().startsWith("2031-12"));
    }

    void timers()
    {
        DriverRig rig;
        // One timer to a page, so that two timers take a first page, a next page and then the end
        // of the list.
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--timers-page", "1"}));
        const int id = rig.addDevice(1, "kora4", 4);
        JZKDriver &d = *rig.driver;
        TimersFeature *timers = d.getDevice(id)->timers();
        // Only the operation, position, start hour and day vary. The rest is fixed: start minute
        // 15, end 20:45, weekday mask 0x41, year 26 and month 6. So act(2, 0, 6, 1) adds a timer
        // from 06:15 to 20:45, and act(8, 0, 8, 24) a special day on 24 June from 08:15.
        auto act = [&](int op, int position, int sHour, int day) {
            return rig.run([&] { return d.timerAction(id, op, position, 170, 1, sHour, 15, 20, 45, 0x41, 26, 6, day, AdminLevel); });
        };
        QCOMPARE(act(2, 0, 6, 1), 0);
        QCOMPARE(act(2, 0, 7, 1), 0);
        QCOMPARE(act(8, 0, 8, 24), 0);
        QCOMPARE(act(0, 0, 0, 1), 0);
        QCOMPARE(timers->maxTimers(), 16);
        QCOMPARE(timers->usedTimers(), 2);
        // Special days are counted by an operation of their own: 0 brought the weekly timers, 6
        // brings usedSD.
        QCOMPARE(act(6, 0, 0, 1), 0);
        QCOMPARE(timers->usedSD(), 1);

        // Weekly timers are paged with 12 and 13, special days with 14 and 15. With two timers the
        // second 13 gets the 0xF0; with one special day the first 15 already does.
        QCOMPARE(act(12, 0, 0, 1), 0);
        QCOMPARE(act(13, 0, 0, 1), 0);
        QCOMPARE(act(13, 0, 0, 1), 2);
        QCOMPARE(timers->timerCount(), 2);
        // The start hours 6 and 7 tell the two timers apart, so this also checks that the pages
        // are kept in the order they came.
        QCOMPARE(timers->timerAt(1).startHour(), 7);
        QCOMPARE(timers->timerAt(1).endMinute(), 45);
        QCOMPARE(timers->timerAt(1).weekdayMask(), 0x41);
        QCOMPARE(act(14, 0, 0, 1), 0);
        QCOMPARE(act(15, 0, 0, 1), 2);
        QCOMPARE(timers->timerSDCount(), 1);
        QCOMPARE(timers->timerSDAt(0).day(), 24);
        QCOMPARE(timers->timerSDAt(0).startHour(), 8);

        // Modify, get, remove one, remove all.
        QCOMPARE(act(3, 1, 9, 1), 0);
        // Reads back the timer just modified at position 1. It shows up as timerAt(0), so an index
        // in this list must not be taken for a board position.
        QCOMPARE(act(1, 1, 0, 1), 0);
        QCOMPARE(timers->timerAt(0).startHour(), 9);
        QCOMPARE(act(4, 0, 0, 1), 0);
        QCOMPARE(rig.sim.show(Kora4).value("timers").toInt(), 1);
        // Operation 5 clears the weekly timers and 11 the special days; neither does the other's
        // work, so both are needed to empty the board.
        QCOMPARE(act(5, 0, 0, 1), 0);
        QCOMPARE(act(11, 0, 0, 1), 0);
        QCOMPARE(rig.sim.show(Kora4).value("timers").toInt(), 0);
        QCOMPARE(rig.sim.show(Kora4).value("specialDays").toInt(), 0);
    }

    // A done firmware answer whose own service status is not 0 is refused; the status the
    // board-type copy kept from an earlier answer plays no part.
    void firmwareServiceStatus_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("status 0") << QByteArray(1, '\0') << 0;
        QTest::newRow("status 5") << QByteArray(1, '\x05') << 3;
        QTest::newRow("no status byte") << QByteArray() << 0;
    }
    void firmwareServiceStatus()
    {
        QFETCH(QByteArray, status);
        QFETCH(int, result);
        FixedAnswerBoard peer;
        // A result byte of 0x00 means done, and data is what follows it: the service status under
        // test, or nothing at all.
        peer.result = 0x00;
        peer.data = status;
        DriverRig rig;
        QVERIFY(rig.startWithPeer(peer));
        const int id = rig.addDevice(1, "kora4", 4);
        const JZKClassPtr cls = rig.driver->getDevice(id)->jzkClass();
        // Plants a kept status that would give the wrong result if it were used: 5 when the answer
        // says 0, 0 when it says 5, and 9 when the answer has no status byte and must count as
        // done.
        cls->setServiceStatus(status.isEmpty() ? 9 : quint8(5 - status.at(0)));
        for (int f : {int(FileOpen), int(FileWrite), int(FileClose), int(Reboot), int(Service)})
            QCOMPARE(rig.run([&] { return runFeature(*rig.driver, id, f); }), result);
    }

    // A real upload: open, pieces, close (the board checks the image), reboot.
    void firmwareUploadRoad()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--reboot-ms", "100"}));
        const int id = rig.addDevice(1, "kora4", 4);
        JZKDriver &d = *rig.driver;
        // The open has to come first: frames_data shows a write or a close without it refused with
        // 3.
        QCOMPARE(rig.run([&] { return d.upgradeOpenFile(id, AdminLevel, "kora4.upd"); }), 0);
        // The board takes any bytes at this stage and judges the image only at the close, so a 0
        // here says nothing about the image.
        QCOMPARE(rig.run([&] { return d.upgradeWriteData(id, AdminLevel, QByteArray(128, 'x')); }), 0);
        // Not an image the board takes: the close is refused.
        QCOMPARE(rig.run([&] { return d.upgradeCloseFile(id, AdminLevel); }), 3);
        QCOMPARE(rig.sim.show(Kora4).value("lastFirmwareFile").toString(), QString("kora4.upd"));
        // The reboot does not depend on a good close: it is accepted right after the refused one.
        QCOMPARE(rig.run([&] { return d.upgradeReboot(id, AdminLevel); }), 0);
        QVERIFY(rig.sim.show(Kora4).value("rebooting").toBool());
    }
};

// Supplies a main with a QCoreApplication, which gives the sockets and timers an event loop
// without needing a display. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestDriverFeatures)
#include "tst_driverfeatures.moc"
