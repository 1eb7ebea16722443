// Registering an automation, reading and writing the board's PIN, and setting the board's clock.
#include "jzkconnect.h"

#include <QDateTime>
#include <QTimeZone>

// Builds the POST requests that register an automation, read or write the PIN and set the clock,
// and checks a typed PIN against the stored one. Each request carries a message id by which its
// answer is recognised later. The stored PIN is the one last read or set in the facade, so a check
// made before any read depends on its starting value.
static const char *TAG = "JZKConnect";

namespace {

const QString AutomationPath = QStringLiteral("/automation.json");

// Numbers travel as JSON strings: 7 is sent as "7".
QString num(int value)
{
    return QString::number(value);
}

} // namespace

void JZKConnect::webClientAddAutomation(const QString &name, int aclass, const QString &type, int logicAddr,
                                        const QString &videostream, bool single)
{
    const QVariantMap body{{QStringLiteral("name"), name},
                           {QStringLiteral("class"), num(aclass)},
                           {QStringLiteral("type"), type},
                           {QStringLiteral("physicaladdr"), QStringLiteral("1")},
                           {QStringLiteral("logicaddr"), num(logicAddr)},
                           {QStringLiteral("videostream"), videostream}};
    // The body is the same in both cases; only the category and the message id differ.
    if (single)
        sendPost(AutomationPath, QStringLiteral("add_single_automation"), {}, body,
                 QStringLiteral("automation_add_single"));
    else
        sendPost(AutomationPath, QStringLiteral("add_automation"), {}, body,
                 QStringLiteral("automation_add"));
}

// Shares its category with webClientPasswordWrite; the "0" here and the "1" there tell the two
// apart.
void JZKConnect::webClientPasswordRead(int automationId)
{
    sendJzksPost(QStringLiteral("jzk_password"), automationId, "0", QVariantMap(), "automation_passwd_read");
}

void JZKConnect::webClientPasswordWrite(int automationId, int password, int enabled)
{
    // The board keeps a four-digit PIN: anything else would be cut to 16 bits on the way.
    if (password < 0 || password > MaxPassword) {
        // The callback holds the same signal that an answer would raise, with false, so listeners
        // need no separate case for a refused PIN.
        refuseRequest("the PIN is not 0 to 9999", [this] { emit automationPasswordWriteResponse(false); });
        return;
    }
    sendJzksPost(QStringLiteral("jzk_password"), automationId, "1",
                 {{QStringLiteral("password"), num(password)}, {QStringLiteral("enabled"), num(enabled)}},
                 "automation_passwd_write");
}

// Compares numbers and not text, after trimming: " 0042 " and "42" both match a stored 42. Text
// that is no decimal number fails, and so does any input while the stored PIN is negative.
bool JZKConnect::checkAutomationPassword(const QString &pin) const
{
    bool ok = false;
    const int value = pin.trimmed().toInt(&ok, 10);
    return ok && m_currAutomationPassword >= 0 && value >= 0 && value <= MaxPassword &&
           value == m_currAutomationPassword;
}

void JZKConnect::webClientClockWrite(int automationId, int use_dst, int in_dst, int year, int month, int day,
                                     int dayOfWeek, int hours, int minutes, int seconds)
{
    sendJzksPost(QStringLiteral("jzk_clock"), automationId, nullptr,
                 {{QStringLiteral("use_dst"), num(use_dst)},
                  {QStringLiteral("in_dst"), num(in_dst)},
                  {QStringLiteral("year"), num(year)},
                  {QStringLiteral("month"), num(month)},
                  {QStringLiteral("day"), num(day)},
                  {QStringLiteral("dow"), num(dayOfWeek)},
                  {QStringLiteral("hour"), num(hours)},
                  {QStringLiteral("min"), num(minutes)},
                  {QStringLiteral("sec"), num(seconds)}},
                 "automation_clock_write");
}

// The time is taken once, so date and time fields cannot come from different sides of midnight.
void JZKConnect::webClientCurrentClockWrite(int automationId)
{
    clockWriteAt(automationId, QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
}

void JZKConnect::clockWriteAt(int automationId, const QDateTime &localTime, const QTimeZone &zone)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // Sent as an offset from 2000: 2031 becomes 31, and years before 2000 become 0 instead of a
    // negative number.
    const int year = qMax(0, date.year() - 2000);
    // in_dst is about this moment, use_dst about the zone as a whole: a winter day in Rome gives 0
    // and 1.
    const bool inDst = zone.isDaylightTime(localTime);
    const bool useDst = zone.hasDaylightTime();
    qDebug("[%s]: Clock write for automation %i: %s", TAG, automationId,
           qPrintable(localTime.toString(Qt::ISODate)));
    // Qt counts the day of the week from 1 for Monday to 7 for Sunday, and it is sent that way.
    webClientClockWrite(automationId, useDst ? 1 : 0, inDst ? 1 : 0, year, date.month(), date.day(),
                        date.dayOfWeek(), time.hour(), time.minute(), time.second());
}
