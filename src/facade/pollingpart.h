#pragma once

#include <functional>

class FacadeCore;
class QTimer;

// The four polling timers: the automation's state, maneuver counters and errors, and the
// firmware upgrade's state. Each tick sends one request for the timer's automation, whether or
// not the previous answer has come.
class PollingPart
{
public:
    enum Poll { State, Maneveurs, Errors, FwUpgradeState, PollCount };

    // send: the request of a poll for an automation.
    PollingPart(FacadeCore &core, std::function<void(Poll, int)> send);
    ~PollingPart();

    void start(Poll poll, int automationId);
    void stop(Poll poll);
    // One tick: the poll's request for its automation, when it has one.
    void tick(Poll poll);
    void stopAll();

private:
    FacadeCore &m_core;
    std::function<void(Poll, int)> m_send;
    // Each timer holds its automation as its property "automation_id" (-1: none).
    QTimer *m_timers[PollCount];
};
