#pragma once

#include "backendrunner.h"

#include <QStringList>

#include <functional>

class FacadeCore;

// The back end inside the process: started, stopped and restarted on the main thread by the
// one start sequence of BackendRunner; everything else reaches it over HTTP. A failed start
// leaves it stopped and keeps requests away from its port until a start works.
class BackendControl
{
public:
    // configRead: what is built from the link settings just read, before the back end exists;
    // stopping: what must end before the back end goes (a batch sending into it).
    BackendControl(FacadeCore &core, std::function<void()> configRead, std::function<void()> stopping);

    // Begins reading the data folder's services data on a thread of its own; the next start
    // takes that read when the files are still the ones it read.
    void prepare();
    // Waits for that read to end (a shutdown before the back end started).
    void waitForPreparation() { m_runner.waitForPreparation(); }
    bool start(bool initOnlyConfigXML);
    bool stop();
    void restart();
    // What the user is told when a start failed for reason: what went wrong and what to check.
    QString startFailureText(const QString &reason) const;
    bool isRunning() const { return m_runner.isRunning(); }
    void onApplicationStateChanged(int state);

    // Serial devices the system does not list (pseudo-terminals), which the back end's serial
    // link may open too; taken at the next start.
    QStringList extraSerialPorts;

private:
    FacadeCore &m_core;
    std::function<void()> m_configRead;
    std::function<void()> m_stopping;
    BackendRunner m_runner{"JZKConnect"};
    bool m_activatedOnce = false;
};
