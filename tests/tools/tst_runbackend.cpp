// scripts/run-backend.sh: it builds the back end and the simulator (after ./run.sh only the
// simulator and the program are built), the simulator runs on a free loopback port, the back
// end's data folder is pointed at it, and no simulator is left behind when the script ends.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class TstRunBackend : public QObject
{
    Q_OBJECT

private slots:
    void withoutBackEndTheSimulatorRunsAlone();
    void backEndBuiltAndGivenTheSimulatorsAddress();

private:
    // A build folder holding the real simulator and, optionally, a stand-in back end.
    bool makeBuild(QTemporaryDir &build, const QByteArray &backend);
    // A configured build folder as ./run.sh leaves it (the simulator, no back end) and, first on
    // the PATH, a stand-in cmake that logs its arguments and "builds" the back end given.
    bool makeBuildTool(QTemporaryDir &build, const QByteArray &backend, QProcessEnvironment &env);
    quint16 simulatorPort(QProcess &script, QString *output);
};

bool TstRunBackend::makeBuild(QTemporaryDir &build, const QByteArray &backend)
{
    if (!QDir().mkpath(build.filePath(QStringLiteral("bin")))
            || !QFile::link(QStringLiteral(JZK_BIN_DIR "/boardsim"), build.filePath(QStringLiteral("bin/boardsim"))))
        return false;
    if (backend.isEmpty())
        return true;
    QFile host(build.filePath(QStringLiteral("bin/backend-host")));
    return host.open(QIODevice::WriteOnly) && host.write(backend) == backend.size()
        && host.setPermissions(host.permissions() | QFileDevice::ExeOwner);
}

bool TstRunBackend::makeBuildTool(QTemporaryDir &build, const QByteArray &backend, QProcessEnvironment &env)
{
    if (!makeBuild(build, QByteArray()) || !QDir().mkpath(build.filePath(QStringLiteral("tool"))))
        return false;
    QFile cache(build.filePath(QStringLiteral("CMakeCache.txt")));
    QFile built(build.filePath(QStringLiteral("tool/backend-host")));
    QFile cmake(build.filePath(QStringLiteral("tool/cmake")));
    const QByteArray tool = "#!/bin/sh\n"
                            "echo \"$*\" >> \"$(dirname \"$0\")/cmake.log\"\n"
                            "if [ \"$1\" = --build ]; then cp \"$(dirname \"$0\")/backend-host\" \"$2/bin/\"; fi\n";
    if (!cache.open(QIODevice::WriteOnly) || !built.open(QIODevice::WriteOnly) || built.write(backend) != backend.size()
        || !built.setPermissions(built.permissions() | QFileDevice::ExeOwner) || !cmake.open(QIODevice::WriteOnly)
        || cmake.write(tool) != tool.size() || !cmake.setPermissions(cmake.permissions() | QFileDevice::ExeOwner))
        return false;
    env.insert(QStringLiteral("PATH"), build.filePath(QStringLiteral("tool")) + QLatin1Char(':') + env.value("PATH"));
    return true;
}

quint16 TstRunBackend::simulatorPort(QProcess &script, QString *output)
{
    const QRegularExpression line(QStringLiteral("Board simulator: 127\\.0\\.0\\.1:(\\d+)"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        const QRegularExpressionMatch m = line.match(*output);
        if (m.hasMatch())
            return quint16(m.captured(1).toUInt());
        script.waitForReadyRead(100);
        *output += QString::fromUtf8(script.readAll());
        if (script.state() == QProcess::NotRunning && !script.bytesAvailable())
            break;
    }
    return 0;
}

// Ends the script with SIGTERM, so that its trap stops the simulator even when a check fails.
struct ScriptGuard
{
    QProcess &script;
    ~ScriptGuard()
    {
        if (script.state() != QProcess::NotRunning) {
            script.terminate();
            script.waitForFinished(5000);
        }
    }
};

static bool listening(quint16 port)
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(1000);
}

void TstRunBackend::withoutBackEndTheSimulatorRunsAlone()
{
    QTemporaryDir build;
    QVERIFY(makeBuild(build, QByteArray()));
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JZK_BUILD"), build.path());
    // Told to build nothing, the script runs what there is.
    env.insert(QStringLiteral("JZK_NO_BUILD"), QStringLiteral("1"));
    script.setProcessEnvironment(env);
    ScriptGuard guard{script};
    script.start(QStringLiteral(JZK_SOURCE_ROOT "/scripts/run-backend.sh"), QStringList());
    QString output;
    const quint16 port = simulatorPort(script, &output);
    QVERIFY2(port != 0, qPrintable(output));
    QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(script.readAll())).contains(QLatin1String("not built yet")), 5000);
    QVERIFY(listening(port));
    QCOMPARE(script.state(), QProcess::Running); // keeps the simulator until it is stopped
    script.terminate();
    QVERIFY(script.waitForFinished(5000));
    QVERIFY(!listening(port));
}

void TstRunBackend::backEndBuiltAndGivenTheSimulatorsAddress()
{
    // The stand-in shows what it was given and ends, as a back end that stops would.
    QTemporaryDir build;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVERIFY(makeBuildTool(build, "#!/bin/sh\necho \"args: $*\"\ncat \"$1/config.xml\"\n", env));
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    env.insert(QStringLiteral("JZK_BUILD"), build.path());
    env.remove(QStringLiteral("JZK_NO_BUILD"));
    script.setProcessEnvironment(env);
    ScriptGuard guard{script};
    script.start(QStringLiteral(JZK_SOURCE_ROOT "/scripts/run-backend.sh"), {QStringLiteral("--verbose")});
    QString output;
    const quint16 port = simulatorPort(script, &output);
    QVERIFY2(port != 0, qPrintable(output));
    QVERIFY(script.waitForFinished(10000));
    output += QString::fromUtf8(script.readAll());
    QCOMPARE(script.exitCode(), 0);
    QVERIFY2(output.contains(QLatin1String("args: ")) && output.contains(QLatin1String(" --verbose")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("Name=\"JZKDriverNetConfig\" Address=\"127.0.0.1\" Port=\"%1\"").arg(port)),
             qPrintable(output));
    QVERIFY(output.contains(QLatin1String("Name=\"JZKDriverType\" Value=\"net\"")));
    // One device per board of the demo scenario: the gateway and two automations.
    QCOMPARE(output.count(QStringLiteral("<Device ")), 3);
    QVERIFY(output.contains(QLatin1String("Class=\"80\" Type=\"pelix\"")));
    QVERIFY(!listening(port));
    // The folder was configured already: only built, the back end and the simulator.
    QFile log(build.filePath(QStringLiteral("tool/cmake.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList calls = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls.first().startsWith(QStringLiteral("--build ") + build.path() + QLatin1Char(' ')), qPrintable(calls.first()));
    QVERIFY2(calls.first().endsWith(QLatin1String(" --target backend-host boardsim")), qPrintable(calls.first()));
}

QTEST_GUILESS_MAIN(TstRunBackend)
#include "tst_runbackend.moc"
