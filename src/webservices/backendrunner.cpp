#include "backendrunner.h"

#include "shareddata.h"
#include "webserver.h"
#include "webservices.h"

#include <QDomDocument>
#include <QFile>

namespace {

const QString ConfigFileName = QStringLiteral("config.xml");
const QString DataFileName = QStringLiteral("data.xml");
const QString MappingFileName = QStringLiteral("mapping.xml");

void aimAt(SharedData &data, const QString &dir)
{
    data.setDir(dir);
    data.setConfigFileName(ConfigFileName);
    data.setDataFileName(DataFileName);
    data.setMappingFileName(MappingFileName);
}

bool readConfiguration(SharedData &data, const QString &dir, bool initOnlyConfigXML, const char *tag)
{
    aimAt(data, dir);
    if (!data.initialize(initOnlyConfigXML)) {
        qWarning("[%s]: WARNING, cannot initialize JZKServices shared data!!", tag);
        return false;
    }
    return true;
}

// The files the services data is read from, as they are now: whether each is there, and its
// bytes (a tenth of a millisecond for the shipped ones, against the read's ten).
QByteArray folderFiles(const QString &dir)
{
    QByteArray files;
    for (const QString &name : {ConfigFileName, DataFileName, MappingFileName}) {
        QFile file(dir + QLatin1Char('/') + name);
        const bool open = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = open ? file.readAll() : QByteArray();
        files += name.toUtf8() + (open ? " " + QByteArray::number(bytes.size()) + '\n' : QByteArray(" -\n"));
        files += bytes;
    }
    return files;
}

} // namespace

BackendRunner::BackendRunner(const char *tag) : m_tag(tag) {}

BackendRunner::~BackendRunner()
{
    if (isRunning())
        stop();
    waitForPreparation();
}

void BackendRunner::prepareConfiguration(const QString &dir)
{
    if (m_preparation || isRunning())
        return;
    m_preparation = std::make_unique<Preparation>();
    m_preparation->dir = dir;
    m_preparation->data = &SharedData::instance();
    SharedData *data = m_preparation->data;
    const char *tag = m_tag;
    m_preparation->read = std::async(std::launch::async, [data, dir, tag] {
        // The clear passwords of a fresh installation are digested and stored here, not when the
        // server is made on the main thread (which then finds none); the read below then takes
        // the file as that left it. A file that does not parse is left to the read to report.
        QFile config(dir + QLatin1Char('/') + ConfigFileName);
        QDomDocument document;
        if (config.open(QIODevice::ReadOnly) && document.setContent(&config) && SharedData::hasClearPasswords(document)) {
            aimAt(*data, dir);
            data->storePasswordDigests();
        }
        config.close();
        const QByteArray before = folderFiles(dir);
        const bool loaded = readConfiguration(*data, dir, false, tag);
        // A read that wrote the configuration (the properties it lacked), or files changed by
        // someone else meanwhile: not to be taken as it stands.
        const QByteArray after = folderFiles(dir);
        return std::make_pair(loaded, before == after ? after : QByteArray());
    });
}

void BackendRunner::waitForPreparation()
{
    bool loaded = false;
    takePreparation(QString(), &loaded);
}

bool BackendRunner::takePreparation(const QString &dir, bool *loaded)
{
    if (!m_preparation)
        return false;
    const std::unique_ptr<Preparation> preparation = std::move(m_preparation);
    const std::pair<bool, QByteArray> read = preparation->read.get();
    if (preparation->dir != dir || preparation->data != &SharedData::instance() || read.second.isEmpty()
        || folderFiles(dir) != read.second)
        return false;
    *loaded = read.first;
    return true;
}

bool BackendRunner::loadConfiguration(const QString &dir, bool initOnlyConfigXML)
{
    bool loaded = false;
    const bool prepared = takePreparation(dir, &loaded);
    if (!prepared || initOnlyConfigXML)
        loaded = readConfiguration(SharedData::instance(), dir, initOnlyConfigXML, m_tag);
    if (loaded)
        m_dir = dir;
    return loaded;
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
    waitForPreparation();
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
