#include "devicejson.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkfeatures.h"
#include "jzkitem.h"
#include "jzkregister.h"
#include "shareddata.h"

#include <QJsonArray>
#include <mutex>

static const char *TAG = "JZKDevice";

namespace DeviceJson {

QString number(qint64 value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool appendStatusValues(QJsonObject &obj, int status, const QByteArray &bytes)
{
    if (status < 0 || status >= JZKDevice::StatusCount || bytes.isEmpty())
        return false;
    QJsonArray values;
    if (status == JZKDevice::eStates) {
        for (int i = 0; i + 4 <= bytes.size(); i += 4) {
            const quint32 v = quint32(quint8(bytes.at(i))) << 24 | quint32(quint8(bytes.at(i + 1))) << 16
                              | quint32(quint8(bytes.at(i + 2))) << 8 | quint32(quint8(bytes.at(i + 3)));
            values.append(number(v));
        }
    } else {
        for (char b : bytes)
            values.append(number(quint8(b)));
    }
    if (values.isEmpty())
        return true; // a lone partial group of status 18: data, but nothing to show
    const bool errors = status == JZKDevice::eErrors || status == JZKDevice::eErrorList;
    obj.insert(errors ? QStringLiteral("errors") : QStringLiteral("states"), values);
    return true;
}

} // namespace DeviceJson

using DeviceJson::flag;
using DeviceJson::number;

namespace {

QJsonObject versionObject(const JZKDevice &device, quint8 language)
{
    QJsonObject version;
    version.insert(QStringLiteral("type"), QStringLiteral("label"));
    version.insert(QStringLiteral("name"), QStringLiteral("jzk_version"));
    version.insert(QStringLiteral("descr"),
                   SharedData::instance().translate(QStringLiteral("{Text075}"), language));
    version.insert(QStringLiteral("value"), device.firmwareVersionText());
    return version;
}

// "enabled" of an operating mode: false only when the class has the mode's
// enable register and it holds 0.
bool opModeEnabled(const JZKClass &c, const JZKItem &mode)
{
    const JZKRegister *reg =
        c.findRegisterByName(c.lowerName() + QStringLiteral("_enable") + mode.name());
    return !reg || reg->value() != 0;
}

// The device's class, or null with a warning naming the fragment that cannot be built.
JZKClassPtr classFor(const JZKDevice &device, const char *fragment)
{
    JZKClassPtr c = device.jzkClass();
    if (!c)
        qWarning("[%s]: %s, NULL class!", TAG, fragment);
    return c;
}

// One entry per catalogue item (operating mode or command) that the caller's level may use,
// as an array under key; no key at all when there is none.
template<typename Allowed, typename Entry>
void appendAllowedItems(QJsonObject &obj, const QString &key, const QList<JZKItem *> &items, Allowed allowed,
                        Entry entry)
{
    QJsonArray entries;
    for (const JZKItem *item : items) {
        if (allowed(quint8(item->id())))
            entries.append(entry(*item));
    }
    if (!entries.isEmpty())
        obj.insert(key, entries);
}

// The entry of the operating-mode register offers only the modes the caller's level may set,
// and the current one, so that the page still shows it; with no mode left to set it is not
// editable.
void limitOpModeChoices(QJsonObject &entry, const JZKClass &c, const JZKRegister &reg, quint8 mask)
{
    const QString current = entry.value(QStringLiteral("value")).toString();
    QJsonArray offered;
    bool settable = false;
    for (const QJsonValue &item : entry.value(QStringLiteral("items")).toArray()) {
        const QString id = item.toObject().value(QStringLiteral("id")).toString();
        bool numeric = false;
        const int mode = id.toInt(&numeric);
        const bool allowed = numeric && c.registerValueAllowed(reg, mode, mask);
        settable = settable || allowed;
        if (allowed || id == current)
            offered.append(item);
    }
    entry.insert(QStringLiteral("items"), offered);
    if (!settable)
        entry.insert(QStringLiteral("edit"), flag(false));
}

} // namespace

void JZKDevice::appendRegistersJSON(QJsonObject &obj, quint8 language, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendRegistersJSON");
    if (!c)
        return;
    if (c->registerGroupCount() == 0) {
        QJsonObject section;
        section.insert(QStringLiteral("name"), QStringLiteral("service"));
        section.insert(QStringLiteral("descr"),
                       SharedData::instance().translate(QStringLiteral("{Text325}"), language));
        obj.insert(QStringLiteral("sections"), QJsonArray{section});
        obj.insert(QStringLiteral("service"), versionObject(*this, language));
        return;
    }
    QJsonArray sections;
    for (int g = 0; g < c->registerGroupCount(); ++g) {
        const JZKRegisterGroup *group = c->registerGroupAt(g);
        if (!group || !group->canAccess(mask))
            continue;
        QJsonObject section;
        section.insert(QStringLiteral("name"), group->name());
        section.insert(QStringLiteral("descr"), group->description(language));
        sections.append(section);

        QJsonArray entries;
        if (group->name() == QLatin1String("service"))
            entries.append(versionObject(*this, language));
        for (int i = 0; i < group->count(); ++i) {
            const JZKRegister *reg = group->at(i);
            if (!reg || !reg->canRead(mask))
                continue;
            QJsonObject entry = reg->toJson(language, reg->canWrite(mask));
            if (c->isOpModeRegister(*reg) && entry.contains(QStringLiteral("items")))
                limitOpModeChoices(entry, *c, *reg, mask);
            entries.append(entry);
        }
        if (!entries.isEmpty())
            obj.insert(group->name(), entries);
    }
    if (!sections.isEmpty())
        obj.insert(QStringLiteral("sections"), sections);
}

void JZKDevice::appendOpModesJSON(QJsonObject &obj, quint8 language, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendOpModesJSON");
    if (!c)
        return;
    SharedData &sd = SharedData::instance();
    const quint8 current = currentOpMode();
    appendAllowedItems(obj, QStringLiteral("modes"), sd.opModes(),
                       [&](quint8 modeId) { return c->opModeAllowed(modeId, mask); },
                       [&](const JZKItem &mode) {
                           const QString icon = sd.iconsPath() + mode.name() + QStringLiteral(".png");
                           QJsonObject entry;
                           entry.insert(QStringLiteral("cat"), QStringLiteral("jzk_mode"));
                           entry.insert(QStringLiteral("id"), number(id()));
                           entry.insert(QStringLiteral("type"), mode.name());
                           entry.insert(QStringLiteral("haschild"), flag(false));
                           entry.insert(QStringLiteral("descr"), mode.description(language));
                           entry.insert(QStringLiteral("iconurl"), icon);
                           entry.insert(QStringLiteral("datetime"), sd.fileTimestamp(icon));
                           entry.insert(QStringLiteral("enabled"), flag(opModeEnabled(*c, mode)));
                           entry.insert(QStringLiteral("selected"), flag(quint8(mode.id()) == current));
                           return entry;
                       });
}

void JZKDevice::appendOpModesJSON_JZKS(QJsonObject &obj, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendOpModesJSON_JZKS");
    if (!c)
        return;
    const quint8 current = currentOpMode();
    appendAllowedItems(obj, QStringLiteral("modes"), SharedData::instance().opModes(),
                       [&](quint8 modeId) { return c->opModeAllowed(modeId, mask); },
                       [&](const JZKItem &mode) {
                           const quint8 modeId = quint8(mode.id());
                           QJsonObject entry;
                           entry.insert(QStringLiteral("id"), number(modeId));
                           entry.insert(QStringLiteral("enabled"), flag(opModeEnabled(*c, mode)));
                           entry.insert(QStringLiteral("selected"), flag(modeId == current));
                           return entry;
                       });
}

void JZKDevice::appendCommandsJSON(QJsonObject &obj, quint8 language, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendCommandsJSON");
    if (!c)
        return;
    appendAllowedItems(obj, QStringLiteral("actions"), SharedData::instance().commands(),
                       [&](quint8 commandId) { return c->commandAllowed(commandId, mask); },
                       [&](const JZKItem &command) {
                           const quint8 commandId = quint8(command.id());
                           QString descr = c->commandDescription(commandId, language);
                           if (descr.isEmpty())
                               descr = command.description(language);
                           QJsonObject entry;
                           entry.insert(QStringLiteral("id"), number(commandId));
                           entry.insert(QStringLiteral("enabled"), flag(true));
                           entry.insert(QStringLiteral("descr"), descr);
                           return entry;
                       });
}

void JZKDevice::appendCommandsJSON_JZKS(QJsonObject &obj, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendCommandsJSON_JZKS");
    if (!c)
        return;
    appendAllowedItems(obj, QStringLiteral("actions"), SharedData::instance().commands(),
                       [&](quint8 commandId) { return c->commandAllowed(commandId, mask); },
                       [](const JZKItem &command) {
                           QJsonObject entry;
                           entry.insert(QStringLiteral("id"), number(quint8(command.id())));
                           entry.insert(QStringLiteral("enabled"), flag(true));
                           return entry;
                       });
}

void JZKDevice::appendInOutStateJSON_JZKS(QJsonObject &obj) const
{
    const JZKClassPtr c = classFor(*this, "appendInOutStateJSON_JZKS");
    if (!c)
        return;
    const std::lock_guard<std::mutex> lock(m_answerLock); // the values of one answer together
    if (c->inputCount() != 0) {
        QJsonArray inputs;
        for (int i = 0; i < c->inputCount(); ++i)
            inputs.append(number(quint16(c->getInputValue(quint8(i)))));
        obj.insert(QStringLiteral("inputs"), inputs);
    }
    if (c->outputCount() != 0) {
        QJsonArray outputs;
        for (int i = 0; i < c->outputCount(); ++i)
            outputs.append(number(c->getOutputValue(quint8(i))));
        obj.insert(QStringLiteral("outputs"), outputs);
    }
}

int JZKDevice::appendStatusJSON(int status, QJsonObject &obj) const
{
    if (!DeviceJson::appendStatusValues(obj, status, statusData(status)))
        return 3;
    const JZKClassPtr c = jzkClass();
    const InputsFeature *inputs = !c                         ? nullptr
                                  : status == eSecurity      ? c->safetyInputs()
                                  : status == eCommandInputs ? c->commandInputs()
                                                             : nullptr;
    if (inputs && !inputs->enableMask().isEmpty())
        obj.insert(QStringLiteral("enableMask"), inputs->enableMask());
    return 0;
}

void JZKDevice::appendPropertiesJSON_JZKS(QJsonObject &obj, quint8 mask) const
{
    const JZKClassPtr c = classFor(*this, "appendPropertiesJSON_JZKS");
    if (!c)
        return;
    QJsonArray properties;
    for (int g = 0; g < c->registerGroupCount(); ++g) {
        const JZKRegisterGroup *group = c->registerGroupAt(g);
        if (!group || !group->canAccess(mask))
            continue;
        for (int i = 0; i < group->count(); ++i) {
            const JZKRegister *reg = group->at(i);
            if (!reg || !reg->canRead(mask))
                continue;
            QJsonObject entry;
            entry.insert(QStringLiteral("id"), number(reg->id()));
            entry.insert(QStringLiteral("value"), number(reg->value()));
            properties.append(entry);
        }
    }
    if (!properties.isEmpty())
        obj.insert(QStringLiteral("properties"), properties);
}
