// The back end inside the process: its two top objects are made, started and deleted here, on
// the main thread; everything else reaches it over HTTP.
#include "jzkconnect.h"

#include "appsettings.h"
#include "jzkdriver.h"
#include "shareddata.h"
#include "webclient.h"
#include "webserver.h"
#include "webservices.h"

#include <QDir>
#include <QTime>
#include <QTimer>

static const char *TAG = "JZKConnect";

// The steps run in a fixed order: shared data, settings model, server, web services, and last the
// client's address. It returns false silently when shutdown() has already run, and with only a log
// line when the services run. The two later failures also empty the client's address and emit
// jzkServicesStartFailed with "config" or "port", the reasons startFailureText() takes.
bool JZKConnect::startJZKServices(bool initOnlyConfigXML)
{
    if (jzkServicesRunning()) {
        qWarning("[%s]: WARNING, cannot start JZKServices, service seems to be already running!", TAG);
        return false;
    }
    // After shutdown() a late start or restart must do nothing, or a back end would come up that
    // no later shutdown() would stop, since that returns at once on its second call.
    if (m_shutDown)
        return false;

    SharedData &data = SharedData::instance();
    data.setDir(m_filesDir);
    data.setConfigFileName(QStringLiteral("config.xml"));
    data.setDataFileName(QStringLiteral("data.xml"));
    data.setMappingFileName(QStringLiteral("mapping.xml"));

    qDebug("[%s] startJZKServices START time: %s", TAG,
           qPrintable(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
    if (!data.initialize(initOnlyConfigXML)) {
        qWarning("[%s]: WARNING, cannot initialize JZKServices shared data!!", TAG);
        aimClientAtBackend(0);
        emit jzkServicesStartFailed(QStringLiteral("config"));
        return false;
    }
    // The application-settings form is built from the link settings just read, before the
    // back end exists.
    createAppSettingsModel();
    qDebug("[%s] startJZKServices END time: %s", TAG,
           qPrintable(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));

    const int port = data.webServicePort();
    qDebug("[%s]: Starting JZKServices on port: %i", TAG, port);
    // A mismatch is only logged, because the client is aimed further down at the port the server
    // reports, not at the one in its own settings.
    if (m_appSettings && (m_appSettings->jzkServicesPort() != port
                          || m_appSettings->jzkServicesAddress() != QLatin1String("127.0.0.1")))
        qWarning("[%s]: WARNING, the back end listens on 127.0.0.1:%i but the client settings name %s:%i; "
                 "the client talks to the back end", TAG, port, qUtf8Printable(m_appSettings->jzkServicesAddress()),
                 m_appSettings->jzkServicesPort());

    JZKLinkOptions link;
    link.extraSerialPorts = m_extraSerialPorts;
    // The web services are given a plain pointer to the server, so the server is made first and
    // deleted last, here and in stopJZKServices().
    m_webServer = new WebServer(m_filesDir, QStringLiteral("config.xml"), true, link, SessionList::Clock());
    m_webServices = new WebServices(m_webServer);
    // The range is tested on the int before the cast: 65537 would otherwise narrow to port 1. A
    // port out of range also skips start().
    if (port <= 0 || port > 65535 || !m_webServices->start(quint16(port))) {
        // Nothing of ours listens: what may listen there instead must not get our requests.
        qWarning("[%s]: WARNING, cannot start JZKServices: port %i cannot be bound", TAG, port);
        delete m_webServices;
        m_webServices = nullptr;
        delete m_webServer;
        m_webServer = nullptr;
        aimClientAtBackend(0);
        emit jzkServicesStartFailed(QStringLiteral("port"));
        return false;
    }
    // The address is set before the signal, so a slot called directly by it can already send
    // requests.
    aimClientAtBackend(m_webServices->serverPort());
    emit jzkServicesRunningChanged();
    return true;
}

// Tears down in the reverse order of the start: senders first, then the listener, then the server
// behind it. Returns false, changing nothing, when either object is absent.
bool JZKConnect::stopJZKServices()
{
    if (!m_webServer || !m_webServices) {
        qWarning("[%s]: WARNING, cannot stop JZKServices, service already not running!", TAG);
        return false;
    }
    qDebug("[%s]: Stopping JZKServices", TAG);
    // A batch of board users would go on sending into a back end that is going away.
    abortBoardUserBatch();
    // From here on mayReachBackend() refuses new requests, so none is aimed at a listener that is
    // about to close.
    aimClientAtBackend(0);
    m_webServices->stop();
    delete m_webServices;
    m_webServices = nullptr;
    // The server's destructor aborts a running firmware upload and waits for its thread before
    // the board link goes.
    delete m_webServer;
    m_webServer = nullptr;
    // Emitted once both pointers are null, so a slot that asks for the state or starts the
    // services again finds them fully gone.
    emit jzkServicesRunningChanged();
    return true;
}

// The result of the stop is ignored, so a restart with nothing running is a plain start. If that
// start fails, the back end stays down and the client's address stays empty.
void JZKConnect::restartJZKServices()
{
    qWarning("[%s]: Restarting JZKServices", TAG);
    stopJZKServices();
    startJZKServices(true);
}

// Only "port" selects the port text; every other reason gets the one about the configuration file.
// The port shown is the one shared data holds at the time of the call.
QString JZKConnect::startFailureText(const QString &reason) const
{
    const QString config = QDir::toNativeSeparators(m_filesDir + QDir::separator() + QStringLiteral("config.xml"));
    if (reason == QLatin1String("port")) {
        return tr("Impossibile avviare i servizi: la porta %1 non è disponibile.\n"
                  "Controllare che nessun altro programma la usi e che WebServicePort in %2 "
                  "e Port in appSettings.ini siano uguali.")
            .arg(SharedData::instance().webServicePort())
            .arg(config);
    }
    return tr("Impossibile avviare i servizi: il file di configurazione non è leggibile.\n"
              "Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.")
        .arg(config);
}

// The first activation is the program coming up and only sets the flag. Each later one asks for a
// restart by signal: Active, Inactive, Active emits once, at the third change. Nothing is
// restarted here.
void JZKConnect::onApplicationStateChanged(Qt::ApplicationState state)
{
    qWarning("[%s]: Application state changed to: %i", TAG, int(state));
    if (state != Qt::ApplicationActive)
        return;
    if (m_activatedOnce)
        emit jzkServicesRestartNeeded();
    m_activatedOnce = true;
}

void JZKConnect::shutdown()
{
    if (m_shutDown)
        return;
    // Set before anything is stopped, because the signals emitted below may lead a slot to call
    // startJZKServices(), which must then refuse.
    m_shutDown = true;
    for (QTimer *timer : {m_stateRequestTimer, m_maneveursRequestTimer, m_errorRequestTimer,
                          m_fwUpgradeStateRequestTimer}) {
        if (timer)
            timer->stop();
    }
    abortBoardUserBatch();
    removeFirmwareCopy();
    if (m_webClient)
        m_webClient->abortAllRequests();
    // The stop aborts the batch a second time; that call finds the batch fields already reset and
    // emits nothing.
    if (jzkServicesRunning())
        stopJZKServices();
}

void JZKConnect::aimClientAtBackend(quint16 listeningPort)
{
    if (m_webClient)
        m_webClient->setBaseUrl(listeningPort == 0 ? QString()
                                                   : QStringLiteral("http://127.0.0.1:%1").arg(listeningPort));
}

// True lets the caller send. On false the caller must send nothing and emit no error of its own,
// since webClientReplyError follows from the event loop.
bool JZKConnect::mayReachBackend(const QString &msgId, const QString &msgId2)
{
    if (m_webClient && !m_webClient->baseUrl().isEmpty())
        return true;
    qWarning("[%s]: WARNING, JZKServices is not running: %s not sent", TAG, qPrintable(msgId));
    // Answered as a refused connection would be, once the caller has returned.
    QTimer::singleShot(0, this, [this, msgId, msgId2] {
        // Both ids are captured by value, as the caller's strings may be gone by then. With this
        // object as the timer's context, the call is dropped if the object is deleted first.
        emit webClientReplyError(QStringLiteral("Connection refused"), 1u, msgId, msgId2);
    });
    return false;
}

void JZKConnect::abortBoardUserBatch()
{
    // Read before the reset below wipes both fields; either one alone is enough to count as a
    // running batch.
    const bool wasRunning = m_batchAddRunning || m_batchAddIndex >= 0;
    if (wasRunning)
        m_batchAddAnswerAbandoned = true;
    m_batchAddIndex = -1;
    m_batchAddRunning = false;
    m_batchAddQrCodes = false;
    m_batchAddValues.clear();
    m_batchAddSourceModel = nullptr;
    m_batchAddPendingCode.clear();
    // The answer goes out after the reset, so a slot that starts a new batch at once does not have
    // its values cleared here. Without a running batch there is no signal, which makes repeated
    // calls harmless.
    if (wasRunning) {
        qWarning("[%s]: WARNING, board-user batch add aborted", TAG);
        emit automationBuAddAllUsersResponse(false);
    }
}
