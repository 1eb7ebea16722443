// The automation API of /jzks.json: the device list, one device's detail, its operating mode,
// version, state in all its forms, and its gate and output commands.

#include "webserver.h"

#include "devicejson.h"
#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkitem.h"
#include "shareddata.h"
#include "webanswer.h"

#include <QJsonArray>

static const char *TAG = "WebServer";

namespace {

using DeviceJson::number;

const QString &respcodeKey()
{
    static const QString key = QStringLiteral("respcode");
    return key;
}

// The language a "lang" parameter names; false without one or for a code no language has.
bool requestLanguage(const RequestParams &params, quint8 &language)
{
    if (!params.contains(QStringLiteral("lang")))
        return false;
    const JZKItem *item = SharedData::instance().languageByCode(params.value(QStringLiteral("lang")));
    if (!item)
        return false;
    language = quint8(item->id());
    return true;
}

// A number parameter: absent or not numeric gives the fallback.
int numberOr(const RequestParams &params, const QString &name, int fallback)
{
    int value = 0;
    return WebServer::readDecimal(params.value(name), value) ? value : fallback;
}

// The gate state's error level and status category, when the catalogue lists the state.
void addGateStateAttributes(const JZKDevice &device, QJsonObject &object)
{
    int errorLevel = 0;
    int category = 0;
    if (device.gateStateAttributes(errorLevel, category) == 0) {
        object.insert(QStringLiteral("errlevel"), number(errorLevel));
        object.insert(QStringLiteral("category"), number(category));
    }
}

// The gate state text and attributes of the general state; only when the request has "lang".
void addGateStateTexts(const JZKDevice &device, const RequestParams &params, QJsonObject &object)
{
    if (!params.contains(QStringLiteral("lang")))
        return;
    quint8 language = 0;
    if (requestLanguage(params, language))
        object.insert(QStringLiteral("descr"), device.gateStateText(language));
    addGateStateAttributes(device, object);
}

// Command ids the driver takes: the gate and special commands of one byte, and the negative
// ids of its generic commands. Anything else would reach the board cut to its low byte.
bool validCommandId(int id)
{
    return id >= -3 && id <= 255;
}

} // namespace

bool WebServer::readDecimal(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

QSharedPointer<JZKDevice> WebServer::deviceFromRequest(const RequestParams &params) const
{
    int id = 0;
    if (!m_driver || !params.contains(QStringLiteral("id")) || !readDecimal(params.value(QStringLiteral("id")), id))
        return QSharedPointer<JZKDevice>();
    return m_driver->getDevice(id);
}

int WebServer::sendStateRequest(int deviceId, int stateId)
{
    qDebug("[%s]: sendStateRequest devId = %i, stateId = %i", TAG, deviceId, stateId);
    QList<int> statuses;
    const uint id = uint(stateId);
    if (id <= 6 || id == JZKDevice::eBoardInfo || id == JZKDevice::eStates || id == JZKDevice::eErrorList)
        statuses << int(id);
    else if (id == JZKDevice::eStatus17)
        statuses << JZKDevice::eStatus0;
    if (statuses.isEmpty())
        return JZKDriver::JZKResultRefused;
    return m_driver->sendStateRequest(deviceId, statuses);
}

QString WebServer::JZKSResp_DeviceList(const ApiCall &call)
{
    QString filter = call.params.value(QStringLiteral("filter"));
    if (filter == QLatin1String("all"))
        filter.clear();

    QJsonArray elements;
    for (const QSharedPointer<JZKDevice> &device : m_driver->devices()) {
        if (device->mappedBy() != -1)
            continue;
        if (!filter.isEmpty() && device->classNameLower() != filter)
            continue;
        elements.append(QJsonObject{
            {QStringLiteral("id"), number(device->id())},
            {QStringLiteral("class"), number(device->classId())},
            {QStringLiteral("type_id"), device->type()},
            {QStringLiteral("descr"), device->name()},
            {QStringLiteral("enabled"), DeviceJson::flag(device->gateStateId() != 0)},
            {QStringLiteral("videostream"), device->videoStream()},
        });
    }
    return jsonPayload(QJsonObject{{respcodeKey(), QLatin1String(StateOk)}, {QStringLiteral("elements"), elements}});
}

QString WebServer::JZKSResp_DeviceDetail(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const quint8 levelMask = call.session.levelMask();
    QJsonObject answer{{respcodeKey(), QLatin1String(StateOk)},
                       {QStringLiteral("class"), number(device->classId())},
                       {QStringLiteral("type_id"), device->type()}};
    // Counts travel as bytes: a device without a board type shows 255.
    if (const quint8 inputs = quint8(device->inputCount()))
        answer.insert(QStringLiteral("inputs"), number(inputs));
    if (const quint8 outputs = quint8(device->outputCount()))
        answer.insert(QStringLiteral("outputs"), number(outputs));
    if (device->hasCommands(0xFF))
        device->appendCommandsJSON_JZKS(answer, levelMask);
    if (device->anyOpModeAllowed(0xFF))
        device->appendOpModesJSON_JZKS(answer, levelMask);
    return jsonPayload(answer);
}

QString WebServer::JZKSResp_DeviceGetMode(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    return jsonPayload(QJsonObject{{respcodeKey(), QLatin1String(StateOk)},
                                   {QStringLiteral("mode_id"), number(device->currentOpMode())}});
}

QString WebServer::JZKSResp_DeviceSetMode(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    int mode = -1;
    // A mode id is one byte: a larger one is refused, never cut to its low byte.
    if (!device || !readDecimal(call.params.value(QStringLiteral("mode_id")), mode) || mode < 0 || mode > 255)
        return QString();
    const int result = m_driver->setOperatingMode(device->id(), quint8(mode), call.session.levelMask());
    return jsonPayload(QJsonObject{{respcodeKey(), resultText(result)}});
}

QString WebServer::JZKSResp_DeviceVersion(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device) {
        if (call.params.contains(QStringLiteral("id")))
            return QString();
        return jsonPayload(QJsonObject{{respcodeKey(), QLatin1String(StateOk)},
                                       {QStringLiteral("version"), SharedData::versionString()}});
    }
    const int result = m_driver->readGeneralState(device->id(), false, false, true);
    // The stored board information, also after a failed read.
    return jsonPayload(QJsonObject{{respcodeKey(), resultText(result)},
                                   {QStringLiteral("class"), number(device->boardClassCode())},
                                   {QStringLiteral("version"), device->firmwareVersionText()},
                                   {QStringLiteral("serial_number"), number(device->serialNumber())}});
}

QString WebServer::JZKSResp_DeviceAction(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const quint8 levelMask = call.session.levelMask();
    const int command = numberOr(call.params, QStringLiteral("action_id"), 0);
    int result;
    if (!call.params.contains(QStringLiteral("output"))) {
        if (!validCommandId(command))
            return QString();
        result = m_driver->executeAction(device->id(), command, levelMask);
    } else {
        // Switching an output is a command too: the caller's level must allow the board's
        // commands. The driver checks the output, duration and command ranges itself.
        const JZKClassPtr cls = device->jzkClass();
        if (!cls || !cls->hasCommands(levelMask))
            result = JZKDriver::JZKResultRefused;
        else
            result = m_driver->setOutputState(device->id(), command,
                                              numberOr(call.params, QStringLiteral("output"), 0),
                                              numberOr(call.params, QStringLiteral("duration"), 0));
    }
    return jsonPayload(QJsonObject{{respcodeKey(), resultText(result)}});
}

namespace {

// The values of a status the board has just answered. A board without any error in its history
// answers the error list with no data: that is an empty list, not a missing one.
int statusJson(const JZKDevice &device, int stateId, QJsonObject &obj)
{
    const int result = device.appendStatusJSON(stateId, obj);
    if (result != 0 && stateId == JZKDevice::eErrorList && device.statusData(stateId).isEmpty()) {
        obj.insert(QStringLiteral("errors"), QJsonArray());
        return 0;
    }
    return result;
}

} // namespace

QString WebServer::JZKSResp_DeviceState(const ApiCall &call)
{
    const RequestParams &params = call.params;
    const int stateId = params.contains(QStringLiteral("state_id"))
                            ? numberOr(params, QStringLiteral("state_id"), 0)
                            : -1;
    if (params.contains(QStringLiteral("id"))) {
        const QSharedPointer<JZKDevice> device = deviceFromRequest(params);
        if (!device)
            return jsonPayload(QJsonObject{{respcodeKey(), QLatin1String(StateFail)}});
        return jsonPayload(stateId == -1 ? generalState(*device, params) : oneStatus(*device, stateId, params));
    }

    QJsonArray states;
    QString lastResult = QLatin1String(StateOk);
    for (const QSharedPointer<JZKDevice> &device : m_driver->devices()) {
        QJsonObject element;
        int result;
        if (stateId == -1) {
            result = readGeneralStateOf(*device);
            lastResult = resultText(result);
            element.insert(QStringLiteral("state_id"), number(device->gateStateId()));
            if (result == JZKDriver::JZKResultDone) {
                if (device->hasIODevices() && device->mappedBy() != -1)
                    continue; // shown through the automation it drives
                if (device->hasIODevices()) {
                    device->appendInOutStateJSON_JZKS(element);
                } else {
                    element.insert(QStringLiteral("value"), number(device->gateStateValue()));
                    addGateStateTexts(*device, params, element);
                }
            }
        } else {
            result = sendStateRequest(device->id(), stateId);
            if (result == JZKDriver::JZKResultDone)
                result = statusJson(*device, stateId, element);
        }
        element.insert(QStringLiteral("id"), number(device->id()));
        element.insert(respcodeKey(), resultText(result));
        states.append(element);
    }
    return jsonPayload(QJsonObject{{QStringLiteral("states"), states},
                                   {respcodeKey(), stateId == -1 ? lastResult : QString::fromLatin1(StateOk)}});
}

int WebServer::readGeneralStateOf(const JZKDevice &device)
{
    int result = m_driver->readGeneralState(device.id(), false, true, false);
    if (device.hasIODevices() && result == JZKDriver::JZKResultDone)
        result = m_driver->readInOutState(device.id());
    return result;
}

QJsonObject WebServer::generalState(const JZKDevice &device, const RequestParams &params)
{
    const int result = readGeneralStateOf(device);
    // The stored state is shown whatever the read gave.
    QJsonObject answer{{respcodeKey(), resultText(result)},
                       {QStringLiteral("state_id"), number(device.gateStateId())}};
    addGateStateTexts(device, params, answer);
    if (device.hasIODevices())
        device.appendInOutStateJSON_JZKS(answer);
    else
        answer.insert(QStringLiteral("value"), number(device.gateStateValue()));
    return answer;
}

QJsonObject WebServer::oneStatus(const JZKDevice &device, int stateId, const RequestParams &params)
{
    const int result = sendStateRequest(device.id(), stateId);
    QJsonObject answer{{respcodeKey(), resultText(result)}};
    if (result != JZKDriver::JZKResultDone)
        return answer;
    statusJson(device, stateId, answer);
    quint8 language = 0;
    if (stateId == JZKDevice::eErrors && requestLanguage(params, language)) {
        QString text;
        int errorLevel = 0;
        if (device.errorText(language, text, errorLevel) == 0) {
            answer.insert(QStringLiteral("descr"), text);
            answer.insert(QStringLiteral("errlevel"), number(errorLevel));
        }
    }
    return answer;
}
