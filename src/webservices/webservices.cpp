#include "webservices.h"

#include "jzkdriver.h"
#include "shareddata.h"
#include "webanswer.h"
#include "webrequest.h"
#include "webserver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

static const char *TAG = "WebServices";

// Finished requests kept at most before accepting purges them, whatever the purge interval.
static const int PurgeBacklog = 1024;

WebServices::WebServices(WebServer *webServer, const WebTimings &timings)
    : m_webServer(webServer), m_timings(timings), m_purgeTimer(new QTimer)
{
    connect(this, &QTcpServer::acceptError, this, &WebServices::onAcceptError);
    m_purgeTimer->setInterval(m_timings.firstPurgeMs);
    connect(m_purgeTimer, &QTimer::timeout, this, &WebServices::purgeCompletedRequest);
    m_purgeTimer->start();
    m_sincePurge.start();
}

WebServices::~WebServices()
{
    // The requests' board exchanges need this thread, blocked below, to send and to receive:
    // they end unanswered at once instead of running out their time-outs one after another.
    JZKDriver *driver = m_webServer ? m_webServer->driver() : nullptr;
    if (driver)
        driver->setStopping(true);
    m_webServer = nullptr;
    m_purgeTimer->stop();
    delete m_purgeTimer;
    QList<WebRequest *> requests;
    {
        std::lock_guard<std::mutex> locker(m_requestsLock);
        requests.swap(m_requests);
    }
    // Each waits for its thread, whose own limits bound the wait.
    qDeleteAll(requests);
    if (driver)
        driver->setStopping(false);
}

bool WebServices::start(quint16 port)
{
    if (m_listening)
        return false;
    qWarning("[%s]: Listening only on LOOPBACK!", TAG);
    m_listening = listen(QHostAddress::LocalHost, port);
    return m_listening;
}

bool WebServices::stop()
{
    const bool wasListening = m_listening;
    if (m_listening) {
        close();
        m_listening = false;
    }
    return wasListening;
}

int WebServices::requestCount() const
{
    std::lock_guard<std::mutex> locker(m_requestsLock);
    return m_requests.size();
}

int WebServices::liveRequestCount() const
{
    return m_liveRequests;
}

void WebServices::incomingConnection(qintptr handle)
{
    if (m_sincePurge.elapsed() >= m_purgeTimer->interval() || requestCount() >= PurgeBacklog)
        purgeCompletedRequest();
    // Only requests still at work count against the limit: finished ones waiting for the next
    // purge must not lock clients out after a burst.
    if (m_liveRequests >= SharedData::instance().maxIncomingConnections) {
        refuse(handle);
        return;
    }
    auto *request = new WebRequest(handle, serverPort(), m_timings, &m_liveRequests);
    {
        std::lock_guard<std::mutex> locker(m_requestsLock);
        m_requests.append(request);
    }
    request->start(m_webServer);
}

void WebServices::refuse(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    qWarning("[%s]: Connection refused: %i requests at work", TAG, liveRequestCount());
    socket->write(buildXmlResponse(QLatin1String(StateDeny), QString()));
    // Closes once the answer is out, without waiting here; a peer that does not take it in
    // time loses it.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(m_timings.flushLimitMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

void WebServices::onAcceptError(QAbstractSocket::SocketError socketError)
{
    qCritical("[%s]: Incoming connection accept error %i", TAG, int(socketError));
}

void WebServices::purgeCompletedRequest()
{
    QList<WebRequest *> purged;
    int left = 0;
    {
        std::lock_guard<std::mutex> locker(m_requestsLock);
        for (auto it = m_requests.begin(); it != m_requests.end();) {
            if ((*it)->isPurgeable()) {
                purged.append(*it);
                it = m_requests.erase(it);
            } else {
                ++it;
            }
        }
        left = m_requests.size();
    }
    qDeleteAll(purged);
    if (purged.isEmpty())
        qDebug("[%s]: Connections: active = %i", TAG, left);
    else
        qDebug("[%s]: Connections: active = %i, purged = %i", TAG, left, int(purged.size()));
    m_purgeTimer->setInterval(m_timings.purgeMs);
    m_sincePurge.restart();
}
