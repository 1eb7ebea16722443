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
// Names the throttle holds nothing of (every name never tried, known or not) are newcomers,
// and the newcomers share one such schedule: an attempt for a newcomer takes its turn from it,
// and its failure counts there as well as for its name. So guesses with a new name each are
// slowed as one name's guesses are, and a name's first attempt waits the same whether the
// name exists or not. The newcomers' failures are forgotten after NewcomersForgetMs without
// one.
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
    static constexpr int NewcomersForgetMs = 60000;
    // Names tracked at most; beyond it, those without a recent failure are forgotten.
    static constexpr int MaxNames = 4096;

    // CheckNewcomer: a Check whose turn came from the newcomers' schedule.
    enum class Turn { Check, CheckNewcomer, Refused };

    // Blocks the calling request thread until the attempt's turn; unless Refused, the password
    // is to be checked now and the outcome recorded with the turn given.
    Turn waitTurn(const QString &userName, const std::function<void()> &releasePlace = {});
    void record(const QString &userName, Turn turn, bool succeeded);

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
    static void recordOutcome(Name &name, bool succeeded);
    void makeRoom(Clock::time_point now); // m_lock held

    std::mutex m_lock;
    QHash<QString, Name> m_names; // guarded by m_lock
    Name m_newcomers;             // guarded by m_lock
    int m_waiting = 0;            // guarded by m_lock
};
