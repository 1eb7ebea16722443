// scripts/run-program.sh (what ./run.sh ends in): the simulator on a free loopback port, the
// program on a data folder of its own whose configuration and client settings point at the
// simulator and agree on the back end's port, a virtual display when there is none, and nothing
// left running when the program or the script ends.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// A stand-in for the program: it shows what it was given, then ends at once or waits to be
// asked to quit.
const QByteArray StandIn = R"(#!/bin/bash
echo "display=[$DISPLAY] data=[$XDG_DATA_HOME] config=[$XDG_CONFIG_HOME] args=[$*]"
echo $$ > "$STANDIN_PID_FILE"
if [ -n "$STANDIN_WAIT" ]; then
    trap 'echo "asked to quit"; exit 0' TERM
    echo "waiting"
    while :; do sleep 0.1; done
fi
)";

bool listening(quint16 port)
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(1000);
}

bool alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TstRunProgram : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void runBuildsOnlyWhatItRuns_data();
    void runBuildsOnlyWhatItRuns();
};

void TstRunProgram::run_data()
{
    QTest::addColumn<QString>("display");  // "" none: the script brings up Xvfb
    QTest::addColumn<bool>("programWaits"); // false: it ends at once, as a closed window does

    QTest::newRow("no display, the window closed") << QString() << false;
    QTest::newRow("a display, the script stopped") << QStringLiteral(":77") << true;
    // The printed screenshot command is run as shown while the program waits.
    QTest::newRow("no display, a screenshot as shown") << QString() << true;
}

void TstRunProgram::run()
{
    QFETCH(QString, display);
    QFETCH(bool, programWaits);

    QTemporaryDir build;
    QVERIFY(build.isValid());
    QVERIFY(QDir().mkpath(build.filePath("bin")));
    QVERIFY(QFile::link(QStringLiteral(JZK_BIN_DIR "/boardsim"), build.filePath("bin/boardsim")));
    QFile program(build.filePath("bin/jzkconnect"));
    QVERIFY(program.open(QIODevice::WriteOnly) && program.write(StandIn) == StandIn.size());
    QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    program.close();

    // A demo folder used before: the settings the user changed there are kept.
    const QString demo = build.filePath("demo");
    const QString dataDir = demo + "/data/Zantor/JZKConnectApp";
    QVERIFY(QDir().mkpath(dataDir));
    {
        QSettings old(dataDir + "/appSettings.ini", QSettings::IniFormat);
        old.setValue("JZKServices/Port", 1);
        old.setValue("JZKServices/DeviceId", 3);
        old.setValue("UI/Lang", "it-it");
    }

    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("JZK_BUILD", build.path());
    env.insert("JZK_DEMO_HOME", demo);
    env.insert("STANDIN_PID_FILE", build.filePath("standin.pid"));
    env.remove("WAYLAND_DISPLAY");
    env.remove("JZK_WEB_PORT");
    if (display.isEmpty())
        env.remove("DISPLAY");
    else
        env.insert("DISPLAY", display);
    if (programWaits)
        env.insert("STANDIN_WAIT", "1");
    script.setProcessEnvironment(env);
    script.start(QStringLiteral(JZK_SOURCE_ROOT "/scripts/run-program.sh"), {QStringLiteral("-d")});
    QVERIFY(script.waitForStarted());

    QString output;
    const QRegularExpression simLine(QStringLiteral("Board simulator: 127\\.0\\.0\\.1:(\\d+)"));
    const QString awaited = programWaits ? QStringLiteral("waiting") : QStringLiteral("args=[");
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(awaited) && script.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
        script.waitForReadyRead(100);
        output += QString::fromUtf8(script.readAll());
    }
    output += QString::fromUtf8(script.readAll());
    const QRegularExpressionMatch sim = simLine.match(output);
    QVERIFY2(sim.hasMatch(), qPrintable(output));
    const quint16 simPort = quint16(sim.captured(1).toUInt());

    if (programWaits) {
        QVERIFY2(output.contains("waiting"), qPrintable(output));
        QVERIFY(listening(simPort));
        if (display.isEmpty()) {
            const QRegularExpressionMatch hint =
                QRegularExpression(QStringLiteral("\\(e\\.g\\. ([^\\n]*shot\\.png)\\)")).match(output);
            QVERIFY2(hint.hasMatch(), qPrintable(output));
            QProcess shot;
            shot.setWorkingDirectory(build.path());
            shot.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment shotEnv = QProcessEnvironment::systemEnvironment();
            shotEnv.remove("DISPLAY");
            shotEnv.remove("XAUTHORITY");
            shot.setProcessEnvironment(shotEnv);
            shot.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), hint.captured(1)});
            QVERIFY(shot.waitForFinished(20000));
            QVERIFY2(shot.exitCode() == 0, qPrintable(hint.captured(1) + ": " + QString::fromUtf8(shot.readAll())));
            QVERIFY(QFileInfo(build.filePath("shot.png")).size() > 0);
        }
        script.terminate(); // as a Ctrl-C or a service stop reaches the script
    }
    QVERIFY(script.waitForFinished(20000));
    output += QString::fromUtf8(script.readAll());
    QCOMPARE(script.exitCode(), programWaits ? 143 : 0);
    if (programWaits)
        QVERIFY2(output.contains("asked to quit"), qPrintable(output));

    // The program ran on the demo's own folders, on a real or a virtual display, with its options.
    const QRegularExpression given(QStringLiteral("display=\\[([^\\]]*)\\] data=\\[([^\\]]*)\\] config=\\[([^\\]]*)\\] args=\\[-d\\]"));
    const QRegularExpressionMatch m = given.match(output);
    QVERIFY2(m.hasMatch(), qPrintable(output));
    QCOMPARE(m.captured(2), demo + "/data");
    QCOMPARE(m.captured(3), demo + "/config");
    if (display.isEmpty()) {
        QVERIFY2(output.contains("virtual X server"), qPrintable(output));
        QVERIFY(m.captured(1).startsWith(':'));
    } else {
        QCOMPARE(m.captured(1), display);
    }

    // Its configuration points at the simulator, and both sides name the same back-end port.
    const QString config = readFile(dataDir + "/files/config.xml");
    QVERIFY2(config.contains(QStringLiteral("Name=\"JZKDriverNetConfig\" Address=\"127.0.0.1\" Port=\"%1\"").arg(simPort)),
             qPrintable(config));
    QVERIFY(config.contains("Name=\"JZKDriverType\" Value=\"net\""));
    const QRegularExpressionMatch web = QRegularExpression("Name=\"WebServicePort\" Value=\"(\\d+)\"").match(config);
    QVERIFY(web.hasMatch());
    QSettings settings(dataDir + "/appSettings.ini", QSettings::IniFormat);
    QCOMPARE(settings.value("JZKServices/Port").toString(), web.captured(1));
    QCOMPARE(settings.value("JZKServices/Address").toString(), QString("127.0.0.1"));
    QCOMPARE(settings.value("JZKServices/DeviceId").toInt(), 3);
    QCOMPARE(settings.value("UI/Lang").toString(), QString("it-it"));
    QVERIFY2(output.contains(QStringLiteral("http://127.0.0.1:%1/").arg(web.captured(1))), qPrintable(output));

    // Nothing left behind: neither the simulator nor the program.
    QVERIFY(!listening(simPort));
    QVERIFY(!alive(readFile(build.filePath("standin.pid")).trimmed().toLongLong()));
}

// ./run.sh builds the program and the simulator only, and configures a build folder only once;
// ./test.sh configures and builds everything. A stand-in cmake records what it is asked.
void TstRunProgram::runBuildsOnlyWhatItRuns_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("run, fresh folder") << "jzk_build_targets jzkconnect boardsim" << false
                                       << QStringList{"-S", "--build --target jzkconnect boardsim"};
    QTest::newRow("run, configured before") << "jzk_build_targets jzkconnect boardsim" << true
                                            << QStringList{"--build --target jzkconnect boardsim"};
    QTest::newRow("test") << "jzk_build" << true << QStringList{"-S", "--build"};
}

void TstRunProgram::runBuildsOnlyWhatItRuns()
{
    QFETCH(QString, step);
    QFETCH(bool, configured);
    QFETCH(QStringList, calls);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath("stub")) && QDir().mkpath(dir.filePath("build")));
    QFile cmake(dir.filePath("stub/cmake"));
    QVERIFY(cmake.open(QIODevice::WriteOnly));
    // Each call as one line: its first argument, then for a build the targets asked for.
    cmake.write("#!/bin/bash\n"
                "if [ \"$1\" = --build ]; then t=\"\"; while [ $# -gt 0 ]; do\n"
                "  [ \"$1\" = --target ] && t=\" --target\" && shift && continue\n"
                "  [ -n \"$t\" ] && t=\"$t $1\"; shift; done; echo \"--build$t\" >> \"$CMAKE_LOG\"\n"
                "else echo \"$1\" >> \"$CMAKE_LOG\"; fi\n");
    cmake.close();
    QVERIFY(cmake.setPermissions(cmake.permissions() | QFileDevice::ExeOwner));
    if (configured) {
        QFile cache(dir.filePath("build/CMakeCache.txt"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
    }
    QProcess bash;
    bash.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", dir.filePath("stub") + ":" + env.value("PATH"));
    env.insert("JZK_BUILD", dir.filePath("build"));
    env.insert("CMAKE_LOG", dir.filePath("calls"));
    bash.setProcessEnvironment(env);
    bash.start(QStringLiteral("/bin/bash"),
               {QStringLiteral("-c"), QStringLiteral("source " JZK_SOURCE_ROOT "/scripts/common.sh && ") + step});
    QVERIFY(bash.waitForFinished(20000));
    QVERIFY2(bash.exitCode() == 0, bash.readAll().constData());
    QCOMPARE(readFile(dir.filePath("calls")).split('\n', Qt::SkipEmptyParts), calls);
    // run.sh asks for exactly this step.
    if (step.startsWith("jzk_build_targets"))
        QVERIFY(readFile(QStringLiteral(JZK_SOURCE_ROOT "/run.sh")).contains("\n" + step + "\n"));
}

QTEST_GUILESS_MAIN(TstRunProgram)
#include "tst_runprogram.moc"
