// The board simulator as a process: real frames over TCP and over a socat pty pair, the
// answers read back by the device's own answer parser, paged lists, time-driven behaviour,
// every fault switch, the control channel and the frame log.

#include "boardsimprocess.h"
#include "faults.h"
#include "firmwareimage.h"
#include "wireframe.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkfeatures.h"
#include "jzkpacket.h"
#include "jzkregister.h"
#include "shareddata.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Runs the board simulator as a separate process, sends it command frames over a socket and checks
// what comes back: raw bytes, timing, result codes and the state a device object holds after
// parsing the answer. One simulator and one TCP connection are set up before the first test and
// shared by the tests, so board state carries over from one test to the next. Faults do not carry
// over, because they are cleared after each test, and a lost connection is opened again there.
// Tests that change a board therefore either undo the change or leave a state that the later ones
// expect. The serial line and the startup errors use simulator processes of their own.
const quint16 Gateway = 0x5001;
const quint16 MainGate = 0x0101;
const quint16 SideGate = 0x0102;

// Spaces in the text only group the digits and are dropped first, so "07 05 0005" gives the four
// bytes 07 05 00 05.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The lines of the simulator's frame log.
QStringList logLines(const BoardSimProcess &sim)
{
    QFile f(sim.frameLogPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What arrived for one request: every byte, the reads they came in and the answer frame.
struct Received
{
    // Holds everything read since the request was written, including garbage and frames that
    // belong to other requests, so tests can look at the raw stream.
    QByteArray bytes;
    int reads = 0;
    qint64 elapsedMs = 0;
    // Frames in order of arrival, kept even when they are invalid or carry another sequence
    // number. The tests for stale and glued answers depend on that.
    QList<JZKPacket> frames;
    bool answered = false;
    // A placeholder until a matching frame arrives; it means something only when answered is true.
    JZKPacket answer{quint16(0)};
};

// Sends the request and reads until a frame with its sequence number arrives or waitMs passes.
Received exchange(QIODevice &link, const JZKPacket &request, int waitMs = 2000)
{
    Received r;
    QElapsedTimer t;
    t.start();
    // Throws away what an earlier exchange left unread, such as an answer that came after its
    // timeout. Without this, bytes and reads would not describe this request alone.
    link.readAll();
    link.write(request.toFrame());
    QByteArray pending;
    while (!r.answered && t.elapsed() < waitMs) {
        // The remaining time is computed after the loop condition was checked and can already be
        // zero or less. Qt takes -1 as "wait without limit", so with waitMs 300 and 301 ms elapsed
        // the call could block; the lower bound of 1 prevents that. A wait that fails only goes
        // back to the loop condition, so the clock decides when to give up.
        if (!link.bytesAvailable() && !link.waitForReadyRead(int(qMax<qint64>(1, waitMs - t.elapsed()))))
            continue;
        const QByteArray chunk = link.readAll();
        if (chunk.isEmpty())
            continue;
        ++r.reads;
        r.bytes += chunk;
        pending += chunk;
        // The cutter works on pending itself, so the start of a frame that is not yet complete
        // stays there and is joined with the next chunk. The untouched stream is kept apart in
        // r.bytes.
        for (const QByteArray &frame : WireFrame::cut(&pending)) {
            const JZKPacket p(frame);
            r.frames.append(p);
            // Only a valid frame with the request's own sequence number counts as the answer. The
            // inner loop still goes on to the end of the chunk, so further frames in the same read
            // are recorded as well.
            if (p.isValid() && p.sequence() == request.sequence()) {
                r.answered = true;
                r.answer = p;
            }
        }
    }
    r.elapsedMs = t.elapsed();
    return r;
}

// Tests that need the sequence number afterwards keep the returned packet and call exchange
// themselves, since ask gives back only what was received.
JZKPacket request(quint16 address, const QByteArray &command)
{
    JZKPacket p(address);
    p.appendCommand(command);
    return p;
}

// Gives position:state:type:mode:code, with the code in hex. Fields that an answer did not carry
// show up as -1 and a missing code as nothing, as in "10:-1:-1:-1:" after a user was added.
QString userText(const BoardUserEntry &u)
{
    return QStringLiteral("%1:%2:%3:%4:%5").arg(u.position()).arg(u.state()).arg(u.type()).arg(u.mode())
        .arg(QString::fromLatin1(u.code().toHex()));
}

} // namespace

// Fixture for all tests here. The simulator, the socket and the catalogue data live as long as the
// object, while parser devices are made anew for the single checks.
class TstBoardSimProcess : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, and a slot ending in _data feeds the
    // one it is named after. The order matters because the boards remember:
    // gateMovesAndCountsManeuvers, for instance, needs the gate in state 17 when it starts.
    void initTestCase();
    void cleanup();
    void answersReadByTheParser_data();
    void answersReadByTheParser();
    void pagedListsEndWithF0_data();
    void pagedListsEndWithF0();
    void gateMovesAndCountsManeuvers();
    void registerWriteIsBounded();
    void acquisitionWaitsForTransmitter();
    void firmwareUpgradeAndReboot();
    void faultDelayAndDrops();
    void faultSequenceAndBytes();
    void faultSplit();
    void faultRefuseAndSilent();
    void faultCloses();
    void controlChangesBoards();
    void commandFileIsRun();
    void frameLogRecordsBothDirections();
    void requestWithBadCrcIsDropped();
    void serialLinkOverPty();
    void startupErrors_data();
    void startupErrors();

private:
    JZKDevice *device(quint16 address);
    Received ask(quint16 address, const char *command, int waitMs = 2000);
    bool reconnect();

    QString commandFile() const { return m_commandDir.filePath(QStringLiteral("commands")); }

    QTemporaryDir m_catalogueDir;
    QTemporaryDir m_commandDir;
    SharedData m_data;
    // Declared after m_data, whose address it is given, so it is destroyed before the data it
    // refers to. Keep this order.
    std::unique_ptr<SharedData::Scope> m_scope;
    BoardSimProcess m_sim;
    QTcpSocket m_link;
    // Owns the devices that device() hands out as raw pointers. They stay valid until the fixture
    // goes, and as the last member this list is destroyed first, while the catalogue data still
    // exists.
    QList<std::shared_ptr<JZKDevice>> m_devices;
};

void TstBoardSimProcess::initTestCase()
{
    // The parser's device needs the catalogue: the shipped files, read from a copy.
    QDir files(QStringLiteral(JZK_SOURCE_FILES_DIR));
    // The copies go to a temporary directory, so nothing that happens to the catalogue during the
    // tests can touch the source files.
    for (const QString &name : files.entryList({QStringLiteral("*.xml")}, QDir::Files))
        QVERIFY(QFile::copy(files.filePath(name), m_catalogueDir.filePath(name)));
    m_scope.reset(new SharedData::Scope(&m_data));
    m_data.setDir(m_catalogueDir.path());
    m_data.setConfigFileName(QStringLiteral("config.xml"));
    m_data.setDataFileName(QStringLiteral("data.xml"));
    m_data.setMappingFileName(QStringLiteral("mapping.xml"));
    QVERIFY(m_data.initialize(false));

    // This one process serves all TCP tests. The command file's path must be fixed now because it
    // is a start argument; commandFileIsRun appends to the file much later.
    QVERIFY2(m_sim.start({}, QStringLiteral(JZK_SOURCE_FILES_DIR),
                         {QStringLiteral("--scenario"), QStringLiteral(JZK_TEST_DATA_DIR "/boards.json"),
                          QStringLiteral("--command-file"), commandFile()}),
             qPrintable(m_sim.error()));
    QVERIFY(reconnect());
}

// Runs after each test function and after each data row. A failed check leaves its function at
// once, so the line that switches a fault off may never be reached; clearing here keeps one
// failure from spreading to the tests after it. Reconnecting here lets faultCloses end with the
// link down.
void TstBoardSimProcess::cleanup()
{
    QCOMPARE(m_sim.control(QStringLiteral("fault clear")), QStringLiteral("ok"));
    if (m_link.state() != QAbstractSocket::ConnectedState)
        QVERIFY(reconnect());
}

bool TstBoardSimProcess::reconnect()
{
    // Drops the old connection at once, whatever state it is in, so that the socket is free to
    // connect again.
    m_link.abort();
    m_link.connectToHost(QHostAddress::LocalHost, m_sim.tcpPort());
    return m_link.waitForConnected(3000);
}

JZKDevice *TstBoardSimProcess::device(quint16 address)
{
    // The high byte of the address is the board class: 0x0101 >> 8 is 1 and 0x5001 >> 8 is 0x50,
    // or 80. The board info rows expect the same two numbers in the answers.
    const int classId = address >> 8;
    const QString model = address == Gateway ? QStringLiteral("pelix") : QStringLiteral("kora4");
    // Each call makes a new device that has parsed nothing yet, so its state comes only from the
    // answers the caller feeds to it.
    m_devices.append(std::make_shared<JZKDevice>(0, address, address, classId, QString(), QString(), model));
    return m_devices.last().get();
}

Received TstBoardSimProcess::ask(quint16 address, const char *command, int waitMs)
{
    return exchange(m_link, request(address, hex(command)), waitMs);
}

// The rows are not independent: they run from top to bottom against the same boards, and many use
// what an earlier row left behind. Result 0 means done and 3 means refused. Before moving or
// inserting a row, follow the state of the board through its neighbours.
void TstBoardSimProcess::answersReadByTheParser_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, quint16 address, const char *command, int result, const char *probe,
                  const char *expected) {
        QTest::newRow(name) << int(address) << hex(command) << result << QString::fromLatin1(probe)
                            << QString::fromLatin1(expected);
    };
    row("status 0", MainGate, "03 00", 0, "status0", "0000");
    row("status 1", MainGate, "03 01", 0, "gate", "17");
    row("status 2", MainGate, "03 02", 0, "status2", "016400");
    row("status 3", MainGate, "03 03", 0, "status3", "00");
    row("status 16", MainGate, "03 10", 0, "boardinfo", "2.13.0 300 1");
    row("status 16, gateway", Gateway, "03 10", 0, "boardinfo", "1.4.2 4711 80");
    // The first four data bytes are the total that gateMovesAndCountsManeuvers reads later:
    // 000005f0 is 1520.
    row("status 18", MainGate, "03 12", 0, "status18", "000005f0000000570000002a");
    row("status 9 is refused", MainGate, "03 09", 3, "status9", "");
    row("users info", MainGate, "07 00", 0, "userCounts", "100 10");
    row("user get", MainGate, "07 05 0005", 0, "users", "5:0:2:1:112233000000000000");
    row("user search", MainGate, "07 06 01 0a1b2c3d4e5f607102", 0, "userFound", "1 2:170:-1:2:");
    row("user search, unknown", MainGate, "07 06 01 ff", 0, "userFound", "0 ");
    // The answer carries only the new position. The ten users occupy places 0 to 9, so the first
    // free one is 10, and the next rows address it as 000a. The second removal is refused because
    // the first one has already emptied that place.
    row("user add", MainGate, "07 03 00 aa 01 02 beef", 0, "users", "10:-1:-1:-1:");
    row("user modify", MainGate, "07 07 000a 0000 01 03 beef", 0, "-", "");
    row("user remove", MainGate, "07 02 000a", 0, "-", "");
    row("user remove, empty place", MainGate, "07 02 000a", 3, "-", "");
    // Rows that wipe a whole list go to the side gate. The main gate has to keep its users, timers
    // and special days for pagedListsEndWithF0.
    row("users remove all", SideGate, "07 01", 0, "-", "");
    row("timers info", MainGate, "08 00", 0, "timerCounts", "16 3");
    // Places 0, 1 and 4 are taken, so the new timer gets 2, and the modify and remove rows name
    // 02. In the same way a special day gets 1, since 0 and 3 are in use.
    row("timer add", MainGate, "08 02 aa 01 06 00 07 00 7f", 0, "timers", "2:-1:-1:-1:-1:-1:-1:-1");
    row("timer modify", MainGate, "08 03 02 aa 02 06 00 07 30 7f", 0, "-", "");
    row("timer remove", MainGate, "08 04 02", 0, "-", "");
    row("timers remove all", SideGate, "08 05", 0, "-", "");
    row("special day add", MainGate, "08 08 01 27 05 01 00 00 12 00", 0, "specialDays", "1:-1:-1:-1:-1:-1:-1:-1:-1");
    row("special day modify", MainGate, "08 09 01 02 27 05 02 00 00 12 00", 0, "-", "");
    row("special day remove", MainGate, "08 0a 01", 0, "-", "");
    row("special days remove all", SideGate, "08 0b", 0, "-", "");
    row("timer get", MainGate, "08 01 01", 0, "timers", "1:170:2:12:0:13:15:96");
    row("special days info", MainGate, "08 06", 0, "sdCounts", "8 2");
    row("special day get", MainGate, "08 07 03", 0, "specialDays", "3:2:27:1:6:8:0:12:30");
    // The first data byte is the enabled flag and the next two are the number: 00 04d2 reads back
    // as "0 1234". The later row writes 01 10e1, which is "1 4321" again, the value that
    // controlChangesBoards looks for.
    row("password set", MainGate, "09 01 00 04d2", 0, "-", "");
    row("password get after set", MainGate, "09 00", 0, "password", "0 1234");
    row("password set back", MainGate, "09 01 01 10e1", 0, "-", "");
    row("password get", MainGate, "09 00", 0, "password", "1 4321");
    row("digital inputs", MainGate, "0a 00", 0, "inputs", "1 0 0 0 0 0 0 0");
    row("analog inputs", Gateway, "0a ff", 0, "inputs", "0 512");
    row("outputs", Gateway, "0b 00 00", 0, "outputs", "0 1");
    // Followed by a row that switches the output off, so the gateway ends up as the "outputs" row
    // found it.
    row("output on", Gateway, "0b 01 ff", 0, "outputs", "1 1");
    row("output off", Gateway, "0b 01 00", 0, "outputs", "0 1");
    row("register read", MainGate, "20 0001", 0, "register1", "40");
    row("register read, unknown", MainGate, "20 0063", 3, "-", "");
    row("op mode set", MainGate, "30 06", 0, "opmode", "6");
    row("op mode not listed", MainGate, "30 09", 3, "-", "");
    row("clock set", MainGate, "04 01 26 12 31 04 23 59 59", 0, "-", "");
    row("nop", MainGate, "00", 0, "-", "");
    row("stop", MainGate, "01", 0, "-", "");
    row("status 17", MainGate, "03 11", 0, "status17size", "4");
    row("status 19 without errors", MainGate, "03 13", 0, "status19", "");
    row("factory reset", SideGate, "05 00", 0, "-", "");
    row("reset errors", MainGate, "02 03", 0, "-", "");
    row("gate command not listed", MainGate, "10 0b", 3, "-", "");
    row("firmware service", MainGate, "60 0b", 0, "service", "0");
    row("gate command on the gateway", Gateway, "10 02", 3, "-", "");
}

// Checks the envelope of the answer first, then lets a new device parse it and compares one aspect
// of that device, named by the row's probe, with the expected text.
void TstBoardSimProcess::answersReadByTheParser()
{
    QFETCH(int, address);
    QFETCH(QByteArray, command);
    QFETCH(int, result);
    QFETCH(QString, probe);
    QFETCH(QString, expected);
    const Received r = exchange(m_link, request(quint16(address), command));
    QVERIFY(r.answered);
    QCOMPARE(r.answer.source(), quint16(address));
    QCOMPARE(r.answer.destination(), JZKPacket::HostAddress);
    QCOMPARE(r.answer.commandCount(), 1);
    QCOMPARE(quint8(r.answer.CommandAt(0).at(0)), quint8(command.at(0)));
    QCOMPARE(r.answer.resultCode(0), result);

    JZKDevice *d = device(quint16(address));
    d->parseCommand(r.answer.CommandAt(0));
    // A table of readers that run only when called, so a row touches just the one it names. The
    // entry "-" yields an empty string, for answers whose result code is all there is to check.
    const QMap<QString, std::function<QString()>> probes = {
        {QStringLiteral("-"), [] { return QString(); }},
        {QStringLiteral("status0"), [d] { return QString::fromLatin1(d->statusData(0).toHex()); }},
        {QStringLiteral("status2"), [d] { return QString::fromLatin1(d->statusData(2).toHex()); }},
        {QStringLiteral("status3"), [d] { return QString::fromLatin1(d->statusData(3).toHex()); }},
        {QStringLiteral("status9"), [d] { return QString::fromLatin1(d->statusData(9).toHex()); }},
        {QStringLiteral("status18"), [d] { return QString::fromLatin1(d->statusData(18).toHex()); }},
        {QStringLiteral("status19"), [d] { return QString::fromLatin1(d->statusData(19).toHex()); }},
        {QStringLiteral("status17size"), [d] { return QString::number(d->statusLength(17)); }},
        {QStringLiteral("gate"), [d] { return QString::number(d->gateStateId()); }},
        {QStringLiteral("boardinfo"), [d] {
             return QStringLiteral("%1 %2 %3").arg(d->firmwareVersionText()).arg(d->serialNumber()).arg(d->boardClassCode());
         }},
        {QStringLiteral("userCounts"), [d] {
             return QStringLiteral("%1 %2").arg(d->boardUsers()->maxUsersNum()).arg(d->boardUsers()->usedUsersNum());
         }},
        {QStringLiteral("users"), [d] {
             QStringList s;
             for (const BoardUserEntry &u : d->boardUsers()->users())
                 s << userText(u);
             return s.join(QLatin1Char(' '));
         }},
        {QStringLiteral("userFound"), [d] {
             const QList<BoardUserEntry> users = d->boardUsers()->users();
             // With no user found, the text still has its blank after the number, so the row for
             // an unknown code expects "0 " and not "0".
             return QStringLiteral("%1 %2").arg(d->boardUsers()->codeFound())
                 .arg(users.isEmpty() ? QString() : userText(users.first()));
         }},
        {QStringLiteral("timerCounts"), [d] {
             return QStringLiteral("%1 %2").arg(d->timers()->maxTimers()).arg(d->timers()->usedTimers());
         }},
        {QStringLiteral("sdCounts"), [d] { return QStringLiteral("%1 %2").arg(d->timers()->maxSD()).arg(d->timers()->usedSD()); }},
        {QStringLiteral("timers"), [d] {
             // The argument is an index into the device's list, not a position on the board. The
             // device has parsed a single answer, so index 0 is the entry from that answer; "timer
             // get" asks for place 1 and finds it here.
             const TimerEntry t = d->timers()->timerAt(0);
             return QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8").arg(t.position()).arg(t.state()).arg(t.mode())
                 .arg(t.startHour()).arg(t.startMinute()).arg(t.endHour()).arg(t.endMinute()).arg(t.weekdayMask());
         }},
        {QStringLiteral("specialDays"), [d] {
             const TimerSDEntry t = d->timers()->timerSDAt(0);
             return QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8:%9").arg(t.position()).arg(t.mode()).arg(t.year())
                 .arg(t.month()).arg(t.day()).arg(t.startHour()).arg(t.startMinute()).arg(t.endHour()).arg(t.endMinute());
         }},
        {QStringLiteral("password"), [d] {
             return QStringLiteral("%1 %2").arg(d->password()->enabled()).arg(d->password()->password());
         }},
        {QStringLiteral("inputs"), [d] {
             QStringList s;
             for (int i = 0; i < d->inputCount(); ++i)
                 s << QString::number(d->jzkClass()->getInputValue(quint8(i)));
             return s.join(QLatin1Char(' '));
         }},
        {QStringLiteral("outputs"), [d] {
             QStringList s;
             for (int i = 0; i < d->outputCount(); ++i)
                 s << QString::number(d->jzkClass()->getOutputValue(quint8(i)));
             return s.join(QLatin1Char(' '));
         }},
        {QStringLiteral("register1"), [d] { return QString::number(d->registerById(1)->value()); }},
        {QStringLiteral("opmode"), [d] { return QString::number(d->currentOpMode()); }},
        {QStringLiteral("service"), [d] { return QString::number(d->jzkClass()->serviceStatus()); }},
    };
    // Checked before the lookup because indexing a const QMap with an unknown key returns a
    // default value, here an empty function, and calling that would throw. A mistyped probe name
    // is reported instead.
    QVERIFY2(probes.contains(probe), qPrintable(probe));
    QCOMPARE(probes[probe](), expected);
}

void TstBoardSimProcess::pagedListsEndWithF0_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("next");
    // Counts the requests needed, which is the pages with entries plus the one that reports the
    // end. Ten users at four a page make 4 + 4 + 2, so three pages and four requests; two special
    // days fill one page and need two.
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<QString>("positions");
    // 10 users, 4 a page; 3 timers and 2 special days, 2 a page.
    QTest::newRow("board users") << hex("07 09") << hex("07 0a") << 4 << "0 1 2 3 4 5 6 7 8 9";
    QTest::newRow("weekly timers") << hex("08 0c") << hex("08 0d") << 3 << "0 1 4";
    QTest::newRow("special days") << hex("08 0e") << hex("08 0f") << 2 << "0 3";
}

void TstBoardSimProcess::pagedListsEndWithF0()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, next);
    QFETCH(int, exchanges);
    QFETCH(QString, positions);
    JZKDevice *d = device(MainGate);
    // As the web handlers read a list: the first page, then next pages while the result is 0.
    int count = 0;
    int result = 0;
    QByteArray command = first;
    // Result 2 marks the end of the list and stops the loop. The limit of 20 keeps a board that
    // never reports the end from hanging the test.
    while (result == 0 && count < 20) {
        const Received r = exchange(m_link, request(MainGate, command));
        QVERIFY(r.answered);
        d->parseCommand(r.answer.CommandAt(0));
        result = r.answer.resultCode(0);
        ++count;
        command = next;
    }
    QCOMPARE(result, 2);
    QCOMPARE(count, exchanges);
    QStringList seen;
    // The first byte of the command tells users from timers, and the second tells weekly timers
    // (0x0c) from special days. The device was fed all pages, so its list must hold them together,
    // in order and without repeats.
    if (first.at(0) == 0x07) {
        for (const BoardUserEntry &u : d->boardUsers()->users())
            seen << QString::number(u.position());
    } else if (first.at(1) == 0x0c) {
        for (const TimerEntry &t : d->timers()->timers())
            seen << QString::number(t.position());
    } else {
        for (const TimerSDEntry &t : d->timers()->specialDays())
            seen << QString::number(t.position());
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), positions);
}

// Opens and closes the gate once and follows state and counter through both moves. It ends with
// the gate in state 17 again, as it began.
void TstBoardSimProcess::gateMovesAndCountsManeuvers()
{
    // An answer is laid out as command, result, sub-code and data, so index 3 is the first data
    // byte. A missing answer gives -1, which matches no state.
    auto gate = [this] {
        const Received r = ask(MainGate, "03 01");
        return r.answered ? int(quint8(r.answer.CommandAt(0).at(3))) : -1;
    };
    // Puts the total together from four bytes, highest first. The casts to quint8 keep a byte such
    // as 0xf0 from being extended with its sign and spoiling the sum. An answer that is too short
    // gives -1.
    auto total = [this] {
        const QByteArray c = ask(MainGate, "03 12").answer.CommandAt(0);
        return c.size() >= 7 ? (quint8(c.at(3)) << 24 | quint8(c.at(4)) << 16 | quint8(c.at(5)) << 8 | quint8(c.at(6))) : -1;
    };
    QCOMPARE(gate(), 17);
    // The test compares with this starting value and not with a fixed total, so moves made before
    // it do not matter.
    const int before = total();
    QCOMPARE(ask(MainGate, "10 02").answer.resultCode(0), 0);
    QCOMPARE(gate(), 32);             // opening
    // The macro evaluates gate() again on each try, so it sends a new status request until the
    // state has changed or three seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(gate(), 16, 3000); // opened after --move-ms
    QCOMPARE(total(), before + 1);
    QCOMPARE(ask(MainGate, "10 05").answer.resultCode(0), 0);
    QCOMPARE(gate(), 33);             // closing
    QTRY_COMPARE_WITH_TIMEOUT(gate(), 17, 3000);
    QCOMPARE(total(), before + 2);
}

// Tests the limits from both sides: 0x78 is 120 and accepted, 0x79 is 121 and 0x04 is 4, and both
// are refused. Reading back 120 afterwards shows that a refused write leaves the old value alone.
void TstBoardSimProcess::registerWriteIsBounded()
{
    JZKDevice *d = device(MainGate);
    // kora4_worktime: 5..120.
    QCOMPARE(ask(MainGate, "21 0001 78").answer.resultCode(0), 0);
    const Received read = ask(MainGate, "20 0001");
    d->parseCommand(read.answer.CommandAt(0));
    QCOMPARE(d->registerById(1)->value(), 120);
    QVERIFY(d->registerById(1)->inRange(5));
    QVERIFY(!d->registerById(1)->inRange(121));
    QCOMPARE(ask(MainGate, "21 0001 79").answer.resultCode(0), 3);
    QCOMPARE(ask(MainGate, "21 0001 04").answer.resultCode(0), 3);
    d->parseCommand(ask(MainGate, "20 0001").answer.CommandAt(0));
    QCOMPARE(d->registerById(1)->value(), 120);
    // Eight writes in one request: one answer each, in order; the refused one alone fails.
    JZKPacket p(MainGate);
    // Only 200 lies above the limit of 120, so the command at index 2 is refused while the ones
    // around it are carried out. The last accepted write wins, and the register reads 30.
    for (int v : {10, 20, 200, 30})
        p.addRegisterWrite(1, quint32(v), 1);
    const Received r = exchange(m_link, p);
    QCOMPARE(r.answer.commandCount(), 4);
    QVERIFY(r.answer.commandOk(0) && r.answer.commandOk(1) && !r.answer.commandOk(2) && r.answer.commandOk(3));
    QVERIFY(ask(MainGate, "20 0001").answer.CommandAt(0).endsWith(char(30)));
    QCOMPARE(ask(MainGate, "21 0001 28").answer.resultCode(0), 0); // back to 40
}

void TstBoardSimProcess::acquisitionWaitsForTransmitter()
{
    JZKDevice *d = device(MainGate);
    // Written directly and not through exchange, because the answer is held back until a
    // transmitter is pressed, and the press has to be sent over the control channel in between.
    m_link.write(request(MainGate, hex("07 08 01 14")).toFrame());
    QVERIFY(!m_link.waitForReadyRead(150)); // waiting for a transmitter
    QCOMPARE(m_sim.control(QStringLiteral("press 1:1 a1b2c3 4")), QStringLiteral("ok"));
    QByteArray bytes;
    // Reads until the data ends with the end marker, since the answer may come in several pieces.
    // The cut that follows must then find exactly one frame.
    while (m_link.waitForReadyRead(2000) && !bytes.endsWith(char(JZKPacket::EndMarker)))
        bytes += m_link.readAll();
    bytes += m_link.readAll();
    QList<QByteArray> frames = WireFrame::cut(&bytes);
    QCOMPARE(frames.size(), 1);
    const JZKPacket answer(frames[0]);
    QCOMPARE(answer.resultCode(0), 0);
    d->parseCommand(answer.CommandAt(0));
    // The new user lands in place 10, which is free again after the earlier tests. The 4 from the
    // press command returns as the type, and the three code bytes are filled up with zeros to
    // eight.
    QCOMPARE(userText(d->boardUsers()->users().value(0)), QStringLiteral("10:170:4:1:a1b2c3000000000000"));

    // No transmitter within --acquire-ms: refused.
    const Received late = ask(MainGate, "07 04 01 0014 14", 3000);
    QVERIFY(late.answered);
    QVERIFY(late.elapsedMs >= 350);
    QCOMPARE(late.answer.resultCode(0), 3);
    // The side gate's own transmitter presses itself after 100 ms.
    const Received side = ask(SideGate, "07 08 02 14", 3000);
    QCOMPARE(side.answer.resultCode(0), 0);
    QVERIFY(side.answer.CommandAt(0).endsWith(hex("c0ffee000000000000")));
    QCOMPARE(ask(MainGate, "07 02 000a").answer.resultCode(0), 0); // remove the acquired user again
}

// Sends an image as open, pieces and close, then restarts the board and reads its version. The
// second half repeats the transfer with a damaged image.
void TstBoardSimProcess::firmwareUpgradeAndReboot()
{
    const QByteArray file = FirmwareImage::build(QByteArray(1000, 'f'), 0x00030001);
    JZKPacket open(MainGate);
    open.addFileOpen(QStringLiteral("kora4_3.0.1.upd"));
    QCOMPARE(exchange(m_link, open).answer.resultCode(0), 0);
    // The last piece may be shorter than 128 bytes, because mid() stops at the end of the file.
    // Each piece is sent only after the previous one was acknowledged, which keeps them in order.
    for (int at = 0; at < file.size(); at += 128) {
        JZKPacket piece(MainGate);
        piece.addFileWrite(file.mid(at, 128));
        const Received r = exchange(m_link, piece);
        QVERIFY(r.answered);
        QCOMPARE(r.answer.resultCode(0), 0);
    }
    JZKDevice *d = device(MainGate);
    const Received closed = ask(MainGate, "60 0a");
    d->parseCommand(closed.answer.CommandAt(0));
    QCOMPARE(closed.answer.resultCode(0), 0);
    QCOMPARE(int(d->jzkClass()->serviceStatus()), 0);
    QCOMPARE(ask(MainGate, "60 10").answer.resultCode(0), 0);
    // Silent while it reboots, then it answers with the new version.
    QVERIFY(!ask(MainGate, "03 10", 200).answered);
    // Each unanswered try costs its own 200 ms, so the loop polls the board gently until it is
    // back from the reboot.
    QTRY_VERIFY_WITH_TIMEOUT(ask(MainGate, "03 10", 200).answered, 3000);
    d->parseCommand(ask(MainGate, "03 10").answer.CommandAt(0));
    QCOMPARE(d->firmwareVersionText(), QStringLiteral("3.0.1"));

    // A file whose payload does not match its header is refused at the close.
    QByteArray broken = file;
    // Changes one byte from 'f' to 'x'. The pieces are still accepted one by one, and only the
    // close, which looks at the image as a whole, returns 3.
    broken[600] = 'x';
    QCOMPARE(exchange(m_link, open).answer.resultCode(0), 0);
    for (int at = 0; at < broken.size(); at += 128) {
        JZKPacket piece(MainGate);
        piece.addFileWrite(broken.mid(at, 128));
        QCOMPARE(exchange(m_link, piece).answer.resultCode(0), 0);
    }
    QCOMPARE(ask(MainGate, "60 0a").answer.resultCode(0), 3);
}

void TstBoardSimProcess::faultDelayAndDrops()
{
    QCOMPARE(m_sim.control(QStringLiteral("fault delay 300")), QStringLiteral("ok"));
    Received r = ask(MainGate, "03 01");
    QVERIFY(r.answered);
    // Allows 20 ms less than the delay that was set, since timers in two processes do not agree to
    // the millisecond.
    QVERIFY2(r.elapsedMs >= 280, qPrintable(QString::number(r.elapsedMs)));
    QCOMPARE(m_sim.control(QStringLiteral("fault delay 0")), QStringLiteral("ok"));

    // Counting begins when the switch is set: the first answer passes, the second is dropped and
    // the third passes.
    QCOMPARE(m_sim.control(QStringLiteral("fault drop-every 2")), QStringLiteral("ok"));
    QVERIFY(ask(MainGate, "03 01").answered);
    QVERIFY(!ask(MainGate, "03 01", 300).answered);
    QVERIFY(ask(MainGate, "03 01").answered);
    QCOMPARE(m_sim.control(QStringLiteral("fault drop-every 0")), QStringLiteral("ok"));

    // A rate of 1 drops each answer, which makes a switch based on chance predictable enough to
    // test.
    QCOMPARE(m_sim.control(QStringLiteral("fault drop-rate 1")), QStringLiteral("ok"));
    QVERIFY(!ask(MainGate, "03 01", 300).answered);
    QCOMPARE(m_sim.control(QStringLiteral("fault drop-rate 0")), QStringLiteral("ok"));
    QVERIFY(ask(MainGate, "03 01").answered);
    QVERIFY(m_sim.control(QStringLiteral("stats")).contains(QRegularExpression(QStringLiteral("dropped=[1-9]"))));
}

void TstBoardSimProcess::faultSequenceAndBytes()
{
    // An answer with the previous sequence number is no answer to this request.
    QCOMPARE(m_sim.control(QStringLiteral("fault stale-seq 1")), QStringLiteral("ok"));
    JZKPacket p = request(MainGate, hex("03 01"));
    Received r = exchange(m_link, p, 300);
    QVERIFY(!r.answered);
    QCOMPARE(r.frames.size(), 1);
    // The previous number is one less, and 0 goes back to 254: a request with 7 gets 6, and one
    // with 0 gets 254. The value 255 is left out of the cycle.
    QCOMPARE(r.frames[0].sequence(), quint8(p.sequence() == 0 ? 254 : p.sequence() - 1));
    QVERIFY(ask(MainGate, "03 01").answered); // only the next one was stale

    QCOMPARE(m_sim.control(QStringLiteral("fault bad-crc 1")), QStringLiteral("ok"));
    // A damaged frame is not valid, so exchange does not take it as the answer and runs to its
    // limit. That is why the wait is short and the raw bytes are examined.
    r = exchange(m_link, request(MainGate, hex("03 01")), 300);
    QString why;
    // A copy, because the cutter takes the frames out of the buffer it is given.
    QByteArray rest = r.bytes;
    const QList<QByteArray> bad = WireFrame::cut(&rest);
    QCOMPARE(bad.size(), 1);
    QVERIFY(!WireFrame::intact(bad[0], &why));
    r = ask(MainGate, "03 01");
    // The whole received stream is passed here, so it must be one sound frame and nothing else.
    // This also shows that the damage was limited to a single answer.
    QVERIFY(WireFrame::intact(r.bytes, &why));

    QCOMPARE(m_sim.control(QStringLiteral("fault garbage 5")), QStringLiteral("ok"));
    r = ask(MainGate, "03 01");
    QVERIFY(r.answered);
    // Five bytes of garbage come first, so the first start marker is at index 5. The answer behind
    // them must still be recognised.
    QCOMPARE(r.bytes.indexOf(char(JZKPacket::StartMarker)), 5);
    QCOMPARE(m_sim.control(QStringLiteral("fault garbage 0")), QStringLiteral("ok"));

    // Glued: the previous answer and this one arrive in one write; both are cut out.
    QCOMPARE(m_sim.control(QStringLiteral("fault glue on")), QStringLiteral("ok"));
    const JZKPacket first = request(MainGate, hex("03 01"));
    // Its result is not looked at; the exchange only gives the simulator an earlier answer to
    // glue. The request is kept because its sequence number must turn up in the next read.
    exchange(m_link, first);
    r = ask(MainGate, "03 03");
    QVERIFY(r.answered);
    QCOMPARE(r.frames.size(), 2);
    QCOMPARE(r.frames[0].sequence(), first.sequence());
    // A single read shows that both frames came together. The switch is still on here and is
    // cleared by cleanup.
    QCOMPARE(r.reads, 1);
}

void TstBoardSimProcess::faultSplit()
{
    QCOMPARE(m_sim.control(QStringLiteral("fault split 4 40")), QStringLiteral("ok"));
    const Received r = ask(MainGate, "03 10");
    QVERIFY(r.answered);
    // Rounds up to whole chunks: 22 bytes would give (22 + 3) / 4 = 6. There is one pause fewer
    // than chunks, so the least time would be 5 * 40 - 10 = 190 ms, with 10 ms allowed for timer
    // tolerance.
    const int chunks = (int(r.bytes.size()) + 3) / 4;
    QVERIFY2(r.elapsedMs >= (chunks - 1) * 40 - 10, qPrintable(QString::number(r.elapsedMs)));
    // Not compared with the number of chunks, since TCP may deliver several of them in one read.
    QVERIFY(r.reads > 1);
}

void TstBoardSimProcess::faultRefuseAndSilent()
{
    // The refusal covers one command with one sub-code on one board. The next checks show that
    // another status of the same board and the same status of the gateway are still answered.
    QCOMPARE(m_sim.control(QStringLiteral("fault refuse 0x03:0x10 1:1")), QStringLiteral("ok"));
    QCOMPARE(ask(MainGate, "03 10").answer.resultCode(0), 3);
    QCOMPARE(ask(MainGate, "03 01").answer.resultCode(0), 0);
    QCOMPARE(ask(Gateway, "03 10").answer.resultCode(0), 0);
    QCOMPARE(m_sim.control(QStringLiteral("fault refuse off")), QStringLiteral("ok"));
    QCOMPARE(ask(MainGate, "03 10").answer.resultCode(0), 0);

    QCOMPARE(m_sim.control(QStringLiteral("fault silent 0x0101")), QStringLiteral("ok"));
    QVERIFY(!ask(MainGate, "03 01", 300).answered);
    QVERIFY(ask(Gateway, "03 01").answered);
    // Lists the faults in force. The refusal was switched off above, so only the silent board may
    // appear.
    QCOMPARE(m_sim.control(QStringLiteral("faults")), QStringLiteral("ok silent 0x0101"));
    QCOMPARE(m_sim.control(QStringLiteral("fault silent 0x0101 off")), QStringLiteral("ok"));
    QVERIFY(ask(MainGate, "03 01").answered);
}

void TstBoardSimProcess::faultCloses()
{
    // The first request is answered, and the second one brings the hang-up in place of an answer.
    // Its exchange runs for the full second, because a closed link does not end the wait early.
    QCOMPARE(m_sim.control(QStringLiteral("fault close-after 2")), QStringLiteral("ok"));
    QVERIFY(ask(MainGate, "03 01").answered);
    QVERIFY(!ask(MainGate, "03 01", 1000).answered);
    QTRY_COMPARE_WITH_TIMEOUT(m_link.state(), QAbstractSocket::UnconnectedState, 2000);
    QVERIFY(reconnect());
    QVERIFY(ask(MainGate, "03 01").answered);
    // The reply gives the number of connections closed, here the test's own. The test ends without
    // a link, and cleanup opens a new one.
    QCOMPARE(m_sim.control(QStringLiteral("close")), QStringLiteral("ok closed 1"));
    QVERIFY(!m_link.waitForReadyRead(1000) || m_link.readAll().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_link.state(), QAbstractSocket::UnconnectedState, 2000);
}

void TstBoardSimProcess::controlChangesBoards()
{
    QCOMPARE(m_sim.control(QStringLiteral("set 1:1 error 7")), QStringLiteral("ok"));
    // Reads as command 03, result 00, status 03 and value 07, the error number that was just set.
    QCOMPARE(ask(MainGate, "03 03").answer.CommandAt(0).toHex(), QByteArray("03000307"));
    QVERIFY(ask(MainGate, "03 13").answer.CommandAt(0).endsWith(char(7))); // error history
    QCOMPARE(ask(MainGate, "02 03").answer.resultCode(0), 0);                // errors reset
    QCOMPARE(ask(MainGate, "03 03").answer.CommandAt(0).toHex(), QByteArray("03000300"));

    QCOMPARE(m_sim.control(QStringLiteral("set 0x5001 input 2 700")), QStringLiteral("ok"));
    // 0x02bc is 700. Input 2 is the second of the gateway's two inputs, so its value is at the end
    // of the answer.
    QVERIFY(ask(Gateway, "0a ff").answer.CommandAt(0).endsWith(hex("02bc")));
    QCOMPARE(m_sim.control(QStringLiteral("set 1:1 register kora4_worktime 30")), QStringLiteral("ok"));
    QVERIFY(ask(MainGate, "20 0001").answer.CommandAt(0).endsWith(char(30)));
    QCOMPARE(m_sim.control(QStringLiteral("set 1:1 register kora4_worktime 40")), QStringLiteral("ok"));

    // The control channel keeps to the same bounds as a write by frame, and 999 is above 120. The
    // following lines check that bad requests get an error text back and leave the simulator
    // running.
    QVERIFY(m_sim.control(QStringLiteral("set 1:1 register kora4_worktime 999")).startsWith(QLatin1String("error")));
    QVERIFY(m_sim.control(QStringLiteral("set 9:9 error 1")).startsWith(QLatin1String("error no board")));
    QVERIFY(m_sim.control(QStringLiteral("press 1:1 0102")).startsWith(QLatin1String("error")));
    QVERIFY(m_sim.control(QStringLiteral("fault explode")).startsWith(QLatin1String("error unknown fault switch")));
    QVERIFY(m_sim.control(QStringLiteral("launch")).startsWith(QLatin1String("error")));
    const QString shown = m_sim.control(QStringLiteral("show 1:1"));
    QVERIFY2(shown.startsWith(QLatin1String("ok {")) && shown.contains(QLatin1String("\"model\":\"kora4\"")), qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1String("4321"))); // the board password stays out of the control replies
}

void TstBoardSimProcess::commandFileIsRun()
{
    QFile commands(commandFile());
    // Appends, so lines already in the file stay in place. Closing the file writes out Qt's
    // buffer, which makes the new lines visible to the other process.
    QVERIFY(commands.open(QIODevice::Append));
    commands.write("# comments are skipped\nset 1:1 error 9\n");
    commands.close();
    // The simulator notices the new lines in its own time, so the status is asked for again and
    // again until the error shows.
    QTRY_COMPARE(ask(MainGate, "03 03").answer.CommandAt(0).toHex(), QByteArray("03000309"));
    QVERIFY(commands.open(QIODevice::Append));
    commands.write("set 1:1 error 0\n");
    commands.close();
    QTRY_COMPARE(ask(MainGate, "03 03").answer.CommandAt(0).toHex(), QByteArray("03000300"));
}

// Compares the log with the bytes this test sent and received, then checks the form of the whole
// log, including the lines that earlier tests caused.
void TstBoardSimProcess::frameLogRecordsBothDirections()
{
    const JZKPacket status = request(MainGate, hex("03 00"));
    const Received r = exchange(m_link, status);
    QVERIFY(r.answered);
    JZKPacket add(MainGate);
    add.addUsersAdd(1, 2, hex("deadbeef"));
    QVERIFY(exchange(m_link, add).answered);
    // The search finds the code on the board. So the code was really received and stored, and its
    // absence from the log below comes from masking alone.
    QCOMPARE(ask(MainGate, "07 06 01 deadbeef").answer.CommandAt(0).at(3), char(1));

    const QStringList lines = logLines(m_sim);
    const QString seq = QString::number(status.sequence());
    const QString rx = QStringLiteral(" rx 0101 %1 %2").arg(seq, QString::fromLatin1(status.toFrame().toHex()));
    const QString tx = QStringLiteral(" tx 0101 %1 %2").arg(seq, QString::fromLatin1(r.bytes.toHex()));
    // Only the end of the line is compared, because it begins with a time the test cannot know.
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.endsWith(rx); }));
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.endsWith(tx); }));
    // TIME DIR ADDR SEQ HEX [NOTE], the time in ISO form with milliseconds.
    const QRegularExpression form(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} (rx|tx|drop) ([0-9a-f]{4}|-) (\\d+|-) [0-9a-f*]+( \\S+)?$"));
    for (const QString &l : lines)
        QVERIFY2(form.match(l).hasMatch(), qPrintable(l));
    // The user's code and the CRC over it are masked; the sub-code shows what was asked.
    const QString addLine = *std::find_if(lines.begin(), lines.end(), [&](const QString &l) {
        return l.contains(QStringLiteral(" rx 0101 %1 ").arg(add.sequence()));
    });
    QVERIFY(addLine.endsWith(QLatin1String(" masked")));
    QVERIFY(!addLine.contains(QLatin1String("deadbeef")));
    QVERIFY(addLine.contains(QLatin1String("0a0703****")));
    // Frees place 10, which the added user took.
    QCOMPARE(ask(MainGate, "07 02 000a").answer.resultCode(0), 0);
}

void TstBoardSimProcess::requestWithBadCrcIsDropped()
{
    const JZKPacket p = request(MainGate, hex("03 01"));
    // Starts from a correct frame and spoils just its CRC, so nothing else can be the reason for
    // the drop.
    const QByteArray bad = FaultInjector::withBadCrc(p.toFrame());
    m_link.write(bad);
    QVERIFY(!m_link.waitForReadyRead(300));
    // Silence alone does not tell why there was no answer, so the log must name the CRC as the
    // reason. The file is read anew on each call, because the line may be written a little later.
    auto logged = [&] {
        const QStringList lines = logLines(m_sim);
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) {
            return l.contains(QStringLiteral(" rx 0101 %1 ").arg(p.sequence())) && l.contains(QLatin1String("dropped:CRC"));
        });
    };
    QTRY_VERIFY(logged());
    QVERIFY(ask(MainGate, "03 01").answered);
}

// Joins two pseudo terminals with socat: the simulator opens one end and the test the other, so
// the serial code runs without hardware. A second simulator with a single board is used, and the
// shared one is left alone.
void TstBoardSimProcess::serialLinkOverPty()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty())
        QSKIP("socat is not installed");
    QProcess pair;
    // Given twice, -d makes socat report the names of the terminals it created, and it does so on
    // standard error.
    pair.start(socat, {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                       QStringLiteral("pty,raw,echo=0")});
    // Makes waitForReadyRead react to standard error, where the names appear; otherwise it would
    // watch standard output.
    pair.setReadChannel(QProcess::StandardError);
    QStringList ptys;
    QElapsedTimer t;
    t.start();
    QByteArray err;
    while (ptys.size() < 2 && t.elapsed() < 5000 && pair.waitForReadyRead(500)) {
        err += pair.readAllStandardError();
        // The whole text so far is searched again after each read, because a name may be cut in
        // two between reads. Clearing the list first avoids counting a name twice.
        ptys.clear();
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("PTY is (\\S+)")).globalMatch(QString::fromLatin1(err));
        while (it.hasNext())
            ptys << it.next().captured(1);
    }
    QCOMPARE(ptys.size(), 2);

    BoardSimProcess serialSim;
    // The firmware and serial number given here are read back below, which proves that the board
    // description was understood. The split into pieces of 6 bytes is what makes the answer arrive
    // in more than one read.
    QVERIFY2(serialSim.start({QStringLiteral("1:kora4:1,firmware=2.1.0,serial=12")}, QStringLiteral(JZK_SOURCE_FILES_DIR),
                             {QStringLiteral("--fault"), QStringLiteral("split 6 10")}, ptys[0]),
             qPrintable(serialSim.error()));
    QSerialPort port(ptys[1]);
    port.setBaudRate(38400);
    QVERIFY(port.open(QIODevice::ReadWrite));
    const Received r = exchange(port, request(MainGate, hex("03 10")), 3000);
    QVERIFY(r.answered);
    QVERIFY(r.reads > 1);
    JZKDevice *d = device(MainGate);
    d->parseCommand(r.answer.CommandAt(0));
    QCOMPARE(d->firmwareVersionText(), QStringLiteral("2.1.0"));
    QCOMPARE(d->serialNumber(), 12);
    // Paged users over the line too: an empty list ends at once.
    QCOMPARE(exchange(port, request(MainGate, hex("07 09")), 3000).answer.resultCode(0), 2);
    // A serial line is not hung up: "close" takes the boards off the line for a moment.
    QCOMPARE(serialSim.control(QStringLiteral("close")), QStringLiteral("ok closed 1"));
    QVERIFY(!exchange(port, request(MainGate, hex("03 01")), 200).answered);
    QTRY_VERIFY_WITH_TIMEOUT(exchange(port, request(MainGate, hex("03 01")), 200).answered, 3000);
    port.close();
    serialSim.stop();
    pair.terminate();
    QVERIFY(pair.waitForFinished(3000));
}

void TstBoardSimProcess::startupErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // A valid board for the rows that test something else, so that the mistake named by the row is
    // the only reason to fail.
    const QString board = QStringLiteral("1:kora4:1");
    QTest::newRow("no link") << QStringList{QStringLiteral("--board"), board} << "choose one link";
    // Port 0 lets the system choose a free port, so the rows do not depend on a particular one.
    QTest::newRow("no boards") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0")} << "no boards";
    QTest::newRow("unknown type") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--board"), QStringLiteral("1:nosuch:1")}
                                  << "no board type 1 \"nosuch\"";
    QTest::newRow("bad fault") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--board"), board,
                                              QStringLiteral("--fault"), QStringLiteral("explode")}
                               << "unknown fault switch";
    QTest::newRow("register beyond bounds") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--scenario"),
                                                           QStringLiteral(JZK_TEST_DATA_DIR "/badregister.json")}
                                            << "register kora4_worktime takes 5..120, not 500";
    QTest::newRow("missing scenario") << QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--scenario"),
                                                     QStringLiteral("/nonexistent/x.json")}
                                      << "cannot read /nonexistent/x.json";
}

// Starts the program directly, since its exit code and error text are what counts here. The
// catalogue is passed in each row, so that its absence cannot hide the error under test.
void TstBoardSimProcess::startupErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QProcess p;
    p.start(QStringLiteral(JZK_BIN_DIR "/boardsim"),
            QStringList{QStringLiteral("--catalogue"), QStringLiteral(JZK_SOURCE_FILES_DIR)} + args);
    // The program has to end by itself. If it accepted the arguments and went on serving, this
    // wait would run out and the row would fail.
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 2);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
}

// Supplies a main function with a core application only, so the tests run without a display.
QTEST_GUILESS_MAIN(TstBoardSimProcess)
#include "tst_boardsimprocess.moc"
