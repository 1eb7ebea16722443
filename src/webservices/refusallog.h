#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>

// The log lines of refused requests. A flood of one kind (a web page's images, over-long
// heads, connections over the limit) must not push everything else out of the log: each kind
// is logged at most once a period, with the count of refusals the line stands for, the first
// at once. A kind is the line without its numbers, so "announced body of 2000000 bytes" and
// "announced body of 3000000 bytes" count together. Called from any thread.
//
// The checks a request's handler makes (a member that is no number, a code that is no code)
// warn through warning(): while a request thread answers under a Scope, each such line is
// counted by kind as the refusals are; a handler called on its own logs it as it comes.
class RefusalLog
{
public:
    using Clock = std::chrono::steady_clock;

    // The log the calling thread's request checks warn through, for the scope's lifetime.
    class Scope
    {
    public:
        explicit Scope(RefusalLog *log);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        RefusalLog *const m_previous;
    };

    // A request check's warning, formatted as qWarning formats it.
    static void warning(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

    explicit RefusalLog(int periodMs = 1000) : m_period(std::chrono::milliseconds(periodMs)) {}

    // One refusal: "line, N refused since the last report" now, when its kind had no line
    // within the period; otherwise counted for a later one.
    void note(const QString &line);
    // Reports what was counted of the kinds whose period has passed (all of them with
    // everything); the owner calls it from a timer, so the last of a flood is told too.
    void flush(bool everything = false);

private:
    struct Kind
    {
        QString line; // the latest
        int pending = 0;
        Clock::time_point reportedAt;
    };
    static void report(const QString &line, int count);

    const Clock::duration m_period;
    std::mutex m_lock;
    QHash<QString, Kind> m_kinds; // guarded by m_lock
};
