// Request builders: each forms one command's bytes and appends it to the packet.
#include "jzkpacket.h"
#include "jzkprotocol.h"

#include <algorithm>

using namespace JZKProtocol;

namespace {

QByteArray word(quint16 w)
{
    QByteArray b;
    b.append(char(w >> 8));
    b.append(char(w & 0xFF));
    return b;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

quint8 bcd(quint8 v)
{
    return intToBcd(v);
}

} // namespace

void JZKPacket::addSubCommand(quint8 opcode, quint8 subCode, const QByteArray &payload)
{
    appendCommand(bytes({opcode, subCode}) + payload);
}

void JZKPacket::addNop() { appendCommand(bytes({OpNop})); }
void JZKPacket::addStop() { appendCommand(bytes({OpStop})); }

void JZKPacket::addReset(quint8 kind)
{
    if (kind < 4)
        appendCommand(bytes({OpReset, kind}));
}

void JZKPacket::addStatusRequest(quint8 status) { appendCommand(bytes({OpStatus, status})); }

void JZKPacket::addClockSet(quint8 useDst, quint8 inDst, quint8 year, quint8 month, quint8 day,
                            quint8 weekday, quint8 hour, quint8 minute, quint8 second)
{
    const auto bounded = [](quint8 v, quint8 low, quint8 high) {
        return quint8(std::min(std::max(v, low), high));
    };
    const quint8 flags = quint8((useDst ? 0x01 : 0) | (inDst ? 0x02 : 0));
    appendCommand(bytes({OpClock, flags, bcd(bounded(year, 0, 99)), bcd(bounded(month, 1, 12)),
                         bcd(bounded(day, 1, 31)), bounded(weekday, 1, 7), bcd(bounded(hour, 0, 23)),
                         bcd(bounded(minute, 0, 59)), bcd(bounded(second, 0, 59))}));
}

void JZKPacket::addFactoryReset(quint8 kind) { appendCommand(bytes({OpFactoryReset, kind})); }

void JZKPacket::addUsersInfo() { addSubCommand(OpBoardUsers, 0x00); }
void JZKPacket::addUsersRemoveAll() { addSubCommand(OpBoardUsers, 0x01); }
void JZKPacket::addUsersRemove(quint16 position) { addSubCommand(OpBoardUsers, 0x02, word(position)); }

void JZKPacket::addUsersAdd(quint8 codeType, quint8 mode, const QByteArray &code)
{
    addSubCommand(OpBoardUsers, 0x03, bytes({0x00, 0xAA, codeType, mode}) + code);
}

void JZKPacket::addUsersAcquireAt(quint8 mode, quint16 position)
{
    addSubCommand(OpBoardUsers, 0x04, bytes({mode}) + word(position) + bytes({0x14}));
}

void JZKPacket::addUsersGet(quint16 position) { addSubCommand(OpBoardUsers, 0x05, word(position)); }

void JZKPacket::addUsersSearch(quint8 codeType, const QByteArray &code)
{
    addSubCommand(OpBoardUsers, 0x06, bytes({codeType}) + code);
}

void JZKPacket::addUsersModify(quint16 position, quint16 state, quint8 codeType, quint8 mode,
                               const QByteArray &code)
{
    addSubCommand(OpBoardUsers, 0x07, word(position) + word(state) + bytes({codeType, mode}) + code);
}

void JZKPacket::addUsersAcquire(quint8 mode) { addSubCommand(OpBoardUsers, 0x08, bytes({mode, 0x14})); }
void JZKPacket::addUsersReadFirst() { addSubCommand(OpBoardUsers, 0x09); }
void JZKPacket::addUsersReadNext() { addSubCommand(OpBoardUsers, 0x0A); }

void JZKPacket::addTimersInfo() { addSubCommand(OpTimers, 0x00); }
void JZKPacket::addTimerGet(quint8 position) { addSubCommand(OpTimers, 0x01, bytes({position})); }

void JZKPacket::addTimerAdd(quint8 mode, quint8 startHour, quint8 startMinute, quint8 endHour,
                            quint8 endMinute, quint8 weekdayMask)
{
    addSubCommand(OpTimers, 0x02, bytes({0xAA, mode, bcd(startHour), bcd(startMinute), bcd(endHour),
                                     bcd(endMinute), weekdayMask}));
}

void JZKPacket::addTimerModify(quint8 position, quint8 state, quint8 mode, quint8 startHour,
                               quint8 startMinute, quint8 endHour, quint8 endMinute,
                               quint8 weekdayMask)
{
    addSubCommand(OpTimers, 0x03, bytes({position, state, mode, bcd(startHour), bcd(startMinute),
                                     bcd(endHour), bcd(endMinute), weekdayMask}));
}

void JZKPacket::addTimerRemove(quint8 position) { addSubCommand(OpTimers, 0x04, bytes({position})); }
void JZKPacket::addTimersRemoveAll() { addSubCommand(OpTimers, 0x05); }
void JZKPacket::addSpecialDaysInfo() { addSubCommand(OpTimers, 0x06); }
void JZKPacket::addSpecialDayGet(quint8 position) { addSubCommand(OpTimers, 0x07, bytes({position})); }

void JZKPacket::addSpecialDayAdd(quint8 mode, quint8 year, quint8 month, quint8 day,
                                 quint8 startHour, quint8 startMinute, quint8 endHour,
                                 quint8 endMinute)
{
    addSubCommand(OpTimers, 0x08, bytes({mode, bcd(year), bcd(month), bcd(day), bcd(startHour),
                                     bcd(startMinute), bcd(endHour), bcd(endMinute)}));
}

void JZKPacket::addSpecialDayModify(quint8 position, quint8 mode, quint8 year, quint8 month,
                                    quint8 day, quint8 startHour, quint8 startMinute,
                                    quint8 endHour, quint8 endMinute)
{
    addSubCommand(OpTimers, 0x09, bytes({position, mode, bcd(year), bcd(month), bcd(day),
                                     bcd(startHour), bcd(startMinute), bcd(endHour),
                                     bcd(endMinute)}));
}

void JZKPacket::addSpecialDayRemove(quint8 position)
{
    addSubCommand(OpTimers, 0x0A, bytes({position}));
}

void JZKPacket::addSpecialDaysRemoveAll() { addSubCommand(OpTimers, 0x0B); }
void JZKPacket::addTimersReadFirst() { addSubCommand(OpTimers, 0x0C); }
void JZKPacket::addTimersReadNext() { addSubCommand(OpTimers, 0x0D); }
void JZKPacket::addSpecialDaysReadFirst() { addSubCommand(OpTimers, 0x0E); }
void JZKPacket::addSpecialDaysReadNext() { addSubCommand(OpTimers, 0x0F); }

void JZKPacket::addPasswordGet() { addSubCommand(OpPassword, 0x00); }

void JZKPacket::addPasswordSet(quint8 enabled, quint16 password)
{
    addSubCommand(OpPassword, 0x01, bytes({enabled}) + word(password));
}

void JZKPacket::addInputsRead(bool hasAnalogInputs)
{
    appendCommand(bytes({OpInputs, hasAnalogInputs ? 0xFF : 0x00}));
}

void JZKPacket::addOutputsRead() { appendCommand(bytes({OpOutputs, 0x00, 0x00})); }

void JZKPacket::addOutputSet(quint8 output, quint8 value)
{
    if (output != 0)
        appendCommand(bytes({OpOutputs, output, value}));
}

void JZKPacket::addGateCommand(quint8 commandId) { appendCommand(bytes({OpGateCommand, commandId})); }
void JZKPacket::addRegisterRead(quint16 registerId) { appendCommand(bytes({OpRegisterRead}) + word(registerId)); }

void JZKPacket::addRegisterWrite(quint16 registerId, quint32 value, int size)
{
    QByteArray c = bytes({OpRegisterWrite}) + word(registerId);
    // Most significant byte first; bytes beyond the value's 32 bits are zero.
    for (int i = size - 1; i >= 0; --i)
        c.append(char(i < 4 ? (value >> (8 * i)) & 0xFF : 0));
    appendCommand(c);
}

void JZKPacket::addOpModeSet(quint8 mode) { appendCommand(bytes({OpOpMode, mode})); }

void JZKPacket::addFileOpen(const QString &fileName)
{
    addSubCommand(OpService, 0x06, fileName.toUtf8() + QByteArray(1, '\0'));
}

void JZKPacket::addFileWrite(const QByteArray &data)
{
    addSubCommand(OpService, 0x09, word(quint16(data.size())) + data);
}

void JZKPacket::addFileClose() { addSubCommand(OpService, 0x0A); }
void JZKPacket::addServiceCommand() { addSubCommand(OpService, 0x0B); }
void JZKPacket::addReboot() { addSubCommand(OpService, 0x10); }
