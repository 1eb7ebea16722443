/*
 * Reads, writes and checks the board's PIN and sets its clock. Each request leaves through the
 * core with a message id, and the constructor routes the answer to that id back here, where it
 * becomes a signal. The stored PIN and its enabled flag change on a read answer or through the two
 * setters; a write answer leaves them alone. A PIN check compares against that stored copy and
 * sends nothing, so a read or a setter has to come first.
 */
#include "pinclock.h"

#include "facadecore.h"
#include "facadevalues.h"
#include "settinglistmodel.h"

#include <QDateTime>
#include <QTimeZone>

static const char *TAG = "JZKConnect";

namespace {

// The request bodies carry numbers as decimal text, so 7 travels as "7".
QString num(int value)
{
    return QString::number(value);
}

} // namespace

PinClock::PinClock(FacadeCore &core) : m_core(core)
{
    FacadeSignals &out = core.events;
    // Only the read answer needs this object, because it changes the stored fields. The two write
    // answers just pass their success on.
    core.answers.route(MessageIds::MSG_AUTOMATION_PASSWD_READ, [this](Answer &a) { passwordAnswer(a); });
    core.answers.route(MessageIds::MSG_AUTOMATION_PASSWD_WRITE,
                       [&out](Answer &a) { emit out.automationPasswordWriteResponse(a.success); });
    core.answers.route(MessageIds::MSG_AUTOMATION_CLOCK_WRITE,
                       [&out](Answer &a) { emit out.automationClockWriteResponse(a.success); });
}

void PinClock::setPasswordEnabled(int enabled)
{
    // The signal goes out even when the value is unchanged, and after the store, so a listener
    // that reads the field back gets the new value.
    passwordEnabled = enabled;
    emit m_core.events.currAutomationPasswordEnabledChanged();
}

void PinClock::setPassword(int value)
{
    password = value;
    emit m_core.events.currAutomationPasswordChanged();
}

void PinClock::readPassword(int automationId)
{
    // Action "0" reads and "1" writes under the same request name.
    m_core.sendJzksPost(QStringLiteral("jzk_password"), automationId, "0", QVariantMap(),
                        MessageIds::MSG_AUTOMATION_PASSWD_READ);
}

void PinClock::writePassword(int automationId, int value, int enabled)
{
    // The board keeps a four-digit PIN: anything else would be cut to 16 bits on the way.
    if (value < 0 || value > FacadeValues::MaxPassword) {
        FacadeSignals &out = m_core.events;
        // Nothing is sent for a refused PIN such as 10000 or -1, yet the caller still gets the
        // failed write response it waits for.
        m_core.refuse("the PIN is not 0 to 9999",
                      [&out] { emit out.automationPasswordWriteResponse(false); });
        return;
    }
    m_core.sendJzksPost(QStringLiteral("jzk_password"), automationId, "1",
                        {{QStringLiteral("password"), num(value)}, {QStringLiteral("enabled"), num(enabled)}},
                        MessageIds::MSG_AUTOMATION_PASSWD_WRITE);
}

bool PinClock::checkPassword(const QString &pin) const
{
    bool ok = false;
    const int value = pin.trimmed().toInt(&ok, 10);
    // Before the first read the stored PIN is -1 and no input matches. The comparison is numeric,
    // so " 0042 " matches a stored 42, while empty or non-numeric text fails through ok.
    return ok && password >= 0 && value >= 0 && value <= FacadeValues::MaxPassword && value == password;
}

void PinClock::writeClock(int automationId, int use_dst, int in_dst, int year, int month, int day,
                          int dayOfWeek, int hours, int minutes, int seconds)
{
    // Unlike the PIN requests this one has no action id. The values go out as given, with the year
    // counted from 2000 as writeClockAt computes it.
    m_core.sendJzksPost(QStringLiteral("jzk_clock"), automationId, nullptr,
                        {{QStringLiteral("use_dst"), num(use_dst)},
                         {QStringLiteral("in_dst"), num(in_dst)},
                         {QStringLiteral("year"), num(year)},
                         {QStringLiteral("month"), num(month)},
                         {QStringLiteral("day"), num(day)},
                         {QStringLiteral("dow"), num(dayOfWeek)},
                         {QStringLiteral("hour"), num(hours)},
                         {QStringLiteral("min"), num(minutes)},
                         {QStringLiteral("sec"), num(seconds)}},
                        MessageIds::MSG_AUTOMATION_CLOCK_WRITE);
}

void PinClock::writeClockAt(int automationId, const QDateTime &localTime, const QTimeZone &zone)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // The year is sent as an offset: 2024 gives 24, and a year before 2000 is held at 0 rather
    // than going negative.
    const int year = qMax(0, date.year() - 2000);
    const bool inDst = zone.isDaylightTime(localTime);
    // Two separate facts: a zone with daylight time sends use_dst 1 all year, and in_dst 1 only
    // while the given moment falls inside it.
    const bool useDst = zone.hasDaylightTime();
    qDebug("[%s]: Clock write for automation %i: %s", TAG, automationId,
           qPrintable(localTime.toString(Qt::ISODate)));
    // Qt counts the days of the week from 1 for Monday to 7 for Sunday, and that number is sent
    // unchanged.
    writeClock(automationId, useDst ? 1 : 0, inDst ? 1 : 0, year, date.month(), date.day(), date.dayOfWeek(),
               time.hour(), time.minute(), time.second());
}

void PinClock::passwordAnswer(Answer &a)
{
    FacadeSignals &out = m_core.events;
    if (a.ok) {
        // The PIN stays in the facade, out of every log.
        if (a.has("password")) {
            password = a.value("password").toInt();
        } else {
            a.missing("[%s]: WARNING Cannot parse password");
            // Back to the unread state, so checkPassword refuses every input instead of comparing
            // with an old PIN.
            password = -1;
        }
        emit out.currAutomationPasswordChanged();
        if (a.has("enabled")) {
            const int enabled = a.value("enabled").toInt();
            passwordEnabled = enabled;
            emit out.currAutomationPasswordEnabledChanged();
            SettingListModel *form = m_core.models.boardPasswordMan;
            // Row 0 of the form shows the enabled flag; rows 1 and 2 can be edited only while the
            // PIN is enabled.
            form->update(0, QString::number(enabled), false);
            form->setEditable(1, enabled != 0);
            form->setEditable(2, enabled != 0);
        } else {
            a.missing("[%s]: WARNING Cannot parse password enabled");
            passwordEnabled = -1;
            emit out.currAutomationPasswordEnabledChanged();
        }
    }
    // Emitted last and for failed answers too, so a waiting page finds the fields and the form
    // already updated.
    emit out.automationPasswordReadResponse(a.success);
}
