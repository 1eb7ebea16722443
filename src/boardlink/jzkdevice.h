#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

#include "statuscache.h"

#include <limits>
#include <mutex>

class JZKClass;
class JZKRegister;
class JZKPacket;
struct ParsedAnswer;
class BoardUsers;
class PasswordFeature;
class TimersFeature;
class FWUpgradeFeature;
class InputsFeature;

// A device's own copy of its board type. Readers hold a strong reference for
// as long as they use it, so replacing the board type (setClass) never frees
// a copy another thread is still reading.
typedef QSharedPointer<JZKClass> JZKClassPtr;

// One configured automation (gate board or I/O board) as the driver knows it:
// identity, its own board-type copy into which answers are written, the cache
// of status answers with their receive times, register read times and the
// operating modes.
//
// Locks, all leaves (nothing else is taken while one is held):
//   the status cache's own lock (StatusCache);
//   opModeLock   - the two operating-mode fields;
//   registerLock - registerTimes;
//   classLock    - only the swap/read of the board-type pointer;
//   identityLock - addresses, name and video stream (changed by the
//                  automation update while others read them).
// answerLock serialises the answers of one device (parseCommand) and guards
// the runtime values of the board-type copy that have no lock of their own
// (input and output bits, analog values, service status): hold it to read
// those. It may take the leaves above, the registers' and the feature parts'
// own locks; no driver lock is taken while it is held.
class JZKDevice
{
public:
    // Status ids of command 0x03 (index of the status table).
    enum JZKStatusType {
        eStatus0 = StatusCache::eStatus0,
        eAutomation = StatusCache::eAutomation,
        eMainsPower = StatusCache::eMainsPower,
        eErrors = StatusCache::eErrors,
        eStatus4 = StatusCache::eStatus4,
        eCommandInputs = StatusCache::eCommandInputs,
        eSecurity = StatusCache::eSecurity,
        eBoardInfo = StatusCache::eBoardInfo,
        eStatus17 = StatusCache::eStatus17,
        eStates = StatusCache::eStates,
        eErrorList = StatusCache::eErrorList
    };
    static const int StatusCount = StatusCache::StatusCount;
    static const int StatusDataSize = StatusCache::StatusDataSize;
    static const int IoBoardClassId = 80;

    // The clock of the status and register caches (see StatusCache).
    typedef StatusCache::TimeSource TimeSource;
    static void setTimeSource(TimeSource source) { StatusCache::setTimeSource(source); }
    static qint64 now() { return StatusCache::now(); }
    using TimeSourceScope = StatusCache::TimeSourceScope;

    JZKDevice(int id, quint16 physicalAddr, quint16 logicAddr, int classId,
              const QString &name, const QString &videoStream, const QString &type,
              int mappedBy = -1, int mappedTo = -1);
    ~JZKDevice();

    static void setNextDeviceId(int value);
    static int nextDeviceId();

    // Identity and configuration.
    int id() const { return m_id; }
    quint16 physicalAddr() const;
    quint16 logicAddr() const;
    QString name() const;
    QString videoStream() const;
    QString type() const;
    int mappedBy() const { return m_mappedBy; }
    int mappedTo() const { return m_mappedTo; }
    void setPhysicalAddr(quint16 addr);
    void setLogicAddr(quint16 addr);
    void setName(const QString &name);
    void setVideoStream(const QString &videoStream);
    // Replaces the board-type copy with a fresh clone of (classId, type) and
    // forgets the register read times (the clone holds catalogue values).
    void setClass(int classId, const QString &type);
    // Strong reference to the board-type copy (null without class).
    JZKClassPtr jzkClass() const;

    // Class tests and parts (forward to the board-type copy).
    int classId() const;
    QString classNameLower() const;
    int inputCount() const;
    int outputCount() const;
    bool hasIODevices() const;
    bool hasCommands(quint8 mask) const;
    bool handlesCommand(quint8 commandId, quint8 mask) const;
    bool anyOpModeAllowed(quint8 mask) const;
    bool opModeAllowed(quint8 mode, quint8 mask) const;
    bool boardUsersAllowed(int kind, quint8 mask) const;
    bool hasBoardUsersAccess(quint8 mask) const;
    bool passwordAllowed(int kind, quint8 mask) const;
    bool hasPasswordAccess(quint8 mask) const;
    bool timersAllowed(int kind, quint8 mask) const;
    bool hasTimersAccess(quint8 mask) const;
    bool clockAllowed(int kind, quint8 mask) const;
    bool firmwareAllowed(int kind, quint8 mask) const;
    bool hasFwUpgradeAccess(quint8 mask) const;
    bool anyRegisterReadable(quint8 mask) const;
    bool safetyInputsAccess(quint8 mask) const;
    bool commandInputsAccess(quint8 mask) const;
    bool isNotIoBoard() const;
    // Registers and feature parts live in the board-type copy: hold
    // jzkClass() while using the returned pointers.
    JZKRegister *registerById(int id) const;
    JZKRegister *registerByName(const QString &name) const;
    bool canReadRegisterById(int id, quint8 mask) const;
    bool canWriteRegisterById(int id, quint8 mask) const;
    bool canReadRegisterByName(const QString &name, quint8 mask) const;
    bool canWriteRegisterByName(const QString &name, quint8 mask) const;
    BoardUsers *boardUsers() const;
    PasswordFeature *password() const;
    TimersFeature *timers() const;
    FWUpgradeFeature *fwUpgrade() const;
    InputsFeature *safetyInputs() const;
    InputsFeature *commandInputs() const;

    // Register lists and request building.
    QList<JZKRegister *> getHandledRegisters(quint8 mask) const;
    int enqueueInOutStateRequests(JZKPacket &packet) const;
    int enqueueEnabledOpModeRequests(JZKPacket &packet, quint8 mask) const;

    // Values derived from the status cache.
    quint8 gateStateId() const;
    quint8 gateStateValue() const;
    QString gateStateText(quint8 language) const;
    int gateStateAttributes(int &errorLevel, int &statusCategory) const;
    int errorText(quint8 language, QString &text, int &errorLevel) const;
    bool hasBoardInfo() const;
    qint16 firmwareMajor() const;
    QString firmwareVersionText() const;
    int serialNumber() const;
    int boardClassCode() const;
    quint8 statusByte(int status, int i) const;
    int statusLength(int status) const;
    QByteArray statusData(int status) const;

    // Status cache upkeep (ids outside 0..19 are ignored).
    void stampStatus(int status) { m_status.stamp(status); }
    void invalidateStatus(int status) { m_status.invalidate(status); }
    void invalidateAllStatuses() { m_status.invalidateAll(); }
    void stampAllStatuses() { m_status.stampAll(); }
    void setStatus(int status, const QByteArray &data) { m_status.set(status, data); }
    void setOffline() { m_status.setOffline(); }
    bool isStatusFresh(int status) const { return m_status.isFresh(status); }
    // The step after a status found not fresh: an offline mark whose time has run out is
    // dropped with every time stamp.
    bool dropExpiredOfflineMark(int status) { return m_status.dropExpiredOfflineMark(status); }

    // Register cache.
    bool markRegisterRead(int registerId);
    bool isRegisterFresh(int registerId) const;
    bool forgetRegisterTime(int registerId);

    // Operating mode.
    quint8 currentOpMode() const;
    quint8 previousOpMode() const;
    void setCurrentOpMode(quint8 mode);
    void restoreOpMode();

    // Icons.
    QString iconFile() const;
    QString commandIconFile(quint8 commandId) const;
    QString gateStateIconFile() const;

    // Stores what one answer command carries (see jzkanswerparser.h).
    void parseCommand(const QByteArray &payload);
    std::mutex &answerLock() const { return m_answerLock; }

    // Held by a web request across its whole feature exchange with the board (a paged read
    // of board users or timers, or one operation and the answer built from the part), so that
    // two such requests on one device cannot mix their pages. Taken before any driver lock,
    // never while a leaf lock is held.
    std::mutex &featureLock() const { return m_featureLock; }

    // JSON fragments for the web handlers (see devicejson.h).
    void appendRegistersJSON(QJsonObject &obj, quint8 language, quint8 mask) const;
    void appendOpModesJSON(QJsonObject &obj, quint8 language, quint8 mask) const;
    void appendCommandsJSON(QJsonObject &obj, quint8 language, quint8 mask) const;
    void appendOpModesJSON_JZKS(QJsonObject &obj, quint8 mask) const;
    void appendCommandsJSON_JZKS(QJsonObject &obj, quint8 mask) const;
    void appendInOutStateJSON_JZKS(QJsonObject &obj) const;
    int appendStatusJSON(int status, QJsonObject &obj) const;
    void appendPropertiesJSON_JZKS(QJsonObject &obj, quint8 mask) const;

private:
    static JZKClassPtr cloneFromCatalogue(int classId, const QString &type);

    // What the parser found in one answer command, applied to the caches.
    void apply(const ParsedAnswer &parsed);

    mutable std::mutex m_classLock;
    JZKClassPtr m_class;
    const int m_id;
    mutable std::mutex m_identityLock;
    quint16 m_physicalAddr;
    quint16 m_logicAddr;
    QString m_name;
    QString m_videoStream;
    QString m_type;
    StatusCache m_status;
    QMap<int, qint64> m_registerTimes;
    mutable std::mutex m_registerLock;
    mutable std::mutex m_opModeLock; // the two operating-mode fields
    quint8 m_previousOpMode;
    quint8 m_currentOpMode;
    const int m_mappedBy;
    const int m_mappedTo;
    mutable std::mutex m_answerLock;
    mutable std::mutex m_featureLock;

    Q_DISABLE_COPY(JZKDevice)
};

typedef QSharedPointer<JZKDevice> JZKDevicePtr;
