#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Tells when serial devices arrive on or leave the system, by comparing the board link's list of
// present ports once a period. Paths in extraPorts (pseudo-terminals, which the system does not
// enumerate) count as present while they exist.
class SerialDeviceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SerialDeviceWatcher(const QStringList &extraPorts = QStringList(), int intervalMs = 1000,
                                 QObject *parent = nullptr);

    // Notifications on or off; off, nothing is polled.
    void setEnabled(bool enabled);
    QStringList ports();
    // What was read so far, without reading: empty before the first reading.
    QStringList knownPorts() const { return m_ports; }
    // Other paths that count as present while they exist; those that exist now are reported.
    void setExtraPorts(const QStringList &extraPorts);

signals:
    void deviceDiscovered(const QString &portName);
    void deviceRemoved(const QString &portName);
    // The first list was read (at the first poll or question): knownPorts() was empty before.
    void portsRead();

public slots:
    void poll();

private:
    QStringList m_extraPorts;
    QStringList m_ports;
    bool m_read = false;
    QTimer m_timer;
};
