/*
 * Checks the command bytes that JZKPacket's request builders append, and the result that
 * JZKDriver::readResult draws from a request and its answer, with no link or board involved. The
 * table-driven slots take their rows from the _data slot of the same name: a readResult row holds
 * commands asked and answered, a builders row holds a callable and the bytes it must append. The
 * builders are run on a packet that already has a command, and the packet is then turned into a
 * frame and parsed again. The last two slots cover the header of a new request and the size limit
 * of a frame.
 */
#include "jzkdriver.h"
#include "jzkpacket.h"

#include <QtTest>

#include <functional>

using Builder = std::function<void(JZKPacket &)>;
// QFETCH reads its values back out of the meta-type system, so the function type has to be
// registered before it can serve as a column.
Q_DECLARE_METATYPE(Builder)

namespace {

// Turns spaced hex text into raw bytes, so "03 01" gives the two bytes 0x03 and 0x01. Upper and
// lower case digits are read alike, which is why the rows can mix "0a" and "0A".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    // What a stored read gives its caller: done only when every command asked was done.
    void readResult_data()
    {
        QTest::addColumn<QList<QByteArray>>("asked");
        QTest::addColumn<QList<QByteArray>>("answered");
        QTest::addColumn<int>("result");

        // Copied into plain ints because QTest checks the type of each streamed value against its
        // column, and the column is int.
        const int done = JZKDriver::JZKResultDone;
        const int failed = JZKDriver::JZKResultNoAnswer;
        // In an answer the command code comes first and its result byte second: 03 00 is status
        // done, and the bytes after it are the data that was read.
        QTest::newRow("done") << QList<QByteArray>{hex("03 01")} << QList<QByteArray>{hex("03 00 01 11 00")} << done;
        QTest::newRow("both done") << QList<QByteArray>{hex("0a 00"), hex("0b")}
                                   << QList<QByteArray>{hex("0a 00 00 00 01"), hex("0b 00 00")} << done;
        // An empty answer holds no refusal, yet it must fail, because the command asked was not
        // confirmed.
        QTest::newRow("no command in the block") << QList<QByteArray>{hex("03 01")} << QList<QByteArray>{} << failed;
        QTest::newRow("refused") << QList<QByteArray>{hex("03 01")} << QList<QByteArray>{hex("03 01 01")} << failed;
        // A result byte other than 00 counts as not done, so f0 fails just as 01 does in the row
        // above.
        QTest::newRow("end of list") << QList<QByteArray>{hex("03 01")} << QList<QByteArray>{hex("03 f0 01")} << failed;
        // The second command was done here, but one refusal is enough to fail the whole read. The
        // next row does the same with an answer that is absent instead of refused.
        QTest::newRow("one of two refused") << QList<QByteArray>{hex("0a 00"), hex("0b")}
                                            << QList<QByteArray>{hex("0a 01 00"), hex("0b 00 00")} << failed;
        QTest::newRow("one of two left out") << QList<QByteArray>{hex("0a 00"), hex("0b")}
                                             << QList<QByteArray>{hex("0a 00 00 00 01")} << failed;
        // The result byte 00 belongs to code 0a, so it must not count as the answer to code 03.
        QTest::newRow("another command answered") << QList<QByteArray>{hex("03 01")}
                                                  << QList<QByteArray>{hex("0a 00 00 00 01")} << failed;
        // The code matches but the answer ends before its result byte. This must give a failure
        // and not a read past the end of the command.
        QTest::newRow("result byte missing") << QList<QByteArray>{hex("03 01")} << QList<QByteArray>{hex("03")} << failed;
    }

    void readResult()
    {
        QFETCH(QList<QByteArray>, asked);
        QFETCH(QList<QByteArray>, answered);
        QFETCH(int, result);
        JZKPacket request(quint16(0x0101));
        for (const QByteArray &command : asked)
            request.appendCommand(command);
        // The two packets carry different addresses and the done rows still pass, so the result
        // rests on the commands and not on the addresses.
        JZKPacket answer(quint16(0xfffe));
        for (const QByteArray &command : answered)
            answer.appendCommand(command);
        QCOMPARE(JZKDriver::readResult(request, answer), result);
    }

    void builders_data()
    {
        // The lambdas are wrapped in Builder in each row, since a bare lambda has a type of its
        // own and would not match this column.
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("command"); // empty: nothing appended

        // The lambdas capture this by value because they run in builders(), after this function
        // has returned. A reference would dangle by then.
        const QByteArray code = hex("11 22 33 44 55 66 77 88 99");
        QTest::newRow("nop") << Builder([](JZKPacket &p) { p.addNop(); }) << hex("00");
        QTest::newRow("stop") << Builder([](JZKPacket &p) { p.addStop(); }) << hex("01");
        QTest::newRow("reset 3") << Builder([](JZKPacket &p) { p.addReset(3); }) << hex("02 03");
        // 3 is still accepted in the row above, while 4 must leave the packet untouched, not be
        // bounded to 3.
        QTest::newRow("reset 4 appends nothing") << Builder([](JZKPacket &p) { p.addReset(4); }) << QByteArray();
        QTest::newRow("status 16") << Builder([](JZKPacket &p) { p.addStatusRequest(16); }) << hex("03 10");
        // Out-of-range values are bounded, not refused: 13 becomes 12, the two zeros after it
        // become 1, 24 becomes 23 and each 60 becomes 59. The numbers go out with their decimal
        // digits as hex digits, so 31 is sent as byte 0x31 and not 0x1F.
        QTest::newRow("clock bounded")
                << Builder([](JZKPacket &p) { p.addClockSet(1, 0, 31, 13, 0, 0, 24, 60, 60); })
                << hex("04 01 31 12 01 01 23 59 59");
        // The first two arguments share one byte: the first sets bit 0 and the second bit 1, so 1
        // and 1 give 03, where 1 and 0 gave 01 above.
        QTest::newRow("clock in range, in daylight saving")
                << Builder([](JZKPacket &p) { p.addClockSet(1, 1, 26, 12, 31, 4, 9, 5, 7); })
                << hex("04 03 26 12 31 04 09 05 07");
        QTest::newRow("clock year above 99")
                << Builder([](JZKPacket &p) { p.addClockSet(0, 0, 120, 1, 1, 1, 0, 0, 0); })
                << hex("04 00 99 01 01 01 00 00 00");
        QTest::newRow("factory reset") << Builder([](JZKPacket &p) { p.addFactoryReset(); }) << hex("05 00");

        QTest::newRow("users info") << Builder([](JZKPacket &p) { p.addUsersInfo(); }) << hex("07 00");
        QTest::newRow("users remove all") << Builder([](JZKPacket &p) { p.addUsersRemoveAll(); }) << hex("07 01");
        // Two-byte numbers go out high byte first, here 01 and then 02.
        QTest::newRow("users remove") << Builder([](JZKPacket &p) { p.addUsersRemove(0x0102); }) << hex("07 02 01 02");
        // Only 02, 05 and the code come from the arguments; the builder puts 00 AA in front of
        // them itself.
        QTest::newRow("users add") << Builder([code](JZKPacket &p) { p.addUsersAdd(2, 5, code); })
                                   << hex("07 03 00 AA 02 05 11 22 33 44 55 66 77 88 99");
        QTest::newRow("users acquire at") << Builder([](JZKPacket &p) { p.addUsersAcquireAt(1, 0x0203); })
                                          << hex("07 04 01 02 03 14");
        // 300 is 0x012C, a value that needs both bytes and would show a lost high byte.
        QTest::newRow("users get") << Builder([](JZKPacket &p) { p.addUsersGet(300); }) << hex("07 05 01 2C");
        QTest::newRow("users search") << Builder([code](JZKPacket &p) { p.addUsersSearch(3, code); })
                                      << hex("07 06 03 11 22 33 44 55 66 77 88 99");
        QTest::newRow("users modify")
                << Builder([code](JZKPacket &p) { p.addUsersModify(0x0010, 0x0001, 2, 4, code); })
                << hex("07 07 00 10 00 01 02 04 11 22 33 44 55 66 77 88 99");
        QTest::newRow("users acquire") << Builder([](JZKPacket &p) { p.addUsersAcquire(6); }) << hex("07 08 06 14");
        QTest::newRow("users read first") << Builder([](JZKPacket &p) { p.addUsersReadFirst(); }) << hex("07 09");
        QTest::newRow("users read next") << Builder([](JZKPacket &p) { p.addUsersReadNext(); }) << hex("07 0A");

        QTest::newRow("timers info") << Builder([](JZKPacket &p) { p.addTimersInfo(); }) << hex("08 00");
        QTest::newRow("timer get") << Builder([](JZKPacket &p) { p.addTimerGet(7); }) << hex("08 01 07");
        // 30 and 18 are sent as decimal digits, 0x30 and 0x18, but the last argument stays plain
        // binary: 0x1F arrives as 1F.
        QTest::newRow("timer add") << Builder([](JZKPacket &p) { p.addTimerAdd(2, 7, 30, 18, 5, 0x1F); })
                                   << hex("08 02 AA 02 07 30 18 05 1F");
        QTest::newRow("timer modify")
                << Builder([](JZKPacket &p) { p.addTimerModify(3, 1, 2, 23, 59, 0, 0, 0x7F); })
                << hex("08 03 03 01 02 23 59 00 00 7F");
        QTest::newRow("timer remove") << Builder([](JZKPacket &p) { p.addTimerRemove(9); }) << hex("08 04 09");
        QTest::newRow("timers remove all") << Builder([](JZKPacket &p) { p.addTimersRemoveAll(); }) << hex("08 05");
        QTest::newRow("special days info") << Builder([](JZKPacket &p) { p.addSpecialDaysInfo(); }) << hex("08 06");
        QTest::newRow("special day get") << Builder([](JZKPacket &p) { p.addSpecialDayGet(4); }) << hex("08 07 04");
        QTest::newRow("special day add")
                << Builder([](JZKPacket &p) { p.addSpecialDayAdd(1, 26, 12, 25, 8, 0, 12, 30); })
                << hex("08 08 01 26 12 25 08 00 12 30");
        QTest::newRow("special day modify")
                << Builder([](JZKPacket &p) { p.addSpecialDayModify(2, 1, 27, 1, 6, 10, 15, 11, 45); })
                << hex("08 09 02 01 27 01 06 10 15 11 45");
        QTest::newRow("special day remove") << Builder([](JZKPacket &p) { p.addSpecialDayRemove(5); }) << hex("08 0A 05");
        QTest::newRow("special days remove all") << Builder([](JZKPacket &p) { p.addSpecialDaysRemoveAll(); }) << hex("08 0B");
        QTest::newRow("timers read first") << Builder([](JZKPacket &p) { p.addTimersReadFirst(); }) << hex("08 0C");
        QTest::newRow("timers read next") << Builder([](JZKPacket &p) { p.addTimersReadNext(); }) << hex("08 0D");
        QTest::newRow("special days read first") << Builder([](JZKPacket &p) { p.addSpecialDaysReadFirst(); }) << hex("08 0E");
        QTest::newRow("special days read next") << Builder([](JZKPacket &p) { p.addSpecialDaysReadNext(); }) << hex("08 0F");

        QTest::newRow("password get") << Builder([](JZKPacket &p) { p.addPasswordGet(); }) << hex("09 00");
        QTest::newRow("password set") << Builder([](JZKPacket &p) { p.addPasswordSet(1, 0x1234); })
                                      << hex("09 01 01 12 34");
        QTest::newRow("inputs, analog") << Builder([](JZKPacket &p) { p.addInputsRead(true); }) << hex("0A FF");
        QTest::newRow("inputs, digital") << Builder([](JZKPacket &p) { p.addInputsRead(false); }) << hex("0A 00");
        QTest::newRow("outputs read") << Builder([](JZKPacket &p) { p.addOutputsRead(); }) << hex("0B 00 00");
        QTest::newRow("output set") << Builder([](JZKPacket &p) { p.addOutputSet(3, 255); }) << hex("0B 03 FF");
        // A command beginning 0B 00 is the read request two rows above, so a set for output 0 must
        // not be appended in that form.
        QTest::newRow("output 0 appends nothing") << Builder([](JZKPacket &p) { p.addOutputSet(0, 255); }) << QByteArray();
        QTest::newRow("gate command") << Builder([](JZKPacket &p) { p.addGateCommand(1); }) << hex("10 01");
        QTest::newRow("register read") << Builder([](JZKPacket &p) { p.addRegisterRead(0x0102); }) << hex("20 01 02");
        // 1000 is 0x03E8. The size argument decides how many low bytes are sent, high byte first:
        // size 2 gives 03 E8, and size 1 in the next row keeps just E8, dropping the rest without
        // a refusal.
        QTest::newRow("register write, size 2")
                << Builder([](JZKPacket &p) { p.addRegisterWrite(0x0102, 1000, 2); }) << hex("21 01 02 03 E8");
        QTest::newRow("register write, size 1")
                << Builder([](JZKPacket &p) { p.addRegisterWrite(0x0102, 1000, 1); }) << hex("21 01 02 E8");
        QTest::newRow("register write, size 4")
                << Builder([](JZKPacket &p) { p.addRegisterWrite(0x0001, 0x01020304, 4); })
                << hex("21 00 01 01 02 03 04");
        QTest::newRow("op mode") << Builder([](JZKPacket &p) { p.addOpModeSet(2); }) << hex("30 02");
        // The name is sent as its character codes followed by a closing zero byte.
        QTest::newRow("file open")
                << Builder([](JZKPacket &p) { p.addFileOpen(QStringLiteral("abcdef")); })
                << hex("60 06 61 62 63 64 65 66 00");
        // The data length stands before the data as two bytes, high byte first: 128 is 00 80.
        QTest::newRow("file write")
                << Builder([](JZKPacket &p) { p.addFileWrite(QByteArray(128, char(0x5A))); })
                << hex("60 09 00 80") + QByteArray(128, char(0x5A));
        QTest::newRow("file close") << Builder([](JZKPacket &p) { p.addFileClose(); }) << hex("60 0A");
        QTest::newRow("service command") << Builder([](JZKPacket &p) { p.addServiceCommand(); }) << hex("60 0B");
        QTest::newRow("reboot") << Builder([](JZKPacket &p) { p.addReboot(); }) << hex("60 10");
    }

    void builders()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, command);
        JZKPacket packet(0x0001);
        packet.addStatusRequest(0); // builders append behind what is there
        build(packet);
        // An empty expected command means the builder refused its argument, so only the status
        // request from above may be there. Index 1 does not exist in that case, hence the guard
        // below.
        QCOMPARE(packet.commandCount(), command.isEmpty() ? 1 : 2);
        if (!command.isEmpty())
            QCOMPARE(packet.CommandAt(1).toHex(' '), command.toHex(' '));
        // Every built request survives the wire: it reads back with the same commands.
        const JZKPacket readBack(packet.toFrame());
        QVERIFY(readBack.isValid());
        QCOMPARE(readBack.commandCount(), packet.commandCount());
        // Compares the last command, which is the built one, or the status request itself in the
        // rows that append nothing.
        QCOMPARE(readBack.CommandAt(readBack.commandCount() - 1),
                 packet.CommandAt(packet.commandCount() - 1));
    }

    void requestHeaderAndSequence()
    {
        const JZKPacket first(0x0203);
        const JZKPacket second(0x0203);
        QCOMPARE(first.source(), quint16(0x1305));
        QCOMPARE(first.destination(), quint16(0x0203));
        QCOMPARE(first.commandCount(), 0);
        // Sequence numbers are shared between packets and count modulo 255: after 254 comes 0. The
        // check holds only while no other packet is created between these two.
        QCOMPARE(int(second.sequence()), (first.sequence() + 1) % 255);
        // The casts to quint8 keep the comparison unsigned; 0xA0 is negative where char is signed.
        QCOMPARE(quint8(first.toFrame().at(1)), quint8(0xA0));
    }

    void oversizedPayloadIsRefused()
    {
        // A file piece or code too long for one frame must not wrap the length byte.
        JZKPacket packet(0x0001);
        // A file write puts four bytes before its data (60 09 and the length), so 252 bytes make a
        // command of 256, more than one length byte can count. The 250 bytes below make 254 and
        // must fit. 251 is not tried.
        packet.addFileWrite(QByteArray(252, 'x'));
        QVERIFY(!packet.fitsInFrame());
        JZKPacket fits(0x0001);
        fits.addFileWrite(QByteArray(250, 'x'));
        QVERIFY(fits.fitsInFrame());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
