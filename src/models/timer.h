#pragma once

#include <QObject>
#include <QString>

// One weekly program of a timer board: a window of the day on chosen weekdays that drives one
// board output or function.
class Timer : public QObject
{
    Q_OBJECT

public:
    enum TimerStates { STATE_NOT_ACTIVE = 0, STATE_ACTIVE = 170 };
    Q_ENUM(TimerStates)

    Timer(int position, int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask,
          const QString &name, QObject *parent = nullptr);

    int position() const { return m_position; }
    int state() const { return m_state; }
    int mode() const { return m_mode; }
    int sHour() const { return m_sHour; }
    int sMin() const { return m_sMin; }
    int eHour() const { return m_eHour; }
    int eMin() const { return m_eMin; }
    // Bit 0 Monday ... bit 6 Sunday, bit 7 the special days.
    int wMask() const { return m_wMask; }
    QString name() const { return m_name; }

    void setPosition(int position) { m_position = position; }
    void setState(int state) { m_state = state; }
    void setMode(int mode) { m_mode = mode; }
    void setSHour(int sHour) { m_sHour = sHour; }
    void setSMin(int sMin) { m_sMin = sMin; }
    void setEHour(int eHour) { m_eHour = eHour; }
    void setEMin(int eMin) { m_eMin = eMin; }
    void setWMask(int wMask) { m_wMask = wMask; }
    void setName(const QString &name) { m_name = name; }

    // Hours and minutes of an "HH:MM" text; a missing or non-numeric part gives 0, a third part
    // (seconds) is ignored.
    static void splitTime(const QString &time, int *hour, int *minute);

private:
    int m_position;
    int m_state;
    int m_mode;
    int m_sHour;
    int m_sMin;
    int m_eHour;
    int m_eMin;
    int m_wMask;
    QString m_name;
};
