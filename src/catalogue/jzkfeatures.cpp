/*
 * Builds the board feature parts from catalogue elements, decides which operations an access level
 * may perform on them, and holds the values read from one board. Construction takes masks and
 * texts from the element and, for parts with a control item, looks that item up in the catalogue;
 * clone() copies the result together with the runtime values present at that moment. The access
 * checks depend only on the operation kind and the masks, so they take no lock. Each runtime
 * accessor locks for its own call only, so values fetched by separate calls can come from
 * different moments.
 */
#include "jzkfeatures.h"

#include "cataloguelookup.h"
#include "jzkcontrolitem.h"
#include "jzkitem.h"

#include <mutex>

using Lock = std::lock_guard<std::mutex>;

namespace {
// A control item built from the catalogue element of that id, or none.
JZKControlItem *catalogueControlItem(int id)
{
    // The caller owns the returned item; an id without a catalogue element gives null.
    const QDomElement element = CatalogueLookup::current().controlItemElement(id);
    return element.isNull() ? nullptr : new JZKControlItem(element);
}

// Call with the part's lock held: the copy returned is made before the caller's lock is released.
// T() is what supplies the entry of -1 fields for a bad index.
template<typename T>
T entryAt(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : T();
}
}

JZKFeature::JZKFeature(const QDomElement &element)
    : m_masks(JZKAccessMasks::fromElement(element)),
      m_minFwVer(element.attribute(QStringLiteral("MinFwVer")))
{
}

// --- parts with a control item ---

ControlledFeature::ControlledFeature(const QDomElement &element, int controlItemId)
    : JZKFeature(element),
      m_controlItem(controlItemId == NoControlItem ? nullptr : catalogueControlItem(controlItemId)),
      m_description(element.attribute(QStringLiteral("Description")))
{
}

// JZKControlItem cannot be copied, so the item is cloned; sharing the pointer would make both
// destructors delete it.
ControlledFeature::ControlledFeature(const ControlledFeature &other)
    : JZKFeature(other),
      m_controlItem(other.m_controlItem ? other.m_controlItem->clone() : nullptr),
      m_description(other.m_description)
{
}

ControlledFeature::~ControlledFeature()
{
    // The item is null when the part names none or the catalogue lacks it, and deleting null does
    // nothing.
    delete m_controlItem;
}

QString ControlledFeature::description(quint8 language) const
{
    // The stored text is translated at call time, so one object serves every language.
    return CatalogueLookup::current().translate(m_description, language);
}

// --- board users ---

namespace {
// Runs before the base class is constructed, so it must work from the element alone.
int boardUsersControlItem(const QDomElement &element)
{
    const QString control = element.attribute(QStringLiteral("ControlItem"));
    if (control.isEmpty()) {
        qDebug("[%s]: Control item not found!", "BoardUsers");
        return ControlledFeature::NoControlItem;
    }
    // Text that is not a number gives 0 and is then looked up as control item 0.
    return control.toInt();
}
}

BoardUsers::BoardUsers(const QDomElement &element)
    : ControlledFeature(element, boardUsersControlItem(element))
{
}

BoardUsers::BoardUsers(const BoardUsers &other)
    : ControlledFeature(other)
{
    // The source may be in use by other threads, so its lock covers all four values and they match
    // each other. The new object needs no locking, as no other thread can know it yet. The base
    // part is copied before this, unlocked, because it is fixed after loading.
    Lock locker(other.m_lock);
    m_maxUsersNum = other.m_maxUsersNum;
    m_usedUsersNum = other.m_usedUsersNum;
    m_codeFound = other.m_codeFound;
    m_users = other.m_users;
}

BoardUsers *BoardUsers::clone() const
{
    return new BoardUsers(*this);
}

// Kinds are listed one by one because 100 lies outside the run 0..10; a new kind is refused until
// it is added here.
bool BoardUsers::access(int kind, quint8 levelMask) const
{
    switch (kind) {
    case 0: case 5: case 6: case 9: case 10:
        return canRead(levelMask);
    case 1: case 2: case 3: case 4: case 7: case 8: case 100:
        return canWrite(levelMask);
    default:
        return false;
    }
}

int BoardUsers::maxUsersNum() const { Lock l(m_lock); return m_maxUsersNum; }
int BoardUsers::usedUsersNum() const { Lock l(m_lock); return m_usedUsersNum; }
// Empty text passes, since zero digits make zero bytes; isCodeText adds the length test. Only
// ASCII digits and letters count, so "0aF3" passes while "0aF" fails on its odd length.
bool BoardUsers::isHexText(const QString &text)
{
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

int BoardUsers::codeFound() const { Lock l(m_lock); return m_codeFound; }

void BoardUsers::setMaxUsersNum(int n)
{
    { Lock l(m_lock); m_maxUsersNum = n; }
    // Logged after the lock is released, and from the argument, because another thread may already
    // have changed the member.
    qDebug("[%s]: maxUsersNum = %i", "BoardUsers", n);
}

void BoardUsers::setUsedUsersNum(int n)
{
    { Lock l(m_lock); m_usedUsersNum = n; }
    qDebug("[%s]: usedUsersNum = %i", "BoardUsers", n);
}

void BoardUsers::setCodeFound(int found) { Lock l(m_lock); m_codeFound = found; }
int BoardUsers::userCount() const { Lock l(m_lock); return m_users.size(); }
BoardUserEntry BoardUsers::userAt(int index) const { Lock l(m_lock); return entryAt(m_users, index); }
// The list is implicitly shared, so this copy is cheap, and a later addUser() or clear() detaches
// and leaves the reader's copy unchanged.
QList<BoardUserEntry> BoardUsers::users() const { Lock l(m_lock); return m_users; }
void BoardUsers::addUser(const BoardUserEntry &entry) { Lock l(m_lock); m_users.append(entry); }

void BoardUsers::clear()
{
    // One lock spans the counts and the list, so no reader finds old entries after the counts were
    // reset.
    Lock l(m_lock);
    m_maxUsersNum = m_usedUsersNum = m_codeFound = -1;
    m_users.clear();
}

// --- password ---

PasswordFeature::PasswordFeature(const QDomElement &element)
    : JZKFeature(element)
{
}

PasswordFeature::PasswordFeature(const PasswordFeature &other)
    : JZKFeature(other)
{
    // Keeps the password and its enabled flag from the same moment; std::mutex cannot be copied,
    // which is why this constructor is written out.
    Lock locker(other.m_lock);
    m_password = other.m_password;
    m_enabled = other.m_enabled;
}

PasswordFeature *PasswordFeature::clone() const
{
    return new PasswordFeature(*this);
}

bool PasswordFeature::access(int kind, quint8 levelMask) const
{
    return kind == 0 ? canRead(levelMask) : kind == 1 ? canWrite(levelMask) : false;
}

int PasswordFeature::password() const { Lock l(m_lock); return m_password; }
void PasswordFeature::setPassword(int password) { Lock l(m_lock); m_password = password; }
int PasswordFeature::enabled() const { Lock l(m_lock); return m_enabled; }
void PasswordFeature::setEnabled(int enabled) { Lock l(m_lock); m_enabled = enabled; }
void PasswordFeature::clear() { Lock l(m_lock); m_password = m_enabled = -1; }

// --- timers ---

// No emptiness test here: an absent attribute names control item 0.
TimersFeature::TimersFeature(const QDomElement &element)
    : ControlledFeature(element, JZKAttr::decimal(element, QStringLiteral("ControlItem"), 0))
{
}

TimersFeature::TimersFeature(const TimersFeature &other)
    : ControlledFeature(other)
{
    // Taken once for the counts and both lists, so the clone cannot mix values from before and
    // after a clear().
    Lock locker(other.m_lock);
    m_maxTimers = other.m_maxTimers;
    m_usedTimers = other.m_usedTimers;
    m_maxSD = other.m_maxSD;
    m_usedSD = other.m_usedSD;
    m_timers = other.m_timers;
    m_specialDays = other.m_specialDays;
}

TimersFeature *TimersFeature::clone() const
{
    return new TimersFeature(*this);
}

bool TimersFeature::access(int kind, quint8 levelMask) const
{
    // Must come before the shifts, since shifting by a negative or too large count is undefined.
    if (kind < 0 || kind > 15)
        return false;
    // Bits 0, 1, 6, 7 and 12 to 15 are the read kinds. Kind 6 gives 0x40, which is set in 0xF0C3,
    // so the read mask decides; kind 8 gives 0x100, which is set only in 0x0F3C, so the write mask
    // does.
    if (0xF0C3 & (1 << kind))
        return canRead(levelMask);
    if (0x0F3C & (1 << kind))
        return canWrite(levelMask);
    return false;
}

// The clock is guarded by the masks of the timers part but numbers its kinds separately: kind 1
// sets the clock here, while it is a read kind in access().
bool TimersFeature::clockAccess(int kind, quint8 levelMask) const
{
    return kind == 0 ? canRead(levelMask) : kind == 1 ? canWrite(levelMask) : false;
}

int TimersFeature::maxTimers() const { Lock l(m_lock); return m_maxTimers; }
int TimersFeature::usedTimers() const { Lock l(m_lock); return m_usedTimers; }
int TimersFeature::maxSD() const { Lock l(m_lock); return m_maxSD; }
int TimersFeature::usedSD() const { Lock l(m_lock); return m_usedSD; }
void TimersFeature::setMaxTimers(int n) { Lock l(m_lock); m_maxTimers = n; }
void TimersFeature::setUsedTimers(int n) { Lock l(m_lock); m_usedTimers = n; }
void TimersFeature::setMaxSD(int n) { Lock l(m_lock); m_maxSD = n; }
void TimersFeature::setUsedSD(int n) { Lock l(m_lock); m_usedSD = n; }
int TimersFeature::timerCount() const { Lock l(m_lock); return m_timers.size(); }
int TimersFeature::timerSDCount() const { Lock l(m_lock); return m_specialDays.size(); }
TimerEntry TimersFeature::timerAt(int index) const { Lock l(m_lock); return entryAt(m_timers, index); }
TimerSDEntry TimersFeature::timerSDAt(int index) const { Lock l(m_lock); return entryAt(m_specialDays, index); }
QList<TimerEntry> TimersFeature::timers() const { Lock l(m_lock); return m_timers; }
QList<TimerSDEntry> TimersFeature::specialDays() const { Lock l(m_lock); return m_specialDays; }
void TimersFeature::addTimer(const TimerEntry &entry) { Lock l(m_lock); m_timers.append(entry); }
void TimersFeature::addTimerSD(const TimerSDEntry &entry) { Lock l(m_lock); m_specialDays.append(entry); }

void TimersFeature::clear()
{
    Lock l(m_lock);
    m_maxTimers = m_usedTimers = m_maxSD = m_usedSD = -1;
    m_timers.clear();
    m_specialDays.clear();
}

// --- firmware upgrade and inputs ---

FWUpgradeFeature::FWUpgradeFeature(const QDomElement &element)
    : JZKFeature(element)
{
}

bool FWUpgradeFeature::access(int kind, quint8 levelMask) const
{
    if (kind == 0)
        return canRead(levelMask);
    // The range test keeps the shift valid. Kind 9 gives 0x200, which is in the mask; kind 7 gives
    // 0x80, which is not, so it is refused.
    if (kind > 0 && kind <= 16 && (0x10E40 & (1 << kind)))
        return canWrite(levelMask);
    return false;
}

InputsFeature::InputsFeature(const QDomElement &element)
    : JZKFeature(element),
      m_enableMask(element.attribute(QStringLiteral("EnableMask")))
{
}
