#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "jzkframe.h"

// One JZK frame in memory: header fields and an ordered list of commands, each a byte
// string that begins with its opcode (in answers byte 1 is the board's result code).
// Plain value class; the same layout is used in both directions. Its wire form is the frame
// codec's (jzkframe.h).
class JZKPacket
{
public:
    static constexpr quint8 StartMarker = JZKFrame::StartMarker;
    static constexpr quint8 EndMarker = JZKFrame::EndMarker;
    static constexpr quint8 Escape = JZKFrame::Escape;
    static constexpr quint16 HostAddress = 0x1305;
    // Unstuffed frame without commands: start, 9 header bytes, 2 CRC bytes, end.
    static constexpr int EmptyFrameSize = JZKFrame::EmptyFrameSize;
    // A received frame shorter than this (as received, still stuffed) is never valid.
    static constexpr int MinReceivedSize = JZKFrame::MinReceivedSize;
    static constexpr int MaxCommandBytes = JZKFrame::MaxCommandBytes;

    // A request to the given destination, numbered from the shared sequence counter.
    explicit JZKPacket(quint16 destination);
    // A received frame, start marker to end marker inclusive, still stuffed.
    explicit JZKPacket(const QByteArray &frame);

    // The bytes to send; empty (and logged) when the commands do not fit one frame.
    QByteArray toFrame() const;
    // True when every command and the whole command block fit the frame's length bytes.
    bool fitsInFrame() const;
    // Hexadecimal trace of the frame (unstuffed) with secret payloads masked.
    QByteArray traceHex() const;

    bool isValid() const { return m_valid; }
    bool flag7() const { return m_fields.flag7; }
    bool flag6() const { return m_fields.flag6; }
    bool flag5() const { return m_fields.flag5; }
    quint8 type() const { return m_fields.type; }
    quint16 source() const { return m_fields.source; }
    quint16 destination() const { return m_fields.destination; }
    quint8 sequence() const { return m_fields.sequence; }

    void setFlags(bool flag7, bool flag6, bool flag5);
    void setType(quint8 type) { m_fields.type = type; }
    void setSource(quint16 source) { m_fields.source = source; }
    void setDestination(quint16 destination) { m_fields.destination = destination; }
    void setSequence(quint8 sequence) { m_fields.sequence = sequence; }

    int commandCount() const { return m_fields.commands.size(); }
    QByteArray CommandAt(int index) const;
    bool commandOk(int index) const;
    int resultCode(int index) const;
    // Appends one command as it is (answers built by peers and tests, and the builders).
    void appendCommand(const QByteArray &command) { m_fields.commands.append(command); }

    // The process-wide counter: 0, 1, ..., 254, 0, ... (never 255); atomic.
    static quint8 nextSequence();

    // Wire helpers, exposed for the frame cutter and the tests.
    static quint16 crc16(const char *data, int size);
    static QByteArray stuff(const QByteArray &body);
    // False when an escape pair is present and a 0xDB is followed by anything else.
    static bool unstuff(const QByteArray &frame, QByteArray *out);

    // Request builders: each appends one command (or nothing, where it says so).
    void addNop();
    void addStop();
    void addReset(quint8 kind);               // kind 4 or more appends nothing
    void addStatusRequest(quint8 status);
    void addClockSet(quint8 useDst, quint8 inDst, quint8 year, quint8 month, quint8 day,
                     quint8 weekday, quint8 hour, quint8 minute, quint8 second);
    void addFactoryReset(quint8 kind = 0);
    void addUsersInfo();
    void addUsersRemoveAll();
    void addUsersRemove(quint16 position);
    void addUsersAdd(quint8 codeType, quint8 mode, const QByteArray &code);
    void addUsersAcquireAt(quint8 mode, quint16 position);
    void addUsersGet(quint16 position);
    void addUsersSearch(quint8 codeType, const QByteArray &code);
    void addUsersModify(quint16 position, quint16 state, quint8 codeType, quint8 mode,
                        const QByteArray &code);
    void addUsersAcquire(quint8 mode);
    void addUsersReadFirst();
    void addUsersReadNext();
    void addTimersInfo();
    void addTimerGet(quint8 position);
    void addTimerAdd(quint8 mode, quint8 startHour, quint8 startMinute, quint8 endHour,
                     quint8 endMinute, quint8 weekdayMask);
    void addTimerModify(quint8 position, quint8 state, quint8 mode, quint8 startHour,
                        quint8 startMinute, quint8 endHour, quint8 endMinute, quint8 weekdayMask);
    void addTimerRemove(quint8 position);
    void addTimersRemoveAll();
    void addSpecialDaysInfo();
    void addSpecialDayGet(quint8 position);
    void addSpecialDayAdd(quint8 mode, quint8 year, quint8 month, quint8 day, quint8 startHour,
                          quint8 startMinute, quint8 endHour, quint8 endMinute);
    void addSpecialDayModify(quint8 position, quint8 mode, quint8 year, quint8 month, quint8 day,
                             quint8 startHour, quint8 startMinute, quint8 endHour, quint8 endMinute);
    void addSpecialDayRemove(quint8 position);
    void addSpecialDaysRemoveAll();
    void addTimersReadFirst();
    void addTimersReadNext();
    void addSpecialDaysReadFirst();
    void addSpecialDaysReadNext();
    void addPasswordGet();
    void addPasswordSet(quint8 enabled, quint16 password);
    void addInputsRead(bool hasAnalogInputs);
    void addOutputsRead();
    void addOutputSet(quint8 output, quint8 value); // output 0 appends nothing
    void addGateCommand(quint8 commandId);
    void addRegisterRead(quint16 registerId);
    void addRegisterWrite(quint16 registerId, quint32 value, int size);
    void addOpModeSet(quint8 mode);
    void addFileOpen(const QString &fileName);
    void addFileWrite(const QByteArray &data);
    void addFileClose();
    void addServiceCommand();
    void addReboot();

private:
    void read(const QByteArray &frame);
    void addSubCommand(quint8 opcode, quint8 subCode, const QByteArray &payload = QByteArray());

    bool m_valid = false;
    JZKFrame::Fields m_fields;
};

// Packed BCD: 0x59 <-> 59.
int bcdToInt(quint8 b);
quint8 intToBcd(int v);
