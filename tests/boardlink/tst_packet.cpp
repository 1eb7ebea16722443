/*
 * Checks how JZKPacket turns queued commands into a frame and reads a received frame back. Whole
 * frames are held as hex: the encoder must reproduce them byte for byte, and the decoder must
 * return the same fields, or refuse a damaged frame with a given warning and no commands. Other
 * tests cover result codes, index bounds, sequence numbers, the 255-byte limit and masked traces.
 * New packets draw their sequence from one shared counter, so tests that compare exact bytes call
 * setSequence first.
 */
#include "jzkpacket.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A received frame built without stuffing: start, body, correct CRC, end.
QByteArray unstuffedFrame(const QByteArray &bodyWithoutCrc)
{
    // The CRC covers the body from A0 to the last block, without the C2 and C3 markers, and is
    // sent high byte first: 0xB048 becomes B0 48.
    const quint16 crc = JZKPacket::crc16(bodyWithoutCrc.constData(), bodyWithoutCrc.size());
    QByteArray f = QByteArray(1, char(0xC2)) + bodyWithoutCrc;
    f.append(char(crc >> 8));
    f.append(char(crc & 0xFF));
    f.append(char(0xC3));
    return f;
}

// Header of a request to 0x0001 with sequence 0 (check byte included), then n and the blocks.
QByteArray bodyWithBlocks(const QByteArray &blocks, int n = -1)
{
    // The eighth byte makes the header sum to zero modulo 256: A0 + 13 + 05 + 01 is B9, and B9 +
    // 47 is 100. The count byte n includes the length byte of each block, so 02 03 00 counts as 3.
    return hex("A0 00 13 05 00 01 00 47") + QByteArray(1, char(n < 0 ? blocks.size() : n)) + blocks;
}

} // namespace

class TestPacket : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValue()
    {
        // 0xBB3D for this digit string is the well-known check value of CRC-16/ARC (reflected
        // polynomial 0x8005, start value 0), so a changed polynomial or start value shows up here.
        QCOMPARE(JZKPacket::crc16("123456789", 9), quint16(0xBB3D));
    }

    void encodeAndReadBack_data()
    {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<QByteArray>("frame");
        const QList<QByteArray> status0{hex("03 00")};
        QTest::newRow("status 0") << 0 << status0
                                  << hex("C2 A0 00 13 05 00 01 00 47 03 02 03 00 B0 48 C3");
        QTest::newRow("no commands") << 0 << QList<QByteArray>()
                                     << hex("C2 A0 00 13 05 00 01 00 47 00 9F E8 C3");
        // Sequence 108 is 6C: the header sums to B9 + 6C = 125, so the check byte is DB, the
        // escape byte itself, and is sent as DB DD. In the next two rows the check bytes C3 and C2
        // go out as DB D3 and DB D2.
        QTest::newRow("header check 0xDB") << 108 << status0
                                           << hex("C2 A0 00 13 05 00 01 6C DB DD 03 02 03 00 C0 91 C3");
        QTest::newRow("header check 0xC3") << 132 << status0
                                           << hex("C2 A0 00 13 05 00 01 84 DB D3 03 02 03 00 EA A6 C3");
        QTest::newRow("header check 0xC2") << 133 << status0
                                           << hex("C2 A0 00 13 05 00 01 85 DB D2 03 02 03 00 FB 9A C3");
        QTest::newRow("sequence 0xC3") << 0xC3 << status0
                                       << hex("C2 A0 00 13 05 00 01 DB D3 84 03 02 03 00 92 1D C3");
        // The CRC here is C3 08. It is stuffed like the body, so a C3 inside the frame cannot be
        // taken for the end marker.
        QTest::newRow("CRC 0xC3") << 0 << QList<QByteArray>{hex("03 BB")}
                                  << hex("C2 A0 00 13 05 00 01 00 47 03 02 03 BB DB D3 08 C3");
    }

    void encodeAndReadBack()
    {
        QFETCH(int, sequence);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(QByteArray, frame);

        JZKPacket request(0x0001);
        request.setSequence(quint8(sequence));
        for (const QByteArray &c : commands)
            request.appendCommand(c);
        QCOMPARE(request.toFrame().toHex(' '), frame.toHex(' '));

        // The row without commands encodes to 13 bytes, below MinReceivedSize: the encoder can
        // build a frame that the decoder turns down with a warning.
        if (frame.size() < JZKPacket::MinReceivedSize)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a whole frame"));
        const JZKPacket answer(frame);
        if (frame.size() < JZKPacket::MinReceivedSize) {
            QVERIFY(!answer.isValid()); // a frame of 15 bytes or less is never valid
            return;
        }
        QVERIFY(answer.isValid());
        QCOMPARE(answer.source(), quint16(0x1305));
        QCOMPARE(answer.destination(), quint16(0x0001));
        QCOMPARE(int(answer.sequence()), sequence);
        // The first body byte A0 is 1010 0000 in binary: bits 7 and 5 are set, bit 6 is clear, and
        // the low bits that give the type are zero.
        QVERIFY(answer.flag7() && !answer.flag6() && answer.flag5());
        QCOMPARE(answer.type(), quint8(0));
        QCOMPARE(answer.commandCount(), commands.size());
        for (int i = 0; i < commands.size(); ++i)
            QCOMPARE(answer.CommandAt(i), commands.at(i));
    }

    void readRejects_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("reason");
        // Offsets in this 16-byte frame: 8 is the header check, 9 the count byte, 13 and 14 the
        // CRC, 15 the end marker.
        const QByteArray good = hex("C2 A0 00 13 05 00 01 00 47 03 02 03 00 B0 48 C3");
        QByteArray badCrc = good;
        badCrc[13] = char(0xB1);
        // The CRC covers this byte too and no longer matches, yet the expected warning is the one
        // about the header check.
        QByteArray badCheck = good;
        badCheck[8] = char(0x48);
        QTest::newRow("empty") << QByteArray() << "not a whole frame";
        QTest::newRow("truncated") << good.left(15) << "not a whole frame";
        QTest::newRow("garbage before start") << QByteArray("x") + good << "not a whole frame";
        QTest::newRow("no end marker") << good + QByteArray("x") << "not a whole frame";
        QTest::newRow("bad CRC") << badCrc << "CRC mismatch";
        QTest::newRow("bad header check") << badCheck << "header check";
        QTest::newRow("bad escape pair")
                << hex("C2 A0 00 13 05 00 01 84 DB D3 03 02 03 DB 01 EA A6 C3") << "escape";
        // Length byte 0x20 announces more command bytes than the frame holds.
        QTest::newRow("length byte beyond frame")
                << hex("C2 A0 00 13 05 00 01 00 47 20 02 03 00 B0 48 C3") << "does not match";
        // The extra byte goes in between the last block and the CRC, so four bytes lie where the
        // count still says 3.
        QTest::newRow("over-long")
                << unstuffedFrame(bodyWithBlocks(hex("02 03 00"))).insert(13, char(0x55))
                << "does not match";
        // Unstuffing shrinks 16 received bytes below the smallest frame.
        QTest::newRow("short after unstuffing")
                << hex("C2 DB D2 DB D2 DB D2 DB D2 DB D2 DB D2 DB D2 C3") << "after unstuffing";
    }

    void readRejects()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, reason);
        // The test also fails when no warning matches, so a frame refused for a different reason
        // is noticed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        const JZKPacket packet(frame);
        QVERIFY(!packet.isValid());
        QCOMPARE(packet.commandCount(), 0);
    }

    void commandCutting_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::newRow("two blocks") << unstuffedFrame(bodyWithBlocks(hex("02 03 00 03 20 01 02")))
                                    << QList<QByteArray>{hex("03 00"), hex("20 01 02")};
        // Length 0 stops the cut, so the well-formed block 02 10 01 behind it is not returned. The
        // packet stays valid with the blocks found before.
        QTest::newRow("zero-length block ends the cut")
                << unstuffedFrame(bodyWithBlocks(hex("02 03 00 00 02 10 01")))
                << QList<QByteArray>{hex("03 00")};
        QTest::newRow("block reaching the CRC ends the cut")
                << unstuffedFrame(bodyWithBlocks(hex("02 03 00 04 10 01")))
                << QList<QByteArray>{hex("03 00")};
        // This frame holds no DB DD, DB D3 or DB D2, so its bytes are taken as they stand. The
        // same DB 01 is refused in the "bad escape pair" row, where DB D3 comes earlier in the
        // frame.
        QTest::newRow("lone 0xDB without escape pair is data")
                << unstuffedFrame(bodyWithBlocks(hex("03 03 DB 01")))
                << QList<QByteArray>{hex("03 DB 01")};
    }

    void commandCutting()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QList<QByteArray>, commands);
        const JZKPacket packet(frame);
        QVERIFY(packet.isValid());
        QCOMPARE(packet.commandCount(), commands.size());
        for (int i = 0; i < commands.size(); ++i)
            QCOMPARE(packet.CommandAt(i), commands.at(i));
    }

    void resultCodes_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        // The second command byte is the result: 00 means done, F0 gives 2 and the other values
        // tried give 3. A missing byte or a bad index also gives 3, so neither can pass for
        // success.
        QTest::newRow("done") << hex("10 00") << 0 << true << 0;
        QTest::newRow("end of list") << hex("07 F0") << 0 << false << 2;
        QTest::newRow("refused 0x01") << hex("10 01") << 0 << false << 3;
        QTest::newRow("refused 0xFF") << hex("10 FF") << 0 << false << 3;
        QTest::newRow("one byte") << hex("10") << 0 << false << 3;
        QTest::newRow("index = count") << hex("10 00") << 1 << false << 3;
        QTest::newRow("index -1") << hex("10 00") << -1 << false << 3;
    }

    void resultCodes()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, index);
        QFETCH(bool, ok);
        QFETCH(int, result);
        JZKPacket packet(0x0001);
        packet.appendCommand(command);
        QCOMPARE(packet.commandOk(index), ok);
        QCOMPARE(packet.resultCode(index), result);
    }

    void commandAtOutOfBounds()
    {
        JZKPacket packet(0x0001);
        packet.addNop();
        // One match uses up an expected message, so it has to be announced again before the second
        // call.
        QTest::ignoreMessage(QtCriticalMsg, "[JZKPacket]: WARNING, CommandAt index out of bounds!");
        QCOMPARE(packet.CommandAt(-1), QByteArray());
        QTest::ignoreMessage(QtCriticalMsg, "[JZKPacket]: WARNING, CommandAt index out of bounds!");
        QCOMPARE(packet.CommandAt(1), QByteArray());
    }

    void sequenceWrapsAfter254()
    {
        int taken = 0;
        // Earlier tests may have moved the counter, so it is first run up to 254, which takes at
        // most 254 draws before it. The constructor below draws from the same counter and must get
        // 0.
        while (JZKPacket::nextSequence() != 254)
            QVERIFY(++taken < 255); // 255 never comes out
        QCOMPARE(JZKPacket(0x0001).sequence(), quint8(0));
        QCOMPARE(JZKPacket::nextSequence(), quint8(1));
    }

    void oversizedCommandsRefused_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<bool>("fits");
        // A command costs its size plus one length byte, and the total must fit the one-byte
        // count: 254 + 1 = 255 fits, 255 + 1 = 256 does not, nor does 101 + 101 + 61 = 263.
        QTest::newRow("one command, 255 length bytes") << QList<int>{254} << true;
        QTest::newRow("one command, 256 length bytes") << QList<int>{255} << false;
        QTest::newRow("one command over 255") << QList<int>{300} << false;
        QTest::newRow("three commands over 255") << QList<int>{100, 100, 60} << false;
    }

    void oversizedCommandsRefused()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(bool, fits);
        JZKPacket packet(0x0001);
        for (int size : sizes)
            packet.appendCommand(QByteArray(size, 'a'));
        QCOMPARE(packet.fitsInFrame(), fits);
        if (!fits)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("frame refused"));
        const QByteArray frame = packet.toFrame();
        QCOMPARE(frame.isEmpty(), !fits);
        if (fits)
            QCOMPARE(JZKPacket(frame).CommandAt(0), QByteArray(sizes.first(), 'a'));
    }

    void traceMasksSecrets_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("trace");
        QTest::newRow("status in clear") << hex("03 00")
                                         << QByteArray("c2a00013050001004703020300b048c3");
        // Payload after the sub-code and the CRC (which would give a short secret back) masked.
        QTest::newRow("password") << hex("09 01 01 12 34")
                                  << QByteArray("c2a0001305000100470605" "0901" "******" "****" "c3");
        // On the line C2 and C3 would take two bytes each, but six payload bytes give twelve stars
        // here: the trace shows the bytes before stuffing.
        QTest::newRow("user code") << hex("07 03 00 AA 01 02 C2 C3")
                                   << QByteArray("c2a0001305000100470908" "0703" "************" "****" "c3");
        QTest::newRow("users info has no payload") << hex("07 00")
                                                   << QByteArray("c2a00013050001004703020700704ac3");
    }

    void traceMasksSecrets()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, trace);
        JZKPacket packet(0x0001);
        // Without a fixed sequence the check byte and the CRC in the trace would depend on how
        // many packets were made before.
        packet.setSequence(0);
        packet.appendCommand(command);
        QCOMPARE(packet.traceHex(), trace);
    }

    void bcd_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("packed");
        QTest::newRow("0") << 0 << 0x00;
        QTest::newRow("7") << 7 << 0x07;
        // Each decimal digit takes four bits: 59 becomes 5 * 16 + 9 = 89, which is 0x59.
        QTest::newRow("59") << 59 << 0x59;
        QTest::newRow("99") << 99 << 0x99;
    }

    void bcd()
    {
        QFETCH(int, value);
        QFETCH(int, packed);
        QCOMPARE(int(intToBcd(value)), packed);
        QCOMPARE(bcdToInt(quint8(packed)), value);
    }
};

QTEST_GUILESS_MAIN(TestPacket)
#include "tst_packet.moc"
