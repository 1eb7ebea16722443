#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// The system's serial ports as the enumerator lists them, read again only when the device
// folder changed since the last reading (for a short while after a change, since the kernel
// takes a device out of the folder a moment before it leaves the enumeration), and at least
// once a minute. The enumerator walks every terminal device of the system, which costs far more
// than a look at the folder's modification time; the watchers ask once a second.
class SerialPortInventory
{
public:
    using Enumerator = std::function<QStringList()>;
    // Milliseconds from any fixed point; the modification time in nanoseconds, or -1 when the
    // folder cannot be read (then every call enumerates).
    using Clock = std::function<qint64()>;
    using FolderStamp = std::function<qint64(const QString &folder)>;

    SerialPortInventory(const QString &deviceFolder, Enumerator enumerate, Clock clock = Clock(),
                        FolderStamp stamp = FolderStamp());

    QStringList ports();

    // The one the watchers share: /dev and the framework's enumerator.
    static SerialPortInventory &system();
    static qint64 folderStamp(const QString &folder);

    // After a change of the folder, readings stay fresh this long; without one, this is the
    // longest a reading is kept.
    static constexpr qint64 SettleMs = 2000;
    static constexpr qint64 MaxAgeMs = 60000;

private:
    QMutex m_mutex;
    QString m_folder;
    Enumerator m_enumerate;
    Clock m_clock;
    FolderStamp m_stamp;
    QStringList m_ports;
    bool m_read = false;
    qint64 m_lastStamp = -1;
    bool m_changed = false;
    qint64 m_changedAt = 0;
    qint64 m_readAt = 0;
};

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
