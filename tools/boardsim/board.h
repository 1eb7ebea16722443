#pragma once

#include "boardtype.h"
#include "scenario.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QVector>

// Result bytes of the board's answers.
namespace BoardResult {
constexpr quint8 Done = 0x00;
constexpr quint8 Refused = 0x01;     // value out of bounds, nothing there, place full, ...
constexpr quint8 Malformed = 0x02;   // the command's payload does not fit its layout
constexpr quint8 Unsupported = 0x03; // the board type has no such command or feature
constexpr quint8 EndOfList = 0xF0;   // end of a paged list, nothing found, code already known
}

// Gate state ids of the catalogue that the simulated gate moves through.
namespace GateState {
constexpr int Opened = 16;
constexpr int Closed = 17;
constexpr int OpenedPartial = 18;
constexpr int Stopped = 19;
constexpr int Opening = 32;
constexpr int Closing = 33;
constexpr int OpeningPartial = 34;
}

// One simulated automation board: the state it keeps and how it answers one command.
// Pure logic: time comes in as a monotonic millisecond count, nothing here does I/O.
class Board
{
public:
    struct Reply
    {
        bool pending = false; // the answer comes later (waiting for a transmitter)
        QByteArray payload;   // the answer command: opcode, result, data
    };

    Board(const BoardType &type, const BoardConfig &config, const Timings &timings, qint64 nowMs);

    // Whether a scenario's board fits its type: registers known and within their bounds,
    // inputs and outputs within the type's counts, users and timers within the capacities.
    static bool check(const BoardType &type, const BoardConfig &config, QString *error);

    quint16 address() const { return m_config.address; }
    const BoardType &type() const { return m_type; }
    const BoardConfig &config() const { return m_config; }

    // Answers one command of a request.
    Reply handle(const QByteArray &command, qint64 nowMs);

    // Rebooting boards answer nothing.
    bool isRebooting(qint64 nowMs);

    // Acquisition of a transmitter code (board users 4 and 8).
    bool acquisitionPending() const { return m_acquire.active; }
    qint64 acquisitionDeadline() const { return m_acquire.deadline; }
    // A transmitter was pressed: the pending answer, or empty when nothing waits.
    QByteArray pressTransmitter(const QByteArray &code, int type);
    // The wait has run out: the refusal to send, or empty when nothing waits.
    QByteArray expireAcquisition(qint64 nowMs);

    // Changes from the control channel; false with a message when the value does not fit.
    bool set(const QString &key, const QStringList &args, qint64 nowMs, QString *error);
    QJsonObject describe(qint64 nowMs);

    int gateState(qint64 nowMs);
    QString firmwareVersion() const { return m_firmware; }

private:
    struct User
    {
        int type = 0;
        int mode = 0;
        int state = 170;
        QByteArray code; // 9 bytes
    };
    struct Timer
    {
        int state = 170, mode = 0, startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        int weekdays = 0;
    };
    struct SpecialDay
    {
        int mode = 1, year = 0, month = 1, day = 1;
        int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    };

    void advance(qint64 nowMs);
    void startMove(int target, qint64 nowMs);
    int positionAt(qint64 nowMs) const;
    void stop(qint64 nowMs);
    void reboot(qint64 nowMs);
    void resetRegisters();

    QByteArray status(const QByteArray &c, qint64 nowMs);
    QByteArray gateCommand(const QByteArray &c, qint64 nowMs);
    QByteArray reset(const QByteArray &c, qint64 nowMs);
    QByteArray clockSet(const QByteArray &c);
    Reply users(const QByteArray &c, qint64 nowMs);
    QByteArray timers(const QByteArray &c);
    QByteArray passwordCommand(const QByteArray &c);
    QByteArray inputs(const QByteArray &c);
    QByteArray outputs(const QByteArray &c, qint64 nowMs);
    QByteArray registerRead(const QByteArray &c);
    QByteArray registerWrite(const QByteArray &c);
    QByteArray opModeSet(const QByteArray &c);
    QByteArray service(const QByteArray &c, qint64 nowMs);

    QByteArray userRecord(int position, const User &u) const;
    QByteArray usersPage(quint8 sub);
    QByteArray timersPage(quint8 sub);
    int firstFreeUser() const;
    int findUser(int type, const QByteArray &code) const;
    quint8 outputBits(qint64 nowMs);
    quint8 inputBits() const;
    void syncModeRegister();

    static constexpr int ModeRegister = 6;

    BoardType m_type;
    BoardConfig m_config;
    Timings m_timings;
    QString m_firmware;

    // Gate: position 0 (closed) .. 100 (open), moving toward a target.
    int m_gateState = GateState::Closed;
    int m_position = 0;
    bool m_moving = false;
    bool m_lastMoveOpened = false;
    int m_moveFrom = 0, m_moveTo = 0;
    qint64 m_moveStart = 0, m_moveEnd = 0;
    int m_error = 0;
    QVector<int> m_errorHistory;
    int m_opMode = 0;
    QVector<quint32> m_counters;
    QVector<int> m_inputs;
    QVector<int> m_outputs;
    QVector<qint64> m_outputOffAt; // 0: stays as it is
    QMap<int, int> m_registers;
    QMap<int, User> m_users;
    int m_usersCursor = -1;
    QMap<int, Timer> m_timers;
    QMap<int, SpecialDay> m_specialDays;
    int m_timersCursor = -1;
    int m_specialDaysCursor = -1;
    int m_password = 0;
    bool m_passwordEnabled = false;
    qint64 m_clockOffsetMs = 0;
    bool m_useDst = false, m_inDst = false;
    qint64 m_bootMs = 0;
    qint64 m_rebootUntil = -1;

    struct Acquisition
    {
        bool active = false;
        quint8 sub = 0;
        int mode = 0;
        int position = 0;
        qint64 deadline = 0;
    } m_acquire;

    struct FileStore
    {
        bool open = false;
        bool rejected = false; // the header did not pass: pieces and the close are refused
        QString name;
        QByteArray data;
        bool staged = false;   // a verified image waits for the reboot
        QString stagedVersion;
        QString lastFile;
    } m_store;
};
