// The device's questions to its board type: the class tests and feature parts that the driver
// and the web handlers ask, and the register lists and requests built from the class.

#include "jzkdevice.h"

#include "jzkprotocol.h"

#include "jzkclass.h"
#include "jzkfeatures.h"
#include "jzkpacket.h"
#include "jzkregister.h"

static const char *TAG = "JZKDevice";

// --- class tests and parts ------------------------------------------------------

int JZKDevice::classId() const
{
    // Each method here takes its own strong reference, so setClass on another thread cannot free
    // the copy in mid-call. Two calls in a row may still reach different copies; code that needs
    // consistent answers should take jzkClass() once and ask that.
    const JZKClassPtr c = jzkClass();
    return c ? c->id() : -1;
}

QString JZKDevice::classNameLower() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->lowerName() : QString();
}

// -1 means the device has no class, which keeps it apart from a board type with 0 inputs.
// outputCount follows the same rule.
int JZKDevice::inputCount() const
{
    const JZKClassPtr c = jzkClass();
    return c ? int(c->inputCount()) : -1;
}

int JZKDevice::outputCount() const
{
    const JZKClassPtr c = jzkClass();
    return c ? int(c->outputCount()) : -1;
}

bool JZKDevice::hasIODevices() const
{
    const JZKClassPtr c = jzkClass();
    return c && c->hasIODevices();
}

// A board type with outputs counts as having commands whatever the mask is: two outputs give true
// even if the class allows this mask no command.
bool JZKDevice::hasCommands(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && (c->hasCommands(mask) || c->outputCount() > 0);
}

// Asks about the single command id only. Outputs do not count here, so hasCommands can be true
// while a given id is refused.
bool JZKDevice::handlesCommand(quint8 commandId, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->commandAllowed(commandId, mask);
}

bool JZKDevice::anyOpModeAllowed(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->anyOpModeAllowed(mask);
}

bool JZKDevice::opModeAllowed(quint8 mode, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->opModeAllowed(mode, mask);
}

// The kind is passed on unchecked, here and in the other methods with a kind; its valid range is
// up to the board type.
bool JZKDevice::boardUsersAllowed(int kind, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->boardUsersAccess(kind, mask);
}

bool JZKDevice::hasBoardUsersAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->hasBoardUsersAccess(mask);
}

bool JZKDevice::passwordAllowed(int kind, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->passwordAccess(kind, mask);
}

bool JZKDevice::hasPasswordAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->hasPasswordAccess(mask);
}

bool JZKDevice::timersAllowed(int kind, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->timersAccess(kind, mask);
}

bool JZKDevice::hasTimersAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->hasTimersAccess(mask);
}

bool JZKDevice::clockAllowed(int kind, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->clockAccess(kind, mask);
}

bool JZKDevice::firmwareAllowed(int kind, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->fwUpgradeAccess(kind, mask);
}

bool JZKDevice::hasFwUpgradeAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->hasFwUpgradeAccess(mask);
}

bool JZKDevice::anyRegisterReadable(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->anyRegisterReadable(mask);
}

bool JZKDevice::safetyInputsAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->safetyInputsAccess(mask);
}

bool JZKDevice::commandInputsAccess(quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    return c && c->commandInputsAccess(mask);
}

// Not a plain negation: false means either the I/O board class or no class at all, so a device
// without class is not taken for a gate board.
bool JZKDevice::isNotIoBoard() const
{
    const JZKClassPtr c = jzkClass();
    return c && c->id() != IoBoardClassId;
}

JZKRegister *JZKDevice::registerByName(const QString &name) const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->findRegisterByName(name) : nullptr;
}

// An unknown register, a missing class and a missing right all give false; the caller cannot tell
// them apart.
bool JZKDevice::canReadRegisterById(int id, quint8 mask) const
{
    // Held until canRead has returned. Going through registerById() instead would drop the
    // reference first, and setClass could free the register before the test.
    const JZKClassPtr c = jzkClass();
    const JZKRegister *r = c ? c->findRegisterById(id) : nullptr;
    return r && r->canRead(mask);
}

bool JZKDevice::canWriteRegisterById(int id, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    const JZKRegister *r = c ? c->findRegisterById(id) : nullptr;
    return r && r->canWrite(mask);
}

bool JZKDevice::canReadRegisterByName(const QString &name, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    const JZKRegister *r = c ? c->findRegisterByName(name) : nullptr;
    return r && r->canRead(mask);
}

bool JZKDevice::canWriteRegisterByName(const QString &name, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    const JZKRegister *r = c ? c->findRegisterByName(name) : nullptr;
    return r && r->canWrite(mask);
}

// The part belongs to the board-type copy, and the reference taken here ends with the return. A
// caller that holds no reference of its own may be left with a dangling pointer after setClass;
// the same goes for the getters below.
BoardUsers *JZKDevice::boardUsers() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->boardUsers() : nullptr;
}

PasswordFeature *JZKDevice::password() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->password() : nullptr;
}

TimersFeature *JZKDevice::timers() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->timers() : nullptr;
}

FWUpgradeFeature *JZKDevice::fwUpgrade() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->fwUpgrade() : nullptr;
}

InputsFeature *JZKDevice::safetyInputs() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->safetyInputs() : nullptr;
}

InputsFeature *JZKDevice::commandInputs() const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->commandInputs() : nullptr;
}

// --- register lists and request building ------------------------------------------

QList<JZKRegister *> JZKDevice::getHandledRegisters(quint8 mask) const
{
    // The pointers collected here are owned by the board-type copy and not by the list.
    QList<JZKRegister *> result;
    const JZKClassPtr c = jzkClass();
    // The caller gets an empty list, the same as when no register is readable; only the log shows
    // the difference.
    if (!c) {
        qWarning("[%s]: getHandledRegisters, NULL class!", TAG);
        return result;
    }
    for (int g = 0; g < c->registerGroupCount(); ++g) {
        JZKRegisterGroup *group = c->registerGroupAt(g);
        // The group's right comes first: a group closed to this mask contributes nothing, even if
        // its registers would be readable one by one.
        if (!group || !group->canAccess(mask))
            continue;
        for (int i = 0; i < group->count(); ++i) {
            JZKRegister *r = group->at(i);
            if (r && r->canRead(mask))
                result.append(r);
        }
    }
    return result;
}

// Returns how many requests were added: 0 when the board type has neither inputs nor outputs, at
// most 2, and -1 without class. With four inputs and no outputs it is 1, since the counts only
// decide whether a request is added.
int JZKDevice::enqueueInOutStateRequests(JZKPacket &packet) const
{
    const JZKClassPtr c = jzkClass();
    if (!c) {
        qWarning("[%s]: enqueueInOutStateRequests, NULL class!", TAG);
        return -1;
    }
    int appended = 0;
    if (c->inputCount() > 0) {
        packet.addInputsRead(c->hasAnalogInputs());
        ++appended;
    }
    if (c->outputCount() > 0) {
        packet.addOutputsRead();
        ++appended;
    }
    return appended;
}

int JZKDevice::enqueueEnabledOpModeRequests(JZKPacket &packet, quint8 mask) const
{
    const JZKClassPtr c = jzkClass();
    if (!c) {
        qWarning("[%s]: enqueueEnabledOpModeRequests, NULL class!", TAG);
        return -1;
    }
    // The operating modes are read as registers of the group named "mode". A board type without
    // that group, or with it closed to this mask, is no error and gives 0.
    JZKRegisterGroup *group = c->registerGroupByName(QStringLiteral("mode"));
    if (!group || !group->canAccess(mask))
        return 0;
    int appended = 0;
    for (int i = 0; i < group->count(); ++i) {
        JZKRegister *r = group->at(i);
        if (r && r->canRead(mask)) {
            // One command per readable register goes into the same packet. JZKDriver::sendPacket
            // lengthens its wait with the number of commands and refuses a packet that does not
            // fit one frame.
            packet.addRegisterRead(quint16(r->id()));
            ++appended;
        }
    }
    return appended;
}
