#pragma once

// The back end inside the test's own process, started and stopped the way the program's facade
// does it: SharedData::initialize, then WebServer, then the WebServices listener; stopping
// closes the listener, deletes it (which waits for its request threads) and then the web
// server with its driver. The main thread must keep serving events meanwhile, as the
// program's does: board bytes arrive there.

#include "jzkdriver.h"
#include "webtimings.h"

#include <memory>

class ServicesHarness;
class WebServer;
class WebServices;

class InProcessBackend
{
public:
    InProcessBackend(ServicesHarness &services, quint16 port, const JZKLinkOptions &link = JZKLinkOptions(),
                     const WebTimings &timings = WebTimings());
    ~InProcessBackend();

    // initOnlyConfigXML as the facade passes it: false at the first start, true at a restart.
    bool start(bool initOnlyConfigXML);
    void stop();
    WebServer *server() const { return m_server.get(); }
    WebServices *listener() const { return m_listener.get(); }

private:
    ServicesHarness &m_services;
    const quint16 m_port;
    const JZKLinkOptions m_link;
    const WebTimings m_timings;
    std::unique_ptr<WebServer> m_server;
    std::unique_ptr<WebServices> m_listener;
};
