// The whole program as a user runs it: the real program (its main()'s set-up, the QML shell and
// pages, the facade, the back end in the process) on a fresh data folder against the board
// simulator over loopback TCP, beside a bare Qt Quick window of the same size and style (a
// Controls button) as the yardstick of what the framework itself costs. Prints one table:
//   the start of a fresh process to the first frame of the bare window and to the first state
//   the program shows (the frame after the shell marks the automation connected) and its
//   features page, each the median of START_RUNS fresh processes started in turn (the bench
//   starts itself as the child), and their ratio; the state poll's latency through the whole
//   stack, a call of the QML on the facade to its answer signal, with the board asked every
//   time; resident memory after the start and after POLL_SECONDS of the program's own polling,
//   the processor time that polling used and the frames it drew, beside the bare window left
//   alone as long in a process of its own; a firmware upload through the facade's request, its
//   pieces per second against the serial wire limit.
//
//   bench_program [POLL_SECONDS [POLLS]]   (default 3600 s of polling, 300 timed state polls;
//                                           JZK_BENCH_START_RUNS, default 7)
//   bench_program --program-start   (a child: the program's start alone; the bare window is
//                                    bench_barewindow)
//
// Run under a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen; scripts/bench.sh and
// scripts/poll-soak.sh do that.
#include "benchprocess.h"
#include "boardsimprocess.h"
#include "debugflags.h"
#include "startupglobals.h"
#include "e2erig.h"
#include "jzkconnect.h"
#include "jzkupload.h"
#include "tst_upload_files.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <QProcess>
#include <QQmlApplicationEngine>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace BenchProcess;

void row(const QString &measure, const QString &value)
{
    std::printf("| %-66s | %24s |\n", qPrintable(measure), qPrintable(value));
    std::fflush(stdout);
}

E2eRig::Options programOptions()
{
    E2eRig::Options options;
    // Every state poll asks the board: the cached state would time the back end alone.
    options.configProperties = {{QStringLiteral("GetStatusTimeout"), QStringLiteral("0")}};
    return options;
}

// Child: the program's start, to the first frame drawn with the automation marked connected
// and to its features page, each less what the rig spent arranging the session before it made
// the program (the simulator's start, the data folder): the gateway is on before a user starts
// the program. Prints "program SHOWN_MS FEATURES_MS".
int programStart()
{
    E2eRig rig(QStringLiteral("bench_program_start"));
    E2eRig::Options options = programOptions();
    options.waitForExposure = false;
    if (!rig.start({"80:pelix:1,firmware=1.1.1"}, options))
        return 1;
    QQuickWindow *window = rig.window();
    // The first frame whose scene was taken with the automation marked connected: looked at as
    // each frame's synchronisation begins (the main thread runs it or waits for it), so that no
    // polling of ours decides which frame counts.
    std::atomic<bool> frameShowsConnected{false};
    std::atomic<qint64> shownMs{-1};
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
        if (!frameShowsConnected)
            frameShowsConnected = E2eRig::property(window, "automationConnected").toBool();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (frameShowsConnected && shownMs < 0)
            shownMs = sinceSpawnMs();
    }, Qt::DirectConnection);
    if (!spinUntil([&] { return shownMs >= 0; }, 60000))
        return 1;
    if (!spinUntil([&] { return rig.currentPageName() == QLatin1String("boardFeaturesPage") && !rig.overlayShown(); },
                   60000))
        return 1;
    const qint64 featuresMs = sinceSpawnMs();
    const qint64 arrangementMs = rig.arrangementMs();
    std::printf("program %lld %lld\n", static_cast<long long>(shownMs.load() - arrangementMs),
                static_cast<long long>(featuresMs - arrangementMs));
    rig.facade()->shutdown();
    return 0;
}

// A child process, told when it was started; childFigures() waits for it and gives its printed
// figures, or an empty list when it failed.
QProcess *spawnChild(const QString &program, const QStringList &arguments)
{
    auto *child = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("JZK_BENCH_TRACE"));
    env.insert(QLatin1String(SpawnedVariable), QString::number(monotonicMs()));
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->setStandardErrorFile(QProcess::nullDevice());
    child->start(program, arguments);
    return child;
}

QStringList childFigures(QProcess *child, int timeoutMs)
{
    QStringList figures;
    if (child->waitForFinished(timeoutMs) && child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0) {
        figures = QString::fromLatin1(child->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    } else {
        std::fprintf(stderr, "bench_program: %s did not finish well (%s)\n", qPrintable(child->program()),
                     qPrintable(child->errorString()));
        child->kill();
    }
    child->waitForFinished(5000);
    delete child;
    return figures;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    sinceSpawnMs();
    QApplication app(argc, argv);
    const int pollSeconds = argc > 1 ? std::max(1, atoi(argv[1])) : 3600;
    const int polls = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    // JZK_BENCH_TRACE=1: the program's log lines with their times of day and its web requests,
    // to see where the start goes (the program's own handler takes over at its start).
    if (qEnvironmentVariableIntValue("JZK_BENCH_TRACE") > 0) {
        verboseDebug = true;
        webDebug = true;
        showTimestamps = true;
    } else {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    }

    if (argc > 1 && qstrcmp(argv[1], "--program-start") == 0)
        return programStart();

    // The starts, each in a fresh process: the bare window and the program in turn, so that a
    // change of the machine's load meets both.
    const int startRuns = std::max(1, qEnvironmentVariableIsSet("JZK_BENCH_START_RUNS")
                                          ? qEnvironmentVariableIntValue("JZK_BENCH_START_RUNS") : 7);
    const QString self = QCoreApplication::applicationFilePath();
    const QString bareWindow = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_barewindow");
    std::vector<double> bareStarts, shownStarts, featuresStarts;
    for (int i = 0; i < startRuns; ++i) {
        const QStringList bare = childFigures(spawnChild(bareWindow, {QStringLiteral("1")}), 60000);
        if (bare.size() == 4)
            bareStarts.push_back(bare.at(1).toDouble());
        const QStringList program = childFigures(spawnChild(self, {QStringLiteral("--program-start")}), 120000);
        if (program.size() == 3) {
            shownStarts.push_back(program.at(1).toDouble());
            featuresStarts.push_back(program.at(2).toDouble());
        }
    }

    E2eRig rig(QStringLiteral("bench_program"));
    if (!rig.start({"80:pelix:1,firmware=1.1.1"}, programOptions())) {
        std::fprintf(stderr, "bench_program: %s\n", qPrintable(rig.error()));
        return 1;
    }
    QObject *root = rig.window();
    if (qEnvironmentVariableIntValue("JZK_BENCH_TRACE") > 0) {
        QObject::connect(rig.window(), &QQuickWindow::beforeSynchronizing, [] { qDebug("[bench]: frame begins"); });
        QObject::connect(rig.window(), &QQuickWindow::frameSwapped, [] { qDebug("[bench]: frame swapped"); });
    }
    if (!spinUntil([&] { return E2eRig::property(root, "automationConnected").toBool(); }, 60000)) {
        std::fprintf(stderr, "bench_program: the automation never showed as connected\n");
        return 1;
    }
    rig.waitForPage(QStringLiteral("boardFeaturesPage"), 60000);
    spin(2000);
    const double rssStart = residentMiB();

    std::printf("| %-66s | %24s |\n|%s|%s|\n", "measure", "value", QByteArray(68, '-').constData(),
                QByteArray(26, '-').constData());
    const QString runs = QStringLiteral("median of %1").arg(startRuns);
    const double bareStart = percentile(bareStarts, 0.5);
    const double shownStart = percentile(shownStarts, 0.5);
    row(QStringLiteral("bare Qt Quick window, process start to its first frame (%1)").arg(runs),
        bareStarts.empty() ? QStringLiteral("failed") : QStringLiteral("%1 ms").arg(bareStart, 0, 'f', 0));
    row(QStringLiteral("program start to the first state shown (%1)").arg(runs),
        shownStarts.empty() ? QStringLiteral("failed") : QStringLiteral("%1 ms").arg(shownStart, 0, 'f', 0));
    if (!bareStarts.empty() && !shownStarts.empty() && bareStart > 0)
        row(QStringLiteral("  its ratio to the bare window's start"), QStringLiteral("%1").arg(shownStart / bareStart, 0, 'f', 2));
    row(QStringLiteral("program start to the board's features page (%1)").arg(runs),
        featuresStarts.empty() ? QStringLiteral("failed")
                               : QStringLiteral("%1 ms").arg(percentile(featuresStarts, 0.5), 0, 'f', 0));
    row(QStringLiteral("resident memory after the start"), QStringLiteral("%1 MiB").arg(rssStart, 0, 'f', 1));

    // The state poll as a page's binding makes it: QML calls the facade; timed to the answer
    // signal, the polling of the shell paused meanwhile.
    JZKConnect *facade = rig.facade();
    QMetaObject::invokeMethod(root, "stopAllStateRequestTimers");
    rig.waitFor([] { return false; }, 500);
    QQmlExpression poll(rig.window() ? qmlContext(rig.window()) : nullptr, root,
                        QStringLiteral("jzkConnect.webClientGetAutomationState(currentAutomationId())"));
    QSignalSpy answers(facade, SIGNAL(automationStateResponse(bool)));
    std::vector<double> latencies;
    int failures = 0;
    const qint64 mark = rig.sim().mark();
    for (int i = 0; i < polls; ++i) {
        answers.clear();
        QElapsedTimer one;
        one.start();
        poll.evaluate();
        if (poll.hasError() || !answers.wait(10000)) {
            ++failures;
            continue;
        }
        latencies.push_back(double(one.nsecsElapsed()) / 1e6);
        if (!answers.first().value(0).toBool())
            ++failures;
    }
    const int exchanges = rig.sim().requests(mark).size();
    row(QStringLiteral("state poll, QML to board and back: median / 99th percentile"),
        QStringLiteral("%1 / %2 ms").arg(percentile(latencies, 0.5), 0, 'f', 2).arg(percentile(latencies, 0.99), 0, 'f', 2));
    row(QStringLiteral("  (%1 polls, %2 failed, %3 board exchanges)").arg(polls).arg(failures).arg(exchanges), QString());

    // Firmware upload through the facade: its load request, then its state request until done.
    const QString firmwares = rig.dataDir() + QStringLiteral("/firmwares");
    const int pieces = 1024;
    const QByteArray body = TestUpd::payload(pieces * 128);
    if (TestUpd::write(firmwares + QStringLiteral("/BENCH_1.0.0.upd"), TestUpd::build(body))) {
        QSignalSpy loaded(facade, SIGNAL(automationFwUpgrLoadFileResponse(bool)));
        QSignalSpy states(facade, SIGNAL(automationFwUpgrGetStateResponse(bool, int, int, int)));
        const int id = facade->currAutomationId();
        QElapsedTimer upload;
        upload.start();
        facade->webClientFWUpgrLoadFile(id, QStringLiteral("BENCH_1.0.0.upd"));
        bool done = false;
        if (loaded.wait(10000) && loaded.first().value(0).toBool()) {
            while (!done && upload.elapsed() < 120000) {
                states.clear();
                facade->webClientFWUpgrGetState(id);
                if (states.wait(10000)) {
                    const int status = states.first().value(1).toInt();
                    const int progress = states.first().value(2).toInt();
                    done = status != 1 || progress >= 100;
                }
                if (!done)
                    spin(200);
            }
        }
        const double seconds = double(upload.nsecsElapsed()) / 1e9;
        row(QStringLiteral("firmware upload through the facade, %1 pieces of 128 bytes").arg(pieces),
            done ? QStringLiteral("%1 pieces/s").arg(double(pieces) / seconds, 0, 'f', 0) : QStringLiteral("did not end"));
        facade->webClientFWUpgrAbort(id);
        rig.waitFor([] { return false; }, 1000);
    }
    // One piece on a serial line: 128 bytes and the frame around them out, the board's short
    // answer back, ten bits a byte.
    const double bytesPerPiece = 146 + 18;
    row(QStringLiteral("  serial wire limit at 38400 / 115200 baud"),
        QStringLiteral("%1 / %2 pieces/s").arg(38400 / 10.0 / bytesPerPiece, 0, 'f', 1).arg(115200 / 10.0 / bytesPerPiece, 0, 'f', 1));

    // The program left alone on the features page, polling as it does for a user.
    // The bare window beside it, on the same display: it opens during the settling below and
    // closes only after the measurement, so that neither event redraws the program's window
    // within it.
    QProcess *bareIdle = spawnChild(bareWindow, {QString::number(pollSeconds + 5)});
    QMetaObject::invokeMethod(root, "startAllStateRequestTimers");
    spin(3000);
    int frames = 0;
    QObject::connect(rig.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    double rssPeak = residentMiB();
    while (idle.elapsed() < qint64(pollSeconds) * 1000) {
        spin(5000);
        rssPeak = std::max(rssPeak, residentMiB());
    }
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = double(idle.elapsed()) / 1000.0;
    row(QStringLiteral("resident memory after %1 s of polling (peak)").arg(pollSeconds),
        QStringLiteral("%1 MiB (%2)").arg(residentMiB(), 0, 'f', 1).arg(rssPeak, 0, 'f', 1));
    row(QStringLiteral("processor time while idle-polling, share of one core"),
        QStringLiteral("%1 %").arg(100.0 * cpu / wall, 0, 'f', 2));
    row(QStringLiteral("frames drawn while idle-polling"), QString::number(frames));
    const QStringList bare = childFigures(bareIdle, pollSeconds * 1000 + 60000);
    if (bare.size() == 4) {
        row(QStringLiteral("bare window left alone as long: processor time, resident memory"),
            QStringLiteral("%1 %, %2 MiB").arg(bare.at(2).toDouble(), 0, 'f', 2).arg(bare.at(3)));
        row(QStringLiteral("  the program's idle-polling above it"),
            QStringLiteral("+%1 points of a core").arg(100.0 * cpu / wall - bare.at(2).toDouble(), 0, 'f', 2));
    }
    facade->shutdown();
    return 0;
}
