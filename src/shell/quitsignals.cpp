/*
 * Turns SIGINT, SIGTERM and SIGHUP into an orderly quit of the event loop. The handler records the
 * signal and writes a byte to a pipe, whose read end wakes a notifier that calls quit. The
 * application object must exist before install, as it owns the notifier.
 */
#include "quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <signal.h>
#include <fcntl.h>
#include <unistd.h>

static const char *TAG = "Lumoset";

namespace {

int wakeFds[2] = {-1, -1};
std::atomic<int> receivedSignal{0};

// Only async-signal-safe calls here: the rest happens on the main thread, woken by the pipe.
void onSignal(int signalNumber)
{
    int expected = 0;
    // Only the change from 0 succeeds, so after SIGINT and then SIGTERM received() still reports
    // SIGINT.
    if (!receivedSignal.compare_exchange_strong(expected, signalNumber))
        return; // the quit is under way: a terminal's Ctrl-C and a script's stop often come together
    const char byte = char(signalNumber);
    const ssize_t written = ::write(wakeFds[1], &byte, 1);
    (void)written;
}

} // namespace

bool QuitSignals::install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || wakeFds[0] >= 0)
        return false;
    // Non-blocking, so the handler's write cannot hang and the draining loop ends once the pipe is
    // empty. The pipe comes before the handlers, which need its descriptor.
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("[%s]: WARNING, cannot watch the termination signals", TAG);
        return false;
    }
    auto *notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier] {
        char byte = 0;
        while (::read(wakeFds[0], &byte, 1) > 0) {
        }
        notifier->setEnabled(false);
        qWarning("[%s]: Signal %d received, quitting", TAG, receivedSignal.load());
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        ok = ::sigaction(signalNumber, &action, nullptr) == 0 && ok;
    if (!ok)
        qWarning("[%s]: WARNING, cannot watch the termination signals", TAG);
    return ok;
}

int QuitSignals::received()
{
    return receivedSignal.load();
}
