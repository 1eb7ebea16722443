#pragma once

#include <QString>

class FacadeCore;
struct Answer;
class QDateTime;
class QTimeZone;

// The board's PIN (read, written, and compared with what the user types) and its clock, set from a
// given moment or from the PC's. The PIN read last is the face's currAutomationPassword, which the
// PIN page shows and edits; it is never logged, and the request that writes it is masked in traces.
class PinClock
{
public:
    explicit PinClock(FacadeCore &core);

    void readPassword(int automationId);
    void writePassword(int automationId, int password, int enabled);
    bool checkPassword(const QString &pin) const;
    void writeClock(int automationId, int use_dst, int in_dst, int year, int month, int day, int dayOfWeek,
                    int hours, int minutes, int seconds);
    void writeClockAt(int automationId, const QDateTime &localTime, const QTimeZone &zone);

    void setPasswordEnabled(int enabled);
    void setPassword(int password);

    // -1 until read.
    int passwordEnabled = -1;
    int password = -1;

private:
    void passwordAnswer(Answer &answer);

    FacadeCore &m_core;
};
