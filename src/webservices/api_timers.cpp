// The weekly timers and special days stored on a board: "jzk_timers".

#include "api_features.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkfeatures.h"
#include "webanswer.h"
#include "webserver.h"

#include <QJsonArray>

#include <mutex>

static const char *TAG = "WebServer";

using FeatureApi::putKnown;

namespace {

enum TimersAction {
    TimersInfo = 0,
    TimerGet = 1,
    TimerAdd = 2,
    SpecialDaysInfo = 6,
    SpecialDayGet = 7,
    SpecialDayAdd = 8,
    TimersReadFirst = 12,
    TimersReadNext = 13,
    SpecialDaysReadFirst = 14,
    SpecialDaysReadNext = 15,
};

// The members of a request, in the order the driver takes them; every one a byte.
const char *const TimerMembers[] = {"position", "state", "mode", "s_hour", "s_min", "e_hour",
                                    "e_min", "w_mask", "year", "month", "day"};
constexpr int TimerMemberCount = int(sizeof(TimerMembers) / sizeof(TimerMembers[0]));

struct TimersRequest
{
    int action = 0;
    int values[TimerMemberCount] = {};
};

bool readRequest(const QJsonObject &json, TimersRequest *request)
{
    using namespace FeatureApi;
    BodyReader body(json);
    request->action = int(body.number(QStringLiteral("action_id"), ActionMin, ActionMax));
    for (int i = 0; i < TimerMemberCount; ++i)
        request->values[i] = int(body.number(QLatin1String(TimerMembers[i]), 0, ByteMax));
    return body.valid();
}

QJsonObject timerJson(const TimerEntry &e)
{
    QJsonObject object;
    putKnown(object, "position", e.position());
    putKnown(object, "state", e.state());
    putKnown(object, "mode", e.mode());
    putKnown(object, "s_hour", e.startHour());
    putKnown(object, "s_min", e.startMinute());
    putKnown(object, "e_hour", e.endHour());
    putKnown(object, "e_min", e.endMinute());
    putKnown(object, "w_mask", e.weekdayMask());
    return object;
}

QJsonObject specialDayJson(const TimerSDEntry &e)
{
    QJsonObject object;
    putKnown(object, "position", e.position());
    putKnown(object, "mode", e.mode());
    putKnown(object, "year", e.year());
    putKnown(object, "month", e.month());
    putKnown(object, "day", e.day());
    putKnown(object, "s_hour", e.startHour());
    putKnown(object, "s_min", e.startMinute());
    putKnown(object, "e_hour", e.endHour());
    putKnown(object, "e_min", e.endMinute());
    return object;
}

enum Listing { NoList, WeeklyList, SpecialDayList };

// Which list of the part an action's answer carries.
Listing listingOf(int action)
{
    switch (action) {
    case TimerGet:
    case TimerAdd:
    case TimersReadFirst:
    case TimersReadNext:
        return WeeklyList;
    case SpecialDayGet:
    case SpecialDayAdd:
    case SpecialDaysReadFirst:
    case SpecialDaysReadNext:
        return SpecialDayList;
    default:
        return NoList;
    }
}

} // namespace

QString WebServer::JZKSResp_DeviceTimers(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    TimersRequest request;
    if (!readRequest(call.body, &request))
        return QString();

    const int id = device->id();
    const quint8 mask = call.session.levelMask();
    if (!device->timersAllowed(request.action, mask)) {
        if (!device->timers())
            qCritical("[%s]: cannot get timers, NULL reference!", TAG);
        return FeatureApi::refusedAnswer();
    }
    const auto act = [&](int kind, const int (&v)[TimerMemberCount]) {
        return m_driver->timerAction(id, kind, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                     v[8], v[9], v[10], mask);
    };
    const auto readAll = [&](int firstKind) {
        static const int none[TimerMemberCount] = {};
        return FeatureApi::readPages([&](bool first) {
            if (first)
                return act(firstKind, none);
            qDebug("[%s]: JZKSResp_DeviceTimers: asking next frame (cmd 0x%02x)...", TAG,
                   firstKind + 1);
            return act(firstKind + 1, none);
        }, FeatureApi::MaxTimerPages);
    };

    // Held until the answer is built, as for board users.
    const std::lock_guard<std::mutex> featureLock(device->featureLock());
    int result = JZKDriver::JZKResultRefused;
    switch (request.action) {
    case TimersReadFirst:
    case SpecialDaysReadFirst:
        result = readAll(request.action);
        break;
    case TimersReadNext:
    case SpecialDaysReadNext:
        // A next frame only belongs to a read that this handler runs itself.
        break;
    default:
        result = act(request.action, request.values);
        break;
    }

    QJsonObject answer{{QStringLiteral("respcode"), resultText(result)}};
    const JZKClassPtr cls = device->jzkClass();
    const TimersFeature *part = cls ? cls->timers() : nullptr;
    if (!part) {
        qCritical("[%s]: cannot get timers, NULL reference!", TAG);
        return jsonPayload(answer);
    }
    if (request.action == TimersInfo) {
        putKnown(answer, "timers_max", part->maxTimers());
        putKnown(answer, "timers_used", part->usedTimers());
        if (const JZKControlItem *item = part->controlItem()) {
            answer.insert(QStringLiteral("control_items"),
                          QJsonArray::fromVariantList(modeControlItems(
                              part->description(call.language), *item, call.language)));
        }
    } else if (request.action == SpecialDaysInfo) {
        putKnown(answer, "sd_max", part->maxSD());
        putKnown(answer, "sd_used", part->usedSD());
    }
    QJsonArray entries;
    switch (listingOf(request.action)) {
    case WeeklyList:
        for (const TimerEntry &entry : part->timers())
            entries.append(timerJson(entry));
        if (!entries.isEmpty())
            answer.insert(QStringLiteral("timers"), entries);
        break;
    case SpecialDayList:
        for (const TimerSDEntry &entry : part->specialDays())
            entries.append(specialDayJson(entry));
        if (!entries.isEmpty())
            answer.insert(QStringLiteral("sds"), entries);
        break;
    case NoList:
        break;
    }
    return jsonPayload(answer);
}
