#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <limits>
#include <mutex>

// The cache of one device's status answers (command 0x03): for every status id its bytes and
// when they were received, the board's firmware major version from its board information, and
// the offline mark (gate state 255 with every entry stamped, set when the board did not answer).
// Its own lock guards all of it; it is a leaf (nothing else is taken while it is held).
class StatusCache
{
public:
    // Status ids of command 0x03 (index of the table).
    enum StatusId {
        eStatus0 = 0,
        eAutomation = 1,
        eMainsPower = 2,
        eErrors = 3,
        eStatus4 = 4,
        eCommandInputs = 5,
        eSecurity = 6,
        eBoardInfo = 16,
        eStatus17 = 17,
        eStates = 18,
        eErrorList = 19
    };
    static const int StatusCount = 20;
    static const int StatusDataSize = 29;

    // Time source of the status and register caches, in milliseconds. The default is a
    // monotonic clock: the age of an entry is what counts, and it must neither jump with the
    // wall clock nor need the local time zone (whose library code is not safe to run from
    // many threads). Tests install their own to age entries without sleeping.
    typedef qint64 (*TimeSource)();
    static void setTimeSource(TimeSource source); // nullptr: the monotonic clock
    static qint64 now();
    // Installs a time source for its lifetime and restores the previous one.
    class TimeSourceScope
    {
    public:
        explicit TimeSourceScope(TimeSource source);
        ~TimeSourceScope();
    private:
        TimeSource m_previous;
        Q_DISABLE_COPY(TimeSourceScope)
    };
    // When an entry was not stamped, or was invalidated.
    static constexpr qint64 NoStamp = std::numeric_limits<qint64>::min();

    StatusCache();

    static bool validStatus(int status) { return status >= 0 && status < StatusCount; }

    // Reading (ids outside 0..19 read as empty).
    quint8 byte(int status, int i) const;
    int length(int status) const;
    QByteArray data(int status) const;
    quint8 gateStateByte() const; // byte 0 of the automation status, 0 when empty
    qint16 firmwareMajor() const;
    QString firmwareVersionText() const;
    int serialNumber() const;

    // Storing (ids outside 0..19 are ignored).
    void store(int status, const QByteArray &bytes, bool stamp);
    void clear(int status);
    void storeBoardInfo(const QByteArray &bytes, qint16 firmwareMajor);
    // Empties the entry; for the automation status then stores its first two bytes.
    void set(int status, const QByteArray &data);
    void stamp(int status);
    void invalidate(int status);
    void invalidateAll();
    void stampAll();
    void setOffline();

    // Whether the entry may be answered from the cache: stamped, and not older than its
    // time-out (the automation status's, the generic one, or the offline one while the gate
    // state is not a catalogue state).
    bool isFresh(int status) const;
    // Once an entry of an offline device has expired, the mark is dropped together with every
    // time stamp, in one holding, so no reader sees a half-reset cache. True when it was.
    bool dropExpiredOfflineMark(int status);

private:
    // Under m_lock.
    void clearLocked(int status);
    void storeLocked(int status, const QByteArray &bytes, bool stamp);
    quint8 gateStateByteLocked() const;
    int timeoutFor(int status, quint8 gateState) const;
    bool expiredLocked(int status, int timeout, qint64 current) const;

    mutable std::mutex m_lock;
    qint64 m_times[StatusCount];
    quint8 m_data[StatusCount][StatusDataSize];
    int m_lengths[StatusCount];
    qint16 m_firmwareMajor = -1;
};
