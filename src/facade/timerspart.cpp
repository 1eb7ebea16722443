/*
 * Manages the board's weekly timers and special days through one request name, told apart by
 * action id and message id. A call builds a body of decimal texts and sends it; the route for its
 * message id later updates the local model and emits the response signal. A modify request also
 * keeps its values under its request number, because the model is changed only once the board has
 * answered. Adding and removing leave the local lists alone, so these show the change after the
 * next get-all request. Special days are checked for a real date before anything is sent.
 */
#include "timerspart.h"

#include "facadecore.h"
#include "settingspart.h"
#include "timer.h"
#include "timerlistmodel.h"
#include "timersd.h"
#include "timersdlistmodel.h"

#include <QDate>

static const char *TAG = "JZKConnect";

namespace {

// Every number of a request body travels as decimal text.
QString num(int value)
{
    return QString::number(value);
}

// The fields that add and modify have in common. The position is left out because a new timer has
// none yet; modifyTimer inserts it.
QVariantMap timerBody(int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask)
{
    return {{QStringLiteral("state"), num(state)},  {QStringLiteral("mode"), num(mode)},
            {QStringLiteral("s_hour"), num(sHour)}, {QStringLiteral("s_min"), num(sMin)},
            {QStringLiteral("e_hour"), num(eHour)}, {QStringLiteral("e_min"), num(eMin)},
            {QStringLiteral("w_mask"), num(wMask)}};
}

// The year goes out as it is counted here, from 2000, so 24 stands for 2024. As with the timers,
// modifySD adds the position.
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
    // The range is checked apart from the date because QDate would also accept years outside it,
    // such as 100 for 2100. Within the range QDate decides: year 24 with February 29 passes, year
    // 23 with the same day does not.
    return year >= 0 && year <= TimerSD::LastYear - TimerSD::FirstYear &&
           QDate(TimerSD::FirstYear + year, month, day).isValid();
}

// The date text of the special-day form; false when it names no date the board can keep.
bool splitSpecialDay(const QString &date, int *year, int *month, int *day)
{
    // The outputs are looked at only after the split has succeeded. Note that splitDate takes day,
    // month, year, the reverse of this function's order.
    return TimerSD::splitDate(date, day, month, year) && isValidSpecialDay(*year, *month, *day);
}

// The values of a modify request kept until its answer; its request number. The values of
// requests whose answers never came are forgotten beyond a few.
template <std::size_t N>
int keepPending(FacadeCore &core, QMap<int, std::array<int, N>> &pending, const std::array<int, N> &values)
{
    constexpr int MaxPending = 16;
    // The map is sorted by request number, so the entry dropped is the one with the smallest
    // number. With 5 to 20 kept, request 21 drops 5 and the map stays at 16 entries.
    if (pending.size() >= MaxPending)
        pending.erase(pending.begin());
    const int request = core.newRequest();
    pending.insert(request, values);
    // The caller must send with this number, since the answer finds the kept values by it.
    return request;
}

// The values kept for the request of an answer, taken out; all -1, no place to update, when
// none are kept for it (an answer that names no request of ours included).
template <std::size_t N>
std::array<int, N> takePending(QMap<int, std::array<int, N>> &pending, int request)
{
    std::array<int, N> values;
    values.fill(-1);
    const auto it = pending.find(request);
    if (it != pending.end()) {
        values = it.value();
        // Taken out on the first answer, so a second answer with the same number finds nothing and
        // gets all -1.
        pending.erase(it);
    }
    return values;
}

} // namespace

TimersPart::TimersPart(FacadeCore &core) : m_core(core)
{
    // The routes are set up before any request can be sent from this object.
    addRoutes();
}

void TimersPart::send(int automationId, const char *actionId, const QVariantMap &body, MessageIds::Id msgId,
                      int request)
{
    // Weekly timers and special days share this one request name. The action id selects the
    // operation, and the message id selects the route that handles the answer.
    m_core.sendJzksPost(QStringLiteral("jzk_timers"), automationId, actionId, body, msgId, request);
}

// --- weekly timers ---

void TimersPart::getTimersInfo(int automationId)
{
    send(automationId, "0", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_GET_TIMERS_INFO);
}

void TimersPart::addTimer(int automationId, int state, int mode, int sHour, int sMin, int eHour, int eMin,
                          int wMask)
{
    // No values are kept for an add: its answer brings the position the board gave the new timer.
    send(automationId, "2", timerBody(state, mode, sHour, sMin, eHour, eMin, wMask),
         MessageIds::MSG_AUTOMATION_TIMERS_ADD_TIMER);
}

void TimersPart::addTimer(int automationId, int state, int mode, const QString &sTime, const QString &eTime,
                          int wMask)
{
    // The overloads with text times split them into hours and minutes and call the numeric
    // overload, so a request is built in one place.
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    addTimer(automationId, state, mode, sHour, sMin, eHour, eMin, wMask);
}

void TimersPart::modifyTimer(int automationId, int position, int state, int mode, int sHour, int sMin,
                             int eHour, int eMin, int wMask)
{
    // The values are kept before sending, because the request number they are filed under has to
    // travel with the request. Their order must match the indexes used in the route of the modify
    // answer.
    const int request = keepPending(m_core, m_pendingTimers,
                                    TimerValues{position, state, mode, sHour, sMin, eHour, eMin, wMask});
    QVariantMap body = timerBody(state, mode, sHour, sMin, eHour, eMin, wMask);
    body.insert(QStringLiteral("position"), num(position));
    send(automationId, "3", body, MessageIds::MSG_AUTOMATION_TIMERS_MODIFY_TIMER, request);
}

void TimersPart::modifyTimer(int automationId, int position, int state, int mode, const QString &sTime,
                             const QString &eTime, int wMask)
{
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    // The numeric overload also keeps the pending values, so nothing is filed here.
    modifyTimer(automationId, position, state, mode, sHour, sMin, eHour, eMin, wMask);
}

void TimersPart::removeTimer(int automationId, int position)
{
    // The position is the whole body; the automation's id is passed separately.
    send(automationId, "4", {{QStringLiteral("position"), num(position)}},
         MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_TIMER);
}

void TimersPart::removeAllTimers(int automationId)
{
    send(automationId, "5", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_ALL_TIMERS);
}

void TimersPart::getAllTimers(int automationId)
{
    send(automationId, "12", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_GET_ALL_TIMERS);
}

// --- special days ---

void TimersPart::getSDInfo(int automationId)
{
    send(automationId, "6", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_GET_SD_INFO);
}

void TimersPart::addSD(int automationId, int mode, int year, int month, int day, int sHour, int sMin,
                       int eHour, int eMin)
{
    FacadeSignals &out = m_core.events;
    // Checked here as well as in the text overload, since this one can be called directly.
    if (!isValidSpecialDay(year, month, day)) {
        qWarning("[%s]: WARNING, special day %i/%i/%i is no date of 2000 to 2099", TAG, day, month, year);
        // A refusal still answers the caller, with a failure and -1 for the position, as no
        // special day was created.
        m_core.refuse("no valid special-day date",
                      [&out] { emit out.automationTimersAddSDResponse(false, -1); });
        return;
    }
    send(automationId, "8", sdBody(mode, year, month, day, sHour, sMin, eHour, eMin),
         MessageIds::MSG_AUTOMATION_TIMERS_ADD_SD);
}

void TimersPart::addSD(int automationId, int mode, const QString &date, const QString &sTime,
                       const QString &eTime)
{
    FacadeSignals &out = m_core.events;
    // The date starts out with a year that isValidSpecialDay would refuse.
    int year = -1, month = 0, day = 0, sHour, sMin, eHour, eMin;
    // Refused before the times are split. A date that passes here is checked again by the numeric
    // overload with the same result, so a caller gets one refusal at most.
    if (!splitSpecialDay(date, &year, &month, &day)) {
        qWarning("[%s]: WARNING, special-day date \"%s\" refused", TAG, qPrintable(date));
        m_core.refuse("no valid special-day date",
                      [&out] { emit out.automationTimersAddSDResponse(false, -1); });
        return;
    }
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    addSD(automationId, mode, year, month, day, sHour, sMin, eHour, eMin);
}

void TimersPart::modifySD(int automationId, int position, int mode, int year, int month, int day, int sHour,
                          int sMin, int eHour, int eMin)
{
    FacadeSignals &out = m_core.events;
    // The check comes before keepPending, so a refused date takes no request number and leaves no
    // pending entry behind.
    if (!isValidSpecialDay(year, month, day)) {
        qWarning("[%s]: WARNING, special day %i/%i/%i is no date of 2000 to 2099", TAG, day, month, year);
        m_core.refuse("no valid special-day date",
                      [&out] { emit out.automationTimersModifySDResponse(false); });
        return;
    }
    // The model takes exactly the values the board is sent.
    const int request = keepPending(m_core, m_pendingSD,
                                    SDValues{position, mode, year, month, day, sHour, sMin, eHour, eMin});
    QVariantMap body = sdBody(mode, year, month, day, sHour, sMin, eHour, eMin);
    body.insert(QStringLiteral("position"), num(position));
    send(automationId, "9", body, MessageIds::MSG_AUTOMATION_TIMERS_MODIFY_SD, request);
}

void TimersPart::modifySD(int automationId, int position, int mode, const QString &date, const QString &sTime,
                          const QString &eTime)
{
    FacadeSignals &out = m_core.events;
    int year = -1, month = 0, day = 0, sHour, sMin, eHour, eMin;
    if (!splitSpecialDay(date, &year, &month, &day)) {
        qWarning("[%s]: WARNING, special-day date \"%s\" refused", TAG, qPrintable(date));
        // The modify response has no position, so the refusal reports only the failure.
        m_core.refuse("no valid special-day date",
                      [&out] { emit out.automationTimersModifySDResponse(false); });
        return;
    }
    Timer::splitTime(sTime, &sHour, &sMin);
    Timer::splitTime(eTime, &eHour, &eMin);
    modifySD(automationId, position, mode, year, month, day, sHour, sMin, eHour, eMin);
}

void TimersPart::removeSD(int automationId, int position)
{
    // As with weekly timers, only the position is sent, and the local list is not touched when the
    // answer arrives.
    send(automationId, "10", {{QStringLiteral("position"), num(position)}},
         MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_SD);
}

void TimersPart::removeAllSD(int automationId)
{
    send(automationId, "11", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_ALL_SD);
}

void TimersPart::getAllSD(int automationId)
{
    send(automationId, "14", QVariantMap(), MessageIds::MSG_AUTOMATION_TIMERS_GET_ALL_SD);
}

// --- answers ---

void TimersPart::addRoutes()
{
    // The handlers capture references to the core's models and signals, so these must live as long
    // as the routes. The two modify handlers also capture this object, for its pending maps.
    AnswerTable &table = m_core.answers;
    FacadeSignals &out = m_core.events;
    FacadeModels &models = m_core.models;

    table.route(MessageIds::MSG_AUTOMATION_TIMERS_GET_TIMERS_INFO, [&models, &out](Answer &a) {
        // In these handlers a.ok decides whether the content is read, while a.success is what the
        // page is told. A handler may lower the latter when its own work fails.
        if (a.ok) {
            const int maxTimers =
                a.count("timers_max", "[%s]: WARNING Cannot parse timers get timers info (max)");
            const int usedTimers =
                a.count("timers_used", "[%s]: WARNING Cannot parse timers get timers info (used)");
            models.timers->setMaxTimers(maxTimers);
            models.timers->setUsedTimers(usedTimers);
            // The answer also carries the form for adding and modifying a timer, as a setting list
            // like those of the settings pages. When it is missing the form keeps its content and
            // only a warning is logged.
            if (!SettingsPart::fillSettingListModel(models.timersAddModify, a.map,
                                                    QStringLiteral("control_items")))
                qWarning("[%s]: WARNING Cannot parse timers control items", TAG);
        }
        emit out.automationTimersGetTimersInfoResponse(a.success);
    });
    // An answer that is not ok leaves the timers already in the model as they are.
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_GET_ALL_TIMERS, [&models, &out](Answer &a) {
        // Left out of the answer when the board holds none.
        if (a.ok)
            models.timers->setTimers(a.value("timers").toList());
        emit out.automationTimersGetAllTimersResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_MODIFY_TIMER, [this, &models, &out](Answer &a) {
        // Taken before a.ok is looked at, so a failed modify also clears its entry.
        const TimerValues p = takePending(m_pendingTimers, a.request);
        // The indexes follow TimerValues as modifyTimer fills it: p[0] is the position, p[1] the
        // state, p[2] the mode, p[3] to p[6] the start and end times, p[7] the week mask.
        if (a.ok && models.timers->updateAtMemPos(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]) < 0) {
            qWarning("[%s]: Cannot update timer in local model at mem position %i", TAG, p[0]);
            // The model does not show the change, so the page is told of a failure even though the
            // board's answer was ok.
            a.success = false;
        }
        emit out.automationTimersModifyTimerResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_ADD_TIMER, [&out](Answer &a) {
        // A statement of its own, so that the position is read from the answer before a.success
        // is. Inside the argument list the order of the two would not be fixed.
        const int position = a.firstPosition("timers", "[%s]: WARNING Cannot parse Timers add timer",
                                             "[%s]: WARNING Timers array is empty!");
        emit out.automationTimersAddTimerResponse(a.success, position);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_ALL_TIMERS,
                [&out](Answer &a) { emit out.automationTimersRemoveAllTimersResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_TIMER,
                [&out](Answer &a) { emit out.automationTimersRemoveTimerResponse(a.success); });

    table.route(MessageIds::MSG_AUTOMATION_TIMERS_GET_SD_INFO, [&models, &out](Answer &a) {
        if (a.ok) {
            const int maxSD = a.count("sd_max", "[%s]: WARNING Cannot parse timers get SD info (max)");
            const int usedSD = a.count("sd_used", "[%s]: WARNING Cannot parse timers get SD info (used)");
            // Set only from an ok answer; after a failed one the model keeps its earlier counts.
            models.timersSD->setMaxSD(maxSD);
            models.timersSD->setUsedSD(usedSD);
        }
        emit out.automationTimersGetSDInfoResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_GET_ALL_SD, [&models, &out](Answer &a) {
        // Left out of the answer when the board holds none.
        if (a.ok)
            models.timersSD->setSD(a.value("sds").toList());
        emit out.automationTimersGetAllSDResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_MODIFY_SD, [this, &models, &out](Answer &a) {
        // Special days have their own pending map, so an answer here cannot use up the values of a
        // weekly timer.
        const SDValues p = takePending(m_pendingSD, a.request);
        if (a.ok &&
            models.timersSD->updateAtMemPos(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]) < 0) {
            qWarning("[%s]: Cannot update SD in local model at mem position %i", TAG, p[0]);
            a.success = false;
        }
        emit out.automationTimersModifySDResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_ADD_SD, [&out](Answer &a) {
        // Read before the emit for the same reason as in the route for an added timer.
        const int position = a.firstPosition("sds", "[%s]: WARNING Cannot parse SD add timer",
                                             "[%s]: WARNING Sds array is empty!");
        emit out.automationTimersAddSDResponse(a.success, position);
    });
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_ALL_SD,
                [&out](Answer &a) { emit out.automationTimersRemoveAllSDResponse(a.success); });
    // Removals only report their result; the model is refreshed by asking for the whole list
    // again.
    table.route(MessageIds::MSG_AUTOMATION_TIMERS_REMOVE_SD,
                [&out](Answer &a) { emit out.automationTimersRemoveSDResponse(a.success); });
}
