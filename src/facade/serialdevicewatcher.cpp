#include "serialdevicewatcher.h"

#include "serialportwatcher.h"

SerialDeviceWatcher::SerialDeviceWatcher(const QStringList &extraPorts, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_extraPorts(extraPorts)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SerialDeviceWatcher::poll);
}

void SerialDeviceWatcher::setEnabled(bool enabled)
{
    if (enabled) {
        // The first list is read when it is first asked for, or at the first poll: enumerating
        // the system's terminals takes a while, and the program's start does not wait for it.
        m_read = false;
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

QStringList SerialDeviceWatcher::ports()
{
    if (!m_read) {
        m_ports = SerialPortWatcher::presentPorts(m_extraPorts);
        m_read = true;
        emit portsRead();
    }
    return m_ports;
}

void SerialDeviceWatcher::setExtraPorts(const QStringList &extraPorts)
{
    // What was there before the new paths, so that those of them that exist are reported.
    ports();
    m_extraPorts = extraPorts;
    poll();
}

void SerialDeviceWatcher::poll()
{
    if (!m_read) {
        ports();
        return;
    }
    const QStringList now = SerialPortWatcher::presentPorts(m_extraPorts);
    const QStringList before = m_ports;
    m_ports = now;
    for (const QString &port : before) {
        if (!now.contains(port))
            emit deviceRemoved(port);
    }
    for (const QString &port : now) {
        if (!before.contains(port))
            emit deviceDiscovered(port);
    }
}
