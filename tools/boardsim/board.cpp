/*
 * Simulates one board: a binary command goes in, its answer comes out, and the board's state
 * changes as the command asks. There are no timers of its own; each time-dependent method gets the
 * current time in milliseconds, and advance() settles finished gate moves and expired outputs
 * before state is used. handle() picks the command by its first byte, and answers start with that
 * opcode and a result byte. A reboot's end and an acquisition's timeout take effect when
 * isRebooting() and expireAcquisition() are called. set() and describe() reach the same state by
 * names instead of bytes.
 */
#include "board.h"

#include "firmwareimage.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>

static const char *TAG = "Board";

namespace {

// User codes are stored padded with zeros to this length, which lets findUser() compare whole
// arrays.
constexpr int CodeSize = 9;
constexpr int UserRecordSize = 15;
constexpr int TimerRecordSize = 8;
constexpr int SpecialDayRecordSize = 9;
// State given to users and timers added by command. 170 is 0xAA, the same value that the add
// commands must carry as a fixed byte.
constexpr int UserActive = 170;
// 0xFFFF as the position of an acquisition: the transmitter is reported but not stored.
constexpr int AcquireNoStore = 65535;
// Caps the variable lists in a status answer: 29 history entries of one byte, or 29 / 4 = 7
// counters of four bytes.
constexpr int MaxStatusBytes = 29;

// Reads past the end give 0, so a handler may look at a byte before it has checked the length, for
// instance to echo a missing sub-code. The index must not be negative.
quint8 byteAt(const QByteArray &c, int i)
{
    return i < c.size() ? quint8(c.at(i)) : 0;
}

// Two bytes, high byte first: 01 2C gives 1 * 256 + 44 = 300.
int wordAt(const QByteArray &c, int i)
{
    return byteAt(c, i) << 8 | byteAt(c, i + 1);
}

void appendWord(QByteArray &out, int v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

// Writes the low width bytes of v, high byte first: 300 with width 2 gives 01 2C, with width 4
// gives 00 00 01 2C. Bytes beyond the fourth are written as 0, because shifting a 32-bit value by
// 32 or more is undefined.
void appendBig(QByteArray &out, quint32 v, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.append(char(i < 4 ? (v >> (8 * i)) & 0xFF : 0));
}

QByteArray answer(quint8 opcode, quint8 result)
{
    QByteArray a;
    a.append(char(opcode));
    a.append(char(result));
    return a;
}

// The third byte repeats the sub-code or id of the request, so the answer shows which variant it
// belongs to.
QByteArray answer(quint8 opcode, quint8 result, quint8 sub)
{
    QByteArray a = answer(opcode, result);
    a.append(char(sub));
    return a;
}

// A packed BCD byte no larger than max; false for a nibble above 9 or a larger number.
bool fromBcd(quint8 b, int max, int *out)
{
    // Each nibble is one decimal digit: 0x59 gives 5 * 10 + 9 = 59, while 0x5A is turned down
    // because of its A.
    if ((b >> 4) > 9 || (b & 0x0F) > 9)
        return false;
    *out = (b >> 4) * 10 + (b & 0x0F);
    // The output is already written when the number turns out too large, so callers must drop it
    // on false.
    return *out <= max;
}

// Inverse of fromBcd() for 0..99: 59 gives 0x59. Larger numbers do not fit the two digits.
quint8 toBcd(int v)
{
    return quint8(((v / 10) << 4) | (v % 10));
}

// Cuts or fills a code to exactly CodeSize bytes. Padding an already padded code changes nothing,
// so callers may apply it freely.
QByteArray paddedCode(const QByteArray &code)
{
    QByteArray c = code.left(CodeSize);
    c.append(QByteArray(CodeSize - c.size(), '\0'));
    return c;
}

} // namespace

// Builds the running state from the type and the scenario's configuration. Nothing is reported
// from here: a register that the type lacks is skipped, while check() is the method that turns
// such a configuration into an error text.
Board::Board(const BoardType &type, const BoardConfig &config, const Timings &timings, qint64 nowMs)
    : m_type(type)
    , m_config(config)
    , m_timings(timings)
    , m_firmware(config.firmware)
    , m_bootMs(nowMs)
{
    m_gateState = config.gateState;
    // Any state other than opened or partly opened starts at position 0.
    m_position = (m_gateState == GateState::Opened) ? 100
               : (m_gateState == GateState::OpenedPartial) ? timings.partialPercent : 0;
    m_error = config.error;
    if (m_error)
        m_errorHistory.append(m_error);
    m_opMode = config.opMode;
    m_counters = config.counters;
    m_inputs = config.inputs;
    // Sized to the type, not to the configuration: missing entries become 0. The input and output
    // commands index by the type's counts and rely on this.
    m_inputs.resize(type.inputCount);
    m_outputs = config.outputs;
    m_outputs.resize(type.outputCount);
    // One switch-off time per output in milliseconds; 0 means that none is pending.
    m_outputOffAt.fill(0, type.outputCount);
    resetRegisters();
    // A key is either a decimal register id or a register name. These values overwrite the initial
    // ones, so this loop has to follow resetRegisters().
    for (auto it = config.registers.cbegin(); it != config.registers.cend(); ++it) {
        bool isId = false;
        const int id = it.key().toInt(&isId);
        const RegisterInfo *r = isId ? type.findRegister(id) : type.findRegister(it.key());
        if (r)
            m_registers[r->id] = it.value();
        // A value given for the mode register wins over the configured operating mode. The sync
        // after the loop then writes whichever mode was chosen into the register.
        if (r && r->id == ModeRegister && !type.opModes.isEmpty())
            m_opMode = it.value();
    }
    syncModeRegister();
    // The position is the map key, so of two entries with the same position the later one stays.
    for (const UserConfig &u : config.users)
        m_users[u.position] = User{u.type, u.mode, u.state, paddedCode(u.code)};
    for (const TimerConfig &t : config.timers)
        m_timers[t.position] = Timer{t.state, t.mode, t.startHour, t.startMinute, t.endHour,
                                     t.endMinute, t.weekdays};
    for (const SpecialDayConfig &d : config.specialDays)
        m_specialDays[d.position] = SpecialDay{d.mode, d.year, d.month, d.day, d.startHour,
                                               d.startMinute, d.endHour, d.endMinute};
    m_password = config.password;
    m_passwordEnabled = config.passwordEnabled;
    // The board's clock is kept as a distance from the host's clock. It therefore runs on without
    // updates, and reading it means adding the offset to the current time.
    if (config.clock.isValid())
        m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(config.clock);
}

// Tells whether a configuration fits its board type. It stops at the first mismatch and writes
// *error only then; the text starts with the board's address and model.
bool Board::check(const BoardType &type, const BoardConfig &config, QString *error)
{
    const QString who = QStringLiteral("board %1 (%2)").arg(ScenarioReader::addressText(config.address), config.model);
    auto fail = [&](const QString &what) {
        *error = who + QStringLiteral(": ") + what;
        return false;
    };
    for (auto it = config.registers.cbegin(); it != config.registers.cend(); ++it) {
        bool isId = false;
        const int id = it.key().toInt(&isId);
        // The same lookup by id or name as in the constructor, so a key that passes here is also
        // found there.
        const RegisterInfo *r = isId ? type.findRegister(id) : type.findRegister(it.key());
        if (!r)
            return fail(QStringLiteral("its type has no register %1").arg(it.key()));
        if (!type.accepts(r->id, it.value()))
            return fail(QStringLiteral("register %1 takes %2..%3%4, not %5").arg(it.key()).arg(r->min).arg(r->max)
                            .arg(r->choices.isEmpty() ? QString() : QStringLiteral(" (listed values only)"))
                            .arg(it.value()));
    }
    if (!type.opModes.isEmpty() && !type.opModes.contains(config.opMode))
        return fail(QStringLiteral("its type has no operating mode %1").arg(config.opMode));
    if (config.inputs.size() > type.inputCount || config.outputs.size() > type.outputCount)
        return fail(QStringLiteral("its type has %1 inputs and %2 outputs").arg(type.inputCount).arg(type.outputCount));
    if (!type.analogInputs) {
        for (int v : config.inputs) {
            if (v > 1)
                return fail(QStringLiteral("its inputs are digital (0 or 1)"));
        }
    }
    for (const UserConfig &u : config.users) {
        // Positions count from 0: a capacity of 10 allows 0..9.
        if (u.position >= config.userCapacity)
            return fail(QStringLiteral("user position %1 beyond the capacity %2").arg(u.position).arg(config.userCapacity));
    }
    for (const TimerConfig &t : config.timers) {
        if (t.position >= config.timerCapacity)
            return fail(QStringLiteral("timer position %1 beyond the capacity %2").arg(t.position).arg(config.timerCapacity));
    }
    for (const SpecialDayConfig &d : config.specialDays) {
        if (d.position >= config.specialDayCapacity)
            return fail(QStringLiteral("special day position %1 beyond the capacity %2").arg(d.position)
                            .arg(config.specialDayCapacity));
    }
    // Three parts are required because status 16 sends the version as three single bytes, which is
    // also why each part ends at 255.
    const QStringList v = config.firmware.split(QLatin1Char('.'));
    bool ok = v.size() == 3;
    for (const QString &part : v) {
        bool isNumber = false;
        // An empty or non-numeric part clears isNumber, so "1..2" fails although it splits into
        // three parts.
        ok = ok && part.toInt(&isNumber) <= 255 && isNumber && part.toInt() >= 0;
    }
    if (!ok)
        return fail(QStringLiteral("firmware \"%1\" is not MAJOR.MINOR.PATCH of numbers 0..255").arg(config.firmware));
    return true;
}

// Registers back to the type's initial values (the scenario's values are applied after it).
void Board::resetRegisters()
{
    m_registers.clear();
    for (const RegisterInfo &r : m_type.registers)
        m_registers[r.id] = r.initial;
}

// Register 6 holds the operating mode on boards that have operating modes.
void Board::syncModeRegister()
{
    // The mode lives in both m_opMode and this register, so code that changes m_opMode calls this
    // afterwards. The contains() test keeps it from adding a register that the type does not have.
    if (!m_type.opModes.isEmpty() && m_registers.contains(ModeRegister))
        m_registers[ModeRegister] = m_opMode;
}

// --- gate movement ---------------------------------------------------------------------

int Board::positionAt(qint64 nowMs) const
{
    // A gate at rest has its stored position. The second test also keeps the division below from a
    // zero duration.
    if (!m_moving || m_moveEnd <= m_moveStart)
        return m_position;
    // Linear between start and end, with the time held inside the move. Opening 0 to 100 in 20000
    // ms, after 5000 ms: 0 + 100 * 5000 / 20000 = 25. Closing from 100 in the same time: 100 - 25
    // = 75. The products are 64 bits wide because the times are.
    const qint64 t = qBound(m_moveStart, nowMs, m_moveEnd);
    return m_moveFrom + int((m_moveTo - m_moveFrom) * (t - m_moveStart) / (m_moveEnd - m_moveStart));
}

// Brings the state up to nowMs. Calling it again with the same time changes nothing, so methods
// can call it freely before they read or change state.
void Board::advance(qint64 nowMs)
{
    // Only a move that reaches its target is counted; one that is stopped or replaced on the way
    // leaves the counters alone. Clearing m_moving makes sure that it is counted once.
    if (m_moving && nowMs >= m_moveEnd) {
        m_moving = false;
        m_position = m_moveTo;
        m_gateState = m_position == 0 ? GateState::Closed
                    : m_position == 100 ? GateState::Opened : GateState::OpenedPartial;
        // Counter 0 counts every maneuver, 1 the partial openings, 2 the maneuvers since
        // the last counters reset.
        if (m_counters.size() < 3)
            m_counters.resize(3);
        ++m_counters[0];
        ++m_counters[2];
        if (m_gateState == GateState::OpenedPartial)
            ++m_counters[1];
        qInfo("[%s]: %s gate %s", TAG, qPrintable(ScenarioReader::addressText(address())),
              m_gateState == GateState::Closed ? "closed" : "opened");
    }
    // Ends the timed outputs. A zero entry is skipped, since it stands for no pending switch-off
    // and not for a time.
    for (int i = 0; i < m_outputOffAt.size(); ++i) {
        if (m_outputOffAt[i] && nowMs >= m_outputOffAt[i]) {
            m_outputs[i] = 0;
            m_outputOffAt[i] = 0;
        }
    }
}

// Starts a move from wherever the gate is now, also in the middle of another move. Settling time
// first lets a move that is already over be counted before its fields are overwritten.
void Board::startMove(int target, qint64 nowMs)
{
    advance(nowMs);
    const int from = positionAt(nowMs);
    m_position = from;
    if (from == target) {
        m_moving = false;
        return;
    }
    const int full = target > from ? m_timings.openMs : m_timings.closeMs;
    m_moving = true;
    // Kept after the move ends, since the sequential command needs the last direction once the
    // gate has stopped.
    m_lastMoveOpened = target > from;
    m_moveFrom = from;
    m_moveTo = target;
    m_moveStart = nowMs;
    // The full travel time is scaled by the distance: closing from 25 with closeMs at 20000 takes
    // 20000 * 25 / 100 = 5000 ms. At least 1 ms keeps the end after the start, which positionAt()
    // needs for its division.
    m_moveEnd = nowMs + qMax<qint64>(1, qint64(full) * qAbs(target - from) / 100);
    // Direction decides between closing and opening; an opening move whose target is below 100
    // counts as partial.
    m_gateState = target < from ? GateState::Closing
                : target == 100 ? GateState::Opening : GateState::OpeningPartial;
}

void Board::stop(qint64 nowMs)
{
    // A move whose time is already up ends here as opened or closed, and then there is nothing
    // left to stop. A gate at rest keeps its state and does not become Stopped.
    advance(nowMs);
    if (!m_moving)
        return;
    // Must come before m_moving is cleared, because positionAt() returns the old stored position
    // for a gate that is not moving.
    m_position = positionAt(nowMs);
    m_moving = false;
    m_gateState = GateState::Stopped;
}

int Board::gateState(qint64 nowMs)
{
    // Reading can change state: a finished move is settled here, which is why the method is not
    // const.
    advance(nowMs);
    return m_gateState;
}

// --- reboot ----------------------------------------------------------------------------

void Board::reboot(qint64 nowMs)
{
    advance(nowMs);
    if (m_moving)
        stop(nowMs);
    // Starts the silent period, which isRebooting() ends. A waiting acquisition is dropped without
    // an answer and an open firmware file is closed, but an image that is already staged is kept,
    // as the reboot is what brings it into use.
    m_rebootUntil = nowMs + m_timings.rebootMs;
    m_acquire.active = false;
    m_store.open = false;
    qInfo("[%s]: %s rebooting, silent for %d ms", TAG,
          qPrintable(ScenarioReader::addressText(address())), m_timings.rebootMs);
}

bool Board::isRebooting(qint64 nowMs)
{
    // A negative time means that no reboot is under way.
    if (m_rebootUntil < 0)
        return false;
    if (nowMs < m_rebootUntil)
        return true;
    // The first call at or after the deadline completes the reboot: uptime restarts from this
    // call's time and a staged firmware version becomes the running one. Later calls return at the
    // test above, so this happens once per reboot.
    m_rebootUntil = -1;
    m_bootMs = nowMs;
    if (m_store.staged) {
        m_firmware = m_store.stagedVersion;
        m_store.staged = false;
    }
    qInfo("[%s]: %s running firmware %s", TAG, qPrintable(ScenarioReader::addressText(address())),
          qPrintable(m_firmware));
    return false;
}

// --- dispatch --------------------------------------------------------------------------

Board::Reply Board::handle(const QByteArray &c, qint64 nowMs)
{
    // Settled once for the whole command, so the handlers below work on current gate and output
    // values. A reboot in progress is not looked at here; isRebooting() tells that.
    advance(nowMs);
    Reply reply;
    // Without an opcode there is nothing to answer, and the reply goes back as constructed.
    if (c.isEmpty())
        return reply;
    const quint8 op = quint8(c.at(0));
    switch (op) {
    case 0x00:
        reply.payload = answer(op, BoardResult::Done);
        break;
    case 0x01:
        stop(nowMs);
        reply.payload = answer(op, BoardResult::Done);
        break;
    case 0x02:
        reply.payload = reset(c, nowMs);
        break;
    case 0x03:
        reply.payload = status(c, nowMs);
        break;
    case 0x04:
        reply.payload = clockSet(c);
        break;
    case 0x05:
        // Clears registers, users, timers, special days, password and operating mode. Error,
        // counters, clock, outputs and firmware stay. The sync comes last, because
        // resetRegisters() has just put the type's initial value into the mode register.
        resetRegisters();
        m_users.clear();
        m_timers.clear();
        m_specialDays.clear();
        m_password = 0;
        m_passwordEnabled = false;
        m_opMode = 0;
        syncModeRegister();
        reply.payload = answer(op, BoardResult::Done);
        break;
    // Returns the whole reply and not just a payload, since an acquisition answers later and has
    // to mark the reply as pending.
    case 0x07:
        return users(c, nowMs);
    case 0x08:
        reply.payload = timers(c);
        break;
    case 0x09:
        reply.payload = passwordCommand(c);
        break;
    case 0x0A:
        reply.payload = inputs(c);
        break;
    case 0x0B:
        reply.payload = outputs(c, nowMs);
        break;
    case 0x10:
        reply.payload = gateCommand(c, nowMs);
        break;
    case 0x20:
        reply.payload = registerRead(c);
        break;
    case 0x21:
        reply.payload = registerWrite(c);
        break;
    case 0x30:
        reply.payload = opModeSet(c);
        break;
    case 0x60:
        reply.payload = service(c, nowMs);
        break;
    default:
        reply.payload = answer(op, BoardResult::Unsupported);
        break;
    }
    return reply;
}

// --- status ----------------------------------------------------------------------------

QByteArray Board::status(const QByteArray &c, qint64 nowMs)
{
    // A status request is exactly the opcode and an id. The id is repeated in the answer, ahead of
    // the data.
    if (c.size() != 2)
        return answer(0x03, BoardResult::Malformed);
    const quint8 id = quint8(c.at(1));
    QByteArray a = answer(0x03, BoardResult::Done, id);
    switch (id) {
    case 0: // operating mode, current error
        a.append(char(m_opMode));
        a.append(char(m_error));
        break;
    case 1: // gate state, opening in percent
        a.append(char(m_gateState));
        a.append(char(positionAt(nowMs)));
        break;
    case 2: // mains present, battery percent, on battery
        a.append(char(1));
        a.append(char(100));
        a.append(char(0));
        break;
    case 3:
        a.append(char(m_error));
        break;
    case 4: // digital inputs
        a.append(char(inputBits()));
        break;
    case 5: // command inputs: the input bits, then the output bits
        a.append(char(inputBits()));
        a.append(char(outputBits(nowMs)));
        break;
    case 6: // safety inputs: none active
        a.append(QByteArray(3, '\0'));
        break;
    case 16: {
        const QStringList v = m_firmware.split(QLatin1Char('.'));
        // A negative board code means that none was configured; the type's class id is sent then.
        a.append(char(m_config.boardCode >= 0 ? m_config.boardCode : m_type.classId));
        a.append(char(0));
        appendWord(a, m_config.serial);
        // The version text can be replaced by set() without a format check, so missing or
        // unreadable parts are sent as 0: "2.1" gives 2, 1, 0.
        for (int i = 0; i < 3; ++i)
            a.append(char(v.value(i).toInt()));
        a.append(char(0));
        break;
    }
    case 17: { // seconds since the last boot, 32 bits
        // Whole seconds, rounded down: 2500 ms after the boot gives 2.
        appendBig(a, quint32((nowMs - m_bootMs) / 1000), 4);
        break;
    }
    case 18: // maneuver counters, 32 bits each
        for (int i = 0; i < m_counters.size() && i < MaxStatusBytes / 4; ++i)
            appendBig(a, m_counters[i], 4);
        break;
    case 19: // error history, newest last
        // Keeps the newest entries when the history is too long for one answer: with 40 entries it
        // sends indexes 11 to 39.
        for (int i = qMax(0, m_errorHistory.size() - MaxStatusBytes); i < m_errorHistory.size(); ++i)
            a.append(char(m_errorHistory[i]));
        break;
    default:
        return answer(0x03, BoardResult::Refused, id);
    }
    return a;
}

// --- commands --------------------------------------------------------------------------

QByteArray Board::gateCommand(const QByteArray &c, qint64 nowMs)
{
    if (c.size() != 2)
        return answer(0x10, BoardResult::Malformed);
    const int id = quint8(c.at(1));
    // The type lists the command ids that it knows, so an id handled below is still unsupported on
    // a board without it.
    if (!m_type.commands.contains(id))
        return answer(0x10, BoardResult::Unsupported);
    // Taken before the switch, since startMove() overwrites the fields that it is read from.
    const bool opening = m_moving && m_moveTo > m_moveFrom;
    switch (id) {
    case 2: case 3: case 6: case 7:
        startMove(100, nowMs);
        break;
    case 4:
        // This command never closes. With partialPercent at 30, a gate at 60 is left as it is, and
        // the answer is still Done.
        if (positionAt(nowMs) < m_timings.partialPercent)
            startMove(m_timings.partialPercent, nowMs);
        break;
    case 5:
        startMove(0, nowMs);
        break;
    case 8: // open-close: the other way from where the gate is or goes
        // A moving gate reverses; a resting one closes if it is open at all. Resting at 30 it goes
        // to 0, resting at 0 it goes to 100.
        startMove((m_moving ? opening : m_position > 0) ? 0 : 100, nowMs);
        break;
    case 9: // sequential: open, stop, close, stop, open, ...
        // The stopped state needs its own branch: the next press goes against the last direction,
        // so a gate stopped at 40 while opening closes, and one stopped at 40 while closing opens.
        // A gate that rests after a full move goes by its position.
        if (m_moving)
            stop(nowMs);
        else if (m_gateState == GateState::Stopped)
            startMove(m_lastMoveOpened ? 0 : 100, nowMs);
        else
            startMove(m_position > 0 ? 0 : 100, nowMs);
        break;
    default: // adjust, align, free, resume: taken, the gate stays
        break;
    }
    qInfo("[%s]: %s gate command %d, gate state %d", TAG,
          qPrintable(ScenarioReader::addressText(address())), id, m_gateState);
    return answer(0x10, BoardResult::Done);
}

QByteArray Board::reset(const QByteArray &c, qint64 nowMs)
{
    if (c.size() != 2)
        return answer(0x02, BoardResult::Malformed);
    switch (quint8(c.at(1))) {
    case 0:
    case 1:
        // reboot() also stops a moving gate. The Done answer is still returned for the caller to
        // deliver.
        reboot(nowMs);
        break;
    case 2: // the total count stays
        for (int i = 1; i < m_counters.size(); ++i)
            m_counters[i] = 0;
        break;
    case 3:
        // The history keeps its entries; only the current error is cleared.
        m_error = 0;
        break;
    default:
        return answer(0x02, BoardResult::Refused);
    }
    return answer(0x02, BoardResult::Done);
}

QByteArray Board::clockSet(const QByteArray &c)
{
    if (!m_type.timers)
        return answer(0x04, BoardResult::Unsupported);
    if (c.size() != 9)
        return answer(0x04, BoardResult::Malformed);
    int year, month, day, hour, minute, second;
    const int weekday = quint8(c.at(5));
    // Layout after the opcode: flags, year, month, day, weekday, hour, minute, second. All but
    // flags and weekday are BCD.
    if (!fromBcd(quint8(c.at(2)), 99, &year) || !fromBcd(quint8(c.at(3)), 12, &month)
            || !fromBcd(quint8(c.at(4)), 31, &day) || !fromBcd(quint8(c.at(6)), 23, &hour)
            || !fromBcd(quint8(c.at(7)), 59, &minute) || !fromBcd(quint8(c.at(8)), 59, &second)
            || weekday < 1 || weekday > 7)
        return answer(0x04, BoardResult::Refused);
    const QDateTime when(QDate(2000 + year, month, day), QTime(hour, minute, second));
    // Catches what the separate ranges let through, such as month 0 or 31 February. Nothing has
    // been stored yet, so a refused command leaves the clock and the flags as they were.
    if (!when.isValid())
        return answer(0x04, BoardResult::Refused);
    m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(when);
    // Bit 0 of the flags says that daylight saving is in use, bit 1 that it is in effect now.
    m_useDst = quint8(c.at(1)) & 0x01;
    m_inDst = quint8(c.at(1)) & 0x02;
    return answer(0x04, BoardResult::Done);
}

QByteArray Board::opModeSet(const QByteArray &c)
{
    if (c.size() != 2)
        return answer(0x30, BoardResult::Malformed);
    const int mode = quint8(c.at(1));
    // A type without operating modes has an empty list, so it refuses any mode.
    if (!m_type.opModes.contains(mode))
        return answer(0x30, BoardResult::Refused);
    m_opMode = mode;
    syncModeRegister();
    return answer(0x30, BoardResult::Done, quint8(mode));
}

// --- inputs and outputs ----------------------------------------------------------------

quint8 Board::inputBits() const
{
    // Bit 0 is the first input: with inputs 1 and 3 on, the result is 1 + 4 = 5. Any value other
    // than 0 counts as on, also for analog inputs, and inputs after the eighth have no bit.
    quint8 bits = 0;
    for (int i = 0; i < m_inputs.size() && i < 8; ++i) {
        if (m_inputs[i])
            bits |= quint8(1 << i);
    }
    return bits;
}

quint8 Board::outputBits(qint64 nowMs)
{
    // A timed output whose time is over must read as off, hence the update before the bits are
    // collected.
    advance(nowMs);
    quint8 bits = 0;
    for (int i = 0; i < m_outputs.size() && i < 8; ++i) {
        if (m_outputs[i])
            bits |= quint8(1 << i);
    }
    return bits;
}

QByteArray Board::inputs(const QByteArray &c)
{
    if (m_type.inputCount == 0)
        return answer(0x0A, BoardResult::Unsupported);
    if (c.size() != 2)
        return answer(0x0A, BoardResult::Malformed);
    const quint8 selector = quint8(c.at(1));
    QByteArray a = answer(0x0A, BoardResult::Done, selector);
    // Selector 0 asks for the on/off bits, sent as a word with a zero high byte; 255 asks for the
    // value of each input as a word.
    if (selector == 0) {
        a.append(char(0));
        a.append(char(inputBits()));
    } else if (selector == 255) {
        for (int v : m_inputs)
            appendWord(a, v);
    } else if (selector <= 8 && selector <= m_type.inputCount) {
        // Selectors count inputs from 1, the vector from 0.
        appendWord(a, m_inputs[selector - 1]);
    } else {
        return answer(0x0A, BoardResult::Refused, selector);
    }
    return a;
}

QByteArray Board::outputs(const QByteArray &c, qint64 nowMs)
{
    if (m_type.outputCount == 0)
        return answer(0x0B, BoardResult::Unsupported);
    if (c.size() != 3)
        return answer(0x0B, BoardResult::Malformed);
    const int output = quint8(c.at(1));
    const int value = quint8(c.at(2));
    // Output 0 changes nothing and just returns the current bits.
    if (output != 0) {
        // Values: 0 switches off, 1..240 switches on for that many time units, 255 switches on
        // until further notice. 241..254 are refused.
        if ((output != 255 && output > m_type.outputCount) || (value > 240 && value != 255))
            return answer(0x0B, BoardResult::Refused);
        // Outputs count from 1, and 255 stands for all of them: with four outputs, 255 covers
        // indexes 0..3 and 2 covers index 1 alone.
        const int first = output == 255 ? 0 : output - 1;
        const int last = output == 255 ? m_type.outputCount - 1 : output - 1;
        for (int i = first; i <= last; ++i) {
            m_outputs[i] = value ? 1 : 0;
            // With value 5 and a unit of 100 ms the output goes off 500 ms from now. Writing 0 for
            // the other values also cancels a switch-off left from an earlier command.
            m_outputOffAt[i] = (value && value != 255) ? nowMs + qint64(value) * m_timings.outputUnitMs : 0;
        }
    }
    QByteArray a = answer(0x0B, BoardResult::Done);
    a.append(char(outputBits(nowMs)));
    return a;
}

// --- registers -------------------------------------------------------------------------

QByteArray Board::registerRead(const QByteArray &c)
{
    if (c.size() != 3)
        return answer(0x20, BoardResult::Malformed);
    const int id = wordAt(c, 1);
    const RegisterInfo *r = m_type.findRegister(id);
    // The id follows the result in both cases, so a refusal also names its register.
    QByteArray a = answer(0x20, r ? BoardResult::Done : BoardResult::Refused);
    appendWord(a, id);
    if (!r)
        return a;
    a.append(char(0x18)); // both bounds follow
    a.append(char(r->size));
    // Minimum, maximum and current value each take the register's own size in bytes: a two-byte
    // register sends six bytes here.
    appendBig(a, quint32(r->min), r->size);
    appendBig(a, quint32(r->max), r->size);
    appendBig(a, quint32(m_registers.value(id)), r->size);
    return a;
}

QByteArray Board::registerWrite(const QByteArray &c)
{
    // Opcode and id take three bytes, which leaves one to four bytes for the value.
    if (c.size() < 4 || c.size() > 7)
        return answer(0x21, BoardResult::Malformed);
    const int id = wordAt(c, 1);
    quint32 value = 0;
    // High byte first and of any allowed length: 2C gives 44, and 01 2C gives 300.
    for (int i = 3; i < c.size(); ++i)
        value = value << 8 | quint8(c.at(i));
    QByteArray a;
    const RegisterInfo *r = m_type.findRegister(id);
    // The limit is tested before the cast, so accepts() never gets a number that turned negative
    // as an int.
    if (!r || !r->writable || value > 0x7FFFFFFFu || !m_type.accepts(id, int(value))) {
        qInfo("[%s]: %s refuses register %d = %u", TAG,
              qPrintable(ScenarioReader::addressText(address())), id, value);
        a = answer(0x21, BoardResult::Refused);
    } else {
        m_registers[id] = int(value);
        // The reverse of syncModeRegister(): writing the mode register also changes the operating
        // mode.
        if (id == ModeRegister && !m_type.opModes.isEmpty())
            m_opMode = int(value);
        a = answer(0x21, BoardResult::Done);
    }
    appendWord(a, id);
    return a;
}

// --- board users -----------------------------------------------------------------------

QByteArray Board::userRecord(int position, const User &u) const
{
    // Two bytes each for position and state, one each for type and mode, nine for the code: 2 + 2
    // + 1 + 1 + 9 = 15, the value of UserRecordSize.
    QByteArray r;
    appendWord(r, position);
    appendWord(r, u.state);
    r.append(char(u.type));
    r.append(char(u.mode));
    r.append(paddedCode(u.code));
    return r;
}

// Returns the lowest unused position, so gaps left by deleted users are filled first; -1 when the
// list is full.
int Board::firstFreeUser() const
{
    for (int p = 0; p < m_config.userCapacity; ++p) {
        if (!m_users.contains(p))
            return p;
    }
    return -1;
}

// Type and code must both match, so the same code may exist once more under another type. Padding
// the wanted code first makes a short code match its stored form. Returns the position or -1.
int Board::findUser(int type, const QByteArray &code) const
{
    const QByteArray wanted = paddedCode(code);
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it) {
        if (it->type == type && it->code == wanted)
            return it.key();
    }
    return -1;
}

// Sub-code 0x09 starts the list again and 0x0A goes on from the cursor. The cursor counts entries
// in the key list, not user positions, which may have gaps.
QByteArray Board::usersPage(quint8 sub)
{
    if (sub == 0x09)
        m_usersCursor = 0;
    const QList<int> positions = m_users.keys();
    if (m_usersCursor < 0 || m_usersCursor >= positions.size()) {
        // After the end the cursor stays negative, so further 0x0A requests get EndOfList until
        // 0x09 starts again.
        m_usersCursor = -1;
        return answer(0x07, BoardResult::EndOfList, sub);
    }
    QByteArray a = answer(0x07, BoardResult::Done, sub);
    // With 5 users and 2 per page the pages hold 2, 2 and 1 entries, and the fourth request gets
    // EndOfList. The lower bound of 1 makes sure that the cursor moves on with each page.
    const int end = qMin(positions.size(), m_usersCursor + qBound(1, m_timings.usersPerPage, 16));
    for (int i = m_usersCursor; i < end; ++i)
        a.append(userRecord(positions[i], m_users[positions[i]]));
    m_usersCursor = end;
    return a;
}

Board::Reply Board::users(const QByteArray &c, qint64 nowMs)
{
    Reply reply;
    if (!m_type.boardUsers || c.size() < 2) {
        reply.payload = answer(0x07, c.size() < 2 ? BoardResult::Malformed : BoardResult::Unsupported,
                               byteAt(c, 1));
        return reply;
    }
    const quint8 sub = quint8(c.at(1));
    // Both helpers fill the captured reply and return a copy of it, so a case can end with a
    // single return.
    auto done = [&](QByteArray data = QByteArray()) {
        reply.payload = answer(0x07, BoardResult::Done, sub) + data;
        return reply;
    };
    auto fail = [&](quint8 result) {
        reply.payload = answer(0x07, result, sub);
        return reply;
    };
    switch (sub) {
    case 0x00: {
        QByteArray d;
        appendBig(d, quint32(m_config.userCapacity), 4);
        appendBig(d, quint32(m_users.size()), 4);
        return done(d);
    }
    case 0x01:
        m_users.clear();
        return done();
    case 0x02:
        if (c.size() != 4)
            return fail(BoardResult::Malformed);
        // remove() gives the number of entries removed, so deleting an unused position is refused.
        return m_users.remove(wordAt(c, 2)) ? done() : fail(BoardResult::Refused);
    case 0x03: {
        if (c.size() < 6 || byteAt(c, 3) != 0xAA)
            return fail(BoardResult::Malformed);
        // Type and mode are at bytes 4 and 5, and the code takes the rest. A six-byte command has
        // an empty code and is refused below, as are a code over nine bytes, a full list and a
        // type and code that are already known.
        const QByteArray code = c.mid(6);
        const int position = firstFreeUser();
        if (code.isEmpty() || code.size() > CodeSize || position < 0
                || findUser(byteAt(c, 4), code) >= 0)
            return fail(BoardResult::Refused);
        m_users[position] = User{byteAt(c, 4), byteAt(c, 5), UserActive, paddedCode(code)};
        QByteArray d;
        appendWord(d, position);
        return done(d);
    }
    case 0x04:
    case 0x08: {
        // Sub-code 0x04 names the position in two extra bytes, 0x08 takes the first free one;
        // hence six bytes or four. Both must end with 0x14.
        const bool at = sub == 0x04;
        if (c.size() != (at ? 6 : 4) || byteAt(c, c.size() - 1) != 0x14)
            return fail(BoardResult::Malformed);
        const int position = at ? wordAt(c, 3) : firstFreeUser();
        // 65535 lies beyond the capacity yet is let through, as it asks for an acquisition without
        // storing.
        if (position < 0 || (position >= m_config.userCapacity && position != AcquireNoStore))
            return fail(BoardResult::Refused);
        // No answer exists yet. It comes from pressTransmitter() or from expireAcquisition() once
        // the deadline is reached, and carries the sub-code kept here. A new request replaces one
        // that is still waiting.
        m_acquire = Acquisition{true, sub, byteAt(c, 2), position, nowMs + m_timings.acquireMs};
        qInfo("[%s]: %s waits %d ms for a transmitter", TAG,
              qPrintable(ScenarioReader::addressText(address())), m_timings.acquireMs);
        reply.pending = true;
        return reply;
    }
    case 0x05: {
        if (c.size() != 4)
            return fail(BoardResult::Malformed);
        const int position = wordAt(c, 2);
        if (!m_users.contains(position))
            return fail(BoardResult::EndOfList);
        return done(userRecord(position, m_users[position]));
    }
    case 0x06: {
        if (c.size() < 3)
            return fail(BoardResult::Malformed);
        const int position = findUser(byteAt(c, 2), c.mid(3));
        // The first data byte says whether the user was found. Position, state and mode follow
        // only if it is 1.
        QByteArray d(1, char(position >= 0 ? 1 : 0));
        if (position >= 0) {
            appendWord(d, position);
            appendWord(d, m_users[position].state);
            d.append(char(m_users[position].mode));
        }
        return done(d);
    }
    case 0x07: {
        if (c.size() < 8)
            return fail(BoardResult::Malformed);
        const int position = wordAt(c, 2);
        // Changes existing users only; an unused position is refused, not created.
        if (!m_users.contains(position) || c.size() - 8 > CodeSize)
            return fail(BoardResult::Refused);
        User &u = m_users[position];
        u.state = wordAt(c, 4);
        u.type = byteAt(c, 6);
        u.mode = byteAt(c, 7);
        // A command of exactly eight bytes has no code and leaves the stored one in place.
        if (c.size() > 8)
            u.code = paddedCode(c.mid(8));
        return done();
    }
    case 0x09:
    case 0x0A:
        if (c.size() != 2)
            return fail(BoardResult::Malformed);
        reply.payload = usersPage(sub);
        return reply;
    default:
        return fail(BoardResult::Unsupported);
    }
}

QByteArray Board::pressTransmitter(const QByteArray &code, int type)
{
    // An empty array means that no acquisition was waiting and there is nothing to send.
    if (!m_acquire.active)
        return QByteArray();
    // One press ends the wait whatever comes of it, so expireAcquisition() cannot answer the same
    // request again.
    m_acquire.active = false;
    const quint8 sub = m_acquire.sub;
    const int known = findUser(type, code);
    // A transmitter that is already stored is not added twice; the answer is EndOfList with the
    // position where it is.
    if (known >= 0) {
        QByteArray a = answer(0x07, BoardResult::EndOfList, sub);
        appendWord(a, known);
        return a;
    }
    const User u{type, m_acquire.mode, UserActive, paddedCode(code)};
    // Without storing, the record is still sent, with 65535 as its position.
    if (m_acquire.position != AcquireNoStore)
        m_users[m_acquire.position] = u;
    qInfo("[%s]: %s acquired a transmitter at position %d", TAG,
          qPrintable(ScenarioReader::addressText(address())), m_acquire.position);
    return answer(0x07, BoardResult::Done, sub) + userRecord(m_acquire.position, u);
}

QByteArray Board::expireAcquisition(qint64 nowMs)
{
    // Can be called at any time: the array stays empty until the deadline, and clearing the flag
    // below makes the refusal come once.
    if (!m_acquire.active || nowMs < m_acquire.deadline)
        return QByteArray();
    m_acquire.active = false;
    qInfo("[%s]: %s no transmitter within %d ms", TAG,
          qPrintable(ScenarioReader::addressText(address())), m_timings.acquireMs);
    return answer(0x07, BoardResult::Refused, m_acquire.sub);
}

// --- timers and special days -------------------------------------------------------------

QByteArray Board::timersPage(quint8 sub)
{
    // Sub-codes 0x0C and 0x0D list weekly timers, 0x0E and 0x0F special days; the first of each
    // pair starts again, the second goes on. Each list has its own cursor, so the two can be read
    // in turns.
    const bool weekly = sub == 0x0C || sub == 0x0D;
    int &cursor = weekly ? m_timersCursor : m_specialDaysCursor;
    if (sub == 0x0C || sub == 0x0E)
        cursor = 0;
    const QList<int> positions = weekly ? m_timers.keys() : m_specialDays.keys();
    if (cursor < 0 || cursor >= positions.size()) {
        cursor = -1;
        return answer(0x08, BoardResult::EndOfList, sub);
    }
    QByteArray a = answer(0x08, BoardResult::Done, sub);
    const int end = qMin(positions.size(), cursor + qBound(1, m_timings.timersPerPage, 16));
    for (int i = cursor; i < end; ++i) {
        const int p = positions[i];
        a.append(char(p));
        if (weekly) {
            const Timer &t = m_timers[p];
            a.append(char(t.state));
            a.append(char(t.mode));
            // Times and dates go out as BCD, whereas state, mode and weekdays are sent as plain
            // bytes. A weekly record takes 8 bytes, a special day 9.
            a.append(char(toBcd(t.startHour)));
            a.append(char(toBcd(t.startMinute)));
            a.append(char(toBcd(t.endHour)));
            a.append(char(toBcd(t.endMinute)));
            a.append(char(t.weekdays));
        } else {
            const SpecialDay &d = m_specialDays[p];
            a.append(char(d.mode));
            for (int v : {d.year, d.month, d.day, d.startHour, d.startMinute, d.endHour, d.endMinute})
                a.append(char(toBcd(v)));
        }
    }
    cursor = end;
    return a;
}

QByteArray Board::timers(const QByteArray &c)
{
    if (!m_type.timers || c.size() < 2)
        return answer(0x08, c.size() < 2 ? BoardResult::Malformed : BoardResult::Unsupported, byteAt(c, 1));
    const quint8 sub = quint8(c.at(1));
    const QByteArray ok = answer(0x08, BoardResult::Done, sub);
    const QByteArray refused = answer(0x08, BoardResult::Refused, sub);
    const QByteArray malformed = answer(0x08, BoardResult::Malformed, sub);
    auto need = [&](int size) { return c.size() == size; };
    // Four BCD times from offset i: start hour, start minute, end hour, end minute.
    auto times = [&](int i, int *v) {
        // Fills v in the order hour, minute, hour, minute, and stops at the first bad byte. The
        // values may be used only if it returns true.
        return fromBcd(byteAt(c, i), 23, &v[0]) && fromBcd(byteAt(c, i + 1), 59, &v[1])
            && fromBcd(byteAt(c, i + 2), 23, &v[2]) && fromBcd(byteAt(c, i + 3), 59, &v[3]);
    };
    auto date = [&](int i, int *v) {
        // Year, month and day in BCD. The lower limit for month and day is tested here because
        // fromBcd() checks just the upper one.
        return fromBcd(byteAt(c, i), 99, &v[0]) && fromBcd(byteAt(c, i + 1), 12, &v[1])
            && fromBcd(byteAt(c, i + 2), 31, &v[2]) && v[1] >= 1 && v[2] >= 1;
    };
    auto firstFree = [](const auto &map, int capacity) {
        // Ends at position 254 even for a larger capacity, since positions travel as single bytes.
        for (int p = 0; p < capacity && p < 255; ++p) {
            if (!map.contains(p))
                return p;
        }
        return -1;
    };
    int t[4], d[3];
    switch (sub) {
    case 0x00:
        return ok + QByteArray(1, char(m_config.timerCapacity)) + QByteArray(1, char(m_timers.size()));
    case 0x01: {
        if (!need(3))
            return malformed;
        const int p = byteAt(c, 2);
        // An unused position reads as EndOfList, unlike changing or deleting one, which is
        // refused.
        if (!m_timers.contains(p))
            return answer(0x08, BoardResult::EndOfList, sub);
        const Timer &x = m_timers[p];
        QByteArray r = ok;
        r.append(char(p));
        for (int v : {x.state, x.mode})
            r.append(char(v));
        for (int v : {x.startHour, x.startMinute, x.endHour, x.endMinute})
            r.append(char(toBcd(v)));
        r.append(char(x.weekdays));
        return r;
    }
    case 0x02: {
        if (!need(9) || byteAt(c, 2) != 0xAA)
            return malformed;
        const int p = firstFree(m_timers, m_config.timerCapacity);
        // times() fills t as part of the test. Mode is at byte 3, the times at 4..7, the weekdays
        // at 8; the new timer starts as active, and its position is returned.
        if (p < 0 || !times(4, t))
            return refused;
        m_timers[p] = Timer{UserActive, byteAt(c, 3), t[0], t[1], t[2], t[3], byteAt(c, 8)};
        return ok + QByteArray(1, char(p));
    }
    case 0x03: {
        if (!need(10))
            return malformed;
        const int p = byteAt(c, 2);
        // Replaces an existing timer as a whole. All times are parsed before the assignment, so a
        // refused command leaves the old entry untouched.
        if (!m_timers.contains(p) || !times(5, t))
            return refused;
        m_timers[p] = Timer{byteAt(c, 3), byteAt(c, 4), t[0], t[1], t[2], t[3], byteAt(c, 9)};
        return ok;
    }
    case 0x04:
        if (!need(3))
            return malformed;
        return m_timers.remove(byteAt(c, 2)) ? ok : refused;
    case 0x05:
        m_timers.clear();
        return ok;
    case 0x06:
        return ok + QByteArray(1, char(m_config.specialDayCapacity))
                  + QByteArray(1, char(m_specialDays.size()));
    case 0x07: {
        if (!need(3))
            return malformed;
        const int p = byteAt(c, 2);
        if (!m_specialDays.contains(p))
            return answer(0x08, BoardResult::EndOfList, sub);
        const SpecialDay &x = m_specialDays[p];
        QByteArray r = ok;
        r.append(char(p));
        r.append(char(x.mode));
        for (int v : {x.year, x.month, x.day, x.startHour, x.startMinute, x.endHour, x.endMinute})
            r.append(char(toBcd(v)));
        return r;
    }
    case 0x08: {
        if (!need(10))
            return malformed;
        const int p = firstFree(m_specialDays, m_config.specialDayCapacity);
        // Mode is at byte 2, the date at 3..5 and the times at 6..9, which makes the ten bytes.
        if (p < 0 || !date(3, d) || !times(6, t))
            return refused;
        m_specialDays[p] = SpecialDay{byteAt(c, 2), d[0], d[1], d[2], t[0], t[1], t[2], t[3]};
        return ok + QByteArray(1, char(p));
    }
    case 0x09: {
        if (!need(11))
            return malformed;
        const int p = byteAt(c, 2);
        // Like the command above, but with the position at byte 2, which moves mode, date and
        // times one byte on.
        if (!m_specialDays.contains(p) || !date(4, d) || !times(7, t))
            return refused;
        m_specialDays[p] = SpecialDay{byteAt(c, 3), d[0], d[1], d[2], t[0], t[1], t[2], t[3]};
        return ok;
    }
    case 0x0A:
        if (!need(3))
            return malformed;
        return m_specialDays.remove(byteAt(c, 2)) ? ok : refused;
    case 0x0B:
        m_specialDays.clear();
        return ok;
    case 0x0C: case 0x0D: case 0x0E: case 0x0F:
        return need(2) ? timersPage(sub) : malformed;
    default:
        return answer(0x08, BoardResult::Unsupported, sub);
    }
}

// --- password --------------------------------------------------------------------------

QByteArray Board::passwordCommand(const QByteArray &c)
{
    if (!m_type.password || c.size() < 2)
        return answer(0x09, c.size() < 2 ? BoardResult::Malformed : BoardResult::Unsupported, byteAt(c, 1));
    const quint8 sub = quint8(c.at(1));
    // Reads the enabled flag and the 16-bit number.
    if (sub == 0x00 && c.size() == 2) {
        QByteArray a = answer(0x09, BoardResult::Done, sub);
        a.append(char(m_passwordEnabled ? 1 : 0));
        appendWord(a, m_password);
        return a;
    }
    if (sub == 0x01 && c.size() == 5) {
        // Any value other than 0 enables the password. Flag and number are replaced together.
        m_passwordEnabled = byteAt(c, 2) != 0;
        m_password = wordAt(c, 3);
        return answer(0x09, BoardResult::Done, sub);
    }
    // A known sub-code gets here only when its length is wrong, hence Malformed; the others are
    // unsupported.
    return answer(0x09, sub > 1 ? BoardResult::Unsupported : BoardResult::Malformed, sub);
}

// --- firmware service ------------------------------------------------------------------

QByteArray Board::service(const QByteArray &c, qint64 nowMs)
{
    if (!m_type.firmware || c.size() < 2)
        return answer(0x60, c.size() < 2 ? BoardResult::Malformed : BoardResult::Unsupported, byteAt(c, 1));
    const quint8 sub = quint8(c.at(1));
    // Accepted service commands carry the service status byte 0 after the sub-code.
    const QByteArray ok = answer(0x60, BoardResult::Done, sub) + QByteArray(1, '\0');
    const QString who = ScenarioReader::addressText(address());
    switch (sub) {
    case 0x00:
    case 0x0B:
        return ok;
    case 0x06: {
        // The file name must end with a zero byte that is also the command's last. Without one,
        // end is -1 and the test below fails; a zero earlier in the name fails too.
        const int end = c.indexOf('\0', 2);
        const QString name = QString::fromUtf8(c.mid(2, end < 0 ? -1 : end - 2));
        if (end != c.size() - 1 || name.isEmpty())
            return answer(0x60, BoardResult::Malformed, sub);
        // Starts a new file and drops the data of the one before. An image already staged stays
        // until a later file has been checked.
        m_store.open = true;
        m_store.rejected = false;
        m_store.name = name;
        m_store.data.clear();
        qInfo("[%s]: %s receiving firmware file %s", TAG, qPrintable(who), qPrintable(name));
        return ok;
    }
    case 0x09: {
        if (!m_store.open)
            return answer(0x60, BoardResult::Refused, sub);
        // May be read before the length check, as missing bytes give 0 and a zero length is
        // malformed. The block has to match its declared length exactly: length 16 needs 20 bytes.
        const int length = wordAt(c, 2);
        if (c.size() < 4 || length == 0 || c.size() != 4 + length)
            return answer(0x60, BoardResult::Malformed, sub);
        // Once the header has been turned down, each later block is refused until a new file is
        // opened.
        if (m_store.rejected || m_store.data.size() + length > m_config.firmwareStore)
            return answer(0x60, BoardResult::Refused, sub);
        // True for the one block that completes the header, so the header is checked once. It
        // compares the sizes before and after this block and must therefore be worked out before
        // the data is appended.
        const bool headerDone = m_store.data.size() < FirmwareImage::HeaderSize
                             && m_store.data.size() + length >= FirmwareImage::HeaderSize;
        m_store.data.append(c.mid(4));
        quint32 payloadSize = 0;
        QString reason;
        if (headerDone) {
            // An unsuitable file is refused here, before its remaining blocks are sent. The size
            // test that follows adds in 64 bits, so a huge payload size cannot wrap round and seem
            // to fit.
            if (!FirmwareImage::checkHeader(m_store.data, &payloadSize, &reason)) {
                m_store.rejected = true;
            } else if (qint64(payloadSize) + FirmwareImage::HeaderSize > m_config.firmwareStore) {
                m_store.rejected = true;
                reason = QStringLiteral("%1 payload bytes do not fit the store").arg(payloadSize);
            }
        }
        if (m_store.rejected) {
            qWarning("[%s]: %s firmware file %s rejected at its header: %s", TAG, qPrintable(who),
                     qPrintable(m_store.name), qPrintable(reason));
            return answer(0x60, BoardResult::Refused, sub);
        }
        return ok;
    }
    case 0x0A: {
        if (!m_store.open)
            return answer(0x60, BoardResult::Refused, sub);
        // Closed before the check, so a file can be finished once whatever the result. The name is
        // kept for describe(), also for a rejected file.
        m_store.open = false;
        m_store.lastFile = m_store.name;
        QString version, reason;
        if (m_store.rejected)
            reason = QStringLiteral("its header was refused");
        if (m_store.rejected || !FirmwareImage::verify(m_store.data, &version, &reason)) {
            qWarning("[%s]: %s firmware file %s rejected: %s", TAG, qPrintable(who),
                     qPrintable(m_store.name), qPrintable(reason));
            // A failed file also cancels an image that was staged earlier.
            m_store.staged = false;
            return answer(0x60, BoardResult::Refused, sub);
        }
        // Staging alone does not change the running version; isRebooting() takes it over when the
        // next reboot completes.
        m_store.staged = true;
        m_store.stagedVersion = version;
        qInfo("[%s]: %s firmware file %s verified (%d bytes, version %s)", TAG, qPrintable(who),
              qPrintable(m_store.name), int(m_store.data.size()), qPrintable(version));
        return ok;
    }
    case 0x10:
        reboot(nowMs);
        return ok;
    default:
        return answer(0x60, BoardResult::Unsupported, sub);
    }
}

// --- control channel -------------------------------------------------------------------

static int gateStateByName(const QString &name)
{
    static const QMap<QString, int> names = {
        {QStringLiteral("open"), GateState::Opened}, {QStringLiteral("opened"), GateState::Opened},
        {QStringLiteral("closed"), GateState::Closed}, {QStringLiteral("partial"), GateState::OpenedPartial},
        {QStringLiteral("stop"), GateState::Stopped}, {QStringLiteral("opening"), GateState::Opening},
        {QStringLiteral("closing"), GateState::Closing}};
    bool isNumber = false;
    // Base 0 also reads hexadecimal such as 0x10. A number is taken as the state itself if it fits
    // a byte; other text is looked up without regard to case, and -1 means unknown.
    const int id = name.toInt(&isNumber, 0);
    if (isNumber)
        return (id >= 0 && id <= 255) ? id : -1;
    return names.value(name.toLower(), -1);
}

bool Board::set(const QString &key, const QStringList &args, qint64 nowMs, QString *error)
{
    advance(nowMs);
    QVector<int> n;
    for (const QString &a : args) {
        bool ok = false;
        // n stays parallel to args. For the three keys below a text that is no number is let
        // through, and its entry in n is 0.
        n.append(a.toInt(&ok, 0));
        if (!ok && key != QLatin1String("gate") && key != QLatin1String("firmware")
                && key != QLatin1String("register")) {
            *error = QStringLiteral("not a number: %1").arg(a);
            return false;
        }
    }
    // Has to pass before args or n are indexed, since the caller may give any number of values.
    auto want = [&](int count) {
        if (args.size() == count)
            return true;
        *error = QStringLiteral("%1 takes %2 value(s)").arg(key).arg(count);
        return false;
    };
    if (key == QLatin1String("gate")) {
        if (!want(1))
            return false;
        const int id = gateStateByName(args[0]);
        if (id < 0) {
            *error = QStringLiteral("unknown gate state %1").arg(args[0]);
            return false;
        }
        // Puts the gate into the state at once: a running move is dropped and no maneuver is
        // counted.
        m_moving = false;
        m_gateState = id;
        m_position = id == GateState::Opened ? 100 : id == GateState::Closed ? 0 : m_position;
    } else if (key == QLatin1String("error")) {
        if (!want(1))
            return false;
        // Reduced to one byte, the size in which status sends it. 0 clears the error without
        // adding to the history.
        m_error = n[0] & 0xFF;
        if (m_error)
            m_errorHistory.append(m_error);
    } else if (key == QLatin1String("mode")) {
        if (!want(1))
            return false;
        m_opMode = n[0] & 0xFF;
        syncModeRegister();
    } else if (key == QLatin1String("input") || key == QLatin1String("output")) {
        QVector<int> &v = key == QLatin1String("input") ? m_inputs : m_outputs;
        if (!want(2))
            return false;
        // Inputs and outputs count from 1 here, as in the binary commands.
        if (n[0] < 1 || n[0] > v.size()) {
            *error = QStringLiteral("%1 %2 does not exist (1..%3)").arg(key).arg(n[0]).arg(v.size());
            return false;
        }
        v[n[0] - 1] = n[1] & 0xFFFF;
        // Drops a pending switch-off, which would otherwise reset the value just set.
        if (key == QLatin1String("output"))
            m_outputOffAt[n[0] - 1] = 0;
    } else if (key == QLatin1String("register")) {
        if (!want(2))
            return false;
        bool isId = false;
        const int id = args[0].toInt(&isId, 0);
        const RegisterInfo *r = isId ? m_type.findRegister(id) : m_type.findRegister(args[0]);
        // The type's limits apply, but not the writable flag that registerWrite() tests, so
        // read-only registers can be set this way.
        if (!r || !m_type.accepts(r->id, n[1])) {
            *error = r ? QStringLiteral("value %1 outside the register's bounds").arg(n[1])
                       : QStringLiteral("no register %1").arg(args[0]);
            return false;
        }
        m_registers[r->id] = n[1];
    } else if (key == QLatin1String("firmware")) {
        if (!want(1))
            return false;
        m_firmware = args[0];
    } else if (key == QLatin1String("serial")) {
        if (!want(1))
            return false;
        m_config.serial = n[0] & 0xFFFF;
    } else if (key == QLatin1String("counter")) {
        if (!want(2))
            return false;
        // Seven counters, as many as fit into the status answer. Counters skipped by the resize
        // below become 0.
        if (n[0] < 0 || n[0] >= 7) {
            *error = QStringLiteral("counter index 0..6");
            return false;
        }
        if (m_counters.size() <= n[0])
            m_counters.resize(n[0] + 1);
        m_counters[n[0]] = quint32(n[1]);
    } else if (key == QLatin1String("password")) {
        if (args.isEmpty() || args.size() > 2) {
            *error = QStringLiteral("password takes a number and optionally the enabled flag");
            return false;
        }
        m_password = n[0] & 0xFFFF;
        // A number alone enables the password; a second value of 0 stores the number but leaves it
        // disabled.
        m_passwordEnabled = args.size() < 2 || n[1] != 0;
    } else {
        *error = QStringLiteral("unknown setting %1").arg(key);
        return false;
    }
    return true;
}

QJsonObject Board::describe(qint64 nowMs)
{
    // The description reflects the given time, so finished moves and expired outputs are settled
    // before anything is read.
    advance(nowMs);
    QJsonObject o;
    o.insert(QStringLiteral("address"), ScenarioReader::addressText(address()));
    o.insert(QStringLiteral("class"), m_type.classId);
    o.insert(QStringLiteral("model"), m_type.model);
    o.insert(QStringLiteral("name"), m_config.name);
    o.insert(QStringLiteral("firmware"), m_firmware);
    o.insert(QStringLiteral("serial"), m_config.serial);
    o.insert(QStringLiteral("gate"), m_gateState);
    o.insert(QStringLiteral("position"), positionAt(nowMs));
    o.insert(QStringLiteral("error"), m_error);
    o.insert(QStringLiteral("mode"), m_opMode);
    QJsonArray counters;
    // Widened to 64 bits, so that counters above 2147483647 do not come out negative.
    for (quint32 c : m_counters)
        counters.append(qint64(c));
    o.insert(QStringLiteral("counters"), counters);
    QJsonArray ins, outs;
    for (int v : m_inputs)
        ins.append(v);
    outputBits(nowMs);
    for (int v : m_outputs)
        outs.append(v);
    o.insert(QStringLiteral("inputs"), ins);
    o.insert(QStringLiteral("outputs"), outs);
    QJsonObject regs;
    // JSON keys are strings, so register ids are written as decimal text.
    for (auto it = m_registers.cbegin(); it != m_registers.cend(); ++it)
        regs.insert(QString::number(it.key()), it.value());
    o.insert(QStringLiteral("registers"), regs);
    o.insert(QStringLiteral("users"), m_users.size());
    o.insert(QStringLiteral("userCapacity"), m_config.userCapacity);
    o.insert(QStringLiteral("timers"), m_timers.size());
    o.insert(QStringLiteral("specialDays"), m_specialDays.size());
    o.insert(QStringLiteral("passwordEnabled"), m_passwordEnabled);
    o.insert(QStringLiteral("clock"), QDateTime::currentDateTime().addMSecs(m_clockOffsetMs)
                                          .toString(Qt::ISODate));
    o.insert(QStringLiteral("useDaylightSaving"), m_useDst);
    o.insert(QStringLiteral("inDaylightSaving"), m_inDst);
    // This call can itself complete a reboot that is due, so describing a board may change its
    // state.
    o.insert(QStringLiteral("rebooting"), isRebooting(nowMs));
    o.insert(QStringLiteral("acquiring"), m_acquire.active);
    o.insert(QStringLiteral("lastFirmwareFile"), m_store.lastFile);
    return o;
}
