/*
 * Paces password checks by giving each attempt a time slot, computed under one lock and slept out
 * with the lock released. waitTurn reserves the slot and raises the checking counts; record must
 * follow with the same turn, since only it lowers them again and turns a wrong password into a
 * longer delay. A new name is booked both in the shared newcomers' record and in its own entry.
 */
#include "loginthrottle.h"

#include <thread>

// Failures 3, 4, 5, 6 and 7 give 250, 500, 1000, 2000 and 4000 ms, and more stay at 4000. Capping
// the doublings keeps the shift in range.
LoginThrottle::Clock::duration LoginThrottle::delayAfter(int failures)
{
    if (failures < FreeFailures)
        return Clock::duration::zero();
    const int doublings = std::min(failures - FreeFailures, 16);
    return std::chrono::milliseconds(std::min<qint64>(qint64(FirstDelayMs) << doublings, MaxDelayMs));
}

void LoginThrottle::makeRoom(Clock::time_point now)
{
    for (auto it = m_names.begin(); it != m_names.end();) {
        const bool stale = it->checking == 0 && now - it->lastFailure > std::chrono::milliseconds(MaxDelayMs);
        it = stale ? m_names.erase(it) : std::next(it);
    }
    // If that freed too little, entries go in table order, even with recent failures. Those with a
    // check under way stay for record to find, so the table can exceed MaxNames.
    for (auto it = m_names.begin(); m_names.size() >= MaxNames && it != m_names.end();)
        it = it->checking == 0 ? m_names.erase(it) : std::next(it);
}

LoginThrottle::Turn LoginThrottle::waitTurn(const QString &userName, const std::function<void()> &releasePlace)
{
    const Clock::duration horizon = std::chrono::milliseconds(MaxDelayMs);
    Clock::time_point until;
    Turn turn = Turn::Check;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        const Clock::time_point now = Clock::now();
        if (m_names.size() >= MaxNames && !m_names.contains(userName))
            makeRoom(now);
        const auto found = m_names.constFind(userName);
        const bool newcomer = found == m_names.constEnd();
        if (newcomer && m_newcomers.checking == 0 &&
            now - m_newcomers.lastFailure > std::chrono::milliseconds(NewcomersForgetMs))
            m_newcomers.failures = 0;
        const Name current = newcomer ? m_newcomers : *found;
        // Every attempt already given a turn counts as the failure it may turn out to be.
        const Clock::time_point slot =
            std::max(now, current.lastTurn + delayAfter(current.failures + current.checking));
        // With 7 failures and the last turn just now, one attempt gets the slot 4000 ms ahead; the
        // next would land at 8000 ms and is refused.
        if (slot - now > horizon) {
            turn = Turn::Refused;
            until = now + horizon;
        } else {
            until = slot;
        }
        const bool waits = until > now;
        // Leaves before any count changes, so nothing needs undoing.
        if (waits && m_waiting >= MaxWaiting)
            return Turn::Refused;
        if (turn == Turn::Check) {
            if (newcomer) {
                turn = Turn::CheckNewcomer;
                ++m_newcomers.checking;
                m_newcomers.lastTurn = slot;
            }
            // Held from now on: the name's next attempts queue behind this one.
            Name &name = m_names[userName];
            ++name.checking;
            name.lastTurn = slot;
        }
        if (!waits)
            return turn;
        ++m_waiting;
    }
    if (releasePlace)
        releasePlace();
    std::this_thread::sleep_until(until);
    std::lock_guard<std::mutex> locker(m_lock);
    --m_waiting;
    return turn;
}

void LoginThrottle::recordOutcome(Name &name, bool succeeded)
{
    name.checking = std::max(0, name.checking - 1);
    if (succeeded) {
        name.failures = 0;
        return;
    }
    const Clock::time_point now = Clock::now();
    ++name.failures;
    name.lastFailure = now;
    // The next delay runs from this failure, unless a queued attempt already holds a later turn.
    name.lastTurn = std::max(name.lastTurn, now);
}

void LoginThrottle::record(const QString &userName, Turn turn, bool succeeded)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // One newcomer's right password tells nothing of the others' guesses: only failures count.
    if (turn == Turn::CheckNewcomer) {
        const int failures = m_newcomers.failures;
        recordOutcome(m_newcomers, succeeded);
        if (succeeded)
            m_newcomers.failures = failures;
    }
    const auto it = m_names.find(userName);
    if (it == m_names.end())
        return;
    recordOutcome(*it, succeeded);
    // An entry with neither failures nor open checks is dropped, which makes the name a newcomer
    // again.
    if (it->failures == 0 && it->checking == 0)
        m_names.erase(it);
}
