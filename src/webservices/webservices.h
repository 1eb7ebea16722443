#pragma once

#include "refusallog.h"
#include "webtimings.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

#include <atomic>
#include <mutex>

class QTimer;
class RequestReader;
class WebRequest;
class WebServer;

// The listener of the web services: accepts connections on 127.0.0.1 only, collects each
// one's request with a RequestReader and serves the whole request on a WebRequest of its own.
// Every slot runs on the main thread, which also receives the board's bytes, so nothing here
// waits on a peer. Only requests at work count against the connection limit; one that comes
// whole over the limit is answered "deny". Logins have places of their own (maxLogins), so
// others' logins, however many and however slow, never take the place of a client that does
// not log in.
class WebServices : public QTcpServer
{
    Q_OBJECT

public:
    explicit WebServices(WebServer *webServer, const WebTimings &timings = WebTimings());
    ~WebServices() override;

    bool start(quint16 port);
    bool stop();
    // Requests accepted and not purged yet, and those of them still running (logins apart).
    int requestCount() const;
    int liveRequestCount() const;
    int liveLoginCount() const { return m_liveLogins; }
    // Connections whose request has not come whole yet.
    int readingCount() const { return m_readers.size(); }

public slots:
    void purgeCompletedRequest();

protected:
    void incomingConnection(qintptr handle) override;

private slots:
    void onAcceptError(QAbstractSocket::SocketError socketError);

private:
    void requestRead(RequestReader *reader);
    void refuse(qintptr handle, bool login);

    bool m_listening = false;
    WebServer *m_webServer;
    const WebTimings m_timings;
    mutable std::mutex m_requestsLock;
    QList<WebRequest *> m_requests;
    std::atomic<int> m_liveRequests{0};
    std::atomic<int> m_liveLogins{0};
    QTimer *m_purgeTimer;
    // Under a flood of connections the purge timer may be starved: accepting purges too once
    // the interval has passed or many finished requests wait, so they never pile up.
    QElapsedTimer m_sincePurge;
    // Oldest first; owned.
    QList<RequestReader *> m_readers;
    // Every kind of refusal, of the listener and of its requests: a flood must not turn into a
    // line each. The timer reports the counts of a flood's end.
    RefusalLog m_refusals;
    QTimer *m_refusalReport;
};
