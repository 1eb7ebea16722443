/*
 * Answers one request, already read when the object is built, on a thread of its own. start()
 * launches the thread, whose started signal runs evtDoWork(): it parses the request, writes what
 * answerFor() returns, closes the socket and hands the object back to its owner's thread. Two
 * marks tell how far it is: m_finished gives back the place in the shared live count, which may
 * happen before the answer is out, and m_workEnded says that the worker is done with the object,
 * so isPurgeable() can let it go.
 */
#include "webrequest.h"

#include "debugflags.h"
#include "refusallog.h"
#include "webanswer.h"
#include "webserver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <poll.h>

static const char *TAG = "WebRequest";

WebRequest::WebRequest(qintptr socketDescriptor, quint16 listeningPort, const WebTimings &timings,
                       std::atomic<int> *liveCount, RefusalLog *refusals, const QByteArray &request,
                       const QString &body)
    : m_socketDescriptor(socketDescriptor), m_listeningPort(listeningPort), m_timings(timings),
      m_request(request), m_body(body), m_thread(new QThread), m_ownerThread(QThread::currentThread()), m_liveCount(liveCount),
      m_refusals(refusals)
{
    // Counted from construction on; markFinished() takes it back once, whichever path gets there
    // first.
    ++*m_liveCount;
    // Living on the new thread makes started() run evtDoWork() there instead of on the caller's
    // thread.
    moveToThread(m_thread);
    connect(m_thread, &QThread::started, this, &WebRequest::evtDoWork);
}

WebRequest::~WebRequest()
{
    if (m_thread->isRunning()) {
        qDebug("[%s]: stopping thread", TAG);
        quit();
        m_thread->wait();
    }
    // Called for its lock alone: what the worker did before markWorkEnded() is then complete
    // before the deletions below.
    workEnded();
    delete m_thread;
    delete m_socket;
}

bool WebRequest::start(WebServer *webServer)
{
    m_webServer = webServer;
    m_startedAtMs = QDateTime::currentMSecsSinceEpoch();
    m_thread->start(QThread::InheritPriority);
    return true;
}

bool WebRequest::quit()
{
    m_thread->quit();
    return true;
}

bool WebRequest::isPurgeable() const
{
    if (m_thread->isRunning())
        return false;
    if (workEnded())
        return true;
    // Neither running nor ended: the thread never got going, as when the system could not create
    // it. Such a request is given up after abandonedAfterMs.
    return QDateTime::currentMSecsSinceEpoch() - m_startedAtMs > m_timings.abandonedAfterMs;
}

QByteArray WebRequest::answerFor(const HttpRequest &request)
{
    const QString refusal = refusalReason(request.head, m_listeningPort);
    if (!refusal.isEmpty()) {
        m_refusals->note(QStringLiteral("[%1]: Request refused, %2").arg(QLatin1String(TAG), refusal));
        return buildXmlResponse(QLatin1String(StateDeny), QString());
    }
    if (webDebug)
        qDebug("[%s]: WEB REQUEST: %s", TAG, qPrintable(requestTrace(request)));
    // A flood of malformed requests must not push the rest out of the log either.
    const RefusalLog::Scope checks(m_refusals);
    // The callback lets a handler that has to wait give up its place in the live count early;
    // markFinished() counts only the first call.
    return m_webServer ? routeRequest(m_webServer, request, [this] { markFinished(); }) : QByteArray();
}

void WebRequest::evtDoWork()
{
    m_socket = new QTcpSocket;
    if (m_socket->setSocketDescriptor(m_socketDescriptor)) {
        const HttpRequest request = parseHttpRequest(m_request, m_body);
        if (!request.path.isNull())
            m_socket->write(answerFor(request));
        else
            m_refusals->note(QStringLiteral("[%1]: Request closed without answer: malformed request line").arg(QLatin1String(TAG)));
        flushAndClose();
    }
    delete m_socket;
    // The socket is deleted on the thread that made it; the null keeps the destructor from
    // deleting it again.
    m_socket = nullptr;

    // Needed when the descriptor was not accepted and flushAndClose() did not run; otherwise it
    // changes nothing.
    markFinished();
    // Back to the thread that owns and deletes it, before this thread ends.
    moveToThread(m_ownerThread);
    m_thread->quit();
    // Last, so that workEnded() is not true while this method still uses other members.
    markWorkEnded();
}

void WebRequest::markWorkEnded()
{
    const std::lock_guard<std::mutex> locker(m_workLock);
    m_workEnded = true;
}

bool WebRequest::workEnded() const
{
    const std::lock_guard<std::mutex> locker(m_workLock);
    return m_workEnded;
}

void WebRequest::markFinished()
{
    if (!m_finished.exchange(true))
        --*m_liveCount;
}

void WebRequest::flushAndClose()
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Written without reading: waiting for the bytes to go out would also read the connection,
    // and a peer's end of sending (a half-close) would then drop the answer unsent.
    while (m_socket->bytesToWrite() > 0 && m_socket->state() == QAbstractSocket::ConnectedState
           && elapsed.elapsed() < m_timings.flushLimitMs) {
        if (m_socket->flush())
            continue;
        // Waits at most 50 ms for room in the send buffer, so the loop gets back to its time
        // limit.
        pollfd writable{int(m_socket->socketDescriptor()), POLLOUT, 0};
        ::poll(&writable, 1, 50);
    }
    // No longer counted as a connection from here on: a client that sees the close may
    // connect again at once and must find its place free.
    markFinished();
    m_socket->close();
    qDebug("[%s]: Closing connection", TAG);
}

QByteArray WebRequest::routeRequest(WebServer *webServer, const HttpRequest &request,
                                    const std::function<void()> &releasePlace)
{
    // The index name is added before the comparisons, so / is served as /index.html; whatever
    // matches no route below is looked up as a file.
    QString path = request.path;
    if (path.endsWith(QLatin1Char('/')))
        path += QLatin1String("index.html");

    if (path == QLatin1String("/pages.json"))
        return webServer->handlePagesJson(request.params);
    if (path == QLatin1String(LoginPath))
        return webServer->handleLogin(request.params, releasePlace);
    if (path == QLatin1String("/logout.aspx"))
        return webServer->handleLogout(request.params);
    if (path == QLatin1String("/jzks.json"))
        return webServer->handleJzksJson(request.params, request.json);
    if (path == QLatin1String("/automation.json"))
        return webServer->handleAutomationJson(request.params, request.json);
    return webServer->serveStaticFile(path);
}
