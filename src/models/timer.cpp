#include "timer.h"

#include "genericutils.h"

Timer::Timer(int position, int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask,
             const QString &name, QObject *parent)
    : QObject(parent)
    , m_position(position)
    , m_state(state)
    , m_mode(mode)
    , m_sHour(sHour)
    , m_sMin(sMin)
    , m_eHour(eHour)
    , m_eMin(eMin)
    , m_wMask(wMask)
    , m_name(name)
{
}

void Timer::splitTime(const QString &time, int *hour, int *minute)
{
    int seconds = 0;
    *hour = 0;
    *minute = 0;
    GenericUtils::splitToInts(time, QStringLiteral(":"), *hour, *minute, seconds);
}
