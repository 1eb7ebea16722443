#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Timings and page sizes shared by every board of a run.
struct Timings
{
    int openMs = 6000;        // a full opening
    int closeMs = 6000;       // a full closing
    int rebootMs = 3000;      // silence after a reboot or reset
    int acquireMs = 10000;    // how long a board waits for a transmitter
    int outputUnitMs = 1000;  // unit of an output's on-duration (1..240)
    int partialPercent = 30;  // how far a partial opening goes
    int usersPerPage = 8;     // board users per answer of a full read (1..16)
    int timersPerPage = 8;    // weekly timers or special days per answer (1..16)
};

struct UserConfig
{
    int position = 0;
    int type = 0;
    int mode = 0;
    int state = 170;
    QByteArray code; // up to 9 bytes
};

struct TimerConfig
{
    int position = 0;
    int state = 170;
    int mode = 0;
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    int weekdays = 0;
};

struct SpecialDayConfig
{
    int position = 0;
    int mode = 1;
    int year = 0, month = 1, day = 1; // year within its century
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};

// A transmitter that is "pressed" by itself while a board waits for one.
struct TransmitterConfig
{
    QByteArray code;
    int type = 0;
    int afterMs = -1; // -1: never by itself, only through the control channel
};

// One board as a scenario describes it. Values not given keep these defaults.
struct BoardConfig
{
    quint16 address = 0;     // logic address word: class id * 256 + logic address
    int classId = 0;
    QString model;
    QString name;
    QString firmware = QStringLiteral("1.0.0");
    int serial = 1;
    int boardCode = -1;      // status 16 byte 0; -1: the class id
    int gateState = 17;      // closed
    int error = 0;
    int opMode = 0;
    QVector<quint32> counters = {0, 0, 0};
    QVector<int> inputs;
    QVector<int> outputs;
    QMap<QString, int> registers; // key: register id in decimal or register name
    int userCapacity = 100;
    QVector<UserConfig> users;
    int timerCapacity = 16;
    QVector<TimerConfig> timers;
    int specialDayCapacity = 16;
    QVector<SpecialDayConfig> specialDays;
    int password = 0;
    bool passwordEnabled = false;
    QDateTime clock;         // invalid: the host's clock
    TransmitterConfig transmitter;
    int firmwareStore = 0x200000; // bytes the board keeps for an uploaded file
};

struct Scenario
{
    Timings timings;
    QVector<BoardConfig> boards;
    QStringList faults; // fault switches, in the control channel's syntax
};

namespace ScenarioReader {
// Reads a whole scenario file; false with a message naming the place of the fault.
bool fromJson(const QByteArray &json, Scenario *scenario, QString *error);
// One board from the command line: CLASS:MODEL:LOGIC[,key=value...].
bool boardFromText(const QString &text, BoardConfig *board, QString *error);
// An address as "0x5001", "20481" or "80:1" (class:logic).
bool parseAddress(const QString &text, quint16 *address);
QString addressText(quint16 address);
bool parseHexBytes(const QString &text, QByteArray *bytes);
}
