#ifndef JZKANSWERPARSER_H
#define JZKANSWERPARSER_H

#include <QByteArray>
#include <QtGlobal>

class JZKDevice;
class JZKClass;
class BoardUsers;
class TimersFeature;

// Stores what one command of a board's answer carries into the device and its
// board-type copy. Payload layout: byte 0 the code of the answered request,
// byte 1 the board's result (0x00 done, 0xF0 end of list / nothing found, any
// other value refused), data from byte 2. Every read is preceded by a length
// check: an answer shorter than its layout is logged and stores nothing.
//
// JZKDevice::parseCommand serialises calls per device; call it rather than
// parse() directly outside tests.
class JZKAnswerParser
{
public:
    static const int BoardUserRecordSize = 15;
    static const int TimerRecordSize = 8;
    static const int SpecialDayRecordSize = 9;

    static void parse(JZKDevice &device, const QByteArray &payload);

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
    static void parseStatus(JZKDevice &device, const QByteArray &p);
    static void parseBoardUsers(JZKDevice &device, const QByteArray &p);
    static void parseTimers(JZKDevice &device, const QByteArray &p);
    static void parsePassword(JZKDevice &device, const QByteArray &p);
    static void parseInputs(JZKDevice &device, const QByteArray &p);
    static void parseOutputs(JZKDevice &device, const QByteArray &p);
    static void parseRegister(JZKDevice &device, const QByteArray &p);
    static void parseOpMode(JZKDevice &device, const QByteArray &p);
    static void parseService(JZKDevice &device, const QByteArray &p);
};

#endif // JZKANSWERPARSER_H
