#include "serialportwatcher.h"

#include <QFileInfo>
#include <QSerialPortInfo>

SerialPortWatcher::SerialPortWatcher(const QString &portName, const QStringList &extraPorts,
                                     int intervalMs, QObject *parent)
    : QObject(parent)
    , m_portName(portName)
    , m_extraPorts(extraPorts)
{
    m_present = presentPorts(m_extraPorts).contains(m_portName);
    connect(&m_timer, &QTimer::timeout, this, &SerialPortWatcher::poll);
    m_timer.start(intervalMs);
}

QStringList SerialPortWatcher::presentPorts(const QStringList &extraPorts)
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    for (const QString &path : extraPorts) {
        if (QFileInfo::exists(path))
            names.append(path);
    }
    return names;
}

void SerialPortWatcher::markRemoved()
{
    if (m_present) {
        m_present = false;
        emit portRemoved();
    }
}

void SerialPortWatcher::poll()
{
    const bool present = presentPorts(m_extraPorts).contains(m_portName);
    if (present == m_present)
        return;
    m_present = present;
    if (present)
        emit portArrived();
    else
        emit portRemoved();
}
