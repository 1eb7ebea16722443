#include "serialdevicewatcher.h"

#include "serialportwatcher.h"

SerialDeviceWatcher::SerialDeviceWatcher(const QStringList &extraPorts, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_extraPorts(extraPorts)
    , m_ports(SerialPortWatcher::presentPorts(extraPorts))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SerialDeviceWatcher::poll);
}

void SerialDeviceWatcher::setEnabled(bool enabled)
{
    if (enabled) {
        m_ports = SerialPortWatcher::presentPorts(m_extraPorts);
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void SerialDeviceWatcher::setExtraPorts(const QStringList &extraPorts)
{
    m_extraPorts = extraPorts;
    poll();
}

void SerialDeviceWatcher::poll()
{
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
