/*
 * Redirects Qt's message handler to the newest LogCapture, which stores the messages instead of
 * passing them on. Captures nest: each remembers the one before it and puts it back, so they must
 * be destroyed in reverse order.
 */
#include "logcapture.h"

#include <atomic>

namespace {
std::atomic<LogCapture *> active{nullptr};
}

LogCapture::LogCapture() : m_outer(active.exchange(this))
{
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    // For a nested capture m_previous is this same handler, which then serves m_outer again.
    qInstallMessageHandler(m_previous);
    active.store(m_outer);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    LogCapture *capture = active.load();
    if (!capture)
        return;
    std::lock_guard<std::mutex> locker(capture->m_lock);
    capture->m_messages.append({type, text});
}

QStringList LogCapture::texts() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    QStringList out;
    for (const auto &m : m_messages)
        out << m.second;
    return out;
}

bool LogCapture::contains(QtMsgType type, const QString &text) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_messages.contains({type, text});
}

int LogCapture::count(const QString &text) const
{
    // texts takes the lock itself; holding it here too would deadlock, as std::mutex is not
    // recursive.
    return texts().count(text);
}

bool LogCapture::inOrder(const QStringList &sequence) const
{
    const QStringList all = texts();
    int from = 0;
    for (const QString &text : sequence) {
        from = all.indexOf(text, from);
        if (from < 0)
            return false;
        // Steps past the match, so a text listed twice must have been logged twice.
        ++from;
    }
    return true;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_messages.clear();
}
