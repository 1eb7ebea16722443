#pragma once

#include <QDomElement>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

class QTimer;

// Level numbers and their one-hot masks (bit n for level n; level 0 is the highest).
quint8 levelMaskForLevel(int level);
int levelOfMask(quint8 levelMask);

// The id of the language with that code, or 0 when none has it.
quint8 languageIdForCode(const QString &code);

// One session: the user level and language a request is served with.
class Session
{
public:
    static constexpr qint64 IdleLimitMs = 300000;

    Session() = default;
    Session(const QString &id, const QString &userName, const QString &host, int deviceType,
            quint8 levelMask, quint8 language, bool permanent, qint64 nowMs);

    void touch(qint64 nowMs) { m_lastAccess = nowMs; }
    bool isExpired(qint64 nowMs) const { return !m_permanent && nowMs - m_lastAccess > IdleLimitMs; }

    QString id() const { return m_id; }
    QString userName() const { return m_userName; }
    QString host() const { return m_host; }
    quint8 language() const { return m_language; }
    bool isPermanent() const { return m_permanent; }
    quint8 levelMask() const { return m_levelMask; }
    qint64 lastAccess() const { return m_lastAccess; }
    int deviceType() const { return m_deviceType; }

private:
    QString m_id;
    QString m_userName;
    QString m_host;
    quint8 m_language = 0;
    bool m_permanent = false;
    quint8 m_levelMask = 8;
    qint64 m_lastAccess = 0;
    int m_deviceType = 0;
};

// The session table: the built-in sessions of the services configuration, which never expire,
// and the sessions made by a login, which expire after IdleLimitMs without use. Every operation
// holds the table's lock from start to end and hands out copies only; the lock is a leaf.
class SessionList : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // ms since the epoch, UTC

    static constexpr int SessionIdLength = 8;

    // The clock and the clean-up interval are injectable for tests.
    explicit SessionList(Clock clock = Clock(), int cleanIntervalMs = 5000);
    ~SessionList() override;

    // A built-in session from a "Session" element; replaces one with the same id.
    Session addSessionFromXml(const QDomElement &element);
    // A new login session under a new id.
    Session createSession(const QString &userName, const QString &host, int deviceType,
                          quint8 levelMask, quint8 language);
    // True for a live session (which is refreshed); an expired one is dropped.
    bool isValid(const QString &id);
    std::optional<Session> find(const QString &id) const;
    void remove(const QString &id);
    // Removes a login session; false, and nothing removed, for a built-in one. An id not in
    // the table counts as removed.
    bool removeUnlessPermanent(const QString &id);
    // The number of sessions that have not expired.
    int activeCount() const;

    // Eight symbols drawn from the system's unpredictable generator.
    static QString newSessionId();

private slots:
    void clean();

private:
    QString freeIdLocked() const;

    QHash<QString, Session> m_sessionTable;
    mutable std::mutex m_lock;
    QTimer *m_cleanTimer;
    Clock m_clock;
};
