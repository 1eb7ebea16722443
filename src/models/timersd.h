#pragma once

#include <QObject>
#include <QString>

// One special day of a timer board: a date with a mode of its own, and for the custom mode a
// period of that day. The year is held as years since 2000, as the board keeps it.
class TimerSD : public QObject
{
    Q_OBJECT

public:
    enum TimerSDMode { TIMERSD_MODE_DISABLED = 0, TIMERSD_MODE_ENABLED = 1, TIMERSD_MODE_CUSTOM = 2 };
    Q_ENUM(TimerSDMode)

    // The board stores the year as two decimal digits after 2000.
    static constexpr int FirstYear = 2000;
    static constexpr int LastYear = 2099;

    TimerSD(int position, int mode, int year, int month, int day, int sHour, int sMin, int eHour,
            int eMin, QObject *parent = nullptr);

    int position() const { return m_position; }
    int mode() const { return m_mode; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int sHour() const { return m_sHour; }
    int sMin() const { return m_sMin; }
    int eHour() const { return m_eHour; }
    int eMin() const { return m_eMin; }

    void setPosition(int position) { m_position = position; }
    void setMode(int mode) { m_mode = mode; }
    void setYear(int year) { m_year = year; }
    void setMonth(int month) { m_month = month; }
    void setDay(int day) { m_day = day; }
    void setSHour(int sHour) { m_sHour = sHour; }
    void setSMin(int sMin) { m_sMin = sMin; }
    void setEHour(int eHour) { m_eHour = eHour; }
    void setEMin(int eMin) { m_eMin = eMin; }

    // Day, month and stored year (years since 2000) of a "day/month/year" text. False, with the
    // outputs untouched, when the year is missing or outside FirstYear .. LastYear: such a date
    // must not reach the board as another year.
    static bool splitDate(const QString &date, int *day, int *month, int *year);

private:
    int m_position;
    int m_mode;
    int m_year;
    int m_month;
    int m_day;
    int m_sHour;
    int m_sMin;
    int m_eHour;
    int m_eMin;
};
