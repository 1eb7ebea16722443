// Board features of JZKDriver (board users, password, clock, weekly timers and special days)
// and the firmware service commands of an upload. Each is one exchange whose answer's first
// command is stored in the device.

#include "jzkdriver.h"

#include "jzkanswerparser.h"
#include "jzkdevice.h"
#include "jzkfeatures.h"

namespace {

const char *TAG = "JZKDriver";

// The format has to be a string literal, because it is joined to the colour codes at compile time,
// and at least one argument must follow it, since the comma before __VA_ARGS__ stays. The escape
// codes print the line in blue and then reset the terminal.
#define JZK_ENTRY(format, ...) qDebug("\x1b[34m[%s]: " format "\x1b[0m", TAG, __VA_ARGS__)

// These four limits are the highest operation numbers the actions let through. The two command
// switches below lean on them: their default branch stands for the last operation, so raising a
// limit without adding a case would send that last command for the new number.
const int LastBoardUsersOperation = 10;
const int LastPasswordOperation = 1;
const int LastClockOperation = 1;
const int LastTimersOperation = 15;

// Firmware kinds: the sub-codes of the board's service command.
const int FirmwareOpen = 6;
const int FirmwareWrite = 9;
const int FirmwareClose = 10;
const int FirmwareService = 11;
const int FirmwareReboot = 16;

// Used by the board users and timers operations that have no longer time of their own; the
// password and clock actions pass -1 instead.
const int ShortTimeoutMs = 2000;

int boardUsersTimeout(int operation)
{
    switch (operation) {
    case 1: return 40000; // removing every user takes the board a while
    case 4:
    case 8: return 20000; // waiting for a transmitter
    default: return ShortTimeoutMs;
    }
}

// The two operations that remove everything, 5 for timers and 11 for special days, get 5000 ms;
// the other timer operations get 2000 ms.
int timersTimeout(int operation)
{
    return operation == 5 || operation == 11 ? 5000 : ShortTimeoutMs;
}

// Both bounds belong to the range: with 0 and 23, the value 23 is inside and 24 is outside.
bool outside(int value, int min, int max)
{
    return value < min || value > max;
}

// The fields an operation sends as BCD must be real times and dates: anything else would
// reach the board as bytes that are no BCD.
bool timerFieldsValid(int operation, int startHour, int startMinute, int endHour, int endMinute,
                      int year, int month, int day)
{
    // These numbers must stay in step with the switch in addTimerCommand: 2 and 3 add and modify a
    // timer, 8 and 9 a special day. A new operation that sends times or a date has to be listed
    // here too, or its fields go unchecked.
    const bool sendsTimes = operation == 2 || operation == 3 || operation == 8 || operation == 9;
    const bool sendsDate = operation == 8 || operation == 9;
    // Each field is checked by itself and the start is not compared with the end, so a span from
    // 22:00 to 6:00 passes.
    if (sendsTimes && (outside(startHour, 0, 23) || outside(endHour, 0, 23)
                       || outside(startMinute, 0, 59) || outside(endMinute, 0, 59)))
        return false;
    if (sendsDate && (outside(year, 0, 99) || outside(month, 1, 12) || outside(day, 1, 31)))
        return false;
    // Fields the operation does not send are ignored: operation 4 with a start hour of 99 passes,
    // because its command carries the position alone.
    return true;
}

// Adds exactly one command to the request and takes from the arguments only what that command
// needs. The values arrive already narrowed to bytes, so range checks must come before the call.
void addTimerCommand(JZKPacket &request, int operation, quint8 position, quint8 state,
                     quint8 mode, quint8 sHour, quint8 sMin, quint8 eHour, quint8 eMin,
                     quint8 weekdays, quint8 year, quint8 month, quint8 day)
{
    switch (operation) {
    case 0: request.addTimersInfo(); break;
    case 1: request.addTimerGet(position); break;
    case 2: request.addTimerAdd(mode, sHour, sMin, eHour, eMin, weekdays); break;
    case 3: request.addTimerModify(position, state, mode, sHour, sMin, eHour, eMin, weekdays); break;
    case 4: request.addTimerRemove(position); break;
    case 5: request.addTimersRemoveAll(); break;
    case 6: request.addSpecialDaysInfo(); break;
    case 7: request.addSpecialDayGet(position); break;
    case 8: request.addSpecialDayAdd(mode, year, month, day, sHour, sMin, eHour, eMin); break;
    // Unlike the modify command of a timer, this one carries no state, so the state given by the
    // caller is dropped.
    case 9:
        request.addSpecialDayModify(position, mode, year, month, day, sHour, sMin, eHour, eMin);
        break;
    case 10: request.addSpecialDayRemove(position); break;
    case 11: request.addSpecialDaysRemoveAll(); break;
    case 12: request.addTimersReadFirst(); break;
    case 13: request.addTimersReadNext(); break;
    case 14: request.addSpecialDaysReadFirst(); break;
    // Reached only with 15, as timerAction refuses numbers outside 0 to 15 first.
    default: request.addSpecialDaysReadNext(); break;
    }
}

void addBoardUsersCommand(JZKPacket &request, int operation, quint16 position, quint16 state,
                          quint8 codeType, quint8 mode, const QByteArray &code)
{
    switch (operation) {
    case 0: request.addUsersInfo(); break;
    case 1: request.addUsersRemoveAll(); break;
    case 2: request.addUsersRemove(position); break;
    case 3: request.addUsersAdd(codeType, mode, code); break;
    // The mode goes before the position here, while the other commands that take a position put it
    // first. Both are integers, so a swapped call would still compile.
    case 4: request.addUsersAcquireAt(mode, position); break;
    case 5: request.addUsersGet(position); break;
    case 6: request.addUsersSearch(codeType, code); break;
    case 7: request.addUsersModify(position, state, codeType, mode, code); break;
    case 8: request.addUsersAcquire(mode); break;
    case 9: request.addUsersReadFirst(); break;
    // Reached only with 10, because boardUsersAction has refused everything above it.
    default: request.addUsersReadNext(); break;
    }
}

} // namespace

int JZKDriver::boardUsersAction(int devId, int operation, quint16 position, quint16 state,
                                quint8 codeType, quint8 mode, const QString &code,
                                quint8 levelMask)
{
    // The code is a secret of the board's users: it never reaches the log.
    JZK_ENTRY("boardUsersAction devId = %i, actId = %i, position = %i, state = %i, type = %i, "
              "mode = %i", devId, operation, position, state, codeType, mode);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    // The range is tested first, so boardUsersAllowed is asked only about operations 0 to 10. A
    // missing device has already returned 1 by now, which lets the caller tell it from a refusal,
    // 3.
    if (operation < 0 || operation > LastBoardUsersOperation
            || !device->boardUsersAllowed(operation, levelMask))
        return JZKResultRefused;
    // Two hexadecimal digits per byte. A text that is no such code would reach the board as
    // another code (the decoding skips what is no digit): refused, nothing sent.
    if (!BoardUsers::isHexText(code)) {
        qWarning("[%s]: boardUsersAction: the code is not hexadecimal, nothing sent", TAG);
        return JZKResultRefused;
    }
    // Each pair of digits becomes one byte: "1A2B" gives the two bytes 0x1A and 0x2B.
    const QByteArray codeBytes = QByteArray::fromHex(code.toLatin1());
    JZKPacket request(device->logicAddr());
    addBoardUsersCommand(request, operation, position, state, codeType, mode, codeBytes);
    return exchangeFirst(device, request, boardUsersTimeout(operation));
}

int JZKDriver::passwordAction(int devId, int operation, quint16 password, quint8 enabled,
                              quint8 levelMask)
{
    // The password is left out of this line on purpose to keep it from the log; keep it so when
    // adding fields.
    JZK_ENTRY("passwordAction devId = %i, actId = %i, enabled = %i", devId, operation, enabled);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (operation < 0 || operation > LastPasswordOperation
            || !device->passwordAllowed(operation, levelMask))
        return JZKResultRefused;
    JZKPacket request(device->logicAddr());
    // After the range check the else branch can only be operation 1. A read ignores both the
    // password and the enabled flag.
    if (operation == 0)
        request.addPasswordGet();
    else
        request.addPasswordSet(enabled, password);
    return exchangeFirst(device, request, -1);
}

int JZKDriver::clockAction(int devId, int operation, quint8 useDst, quint8 inDst, quint8 year,
                           quint8 month, quint8 day, quint8 weekday, quint8 hour, quint8 minute,
                           quint8 second, quint8 levelMask)
{
    JZK_ENTRY("clockAction devId = %i, actId = %i, useDst = %i, inDst = %i, "
              "dateTime = %i/%i/%i-%i:%i:%i, dayOfWeek = %i", devId, operation, useDst, inDst,
              year, month, day, hour, minute, second, weekday);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (operation < 0 || operation > LastClockOperation
            || !device->clockAllowed(operation, levelMask))
        return JZKResultRefused;
    JZKPacket request(device->logicAddr());
    // Reading the clock has no command of its own: its request carries none.
    if (operation == 1)
        request.addClockSet(useDst, inDst, year, month, day, weekday, hour, minute, second);
    // For a read the exchange runs with a request that holds no command, which firmwareCommand
    // would refuse.
    return exchangeFirst(device, request, -1);
}

int JZKDriver::timerAction(int devId, int operation, int position, int state, int mode,
                           int startHour, int startMinute, int endHour, int endMinute,
                           int weekdayMask, int year, int month, int day, quint8 levelMask)
{
    JZK_ENTRY("timerAction devId = %i, actId = %i, position = %i, state = %i, mode = %i, "
              "sHour = %i, sMin = %i, eHour = %i, eMin = %i, wMask = %i, year = %i, month = %i, "
              "day = %i", devId, operation, position, state, mode, startHour, startMinute,
              endHour, endMinute, weekdayMask, year, month, day);
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    if (operation < 0 || operation > LastTimersOperation
            || !device->timersAllowed(operation, levelMask))
        return JZKResultRefused;
    // The check has to see the full integers, before the casts to quint8 below: a start hour of
    // 256 would become 0 there and look like midnight.
    if (!timerFieldsValid(operation, startHour, startMinute, endHour, endMinute, year, month,
                          day)) {
        qWarning("[%s]: timerAction: time or date out of range!", TAG);
        return JZKResultRefused;
    }
    JZKPacket request(device->logicAddr());
    addTimerCommand(request, operation, quint8(position), quint8(state), quint8(mode),
                    quint8(startHour), quint8(startMinute), quint8(endHour), quint8(endMinute),
                    quint8(weekdayMask), quint8(year), quint8(month), quint8(day));
    return exchangeFirst(device, request, timersTimeout(operation));
}

// --- firmware ---

int JZKDriver::firmwareCommand(int devId, quint8 levelMask, int kind, JZKPacket &request,
                               int timeout)
{
    // The callers build their request before the device is known, so this method looks the device
    // up, checks the level for the kind and only then fills in the destination.
    const QSharedPointer<JZKDevice> device = getDevice(devId);
    if (!device)
        return JZKResultNoAnswer;
    // A request without a command is refused here, before anything is sent.
    if (!device->firmwareAllowed(kind, levelMask) || request.commandCount() == 0)
        return JZKResultRefused;
    request.setDestination(device->logicAddr());
    // exchangeFirst fills this with the first command of the answer, which the status check below
    // reads.
    QByteArray first;
    const int result = exchangeFirst(device, request, timeout, &first);
    // Judged by this answer's own service status: the one stored in the board-type copy may
    // already come from another answer.
    if (result == JZKResultDone && JZKAnswerParser::serviceStatusOf(first) != 0)
        return JZKResultRefused;
    // Results other than done pass through unchanged, so an unanswered command stays 1. A done
    // answer with service status 2 has already become 3 above.
    return result;
}

int JZKDriver::upgradeOpenFile(int devId, quint8 levelMask, const QString &fileName)
{
    // The pointer from qPrintable lives only until the end of this statement, which is long enough
    // for the log call.
    JZK_ENTRY("upgradeOpenFile devId = %i, file = %s", devId, qPrintable(fileName));
    // Address 0 only holds the place until firmwareCommand sets the device's logical address.
    JZKPacket request(quint16(0));
    request.addFileOpen(fileName);
    return firmwareCommand(devId, levelMask, FirmwareOpen, request, -1);
}

int JZKDriver::upgradeWriteData(int devId, quint8 levelMask, const QByteArray &data)
{
    // The cast matches %i, as size() can be wider than an int.
    JZK_ENTRY("upgradeWriteData devId = %i, size = %i", devId, int(data.size()));
    JZKPacket request(quint16(0));
    // Empty data leaves the request without a command, which is refused.
    if (!data.isEmpty())
        request.addFileWrite(data);
    return firmwareCommand(devId, levelMask, FirmwareWrite, request, -1);
}

int JZKDriver::upgradeCloseFile(int devId, quint8 levelMask)
{
    JZK_ENTRY("upgradeCloseFile devId = %i", devId);
    JZKPacket request(quint16(0));
    request.addFileClose();
    // Closing gets a fixed 5000 ms, while the other firmware commands pass -1, which sendPacket
    // takes as the link's base time-out.
    return firmwareCommand(devId, levelMask, FirmwareClose, request, 5000);
}

int JZKDriver::upgradeReboot(int devId, quint8 levelMask)
{
    JZK_ENTRY("upgradeReboot devId = %i", devId);
    JZKPacket request(quint16(0));
    request.addReboot();
    // Done means that the board answered the command with service status 0; nothing here waits for
    // the restart itself.
    return firmwareCommand(devId, levelMask, FirmwareReboot, request, -1);
}

int JZKDriver::serviceCommand(int devId, quint8 levelMask)
{
    JZK_ENTRY("serviceCommand devId = %i", devId);
    JZKPacket request(quint16(0));
    request.addServiceCommand();
    return firmwareCommand(devId, levelMask, FirmwareService, request, -1);
}
