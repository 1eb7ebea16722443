#pragma once

#include "httprequest.h"
#include "webtimings.h"

#include <QObject>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>

class QTcpSocket;
class RefusalLog;
class QThread;
class WebServer;

// One connection whose request has come whole (read by a RequestReader), served on a thread of
// its own: it hands the request to the web server and writes the one answer, then closes the
// connection. It never reads again, so a peer that has closed its sending side still gets the
// answer.
class WebRequest : public QObject
{
    Q_OBJECT

public:
    // liveCount counts the requests at work: this one from now until its answer is out. A
    // refused request is logged through refusals.
    WebRequest(qintptr socketDescriptor, quint16 listeningPort, const WebTimings &timings,
               std::atomic<int> *liveCount, RefusalLog *refusals, const QByteArray &request,
               const QString &body);
    ~WebRequest() override;

    bool start(WebServer *webServer);
    bool quit();
    // False while the thread runs; true once the work is over, or when the thread stopped
    // without finishing it longer than the abandon time after the start.
    bool isPurgeable() const;

    // The answer a request gets from the server's routes, by exact path. releasePlace: the
    // request no longer holds a place among those at work (a login waiting its turn).
    static QByteArray routeRequest(WebServer *webServer, const HttpRequest &request,
                                   const std::function<void()> &releasePlace = {});

private slots:
    void evtDoWork();

private:
    QByteArray answerFor(const HttpRequest &request);
    void flushAndClose();
    void markFinished();
    void markWorkEnded();
    bool workEnded() const;

    const qintptr m_socketDescriptor;
    const quint16 m_listeningPort;
    const WebTimings m_timings;
    const QByteArray m_request;
    const QString m_body;
    QThread *m_thread;
    QThread *m_ownerThread;
    QTcpSocket *m_socket = nullptr;
    WebServer *m_webServer = nullptr;
    std::atomic<int> *const m_liveCount;
    RefusalLog *const m_refusals;
    std::atomic<bool> m_finished{false};
    qint64 m_startedAtMs = 0;
    // Set as the thread's last touch of this object. Whoever deletes it reads the flag under
    // the lock first, which orders the thread's writes before the deletion for tools that
    // cannot see inside QThread::wait.
    mutable std::mutex m_workLock;
    bool m_workEnded = false;
};
