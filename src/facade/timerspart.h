#pragma once

#include "messageids.h"

#include <QString>
#include <QVariantMap>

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
    void send(int automationId, const char *actionId, const QVariantMap &body, MessageIds::Id msgId);

    FacadeCore &m_core;
    // The values of the last modify requests, applied on their answers.
    int m_pendingTimer[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int m_pendingSD[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
