#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <mutex>
#include <QString>

#include "jzkregister.h"

class JZKControlItem;

// Board features of a board type: board users, password, timers (which also guard the clock),
// firmware upgrade, and the safety and command inputs.
//
// Each part holds a static description from the catalogue (access masks from UserLevel,
// MinFwVer, Description, an optional control item, EnableMask), fixed after loading, and, in a
// device's class copy, runtime values of one board that the answer parser clears and refills
// while request threads read them.
//
// Runtime values are guarded by the part's own lock (a leaf lock: nothing else is taken while
// it is held). Entries are plain values: addUser/addTimer/addTimerSD store a copy, and the
// readers hand out copies (userAt, users, timerAt, timers, ...), so a reader never holds an
// entry that a concurrent clear() deletes. A reader that needs the list and its count together
// takes the list (users(), timers(), specialDays()) once instead of count() then at(i).
// An index outside the list gives an entry whose fields are all -1 (empty code).
//
// Operation kinds of access(): board users 0..10 and 100 (removal of a selection), timers 0..15,
// clock and password 0 read / 1 set, firmware upgrade 0, 6, 9, 10, 11, 16.

// One board user (remote-control code) as read from a board. -1 marks a field not reported.
class BoardUserEntry
{
public:
    BoardUserEntry() = default;
    BoardUserEntry(int type, int mode, int position, int state, const QByteArray &code)
        : m_type(type), m_mode(mode), m_position(position), m_state(state), m_code(code) {}

    int type() const { return m_type; }
    int mode() const { return m_mode; }
    int position() const { return m_position; }
    int state() const { return m_state; }   // 170 active, 0 not active
    QByteArray code() const { return m_code; }
    void setType(int v) { m_type = v; }
    void setMode(int v) { m_mode = v; }
    void setPosition(int v) { m_position = v; }
    void setState(int v) { m_state = v; }
    void setCode(const QByteArray &v) { m_code = v; }

private:
    int m_type = -1;
    int m_mode = -1;
    int m_position = -1;
    int m_state = -1;
    QByteArray m_code;
};

// One weekly timer as read from a board. The constructor takes state before mode.
class TimerEntry
{
public:
    TimerEntry() = default;
    TimerEntry(int position, int state, int mode, int startHour, int startMinute,
               int endHour, int endMinute, int weekdayMask)
        : m_position(position), m_mode(mode), m_state(state), m_startHour(startHour),
          m_startMinute(startMinute), m_endHour(endHour), m_endMinute(endMinute),
          m_weekdayMask(weekdayMask) {}

    int position() const { return m_position; }
    int mode() const { return m_mode; }
    int state() const { return m_state; }
    int startHour() const { return m_startHour; }
    int startMinute() const { return m_startMinute; }
    int endHour() const { return m_endHour; }
    int endMinute() const { return m_endMinute; }
    int weekdayMask() const { return m_weekdayMask; }
    void setPosition(int v) { m_position = v; }
    void setMode(int v) { m_mode = v; }
    void setState(int v) { m_state = v; }
    void setStartHour(int v) { m_startHour = v; }
    void setStartMinute(int v) { m_startMinute = v; }
    void setEndHour(int v) { m_endHour = v; }
    void setEndMinute(int v) { m_endMinute = v; }
    void setWeekdayMask(int v) { m_weekdayMask = v; }

private:
    int m_position = -1;
    int m_mode = -1;
    int m_state = -1;
    int m_startHour = -1;
    int m_startMinute = -1;
    int m_endHour = -1;
    int m_endMinute = -1;
    int m_weekdayMask = -1;
};

// One special-day timer as read from a board. Mode 0 disabled, 1 enabled, 2 custom.
class TimerSDEntry
{
public:
    TimerSDEntry() = default;
    TimerSDEntry(int position, int mode, int year, int month, int day, int startHour,
                 int startMinute, int endHour, int endMinute)
        : m_position(position), m_mode(mode), m_year(year), m_month(month), m_day(day),
          m_startHour(startHour), m_startMinute(startMinute), m_endHour(endHour),
          m_endMinute(endMinute) {}

    int position() const { return m_position; }
    int mode() const { return m_mode; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int startHour() const { return m_startHour; }
    int startMinute() const { return m_startMinute; }
    int endHour() const { return m_endHour; }
    int endMinute() const { return m_endMinute; }
    void setPosition(int v) { m_position = v; }
    void setMode(int v) { m_mode = v; }
    void setYear(int v) { m_year = v; }
    void setMonth(int v) { m_month = v; }
    void setDay(int v) { m_day = v; }
    void setStartHour(int v) { m_startHour = v; }
    void setStartMinute(int v) { m_startMinute = v; }
    void setEndHour(int v) { m_endHour = v; }
    void setEndMinute(int v) { m_endMinute = v; }

private:
    int m_position = -1;
    int m_mode = -1;
    int m_year = -1;
    int m_month = -1;
    int m_day = -1;
    int m_startHour = -1;
    int m_startMinute = -1;
    int m_endHour = -1;
    int m_endMinute = -1;
};

// Masks and firmware version text shared by every part.
class JZKFeature
{
public:
    quint8 readMask() const { return m_masks.read; }
    quint8 writeMask() const { return m_masks.write; }
    bool canRead(quint8 levelMask) const { return (levelMask & m_masks.read) != 0; }
    bool canWrite(quint8 levelMask) const { return (levelMask & m_masks.write) != 0; }
    QString minFwVer() const { return m_minFwVer; }

protected:
    explicit JZKFeature(const QDomElement &element);
    JZKFeature(const JZKFeature &) = default;
    JZKFeature &operator=(const JZKFeature &) = delete;
    ~JZKFeature() = default;

private:
    JZKAccessMasks m_masks;
    QString m_minFwVer;
};

// A part whose page has a control item of its own (its mode selector), built from the
// catalogue, and a description; each copy owns a copy of the control item.
class ControlledFeature : public JZKFeature
{
public:
    static constexpr int NoControlItem = -1;

    const JZKControlItem *controlItem() const { return m_controlItem; }
    QString description(quint8 language) const;

protected:
    // controlItemId: the catalogue control item, or NoControlItem.
    ControlledFeature(const QDomElement &element, int controlItemId);
    ControlledFeature(const ControlledFeature &other);
    ~ControlledFeature();

private:
    JZKControlItem *m_controlItem = nullptr;
    QString m_description;
};

class BoardUsers : public ControlledFeature
{
public:
    explicit BoardUsers(const QDomElement &element);
    BoardUsers *clone() const;

    // A board user's code: nine bytes, carried as text in hexadecimal digits, two a byte.
    static constexpr int CodeBytes = 9;
    // Whether the text holds only hexadecimal digits, two for each byte.
    static bool isHexText(const QString &text);
    // Whether the text is a whole code: hexadecimal digits for CodeBytes bytes.
    static bool isCodeText(const QString &text) { return text.size() == 2 * CodeBytes && isHexText(text); }

    // Kinds 0, 5, 6, 9, 10 read; 1, 2, 3, 4, 7, 8, 100 write; any other kind false.
    bool access(int kind, quint8 levelMask) const;

    int maxUsersNum() const;
    int usedUsersNum() const;
    int codeFound() const;
    void setMaxUsersNum(int n);
    void setUsedUsersNum(int n);
    void setCodeFound(int found);

    int userCount() const;
    BoardUserEntry userAt(int index) const;
    QList<BoardUserEntry> users() const;
    void addUser(const BoardUserEntry &entry);
    // Counts and found flag back to -1, every entry removed.
    void clear();

private:
    BoardUsers(const BoardUsers &other);

    mutable std::mutex m_lock;
    int m_maxUsersNum = -1;
    int m_usedUsersNum = -1;
    int m_codeFound = -1;
    QList<BoardUserEntry> m_users;
};

class PasswordFeature : public JZKFeature
{
public:
    explicit PasswordFeature(const QDomElement &element);
    PasswordFeature *clone() const;

    // Kind 0 read, 1 set.
    bool access(int kind, quint8 levelMask) const;

    int password() const;
    void setPassword(int password);
    int enabled() const;
    void setEnabled(int enabled);
    // Password and enabled back to -1.
    void clear();

private:
    PasswordFeature(const PasswordFeature &other);

    mutable std::mutex m_lock;
    int m_password = -1;
    int m_enabled = -1;
};

class TimersFeature : public ControlledFeature
{
public:
    explicit TimersFeature(const QDomElement &element);
    TimersFeature *clone() const;

    // Kinds 0..15: read kinds where bit k of 0xF0C3 is set, write kinds where bit k of 0x0F3C is.
    bool access(int kind, quint8 levelMask) const;
    // The board clock: kind 0 read, 1 set.
    bool clockAccess(int kind, quint8 levelMask) const;

    int maxTimers() const;
    int usedTimers() const;
    int maxSD() const;
    int usedSD() const;
    void setMaxTimers(int n);
    void setUsedTimers(int n);
    void setMaxSD(int n);
    void setUsedSD(int n);

    int timerCount() const;
    int timerSDCount() const;
    TimerEntry timerAt(int index) const;
    TimerSDEntry timerSDAt(int index) const;
    QList<TimerEntry> timers() const;
    QList<TimerSDEntry> specialDays() const;
    void addTimer(const TimerEntry &entry);
    void addTimerSD(const TimerSDEntry &entry);
    // The four counts back to -1, both lists emptied.
    void clear();

private:
    TimersFeature(const TimersFeature &other);

    mutable std::mutex m_lock;
    int m_maxTimers = -1;
    int m_usedTimers = -1;
    int m_maxSD = -1;
    int m_usedSD = -1;
    QList<TimerEntry> m_timers;
    QList<TimerSDEntry> m_specialDays;
};

class FWUpgradeFeature : public JZKFeature
{
public:
    explicit FWUpgradeFeature(const QDomElement &element);
    FWUpgradeFeature *clone() const { return new FWUpgradeFeature(*this); }

    // Kind 0 read; 6, 9, 10, 11, 16 write; any other kind false.
    bool access(int kind, quint8 levelMask) const;

private:
    FWUpgradeFeature(const FWUpgradeFeature &) = default;
};

// The safety inputs and the command inputs of a board type.
class InputsFeature : public JZKFeature
{
public:
    explicit InputsFeature(const QDomElement &element);
    InputsFeature *clone() const { return new InputsFeature(*this); }

    bool readable(quint8 levelMask) const { return canRead(levelMask); }
    // As written in the catalogue (hexadecimal text), not parsed here.
    QString enableMask() const { return m_enableMask; }

private:
    InputsFeature(const InputsFeature &) = default;

    QString m_enableMask;
};
