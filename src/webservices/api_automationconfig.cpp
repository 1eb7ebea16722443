// The automation categories of /automation.json: the configured automations live both in the
// driver's device table and in the services configuration, and these categories change the two
// together. The configuration is written first; the table changes only once the write is done,
// so a refused or failed write leaves both as they were.
//
// Each change holds usersLock for its whole edit of the configuration and the table, so two
// edits never interleave; the driver's devices lock and the configuration lock nest inside it.
#include "webserver.h"

#include "configrecords.h"
#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "shareddata.h"
#include "webanswer.h"

#include <QJsonArray>

#include <algorithm>
#include <memory>

static const char *TAG = "WebServer";

namespace {

// The class id and each address within the class are one byte of the address words.
constexpr quint32 MaxId = 0xFFFF;
constexpr quint32 MaxClassId = 0xFF;
constexpr quint32 MaxAddress = 0xFF;

struct AutomationValues
{
    int id = 0;
    QString name;
    int classId = 0;
    quint16 physicalAddr = 0; // address words: class id * 256 + address within the class
    quint16 logicAddr = 0;
    QString videoStream; // from the JSON body only
    QString type;        // from the JSON body only
};

// The request's values; false when a number does not fit its field.
bool readValues(const WebServer::ApiCall &call, AutomationValues &values)
{
    quint32 id = 0;
    quint32 classId = 0;
    quint32 physical = 0;
    quint32 logic = 0;
    if (!WebServer::adminNumber(WebServer::adminValue(call, QStringLiteral("id")), MaxId, id) ||
        !WebServer::adminNumber(WebServer::adminValue(call, QStringLiteral("class")), MaxClassId, classId) ||
        !WebServer::adminNumber(WebServer::adminValue(call, QStringLiteral("physicaladdr")), MaxAddress,
                                physical) ||
        !WebServer::adminNumber(WebServer::adminValue(call, QStringLiteral("logicaddr")), MaxAddress, logic))
        return false;
    values.id = int(id);
    values.name = WebServer::adminValue(call, QStringLiteral("name"));
    values.classId = int(classId);
    values.physicalAddr = quint16(classId * 256 + physical);
    values.logicAddr = quint16(classId * 256 + logic);
    values.videoStream = call.body.value(QStringLiteral("videostream")).toString();
    values.type = call.body.value(QStringLiteral("type")).toString();
    return true;
}

// Whether the catalogue has a board type for (class, model key).
bool boardTypeExists(int classId, const QString &type)
{
    QList<SharedData::ClassKey> keys;
    SharedData::instance().classKeys(keys);
    return keys.contains(SharedData::ClassKey(classId, type));
}

ConfigDevice configDevice(const JZKDevice &device)
{
    ConfigDevice record;
    record.id = device.id();
    record.hasClass = !device.jzkClass().isNull();
    record.classId = device.classId();
    record.type = device.type();
    record.physicalAddr = device.physicalAddr();
    record.logicAddr = device.logicAddr();
    record.name = device.name();
    record.videoStream = device.videoStream();
    return record;
}

ConfigDevice configDevice(int id, const AutomationValues &values)
{
    ConfigDevice record;
    record.id = id;
    record.hasClass = boardTypeExists(values.classId, values.type);
    record.classId = values.classId;
    record.type = values.type;
    record.physicalAddr = values.physicalAddr;
    record.logicAddr = values.logicAddr;
    record.name = values.name;
    record.videoStream = values.videoStream;
    return record;
}

QSharedPointer<JZKDevice> makeDevice(int id, const AutomationValues &values)
{
    return QSharedPointer<JZKDevice>::create(id, values.physicalAddr, values.logicAddr, values.classId,
                                             values.name, values.videoStream, values.type, -1, -1);
}

// Every request goes to the logic address word, so no two devices may share one.
bool logicAddressTaken(const JZKDriver &driver, quint16 logicAddr)
{
    const QMap<int, QSharedPointer<JZKDevice>> devices = driver.devices();
    return std::any_of(
        devices.cbegin(), devices.cend(),
        [logicAddr](const QSharedPointer<JZKDevice> &device) { return device->logicAddr() == logicAddr; });
}

QJsonObject automationElement(const JZKDevice &device)
{
    const int classId = device.classId();
    return QJsonObject{
        {QStringLiteral("id"), QString::number(device.id())},
        {QStringLiteral("name"), device.name()},
        {QStringLiteral("class"), QString::number(classId)},
        {QStringLiteral("physicaladdr"), QString::number(int(device.physicalAddr()) - 256 * classId)},
        {QStringLiteral("logicaddr"), QString::number(int(device.logicAddr()) - 256 * classId)},
        {QStringLiteral("videostream"), device.videoStream()},
        {QStringLiteral("type"), device.type()}};
}

QJsonArray supportedAutomations(quint8 language)
{
    SharedData &data = SharedData::instance();
    QList<SharedData::ClassKey> keys;
    data.classKeys(keys);
    QJsonArray automations;
    for (const SharedData::ClassKey &key : qAsConst(keys)) {
        const std::unique_ptr<JZKClass> boardType(data.cloneClass(key.first, key.second));
        if (!boardType)
            continue;
        automations.append(QJsonObject{{QStringLiteral("class"), QString::number(boardType->id())},
                                       {QStringLiteral("class_descr"), boardType->description(language)},
                                       {QStringLiteral("type"), boardType->lowerName()},
                                       {QStringLiteral("type_descr"), boardType->lowerName()}});
    }
    return automations;
}

bool writeDevice(SharedData::ConfigAction action, const ConfigDevice *record)
{
    return SharedData::instance().updateConfigFile(action, nullptr, record) == 0;
}

// The new device's id, or -1.
int addAutomation(JZKDriver &driver, const AutomationValues &values)
{
    qDebug("[%s]: Automation id: %i", TAG, values.id);
    if (driver.deviceExists(values.id, values.physicalAddr, values.logicAddr, values.classId) ||
        logicAddressTaken(driver, values.logicAddr)) {
        qDebug("[%s]: Device id already present: %i", TAG, values.id);
        return -1;
    }
    qDebug("[%s]: New Automation id: %i", TAG, values.id);
    const QSharedPointer<JZKDevice> device = makeDevice(values.id, values);
    const ConfigDevice record = configDevice(*device);
    if (!writeDevice(SharedData::AddDevice, &record))
        return -1;
    if (driver.insertDevice(device) < 0) {
        writeDevice(SharedData::DeleteDevice, &record);
        return -1;
    }
    return device->id();
}

bool sameRecord(const ConfigDevice &a, const ConfigDevice &b)
{
    return a.id == b.id && a.hasClass == b.hasClass && a.classId == b.classId && a.type == b.type
        && a.physicalAddr == b.physicalAddr && a.logicAddr == b.logicAddr && a.name == b.name
        && a.videoStream == b.videoStream;
}

// The configuration's devices replaced by record; when that fails, the previous ones are put
// back.
bool writeSingleDevice(const QMap<int, QSharedPointer<JZKDevice>> &previous, const ConfigDevice &record)
{
    if (!writeDevice(SharedData::DeleteAllDevices, nullptr))
        return false;
    if (writeDevice(SharedData::AddDevice, &record))
        return true;
    qCritical("[%s]: Cannot add the single automation, putting the previous ones back", TAG);
    for (const QSharedPointer<JZKDevice> &device : previous) {
        const ConfigDevice old = configDevice(*device);
        writeDevice(SharedData::AddDevice, &old);
    }
    return false;
}

// Replaces every automation by one: its id, or -1. The new device is checked before anything is
// removed. Once the table is emptied the device counter starts again at 1, which is the id of a
// new device that names none. The program registers the same automation at every start: when
// the configuration holds just that one already, the file is not written again (the device
// itself is made anew all the same).
int addSingleAutomation(JZKDriver &driver, const AutomationValues &values)
{
    const ConfigDevice record = configDevice(values.id > 0 ? values.id : 1, values);
    if (!record.hasClass)
        return -1;
    const QMap<int, QSharedPointer<JZKDevice>> previous = driver.devices();
    const bool unchanged = previous.size() == 1 && sameRecord(configDevice(*previous.first()), record);
    if (!unchanged && !writeSingleDevice(previous, record))
        return -1;
    driver.removeAllDevices();
    const QSharedPointer<JZKDevice> device = makeDevice(record.id, values);
    driver.insertDevice(device);
    return device->id();
}

// The device changes only once the configuration took the change; it keeps its board type when
// the new one is unknown.
bool updateAutomation(JZKDriver &driver, const AutomationValues &values)
{
    const QSharedPointer<JZKDevice> device = driver.getDevice(values.id);
    if (!device)
        return false;
    const ConfigDevice record = configDevice(device->id(), values);
    if (!record.hasClass || !writeDevice(SharedData::ChangeDevice, &record))
        return false;
    device->setName(values.name);
    device->setPhysicalAddr(values.physicalAddr);
    device->setLogicAddr(values.logicAddr);
    device->setClass(values.classId, values.type);
    device->setVideoStream(values.videoStream);
    return true;
}

bool deleteAutomation(JZKDriver &driver, int id)
{
    const QSharedPointer<JZKDevice> device = driver.getDevice(id);
    if (!device)
        return false;
    const ConfigDevice record = configDevice(*device);
    if (!writeDevice(SharedData::DeleteDevice, &record))
        return false;
    qDebug("[%s]: Remove device id: %i", TAG, device->id());
    driver.removeDevice(device->id());
    return true;
}

bool deleteAllAutomations(JZKDriver &driver)
{
    if (!writeDevice(SharedData::DeleteAllDevices, nullptr))
        return false;
    qDebug("[%s]: Remove all devices", TAG);
    driver.removeAllDevices();
    return true;
}

QJsonArray configuredAutomations(const JZKDriver &driver)
{
    QJsonArray automations;
    for (const QSharedPointer<JZKDevice> &device : driver.devices())
        automations.append(automationElement(*device));
    return automations;
}

QString idAnswer(int id)
{
    if (id < 0)
        return WebServer::adminAnswer(false);
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("id"), QString::number(id)}});
}

QString listAnswer(const QJsonArray &automations)
{
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("automations"), automations}});
}

} // namespace

QString WebServer::AutomationResp_Automations(const ApiCall &call)
{
    const QString cat = call.params.value(QStringLiteral("cat"));
    const int level = callerLevel(call);
    if (cat == QLatin1String("supported_automations")) {
        if (level < 0)
            return adminAnswer(false);
        return listAnswer(supportedAutomations(call.language));
    }
    if (cat == QLatin1String("read_automations")) {
        if (level < 0 || level > 2)
            return adminAnswer(false);
        return listAnswer(configuredAutomations(*m_driver));
    }

    if (level != 0)
        return adminAnswer(false);
    AutomationValues values;
    if (!readValues(call, values))
        return QString();
    std::lock_guard<std::mutex> locker(m_usersLock);
    if (cat == QLatin1String("add_automation"))
        return idAnswer(addAutomation(*m_driver, values));
    if (cat == QLatin1String("add_single_automation"))
        return idAnswer(addSingleAutomation(*m_driver, values));
    if (cat == QLatin1String("update_automation"))
        return adminAnswer(updateAutomation(*m_driver, values));
    if (cat == QLatin1String("delete_automation"))
        return adminAnswer(deleteAutomation(*m_driver, values.id));
    return adminAnswer(deleteAllAutomations(*m_driver));
}
