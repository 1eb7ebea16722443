#include "debugflags.h"
#include "logging.h"
#include "shareddata.h"
#include "webserver.h"
#include "webservices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

static const char *TAG = "BackendHost";

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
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
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    verboseDebug = parser.isSet(verbose);
    webDebug = parser.isSet(web);
    serialDebug = parser.isSet(serial);
    // The program's own console lines, so the back end logs alike here and in the program.
    qInstallMessageHandler(consoleMessageHandler);
    if (!installSignalHandlers(app)) {
        qCritical("[%s]: cannot install the signal handlers", TAG);
        return 1;
    }

    const QString dir = parser.positionalArguments().constFirst();
    SharedData &data = SharedData::instance();
    data.setDir(dir);
    data.setConfigFileName(QStringLiteral("config.xml"));
    data.setDataFileName(QStringLiteral("data.xml"));
    data.setMappingFileName(QStringLiteral("mapping.xml"));
    if (!data.initialize(false)) {
        qWarning("[%s]: WARNING, cannot initialize JZKServices shared data!!", TAG);
        return 1;
    }

    const int port = data.webServicePort();
    qWarning("[%s]: Starting JZKServices on port: %i", TAG, port);
    auto server = std::make_unique<WebServer>(dir, QStringLiteral("config.xml"), true);
    auto services = std::make_unique<WebServices>(server.get());
    if (!services->start(quint16(port))) {
        qCritical("[%s]: cannot listen on 127.0.0.1:%i", TAG, port);
        return 1;
    }
    qWarning("[%s]: Ready on 127.0.0.1:%i", TAG, port);

    const int result = app.exec();
    qWarning("[%s]: Stopping JZKServices", TAG);
    services->stop();
    services.reset();
    server.reset();
    return result;
}
