#pragma once

#include "messageids.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <array>

class FacadeCore;

// The weekly-timer and special-day requests (with the texts of times and dates the forms give),
// the values a modify keeps until its answer, and the answers that fill the two models and the
// timer form.
class TimersPart
{
public:
    explicit TimersPart(FacadeCore &core);

    void getTimersInfo(int automationId);
    void addTimer(int automationId, int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask);
    void addTimer(int automationId, int state, int mode, const QString &sTime, const QString &eTime,
                  int wMask);
    void modifyTimer(int automationId, int position, int state, int mode, int sHour, int sMin, int eHour,
                     int eMin, int wMask);
    void modifyTimer(int automationId, int position, int state, int mode, const QString &sTime,
                     const QString &eTime, int wMask);
    void removeTimer(int automationId, int position);
    void removeAllTimers(int automationId);
    void getAllTimers(int automationId);

    void getSDInfo(int automationId);
    void addSD(int automationId, int mode, int year, int month, int day, int sHour, int sMin, int eHour,
               int eMin);
    void addSD(int automationId, int mode, const QString &date, const QString &sTime, const QString &eTime);
    void modifySD(int automationId, int position, int mode, int year, int month, int day, int sHour, int sMin,
                  int eHour, int eMin);
    void modifySD(int automationId, int position, int mode, const QString &date, const QString &sTime,
                  const QString &eTime);
    void removeSD(int automationId, int position);
    void removeAllSD(int automationId);
    void getAllSD(int automationId);

private:
    void addRoutes();
    void send(int automationId, const char *actionId, const QVariantMap &body, MessageIds::Id msgId,
              int request = -1);

    FacadeCore &m_core;
    // The values of the modify requests under way, by their request numbers (the oldest first),
    // each applied on its own answer.
    using TimerValues = std::array<int, 8>;
    using SDValues = std::array<int, 9>;
    QMap<int, TimerValues> m_pendingTimers;
    QMap<int, SDValues> m_pendingSD;
};
