#pragma once

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

class JZKClass;

// The I/O mapping tables: how automations driven through a general I/O board map their gate
// commands to output steps, their gate states to input/output conditions, and their registers
// to one input or output. Signal ids count from 1 (id n is the I/O board's index n - 1).

class MappingItem
{
public:
    int id() const { return m_id; }

protected:
    explicit MappingItem(int id) : m_id(id) {}

private:
    int m_id;
};

// One output step of a mapped command.
class CommandMapOutput : public MappingItem
{
public:
    explicit CommandMapOutput(const QDomElement &element);
    int value() const { return m_value; }
    int timing() const { return m_timing; }

private:
    int m_value;
    int m_timing;
};

// A range of one input's or output's value; -1 marks an absent bound.
class SignalRange : public MappingItem
{
public:
    explicit SignalRange(const QDomElement &element);
    int min() const { return m_min; }
    int max() const { return m_max; }
    // min <= value <= max, signed: without Min there is no lower bound, without Max it never holds.
    bool holds(int value) const { return m_min <= value && value <= m_max; }

private:
    int m_min;
    int m_max;
};

class CommandMap : public MappingItem
{
public:
    explicit CommandMap(const QDomElement &element);
    ~CommandMap();
    CommandMap(const CommandMap &) = delete;
    CommandMap &operator=(const CommandMap &) = delete;
    QList<const CommandMapOutput *> outputs() const;

private:
    QList<CommandMapOutput *> m_outputs;
};

class GateStateMap : public MappingItem
{
public:
    explicit GateStateMap(const QDomElement &element);
    ~GateStateMap();
    GateStateMap(const GateStateMap &) = delete;
    GateStateMap &operator=(const GateStateMap &) = delete;
    QList<const SignalRange *> inputs() const;
    QList<const SignalRange *> outputs() const;
    // Kept from the file; no operation consults them.
    QList<const SignalRange *> values() const;
    // Every input range holds for that input of the I/O board and every output range for
    // that output (JZKClass::getInputValue / getOutputValue at index id - 1).
    bool holds(const JZKClass &ioBoard) const;

private:
    QList<SignalRange *> m_inputs;
    QList<SignalRange *> m_outputs;
    QList<SignalRange *> m_values;
};

class RegisterMap : public MappingItem
{
public:
    explicit RegisterMap(const QDomElement &element);
    ~RegisterMap();
    RegisterMap(const RegisterMap &) = delete;
    RegisterMap &operator=(const RegisterMap &) = delete;
    QList<const SignalRange *> inputs() const;
    QList<const SignalRange *> outputs() const;

private:
    QList<SignalRange *> m_inputs;
    QList<SignalRange *> m_outputs;
};

// I/O board index of a signal id counted from 1: the low 8 bits of id - 1 (id 0 gives 255).
quint8 mappingSignalIndex(int signalId);

class JZKMapping
{
public:
    JZKMapping() = default;
    ~JZKMapping();
    JZKMapping(const JZKMapping &) = delete;
    JZKMapping &operator=(const JZKMapping &) = delete;

    void setDir(const QString &dir) { m_dir = dir; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString dir() const { return m_dir; }
    QString fileName() const { return m_fileName; }

    // Reads dir/fileName into the tables; a missing or malformed file leaves them as they are.
    // Returns whether the file was read.
    bool load();
    // The same from an already parsed root element (a later entry replaces an equal id).
    void loadRoot(const QDomElement &root);

    // The entries stay valid as long as this object: an entry replaced by a later load is
    // kept until destruction, so pointers handed out earlier never dangle.
    CommandMap *commandMap(int id) const { return m_commands.value(id); }
    GateStateMap *gateStateMap(int id) const { return m_gateStates.value(id); }
    RegisterMap *registerMap(int id) const { return m_registers.value(id); }

private:
    template<typename T> void file(QHash<int, T *> &table, QList<T *> &retired, T *entry);

    QHash<int, CommandMap *> m_commands;
    QHash<int, GateStateMap *> m_gateStates;
    QHash<int, RegisterMap *> m_registers;
    QList<CommandMap *> m_retiredCommands;
    QList<GateStateMap *> m_retiredGateStates;
    QList<RegisterMap *> m_retiredRegisters;
    QString m_dir;
    QString m_fileName;
};
