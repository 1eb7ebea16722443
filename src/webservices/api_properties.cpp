// The property API of /jzks.json: a device's registers read and written, one or many, by name
// and at the caller's level; and the mode selector that the board-user and timer answers carry.

#include "webserver.h"

#include "jzkclass.h"
#include "jzkcontrolitem.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkregister.h"
#include "shareddata.h"
#include "webanswer.h"

#include <QJsonArray>
#include <QVariantMap>

namespace {

QString respcode(int result)
{
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), WebServer::resultText(result)}});
}

} // namespace

QString WebServer::JZKSResp_DeviceGetProperties(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const quint8 levelMask = call.session.levelMask();
    const int result = device->anyRegisterReadable(levelMask) ? m_driver->readRegisters(device->id(), levelMask)
                                                              : int(JZKDriver::JZKResultRefused);
    // The cached values go along whatever the read gave.
    QJsonObject answer{{QStringLiteral("respcode"), resultText(result)}};
    device->appendPropertiesJSON_JZKS(answer, levelMask);
    return jsonPayload(answer);
}

QString WebServer::JZKSResp_DeviceGetProperty(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    // Held while its register is used: the device's board type may be replaced meanwhile.
    const JZKClassPtr cls = device->jzkClass();
    const JZKRegister *reg = cls ? cls->findRegisterByName(call.params.value(QStringLiteral("name"))) : nullptr;
    // The cached value of a register the level may not read is not shown either.
    if (!reg || !reg->canRead(call.session.levelMask()))
        return respcode(JZKDriver::JZKResultRefused);
    const int result = m_driver->readRegister(device->id(), quint16(reg->id()), call.session.levelMask());
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), resultText(result)},
                                   {QStringLiteral("value"), QString::number(reg->value())}});
}

QString WebServer::JZKSResp_DeviceSetProperty(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const JZKClassPtr cls = device->jzkClass();
    const JZKRegister *reg = cls ? cls->findRegisterByName(call.params.value(QStringLiteral("name"))) : nullptr;
    int value = 0;
    if (!reg || !readDecimal(call.params.value(QStringLiteral("value")), value))
        return respcode(JZKDriver::JZKResultRefused);
    return respcode(m_driver->writeRegisterByAddress(device->id(), quint16(reg->id()), value,
                                                     call.session.levelMask()));
}

QString WebServer::JZKSResp_DeviceSetProperties(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    const JZKClassPtr cls = device->jzkClass();
    QList<JZKDriver::RegisterWrite> writes;
    // In the order of the request: a board may take one setting only after another.
    for (const QString &name : call.params.names()) {
        if (name == QLatin1String("cat") || name == QLatin1String("sessionid") || name == QLatin1String("id"))
            continue;
        JZKRegister *reg = cls ? cls->findRegisterByName(name) : nullptr;
        int value = 0;
        if (reg && readDecimal(call.params.value(name), value))
            writes.append({reg, value});
    }
    return respcode(m_driver->writeRegisters(device, writes, call.session.levelMask()));
}

QVariantList WebServer::modeControlItems(const QString &description, const JZKControlItem &item, quint8 language)
{
    const QJsonArray items = item.itemsJson(language);
    QVariantMap selector;
    selector.insert(QStringLiteral("type"), item.typeName());
    selector.insert(QStringLiteral("name"), QStringLiteral("mode"));
    selector.insert(QStringLiteral("descr"), description.isEmpty()
                                                 ? SharedData::instance().translate(QStringLiteral("{Text209}"), language)
                                                 : description);
    selector.insert(QStringLiteral("edit"), QStringLiteral("true"));
    selector.insert(QStringLiteral("id"), QStringLiteral("0"));
    selector.insert(QStringLiteral("items"), items.toVariantList());
    selector.insert(QStringLiteral("value"), items.isEmpty() ? QString() : items.first().toObject().value(QStringLiteral("id")).toString());
    return QVariantList{selector};
}
