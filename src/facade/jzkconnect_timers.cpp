// The weekly-timer and special-day requests, with the texts of times and dates the forms give.
#include "jzkconnect.h"

#include "timer.h"
#include "timersd.h"

#include <QDate>

static const char *TAG = "JZKConnect";

namespace {

const QString TimersCategory = QStringLiteral("jzk_timers");

QString num(int value)
{
    return QString::number(value);
}

// Shared by add and modify, so both send the same field names; modify adds "position" itself.
// Values go as plain decimal text without padding: 8:05 becomes s_hour "8" and s_min "5".
QVariantMap timerBody(int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask)
{
    return {{QStringLiteral("state"), num(state)},  {QStringLiteral("mode"), num(mode)},
            {QStringLiteral("s_hour"), num(sHour)}, {QStringLiteral("s_min"), num(sMin)},
            {QStringLiteral("e_hour"), num(eHour)}, {QStringLiteral("e_min"), num(eMin)},
            {QStringLiteral("w_mask"), num(wMask)}};
}

// The year is sent as it is held here, as an offset: 24 for 2024, never the four-digit year.
QVariantMap sdBody(int mode, int year, int month, int day, int sHour, int sMin, int eHour, int eMin)
{
    return {{QStringLiteral("mode"), num(mode)},    {QStringLiteral("year"), num(year)},
            {QStringLiteral("month"), num(month)},  {QStringLiteral("day"), num(day)},
            {QStringLiteral("s_hour"), num(sHour)}, {QStringLiteral("s_min"), num(sMin)},
            {QStringLiteral("e_hour"), num(eHour)}, {QStringLiteral("e_min"), num(eMin)}};
}

// A special day the board can keep: a real date of 2000 to 2099 (the year counted from 2000).
bool isValidSpecialDay(int year, int month, int day)
{
    // The range is tested first, so an offset of -1 or 100 is refused before a date is formed.
    // QDate then settles month lengths and leap years: 24/2/29 passes as 29 February 2024, while
    // 23/2/29 fails.
    return year >= 0 && year <= TimerSD::LastYear - TimerSD::FirstYear &&
           QDate(TimerSD::FirstYear + year, month, day).isValid();
}

// The date text of the special-day form; false when it names no date the board can keep.
bool splitSpecialDay(const QString &date, int *year, int *month, int *day)
{
    // splitDate() takes its outputs as day, month, year, while this function and its callers use
    // year, month, day. The three values are read only after the split has succeeded.
    return TimerSD::splitDate(date, day, month, year) && isValidSpecialDay(*year, *month, *day);
}

} // namespace

// The requests in this group share one category and differ in the number text and in the message
// name passed last. The two belong together, so a new request needs its own pair.
void JZKConnect::webClientTimersGetTimersInfo(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "0", QVariantMap(), "automation_timers_get_timers_info");
}

void JZKConnect::webClientTimersAddTimer(int automationId, int state, int mode, int sHour, int sMin,
                                         int eHour, int eMin, int wMask)
{
    sendJzksPost(TimersCategory, automationId, "2", timerBody(state, mode, sHour, sMin, eHour, eMin, wMask),
                 "automation_timers_add_timer");
}

// The form's variant: it turns both time texts into numbers and hands over to the overload above,
// so the request is built in one place only.
void JZKConnect::webClientTimersAddTimer(int automationId, int state, int mode, const QString &sTime,
                                         const QString &eTime, int wMask)
{
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    webClientTimersAddTimer(automationId, state, mode, sHour, sMin, eHour, eMin, wMask);
}

void JZKConnect::webClientTimersModifyTimer(int automationId, int position, int state, int mode, int sHour,
                                            int sMin, int eHour, int eMin, int wMask)
{
    // The values are kept before the request goes out, position first and then in the order of the
    // parameters. Code that reads m_pendingTimerModify depends on this order, and the member must
    // have room for all eight, as std::copy checks no bounds. The slot holds the latest call's
    // values.
    const int pending[8] = {position, state, mode, sHour, sMin, eHour, eMin, wMask};
    std::copy(std::begin(pending), std::end(pending), m_pendingTimerModify);
    QVariantMap body = timerBody(state, mode, sHour, sMin, eHour, eMin, wMask);
    body.insert(QStringLiteral("position"), num(position));
    sendJzksPost(TimersCategory, automationId, "3", body, "automation_timers_modify_timer");
}

// Goes through the numeric overload, which also stores the pending values, so a change made from
// time texts is remembered in the same way.
void JZKConnect::webClientTimersModifyTimer(int automationId, int position, int state, int mode,
                                            const QString &sTime, const QString &eTime, int wMask)
{
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    webClientTimersModifyTimer(automationId, position, state, mode, sHour, sMin, eHour, eMin, wMask);
}

void JZKConnect::webClientTimersRemoveTimer(int automationId, int position)
{
    sendJzksPost(TimersCategory, automationId, "4", {{QStringLiteral("position"), num(position)}},
                 "automation_timers_remove_timer");
}

void JZKConnect::webClientTimersRemoveAllTimers(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "5", QVariantMap(), "automation_timers_remove_all_timers");
}

void JZKConnect::webClientTimersGetSDInfo(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "6", QVariantMap(), "automation_timers_get_sd_info");
}

// Takes the year as an offset from 2000. A refused date sends nothing to the back end; the caller
// learns of it through the usual response signal, with false and -1.
void JZKConnect::webClientTimersAddSD(int automationId, int mode, int year, int month, int day, int sHour,
                                      int sMin, int eHour, int eMin)
{
    if (!isValidSpecialDay(year, month, day)) {
        qWarning("[%s]: WARNING, special day %i/%i/%i is no date of 2000 to 2099", TAG, day, month, year);
        refuseRequest("no valid special-day date", [this] { emit automationTimersAddSDResponse(false, -1); });
        return;
    }
    sendJzksPost(TimersCategory, automationId, "8", sdBody(mode, year, month, day, sHour, sMin, eHour, eMin),
                 "automation_timers_add_sd");
}

void JZKConnect::webClientTimersAddSD(int automationId, int mode, const QString &date, const QString &sTime,
                                      const QString &eTime)
{
    // The year starts at -1, which isValidSpecialDay() refuses, so an unset year can never pass
    // for 2000, whose offset is 0.
    int year = -1, month = 0, day = 0, sHour, sMin, eHour, eMin;
    // The date is settled before the times are split. The numeric overload tests it again, which a
    // date accepted here passes, so both ways in keep the same rule.
    if (!splitSpecialDay(date, &year, &month, &day)) {
        qWarning("[%s]: WARNING, special-day date \"%s\" refused", TAG, qPrintable(date));
        refuseRequest("no valid special-day date", [this] { emit automationTimersAddSDResponse(false, -1); });
        return;
    }
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    webClientTimersAddSD(automationId, mode, year, month, day, sHour, sMin, eHour, eMin);
}

// The date is tested before anything is stored, so a refused change leaves m_pendingSDModify as it
// was and sends nothing.
void JZKConnect::webClientTimersModifySD(int automationId, int position, int mode, int year, int month,
                                         int day, int sHour, int sMin, int eHour, int eMin)
{
    if (!isValidSpecialDay(year, month, day)) {
        qWarning("[%s]: WARNING, special day %i/%i/%i is no date of 2000 to 2099", TAG, day, month, year);
        refuseRequest("no valid special-day date", [this] { emit automationTimersModifySDResponse(false); });
        return;
    }
    // The model takes exactly the values the board is sent.
    const int pending[9] = {position, mode, year, month, day, sHour, sMin, eHour, eMin};
    // Nine values, position first, then mode, date and times. As with the weekly timers, this
    // order and count are what readers of the member rely on.
    std::copy(std::begin(pending), std::end(pending), m_pendingSDModify);
    QVariantMap body = sdBody(mode, year, month, day, sHour, sMin, eHour, eMin);
    body.insert(QStringLiteral("position"), num(position));
    sendJzksPost(TimersCategory, automationId, "9", body, "automation_timers_modify_sd");
}

// A date text that cannot be used ends here with the failed response; otherwise the numeric
// overload stores the pending values and sends the request.
void JZKConnect::webClientTimersModifySD(int automationId, int position, int mode, const QString &date,
                                         const QString &sTime, const QString &eTime)
{
    int year = -1, month = 0, day = 0, sHour, sMin, eHour, eMin;
    if (!splitSpecialDay(date, &year, &month, &day)) {
        qWarning("[%s]: WARNING, special-day date \"%s\" refused", TAG, qPrintable(date));
        refuseRequest("no valid special-day date", [this] { emit automationTimersModifySDResponse(false); });
        return;
    }
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    webClientTimersModifySD(automationId, position, mode, year, month, day, sHour, sMin, eHour, eMin);
}

// Only the position names the special day to remove, so it must be the one the entry has at the
// time of the call.
void JZKConnect::webClientTimersRemoveSD(int automationId, int position)
{
    sendJzksPost(TimersCategory, automationId, "10", {{QStringLiteral("position"), num(position)}},
                 "automation_timers_remove_sd");
}

void JZKConnect::webClientTimersRemoveAllSD(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "11", QVariantMap(), "automation_timers_remove_all_sd");
}

void JZKConnect::webClientTimersGetAllTimers(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "12", QVariantMap(), "automation_timers_get_all_timers");
}

void JZKConnect::webClientTimersGetAllSD(int automationId)
{
    sendJzksPost(TimersCategory, automationId, "14", QVariantMap(), "automation_timers_get_all_sd");
}
