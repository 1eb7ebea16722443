#include "statuscache.h"

#include "jzkprotocol.h"
#include "shareddata.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstring>

static const char *TAG = "JZKDevice";

namespace {

std::atomic<StatusCache::TimeSource> s_timeSource(nullptr);

} // namespace

// --- time source ------------------------------------------------------------

void StatusCache::setTimeSource(TimeSource source)
{
    s_timeSource.store(source);
}

qint64 StatusCache::now()
{
    const TimeSource source = s_timeSource.load();
    if (source)
        return source();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

StatusCache::TimeSourceScope::TimeSourceScope(TimeSource source)
    : m_previous(s_timeSource.exchange(source))
{
}

StatusCache::TimeSourceScope::~TimeSourceScope()
{
    s_timeSource.store(m_previous);
}

// --- the table ----------------------------------------------------------------

StatusCache::StatusCache()
{
    std::memset(m_data, 0, sizeof(m_data));
    for (int &length : m_lengths)
        length = 0;
    for (qint64 &time : m_times)
        time = NoStamp;
}

quint8 StatusCache::gateStateByteLocked() const
{
    return m_lengths[eAutomation] > 0 ? m_data[eAutomation][0] : 0;
}

quint8 StatusCache::gateStateByte() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return gateStateByteLocked();
}

qint16 StatusCache::firmwareMajor() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_firmwareMajor;
}

QString StatusCache::firmwareVersionText() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_lengths[eBoardInfo] <= 6)
        return QStringLiteral("0.0.0");
    const quint8 *b = m_data[eBoardInfo];
    return QStringLiteral("%1.%2.%3").arg(b[4]).arg(b[5]).arg(b[6]);
}

int StatusCache::serialNumber() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_lengths[eBoardInfo] <= 3)
        return 0;
    return m_data[eBoardInfo][2] * 256 + m_data[eBoardInfo][3];
}

quint8 StatusCache::byte(int status, int i) const
{
    if (!validStatus(status) || i < 0)
        return 0;
    const std::lock_guard<std::mutex> lock(m_lock);
    return i < m_lengths[status] ? m_data[status][i] : 0;
}

int StatusCache::length(int status) const
{
    if (!validStatus(status))
        return 0;
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_lengths[status];
}

QByteArray StatusCache::data(int status) const
{
    if (!validStatus(status))
        return QByteArray();
    const std::lock_guard<std::mutex> lock(m_lock);
    return QByteArray(reinterpret_cast<const char *>(m_data[status]), m_lengths[status]);
}

void StatusCache::clearLocked(int status)
{
    std::memset(m_data[status], 0, StatusDataSize);
    m_lengths[status] = 0;
}

void StatusCache::storeLocked(int status, const QByteArray &bytes, bool stamp)
{
    clearLocked(status);
    const int n = qMin(bytes.size(), int(StatusDataSize));
    std::memcpy(m_data[status], bytes.constData(), size_t(n));
    m_lengths[status] = n;
    if (stamp)
        m_times[status] = now();
}

void StatusCache::store(int status, const QByteArray &bytes, bool stamp)
{
    if (!validStatus(status))
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    storeLocked(status, bytes, stamp);
}

void StatusCache::clear(int status)
{
    if (!validStatus(status))
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    clearLocked(status);
}

void StatusCache::storeBoardInfo(const QByteArray &bytes, qint16 firmwareMajor)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    storeLocked(eBoardInfo, bytes, true);
    m_firmwareMajor = firmwareMajor;
}

void StatusCache::stamp(int status)
{
    if (!validStatus(status))
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    m_times[status] = now();
}

void StatusCache::invalidate(int status)
{
    if (!validStatus(status))
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    m_times[status] = NoStamp;
}

void StatusCache::invalidateAll()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    for (qint64 &t : m_times)
        t = NoStamp;
}

void StatusCache::stampAll()
{
    const qint64 t = now();
    const std::lock_guard<std::mutex> lock(m_lock);
    for (qint64 &time : m_times)
        time = t;
}

void StatusCache::set(int status, const QByteArray &data)
{
    if (!validStatus(status))
        return;
    const std::lock_guard<std::mutex> lock(m_lock);
    clearLocked(status);
    if (status == eAutomation) {
        m_data[status][0] = data.size() > 0 ? quint8(data.at(0)) : 0;
        m_data[status][1] = data.size() > 1 ? quint8(data.at(1)) : 0;
        m_lengths[status] = 2;
    }
}

void StatusCache::setOffline()
{
    const qint64 t = now();
    const std::lock_guard<std::mutex> lock(m_lock);
    clearLocked(eAutomation);
    m_data[eAutomation][0] = JZKProtocol::GateOffline;
    m_lengths[eAutomation] = 2;
    m_firmwareMajor = -1;
    for (qint64 &time : m_times)
        time = t;
}

// --- freshness ----------------------------------------------------------------

int StatusCache::timeoutFor(int status, quint8 gateState) const
{
    const SharedData &sd = SharedData::instance();
    if (gateState == JZKProtocol::GateOffline || !sd.gateStateExists(gateState))
        return sd.offlineStatusTimeout;
    return status == eAutomation ? sd.statusTimeout : sd.genericStatusTimeout;
}

bool StatusCache::expiredLocked(int status, int timeout, qint64 current) const
{
    const qint64 age = current - m_times[status];
    return age < 0 || age > timeout;
}

bool StatusCache::isFresh(int status) const
{
    const SharedData &sd = SharedData::instance();
    const int timeout = timeoutFor(status, gateStateByte());
    qDebug("[%s]: Checking if status %i is updated with iTout %i", TAG, status, timeout);

    if (!validStatus(status) || sd.statusTimeout == 0) {
        qDebug("[%s]: Status %i NEEDS UPDATE (STATUS ERROR)", TAG, status);
        return false;
    }

    const qint64 current = now();
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_times[status] == NoStamp) {
        qDebug("[%s]: Status %i NEEDS UPDATE (DATE INVALID)", TAG, status);
        return false;
    }
    qDebug("[%s]: msecsTo: %i, iTout: %i", TAG, int(current - m_times[status]), timeout);
    if (expiredLocked(status, timeout, current)) {
        qDebug("[%s]: Status %i NEEDS UPDATE (CACHE TIME EXPIRED)", TAG, status);
        return false;
    }
    qDebug("[%s]: Status %i UPDATED", TAG, status);
    return true;
}

bool StatusCache::dropExpiredOfflineMark(int status)
{
    if (!validStatus(status) || SharedData::instance().statusTimeout == 0)
        return false;
    const int timeout = timeoutFor(status, gateStateByte());
    const qint64 current = now();
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_times[status] == NoStamp || gateStateByteLocked() != JZKProtocol::GateOffline
        || !expiredLocked(status, timeout, current))
        return false;
    m_data[eAutomation][0] = 0;
    for (qint64 &t : m_times)
        t = NoStamp;
    return true;
}
