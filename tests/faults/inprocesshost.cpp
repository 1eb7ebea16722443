/*
 * Passes start and stop on to a BackendRunner with the port, link options and timings kept since
 * construction; an invalid harness makes start return false before the runner is touched.
 */
#include "inprocesshost.h"

#include "servicesharness.h"

InProcessBackend::InProcessBackend(ServicesHarness &services, quint16 port, const JZKLinkOptions &link,
                                   const WebTimings &timings)
    : m_services(services), m_port(port), m_link(link), m_timings(timings)
{
}

bool InProcessBackend::start(bool initOnlyConfigXML)
{
    if (!m_services.isValid())
        return false;
    return m_runner.start(m_services.dir(), initOnlyConfigXML, m_link, m_timings, m_port)
           == BackendRunner::Start::Started;
}

void InProcessBackend::stop()
{
    m_runner.stop();
}
