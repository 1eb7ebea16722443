// Log lines: the formatter at every level, the console's streams and colours, the log file's
// rotation into one backup (and what happens when moving or reopening the file fails), and the
// file handler with messages from several threads.
#include "filemode.h"
#include "filerotationlogsink.h"
#include "logging.h"
#include "startupglobals.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// Puts the start-up switches back when a test ends.
struct Switches
{
    // Sets both global switches for the lifetime of the object; formatLogMessage takes no such
    // parameters, so a test has to set them before it formats or logs.
    Switches(bool verbose, bool timestamps)
    {
        verboseDebug = verbose;
        showTimestamps = timestamps;
    }
    // Resets to false, not to the values found on construction, so an inner Switches that ends
    // would also turn off what an outer one had set. Keep one alive at a time.
    ~Switches()
    {
        verboseDebug = false;
        showTimestamps = false;
    }
};

// Message handler that drops everything; installed around sink calls whose own log lines are of no
// interest to the test.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// A sink built without its set-up lines.
struct QuietSink
{
    // Members are initialised in the order they are declared, so installing the quiet handler as
    // part of initialising previous silences the sink's constructor as well as setLogFile.
    explicit QuietSink(const QString &path) : previous(qInstallMessageHandler(quiet))
    {
        sink.setLogFile(path);
        // The usual handler is back before init() is called, so a warning from init() reaches Qt
        // Test, where initFailure expects it.
        qInstallMessageHandler(previous);
    }
    // Must stay declared before sink: swapped, the sink would be constructed before the quiet
    // handler is installed.
    QtMessageHandler previous;
    FileRotationLogSink sink;
};

} // namespace

// Qt Test runs the private slots in this order and calls each one once per row of its _data slot,
// where there is one. Most tests build a sink of their own; the two file handler tests share the
// global logSink and therefore set its path and limit anew.
class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void formatter_data();
    void formatter();
    void qmlMessagesMasked_data();
    void qmlMessagesMasked();
    void console_data();
    void console();
    void initEmptiesTheFile();
    void initFailure();
    void filesAreOwnerOnly();
    void logFileNeverThroughALink_data();
    void logFileNeverThroughALink();
    void rotation_data();
    void rotation();
    void renameFailureKeepsAppending();
    void reopenFailureFallsBackAndRetries();
    void fileHandlerFromThreads();
    void fileHandlerWithFailingRotation();
};

void TestLogging::formatter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("expected"); // without the time prefix; "" for nothing
    // The %1 and %2 must come out unchanged: a formatter that used the message as a pattern for
    // QString::arg() would replace them.
    const QString msg = QStringLiteral("[Tag]: text %1 %2");
    // Only debug and info depend on the verbose switch; from warning upwards the expected line is
    // the same in both passes.
    for (bool verbose : {false, true}) {
        const char *v = verbose ? "verbose" : "quiet";
        QTest::addRow("debug %s", v) << int(QtDebugMsg) << verbose << (verbose ? "DEBUG " + msg : QString());
        QTest::addRow("info %s", v) << int(QtInfoMsg) << verbose << (verbose ? "INFO " + msg : QString());
        QTest::addRow("warning %s", v) << int(QtWarningMsg) << verbose << "WARNING " + msg;
        QTest::addRow("critical %s", v) << int(QtCriticalMsg) << verbose << "CRITICAL " + msg;
        QTest::addRow("fatal %s", v) << int(QtFatalMsg) << verbose << "FATAL " + msg;
        // 42 is no QtMsgType value, and such a message is dropped even in verbose mode.
        QTest::addRow("unknown type %s", v) << 42 << verbose << QString();
    }
}

void TestLogging::formatter()
{
    QFETCH(int, type);
    QFETCH(bool, verbose);
    QFETCH(QString, expected);
    const QMessageLogContext context;
    const QString msg = QStringLiteral("[Tag]: text %1 %2");
    for (bool timestamps : {false, true}) {
        // Rebuilt on each pass, so the switches are also reset when a pass ends by continue or by
        // a failed comparison.
        Switches switches(verbose, timestamps);
        const QString line = formatLogMessage(QtMsgType(type), context, msg);
        // A dropped message has to stay empty with timestamps on too, so it is compared whole: a
        // lone time prefix would be a failure.
        if (expected.isEmpty() || !timestamps) {
            QCOMPARE(line, expected);
            continue;
        }
        // "hh:mm:ss:zzz " in front, then the same line.
        QCOMPARE(line.mid(13), expected);
        // The prefix is 13 characters long: 12 for hh:mm:ss:zzz and one for the space. The anchors
        // on both ends make the pattern cover all of them.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d $")).match(line.left(13)).hasMatch(),
                 qPrintable(line));
    }
}

void TestLogging::qmlMessagesMasked_data()
{
    // The logging category decides whether masking applies: the qml and js rows are masked, the
    // default one is not.
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected"); // after the level word

    QTest::newRow("qml, code as a pair") << QByteArray("qml") << "captured code=1a2b3c4d5e6f"
                                         << "captured code=***";
    // Only the value between the quotes is replaced, so the quotes and the member n after it must
    // survive.
    QTest::newRow("qml, code as a JSON member") << QByteArray("qml") << R"(user {"code": "1a2b3c4d5e6f", "n": 1})"
                                                << R"(user {"code": "***", "n": 1})";
    // Masking stops at the ampersand; the username that follows stays readable.
    QTest::newRow("js, password") << QByteArray("js") << "login password=kelp&username=u"
                                  << "login password=***&username=u";
    // The word code without a value attached to it must not trigger the masking.
    QTest::newRow("qml, nothing secret") << QByteArray("qml") << "QR code found: 13 characters"
                                         << "QR code found: 13 characters";
    // The C++ traces mask where they are made; their lines are left as they come.
    QTest::newRow("default category") << QByteArray("default") << "[Tag]: code=1a2b" << "[Tag]: code=1a2b";
}

void TestLogging::qmlMessagesMasked()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // Verbose has to be on, or the debug pass would give an empty line; timestamps are off so that
    // the level word comes first.
    Switches switches(true, false);
    // The context keeps the bare pointer, so category must outlive it; as a local of this test it
    // does.
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    for (const QtMsgType type : {QtDebugMsg, QtWarningMsg}) {
        const QString line = formatLogMessage(type, context, message);
        // Cuts after the first space, which ends the level word: "DEBUG captured code=***" leaves
        // "captured code=***".
        QCOMPARE(line.mid(line.indexOf(QLatin1Char(' ')) + 1), expected);
    }
}

void TestLogging::console_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("toStandardError");
    QTest::newRow("debug plain on stdout") << int(QtDebugMsg) << QByteArray("L\n") << false;
    // The colour is reset before the line break, so it does not carry over into whatever the
    // terminal shows next.
    QTest::newRow("info blue on stdout") << int(QtInfoMsg) << QByteArray("\033[34mL\033[0m\n") << false;
    QTest::newRow("warning yellow on stderr") << int(QtWarningMsg) << QByteArray("\033[33mL\033[0m\n") << true;
    QTest::newRow("critical red on stderr") << int(QtCriticalMsg) << QByteArray("\033[31mL\033[0m\n") << true;
    QTest::newRow("fatal red on stderr") << int(QtFatalMsg) << QByteArray("\033[31mL\033[0m\n") << true;
    // The stream given here is not checked, since nothing is written for an unknown type.
    QTest::newRow("unknown type") << 42 << QByteArray() << true;
}

void TestLogging::console()
{
    QFETCH(int, type);
    QFETCH(QByteArray, expected);
    QFETCH(bool, toStandardError);
    // Starts with the opposite of the expected value, so a call that leaves the flag untouched
    // fails the check below.
    bool err = !toStandardError;
    QCOMPARE(consoleLogText(QtMsgType(type), QStringLiteral("L"), &err), expected);
    if (!expected.isEmpty())
        QCOMPARE(err, toStandardError);
    // A dropped message (empty line) writes nothing.
    QCOMPARE(consoleLogText(QtMsgType(type), QString(), &err), QByteArray());
}

void TestLogging::initEmptiesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app.log");
    QVERIFY(writeFile(path, "line of an earlier run\n"));
    QVERIFY(writeFile(path + ".bak", "backup of an earlier run\n"));
    QuietSink s(path);
    QVERIFY(s.sink.init());
    QVERIFY(s.sink.writesToFile());
    QCOMPARE(readFile(path), QByteArray());
    // Emptying the log at start is not a rotation: the backup of the earlier run is neither
    // replaced nor removed.
    QCOMPARE(readFile(path + ".bak"), QByteArray("backup of an earlier run\n"));
}

void TestLogging::initFailure()
{
    QTemporaryDir dir;
    // The folders do not exist and init() is expected to fail rather than create them.
    QuietSink s(dir.filePath("no/such/folder/app.log"));
    // Has to be registered before the call that warns; Qt Test fails the test if the message never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "[FileRotationLogSink]: Cannot open log file (init)");
    QVERIFY(!s.sink.init());
    QVERIFY(!s.sink.writesToFile());
}

void TestLogging::filesAreOwnerOnly()
{
    // Whatever the process's default, the log and its backup are the owner's alone: a log of
    // a verbose run tells what was done on the boards.
    const Umask permissive(022);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The checks mask with these bits instead of comparing with ownerOnly, because
    // QFile::permissions() also reports the flags for the current user, which would break an exact
    // comparison.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QTemporaryDir dir;
    // The first pass lets the sink create the file; the second starts from files already there
    // with wider permissions, which opening alone would not narrow.
    for (const bool earlierRun : {false, true}) {
        const QString path = dir.filePath(earlierRun ? "old.log" : "new.log");
        if (earlierRun) {
            QVERIFY(writeFile(path, "line of an earlier run\n"));
            QVERIFY(writeFile(path + ".bak", "backup of an earlier run\n"));
            QVERIFY(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            QVERIFY(QFile::setPermissions(path + ".bak", ownerOnly | QFileDevice::ReadOther));
        }
        QuietSink s(path);
        // The first line is 14 bytes long, past this limit of 10, so a single line is enough to
        // bring on a rotation.
        s.sink.setSizeLimit(10);
        QVERIFY(s.sink.init());
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        // Checked before any rotation, so it is init() that must narrow a backup left by an
        // earlier run.
        if (earlierRun)
            QCOMPARE(QFile::permissions(path + ".bak") & others, QFileDevice::Permissions());
        s.sink.getCurrentStream(0) << "0123456789abc\n";
        s.sink.getCurrentStream(0).flush();
        // The rotation happens inside this call, before the text is written: the 14 bytes on disk
        // go to the backup and this line starts a new file.
        s.sink.getCurrentStream(0) << "after the rotation\n";
        // This call must not rotate although the line has 19 bytes: they are still in the stream's
        // buffer, and the check below expects them in the live file.
        s.sink.getCurrentStream(0).flush();
        QCOMPARE(readFile(path + ".bak"), QByteArray("0123456789abc\n"));
        QCOMPARE(readFile(path), QByteArray("after the rotation\n"));
        for (const QString &file : {path, path + ".bak"})
            QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
    }
}

// A link or a fifo standing at the log's name is none of ours: the log becomes a file of its own,
// what the link points to is neither emptied nor narrowed, and the start does not wait on a fifo.
void TestLogging::logFileNeverThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a user's file") << "link";
    QTest::newRow("a fifo") << "fifo";
}

void TestLogging::logFileNeverThroughALink()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString path = dir.filePath("app.log");
    const QString target = elsewhere.filePath("notes.txt");
    if (kind == "link") {
        QVERIFY(writeFile(target, "the user's notes\n"));
        // Set explicitly so that the mode compared at the end does not depend on the process's
        // umask.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
        QVERIFY(QFile::link(target, path));
    } else {
        // Opening a fifo for writing normally blocks until some reader opens it, so a sink that
        // simply opened the path would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QuietSink s(path);
    {
        const QtMessageHandler previous = qInstallMessageHandler(quiet);
        // The result is kept and checked only after the handler is restored, because a failing
        // QVERIFY returns from the test at once and would leave the quiet handler installed.
        const bool opened = s.sink.init();
        qInstallMessageHandler(previous);
        QVERIFY(opened);
    }
    s.sink.getCurrentStream(0) << "first line\n";
    s.sink.getCurrentStream(0).flush();
    if (kind == "link") {
        QCOMPARE(readFile(target), QByteArray("the user's notes\n"));
        // The mask removes the file type bits and keeps the permission bits, so the mode can be
        // compared with a plain octal number.
        QCOMPARE(modeOf(target) & 07777, mode_t(0644));
    }
    QVERIFY(S_ISREG(modeOf(path)));
    QCOMPARE(modeOf(path) & 07777, mode_t(0600));
    QCOMPARE(readFile(path), QByteArray("first line\n"));
}

void TestLogging::rotation_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("olderBackup");
    QTest::addColumn<bool>("rotated");
    // The limit itself is still allowed: 512000 bytes stay in place, 512001 are moved.
    QTest::newRow("at the limit") << 512000 << true << false;
    QTest::newRow("one byte past") << 512001 << false << true;
    // The older backup must be overwritten, not appended to: afterwards the backup holds just the
    // moved log.
    QTest::newRow("past, older backup replaced") << 512001 << true << true;
    QTest::newRow("small") << 10 << false << false;
}

void TestLogging::rotation()
{
    QFETCH(int, size);
    QFETCH(bool, olderBackup);
    QFETCH(bool, rotated);
    QTemporaryDir dir;
    const QString path = dir.filePath("app.log");
    QuietSink s(path);
    QCOMPARE(s.sink.sizeLimit(), 512000);
    QCOMPARE(s.sink.backupFile(), path + ".bak");
    QVERIFY(s.sink.init());
    if (olderBackup)
        QVERIFY(writeFile(path + ".bak", "older backup\n"));
    // One byte less than size, as the line break written after it completes the count: for size
    // 10, nine x and the break.
    const QByteArray before(size - 1, 'x');
    QTextStream &first = s.sink.getCurrentStream(0);
    first << before << '\n';
    first.flush();
    // Makes sure the bytes are on disk, not in the stream's buffer, before the next call decides
    // on the rotation.
    QCOMPARE(QFileInfo(path).size(), qint64(size));

    // The size is checked when a stream is asked for, not while writing, so a file can pass the
    // limit by what was last written. Ask again for each line instead of keeping the reference.
    QTextStream &next = s.sink.getCurrentStream(0);
    next << "next line\n";
    next.flush();
    if (rotated) {
        QCOMPARE(readFile(path), QByteArray("next line\n"));
        QCOMPARE(readFile(path + ".bak"), before + '\n');
    } else {
        QCOMPARE(readFile(path), before + "\nnext line\n");
        // The text "<missing>" is what readFile gives for a file that does not exist, so this row
        // also proves that no backup was created.
        QCOMPARE(readFile(path + ".bak"), olderBackup ? QByteArray("older backup\n") : QByteArray("<missing>"));
    }
}

void TestLogging::renameFailureKeepsAppending()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app.log");
    // A folder that is not empty where the backup should go: neither removed nor replaced.
    QVERIFY(QDir().mkpath(path + ".bak/inside"));
    QuietSink s(path);
    s.sink.setSizeLimit(10);
    QVERIFY(s.sink.init());
    // Writes 14 bytes against a limit of 10, so the next request for a stream tries to rotate.
    s.sink.getCurrentStream(0) << "0123456789abc\n";
    s.sink.getCurrentStream(0).flush();

    // Built at run time because the temporary folder's name is part of the message.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("[FileRotationLogSink]: Cannot move the log file to " + path + ".bak"));
    QTextStream &stream = s.sink.getCurrentStream(0);
    QVERIFY(s.sink.writesToFile());
    stream << "kept\n";
    stream.flush();
    // Still failing: warned once only, and the lines keep coming.
    s.sink.getCurrentStream(0) << "kept too\n";
    s.sink.getCurrentStream(0).flush();
    // The first line is still in front, so the failed move led neither to a truncated file nor to
    // a lost line.
    QCOMPARE(readFile(path), QByteArray("0123456789abc\nkept\nkept too\n"));
    QVERIFY(QFileInfo(path + ".bak").isDir());
}

void TestLogging::reopenFailureFallsBackAndRetries()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("logs");
    const QString path = folder + "/app.log";
    QVERIFY(QDir().mkpath(folder));
    QuietSink s(path);
    s.sink.setSizeLimit(10);
    QVERIFY(s.sink.init());
    s.sink.getCurrentStream(0) << "0123456789abc\n";
    s.sink.getCurrentStream(0).flush();
    // The folder goes away under the open file: it can be neither moved nor opened again.
    QVERIFY(QDir(folder).removeRecursively());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot move the log file"));
    QTest::ignoreMessage(QtWarningMsg, "[FileRotationLogSink]: Cannot open log file (getCurrentStream)");
    // Called only for its effect: the move fails, then the reopening, which gives the two warnings
    // expected above.
    s.sink.getCurrentStream(0);
    QVERIFY(!s.sink.writesToFile()); // lines go to standard error meanwhile
    // A second attempt with the folder still gone must leave the sink in the fallback state.
    s.sink.getCurrentStream(0);
    QVERIFY(!s.sink.writesToFile());

    // Once the folder is back, the next line reaches the file again.
    QVERIFY(QDir().mkpath(folder));
    // No new init() is needed: asking for a stream is what tries the file again, so the folder
    // must be back before this line.
    QTextStream &stream = s.sink.getCurrentStream(0);
    QVERIFY(s.sink.writesToFile());
    stream << "back\n";
    stream.flush();
    // The earlier 14 bytes went away with the folder; the file is a new one.
    QCOMPARE(readFile(path), QByteArray("back\n"));
}

void TestLogging::fileHandlerFromThreads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("threads.log");
    QtMessageHandler previous = qInstallMessageHandler(quiet);
    // fileMessageHandler writes through this global sink, so it is set up here in place of a
    // QuietSink, with the same silencing around it.
    logSink.setLogFile(path);
    logSink.setSizeLimit(4000); // several rotations on the way
    qInstallMessageHandler(previous);
    QVERIFY(logSink.init());

    // With verbose off the handler must drop the debug lines; without timestamps each line can be
    // matched from its first character.
    Switches switches(false, false);
    constexpr int Threads = 4;
    // Four threads with 200 warnings of 38 bytes each give 30400 bytes, which passes the limit of
    // 4000 several times.
    constexpr int Lines = 200;
    previous = qInstallMessageHandler(fileMessageHandler);
    // Standard threads: their join is what the thread sanitizer sees as the end of the writes.
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; Lines
        // is a constant and needs no capture.
        threads.emplace_back([t] {
            for (int i = 0; i < Lines; ++i) {
                qDebug("[T%d]: dropped %d", t, i);
                // The padded number keeps every warning at the same length, on which the size
                // checks below rely.
                qWarning("[T%d]: line %03d of this thread", t, i);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // Only after all joins: restored earlier, the remaining lines would go to the other handler
    // and miss the file.
    qInstallMessageHandler(previous);

    // Every line whole, none lost across the rotations into the one backup; debug dropped.
    const QByteArray live = readFile(path);
    const QList<QByteArray> lines = live.split('\n');
    QVERIFY(live.endsWith('\n'));
    // Splitting an empty file gives one empty element, so more than one means that at least one
    // line was written.
    QVERIFY(lines.size() > 1);
    // Anchored at both ends, so a line cut short or mixed with another thread's text does not
    // match.
    const QRegularExpression shape(QStringLiteral("^WARNING \\[T\\d\\]: line \\d\\d\\d of this thread$"));
    // The last element is the empty rest after the final line break and is left out.
    for (const QByteArray &line : lines.mid(0, lines.size() - 1))
        QVERIFY2(shape.match(QString::fromUtf8(line)).hasMatch(), line.constData());
    // A file of 105 lines has 3990 bytes, is still within the limit and takes one more, reaching
    // 4028. The 40 bytes leave room for that one line.
    QVERIFY(QFileInfo(path).size() <= 4000 + 40);
    const QByteArray backup = readFile(path + ".bak");
    // The backup was moved for being past the limit, so it must be nearly full; a much smaller one
    // would mean that lines were lost or moved too early.
    QVERIFY(backup.size() > 4000 - 40);
    QVERIFY(!backup.contains("dropped") && !live.contains("dropped"));
}

void TestLogging::fileHandlerWithFailingRotation()
{
    // The sink's own warning, written while the handler holds the lock, must neither come back
    // into the handler nor stop the lines that follow.
    QTemporaryDir dir;
    const QString path = dir.filePath("failing.log");
    QVERIFY(QDir().mkpath(path + ".bak/inside"));
    QtMessageHandler previous = qInstallMessageHandler(quiet);
    logSink.setLogFile(path);
    // Each line has 23 bytes: one is within 30, two make 46, so the third message is the first to
    // attempt the rotation that cannot succeed.
    logSink.setSizeLimit(30);
    qInstallMessageHandler(previous);
    QVERIFY(logSink.init());
    Switches switches(false, false);
    // Replaces Qt Test's handler, which is why the sink's warning is not announced with
    // ignoreMessage here.
    previous = qInstallMessageHandler(fileMessageHandler);
    for (int i = 0; i < 4; ++i)
        qWarning("[Test]: line %d", i);
    qInstallMessageHandler(previous);
    // An exact comparison: it also shows that the sink's own warning did not end up in the log
    // file.
    QCOMPARE(readFile(path), QByteArray("WARNING [Test]: line 0\nWARNING [Test]: line 1\n"
                                        "WARNING [Test]: line 2\nWARNING [Test]: line 3\n"));
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
