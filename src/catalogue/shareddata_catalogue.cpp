// The board catalogue of the services data: loading data.xml's commands, operating modes, gate
// states and errors, languages and board types, and the lookups the other layers make in them.
#include "shareddata.h"

#include "jzkclass.h"
#include "jzkitem.h"
#include "jzkmapping.h"
#include "jzkstateitem.h"

static const char *TAG = "SharedData";

namespace {

template <typename T> T *findById(const QList<T *> &list, quint8 id)
{
    for (T *item : list)
        if (item->id() == id)
            return item;
    return nullptr;
}

template <typename T> T *findByName(const QList<T *> &list, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (T *item : list)
        if (item->name() == name)
            return item;
    return nullptr;
}

template <typename T> QList<T *> itemsOf(const QDomElement &root, const QString &tag)
{
    QList<T *> out;
    const QDomNodeList nodes = root.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        out << new T(nodes.at(i).toElement());
    return out;
}

} // namespace

void SharedData::retireCatalogue()
{
    m_retiredItems << m_commandList << m_opModeList << m_languageList;
    m_retiredStates << m_gateStateList << m_gateErrorList;
    m_retiredClasses << m_classTable.values();
    m_commandList.clear();
    m_opModeList.clear();
    m_languageList.clear();
    m_gateStateList.clear();
    m_gateErrorList.clear();
    m_classTable.clear();
}

void SharedData::loadCatalogue()
{
    retireCatalogue();
    const QDomElement &root = m_catalogueRoot;

    qDebug("[%s]: Initializing commands", TAG);
    m_commandList = itemsOf<JZKItem>(root, QStringLiteral("GateCommand"));
    qDebug("[%s]: Initializing Operating Modes", TAG);
    m_opModeList = itemsOf<JZKItem>(root, QStringLiteral("GateOpMode"));
    qDebug("[%s]: Initializing automations states", TAG);
    m_gateStateList = itemsOf<JZKStateItem>(root.firstChildElement(QStringLiteral("GateStates")),
                                            QStringLiteral("GateState"));
    qDebug("[%s]: Initializing automations errors", TAG);
    m_gateErrorList = itemsOf<JZKStateItem>(root.firstChildElement(QStringLiteral("GateErrors")),
                                            QStringLiteral("GateError"));
    qDebug("[%s]: Initializing allowed languages", TAG);
    m_languageList = itemsOf<JZKItem>(root, QStringLiteral("Language"));

    qDebug("[%s]: Initializing automations classes", TAG);
    const QDomNodeList classes = root.elementsByTagName(QStringLiteral("JZKClass"));
    for (int i = 0; i < classes.count(); ++i) {
        auto *cls = new JZKClass(classes.at(i).toElement());
        const ClassKey key(cls->id(), cls->lowerName());
        delete m_classTable.value(key); // an earlier class of this read, never handed out
        m_classTable.insert(key, cls);
        cls->checkImage(m_iconsPath);
    }
}

bool SharedData::gateCommandExists(quint8 id) const
{
    return findById(m_commandList, id);
}
JZKItem *SharedData::command(quint8 id) const
{
    return findById(m_commandList, id);
}
JZKItem *SharedData::commandByName(const QString &name) const
{
    return findByName(m_commandList, name);
}
bool SharedData::opModeExists(quint8 id) const
{
    return findById(m_opModeList, id);
}
JZKItem *SharedData::opMode(quint8 id) const
{
    return findById(m_opModeList, id);
}
JZKItem *SharedData::opModeByName(const QString &name) const
{
    return findByName(m_opModeList, name);
}
bool SharedData::gateStateExists(quint8 id) const
{
    return findById(m_gateStateList, id);
}
JZKStateItem *SharedData::gateState(quint8 id) const
{
    return findById(m_gateStateList, id);
}
JZKStateItem *SharedData::gateStateByName(const QString &name) const
{
    return findByName(m_gateStateList, name);
}
JZKStateItem *SharedData::gateError(quint8 id) const
{
    return findById(m_gateErrorList, id);
}
bool SharedData::languageExists(quint8 id) const
{
    return findById(m_languageList, id);
}
JZKItem *SharedData::language(quint8 id) const
{
    return findById(m_languageList, id);
}
JZKItem *SharedData::languageByCode(const QString &code) const
{
    return findByName(m_languageList, code);
}

QString SharedData::languageCode(quint8 id) const
{
    const JZKItem *item = language(id);
    return item ? item->name() : QString();
}

QList<JZKItem *> SharedData::commands() const
{
    return m_commandList;
}
QList<JZKItem *> SharedData::opModes() const
{
    return m_opModeList;
}
QList<JZKStateItem *> SharedData::gateStates() const
{
    return m_gateStateList;
}

JZKClass *SharedData::cloneClass(int id, const QString &name) const
{
    const JZKClass *cls = m_classTable.value(ClassKey(id, name));
    return cls ? cls->clone() : nullptr;
}

void SharedData::classKeys(QList<ClassKey> &keys) const
{
    keys << m_classTable.keys();
}

QDomElement SharedData::controlItemElement(int id) const
{
    for (QDomElement group = m_catalogueRoot.firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        if (group.tagName() != QLatin1String("ControlItems"))
            continue;
        for (QDomElement item = group.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
            if (item.tagName() == QLatin1String("ControlItem") &&
                item.attribute(QStringLiteral("Id")).toInt() == id)
                return item;
    }
    return QDomElement();
}

QList<QDomElement> SharedData::controlItemElements() const
{
    QList<QDomElement> out;
    const QDomNodeList nodes = m_catalogueRoot.elementsByTagName(QStringLiteral("ControlItem"));
    for (int i = 0; i < nodes.count(); ++i)
        out << nodes.at(i).toElement();
    return out;
}

CommandMap *SharedData::commandMap(int id) const
{
    return m_mapping->commandMap(id);
}
GateStateMap *SharedData::gateStateMap(int id) const
{
    return m_mapping->gateStateMap(id);
}
RegisterMap *SharedData::registerMap(int id) const
{
    return m_mapping->registerMap(id);
}

