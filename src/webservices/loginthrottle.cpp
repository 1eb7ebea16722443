#include "loginthrottle.h"

#include <thread>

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
        const Name current = found == m_names.constEnd() ? Name() : *found;
        // Every attempt already given a turn counts as the failure it may turn out to be.
        const Clock::time_point slot =
            std::max(now, current.lastTurn + delayAfter(current.failures + current.checking));
        if (slot - now > horizon) {
            turn = Turn::Refused;
            until = now + horizon;
        } else {
            until = slot;
        }
        const bool waits = until > now;
        if (waits && m_waiting >= MaxWaiting)
            return Turn::Refused;
        if (turn == Turn::Check) {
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

void LoginThrottle::record(const QString &userName, bool succeeded)
{
    std::lock_guard<std::mutex> locker(m_lock);
    const auto it = m_names.find(userName);
    if (it == m_names.end())
        return;
    it->checking = std::max(0, it->checking - 1);
    if (succeeded) {
        it->failures = 0;
    } else {
        const Clock::time_point now = Clock::now();
        ++it->failures;
        it->lastFailure = now;
        it->lastTurn = std::max(it->lastTurn, now);
    }
    if (it->failures == 0 && it->checking == 0)
        m_names.erase(it);
}
