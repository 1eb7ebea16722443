// The board password ("jzk_password"), the board clock ("jzk_clock") and the list of a device's
// features ("jzk_getfeatures"); the body readers shared with the board-user and timer APIs.

#include "api_features.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkfeatures.h"
#include "refusallog.h"
#include "webanswer.h"
#include "webserver.h"

#include <QJsonArray>

#include <cmath>
#include <mutex>

static const char *TAG = "WebServer";

// The clock's only operation here: setting it.
static const int ClockSet = 1;

namespace FeatureApi {

bool integerValue(const QJsonValue &value, qint64 min, qint64 max, qint64 *out)
{
    qint64 number = 0;
    if (value.isString()) {
        bool ok = false;
        number = value.toString().toLongLong(&ok, 10);
        if (!ok)
            return false;
    } else if (value.isDouble()) {
        const double d = value.toDouble();
        // Outside this span a double no longer names one integer; every range here is smaller.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
            return false;
        number = qint64(d);
    } else {
        return false;
    }
    if (number < min || number > max)
        return false;
    *out = number;
    return true;
}

qint64 BodyReader::number(const QString &key, qint64 min, qint64 max)
{
    const auto it = m_body.constFind(key);
    if (it == m_body.constEnd())
        return 0;
    qint64 value = 0;
    if (!integerValue(it.value(), min, max, &value)) {
        RefusalLog::warning("[%s]: request member \"%s\" is not a number in %lld..%lld", TAG, qPrintable(key),
                            min, max);
        m_valid = false;
        return 0;
    }
    return value;
}

qint64 BodyReader::required(const QString &key, qint64 min, qint64 max)
{
    if (!m_body.contains(key)) {
        RefusalLog::warning("[%s]: request member \"%s\" missing", TAG, qPrintable(key));
        m_valid = false;
        return 0;
    }
    return number(key, min, max);
}

QString BodyReader::text(const QString &key) const
{
    return m_body.value(key).toString();
}

int readPages(const std::function<int(bool first)> &page, int maxPages)
{
    int result = page(true);
    for (int pages = 1; result == JZKDriver::JZKResultDone; ++pages) {
        if (pages >= maxPages) {
            qWarning("[%s]: the board did not end its list after %i frames", TAG, pages);
            return JZKDriver::JZKResultNoAnswer;
        }
        result = page(false);
    }
    return result == JZKDriver::JZKResultEnd ? int(JZKDriver::JZKResultDone) : result;
}

QString refusedAnswer()
{
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateDeny)}});
}

void putKnown(QJsonObject &object, const char *key, int value)
{
    if (value >= 0)
        object.insert(QLatin1String(key), QString::number(value));
}

} // namespace FeatureApi

using FeatureApi::BodyReader;
using FeatureApi::ByteMax;
using FeatureApi::WordMax;

QString WebServer::JZKSResp_DevicePassword(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    BodyReader body(call.body);
    const int action = int(body.number(QStringLiteral("action_id"), FeatureApi::ActionMin,
                                       FeatureApi::ActionMax));
    // The password's own value is never logged.
    const quint16 password = quint16(body.number(QStringLiteral("password"), 0, WordMax));
    const quint8 enabled = quint8(body.number(QStringLiteral("enabled"), 0, ByteMax));
    if (!body.valid())
        return QString();
    if (!device->passwordAllowed(action, call.session.levelMask())) {
        if (action == 0 && !device->password())
            qCritical("[%s]: cannot get password, NULL reference!", TAG);
        return FeatureApi::refusedAnswer();
    }

    // A read clears the part before the answer is stored: the pair is read back under the
    // same lock, so another request cannot clear it in between.
    const std::lock_guard<std::mutex> featureLock(device->featureLock());
    const int result = m_driver->passwordAction(device->id(), action, password, enabled,
                                                call.session.levelMask());
    QJsonObject answer{{QStringLiteral("respcode"), resultText(result)}};
    if (action == 0) {
        const JZKClassPtr cls = device->jzkClass();
        const PasswordFeature *part = cls ? cls->password() : nullptr;
        if (!part) {
            qCritical("[%s]: cannot get password, NULL reference!", TAG);
        } else {
            answer.insert(QStringLiteral("enabled"), QString::number(part->enabled()));
            answer.insert(QStringLiteral("password"), QString::number(part->password()));
        }
    }
    return jsonPayload(answer);
}

QString WebServer::JZKSResp_DeviceClock(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    BodyReader body(call.body);
    const auto flag = [&](const char *key) { return quint8(body.number(QLatin1String(key), 0, ByteMax)); };
    // Without the date and time the board would be set to a made-up moment.
    const auto field = [&](const char *key) { return quint8(body.required(QLatin1String(key), 0, ByteMax)); };
    const quint8 useDst = flag("use_dst");
    const quint8 inDst = flag("in_dst");
    const quint8 year = field("year");
    const quint8 month = field("month");
    const quint8 day = field("day");
    const quint8 weekday = field("dow");
    const quint8 hour = field("hour");
    const quint8 minute = field("min");
    const quint8 second = field("sec");
    if (!body.valid())
        return QString();
    if (!device->clockAllowed(ClockSet, call.session.levelMask()))
        return FeatureApi::refusedAnswer();
    const int result = m_driver->clockAction(device->id(), ClockSet, useDst, inDst, year, month, day, weekday,
                                             hour, minute, second, call.session.levelMask());
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), resultText(result)}});
}

namespace {

QJsonObject feature(const char *name)
{
    return QJsonObject{{QStringLiteral("name"), QLatin1String(name)}};
}

QJsonObject feature(const char *name, const QString &minFwVer)
{
    QJsonObject object = feature(name);
    object.insert(QStringLiteral("minFwVer"), minFwVer);
    return object;
}

} // namespace

QString WebServer::JZKSResp_DeviceFeatures(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const quint8 mask = call.session.levelMask();
    const JZKClassPtr cls = device->jzkClass();
    QJsonArray features;
    if (cls) {
        if (device->hasCommands(mask))
            features.append(feature("commands"));
        if (device->anyRegisterReadable(mask))
            features.append(feature("settings"));
        if (cls->boardUsers() && device->hasBoardUsersAccess(mask))
            features.append(feature("users", cls->boardUsers()->minFwVer()));
        if (cls->timers() && device->hasTimersAccess(mask))
            features.append(feature("timers", cls->timers()->minFwVer()));
        if (cls->safetyInputs() && device->safetyInputsAccess(mask))
            features.append(feature("safetyInputs", cls->safetyInputs()->minFwVer()));
        if (cls->commandInputs() && device->commandInputsAccess(mask))
            features.append(feature("commandInputs", cls->commandInputs()->minFwVer()));
        if (device->isNotIoBoard())
            features.append(feature("errorsList"));
        if (cls->password() && device->hasPasswordAccess(mask))
            features.append(feature("password", cls->password()->minFwVer()));
        if (cls->fwUpgrade() && device->hasFwUpgradeAccess(mask))
            features.append(feature("fwUpgrade", cls->fwUpgrade()->minFwVer()));
    }
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("features"), features}});
}
