/*
 * Collects one HTTP request from a socket without blocking its thread. The notifier calls
 * readAvailable(), which feeds the assembler, and a whole request, a closed peer, an exceeded
 * limit or the deadline all end in finish(), which calls m_done once. The reader owns the
 * descriptor until takeDescriptor() hands it over or abandon() closes it; m_over, set on each of
 * these ways out, keeps late events from doing anything.
 */
#include "requestreader.h"

#include "refusallog.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

// The request's own messages, as every other line about one request.
static const char *TAG = "WebRequest";

RequestReader::RequestReader(qintptr descriptor, int headLimitMs, int bodyLimitMs, RefusalLog *refusals, Done done)
    : m_descriptor(descriptor), m_bodyLimitMs(bodyLimitMs), m_refusals(refusals), m_done(std::move(done)),
      m_notifier(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] { finish(nullptr); });
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    m_deadline->start(headLimitMs);
}

RequestReader::~RequestReader()
{
    abandon();
}

qintptr RequestReader::takeDescriptor()
{
    m_notifier->setEnabled(false);
    m_deadline->stop();
    m_over = true;
    const qintptr descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

void RequestReader::abandon()
{
    m_notifier->setEnabled(false);
    m_deadline->stop();
    m_over = true;
    // The -1 left here or by takeDescriptor() makes a second call, such as the destructor's, close
    // nothing.
    if (m_descriptor >= 0) {
        ::close(int(m_descriptor));
        m_descriptor = -1;
    }
}

void RequestReader::readAvailable()
{
    if (m_over)
        return;
    // Everything that has arrived, but not a byte past a whole request: a peer that closes its
    // sending side after the request still gets its answer.
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(int(m_descriptor), chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        // Drained for now; the notifier calls again when more arrives.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {
            finish(nullptr); // closed or failed before the request was whole
            return;
        }
        const HttpRequestAssembler::State state = m_assembler.append(QByteArray(chunk, int(got)));
        if (state == HttpRequestAssembler::Complete) {
            finish(nullptr);
            return;
        }
        if (state == HttpRequestAssembler::OverLimit) {
            finish("over");
            return;
        }
        if (!m_headWhole && m_assembler.buffer().contains("\r\n\r\n")) {
            // Set once, so the body limit replaces what is left of the head limit a single time
            // and later chunks cannot extend it.
            m_headWhole = true;
            m_deadline->start(m_bodyLimitMs);
        }
    }
}

void RequestReader::finish(const char *reason)
{
    if (m_over)
        return;
    if (reason)
        m_refusals->note(QStringLiteral("[%1]: Request closed without answer: %2").arg(QLatin1String(TAG), m_assembler.limitReason()));
    // A complete request keeps its descriptor open for the callback to take; otherwise abandon()
    // has closed it before m_done runs.
    if (isComplete()) {
        m_notifier->setEnabled(false);
        m_deadline->stop();
        m_over = true;
    } else {
        qDebug("[%s]: Closing connection", TAG);
        abandon();
    }
    m_done(this);
}
