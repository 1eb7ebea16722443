#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "statuscache.h"

class JZKClass;
class BoardUsers;
class TimersFeature;

// What one answer command asks of its device, besides what the parser writes into the device's
// board-type copy (register values, feature parts, inputs and outputs, service status): the
// status cache entry to change, a register whose read time is to be set, and the operating
// mode. The device applies it under its own locks (JZKDevice::parseCommand).
struct ParsedAnswer
{
    enum StatusAction { NoStatus, StoreStatus, ClearStatus, InvalidateStatus, StoreBoardInfo };
    StatusAction statusAction = NoStatus;
    int status = -1;
    QByteArray statusBytes;
    bool stamp = false;
    qint16 firmwareMajor = -1;

    int registerRead = -1; // id of the register answered, -1 when none

    enum OpModeAction { NoOpMode, OpModeAnswered, OpModeRefused, OpModeFromRegister };
    OpModeAction opModeAction = NoOpMode;
    quint8 opMode = 0;

    void store(int id, const QByteArray &bytes, bool stamped)
    {
        statusAction = StoreStatus;
        status = id;
        statusBytes = bytes;
        stamp = stamped;
    }
    void clear(int id)
    {
        statusAction = ClearStatus;
        status = id;
    }
    void invalidate(int id)
    {
        statusAction = InvalidateStatus;
        status = id;
    }
    void boardInfo(const QByteArray &bytes, qint16 major)
    {
        statusAction = StoreBoardInfo;
        statusBytes = bytes;
        firmwareMajor = major;
    }
    void opModeAnswer(bool accepted, quint8 mode)
    {
        opModeAction = accepted ? OpModeAnswered : OpModeRefused;
        opMode = mode;
    }
    void opModeFromRegister(quint8 mode)
    {
        opModeAction = OpModeFromRegister;
        opMode = mode;
    }
};

class JZKAnswerParser
{
public:
    static const int BoardUserRecordSize = 15;
    static const int TimerRecordSize = 8;
    static const int SpecialDayRecordSize = 9;

    // cls: the device's board-type copy, held by the caller; null without class.
    static ParsedAnswer parse(JZKClass *cls, const QByteArray &payload);

    // The service status an answer itself reports (byte 3 of a done answer
    // of at least 4 bytes, else 0), the same value parse() stores in the
    // board-type copy. Operations that judge their own answer use this
    // rather than the stored byte, which a concurrent answer may replace.
    static quint8 serviceStatusOf(const QByteArray &payload);

    // One record at offset of payload, appended to the feature part. The
    // caller has checked that the whole record lies inside the payload.
    static void appendBUSingleUser(BoardUsers &part, const QByteArray &payload, int offset);
    static void appendSingleTimer(TimersFeature &part, const QByteArray &payload, int offset);
    static void appendSingleTimerSD(TimersFeature &part, const QByteArray &payload, int offset);

private:
    static void parseStatus(JZKClass *c, const QByteArray &p, ParsedAnswer &out);
    static void parseBoardUsers(JZKClass *c, const QByteArray &p);
    static void parseTimers(JZKClass *c, const QByteArray &p);
    static void parsePassword(JZKClass *c, const QByteArray &p);
    static void parseInputs(JZKClass *c, const QByteArray &p);
    static void parseOutputs(JZKClass *c, const QByteArray &p);
    static void parseRegister(JZKClass *c, const QByteArray &p, ParsedAnswer &out);
    static void parseOpMode(const QByteArray &p, ParsedAnswer &out);
    static void parseService(JZKClass *c, const QByteArray &p);
};
