// The command line: each option sets its own switch and no other; the log file path's value;
// errors reported by the parser.
#include "commandline.h"
#include "startupglobals.h"

#include <QtTest>

namespace {

// The seven switches in their order, as letters of the options that are set.
QString switches()
{
    // Must stay in step with the letters below: values[i] is reported as letters[i]. The letters
    // are the short option names, so the bundle "-dwstoml" reads back as the same text.
    const bool values[] = {verboseDebug, webDebug, serialDebug, showTimestamps, opengl, forceMobile, logToFile};
    const char letters[] = "dwstoml";
    QString out;
    // Seven is the length of values; letters has an eighth element, its closing zero byte.
    for (int i = 0; i < 7; ++i) {
        if (values[i])
            out += QLatin1Char(letters[i]);
    }
    return out;
}

} // namespace

// The switches and logFilePath are globals shared by the tests, so flags() sets them itself before
// each row instead of relying on what ran earlier.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void errors_data();
    void errors();
    void openGlBeforeTheApplication_data();
    void openGlBeforeTheApplication();
};

void TestCommandLine::flags_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << QStringList() << "" << "";
    QTest::newRow("-d") << QStringList{"-d"} << "d" << "";
    QTest::newRow("--webDebug") << QStringList{"--webDebug"} << "w" << "";
    QTest::newRow("-s") << QStringList{"-s"} << "s" << "";
    QTest::newRow("--showTimestamps") << QStringList{"--showTimestamps"} << "t" << "";
    QTest::newRow("-o") << QStringList{"-o"} << "o" << "";
    QTest::newRow("--forceMobile") << QStringList{"--forceMobile"} << "m" << "";
    QTest::newRow("-l") << QStringList{"-l"} << "l" << "";
    // A path alone does not turn logging to a file on: logFilePath is set while the "l" switch
    // stays off.
    QTest::newRow("-f alone") << QStringList{"-f", "/tmp/x.log"} << "" << "/tmp/x.log";
    // The long form takes its value after an equals sign, and a blank inside the path is kept.
    QTest::newRow("long path option") << QStringList{"--logFilePath=/var/a b.log", "--logToFile"} << "l"
                                      << "/var/a b.log";
    QTest::newRow("short options together") << QStringList{"-dwstoml"} << "dwstoml" << "";
}

void TestCommandLine::flags()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(QString, path);
    // Earlier rows must not leak: every switch is set from this command line alone.
    verboseDebug = webDebug = serialDebug = showTimestamps = opengl = forceMobile = logToFile = true;
    // Rows without a path option expect "", so applyFlags() must overwrite this value even when no
    // path was given.
    logFilePath = QStringLiteral("stale");
    CommandLine commandLine;
    QString error;
    QVERIFY2(commandLine.parse(QStringList{"jzkconnect"} + arguments, &error), qPrintable(error));
    // parse() has to come first: applyFlags() carries its result into the globals that switches()
    // reads.
    commandLine.applyFlags();
    QCOMPARE(switches(), expected);
    QCOMPARE(logFilePath, path);
    verboseDebug = webDebug = serialDebug = showTimestamps = opengl = forceMobile = logToFile = false;
}

void TestCommandLine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // These are the messages of QCommandLineParser. An unknown option is named without its dashes,
    // a missing value with them.
    QTest::newRow("unknown long") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("unknown short") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("missing value") << QStringList{"-f"} << "Missing value after '-f'.";
}

void TestCommandLine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    CommandLine commandLine;
    QString text;
    QVERIFY(!commandLine.parse(QStringList{"jzkconnect"} + arguments, &text));
    QCOMPARE(text, error);
}

// The rendering choice is read from the whole argument list, the framework's own options
// (which the application object removes later) still in it.
void TestCommandLine::openGlBeforeTheApplication_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opengl");
    QTest::newRow("-o") << QStringList{"-o"} << true;
    QTest::newRow("--opengl -d") << QStringList{"--opengl", "-d"} << true;
    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("-d") << QStringList{"-d"} << false;
    // "-platform" and its value belong to Qt. Neither may hide the "-o" before them nor, in the
    // next row, the one after them.
    QTest::newRow("-o then -platform") << QStringList{"-o", "-platform", "xcb"} << true;
    QTest::newRow("-platform then -o") << QStringList{"-platform", "offscreen", "-o"} << true;
    QTest::newRow("--platform=") << QStringList{"--platform=xcb", "-o"} << true;
    QTest::newRow("-style") << QStringList{"-style", "Fusion", "-o"} << true;
    QTest::newRow("-style=") << QStringList{"-style=Fusion", "--opengl"} << true;
    QTest::newRow("-qmljsdebugger=") << QStringList{"-qmljsdebugger=port:3768,block", "-o"} << true;
    QTest::newRow("-reverse flag") << QStringList{"-reverse", "-o", "-t"} << true;
    // Read as a bundle of short options, "-platform" would contain an "o". It must count as one
    // framework option, so the result is false.
    QTest::newRow("-platform without -o") << QStringList{"-platform", "offscreen"} << false;
    // "opengl" is the value of "-style" here and has no dashes, so it does not count as the
    // option.
    QTest::newRow("-style without -o") << QStringList{"-style", "opengl"} << false;
    QTest::newRow("-qmljsdebugger without -o") << QStringList{"-qmljsdebugger=port:1"} << false;
    // An unknown option makes the answer false even though "-o" is present.
    QTest::newRow("unknown option of ours") << QStringList{"-o", "--bogus"} << false;
}

void TestCommandLine::openGlBeforeTheApplication()
{
    QFETCH(QStringList, arguments);
    // This local variable hides the global switch of the same name. openGlRequested() is static
    // and gives its answer as a return value, so neither a CommandLine object nor applyFlags() is
    // needed.
    QFETCH(bool, opengl);
    QCOMPARE(CommandLine::openGlRequested(QStringList{"jzkconnect"} + arguments), opengl);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
