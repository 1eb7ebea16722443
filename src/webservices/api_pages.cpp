// The page API of /pages.json: the main menu, the automation list, an automation's detail and
// settings pages, its gate state, and three commands (action, operating mode, one register).

#include "webserver.h"

#include "devicejson.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkitem.h"
#include "shareddata.h"
#include "webanswer.h"

#include <QJsonArray>

namespace {

using DeviceJson::flag;
using DeviceJson::number;

// The answer's first members: "respcode" and the code of the answer's language.
QJsonObject pageAnswer(const QString &respcode, quint8 language)
{
    return QJsonObject{{QStringLiteral("respcode"), respcode},
                       {QStringLiteral("lang"), SharedData::instance().languageCode(language)}};
}

// A page's device: "id" read as a number (0 when it is none).
int pageDeviceId(const RequestParams &params)
{
    int id = 0;
    WebServer::readDecimal(params.value(QStringLiteral("id")), id);
    return id;
}

// The title, id and type members of a device's pages.
void addDeviceHead(const JZKDevice &device, QJsonObject &answer)
{
    answer.insert(QStringLiteral("title"), device.name());
    answer.insert(QStringLiteral("id"), number(device.id()));
    answer.insert(QStringLiteral("type"), device.classNameLower());
}

// The time stamp of an icon file; a device without a board type has no icon at all, and the
// folder's own time stamp must not stand in for one.
QString iconTimestamp(const QString &icon)
{
    return icon.isEmpty() ? QStringLiteral("000000000000000000") : SharedData::instance().fileTimestamp(icon);
}

QJsonArray mainMenuElements(quint8 language)
{
    SharedData &data = SharedData::instance();
    const QString icon = data.iconsPath() + QStringLiteral("automations.png");
    return QJsonArray{QJsonObject{
        {QStringLiteral("cat"), QStringLiteral("lists")},
        {QStringLiteral("id"), QStringLiteral("jzk")},
        {QStringLiteral("descr"), data.translate(QStringLiteral("{Text076}"), language)},
        {QStringLiteral("iconurl"), icon},
        {QStringLiteral("datetime"), data.fileTimestamp(icon)},
        {QStringLiteral("enabled"), flag(true)},
        {QStringLiteral("enabled_message"), QString()},
        {QStringLiteral("haschild"), flag(true)},
    }};
}

QJsonArray deviceListElements(const QMap<int, QSharedPointer<JZKDevice>> &devices)
{
    QJsonArray elements;
    for (const QSharedPointer<JZKDevice> &device : devices) {
        const QString icon = device->iconFile();
        elements.append(QJsonObject{
            {QStringLiteral("cat"), QStringLiteral("jzk")},
            {QStringLiteral("id"), number(device->id())},
            {QStringLiteral("type"), device->classNameLower()},
            {QStringLiteral("haschild"), flag(false)},
            {QStringLiteral("descr"), device->name()},
            {QStringLiteral("enabled"), flag(true)},
            {QStringLiteral("iconurl"), icon},
            {QStringLiteral("videostream"), device->videoStream()},
            {QStringLiteral("datetime"), iconTimestamp(icon)},
        });
    }
    return elements;
}

} // namespace

QString WebServer::PagesResp_Menus(const ApiCall &call)
{
    const QString cat = call.params.value(QStringLiteral("cat"));
    const QString id = call.params.value(QStringLiteral("id"));
    QJsonObject answer = pageAnswer(QLatin1String(StateOk), call.language);
    if (cat == QLatin1String("menus") && id == QLatin1String("main")) {
        answer.insert(QStringLiteral("title"), SharedData::instance().appTitle());
        answer.insert(QStringLiteral("elements"), mainMenuElements(call.language));
    } else if (cat == QLatin1String("lists") && id == QLatin1String("jzk")) {
        answer.insert(QStringLiteral("title"), SharedData::instance().translate(QStringLiteral("{Text076}"), call.language));
        answer.insert(QStringLiteral("elements"),
                      deviceListElements(m_driver ? m_driver->devices() : QMap<int, QSharedPointer<JZKDevice>>()));
    } else {
        return QStringLiteral("Invalid request");
    }
    return jsonPayload(answer);
}

QString WebServer::PagesResp_Device(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = m_driver->getDevice(pageDeviceId(call.params));
    if (!device)
        return QString();
    const quint8 levelMask = call.session.levelMask();
    // The page shows what the device holds afterwards, whatever the reads gave.
    m_driver->readGeneralState(device->id(), true, true, !device->hasBoardInfo());
    const bool modes = device->anyOpModeAllowed(levelMask);
    if (modes) {
        m_driver->readOperatingMode(device->id());
        m_driver->readOperatingModes(device->id(), levelMask);
    }

    QJsonObject answer = pageAnswer(QLatin1String(StateOk), call.language);
    addDeviceHead(*device, answer);
    answer.insert(QStringLiteral("gatestate"), device->gateStateText(call.language));
    if (const quint8 inputs = quint8(device->inputCount()))
        answer.insert(QStringLiteral("inputs"), number(inputs));
    if (const quint8 outputs = quint8(device->outputCount()))
        answer.insert(QStringLiteral("outputs"), number(outputs));
    if (device->hasCommands(levelMask))
        device->appendCommandsJSON(answer, call.language, levelMask);
    if (modes)
        device->appendOpModesJSON(answer, call.language, levelMask);
    return jsonPayload(answer);
}

QString WebServer::PagesResp_DeviceMenu(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = m_driver->getDevice(pageDeviceId(call.params));
    if (!device)
        return QString();
    const quint8 levelMask = call.session.levelMask();
    if (device->anyRegisterReadable(levelMask))
        m_driver->readRegisters(device->id(), levelMask);
    QJsonObject answer = pageAnswer(QLatin1String(StateOk), call.language);
    addDeviceHead(*device, answer);
    device->appendRegistersJSON(answer, call.language, levelMask);
    return jsonPayload(answer);
}

QString WebServer::PagesResp_DeviceState(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = m_driver->getDevice(pageDeviceId(call.params));
    if (!device)
        return QString();
    m_driver->readGeneralState(device->id(), false, true, !device->hasBoardInfo());
    return jsonPayload(QJsonObject{
        {QStringLiteral("respcode"), QLatin1String(StateOk)},
        {QStringLiteral("id"), call.params.value(QStringLiteral("id"))},
        {QStringLiteral("type"), device->classNameLower()},
        {QStringLiteral("state"), device->gateStateText(call.language)},
        {QStringLiteral("stateid"), number(device->gateStateId())},
        {QStringLiteral("value"), number(device->gateStateValue())},
    });
}

// The three commands answer only "ok" (the driver did it) or "fail" (anything else).
QString WebServer::PagesResp_DeviceAction(const ApiCall &call)
{
    int id = 0;
    const bool done = readDecimal(call.params.value(QStringLiteral("id")), id)
                      && m_driver->executeActionByName(id, call.params.value(QStringLiteral("type")),
                                                       call.session.levelMask())
                             == JZKDriver::JZKResultDone;
    return jsonPayload(pageAnswer(QLatin1String(done ? StateOk : StateFail), call.language));
}

QString WebServer::PagesResp_DeviceMode(const ApiCall &call)
{
    int id = 0;
    const JZKItem *mode = SharedData::instance().opModeByName(call.params.value(QStringLiteral("type")));
    const bool done = readDecimal(call.params.value(QStringLiteral("id")), id) && mode
                      && m_driver->setOperatingMode(id, quint8(mode->id()), call.session.levelMask())
                             == JZKDriver::JZKResultDone;
    return jsonPayload(pageAnswer(QLatin1String(done ? StateOk : StateFail), call.language));
}

QString WebServer::PagesResp_DeviceSetProperty(const ApiCall &call)
{
    int id = 0;
    int value = 0;
    const bool done = readDecimal(call.params.value(QStringLiteral("id")), id)
                      && readDecimal(call.params.value(QStringLiteral("value")), value)
                      && m_driver->writeRegisterByName(id, call.params.value(QStringLiteral("name")), value,
                                                       call.session.levelMask())
                             == JZKDriver::JZKResultDone;
    return jsonPayload(pageAnswer(QLatin1String(done ? StateOk : StateFail), call.language));
}
