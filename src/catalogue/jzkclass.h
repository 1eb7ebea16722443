#pragma once

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class JZKRegister;
class JZKRegisterGroup;
class BoardUsers;
class PasswordFeature;
class TimersFeature;
class FWUpgradeFeature;
class InputsFeature;

// One board type of the catalogue: its commands, operating modes, registers, inputs and
// outputs and optional features, with the access tests by level mask (bit 0 admin, 1 service,
// 2 installer, 3 user; a caller presents a one-hot mask, 0xFF stands for any level where noted).
//
// The catalogue's classes are read-only after loading. Every device works on its own deep copy
// (clone()), into which the answer parser writes the runtime values of its board. The class has
// no lock: the owning device serialises access to the runtime values; register values and
// feature data are guarded by the register's and the feature's own locks.
class JZKClass
{
public:
    struct CommandEntry
    {
        quint8 levelMask = 0xFF;
        int mapTo = -1;
        QString description;
    };

    explicit JZKClass(const QDomElement &element);
    ~JZKClass();
    JZKClass(const JZKClass &) = delete;
    JZKClass &operator=(const JZKClass &) = delete;

    // A caller-owned deep copy sharing nothing with this class.
    JZKClass *clone() const;
    // Has image := the file prefix + name + "_0.png" exists.
    void checkImage(const QString &prefix);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QString lowerName() const { return m_name.toLower(); }
    QString description(quint8 language) const;
    QString descriptionText() const { return m_description; }
    int versionMin() const { return m_versionMin; }
    int versionMax() const { return m_versionMax; }
    QString imageName() const;

    bool hasIODevices() const { return m_inputCount != 0 || m_outputCount != 0; }
    bool hasAnalogInputs() const { return !m_analogValues.isEmpty(); }
    quint8 inputCount() const { return m_inputCount; }
    quint8 outputCount() const { return m_outputCount; }

    // State id to the MapTo of its gate-state map, ascending by state id: a caller trying the
    // maps in this order gets the same state whenever several maps hold.
    QMap<int, int> gateStates() const { return m_gateStates; }
    QList<quint8> allowedCommandIds() const { return m_commands.keys(); }
    QList<quint8> opModeIds() const { return m_opModes.keys(); }

    BoardUsers *boardUsers() const { return m_boardUsers; }
    PasswordFeature *password() const { return m_password; }
    TimersFeature *timers() const { return m_timers; }
    FWUpgradeFeature *fwUpgrade() const { return m_fwUpgrade; }
    InputsFeature *safetyInputs() const { return m_safetyInputs; }
    InputsFeature *commandInputs() const { return m_commandInputs; }

    int registerGroupCount() const { return m_groups.size(); }
    JZKRegisterGroup *registerGroupAt(int index) const;
    JZKRegisterGroup *registerGroupByName(const QString &name) const;
    JZKRegister *findRegisterById(int id) const;
    JZKRegister *findRegisterByName(const QString &name) const;

    // Access tests.
    bool hasCommands(quint8 mask) const;
    bool commandAllowed(quint8 id, quint8 mask) const;
    int commandMapTo(quint8 id) const;
    int genericCommandMapTo(quint8 id, quint8 mask) const;
    QString commandDescription(quint8 id, quint8 language) const;
    bool anyOpModeAllowed(quint8 mask) const;
    bool opModeAllowed(quint8 id, quint8 mask) const;
    // On a board type with operating modes, register 6 holds the current mode: writing it sets
    // the mode as the mode command does.
    static constexpr int OpModeRegisterId = 6;
    bool isOpModeRegister(const JZKRegister &reg) const;
    // Whether value may go to the register at the level as far as its meaning goes: for the
    // operating-mode register, a mode the level may set; for any other register, any value.
    // The register's own write mask and bounds are tested apart.
    bool registerValueAllowed(const JZKRegister &reg, int value, quint8 mask) const;
    bool anyRegisterReadable(quint8 mask) const;
    bool boardUsersAccess(int kind, quint8 mask) const;
    bool passwordAccess(int kind, quint8 mask) const;
    bool timersAccess(int kind, quint8 mask) const;
    bool clockAccess(int kind, quint8 mask) const;
    bool fwUpgradeAccess(int kind, quint8 mask) const;
    bool hasBoardUsersAccess(quint8 mask) const;
    bool hasPasswordAccess(quint8 mask) const;
    bool hasTimersAccess(quint8 mask) const;
    bool hasFwUpgradeAccess(quint8 mask) const;
    bool safetyInputsAccess(quint8 mask) const;
    bool commandInputsAccess(quint8 mask) const;

    // Runtime values of a device's copy.
    void setInputBits(quint8 bits) { m_inputBits = bits; }
    void setOutputBits(quint8 bits) { m_outputBits = bits; }
    quint8 inputBits() const { return m_inputBits; }
    quint8 outputBits() const { return m_outputBits; }
    void setInputValue(quint8 index, quint16 value);
    int getInputValue(quint8 index) const;
    int getOutputValue(quint8 index) const;
    void setServiceStatus(quint8 status) { m_serviceStatus = status; }
    quint8 serviceStatus() const { return m_serviceStatus; }

private:
    JZKClass() = default;
    void parseChildren(const QDomElement &element);
    void parseCommands(const QDomElement &list, QMap<quint8, CommandEntry> &into, bool withDescription);
    void parseOpModes(const QDomElement &list);
    void parseIODevices(const QDomElement &element);
    void parseGateStates(const QDomElement &element);

    int m_id = 0;
    QString m_name = QStringLiteral("undefined");
    QString m_description = QStringLiteral("Undefined class");
    int m_versionMin = 0;
    int m_versionMax = 255;
    QMap<quint8, CommandEntry> m_commands;
    QMap<quint8, CommandEntry> m_genericCommands;
    QMap<quint8, quint8> m_opModes;
    QList<JZKRegisterGroup *> m_groups;
    quint8 m_inputCount = 0;
    quint8 m_outputCount = 0;
    quint8 m_inputBits = 0;
    quint8 m_outputBits = 0;
    QVector<quint16> m_analogValues;
    bool m_hasImage = true;
    QMap<int, int> m_gateStates;
    BoardUsers *m_boardUsers = nullptr;
    PasswordFeature *m_password = nullptr;
    TimersFeature *m_timers = nullptr;
    FWUpgradeFeature *m_fwUpgrade = nullptr;
    InputsFeature *m_safetyInputs = nullptr;
    InputsFeature *m_commandInputs = nullptr;
    quint8 m_serviceStatus = 0;
};
