#include "timersd.h"

#include "genericutils.h"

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
    int dayPart = 0, monthPart = 0, fullYear = -1; // no year part leaves -1: refused
    GenericUtils::splitToInts(date, QStringLiteral("/"), dayPart, monthPart, fullYear);
    if (fullYear < FirstYear || fullYear > LastYear)
        return false;
    *day = dayPart;
    *month = monthPart;
    *year = fullYear - FirstYear;
    return true;
}
