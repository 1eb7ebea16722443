// The whole program as a user runs it, measured inside its own process: the real program
// (its main()'s set-up, the QML shell and pages, the facade, the back end in the process) on a
// fresh data folder against the board simulator over loopback TCP. Prints one table:
//   the program's start to the first state shown (the shell marks the automation connected) and
//   to the features page; the state poll's latency through the whole stack, a call of the QML
//   on the facade to its answer signal, with the board asked every time; resident memory after
//   the start and after POLL_SECONDS of the program's own polling, and the processor time that
//   polling used; a firmware upload through the facade's request, its pieces per second against
//   the serial wire limit.
//
//   bench_program [POLL_SECONDS [POLLS]]   (default 3600 s of polling, 300 timed state polls)
//
// Run under a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen; scripts/bench.sh and
// scripts/poll-soak.sh do that.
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

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void row(const QString &measure, const QString &value)
{
    std::printf("| %-66s | %24s |\n", qPrintable(measure), qPrintable(value));
    std::fflush(stdout);
}

// The event loop for a while, as the program runs it (QTest::qWait sleeps between its rounds,
// which would hold back every answer the main thread has to take in).
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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

    // The simulator's own start, to be taken off the program's.
    QElapsedTimer clock;
    clock.start();
    {
        BoardSimProcess probe;
        probe.start({"80:pelix:1"});
    }
    const qint64 simStartMs = clock.elapsed();

    E2eRig rig(QStringLiteral("bench_program"));
    E2eRig::Options options;
    // Every state poll asks the board: the cached state would time the back end alone.
    options.configProperties = {{QStringLiteral("GetStatusTimeout"), QStringLiteral("0")}};
    clock.restart();
    if (!rig.start({"80:pelix:1,firmware=1.1.1"}, options)) {
        std::fprintf(stderr, "bench_program: %s\n", qPrintable(rig.error()));
        return 1;
    }
    QObject *root = rig.window();
    if (qEnvironmentVariableIntValue("JZK_BENCH_TRACE") > 0) {
        QObject::connect(rig.window(), &QQuickWindow::beforeSynchronizing, [] { qDebug("[bench]: frame begins"); });
        QObject::connect(rig.window(), &QQuickWindow::frameSwapped, [] { qDebug("[bench]: frame swapped"); });
    }
    if (!rig.waitFor([&] { return E2eRig::property(root, "automationConnected").toBool(); }, 60000)) {
        std::fprintf(stderr, "bench_program: the automation never showed as connected\n");
        return 1;
    }
    const qint64 connectedMs = clock.elapsed() - simStartMs;
    rig.waitForPage(QStringLiteral("boardFeaturesPage"), 60000);
    const qint64 featuresMs = clock.elapsed() - simStartMs;
    rig.waitFor([] { return false; }, 2000);
    const double rssStart = residentMiB();

    std::printf("| %-66s | %24s |\n|%s|%s|\n", "measure", "value", QByteArray(68, '-').constData(),
                QByteArray(26, '-').constData());
    row(QStringLiteral("program start to the first state shown (automation connected)"), QStringLiteral("%1 ms").arg(connectedMs));
    row(QStringLiteral("program start to the board's features page"), QStringLiteral("%1 ms").arg(featuresMs));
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
    QMetaObject::invokeMethod(root, "startAllStateRequestTimers");
    int frames = 0;
    QObject::connect(rig.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    double rssPeak = residentMiB();
    while (idle.elapsed() < qint64(pollSeconds) * 1000) {
        spin(1000);
        rssPeak = std::max(rssPeak, residentMiB());
    }
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = double(idle.elapsed()) / 1000.0;
    row(QStringLiteral("resident memory after %1 s of polling (peak)").arg(pollSeconds),
        QStringLiteral("%1 MiB (%2)").arg(residentMiB(), 0, 'f', 1).arg(rssPeak, 0, 'f', 1));
    row(QStringLiteral("processor time while idle-polling, share of one core"),
        QStringLiteral("%1 %").arg(100.0 * cpu / wall, 0, 'f', 2));
    row(QStringLiteral("frames drawn while idle-polling"), QString::number(frames));
    facade->shutdown();
    return 0;
}
