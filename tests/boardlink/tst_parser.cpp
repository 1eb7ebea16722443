/*
 * Feeds raw answer bytes to JZKDevice::parseCommand and checks what the device and its parts hold
 * afterwards. An answer starts with a command byte and a result byte, and most tables pair one
 * answer with the expected state and log lines. The tests first store other values, so that data
 * kept, cleared or overwritten can be told apart. Each test row gets a fresh catalogue and a clock
 * that stands still, both set up before device() builds the device under test.
 */
#include "jzkanswerparser.h"
#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkfeatures.h"
#include "jzkregister.h"
#include "tst_device_catalogue.h"

#include <QtTest>

namespace {

qint64 g_now = 0;
// The clock scope is given a plain function pointer, which cannot carry state, so the time is kept
// in the global above.
qint64 fakeNow() { return g_now; }

// Some answers below contain a space between groups; fromHex skips characters that are not hex
// digits.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Expected log lines: "C:" critical, "W:" warning, then the text.
void expectMessages(const QStringList &messages)
{
    for (const QString &m : messages) {
        const QtMsgType type = m.startsWith(QLatin1String("C:")) ? QtCriticalMsg : QtWarningMsg;
        // The text after the two-letter prefix must match the logged line exactly, and a message
        // that never comes fails the test. This is how the tables prove that a short answer was
        // reported.
        QTest::ignoreMessage(type, qPrintable(m.mid(2)));
    }
}

QStringList g_log;
// Nothing is passed on to the previous handler, so while this one is installed the log goes only
// into g_log. Whoever installs it has to put the old handler back.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &msg) { g_log.append(msg); }

// A board-user record: position, state, type, mode, 9 code bytes.
const char *UserRecord1 = "0001" "00aa" "03" "02" "deadbeef0102030405";
// A record is 2 + 2 + 1 + 1 + 9 = 15 bytes. With the three bytes in front (command, result,
// action) an answer holding one record is 18 bytes long.
const char *UserRecord2 = "0002" "0000" "04" "01" "111111111111111111";
const char *UserRecord3 = "0003" "00aa" "05" "00" "222222222222222222";

} // namespace

class TestParser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusAnswers_data();
    void statusAnswers();
    void boardInformation_data();
    void boardInformation();
    void statesOfVinta2AreMasked();
    void boardUserAnswers_data();
    void boardUserAnswers();
    void boardUserPages();
    void boardUserCodesStayOutOfTheLog();
    void timerAnswers_data();
    void timerAnswers();
    void timerPages();
    void timersWithoutPartStillSetServiceStatus();
    void passwordAnswers_data();
    void passwordAnswers();
    void inputAnswers_data();
    void inputAnswers();
    void digitalInputsAndOutputs();
    void registerAnswers_data();
    void registerAnswers();
    void opModeAnswers();
    void serviceStatus_data();
    void serviceStatus();
    void everyPrefixIsSafe();

private:
    // The fixture owns the device, and each call destroys the one made before. A pointer from an
    // earlier call must not be used after the next call.
    JZKDevice *device(int classId = 1, const char *type = "kora1")
    {
        m_dev.reset(new JZKDevice(0, 1, 2, classId, QString(), QString(), QLatin1String(type)));
        return m_dev.data();
    }

    std::unique_ptr<DeviceCatalogue> m_cat;
    std::unique_ptr<JZKDevice::TimeSourceScope> m_clock;
    QScopedPointer<JZKDevice> m_dev;
};

void TestParser::init()
{
    m_cat.reset(new DeviceCatalogue);
    // When this check fails, Qt Test does not run the test function, so no device is built on a
    // catalogue that failed to load.
    QVERIFY(m_cat->ok);
    // The clock stands still: an entry stamped by the answer is fresh, and
    // with an unknown gate state (offline time-out 0) only a stamp makes it so.
    g_now = 1000000;
    m_clock.reset(new JZKDevice::TimeSourceScope(&fakeNow));
}

void TestParser::cleanup()
{
    // Taken down in the reverse order of set-up: the device goes first, while the clock scope and
    // the catalogue it was built under still exist.
    m_dev.reset();
    m_clock.reset();
    m_cat.reset();
}

// --- status ---------------------------------------------------------------------

void TestParser::statusAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("stamped");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // Every entry is prefilled with aa bb cc (not stamped) first.
    QTest::newRow("automation") << hex("0300010500") << 1 << hex("0500") << true << none;
    // One of the two data bytes is missing. The entry does not keep aa bb or take the 05: it
    // becomes ff 00 and is stamped all the same.
    QTest::newRow("automation short") << hex("03000105") << 1 << hex("ff00") << true
                                      << QStringList{"C:[JZKDevice]: eAutomation response error!"};
    // A refused status keeps what was stored, not stamped.
    QTest::newRow("automation refused") << hex("030101") << 1 << hex("aabb") << false << none;
    // Status 19 shows that all eight prefilled bytes survive a refusal, whereas entry 1 holds only
    // the first two of them.
    QTest::newRow("refused keeps the entry") << hex("03ff13") << 19 << hex("aabbcc0000000000") << false << none;
    QTest::newRow("refused too short") << hex("0301") << 1 << hex("aabb") << false
                                       << QStringList{"W:[JZKDevice]: Status answer too short (2 bytes, 3 needed), ignored"};
    QTest::newRow("status 0") << hex("0300000708") << 0 << hex("0708") << true << none;
    // Unlike the short automation answer, a short status 0 answer leaves both the stored bytes and
    // the missing stamp as they were.
    QTest::newRow("status 0 short") << hex("03000007") << 0 << hex("aabb") << false
                                    << QStringList{"W:[JZKDevice]: Status 0 answer too short (4 bytes, 5 needed), ignored"};
    QTest::newRow("mains") << hex("030002010203") << 2 << hex("010203") << true << none;
    // Two of the three bytes are enough for mains: the third is filled with zero. With one byte,
    // as in the next row, the entry is emptied but still stamped.
    QTest::newRow("mains two bytes") << hex("0300020102") << 2 << hex("010200") << true << none;
    QTest::newRow("mains short") << hex("03000201") << 2 << QByteArray() << true
                                 << QStringList{"C:[JZKDevice]: eMainsPower response error!"};
    QTest::newRow("errors") << hex("0300030c") << 3 << hex("0c") << true << none;
    QTest::newRow("errors short") << hex("030003") << 3 << QByteArray() << true
                                  << QStringList{"C:[JZKDevice]: eErrors response error!"};
    // The input bits (and output bits) are kept for the inputs pages.
    QTest::newRow("command inputs") << hex("0300050102") << 5 << hex("0102") << true << none;
    QTest::newRow("status 4") << hex("03000481") << 4 << hex("81") << true << none;
    // Security takes one to three bytes and drops the rest, so the 04 is cut off here.
    QTest::newRow("security long") << hex("03000601020304") << 6 << hex("010203") << true << none;
    QTest::newRow("security one") << hex("03000601") << 6 << hex("01") << true << none;
    QTest::newRow("security short") << hex("030006") << 6 << QByteArray() << true
                                    << QStringList{"C:[JZKDevice]: eSecurity response error!"};
    // Status 7 has an entry that can be asked for but no parser, so the answer leaves it empty and
    // without a stamp.
    QTest::newRow("status 7") << hex("03000701") << 7 << QByteArray() << false
                              << QStringList{"C:[JZKDevice]: Invalid status to parse: 7"};
    // The entry holds at most 29 bytes; the other 11 of the 40 sent are dropped.
    QTest::newRow("status 17 long") << hex("030011") + QByteArray(40, '\x07') << 17
                                    << QByteArray(29, '\x07') << true << none;
    QTest::newRow("status 17 empty") << hex("030011") << 17 << QByteArray() << true << none;
    QTest::newRow("status 19") << hex("0300130102") << 19 << hex("0102") << true << none;
    // Status 20 is out of range and has no entry of its own to look at, so the row checks that
    // entry 1 was left alone.
    QTest::newRow("status 20") << hex("030014") << 1 << hex("aabb") << false
                               << QStringList{"C:[JZKDevice] Status type invalid: 20",
                                              "C:[JZKDevice]: Invalid status to parse: 20"};
}

void TestParser::statusAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QByteArray, entry);
    QFETCH(bool, stamped);
    QFETCH(QStringList, messages);

    JZKDevice *dev = device();
    // Eight data bytes behind the three-byte head make 11 bytes, which is just what the board
    // information answer (16) needs. Statuses 4 and 5 are not prefilled.
    for (int s : {0, 1, 2, 3, 6, 16, 17, 18, 19})
        dev->parseCommand(hex("0300") + char(s) + hex("aabbcc0000000000"));
    // Invalidating removes the stamps but keeps the data, as the next line checks. Without it
    // every prefilled entry would still count as fresh and the stamped column would prove nothing.
    dev->invalidateAllStatuses();
    QCOMPARE(dev->statusData(1), hex("aabb"));

    expectMessages(messages);
    dev->parseCommand(answer);
    QCOMPARE(dev->statusData(status), entry);
    QCOMPARE(dev->isStatusFresh(status), stamped);
}

void TestParser::boardInformation_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("classCode");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("major");

    // The bytes 01 2c give the serial number 1 * 256 + 44 = 300, and 02 0d 00 give version 2.13.0.
    // The last byte does not show up in the checked values.
    QTest::newRow("version 2.13.0") << hex("030010070001 2c020d0000") << 7 << 300
                                    << QStringLiteral("2.13.0") << 2;
    // The same byte ff reads as 255 in the version text but as -1 in firmwareMajor, and -1 is the
    // value that means no board information. Class code and serial are stored nevertheless.
    QTest::newRow("major 0xff: no board information") << hex("03001007000102ff010200") << 7 << 258
                                                      << QStringLiteral("255.1.2") << -1;
    QTest::newRow("short: nothing stored") << hex("0300100700012c020d00") << 0 << 0
                                           << QStringLiteral("0.0.0") << -1;
}

void TestParser::boardInformation()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, classCode);
    QFETCH(int, serial);
    QFETCH(QString, version);
    QFETCH(int, major);

    JZKDevice *dev = device();
    // Only the row with 10 bytes expects the warning; announcing it for the others would make them
    // fail.
    if (answer.size() < 11)
        QTest::ignoreMessage(QtWarningMsg,
                             "[JZKDevice]: Board information answer too short (10 bytes, 11 needed), ignored");
    dev->parseCommand(answer);
    QCOMPARE(dev->boardClassCode(), classCode);
    QCOMPARE(dev->serialNumber(), serial);
    QCOMPARE(dev->firmwareVersionText(), version);
    QCOMPARE(int(dev->firmwareMajor()), major);
    QCOMPARE(dev->hasBoardInfo(), major != -1);
}

void TestParser::statesOfVinta2AreMasked()
{
    // The same answer goes to two classes. For vinta2 data bytes 4 to 7 must be stored as zero,
    // while kora1 keeps 11 22 33 44; the bytes around them stay the same in both.
    const QByteArray answer = hex("030012" "00000100" "11223344" "55");
    device(2, "vinta2")->parseCommand(answer);
    QCOMPARE(m_dev->statusData(18), hex("00000100" "00000000" "55"));
    device()->parseCommand(answer);
    QCOMPARE(m_dev->statusData(18), hex("00000100" "11223344" "55"));
}

// --- board users ------------------------------------------------------------------

void TestParser::boardUserAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("first"); // position, state, type, mode of users[0]
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("counts"); // max, used, codeFound
    QTest::addColumn<QStringList>("messages");

    // The value -1 stands for not known. It replaces even the maximum of 9 set before parsing, so
    // each of these answers clears the part first, including refused, short and unsupported ones.
    const QList<int> unset{-1, -1, -1};
    const QStringList none;
    QTest::newRow("info") << hex("070000" "0000" "0064" "0000" "0005") << QList<int>() << 0
                          << QList<int>{100, 5, -1} << none;
    QTest::newRow("info short") << hex("070000" "00000064") << QList<int>() << 0 << unset
                                << QStringList{"W:[JZKDevice]: Board users info answer too short (7 bytes, 11 needed), ignored"};
    // An add answer carries only the position, so the entry gets 5 and leaves state, type and mode
    // at -1.
    QTest::newRow("add") << hex("0700030005") << QList<int>{5, -1, -1, -1} << 1 << unset << none;
    QTest::newRow("acquire at") << hex("070004") + hex(UserRecord1) << QList<int>{1, 170, 3, 2} << 1
                                << unset << none;
    // Result f0 still yields an entry with the position, whereas result 01 in the next row yields
    // none.
    QTest::newRow("acquire, nothing heard") << hex("07f0040005") << QList<int>{5, -1, -1, -1} << 1
                                            << unset << none;
    QTest::newRow("acquire refused") << hex("0701080005") << QList<int>() << 0 << unset << none;
    QTest::newRow("get") << hex("070005") + hex(UserRecord2) << QList<int>{2, 0, 4, 1} << 1 << unset
                         << none;
    QTest::newRow("get short record") << hex("070005") + hex(UserRecord2).left(14) << QList<int>()
                                      << 0 << unset
                                      << QStringList{"W:[JZKDevice]: Board user get answer too short (17 bytes, 18 needed), ignored"};
    // A search answer has no type byte: found flag 01, position 7, state aa = 170, mode 2. The
    // type therefore stays -1.
    QTest::newRow("search found") << hex("070006" "01" "0007" "00aa" "02") << QList<int>{7, 170, -1, 2}
                                  << 1 << QList<int>{-1, -1, 1} << none;
    // Not found is stored as 0, which differs from the -1 of a part that has no search answer.
    QTest::newRow("search not found") << hex("07000600") << QList<int>() << 0
                                      << QList<int>{-1, -1, 0} << none;
    QTest::newRow("remove") << hex("0700020001") << QList<int>() << 0 << unset << none;
    QTest::newRow("unsupported") << hex("07000b") << QList<int>() << 0 << unset
                                 << QStringList{"W:[JZKDevice]: BU - unsupported actionId!"};
}

void TestParser::boardUserAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, first);
    QFETCH(int, count);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, messages);

    JZKDevice *dev = device();
    BoardUsers *part = dev->boardUsers();
    QVERIFY(part);
    part->setMaxUsersNum(9);
    // Type 99 occurs in no answer, so a leftover of this user would be seen in the count or in the
    // first entry.
    part->addUser(BoardUserEntry(1, 1, 99, 1, QByteArray("x")));

    expectMessages(messages);
    dev->parseCommand(answer);
    QCOMPARE(part->userCount(), count);
    QCOMPARE(QList<int>({part->maxUsersNum(), part->usedUsersNum(), part->codeFound()}), counts);
    if (count > 0) {
        const BoardUserEntry u = part->userAt(0);
        QCOMPARE(QList<int>({u.position(), u.state(), u.type(), u.mode()}), first);
    }
}

void TestParser::boardUserPages()
{
    JZKDevice *dev = device();
    BoardUsers *part = dev->boardUsers();
    part->addUser(BoardUserEntry(1, 1, 99, 1, QByteArray()));

    // Action 09 is the first page and clears the list, so the user added above is gone and only
    // the two records remain. Action 0a adds to the list.
    dev->parseCommand(hex("070009") + hex(UserRecord1) + hex(UserRecord2));
    QCOMPARE(part->userCount(), 2);
    QCOMPARE(part->userAt(0).code(), hex("deadbeef0102030405"));
    dev->parseCommand(hex("07000a") + hex(UserRecord3) + hex("0102")); // trailing bytes ignored
    QCOMPARE(part->userCount(), 3);
    QCOMPARE(part->userAt(2).position(), 3);
    dev->parseCommand(hex("07f00a")); // end of the list keeps what was read
    QCOMPARE(part->userCount(), 3);
    dev->parseCommand(hex("070009") + hex(UserRecord1).left(14)); // first page clears
    QCOMPARE(part->userCount(), 0);

    // Class 3 has no board users part. The page must be dropped with a critical message and
    // without using the missing part.
    QTest::ignoreMessage(QtCriticalMsg, "[JZKDevice]: BU - cannot update board users, NULL reference!");
    device(3, "bare")->parseCommand(hex("070009") + hex(UserRecord1));
}

void TestParser::boardUserCodesStayOutOfTheLog()
{
    JZKDevice *dev = device();
    // The buffer is shared with the prefix test, so lines left from there have to go before
    // counting.
    g_log.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    dev->parseCommand(hex("070009") + hex(UserRecord1));
    dev->parseCommand(hex("070005") + hex(UserRecord1));
    // The handler is put back before the checks, because a failing check returns at once and would
    // leave the capture installed for later tests.
    qInstallMessageHandler(previous);
    // The code did reach the device, and the next check finds two lines about storing a user. Only
    // then does the search for "dead", the start of the code, mean something.
    QCOMPARE(dev->boardUsers()->userAt(0).code(), hex("deadbeef0102030405"));
    QCOMPARE(g_log.filter(QStringLiteral("appendBUSingleUser")).size(), 2);
    for (const QString &line : qAsConst(g_log))
        QVERIFY2(!line.contains(QLatin1String("dead"), Qt::CaseInsensitive), qPrintable(line));
}

// --- timers -------------------------------------------------------------------------

void TestParser::timerAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("counts"); // maxTimers, usedTimers, maxSD, usedSD
    QTest::addColumn<QList<int>>("timer");  // fields of timers[0], empty when none
    QTest::addColumn<QList<int>>("day");    // fields of specialDays[0], empty when none
    QTest::addColumn<int>("serviceStatus");
    QTest::addColumn<QStringList>("messages");

    const QList<int> unset{-1, -1, -1, -1};
    const QStringList none;
    QTest::newRow("info") << hex("0800000502") << QList<int>{5, 2, -1, -1} << QList<int>()
                          << QList<int>() << 5 << none;
    // The counts are signed but the service status is not: ff gives a maximum of -1 and a service
    // status of 255.
    QTest::newRow("info signed") << hex("080000ff02") << QList<int>{-1, 2, -1, -1} << QList<int>()
                                 << QList<int>() << 255 << none;
    QTest::newRow("special days info") << hex("0800060a01") << QList<int>{-1, -1, 10, 1}
                                       << QList<int>() << QList<int>() << 10 << none;
    // Hours and minutes are packed decimal, so 08 30 17 45 reads as 8:30 to 17:45. State and
    // weekday mask are plain bytes: aa is 170 and 7f is 127.
    QTest::newRow("get weekly") << hex("080001" "01aa02083017457f") << unset
                                << QList<int>{1, 170, 2, 8, 30, 17, 45, 127} << QList<int>() << 1
                                << none;
    // The record is ignored as too short, yet its first data byte still becomes the service status
    // 1.
    QTest::newRow("get weekly short") << hex("080001" "01aa0208301745") << unset << QList<int>()
                                      << QList<int>() << 1
                                      << QStringList{"W:[JZKDevice]: Timer get answer too short (10 bytes, 11 needed), ignored"};
    QTest::newRow("add weekly") << hex("08000204") << unset
                                << QList<int>{4, -1, -1, -1, -1, -1, -1, -1} << QList<int>() << 4
                                << none;
    // The date is packed decimal as well: 26 12 25 gives year 26, month 12, day 25, followed by 08
    // 00 to 18 30.
    QTest::newRow("get special day") << hex("080007" "030126122508001830") << unset << QList<int>()
                                     << QList<int>{3, 1, 26, 12, 25, 8, 0, 18, 30} << 3 << none;
    // The position is signed like the counts: fe is stored as -2, while the service status reads
    // the same byte as 254.
    QTest::newRow("add special day") << hex("080008fe") << unset << QList<int>()
                                     << QList<int>{-2, -1, -1, -1, -1, -1, -1, -1, -1} << 254 << none;
    QTest::newRow("remove: nothing stored") << hex("08000403") << unset << QList<int>()
                                            << QList<int>() << 3 << none;
    // With a result other than 00, or with no data byte as in the next row, the service status
    // becomes 0 rather than keeping its old value.
    QTest::newRow("refused") << hex("080500") << unset << QList<int>() << QList<int>() << 0 << none;
    QTest::newRow("done without data") << hex("080003") << unset << QList<int>() << QList<int>() << 0
                                       << none;
}

void TestParser::timerAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, timer);
    QFETCH(QList<int>, day);
    QFETCH(int, serviceStatus);
    QFETCH(QStringList, messages);

    JZKDevice *dev = device();
    TimersFeature *part = dev->timers();
    QVERIFY(part);
    part->setMaxTimers(9);
    part->addTimer(TimerEntry(9, 9, 9, 9, 9, 9, 9, 9));
    // No row expects 77, so an answer that fails to set the service status is noticed. The 9s
    // above do the same for the counts and the timer fields.
    dev->jzkClass()->setServiceStatus(77);

    expectMessages(messages);
    dev->parseCommand(answer);
    QCOMPARE(QList<int>({part->maxTimers(), part->usedTimers(), part->maxSD(), part->usedSD()}), counts);
    // An empty expected list stands for no entry, so the timer added above must be gone in every
    // row, whether or not the answer brings a new one.
    QCOMPARE(part->timerCount(), timer.isEmpty() ? 0 : 1);
    QCOMPARE(part->timerSDCount(), day.isEmpty() ? 0 : 1);
    if (!timer.isEmpty()) {
        const TimerEntry t = part->timerAt(0);
        QCOMPARE(QList<int>({t.position(), t.state(), t.mode(), t.startHour(), t.startMinute(),
                             t.endHour(), t.endMinute(), t.weekdayMask()}),
                 timer);
    }
    if (!day.isEmpty()) {
        const TimerSDEntry d = part->timerSDAt(0);
        QCOMPARE(QList<int>({d.position(), d.mode(), d.year(), d.month(), d.day(), d.startHour(),
                             d.startMinute(), d.endHour(), d.endMinute()}),
                 day);
    }
    QCOMPARE(int(dev->jzkClass()->serviceStatus()), serviceStatus);
}

void TestParser::timerPages()
{
    JZKDevice *dev = device();
    TimersFeature *part = dev->timers();
    const QByteArray weekly = hex("01aa02083017457f");
    const QByteArray special = hex("030126122508001830");

    // A weekly record takes 8 bytes, so 17 bytes hold two records and one byte left over, which is
    // ignored.
    dev->parseCommand(hex("08000c") + weekly + weekly + hex("07")); // 17 data bytes
    QCOMPARE(part->timerCount(), 2);
    QCOMPARE(int(dev->jzkClass()->serviceStatus()), 1); // the first data byte
    dev->parseCommand(hex("08000d") + weekly);
    QCOMPARE(part->timerCount(), 3);
    // Result f0 marks the end of the list and must not clear what the earlier pages stored.
    dev->parseCommand(hex("08f00d"));
    QCOMPARE(part->timerCount(), 3);

    dev->parseCommand(hex("08000e") + special);
    QCOMPARE(part->timerSDCount(), 1);
    QCOMPARE(part->timerCount(), 0); // a first page clears both lists
    // A special day takes 9 bytes: 9 + 8 bytes hold one whole record, and the cut one is not
    // stored.
    dev->parseCommand(hex("08000f") + special + special.left(8));
    QCOMPARE(part->timerSDCount(), 2);
    QCOMPARE(part->timerSDAt(1).day(), 25);
}

void TestParser::timersWithoutPartStillSetServiceStatus()
{
    // The vinta2 class has no timers part, but the service status belongs to the class object and
    // must be set even though the timer data has nowhere to go.
    JZKDevice *dev = device(2, "vinta2");
    QTest::ignoreMessage(QtCriticalMsg, "[JZKDevice]: Timers, NULL reference!");
    dev->parseCommand(hex("08000007"));
    QCOMPARE(int(dev->jzkClass()->serviceStatus()), 7);

    // For a class id and type name that are not in use elsewhere here, only the message and a
    // normal return are checked. The status is not read back.
    JZKDevice none(0, 1, 2, 42, QString(), QString(), QStringLiteral("missing"));
    QTest::ignoreMessage(QtCriticalMsg, "[JZKDevice]: Timers, NULL reference!");
    none.parseCommand(hex("08000007"));
}

// --- password ---------------------------------------------------------------------------

void TestParser::passwordAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("password");

    // The password is kept as the packed value 0x1234, which is 4660 as a plain number, and is not
    // turned into 1234.
    QTest::newRow("get") << hex("090000011234") << 1 << 0x1234;
    QTest::newRow("get short") << hex("0900000112") << -1 << -1;
    QTest::newRow("set") << hex("090001") << -1 << -1;
    QTest::newRow("refused get") << hex("090100011234") << -1 << -1;
}

void TestParser::passwordAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, enabled);
    QFETCH(int, password);
    JZKDevice *dev = device();
    PasswordFeature *part = dev->password();
    // Values other than -1 are set first. The -1 in the short, set and refused rows therefore
    // comes from parsing: each of them drops an old password.
    part->setEnabled(0);
    part->setPassword(99);
    if (answer.size() == 5)
        QTest::ignoreMessage(QtWarningMsg,
                             "[JZKDevice]: Password get answer too short (5 bytes, 6 needed), ignored");
    dev->parseCommand(answer);
    QCOMPARE(part->enabled(), enabled);
    QCOMPARE(part->password(), password);
}

// --- inputs and outputs ---------------------------------------------------------------------

void TestParser::inputAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("values");

    const QList<int> before{11, 0, 0, 0};
    // Selector ff brings all four inputs, two bytes each, high byte first: 01 90 is 400. The data
    // must be exactly 8 bytes long, so one byte less or more changes nothing.
    QTest::newRow("all analog") << hex("0a00ff" "0001" "0190" "ffff" "0000") << QList<int>{1, 400, 65535, 0};
    QTest::newRow("analog one byte short") << hex("0a00ff" "0001" "0190" "ffff" "00") << before;
    QTest::newRow("analog one byte long") << hex("0a00ff" "0001" "0190" "ffff" "000000") << before;
    // Selectors count from 1 and values from 0, so selector 3 sets the value at index 2 and leaves
    // the 11 at index 0.
    QTest::newRow("one input") << hex("0a00030190") << QList<int>{11, 0, 400, 0};
    QTest::newRow("one input short") << hex("0a000301") << before;
    QTest::newRow("input beyond the class") << hex("0a00080190") << before;
    QTest::newRow("refused") << hex("0a01030190") << before;
    QTest::newRow("unknown selector") << hex("0a00090190") << before;
}

void TestParser::inputAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, values);
    JZKDevice *dev = device();
    const JZKClassPtr c = dev->jzkClass();
    // A non-zero start value at index 0 shows that ignored answers do not reset the inputs.
    c->setInputValue(0, 11);
    dev->parseCommand(answer);
    QList<int> got;
    for (int i = 0; i < 4; ++i)
        got.append(c->getInputValue(quint8(i)));
    QCOMPARE(got, values);
}

void TestParser::digitalInputsAndOutputs()
{
    JZKDevice *vinta = device(2, "vinta2");
    // The vinta2 inputs come as bits in two bytes under selector 00: 00 05 gives 0x05. The
    // four-byte answer below has the wrong length and must not change them.
    vinta->parseCommand(hex("0a00000005"));
    QCOMPARE(vinta->jzkClass()->inputBits(), quint8(0x05));
    vinta->parseCommand(hex("0a000005")); // wrong length
    QCOMPARE(vinta->jzkClass()->inputBits(), quint8(0x05));

    // From here on the vinta pointer is dangling, because device() has replaced the object.
    JZKDevice *kora = device();
    kora->parseCommand(hex("0a00030190"));
    // For kora1 the bits are derived from the values: the input at index 2 is 400, not zero, which
    // gives 1 << 2 = 0x04.
    QCOMPARE(kora->jzkClass()->inputBits(), quint8(0x04)); // input 2 is non-zero
    kora->parseCommand(hex("0b0005"));
    QCOMPARE(kora->jzkClass()->outputBits(), quint8(0x05));
    // An answer one byte too long and a refused one must both leave the output bits at 0x05.
    kora->parseCommand(hex("0b000700"));
    kora->parseCommand(hex("0b0107"));
    QCOMPARE(kora->jzkClass()->outputBits(), quint8(0x05));
}

// --- registers and operating mode ---------------------------------------------------------------

void TestParser::registerAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("opMode");

    // The id is in bytes 2 and 3, and byte 5 gives the width of the value, which comes last: here
    // one byte, 03. Register 6 also sets the current operating mode.
    QTest::newRow("op mode register") << hex("200000061801000a03") << 6 << 3 << true << 3;
    // Read as a signed byte, a0 would be -96; the id must come out as 160. The value is two bytes
    // wide, 01 2c = 300.
    QTest::newRow("high id read unsigned") << hex("200000a0180200000190012c") << 160 << 300 << true << 0;
    QTest::newRow("two-byte id") << hex("2000012c000201f4") << 300 << 500 << true << 0;
    QTest::newRow("refused") << hex("2001000618010a0a03") << 6 << 0 << false << 0;
    QTest::newRow("no register id") << hex("200000") << 0 << 0 << false << 0;
    // The value cannot be read and stays 0, but the register is marked all the same, unlike after
    // a refusal.
    QTest::newRow("short value block") << hex("2000000618") << 6 << 0 << true << 0;
}

void TestParser::registerAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(bool, marked);
    QFETCH(int, opMode);
    // With the clock standing still, a register marked by the answer has age 0 and lies within
    // this time-out.
    m_cat->data->settingTimeout = 1000;
    JZKDevice *dev = device();
    dev->parseCommand(answer);
    // Id 0 stands for an answer without an id, so there is no register to look up. For the other
    // ids the catalogue must have the register, since the result is used without a check.
    if (id) {
        QCOMPARE(dev->registerById(id)->value(), value);
        QCOMPARE(dev->isRegisterFresh(id), marked);
    }
    QCOMPARE(int(dev->currentOpMode()), opMode);
}

void TestParser::opModeAnswers()
{
    JZKDevice *dev = device();
    dev->setCurrentOpMode(2);
    // Result 00 confirms the mode set before: it stays 2, and the previous mode becomes 255,
    // meaning there is nothing to go back to.
    dev->parseCommand(hex("300002"));
    QCOMPARE(dev->currentOpMode(), quint8(2));
    QCOMPARE(dev->previousOpMode(), quint8(255));

    // Mode 6 is set ahead of the answer, with 2 remembered as the previous mode. Result 03 refuses
    // it, so the device returns to 2 and forgets the previous mode again.
    dev->setCurrentOpMode(6);
    dev->parseCommand(hex("3003"));
    QCOMPARE(dev->currentOpMode(), quint8(2));
    QCOMPARE(dev->previousOpMode(), quint8(255));
}

// --- service status -------------------------------------------------------------------------------

void TestParser::serviceStatus_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    // The status is the fourth byte, here 00; the 05 behind it is not looked at. Refused answers
    // and answers too short for that byte give 0.
    QTest::newRow("done with status") << hex("6000060005") << 0;
    QTest::newRow("status byte") << hex("60000605") << 5;
    QTest::newRow("done, too short") << hex("600006") << 0;
    QTest::newRow("refused") << hex("60010605") << 0;
}

void TestParser::serviceStatus()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    JZKDevice *dev = device();
    // No row expects 9, so an old status that survives the answer is noticed.
    dev->jzkClass()->setServiceStatus(9);
    dev->parseCommand(answer);
    QCOMPARE(int(dev->jzkClass()->serviceStatus()), status);
    // The static function must agree with what parseCommand stored, so callers can use either.
    QCOMPARE(int(JZKAnswerParser::serviceStatusOf(answer)), status);
}

// Every prefix of every answer layout is parsed without reading past it (the
// sanitizer builds turn a read past the payload into a failure).
void TestParser::everyPrefixIsSafe()
{
    const QList<QByteArray> answers{
        hex("030010070001 2c020d0000"), hex("0300120000010011223344"), hex("0300060102"),
        hex("070000" "0000006400000005"), hex("070005") + hex(UserRecord1),
        hex("070006" "01" "0007" "00aa" "02"), hex("07f0040005"), hex("070009") + hex(UserRecord1),
        hex("080001" "01aa02083017457f"), hex("080007" "030126122508001830"),
        hex("0800000502"), hex("090000011234"), hex("0a00ff0001019000ff0000"),
        hex("0a00030190"), hex("0b0005"), hex("2000000618010a0a03"), hex("300002"),
        hex("60000605")};
    // Cut answers set off many warnings, which the capture keeps out of the test output. No check
    // inside the loops can return early, so the handler is put back at the end.
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    for (const QByteArray &answer : answers) {
        // The range runs from the empty answer to the whole one. For a shorter n, left() makes a
        // copy, so the bytes cut off do not lie behind the data being parsed.
        for (int n = 0; n <= answer.size(); ++n) {
            // A new device for each prefix keeps one answer from affecting the next. The two
            // classes also cover the paths with a timers part and without one.
            device()->parseCommand(answer.left(n));
            device(2, "vinta2")->parseCommand(answer.left(n));
        }
    }
    qInstallMessageHandler(previous);
}

QTEST_GUILESS_MAIN(TestParser)
#include "tst_parser.moc"
