#include "backendcontrol.h"

#include "appsettings.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "shareddata.h"
#include "webservices.h"

#include <QDir>
#include <QTime>

static const char *TAG = "JZKConnect";

BackendControl::BackendControl(FacadeCore &core, std::function<void()> configRead,
                               std::function<void()> stopping)
    : m_core(core), m_configRead(std::move(configRead)), m_stopping(std::move(stopping))
{
}

void BackendControl::prepare()
{
    if (!isRunning() && !m_core.shutDown)
        m_runner.prepareConfiguration(m_core.folders.filesDir);
}

bool BackendControl::start(bool initOnlyConfigXML)
{
    FacadeSignals &out = m_core.events;
    if (isRunning()) {
        qWarning("[%s]: WARNING, cannot start JZKServices, service seems to be already running!", TAG);
        return false;
    }
    if (m_core.shutDown)
        return false;

    qDebug("[%s] startJZKServices START time: %s", TAG,
           qPrintable(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
    if (!m_runner.loadConfiguration(m_core.folders.filesDir, initOnlyConfigXML)) {
        m_core.aimClientAtBackend(0);
        emit out.jzkServicesStartFailed(QStringLiteral("config"));
        return false;
    }
    m_configRead();
    qDebug("[%s] startJZKServices END time: %s", TAG,
           qPrintable(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));

    const int port = SharedData::instance().webServicePort();
    if (m_core.appSettings && (m_core.appSettings->jzkServicesPort() != port
                               || m_core.appSettings->jzkServicesAddress() != QLatin1String("127.0.0.1")))
        qWarning("[%s]: WARNING, the back end listens on 127.0.0.1:%i but the client settings name %s:%i; "
                 "the client talks to the back end",
                 TAG, port, qUtf8Printable(m_core.appSettings->jzkServicesAddress()),
                 m_core.appSettings->jzkServicesPort());
    JZKLinkOptions link;
    link.extraSerialPorts = extraSerialPorts;
    if (m_runner.listen(link) != BackendRunner::Start::Started) {
        m_core.aimClientAtBackend(0);
        emit out.jzkServicesStartFailed(QStringLiteral("port"));
        return false;
    }
    m_core.aimClientAtBackend(m_runner.listener()->serverPort());
    emit out.jzkServicesRunningChanged();
    return true;
}

bool BackendControl::stop()
{
    if (!isRunning()) {
        qWarning("[%s]: WARNING, cannot stop JZKServices, service already not running!", TAG);
        return false;
    }
    // A batch of board users would go on sending into a back end that is going away.
    m_stopping();
    m_core.aimClientAtBackend(0);
    m_runner.stop();
    emit m_core.events.jzkServicesRunningChanged();
    return true;
}

void BackendControl::restart()
{
    qWarning("[%s]: Restarting JZKServices", TAG);
    stop();
    start(true);
}

QString BackendControl::startFailureText(const QString &reason) const
{
    const QString config =
        QDir::toNativeSeparators(m_core.folders.filesDir + QDir::separator() + QStringLiteral("config.xml"));
    if (reason == QLatin1String("port")) {
        return FacadeText::tr("Impossibile avviare i servizi: la porta %1 non è disponibile.\n"
                              "Controllare che nessun altro programma la usi e che WebServicePort in %2 "
                              "e Port in appSettings.ini siano uguali.")
            .arg(SharedData::instance().webServicePort())
            .arg(config);
    }
    return FacadeText::tr("Impossibile avviare i servizi: il file di configurazione non è leggibile.\n"
                          "Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.")
        .arg(config);
}

void BackendControl::onApplicationStateChanged(int state)
{
    qWarning("[%s]: Application state changed to: %i", TAG, state);
    if (state != Qt::ApplicationActive)
        return;
    if (m_activatedOnce)
        emit m_core.events.jzkServicesRestartNeeded();
    m_activatedOnce = true;
}
