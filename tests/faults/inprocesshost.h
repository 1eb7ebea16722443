#pragma once

// The back end inside the test's own process, started and stopped by the program's own
// BackendRunner on the harness's data folder. The main thread must keep serving events
// meanwhile, as the program's does: board bytes arrive there.

#include "backendrunner.h"

class ServicesHarness;

class InProcessBackend
{
public:
    InProcessBackend(ServicesHarness &services, quint16 port, const JZKLinkOptions &link = JZKLinkOptions(),
                     const WebTimings &timings = WebTimings());

    // initOnlyConfigXML as the facade passes it: false at the first start, true at a restart.
    bool start(bool initOnlyConfigXML);
    void stop();
    WebServer *server() const { return m_runner.server(); }
    WebServices *listener() const { return m_runner.listener(); }

private:
    ServicesHarness &m_services;
    const quint16 m_port;
    const JZKLinkOptions m_link;
    const WebTimings m_timings;
    BackendRunner m_runner{"InProcessBackend"};
};
