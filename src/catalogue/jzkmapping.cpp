/*
 * Loads the I/O mapping tables from an XML file and tests whether a gate state matches the current
 * signals of an I/O board. load() parses the file and passes its root to loadRoot(), which builds
 * one object per map element and files it by id. Loads add up: ids missing from a later file keep
 * their earlier entry. Nothing here locks, so loading must not overlap with lookups from other
 * threads.
 */
#include "jzkmapping.h"

#include "jzkclass.h"
#include "jzkitem.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {
// Every element of the tag below the given element, in document order.
QList<QDomElement> descendants(const QDomElement &element, const QString &tag)
{
    // The search covers all depths, not just direct children, and leaves out the element itself.
    QList<QDomElement> found;
    const QDomNodeList nodes = element.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        found.append(nodes.at(i).toElement());
    return found;
}

// The ranges of every `item` element below every `holder` element.
QList<SignalRange *> ranges(const QDomElement &element, const QString &holder, const QString &item)
{
    QList<SignalRange *> found;
    for (const QDomElement &h : descendants(element, holder)) {
        for (const QDomElement &e : descendants(h, item))
            found.append(new SignalRange(e));
    }
    return found;
}

// QList<T *> does not convert to QList<const T *>, so the pointers are copied into a new list. The
// entries themselves stay owned by the map.
template<typename T>
QList<const T *> constList(const QList<T *> &list)
{
    QList<const T *> out;
    out.reserve(list.size());
    for (const T *item : list)
        out.append(item);
    return out;
}

int idOf(const QDomElement &element)
{
    return JZKAttr::decimal(element, QStringLiteral("Id"), 0);
}
}

quint8 mappingSignalIndex(int signalId)
{
    // Id 3 gives index 2; id 257 wraps round to index 0.
    return quint8((signalId - 1) & 0xFF);
}

CommandMapOutput::CommandMapOutput(const QDomElement &element)
    : MappingItem(idOf(element)),
      m_value(JZKAttr::decimal(element, QStringLiteral("Value"), 0)),
      m_timing(JZKAttr::decimal(element, QStringLiteral("Timing"), 0))
{
}

SignalRange::SignalRange(const QDomElement &element)
    : MappingItem(idOf(element)),
      m_min(JZKAttr::decimal(element, QStringLiteral("Min"), -1)),
      m_max(JZKAttr::decimal(element, QStringLiteral("Max"), -1))
{
}

CommandMap::CommandMap(const QDomElement &element)
    : MappingItem(idOf(element))
{
    // Document order is kept, so outputs() lists the steps as the file writes them.
    for (const QDomElement &e : descendants(element, QStringLiteral("Output")))
        m_outputs.append(new CommandMapOutput(e));
}

CommandMap::~CommandMap()
{
    qDeleteAll(m_outputs);
}

QList<const CommandMapOutput *> CommandMap::outputs() const
{
    return constList(m_outputs);
}

GateStateMap::GateStateMap(const QDomElement &element)
    : MappingItem(idOf(element)),
      m_inputs(ranges(element, QStringLiteral("Inputs"), QStringLiteral("Input"))),
      m_outputs(ranges(element, QStringLiteral("Outputs"), QStringLiteral("Output"))),
      m_values(ranges(element, QStringLiteral("Values"), QStringLiteral("Input")))
{
}

GateStateMap::~GateStateMap()
{
    qDeleteAll(m_inputs);
    qDeleteAll(m_outputs);
    qDeleteAll(m_values);
}

QList<const SignalRange *> GateStateMap::inputs() const { return constList(m_inputs); }
QList<const SignalRange *> GateStateMap::outputs() const { return constList(m_outputs); }
QList<const SignalRange *> GateStateMap::values() const { return constList(m_values); }

// All conditions must hold, and the first one that fails ends the test. With an input range of id
// 2, Min 1 and Max 1, the value at index 1 is read, and a 0 there gives false. A map without input
// and output ranges holds for any board.
bool GateStateMap::holds(const JZKClass &ioBoard) const
{
    for (const SignalRange *r : m_inputs) {
        if (!r->holds(ioBoard.getInputValue(mappingSignalIndex(r->id()))))
            return false;
    }
    for (const SignalRange *r : m_outputs) {
        if (!r->holds(ioBoard.getOutputValue(mappingSignalIndex(r->id()))))
            return false;
    }
    return true;
}

RegisterMap::RegisterMap(const QDomElement &element)
    : MappingItem(idOf(element)),
      m_inputs(ranges(element, QStringLiteral("Inputs"), QStringLiteral("Input"))),
      m_outputs(ranges(element, QStringLiteral("Outputs"), QStringLiteral("Output")))
{
}

RegisterMap::~RegisterMap()
{
    qDeleteAll(m_inputs);
    qDeleteAll(m_outputs);
}

QList<const SignalRange *> RegisterMap::inputs() const { return constList(m_inputs); }
QList<const SignalRange *> RegisterMap::outputs() const { return constList(m_outputs); }

JZKMapping::~JZKMapping()
{
    // For a hash, qDeleteAll deletes the values. An entry is either in its table or in the retired
    // list, so each is deleted once.
    qDeleteAll(m_commands);
    qDeleteAll(m_gateStates);
    qDeleteAll(m_registers);
    qDeleteAll(m_retiredCommands);
    qDeleteAll(m_retiredGateStates);
    qDeleteAll(m_retiredRegisters);
}

bool JZKMapping::load()
{
    QFile file(m_dir + QDir::separator() + m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    // Reached only after a full parse, so a failed load cannot leave the tables half changed. The
    // entries copy what they need, so the document may go when this returns.
    loadRoot(document.documentElement());
    return true;
}

template<typename T>
void JZKMapping::file(QHash<int, T *> &table, QList<T *> &retired, T *entry)
{
    // An unknown id gives null. If two command maps have Id 3, the first moves to the retired list
    // and commandMap(3) returns the second.
    T *previous = table.value(entry->id());
    if (previous)
        retired.append(previous);
    // insert() overwrites the old pointer without deleting it, so it has to be retired first or it
    // would leak.
    table.insert(entry->id(), entry);
}

void JZKMapping::loadRoot(const QDomElement &root)
{
    for (const QDomElement &holder : descendants(root, QStringLiteral("CommandsMap"))) {
        for (const QDomElement &e : descendants(holder, QStringLiteral("CommandMap")))
            file(m_commands, m_retiredCommands, new CommandMap(e));
    }
    for (const QDomElement &holder : descendants(root, QStringLiteral("GateStatesMap"))) {
        for (const QDomElement &e : descendants(holder, QStringLiteral("GateStateMap")))
            file(m_gateStates, m_retiredGateStates, new GateStateMap(e));
    }
    for (const QDomElement &holder : descendants(root, QStringLiteral("RegistersMap"))) {
        for (const QDomElement &e : descendants(holder, QStringLiteral("RegisterMap")))
            file(m_registers, m_retiredRegisters, new RegisterMap(e));
    }
}
