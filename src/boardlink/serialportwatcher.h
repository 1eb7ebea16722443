#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Tells when one serial port appears on or disappears from the system. The system's
// enumerator is polled (default once a second); paths in extraPorts count as present while
// the file exists, since pseudo-terminals are not enumerated.
class SerialPortWatcher : public QObject
{
    Q_OBJECT

public:
    SerialPortWatcher(const QString &portName, const QStringList &extraPorts,
                      int intervalMs = 1000, QObject *parent = nullptr);

    // Names of the serial ports present now: the enumerated ones, then the existing extra paths.
    static QStringList presentPorts(const QStringList &extraPorts);
    // A failing port (a resource error) counts as removed until the poll sees it again.
    void markRemoved();

signals:
    void portArrived();
    void portRemoved();

private slots:
    void poll();

private:
    QString m_portName;
    QStringList m_extraPorts;
    bool m_present = false;
    QTimer m_timer;
};
