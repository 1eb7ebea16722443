#include "jzkanswerparser.h"

#include "jzkclass.h"
#include "jzkfeatures.h"
#include "jzkpacket.h"
#include "jzkprotocol.h"
#include "jzkregister.h"

static const char *TAG = "JZKDevice";

using namespace JZKProtocol;

namespace {

inline quint8 byteAt(const QByteArray &p, int i)
{
    return quint8(p.at(i));
}

inline int wordAt(const QByteArray &p, int i)
{
    return byteAt(p, i) * 256 + byteAt(p, i + 1);
}

inline int signedByteAt(const QByteArray &p, int i)
{
    return qint8(byteAt(p, i));
}

// Logs and refuses an answer shorter than the layout it must carry.
bool hasLength(const QByteArray &p, int needed, const char *what)
{
    if (p.size() >= needed)
        return true;
    qWarning("[%s]: %s answer too short (%i bytes, %i needed), ignored", TAG, what,
             int(p.size()), needed);
    return false;
}

// Board-user codes are secrets: only their length reaches the log.
QByteArray maskedCode(const QByteArray &code)
{
    return QByteArray("<") + QByteArray::number(code.size()) + " bytes hidden>";
}

// Payload bytes [from, to) as the entry data of one status.
QByteArray slice(const QByteArray &p, int from, int to)
{
    return p.mid(from, qMax(0, to - from));
}

} // namespace

ParsedAnswer JZKAnswerParser::parse(JZKClass *c, const QByteArray &payload)
{
    ParsedAnswer out;
    qDebug("[%s] parseCommand. Cmd len = %i", TAG, int(payload.size()));
    if (payload.isEmpty())
        return out;
    switch (byteAt(payload, 0)) {
    case OpStatus: parseStatus(c, payload, out); break;
    case OpBoardUsers: parseBoardUsers(c, payload); break;
    case OpTimers: parseTimers(c, payload); break;
    case OpPassword: parsePassword(c, payload); break;
    case OpInputs: parseInputs(c, payload); break;
    case OpOutputs: parseOutputs(c, payload); break;
    case OpRegisterRead: parseRegister(c, payload, out); break;
    case OpOpMode: parseOpMode(payload, out); break;
    case OpService: parseService(c, payload); break;
    default: break; // gate commands, resets, clock and writes carry nothing to store
    }
    return out;
}

quint8 JZKAnswerParser::serviceStatusOf(const QByteArray &payload)
{
    if (payload.size() >= 4 && byteAt(payload, 1) == ResultDone)
        return byteAt(payload, 3);
    return 0;
}

// --- status (0x03) ---------------------------------------------------------------

void JZKAnswerParser::parseStatus(JZKClass *c, const QByteArray &p, ParsedAnswer &out)
{
    if (!hasLength(p, 3, "Status"))
        return;
    const int L = p.size();
    const quint8 status = byteAt(p, 2);

    // A status the board did not report keeps what was stored, marked as not refreshed: the
    // caller is told the read failed and the next one asks again.
    if (byteAt(p, 1) != ResultDone) {
        out.invalidate(status);
        return;
    }

    switch (status) {
    case StatusCache::eStatus0:
        if (hasLength(p, 5, "Status 0"))
            out.store(status, slice(p, 3, 5), true);
        break;
    case StatusCache::eAutomation:
        if (L >= 5) {
            out.store(status, slice(p, 3, 5), true);
        } else {
            qCritical("[%s]: eAutomation response error!", TAG);
            out.store(status, QByteArray("\xFF\x00", 2), true);
        }
        break;
    case StatusCache::eMainsPower:
        if (L >= 5) {
            QByteArray data = slice(p, 3, 6);
            if (data.size() < 3)
                data.append('\0'); // the third byte reads 0 when the answer ends before it
            out.store(status, data, true);
        } else {
            qCritical("[%s]: eMainsPower response error!", TAG);
            out.store(status, QByteArray(), true);
        }
        break;
    case StatusCache::eErrors:
        if (L >= 4) {
            out.store(status, slice(p, 3, 4), true);
        } else {
            qCritical("[%s]: eErrors response error!", TAG);
            out.store(status, QByteArray(), true);
        }
        break;
    case StatusCache::eStatus4:
    case StatusCache::eCommandInputs:
        // The input (and output) bits: kept, so the command-inputs page has its rows.
    case StatusCache::eStatus17:
    case StatusCache::eErrorList:
        out.store(status, slice(p, 3, qMin(L, 3 + StatusCache::StatusDataSize)), true);
        break;
    case StatusCache::eSecurity:
        if (L >= 4) {
            out.store(status, slice(p, 3, qMin(L, 6)), true);
        } else {
            qCritical("[%s]: eSecurity response error!", TAG);
            out.store(status, QByteArray(), true);
        }
        break;
    case StatusCache::eBoardInfo:
        if (hasLength(p, 11, "Board information"))
            out.boardInfo(slice(p, 3, 11), qint16(signedByteAt(p, 7)));
        break;
    case StatusCache::eStates: {
        QByteArray data = slice(p, 3, qMin(L, 3 + StatusCache::StatusDataSize));
        if (c && c->id() == 2 && c->lowerName() == QLatin1String("vinta2")) {
            // This model reports garbage in its second state value.
            for (int i = 4; i < 8 && i < data.size(); ++i)
                data[i] = '\0';
        }
        out.store(status, data, true);
        break;
    }
    default:
        if (status < StatusCache::StatusCount) {
            out.clear(status);
        } else {
            qCritical("[%s] Status type invalid: %i", TAG, int(status));
        }
        qCritical("[%s]: Invalid status to parse: %u", TAG, uint(status));
        break;
    }
}

// --- board users (0x07) ------------------------------------------------------------

void JZKAnswerParser::appendBUSingleUser(BoardUsers &part, const QByteArray &p, int offset)
{
    const int position = wordAt(p, offset);
    const int state = wordAt(p, offset + 2);
    const int type = byteAt(p, offset + 4);
    const int mode = byteAt(p, offset + 5);
    const QByteArray code = p.mid(offset + 6, BoardUsers::CodeBytes);
    qDebug("[%s]: appendBUSingleUser[%i] position = %i, state = %i, type = %i, mode = %i, code = %s",
           TAG, part.userCount(), position, state, type, mode, maskedCode(code).constData());
    part.addUser(BoardUserEntry(type, mode, position, state, code));
}

void JZKAnswerParser::parseBoardUsers(JZKClass *c, const QByteArray &p)
{
    if (!hasLength(p, 3, "Board users"))
        return;
    BoardUsers *part = c ? c->boardUsers() : nullptr;
    if (!part) {
        qCritical("[%s]: BU - cannot update board users, NULL reference!", TAG);
        return;
    }
    const int L = p.size();
    const quint8 result = byteAt(p, 1);
    const quint8 operation = byteAt(p, 2);
    if (operation != 10)
        part->clear();

    switch (operation) {
    case 0:
        if (result == ResultDone && hasLength(p, 11, "Board users info")) {
            part->setMaxUsersNum(wordAt(p, 5));
            part->setUsedUsersNum(wordAt(p, 9));
        }
        break;
    case 1:
    case 2:
    case 7:
        break;
    case 3:
        if (result == ResultDone && hasLength(p, 5, "Board user add"))
            part->addUser(BoardUserEntry(-1, -1, wordAt(p, 3), -1, QByteArray()));
        break;
    case 4:
    case 8:
        if (result == ResultDone) {
            if (hasLength(p, 3 + BoardUserRecordSize, "Board user acquire"))
                appendBUSingleUser(*part, p, 3);
        } else if (result == ResultEndOfList && L >= 5) {
            part->addUser(BoardUserEntry(-1, -1, wordAt(p, 3), -1, QByteArray()));
        }
        break;
    case 5:
        if (result == ResultDone && hasLength(p, 3 + BoardUserRecordSize, "Board user get"))
            appendBUSingleUser(*part, p, 3);
        break;
    case 6:
        if (result == ResultDone && hasLength(p, 4, "Board user search")) {
            const int found = byteAt(p, 3);
            part->setCodeFound(found);
            if (found != 0 && hasLength(p, 9, "Board user search"))
                part->addUser(BoardUserEntry(-1, byteAt(p, 8), wordAt(p, 4), wordAt(p, 6),
                                             QByteArray()));
        }
        break;
    case 9:
    case 10:
        if (result == ResultDone) {
            const int records = (L - 3) / BoardUserRecordSize;
            for (int i = 0; i < records; ++i)
                appendBUSingleUser(*part, p, 3 + i * BoardUserRecordSize);
        }
        break;
    default:
        qWarning("[%s]: BU - unsupported actionId!", TAG);
        break;
    }
}

// --- timers (0x08) -------------------------------------------------------------------

void JZKAnswerParser::appendSingleTimer(TimersFeature &part, const QByteArray &p, int offset)
{
    const int position = byteAt(p, offset);
    const int state = byteAt(p, offset + 1);
    const int mode = byteAt(p, offset + 2);
    const int sHour = bcdToInt(byteAt(p, offset + 3));
    const int sMin = bcdToInt(byteAt(p, offset + 4));
    const int eHour = bcdToInt(byteAt(p, offset + 5));
    const int eMin = bcdToInt(byteAt(p, offset + 6));
    const int wMask = byteAt(p, offset + 7);
    qDebug("[%s]: appendSingleTimer[%i] position = %i, state = %i, mode = %i, sHour = %i, "
           "sMin = %i, eHour = %i, eMin = %i, wMask = %i",
           TAG, part.timerCount(), position, state, mode, sHour, sMin, eHour, eMin, wMask);
    part.addTimer(TimerEntry(position, state, mode, sHour, sMin, eHour, eMin, wMask));
}

void JZKAnswerParser::appendSingleTimerSD(TimersFeature &part, const QByteArray &p, int offset)
{
    const int position = byteAt(p, offset);
    const int mode = byteAt(p, offset + 1);
    const int year = bcdToInt(byteAt(p, offset + 2));
    const int month = bcdToInt(byteAt(p, offset + 3));
    const int day = bcdToInt(byteAt(p, offset + 4));
    const int sHour = bcdToInt(byteAt(p, offset + 5));
    const int sMin = bcdToInt(byteAt(p, offset + 6));
    const int eHour = bcdToInt(byteAt(p, offset + 7));
    const int eMin = bcdToInt(byteAt(p, offset + 8));
    qDebug("[%s]: appendSingleTimerSD[%i] position = %i, mode = %i, year = %i, month = %i, "
           "day = %i, sHour = %i, sMin = %i, eHour = %i, eMin = %i",
           TAG, part.timerSDCount(), position, mode, year, month, day, sHour, sMin, eHour, eMin);
    part.addTimerSD(TimerSDEntry(position, mode, year, month, day, sHour, sMin, eHour, eMin));
}

void JZKAnswerParser::parseTimers(JZKClass *c, const QByteArray &p)
{
    if (!hasLength(p, 3, "Timers"))
        return;
    if (!c) {
        qCritical("[%s]: Timers, NULL reference!", TAG);
        return;
    }
    const int L = p.size();
    const quint8 result = byteAt(p, 1);
    const quint8 operation = byteAt(p, 2);
    TimersFeature *part = c->timers();
    if (!part) {
        qCritical("[%s]: Timers, NULL reference!", TAG);
        c->setServiceStatus(serviceStatusOf(p));
        return;
    }
    if (operation != 13 && operation != 15)
        part->clear();
    if (result != ResultDone) {
        c->setServiceStatus(0);
        return;
    }

    switch (operation) {
    case 0:
        if (hasLength(p, 5, "Timers info")) {
            part->setMaxTimers(signedByteAt(p, 3));
            part->setUsedTimers(signedByteAt(p, 4));
        }
        break;
    case 1:
        if (hasLength(p, 3 + TimerRecordSize, "Timer get"))
            appendSingleTimer(*part, p, 3);
        break;
    case 2:
        if (hasLength(p, 4, "Timer add"))
            part->addTimer(TimerEntry(signedByteAt(p, 3), -1, -1, -1, -1, -1, -1, -1));
        break;
    case 6:
        if (hasLength(p, 5, "Special days info")) {
            part->setMaxSD(signedByteAt(p, 3));
            part->setUsedSD(signedByteAt(p, 4));
        }
        break;
    case 7:
        if (hasLength(p, 3 + SpecialDayRecordSize, "Special day get"))
            appendSingleTimerSD(*part, p, 3);
        break;
    case 8:
        if (hasLength(p, 4, "Special day add"))
            part->addTimerSD(TimerSDEntry(signedByteAt(p, 3), -1, -1, -1, -1, -1, -1, -1, -1));
        break;
    case 12:
    case 13: {
        const int records = (L - 3) / TimerRecordSize;
        for (int i = 0; i < records; ++i)
            appendSingleTimer(*part, p, 3 + i * TimerRecordSize);
        break;
    }
    case 14:
    case 15: {
        const int records = (L - 3) / SpecialDayRecordSize;
        for (int i = 0; i < records; ++i)
            appendSingleTimerSD(*part, p, 3 + i * SpecialDayRecordSize);
        break;
    }
    default:
        break;
    }
    c->setServiceStatus(serviceStatusOf(p));
}

// --- password (0x09) --------------------------------------------------------------------

void JZKAnswerParser::parsePassword(JZKClass *c, const QByteArray &p)
{
    if (!hasLength(p, 3, "Password"))
        return;
    PasswordFeature *part = c ? c->password() : nullptr;
    if (!part) {
        qCritical("[%s]: Password, NULL reference!", TAG);
        return;
    }
    part->clear();
    if (byteAt(p, 1) == ResultDone && byteAt(p, 2) == 0 && hasLength(p, 6, "Password get")) {
        part->setEnabled(byteAt(p, 3));
        part->setPassword(wordAt(p, 4));
    }
}

// --- inputs (0x0A) and outputs (0x0B) ----------------------------------------------------

void JZKAnswerParser::parseInputs(JZKClass *c, const QByteArray &p)
{
    if (!c || !hasLength(p, 3, "Inputs") || byteAt(p, 1) != ResultDone)
        return;
    const int L = p.size();
    const quint8 selector = byteAt(p, 2);
    if (selector == 0) {
        if (L == 5)
            c->setInputBits(byteAt(p, 4));
        else
            qWarning("[%s]: Digital inputs answer of %i bytes ignored", TAG, L);
    } else if (selector <= 8) {
        if (L == 5)
            c->setInputValue(quint8(selector - 1), quint16(wordAt(p, 3)));
        else
            qWarning("[%s]: Input %i answer of %i bytes ignored", TAG, int(selector), L);
    } else if (selector == 255) {
        const int count = c->inputCount();
        if (L == 2 * count + 3 && L >= 4) {
            for (int k = 0; k < count; ++k)
                c->setInputValue(quint8(k), quint16(wordAt(p, 3 + 2 * k)));
        } else {
            qWarning("[%s]: Analog inputs answer of %i bytes ignored (%i inputs)", TAG, L, count);
        }
    }
}

void JZKAnswerParser::parseOutputs(JZKClass *c, const QByteArray &p)
{
    if (c && p.size() == 3 && byteAt(p, 1) == ResultDone)
        c->setOutputBits(byteAt(p, 2));
}

// --- register read (0x20) ------------------------------------------------------------------

void JZKAnswerParser::parseRegister(JZKClass *c, const QByteArray &p, ParsedAnswer &out)
{
    if (p.size() < 2 || byteAt(p, 1) != ResultDone || !hasLength(p, 4, "Register read"))
        return;
    const int id = wordAt(p, 2);
    out.registerRead = id;
    JZKRegister *reg = c ? c->findRegisterById(id) : nullptr;
    if (!reg)
        return;
    reg->setParams(p);
    if (c->isOpModeRegister(*reg))
        out.opModeFromRegister(quint8(reg->value() & 0xFF));
}

// --- operating mode (0x30) and service (0x60) ----------------------------------------------

void JZKAnswerParser::parseOpMode(const QByteArray &p, ParsedAnswer &out)
{
    if (!hasLength(p, 2, "Operating mode"))
        return;
    if (byteAt(p, 1) == ResultDone) {
        if (hasLength(p, 3, "Operating mode"))
            out.opModeAnswer(true, byteAt(p, 2));
    } else {
        out.opModeAnswer(false, 0);
    }
}

void JZKAnswerParser::parseService(JZKClass *c, const QByteArray &p)
{
    if (c)
        c->setServiceStatus(serviceStatusOf(p));
}
