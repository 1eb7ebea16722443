#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <mutex>

// Slows down guessing of a user's password: after FreeFailures wrong passwords for a name,
// each further attempt for it is checked from the last failure FirstDelayMs later, doubled
// with every failure up to MaxDelayMs; a right password ends the slow-down. Nobody is locked
// out: the right password works after the wait.
//
// Attempts for one name made at the same time are given turns one after the other, as if they
// came in sequence, so parallel guesses are checked no faster than sequential ones. An attempt
// whose turn would lie more than MaxDelayMs ahead gets none: it waits MaxDelayMs and is
// refused unchecked, so a flood of guesses paces itself. A waiting attempt gives up its
// request place first (releasePlace), and at most MaxWaiting attempts wait at once; beyond
// that an attempt that would have to wait is refused at once. Called from the request threads.
class LoginThrottle
{
public:
    static constexpr int FreeFailures = 3;
    static constexpr int FirstDelayMs = 250;
    static constexpr int MaxDelayMs = 4000;
    static constexpr int MaxWaiting = 64;
    // Names tracked at most; beyond it, those without a recent failure are forgotten.
    static constexpr int MaxNames = 4096;

    enum class Turn { Check, Refused };

    // Blocks the calling request thread until the attempt's turn; Check: the password is to
    // be checked now and the outcome recorded.
    Turn waitTurn(const QString &userName, const std::function<void()> &releasePlace = {});
    void record(const QString &userName, bool succeeded);

private:
    using Clock = std::chrono::steady_clock;
    struct Name
    {
        int failures = 0;
        int checking = 0; // attempts given a turn and not recorded yet
        Clock::time_point lastTurn; // the latest turn given, or failure recorded
        Clock::time_point lastFailure;
    };
    static Clock::duration delayAfter(int failures);
    void makeRoom(Clock::time_point now); // m_lock held

    std::mutex m_lock;
    QHash<QString, Name> m_names; // guarded by m_lock
    int m_waiting = 0;            // guarded by m_lock
};
