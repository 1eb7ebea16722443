// Register reads and writes of JZKDriver: one at a time or eight per request, by name and by
// address, the operating-mode registers, and the registers of automations that an I/O board
// drives through the mapping tables.

#include "jzkdriver.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkmapping.h"
#include "jzkregister.h"
#include "shareddata.h"

#include <mutex>

namespace {

const char *TAG = "JZKDriver";

#define JZK_ENTRY(format, ...) qDebug("\x1b[34m[%s]: " format "\x1b[0m", TAG, __VA_ARGS__)

// Registers and values per request.
const int RegistersPerPacket = 8;

// The registers readable at the level, groups and registers in class order. Taken from the
// copy the caller holds, so the pointers stay valid while it holds it.
QList<JZKRegister *> handledRegisters(const JZKClass &cls, quint8 levelMask)
{
    QList<JZKRegister *> registers;
    for (int g = 0; g < cls.registerGroupCount(); ++g) {
        const JZKRegisterGroup *group = cls.registerGroupAt(g);
        if (!group->canAccess(levelMask))
            continue;
        for (int i = 0; i < group->count(); ++i) {
            JZKRegister *reg = group->at(i);
            if (reg->canRead(levelMask))
                registers.append(reg);
        }
    }
    return registers;
}

// The map of a mapped register and the first signal its value comes from or goes to.
const RegisterMap *registerMapOf(const JZKRegister &reg)
{
    return SharedData::instance().registerMap(reg.mapTo());
}

// The I/O board a mapped register of the automation lives on, with its inputs and outputs
// just read from the board; the result of that read (no answer when there is no such board).
int readIoBoardOf(JZKDriver &driver, const JZKDevice &automation, QSharedPointer<JZKDevice> *ioBoard)
{
    *ioBoard = driver.getDevice(automation.mappedTo());
    return *ioBoard ? driver.readInOutState((*ioBoard)->id()) : int(JZKDriver::JZKResultNoAnswer);
}

} // namespace

// --- reads ---

int JZKDriver::readOperatingModes(int devId, quint8 levelMask)
{
    JZK_ENTRY("readOperatingModes devId = %i", devId);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (!device->anyOpModeAllowed(0xFF))
        return JZKResultRefused;
    JZKPacket request(device->logicAddr());
    if (device->enqueueEnabledOpModeRequests(request, levelMask) <= 0)
        return JZKResultNoAnswer;
    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
    if (!answer)
        return JZKResultNoAnswer;
    for (int i = 0; i < answer->commandCount(); ++i)
        device->parseCommand(answer->CommandAt(i));
    return JZKResultDone;
}

int JZKDriver::readOperatingMode(int devId)
{
    return readRegister(devId, JZKClass::OpModeRegisterId, 0xFF);
}

int JZKDriver::readRegister(int devId, quint16 registerId, quint8 levelMask)
{
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    JZKRegister *reg = cls ? cls->findRegisterById(registerId) : nullptr;
    JZK_ENTRY("Get register %s, size %i", reg ? qPrintable(reg->name()) : "", reg ? reg->size() : 0);
    if (!reg || !reg->canRead(levelMask))
        return JZKResultRefused;
    if (device->isRegisterFresh(registerId))
        return JZKResultDone;
    reg->setValue(-1);
    if (reg->mapTo() != -1)
        return readMappedRegister(*device, reg);
    JZKPacket request(device->logicAddr());
    request.addRegisterRead(registerId);
    return exchangeFirst(device, request, -1);
}

int JZKDriver::readMappedRegister(const JZKDevice &automation, JZKRegister *reg)
{
    QSharedPointer<JZKDevice> ioBoard;
    const int result = readIoBoardOf(*this, automation, &ioBoard);
    if (result != JZKResultDone)
        return result;
    const RegisterMap *map = registerMapOf(*reg);
    const JZKClassPtr io = ioBoard->jzkClass();
    if (!map || !io)
        return JZKResultRefused;
    const QList<const SignalRange *> inputs = map->inputs();
    const QList<const SignalRange *> outputs = map->outputs();
    int value;
    {
        const std::lock_guard<std::mutex> locker(ioValuesLock());
        if (!inputs.isEmpty())
            value = io->getInputValue(mappingSignalIndex(inputs.first()->id()));
        else if (!outputs.isEmpty())
            value = io->getOutputValue(mappingSignalIndex(outputs.first()->id()));
        else
            return JZKResultRefused;
    }
    reg->setValue(value);
    return JZKResultDone;
}

int JZKDriver::readRegisters(int devId, quint8 levelMask)
{
    JZK_ENTRY("readRegisters devId = %i", devId);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    if (!cls)
        return JZKResultDone;
    QList<JZKRegister *> queue;
    for (JZKRegister *reg : handledRegisters(*cls, levelMask)) {
        if (!device->isRegisterFresh(reg->id())) {
            reg->setValue(-1);
            queue.append(reg);
        }
    }

    int result = JZKResultDone;
    while (!queue.isEmpty()) {
        JZKPacket request(device->logicAddr());
        int reads = 0;
        for (int i = 0; i < RegistersPerPacket && !queue.isEmpty(); ++i) {
            JZKRegister *reg = queue.takeFirst();
            if (reg->mapTo() != -1) {
                result = worseResult(result, readMappedRegister(*device, reg));
            } else {
                request.addRegisterRead(quint16(reg->id()));
                ++reads;
            }
        }
        if (reads == 0)
            continue;
        const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
        if (!answer) {
            result = worseResult(result, JZKResultNoAnswer);
            continue;
        }
        for (int i = 0; i < answer->commandCount(); ++i)
            device->parseCommand(answer->CommandAt(i));
        // A read the board refused or left out of its answer counts against the whole read.
        for (int i = 0; i < reads; ++i)
            result = worseResult(result, answer->resultCode(i));
    }
    return result;
}

// --- writes ---

int JZKDriver::writeRegister(const QSharedPointer<JZKDevice> &device, JZKRegister *reg, int value,
                             quint8 levelMask)
{
    qDebug("\x1b[34m[%s]: writeRegister\x1b[0m", TAG);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    // The operating mode written as a register obeys the levels of the mode command.
    if (!reg || !cls || !reg->canWrite(levelMask) || !cls->registerValueAllowed(*reg, value, levelMask) ||
        !reg->inRange(value))
        return JZKResultRefused;
    if (reg->mapTo() != -1)
        return writeMappedRegister(*device, reg, value);
    JZKPacket request(device->logicAddr());
    request.addRegisterWrite(quint16(reg->id()), quint32(value), reg->size());
    const std::unique_ptr<JZKPacket> answer = sendPacket(device->id(), request);
    if (!answer)
        return JZKResultNoAnswer;
    const int result = answer->resultCode(0);
    if (result == JZKResultDone)
        reg->setValue(value);
    return result;
}

int JZKDriver::writeMappedRegister(const JZKDevice &automation, JZKRegister *reg, int value)
{
    QSharedPointer<JZKDevice> ioBoard;
    const int result = readIoBoardOf(*this, automation, &ioBoard);
    if (result != JZKResultDone)
        return result;
    const RegisterMap *map = registerMapOf(*reg);
    if (!map || map->outputs().isEmpty())
        return JZKResultRefused;
    return setOutputState(ioBoard->id(), value, map->outputs().first()->id(), 0);
}

int JZKDriver::writeRegisterByName(int devId, const QString &name, int value, quint8 levelMask)
{
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    JZKRegister *reg = cls ? cls->findRegisterByName(name) : nullptr;
    if (!reg)
        return JZKResultRefused;
    return writeRegister(device, reg, value, levelMask);
}

int JZKDriver::writeRegisterByAddress(int devId, quint16 registerId, int value, quint8 levelMask)
{
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    JZKRegister *reg = cls ? cls->findRegisterById(registerId) : nullptr;
    if (!reg)
        return JZKResultRefused;
    qDebug("[%s]: register size: %i", TAG, reg->size());
    return writeRegister(device, reg, value, levelMask);
}

int JZKDriver::writeRegisters(const QSharedPointer<JZKDevice> &device,
                              const QList<RegisterWrite> &pairs, quint8 levelMask)
{
    qDebug("\x1b[34m[%s]: writeRegisters\x1b[0m", TAG);
    if (!device)
        return JZKResultNoAnswer;
    const JZKClassPtr cls = device->jzkClass();
    for (const RegisterWrite &pair : pairs) {
        const JZKRegister *reg = pair.first;
        if (!reg) {
            qWarning("[%s]: writeRegisters: register do not exist!", TAG);
            return JZKResultRefused;
        }
        if (!reg->canWrite(levelMask)) {
            qWarning("[%s]: writeRegisters: register not handled by this user level!", TAG);
            return JZKResultRefused;
        }
        if (!cls || !cls->registerValueAllowed(*reg, pair.second, levelMask)) {
            qWarning("[%s]: writeRegisters: operating mode %i not allowed for this user level!", TAG,
                     pair.second);
            return JZKResultRefused;
        }
        if (!reg->inRange(pair.second)) {
            qWarning("[%s]: writeRegisters: invalid value for this register (%i)!", TAG,
                     pair.second);
            return JZKResultRefused;
        }
        // A mapped register goes to its I/O board output, never to the automation's address.
        if (reg->mapTo() != -1) {
            const RegisterMap *map = registerMapOf(*reg);
            if (!map || map->outputs().isEmpty()) {
                qWarning("[%s]: writeRegisters: register %i has no output to write!", TAG,
                         reg->id());
                return JZKResultRefused;
            }
        }
    }

    int result = JZKResultDone;
    for (int start = 0; start < pairs.size(); start += RegistersPerPacket) {
        JZKPacket request(device->logicAddr());
        QList<RegisterWrite> sent;
        for (const RegisterWrite &pair : pairs.mid(start, RegistersPerPacket)) {
            if (pair.first->mapTo() != -1) {
                result = worseResult(result, writeMappedRegister(*device, pair.first, pair.second));
            } else {
                request.addRegisterWrite(quint16(pair.first->id()), quint32(pair.second),
                                         pair.first->size());
                sent.append(pair);
            }
        }
        if (sent.isEmpty())
            continue;
        result = worseResult(result, sendRegisterWrites(*device, request, sent));
    }
    return result;
}

int JZKDriver::sendRegisterWrites(JZKDevice &device, JZKPacket &request,
                                  const QList<RegisterWrite> &sent)
{
    const std::unique_ptr<JZKPacket> answer = sendPacket(device.id(), request);
    if (!answer)
        return JZKResultNoAnswer;
    int result = JZKResultDone;
    for (int j = 0; j < sent.size(); ++j) {
        if (answer->commandOk(j)) {
            sent[j].first->setValue(sent[j].second);
            // The next read asks the board again.
            device.forgetRegisterTime(sent[j].first->id());
        } else {
            result = JZKResultEnd;
        }
    }
    return result;
}
