#pragma once

// Runs a blocking call on a thread of its own while this thread keeps serving its events (a
// driver's link, a listener's connections), as the services call the driver:
//
//   const int result = runOffThread([&] { return driver->executeAction(id, 129, 0x01); });
//
// whileWaiting, when given, runs once on this thread while the call is under way. A standard
// thread, so that the thread sanitizer sees the join. After limitMs the thread is still joined:
// a call that never ends shows as a test that times out, not as a crash.

#include <QDeadlineTimer>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

template<typename F>
auto runOffThread(F f, int limitMs = 120000, const std::function<void()> &whileWaiting = {}) -> decltype(f())
{
    decltype(f()) result{};
    std::atomic<bool> done{false};
    std::thread thread([&] {
        result = f();
        done = true;
    });
    if (whileWaiting)
        whileWaiting();
    QDeadlineTimer deadline(limitMs);
    while (!done && !deadline.hasExpired())
        QTest::qWait(2);
    if (!done)
        qWarning("[%s]: the call still runs after %d ms; waiting for it", "runOffThread", limitMs);
    thread.join();
    return result;
}
