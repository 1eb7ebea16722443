#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>

// Slows down guessing of a user's password: after FreeFailures wrong passwords for a name,
// each further attempt for it waits from the last failure FirstDelayMs, doubled with every
// failure up to MaxDelayMs; a right password ends the slow-down. Nobody is locked out: the
// right password works after the wait. Called from the request threads.
class LoginThrottle
{
public:
    static constexpr int FreeFailures = 3;
    static constexpr int FirstDelayMs = 250;
    static constexpr int MaxDelayMs = 4000;
    // Names tracked at most; beyond it, those without a recent failure are forgotten.
    static constexpr int MaxNames = 4096;

    // Blocks the calling request thread until an attempt for the name may be checked.
    void waitTurn(const QString &userName);
    void record(const QString &userName, bool succeeded);

private:
    using Clock = std::chrono::steady_clock;
    struct Failures
    {
        int count = 0;
        Clock::time_point last;
    };
    static Clock::duration delayAfter(int failures);

    std::mutex m_lock;
    QHash<QString, Failures> m_failures; // guarded by m_lock
};
