/*
 * Runs the back end as a console process on one data folder. The command line gives the folder and
 * the debug flags, BackendRunner loads the configuration and listens, and the Qt event loop then
 * runs until SIGTERM or SIGINT. The signal handler only writes a byte to a socket pair; the
 * notifier on the other end quits the loop from normal code, after which the back end is stopped.
 * A failure before the loop ends the process with code 1, wrong arguments with code 2.
 */
#include "backendrunner.h"
#include "debugflags.h"
#include "logging.h"
#include "shareddata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

static const char *TAG = "BackendHost";

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Only async-signal-safe calls may run here; write() is one, QCoreApplication::quit() is not.
    // The byte's value carries no meaning.
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    (void)written;
}

// SIGTERM and SIGINT end the event loop through a socket pair read on the main thread.
bool installSignalHandlers(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, &app] {
        // Switched off first, so a second signal cannot activate this again while the loop is
        // ending.
        notifier->setEnabled(false);
        char byte;
        const ssize_t read = ::read(signalPipe[0], &byte, 1);
        (void)read;
        app.quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("backend-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the back end on a data folder, on 127.0.0.1."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATA_DIR"),
                                 QStringLiteral("Folder holding config.xml, data.xml, mapping.xml and the language files."));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Enable verbose debugging."));
    const QCommandLineOption web(QStringLiteral("web-debug"),
                                 QStringLiteral("Enable web requests debugging (verbose must be enabled)."));
    const QCommandLineOption serial(QStringLiteral("serial-debug"),
                                    QStringLiteral("Enable serial data debugging (verbose must be enabled)."));
    parser.addOptions({verbose, web, serial});
    parser.process(app);
    // showHelp() exits the process, so constFirst() below has exactly one argument to take.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    verboseDebug = parser.isSet(verbose);
    webDebug = parser.isSet(web);
    serialDebug = parser.isSet(serial);
    // The program's own console lines, so the back end logs alike here and in the program.
    qInstallMessageHandler(consoleMessageHandler);
    // Installed before the configuration loads: a signal that comes meanwhile waits as a byte in
    // the socket until events are processed.
    if (!installSignalHandlers(app)) {
        qCritical("[%s]: cannot install the signal handlers", TAG);
        return 1;
    }

    const QString dir = parser.positionalArguments().constFirst();
    BackendRunner backend(TAG);
    if (!backend.loadConfiguration(dir, false))
        return 1;
    qWarning("[%s]: Starting JZKServices on port: %i", TAG, SharedData::instance().webServicePort());
    if (backend.listen() != BackendRunner::Start::Started) {
        qCritical("[%s]: cannot listen on 127.0.0.1:%i", TAG, backend.port());
        return 1;
    }
    qWarning("[%s]: Ready on 127.0.0.1:%i", TAG, backend.port());

    const int result = app.exec();
    qWarning("[%s]: Stopping JZKServices", TAG);
    backend.stop();
    return result;
}
