#pragma once

#include "httprequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

#include <functional>

class QSocketNotifier;
class QTimer;
class RefusalLog;

// Collects one request from an accepted connection on the listener's thread, without ever
// waiting: the bytes are taken as they come, and the head must be whole within headLimitMs of
// the accept, the body within bodyLimitMs after it. A connection still sending holds no place
// among the requests at work, so clients that send nothing or drip their bytes cannot lock the
// others out; they end at the deadline.
//
// Once the request is whole, done() gets the reader, which hands the connection on with
// takeDescriptor(); a reader that gives up closes the connection without an answer and calls
// done() as well (isComplete() false). The reader is deleted by its owner, never by itself.
class RequestReader : public QObject
{
public:
    using Done = std::function<void(RequestReader *)>;

    // Refusals (a request over its limits) are logged through refusals.
    RequestReader(qintptr descriptor, int headLimitMs, int bodyLimitMs, RefusalLog *refusals, Done done);
    ~RequestReader() override;

    bool isComplete() const { return m_assembler.state() == HttpRequestAssembler::Complete; }
    const HttpRequestAssembler &assembler() const { return m_assembler; }
    // The connection, now the caller's; the reader no longer closes it.
    qintptr takeDescriptor();
    // Ends the reading without an answer (the listener is destroyed, or the connection is the
    // oldest of too many); done() is not called. Stopping the listener leaves readers to their
    // deadlines.
    void abandon();

private:
    void readAvailable();
    void finish(const char *reason);

    qintptr m_descriptor;
    const int m_bodyLimitMs;
    RefusalLog *const m_refusals;
    Done m_done;
    HttpRequestAssembler m_assembler;
    QSocketNotifier *m_notifier;
    QTimer *m_deadline;
    bool m_headWhole = false;
    bool m_over = false;
};
