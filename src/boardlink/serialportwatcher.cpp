#include "serialportwatcher.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

SerialPortInventory::SerialPortInventory(const QString &deviceFolder, Enumerator enumerate, Clock clock,
                                         FolderStamp stamp)
    : m_folder(deviceFolder)
    , m_enumerate(std::move(enumerate))
    , m_clock(std::move(clock))
    , m_stamp(stamp ? std::move(stamp) : FolderStamp(&SerialPortInventory::folderStamp))
{
    if (!m_clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        m_clock = [started] { return started->elapsed(); };
    }
}

qint64 SerialPortInventory::folderStamp(const QString &folder)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#else
    Q_UNUSED(folder)
    return -1;
#endif
}

QStringList SerialPortInventory::ports()
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    const qint64 stamp = m_stamp(m_folder);
    // The first reading is no change: only what happens after it keeps the readings fresh.
    if (stamp != m_lastStamp) {
        if (m_read) {
            m_changed = true;
            m_changedAt = now;
        }
        m_lastStamp = stamp;
    }
    const bool settled = !m_changed || now - m_changedAt >= SettleMs;
    const bool fresh = m_read && stamp >= 0 && settled && now - m_readAt < MaxAgeMs;
    if (!fresh) {
        m_ports = m_enumerate();
        m_read = true;
        m_readAt = now;
    }
    return m_ports;
}

SerialPortInventory &SerialPortInventory::system()
{
    static SerialPortInventory inventory(QStringLiteral("/dev"), [] {
        QStringList names;
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports)
            names.append(info.portName());
        return names;
    });
    return inventory;
}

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
    QStringList names = SerialPortInventory::system().ports();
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
