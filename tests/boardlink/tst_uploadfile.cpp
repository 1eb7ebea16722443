/*
 * Tests the firmware file functions of JZKFirmware directly, with no driver, board or thread. Qt
 * Test runs each _data method before its namesake, which then runs once per row. Files come from
 * TestUpd::build, so the header written there and the values expected here have to change
 * together.
 */
#include "jzkupload.h"
#include "tst_upload_files.h"

#include <QTest>

using namespace JZKFirmware;

// Lets the test table carry the enum as a column, for addColumn and QFETCH.
Q_DECLARE_METATYPE(JZKFirmware::FileCheck)

class TestUploadFile : public QObject
{
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void checkFile_data();
    void checkFile();
    void bigEndianHeaderReadsSwapped();
    void headerLogLines();
    void firmwareName_data();
    void firmwareName();
    void pieces_data();
    void pieces();
};

// Fixed values of the common CRC-32, the one zlib uses, so the function is not merely compared
// with itself through TestUpd::build. The 0 for empty input is also what a header-only file
// carries as its CRC.
void TestUploadFile::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
    QTest::newRow("check string") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("zeros") << QByteArray(32, '\0') << 0x190A55ADu;
}

void TestUploadFile::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(quint32, crc);
    QCOMPARE(crc32(data), crc);
}

void TestUploadFile::checkFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<JZKFirmware::FileCheck>("expected");

    const QByteArray body = TestUpd::payload(1000);
    QTest::newRow("little-endian") << TestUpd::build(body) << CHECK_OK;
    QTest::newRow("big-endian") << TestUpd::build(body, 0x00010000, true) << CHECK_OK;
    QTest::newRow("header only, 256 bytes") << TestUpd::build(QByteArray()) << CHECK_OK;
    // The limit counts the header too: the payload is 256 bytes short of MaxFileSize, so the file
    // hits it exactly, and the next row goes one byte past it.
    QTest::newRow("largest file") << TestUpd::build(TestUpd::payload(int(MaxFileSize) - HeaderSize))
                                  << CHECK_OK;
    QTest::newRow("one byte too large")
        << TestUpd::build(TestUpd::payload(int(MaxFileSize) - HeaderSize + 1)) << CHECK_FILE_SIZE;
    QTest::newRow("255 bytes") << TestUpd::build(QByteArray()).left(255) << CHECK_FILE_SIZE;
    QTest::newRow("empty") << QByteArray() << CHECK_FILE_SIZE;
    QTest::newRow("wrong id") << TestUpd::build(body, 0x00010000, false, TestUpd::WrongId) << CHECK_FILE_ID;
    // The header says 1001 for a body of 1000 bytes while the CRC still fits, so only the size
    // comparison can refuse this file.
    QTest::newRow("size word off by one")
        << TestUpd::build(body, 0x00010000, false, TestUpd::WrongSizeWord) << CHECK_HEADER_SIZE;
    // With 999 of 1000 bytes left the CRC would not match either; expecting the size error pins
    // down that sizes are checked before the CRC.
    QTest::newRow("truncated payload") << TestUpd::build(body).left(HeaderSize + 999) << CHECK_HEADER_SIZE;
    QTest::newRow("crc word wrong") << TestUpd::build(body, 0x00010000, false, TestUpd::WrongCrcWord)
                                    << CHECK_CRC;
    QTest::newRow("payload corrupted")
        << TestUpd::build(body, 0x00010000, false, TestUpd::CorruptPayload) << CHECK_CRC;
    QTest::newRow("big-endian, payload corrupted")
        << TestUpd::build(body, 0x00010000, true, TestUpd::CorruptPayload) << CHECK_CRC;
}

void TestUploadFile::checkFile()
{
    QFETCH(QByteArray, file);
    QFETCH(JZKFirmware::FileCheck, expected);
    Header header;
    QCOMPARE(JZKFirmware::checkFile(file, &header), expected);
}

void TestUploadFile::bigEndianHeaderReadsSwapped()
{
    const QByteArray body = TestUpd::payload(300);
    const QByteArray little = TestUpd::build(body, 0x00020003, false);
    const QByteArray big = TestUpd::build(body, 0x00020003, true);
    // The id is the first word and reads 12 34 36 37 in a big-endian file, reversed in a
    // little-endian one, so these four bytes are enough to tell the byte order.
    QCOMPARE(big.left(4), QByteArray("\x12\x34\x36\x37", 4));
    QCOMPARE(little.left(4), QByteArray("\x37\x36\x34\x12", 4));

    Header fromLittle, fromBig;
    QVERIFY(readHeader(little, &fromLittle));
    QVERIFY(readHeader(big, &fromBig));
    QVERIFY(!fromLittle.bigEndian);
    QVERIFY(fromBig.bigEndian);
    // Both files must give the same word values whatever their byte order, so code that uses the
    // header need not swap anything itself; bigEndian still tells the two apart.
    QVERIFY(fromLittle.words == fromBig.words);
    QCOMPARE(fromBig.words[WORD_APP_FW_VERSION], 0x00020003u);
    QCOMPARE(fromBig.words[WORD_COMPRESSED_SIZE], 300u);
}

void TestUploadFile::headerLogLines()
{
    Header header;
    QVERIFY(readHeader(TestUpd::build(QByteArray("abc")), &header));
    const QStringList lines = headerLines(header);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("id                 : 0x12343637"));
    // Lines are looked up by word index, so headerLines() must list the words in header order. The
    // value is the CRC of "abc" in lower-case hex.
    QCOMPARE(lines.at(WORD_CRC_FILE), QStringLiteral("crc file           : 0x352441c2"));
    QCOMPARE(lines.at(WORD_APP_FW_DATE), QStringLiteral("app fw date        : 0x20012017"));
    // build() leaves this word at zero, which shows that values are printed without padding.
    QCOMPARE(lines.at(WORD_BOOT_DATE), QStringLiteral("boot date          : 0x0"));
}

void TestUploadFile::firmwareName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path"); // empty: refused

    QTest::newRow("plain") << "board.upd" << "/srv/fw/board.upd";
    QTest::newRow("allowed characters") << "A-b_c.1.2.upd" << "/srv/fw/A-b_c.1.2.upd";
    QTest::newRow("parent folder") << "../board.upd" << "";
    QTest::newRow("sub folder") << "sub/board.upd" << "";
    QTest::newRow("absolute path") << "/etc/board.upd" << "";
    QTest::newRow("backslash") << "..\\board.upd" << "";
    QTest::newRow("drive letter") << "C:board.upd" << "";
    // Names no other folder, yet is refused: two dots in a row are not accepted anywhere in a
    // name.
    QTest::newRow("double dot inside") << "a..b.upd" << "";
    QTest::newRow("only the extension") << ".upd" << "";
    QTest::newRow("other extension") << "board.bin" << "";
    QTest::newRow("upper-case extension") << "board.UPD" << "";
    // Guards against a pattern that ends in $, which would also match just before a final newline.
    QTest::newRow("trailing newline") << "board.upd\n" << "";
    QTest::newRow("extension not last") << "board.upd.sh" << "";
    QTest::newRow("blank") << "my board.upd" << "";
    QTest::newRow("empty") << "" << "";
}

void TestUploadFile::firmwareName()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(isFirmwareName(name), !path.isEmpty());
    // An empty path is how firmwarePath() refuses a name, and it must agree with isFirmwareName().
    // The folder may end in a slash or not; the result is the same.
    QCOMPARE(firmwarePath(QStringLiteral("/srv/fw"), name), path);
    QCOMPARE(firmwarePath(QStringLiteral("/srv/fw/"), name), path);
}

void TestUploadFile::pieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastSize");
    QTest::addColumn<int>("progressBeforeLast");

    QTest::newRow("header only") << 256 << 2 << 128 << 50;
    // Shows that progress counts bytes, not pieces: 256 of 257 bytes are sent before the last
    // piece, which gives 99, while 2 of 3 pieces would give 66.
    QTest::newRow("one byte over a piece") << 257 << 3 << 1 << 99;
    // 394 full pieces of 128 bytes make 50432, leaving 28 for the last one. 50432 of 50460 bytes
    // is 99.9 percent, rounded down to 99, so 100 is not shown while a piece is outstanding.
    QTest::newRow("shipped size") << 50460 << 395 << 28 << 99;
    QTest::newRow("largest") << int(MaxFileSize) << 16384 << 128 << 99;
}

void TestUploadFile::pieces()
{
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(int, lastSize);
    QFETCH(int, progressBeforeLast);

    const QByteArray file = TestUpd::payload(size, 7);
    QCOMPARE(pieceCount(size), count);
    QCOMPARE(progressBefore(0, size), 0);
    QCOMPARE(progressBefore(count - 1, size), progressBeforeLast);
    QCOMPARE(piece(file, count - 1).size(), lastSize);
    QByteArray joined;
    for (int i = 0; i < count; ++i)
        joined += piece(file, i);
    // Joining the pieces must restore the file exactly; as the payload bytes vary, a lost,
    // repeated or swapped piece would show.
    QCOMPARE(joined, file);
}

QTEST_GUILESS_MAIN(TestUploadFile)
#include "tst_uploadfile.moc"
