/*
 * Thins a stream of log lines to single reports with counts. warning() formats a line and passes
 * it to the log that the innermost Scope installed on the calling thread, or to qWarning without
 * one; note() then reports or counts it, and flush() picks up what stayed counted. Threads share
 * the counters, so both work under m_lock and call report() after releasing it.
 */
#include "refusallog.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

#include <cstdarg>

namespace {

thread_local RefusalLog *requestLog = nullptr;

} // namespace

RefusalLog::Scope::Scope(RefusalLog *log) : m_previous(requestLog)
{
    requestLog = log;
}

RefusalLog::Scope::~Scope()
{
    requestLog = m_previous;
}

void RefusalLog::warning(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString line = QString::vasprintf(format, arguments);
    va_end(arguments);
    if (requestLog)
        requestLog->note(line);
    else
        qWarning("%s", qUtf8Printable(line));
}

void RefusalLog::report(const QString &line, int count)
{
    qWarning("%s, %i refused since the last report", qUtf8Printable(line), count);
}

void RefusalLog::note(const QString &line)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    const QString kindKey = QString(line).remove(numbers);
    int count = 0;
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        const Clock::time_point now = Clock::now();
        // Asked before operator[] adds the kind: a new one has the clock's epoch in reportedAt,
        // which the time test alone could take for a recent report.
        const bool known = m_kinds.contains(kindKey);
        Kind &kind = m_kinds[kindKey];
        kind.line = line;
        ++kind.pending;
        // With a period of 1000 ms, lines of one kind at 0, 200, 900 and 1100 ms report 1 at once,
        // count two, then report 3.
        if (known && now - kind.reportedAt < m_period)
            return;
        count = kind.pending;
        kind.pending = 0;
        kind.reportedAt = now;
    }
    // Logged outside the lock: the log handler takes a lock of its own.
    report(line, count);
}

void RefusalLog::flush(bool everything)
{
    QList<QPair<QString, int>> due;
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        const Clock::time_point now = Clock::now();
        for (auto it = m_kinds.begin(); it != m_kinds.end(); ++it) {
            if (it->pending == 0 || (!everything && now - it->reportedAt < m_period))
                continue;
            due.append({it->line, it->pending});
            it->pending = 0;
            it->reportedAt = now;
        }
    }
    for (const auto &entry : qAsConst(due))
        report(entry.first, entry.second);
}
