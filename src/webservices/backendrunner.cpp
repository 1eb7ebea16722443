#include "backendrunner.h"

#include "shareddata.h"
#include "webserver.h"
#include "webservices.h"

namespace {

const QString ConfigFileName = QStringLiteral("config.xml");

} // namespace

BackendRunner::BackendRunner(const char *tag) : m_tag(tag) {}

BackendRunner::~BackendRunner()
{
    if (isRunning())
        stop();
}

bool BackendRunner::loadConfiguration(const QString &dir, bool initOnlyConfigXML)
{
    SharedData &data = SharedData::instance();
    data.setDir(dir);
    data.setConfigFileName(ConfigFileName);
    data.setDataFileName(QStringLiteral("data.xml"));
    data.setMappingFileName(QStringLiteral("mapping.xml"));
    if (!data.initialize(initOnlyConfigXML)) {
        qWarning("[%s]: WARNING, cannot initialize JZKServices shared data!!", m_tag);
        return false;
    }
    m_dir = dir;
    return true;
}

BackendRunner::Start BackendRunner::listen(const JZKLinkOptions &link, const WebTimings &timings, int port)
{
    if (isRunning())
        return Start::AlreadyRunning;
    m_port = port < 0 ? SharedData::instance().webServicePort() : port;
    qDebug("[%s]: Starting JZKServices on port: %i", m_tag, m_port);
    m_server = std::make_unique<WebServer>(m_dir, ConfigFileName, true, link, SessionList::Clock());
    m_listener = std::make_unique<WebServices>(m_server.get(), timings);
    if (m_port <= 0 || m_port > 65535 || !m_listener->start(quint16(m_port))) {
        // Nothing of ours listens: whatever listens there instead must not be taken for us.
        qWarning("[%s]: WARNING, cannot start JZKServices: port %i cannot be bound", m_tag, m_port);
        m_listener.reset();
        m_server.reset();
        return Start::PortUnavailable;
    }
    return Start::Started;
}

BackendRunner::Start BackendRunner::start(const QString &dir, bool initOnlyConfigXML,
                                          const JZKLinkOptions &link, const WebTimings &timings, int port)
{
    if (isRunning())
        return Start::AlreadyRunning;
    if (!loadConfiguration(dir, initOnlyConfigXML))
        return Start::ConfigUnreadable;
    return listen(link, timings, port);
}

bool BackendRunner::stop()
{
    if (!m_server || !m_listener)
        return false;
    qDebug("[%s]: Stopping JZKServices", m_tag);
    m_listener->stop();
    m_listener.reset();
    // The server's destructor aborts a running firmware upload and waits for its thread before
    // the board link goes.
    m_server.reset();
    return true;
}
