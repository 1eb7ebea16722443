// The program's command line as a user meets it: help and version texts, an unknown option,
// and where each option sends the log lines (console streams and colours, levels, time
// stamps, the log file with and without a path).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Program = QStringLiteral(JZK_BIN_DIR "/jzkconnect");
const QString Marker = QStringLiteral("OPENGL ANGLE"); // a warning every start writes

struct Run
{
    int exitCode = -1; // -1: still running at the marker, ended by the test
    QByteArray out;
    QByteArray err;
    QByteArray file; // the log file's content, when one was expected
};

QByteArray fileContent(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();

private:
    // Runs the program until it ends or has written the marker and every awaited text (to its
    // output or to the log file); a program still running then is ended.
    Run run(const QTemporaryDir &home, const QStringList &arguments, const QString &logFile,
            const QStringList &awaited);
};

Run TestProgram::run(const QTemporaryDir &home, const QStringList &arguments, const QString &logFile,
                     const QStringList &awaited)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    process.setProcessEnvironment(env);
    process.start(Program, arguments);
    Run result;
    if (!process.waitForStarted(10000))
        return result;
    QDeadlineTimer deadline(30000);
    while (process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForFinished(50);
        result.out += process.readAllStandardOutput();
        result.err += process.readAllStandardError();
        const QByteArray all = result.out + result.err + (logFile.isEmpty() ? QByteArray() : fileContent(logFile));
        bool seen = all.contains(Marker.toUtf8());
        for (const QString &text : awaited)
            seen = seen && all.contains(text.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("TIME "), -1).toLocal8Bit());
        if (seen)
            break;
    }
    if (process.state() == QProcess::Running) {
        process.kill();
        process.waitForFinished(5000);
    } else {
        result.exitCode = process.exitCode();
    }
    result.out += process.readAllStandardOutput();
    result.err += process.readAllStandardError();
    if (!logFile.isEmpty())
        result.file = fileContent(logFile);
    return result;
}

void TestProgram::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("logFile");      // "" none; "DEFAULT" the data folder's; else in the temp folder
    QTest::addColumn<bool>("makeDataFolder");   // the per-user data folder exists before the start
    QTest::addColumn<int>("exitCode");          // -2: any (a run that goes on or ends on the missing page)
    QTest::addColumn<QStringList>("stdoutHas");
    QTest::addColumn<QStringList>("stderrHas");
    QTest::addColumn<QStringList>("fileHas");
    QTest::addColumn<QStringList>("nowhere");   // in no output and no file

    const QString warn = QStringLiteral("\033[33mWARNING [Lumoset]: NOT Using OPENGL ANGLE\033[0m\n");
    const QString start = QStringLiteral("DEBUG [Lumoset]: Starting JZKConnectApp\n");
    const QString versions = QStringLiteral("DEBUG [Lumoset]: App Ver=2.0, Qt Ver=" QT_VERSION_STR "\n");

    QTest::newRow("help") << QStringList{"--help"} << "" << false << 0
                          << QStringList{"Zantor PelixManager",
                                         "-h, --help",
                                         "-v, --version",
                                         "-d, --verboseDebug Enable verbose debugging.",
                                         "-w, --webDebug Enable web requests debugging (verbose must be enabled).",
                                         "-s, --serialDebug Enable serial data debugging (verbose must be enabled).",
                                         "-t, --showTimestamps Show timestamps in debug messages.",
                                         "-o, --opengl Enable OPENGL rendering.",
                                         "-m, --forceMobile Force mobile mode.",
                                         "-l, --logToFile Enable logging to file.",
                                         "-f, --logFilePath </path/filename> Log file path."}
                          << QStringList() << QStringList() << QStringList{Marker};
    QTest::newRow("version") << QStringList{"--version"} << "" << false << 0 << QStringList{"JZKConnectApp 2.0\n"}
                             << QStringList() << QStringList() << QStringList{Marker};
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << false << 1 << QStringList()
                                    << QStringList{"Unknown option 'bogus'."} << QStringList() << QStringList{Marker};
    QTest::newRow("missing value") << QStringList{"-l", "-f"} << "" << false << 1 << QStringList()
                                   << QStringList{"Missing value after '-f'."} << QStringList() << QStringList{Marker};

    QTest::newRow("no options: warnings yellow, no debug") << QStringList() << "" << false << -2 << QStringList()
                                                           << QStringList{warn} << QStringList()
                                                           << QStringList{"DEBUG [Lumoset]"};
    QTest::newRow("verbose: debug uncoloured on stdout") << QStringList{"-d"} << "" << false << -2
                                                         << QStringList{start, versions, "DEBUG [Lumoset]: Setting font \"Lato\"\n"}
                                                         << QStringList{warn}
                                                         << QStringList() << QStringList();
    QTest::newRow("opengl warning without verbose") << QStringList{"--opengl"} << "" << false << -2 << QStringList()
                                                    << QStringList{"\033[33mWARNING [Lumoset]: Using OPENGL ANGLE\033[0m\n"}
                                                    << QStringList() << QStringList{"NOT Using", "DEBUG"};
    QTest::newRow("web and serial flags alone show no debug") << QStringList{"-w", "-s", "-m"} << "" << false << -2
                                                              << QStringList() << QStringList{warn} << QStringList()
                                                              << QStringList{"DEBUG"};
    QTest::newRow("time stamps on every line") << QStringList{"-t", "-d"} << "" << false << -2
                                               << QStringList{"TIME DEBUG [Lumoset]: Starting JZKConnectApp"}
                                               << QStringList{"\033[33mTIME WARNING [Lumoset]: NOT Using OPENGL ANGLE"}
                                               << QStringList() << QStringList();

    QTest::newRow("-l: the data folder's log file") << QStringList{"-l", "-d"} << "DEFAULT" << true << -2
                                                    << QStringList() << QStringList()
                                                    << QStringList{start, versions, "WARNING [Lumoset]: NOT Using OPENGL ANGLE\n"}
                                                    << QStringList{"\033["};
    QTest::newRow("-l -f: the given file") << QStringList{"-l", "-f", "LOGFILE"} << "given.log" << false << -2
                                           << QStringList() << QStringList()
                                           << QStringList{"WARNING [Lumoset]: NOT Using OPENGL ANGLE\n"}
                                           << QStringList{"DEBUG [Lumoset]"};
    // The data folder does not exist yet: the framework's own handling stays, no colours.
    QTest::newRow("-l, file cannot be opened") << QStringList{"-l"} << "" << false << -2 << QStringList()
                                               << QStringList{"[FileRotationLogSink]: Cannot open log file (init)",
                                                              "[Lumoset]: NOT Using OPENGL ANGLE"}
                                               << QStringList() << QStringList{"\033[33m"};
    QTest::newRow("-f without -l: console only") << QStringList{"-f", "LOGFILE"} << "given.log" << false << -2
                                                 << QStringList() << QStringList{warn} << QStringList()
                                                 << QStringList();
}

void TestProgram::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, logFile);
    QFETCH(bool, makeDataFolder);
    QFETCH(int, exitCode);
    QFETCH(QStringList, stdoutHas);
    QFETCH(QStringList, stderrHas);
    QFETCH(QStringList, fileHas);
    QFETCH(QStringList, nowhere);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString dataFolder = home.filePath("data/Zantor/JZKConnectApp");
    if (makeDataFolder)
        QVERIFY(QDir().mkpath(dataFolder));
    QString logPath;
    if (logFile == QLatin1String("DEFAULT"))
        logPath = dataFolder + "/Lumoset.log";
    else if (!logFile.isEmpty())
        logPath = home.filePath(logFile);
    for (QString &argument : arguments) {
        if (argument == QLatin1String("LOGFILE"))
            argument = logPath;
    }

    const Run result = run(home, arguments, logPath, stdoutHas + stderrHas + fileHas);
    const QString context = QStringLiteral("exit %1\nstdout:\n%2\nstderr:\n%3\nfile:\n%4")
                                .arg(result.exitCode)
                                .arg(QString::fromLocal8Bit(result.out), QString::fromLocal8Bit(result.err),
                                     QString::fromUtf8(result.file));
    if (exitCode != -2)
        QVERIFY2(result.exitCode == exitCode, qPrintable(context));

    // Time stamps stand as "TIME" in the expected texts.
    const QRegularExpression stamp(QStringLiteral("\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d(?= )"));
    const auto normalised = [&](const QByteArray &bytes, bool simplify) {
        QString text = QString::fromLocal8Bit(bytes);
        text.replace(stamp, QStringLiteral("TIME"));
        return simplify ? text.simplified() : text;
    };
    // Help is wrapped by the parser: compared with whitespace simplified.
    const bool simplify = arguments.contains(QStringLiteral("--help"));
    const QString out = normalised(result.out, simplify);
    const QString err = normalised(result.err, false);
    const QString file = normalised(result.file, false);
    for (const QString &text : stdoutHas)
        QVERIFY2(out.contains(text), qPrintable(text + "\n---\n" + context));
    for (const QString &text : stderrHas)
        QVERIFY2(err.contains(text), qPrintable(text + "\n---\n" + context));
    for (const QString &text : fileHas)
        QVERIFY2(file.contains(text), qPrintable(text + "\n---\n" + context));
    for (const QString &text : nowhere)
        QVERIFY2(!out.contains(text) && !err.contains(text) && !file.contains(text), qPrintable(text + "\n---\n" + context));
    if (logFile.isEmpty() || arguments.contains(QStringLiteral("-l")))
        return;
    QVERIFY2(!QFile::exists(logPath), qPrintable(context)); // -f alone writes no file
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
