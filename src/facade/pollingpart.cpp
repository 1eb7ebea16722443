/*
 * Runs one repeating timer per poll kind and turns each tick into a call of the send function
 * given at construction. The automation being polled is stored on the timer itself as a property:
 * start sets it, tick reads it, and stop resets it to -1. The kind of poll indexes both the timers
 * and the table of periods and log names.
 */
#include "pollingpart.h"

#include "facadecore.h"
#include "facadevalues.h"

#include <QTimer>

static const char *TAG = "JZKConnect";

namespace {

struct PollInfo
{
    // In milliseconds, as QTimer::start takes it.
    int period;
    // The request's name in the log lines of start and stop, and of a tick without automation.
    const char *what;
    const char *tickWhat;
};

// Indexed by Poll, so the rows must keep the order of the enumeration.
const PollInfo Polls[PollingPart::PollCount] = {
    {FacadeValues::StateRequestPeriod, "automation state request", "automation state request"},
    {FacadeValues::ManeveursRequestPeriod, "automation maneveurs request", "automation maneveurs request"},
    {FacadeValues::ErrorRequestPeriod, "automation error request", "automation errors request"},
    {FacadeValues::FwUpgradeStateRequestPeriod, "FW upgrade state request", "FW upgrade state request"},
};

const char *const AutomationIdProperty = "automation_id";

} // namespace

PollingPart::PollingPart(FacadeCore &core, std::function<void(Poll, int)> send)
    : m_core(core), m_send(std::move(send))
{
    for (int poll = 0; poll < PollCount; ++poll) {
        // The core's owner is the parent, but the destructor below deletes the timers itself. This
        // part must therefore be destroyed before the owner deletes its children.
        auto *timer = new QTimer(&core.owner);
        timer->setSingleShot(false);
        timer->setProperty(AutomationIdProperty, -1);
        QObject::connect(timer, &QTimer::timeout, &core.owner, [this, poll] { tick(Poll(poll)); });
        m_timers[poll] = timer;
    }
}

PollingPart::~PollingPart()
{
    // The timeout handlers capture this object, so no timer may outlive it.
    for (QTimer *timer : m_timers)
        delete timer;
}

void PollingPart::start(Poll poll, int automationId)
{
    qDebug("[%s]: START %s", TAG, Polls[poll].what);
    // Set before the tick, which reads it. That direct tick sends the first request at once
    // instead of one period later. Starting a running poll switches its automation and restarts
    // the period.
    m_timers[poll]->setProperty(AutomationIdProperty, automationId);
    tick(poll);
    m_timers[poll]->start(Polls[poll].period);
}

void PollingPart::stop(Poll poll)
{
    qDebug("[%s]: STOP %s", TAG, Polls[poll].what);
    m_timers[poll]->stop();
    m_timers[poll]->setProperty(AutomationIdProperty, -1);
}

void PollingPart::tick(Poll poll)
{
    const int id = m_timers[poll]->property(AutomationIdProperty).toInt();
    if (id < 0) {
        qWarning("[%s]: Cannot send %s as ID = %i", TAG, Polls[poll].tickWhat, id);
        return;
    }
    m_send(poll, id);
}

void PollingPart::stopAll()
{
    // Unlike stop, this leaves each timer's automation id in place.
    for (QTimer *timer : m_timers)
        timer->stop();
}
