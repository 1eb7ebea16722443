#include "loginthrottle.h"

#include <thread>

LoginThrottle::Clock::duration LoginThrottle::delayAfter(int failures)
{
    if (failures < FreeFailures)
        return Clock::duration::zero();
    const int doublings = std::min(failures - FreeFailures, 16);
    return std::chrono::milliseconds(std::min<qint64>(qint64(FirstDelayMs) << doublings, MaxDelayMs));
}

void LoginThrottle::waitTurn(const QString &userName)
{
    Clock::time_point until;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        const auto it = m_failures.constFind(userName);
        if (it == m_failures.constEnd())
            return;
        until = it->last + delayAfter(it->count);
    }
    std::this_thread::sleep_until(until);
}

void LoginThrottle::record(const QString &userName, bool succeeded)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (succeeded) {
        m_failures.remove(userName);
        return;
    }
    const Clock::time_point now = Clock::now();
    if (m_failures.size() >= MaxNames && !m_failures.contains(userName)) {
        for (auto it = m_failures.begin(); it != m_failures.end();)
            it = now - it->last > std::chrono::milliseconds(MaxDelayMs) ? m_failures.erase(it) : std::next(it);
        if (m_failures.size() >= MaxNames)
            m_failures.erase(m_failures.begin());
    }
    Failures &failures = m_failures[userName];
    ++failures.count;
    failures.last = now;
}
