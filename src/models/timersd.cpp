#include "timersd.h"

#include <QStringList>

TimerSD::TimerSD(int position, int mode, int year, int month, int day, int sHour, int sMin, int eHour,
                 int eMin, QObject *parent)
    : QObject(parent)
    , m_position(position)
    , m_mode(mode)
    , m_year(year)
    , m_month(month)
    , m_day(day)
    , m_sHour(sHour)
    , m_sMin(sMin)
    , m_eHour(eHour)
    , m_eMin(eMin)
{
}

bool TimerSD::splitDate(const QString &date, int *day, int *month, int *year)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    bool yearOk = false;
    const int fullYear = parts.value(2).toInt(&yearOk);
    if (!yearOk || fullYear < FirstYear || fullYear > LastYear)
        return false;
    *day = parts.value(0).toInt();
    *month = parts.value(1).toInt();
    *year = fullYear - FirstYear;
    return true;
}
