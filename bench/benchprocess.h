#pragma once

// What the whole-process benchmarks (bench_program, bench_barewindow) measure of their own
// process: resident memory, processor time, the event loop run as a program runs it, and the
// time since the parent started the process.

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <functional>

namespace BenchProcess {

inline double residentMiB()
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

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The event loop for a while, as the program runs it (QTest::qWait sleeps between its rounds,
// which would hold back every answer the main thread has to take in).
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Until the condition holds, in a real event loop (the test library's waits sleep 10 ms between
// their rounds, which would add to every step of a start).
inline bool spinUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    tick.start(2);
    loop.exec();
    return condition();
}

// The environment variable through which a parent passes the moment it started the child, in
// the milliseconds of the system's monotonic clock (QElapsedTimer's reference).
constexpr char SpawnedVariable[] = "JZK_BENCH_SPAWNED_MS";

// The system's monotonic clock in milliseconds, the same in every process.
inline qint64 monotonicMs()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// Milliseconds since the parent started this process, or since the first call when it was
// started by hand.
inline qint64 sinceSpawnMs()
{
    static const qint64 spawned =
        qEnvironmentVariableIsSet(SpawnedVariable) ? qgetenv(SpawnedVariable).toLongLong() : monotonicMs();
    return monotonicMs() - spawned;
}

} // namespace BenchProcess
