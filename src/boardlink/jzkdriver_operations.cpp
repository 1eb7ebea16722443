// Device table, gate commands, outputs, operating modes, inputs and outputs, and the state
// requests of JZKDriver, with the automations that an I/O board drives through the mapping
// tables.

#include "jzkdriver.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkitem.h"
#include "jzkmapping.h"
#include "jzkprotocol.h"
#include "shareddata.h"

#include <mutex>

namespace {

const char *TAG = "JZKDriver";

// The entry line of every operation: a debug message in blue on a terminal.
#define JZK_ENTRY(format, ...) qDebug("\x1b[34m[%s]: " format "\x1b[0m", TAG, __VA_ARGS__)

// Ranks results by how much they tell the caller went wrong.
int severity(int result)
{
    switch (result) {
    case JZKDriver::JZKResultDone:
        return 0;
    case JZKDriver::JZKResultEnd:
        return 1;
    case JZKDriver::JZKResultRefused:
        return 2;
    default:
        return 3;
    }
}

// The special commands carried by their own opcodes; every other id is a gate command.
void addCommand(JZKPacket &request, int cmdId)
{
    switch (cmdId) {
    case 128: request.addNop(); break;
    case 129: request.addStop(); break;
    case 130: request.addReset(0); break;
    case 131: request.addReset(1); break;
    case 133: request.addFactoryReset(0); break;
    case 134: request.addReset(2); break;
    case 135: request.addReset(3); break;
    default: request.addGateCommand(quint8(cmdId)); break;
    }
}

} // namespace

int JZKDriver::worseResult(int a, int b)
{
    return severity(b) > severity(a) ? b : a;
}

int JZKDriver::readResult(const JZKPacket &request, const JZKPacket &answer)
{
    if (answer.commandCount() < request.commandCount())
        return JZKResultNoAnswer;
    for (int i = 0; i < request.commandCount(); ++i) {
        const QByteArray asked = request.CommandAt(i);
        const QByteArray answered = answer.CommandAt(i);
        if (asked.isEmpty() || answered.size() < 2 || answered.at(0) != asked.at(0) || answer.resultCode(i) != JZKResultDone)
            return JZKResultNoAnswer;
    }
    return JZKResultDone;
}

std::mutex &JZKDriver::ioValuesLock()
{
    static std::mutex lock;
    return lock;
}

// --- device table ---

int JZKDriver::addDevice(int id, quint16 physicalAddr, quint16 logicAddr, int classId,
                         const QString &name, const QString &videoStream, const QString &type,
                         int mappedBy, int mappedTo)
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    QSharedPointer<JZKDevice> device(new JZKDevice(id, physicalAddr, logicAddr, classId, name,
                                                   videoStream, type, mappedBy, mappedTo));
    // A device replaced here lives on in the threads that still hold it.
    m_devices.insert(device->id(), device);
    return device->id();
}

int JZKDriver::insertDevice(const QSharedPointer<JZKDevice> &device)
{
    if (!device)
        return -1;
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    if (deviceExists(device->id(), device->physicalAddr(), device->logicAddr(), device->classId()))
        return -1;
    m_devices.insert(device->id(), device);
    return device->id();
}

bool JZKDriver::removeDevice(int id)
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    return m_devices.remove(id) > 0;
}

QSharedPointer<JZKDevice> JZKDriver::getDevice(int id) const
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    return m_devices.value(id);
}

// --- common exchange ---

int JZKDriver::exchangeFirst(const QSharedPointer<JZKDevice> &device, JZKPacket &request,
                             int timeout, QByteArray *firstCommand)
{
    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request, timeout);
    if (!answer)
        return JZKResultNoAnswer;
    if (answer->commandCount() > 0) {
        const QByteArray first = answer->CommandAt(0);
        device->parseCommand(first);
        if (firstCommand)
            *firstCommand = first;
    }
    return answer->resultCode(0);
}

// --- gate commands ---

int JZKDriver::executeAction(int devId, int cmdId, quint8 levelMask)
{
    JZK_ENTRY("executeAction devId = %i, cmdId = %i", devId, cmdId);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device) {
        qWarning("[%s]: executeAction: device not found!", TAG);
        return JZKResultNoAnswer;
    }
    if (!device->hasCommands(levelMask)) {
        qWarning("[%s]: executeAction: hasCommands failed!", TAG);
        return JZKResultRefused;
    }
    const quint8 command = quint8(cmdId & 0xFF);
    if (!SharedData::instance().gateCommandExists(command)) {
        qWarning("[%s]: executeAction: gateCommandExists failed!", TAG);
        return JZKResultRefused;
    }
    if (cmdId >= 0 && !device->handlesCommand(command, levelMask)) {
        qWarning("[%s]: executeAction: handlesCommand failed!", TAG);
        return JZKResultRefused;
    }

    if (device->mappedTo() == -1) {
        JZKPacket request(device->logicAddr());
        addCommand(request, cmdId);
        const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
        return answer ? answer->resultCode(0) : int(JZKResultNoAnswer);
    }

    // Driven through an I/O board: the command becomes output steps of that board.
    const QSharedPointer<JZKDevice> ioBoard = getDevice(device->mappedTo());
    if (!ioBoard)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    if (!cls || cmdId == -2 || cmdId == -3)
        return JZKResultRefused;
    int mapTo;
    if (cmdId == -1) {
        mapTo = cls->genericCommandMapTo(1, levelMask);
        if (mapTo == -1)
            return JZKResultRefused;
    } else {
        if (!ioBoard->hasIODevices())
            return JZKResultRefused;
        mapTo = cls->commandMapTo(command);
    }
    return runCommandMap(ioBoard, mapTo);
}

int JZKDriver::runCommandMap(const QSharedPointer<JZKDevice> &ioBoard, int mapTo)
{
    const CommandMap *map = SharedData::instance().commandMap(mapTo);
    if (!map) {
        // A MapTo naming no map is refused like a command without MapTo.
        qWarning("[%s]: executeAction: command map %i not found!", TAG, mapTo);
        return JZKResultRefused;
    }
    for (const CommandMapOutput *output : map->outputs()) {
        const int command = output->timing() > 0 && output->value() >= 1 ? 2 : output->value();
        const int result = setOutputState(ioBoard->id(), command, output->id(), output->timing());
        if (result != JZKResultDone)
            return result;
    }
    return JZKResultDone;
}

int JZKDriver::executeActionByName(int devId, const QString &name, quint8 levelMask)
{
    int cmdId = 0;
    if (name == QLatin1String("stop")) {
        cmdId = 129;
    } else if (name == QLatin1String("resetsw")) {
        cmdId = 130;
    } else if (name == QLatin1String("resethw")) {
        cmdId = 131;
    } else if (const JZKItem *item = SharedData::instance().commandByName(name)) {
        cmdId = item->id();
    }
    return executeAction(devId, cmdId, levelMask);
}

// --- outputs, operating modes, inputs and outputs ---

int JZKDriver::setOutputState(int devId, int command, int output, int duration)
{
    JZK_ENTRY("setOutputState devId = %i, cmdId = %i, outId = %i, dur = %i", devId, command,
              output, duration);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (!device->hasIODevices() || uint(command) > 2 || uint(duration) > 240
            || (command == 2 && duration == 0) || uint(output) > 255)
        return JZKResultRefused;
    const quint8 value = command == 0 ? 0 : command == 1 ? 255 : quint8(duration);
    JZKPacket request(device->logicAddr());
    request.addOutputSet(output == 0 ? 255 : quint8(output), value);
    return exchangeFirst(device, request, -1);
}

int JZKDriver::setOperatingMode(int devId, quint8 mode, quint8 levelMask)
{
    JZK_ENTRY("setOperatingMode devId = %i, mode = %i", devId, mode);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (!device->anyOpModeAllowed(0xFF) || !device->opModeAllowed(mode, levelMask))
        return JZKResultRefused;
    device->setCurrentOpMode(mode);
    JZKPacket request(device->logicAddr());
    request.addOpModeSet(mode);
    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
    const int result = answer ? answer->resultCode(0) : int(JZKResultNoAnswer);
    if (result != JZKResultDone)
        device->restoreOpMode();
    return result;
}

int JZKDriver::readInOutState(int devId)
{
    JZK_ENTRY("readInOutState devId = %i", devId);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (!device->hasIODevices())
        return JZKResultRefused;
    JZKPacket request(device->logicAddr());
    if (device->enqueueInOutStateRequests(request) <= 0)
        return JZKResultNoAnswer;
    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
    if (!answer)
        return JZKResultNoAnswer;
    const std::lock_guard<std::mutex> locker(ioValuesLock());
    for (int i = 0; i < answer->commandCount(); ++i)
        device->parseCommand(answer->CommandAt(i));
    return readResult(request, *answer);
}

// --- state ---

int JZKDriver::sendStateRequest(int devId, const QList<int> &statuses)
{
    JZK_ENTRY("sendStateRequest devId = %i", devId);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;

    if (device->mappedTo() != -1) {
        const QSharedPointer<JZKDevice> ioBoard = getDevice(device->mappedTo());
        if (!ioBoard)
            return JZKResultNoAnswer;
        const int result = readInOutState(ioBoard->id());
        if (result != JZKResultDone) {
            device->setOffline();
            return result;
        }
        const quint8 gateState = mappedGateState(*device, *ioBoard);
        device->setStatus(JZKDevice::eAutomation, QByteArray(1, char(gateState)).append('\0'));
        return JZKResultDone;
    }

    JZKPacket request(device->logicAddr());
    for (int status : statuses) {
        if (!device->isStatusFresh(status)) {
            device->dropExpiredOfflineMark(status);
            request.addStatusRequest(quint8(status));
        }
    }
    if (request.commandCount() == 0)
        return device->gateStateId() == JZKProtocol::GateOffline ? JZKResultNoAnswer : JZKResultDone;

    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
    if (!answer) {
        if (statuses.contains(JZKDevice::eAutomation))
            qCritical("[%s]: eAutomation no response!", TAG);
        device->setOffline();
        return JZKResultNoAnswer;
    }
    for (int i = 0; i < answer->commandCount(); ++i)
        device->parseCommand(answer->CommandAt(i));
    return readResult(request, *answer);
}

quint8 JZKDriver::mappedGateState(const JZKDevice &automation, const JZKDevice &ioBoard) const
{
    const JZKClassPtr cls = automation.jzkClass();
    const JZKClassPtr io = ioBoard.jzkClass();
    if (!cls || !io)
        return 0;
    const SharedData &data = SharedData::instance();
    const QMap<int, int> states = cls->gateStates();
    const std::lock_guard<std::mutex> locker(ioValuesLock());
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        const GateStateMap *map = data.gateStateMap(it.value());
        if (map && map->holds(*io))
            return quint8(it.key());
    }
    return 0;
}

int JZKDriver::readGeneralState(int devId, bool status0, bool automation, bool boardInfo)
{
    JZK_ENTRY("readGeneralState devId = %i", devId);
    QList<int> statuses;
    if (status0)
        statuses << JZKDevice::eStatus0;
    if (automation)
        statuses << JZKDevice::eAutomation;
    if (boardInfo)
        statuses << JZKDevice::eBoardInfo;
    return sendStateRequest(devId, statuses);
}

void JZKDriver::readAllDevicesState()
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    qDebug("\x1b[34m[%s]: readAllDevicesState\x1b[0m", TAG);
    if (m_initialized)
        return;
    m_initialized = true;
    int sum = 0;
    const QList<int> ids = m_devices.keys();
    for (int id : ids) {
        sum += sendStateRequest(id, {JZKDevice::eStatus0, JZKDevice::eAutomation,
                                     JZKDevice::eBoardInfo});
    }
    if (sum != 0)
        qWarning("[%s]: One or more devices not responding!", TAG);
}
