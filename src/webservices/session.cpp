/*
 * Holds the table of sessions that requests are served under, and the conversions between levels
 * and masks. createSession() and addSessionFromXml() put entries in, isValid() refreshes one or
 * drops it when expired, and a timer runs clean() for those that nobody asks about again. One
 * mutex guards the table, and callers get copies, so a session found may already be gone from the
 * table when it is used.
 */
#include "session.h"

#include "jzkitem.h"
#include "shareddata.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>

static const char *TAG = "SessionList";

namespace {

// Digits, then the capitals and small letters without "A" and "a".
const char SessionIdAlphabet[] = "0123456789BCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz";
// Leaves out the terminating null that sizeof counts, so bounded() never draws it.
constexpr int SessionIdSymbols = sizeof(SessionIdAlphabet) - 1;
static_assert(SessionIdSymbols == 60, "session ids use 60 symbols");

} // namespace

quint8 levelMaskForLevel(int level)
{
    // The mask with 31 keeps the shift count valid for any int; level 3 gives 8, while level 8
    // gives 256, which the narrowing to quint8 turns into 0.
    return quint8(1u << (quint32(level) & 31u));
}

int levelOfMask(quint8 levelMask)
{
    // The lowest bit wins: mask 12 gives level 2, not 3. A mask of 0 falls through to 3, the level
    // of Session's default mask 8.
    for (int bit = 0; bit < 8; ++bit) {
        if (levelMask & (1u << bit))
            return bit;
    }
    return 3;
}

quint8 languageIdForCode(const QString &code)
{
    const JZKItem *language = SharedData::instance().languageByCode(code);
    return language ? quint8(language->id()) : 0;
}

Session::Session(const QString &id, const QString &userName, const QString &host, int deviceType,
                 quint8 levelMask, quint8 language, bool permanent, qint64 nowMs)
    : m_id(id), m_userName(userName), m_host(host), m_language(language), m_permanent(permanent),
      m_levelMask(levelMask), m_lastAccess(nowMs), m_deviceType(deviceType)
{
}

// An empty clock is replaced by the system time. The timer has no parent, so the destructor
// deletes it, and it fires only while the constructing thread runs an event loop.
SessionList::SessionList(Clock clock, int cleanIntervalMs)
    : m_cleanTimer(new QTimer), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentMSecsSinceEpoch))
{
    m_cleanTimer->setInterval(cleanIntervalMs);
    connect(m_cleanTimer, &QTimer::timeout, this, &SessionList::clean);
    m_cleanTimer->start();
}

SessionList::~SessionList()
{
    m_cleanTimer->stop();
    m_cleanTimer->disconnect();
    delete m_cleanTimer;
}

QString SessionList::newSessionId()
{
    QString id;
    id.reserve(SessionIdLength);
    QRandomGenerator *generator = QRandomGenerator::system();
    for (int i = 0; i < SessionIdLength; ++i)
        id += QLatin1Char(SessionIdAlphabet[generator->bounded(SessionIdSymbols)]);
    return id;
}

// The caller holds m_lock, which is not recursive, and keeps it until the id is inserted;
// otherwise two logins could settle on the same free id.
QString SessionList::freeIdLocked() const
{
    QString id = newSessionId();
    while (m_sessionTable.contains(id))
        id = newSessionId();
    return id;
}

Session SessionList::addSessionFromXml(const QDomElement &element)
{
    // Looked up before m_lock is taken, which keeps SharedData's work out of it.
    const quint8 language = languageIdForCode(element.attribute(QStringLiteral("Language")));
    const quint8 levelMask = element.hasAttribute(QStringLiteral("UserLevel"))
                                 ? levelMaskForLevel(element.attribute(QStringLiteral("UserLevel")).toInt())
                                 : quint8(8);
    std::lock_guard<std::mutex> locker(m_lock);
    const QString id = element.hasAttribute(QStringLiteral("Id")) ? element.attribute(QStringLiteral("Id"))
                                                                   : freeIdLocked();
    const Session session(id, QStringLiteral("defuser"), QStringLiteral("127.0.0.1"), 0, levelMask,
                          language, true, m_clock());
    m_sessionTable.insert(id, session);
    return session;
}

Session SessionList::createSession(const QString &userName, const QString &host, int deviceType,
                                   quint8 levelMask, quint8 language)
{
    std::lock_guard<std::mutex> locker(m_lock);
    const Session session(freeIdLocked(), userName, host, deviceType, levelMask, language, false,
                          m_clock());
    m_sessionTable.insert(session.id(), session);
    return session;
}

bool SessionList::isValid(const QString &id)
{
    std::lock_guard<std::mutex> locker(m_lock);
    auto it = m_sessionTable.find(id);
    if (it == m_sessionTable.end())
        return false;
    const qint64 now = m_clock();
    // An idle time of exactly 300000 ms still passes, 300001 ms does not. The touch below restarts
    // the count.
    if (it->isExpired(now)) {
        m_sessionTable.erase(it);
        return false;
    }
    it->touch(now);
    return true;
}

std::optional<Session> SessionList::find(const QString &id) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    auto it = m_sessionTable.constFind(id);
    if (it == m_sessionTable.constEnd())
        return std::nullopt;
    return *it;
}

void SessionList::remove(const QString &id)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_sessionTable.remove(id);
}

bool SessionList::removeUnlessPermanent(const QString &id)
{
    // Test and removal share one lock, so the entry cannot be replaced by a built-in one in
    // between.
    std::lock_guard<std::mutex> locker(m_lock);
    auto it = m_sessionTable.find(id);
    if (it != m_sessionTable.end() && it->isPermanent())
        return false;
    if (it != m_sessionTable.end())
        m_sessionTable.erase(it);
    return true;
}

int SessionList::activeCount() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    const qint64 now = m_clock();
    int count = 0;
    for (const Session &session : m_sessionTable)
        count += session.isExpired(now) ? 0 : 1;
    return count;
}

void SessionList::clean()
{
    int purged = 0;
    int active = 0;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        const qint64 now = m_clock();
        for (auto it = m_sessionTable.begin(); it != m_sessionTable.end();) {
            if (it->isExpired(now)) {
                // erase() returns the next entry, so the iterator is advanced only in the other
                // branch.
                it = m_sessionTable.erase(it);
                ++purged;
            } else {
                ++it;
            }
        }
        active = m_sessionTable.size();
    }
    if (purged == 0)
        qDebug("[%s]: Sessions: active = %i", TAG, active);
    else
        qDebug("[%s]: Sessions: active = %i, purged = %i", TAG, active, purged);
}
