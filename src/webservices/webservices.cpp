#include "webservices.h"

#include "httprequest.h"
#include "jzkdriver.h"
#include "shareddata.h"
#include "webanswer.h"
#include "requestreader.h"
#include "webrequest.h"
#include "webserver.h"

#include <QHostAddress>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

static const char *TAG = "WebServices";

// Finished requests kept at most before accepting purges them, whatever the purge interval.
static const int PurgeBacklog = 1024;

WebServices::WebServices(WebServer *webServer, const WebTimings &timings)
    : m_webServer(webServer), m_timings(timings), m_purgeTimer(new QTimer), m_refusals(timings.refusalReportMs),
      m_refusalReport(new QTimer(this))
{
    m_refusalReport->setInterval(m_timings.refusalReportMs);
    connect(m_refusalReport, &QTimer::timeout, this, [this] { m_refusals.flush(); });
    m_refusalReport->start();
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
    qDeleteAll(m_readers); // closes the connections still sending, unanswered
    m_readers.clear();
    QList<WebRequest *> requests;
    {
        std::lock_guard<std::mutex> locker(m_requestsLock);
        requests.swap(m_requests);
    }
    // Each waits for its thread, whose own limits bound the wait.
    qDeleteAll(requests);
    m_refusals.flush(true);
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
    // Beyond the bound the oldest goes: it had the longest to send its request, and a new
    // client (the program's own sends its request at once) always gets its chance.
    if (m_readers.size() >= m_timings.maxReading && !m_readers.isEmpty()) {
        RequestReader *oldest = m_readers.takeFirst();
        oldest->abandon();
        oldest->deleteLater();
    }
    m_readers.append(new RequestReader(handle, m_timings.headLimitMs, m_timings.bodyLimitMs, &m_refusals,
                                       [this](RequestReader *reader) { requestRead(reader); }));
}

void WebServices::requestRead(RequestReader *reader)
{
    m_readers.removeOne(reader);
    // Called from the reader's own notifier or timer: deleted once that has returned.
    reader->deleteLater();
    if (!reader->isComplete())
        return;
    const qintptr handle = reader->takeDescriptor();
    // Only requests still at work count against the limit: finished ones waiting for the next
    // purge must not lock clients out after a burst.
    const bool login = isLoginRequest(reader->assembler().buffer());
    std::atomic<int> &live = login ? m_liveLogins : m_liveRequests;
    if (live >= (login ? m_timings.maxLogins : SharedData::instance().maxIncomingConnections)) {
        refuse(handle, login);
        return;
    }
    auto *request = new WebRequest(handle, serverPort(), m_timings, &live, &m_refusals,
                                   reader->assembler().buffer(), reader->assembler().body());
    {
        std::lock_guard<std::mutex> locker(m_requestsLock);
        m_requests.append(request);
    }
    request->start(m_webServer);
}

void WebServices::refuse(qintptr handle, bool login)
{
    if (login)
        m_refusals.note(QStringLiteral("[%1]: Login refused: %2 logins at work").arg(QLatin1String(TAG)).arg(m_liveLogins));
    else
        m_refusals.note(QStringLiteral("[%1]: Connection refused: %2 requests at work").arg(QLatin1String(TAG)).arg(liveRequestCount()));
    // The request has been read whole, so the close after the answer is an orderly one, never a
    // reset. The short answer fits the empty send buffer of a new connection: one send without
    // waiting; a peer that is already gone loses it.
    const QByteArray answer = buildXmlResponse(QLatin1String(StateDeny), QString());
    const ssize_t sent = ::send(int(handle), answer.constData(), size_t(answer.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    (void)sent;
    ::close(int(handle));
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
