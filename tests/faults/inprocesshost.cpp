#include "inprocesshost.h"

#include "servicesharness.h"
#include "webserver.h"
#include "webservices.h"


InProcessBackend::InProcessBackend(ServicesHarness &services, quint16 port, const JZKLinkOptions &link,
                                   const WebTimings &timings)
    : m_services(services), m_port(port), m_link(link), m_timings(timings)
{
}

InProcessBackend::~InProcessBackend()
{
    stop();
}

bool InProcessBackend::start(bool initOnlyConfigXML)
{
    if (m_server || !m_services.initialize(initOnlyConfigXML))
        return false;
    m_server = std::make_unique<WebServer>(m_services.dir(), QStringLiteral("config.xml"), true, m_link,
                                           SessionList::Clock());
    m_listener = std::make_unique<WebServices>(m_server.get(), m_timings);
    return m_listener->start(m_port);
}

void InProcessBackend::stop()
{
    if (m_listener)
        m_listener->stop();
    m_listener.reset();
    m_server.reset();
}
