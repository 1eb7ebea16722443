#pragma once

#include "jzklink.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QStringList>

#include <mutex>

class SerialPortWatcher;

// The driver's link over a serial port: fixed line settings, every readiness notice handed
// on as one chunk, frames written on the port's own thread, arrival and removal of the
// configured port reported. Knows nothing of frames.
class portlistener : public JZKLink
{
    Q_OBJECT

public:
    static constexpr int DefaultBaudRate = 38400;

    // extraPorts: paths the system enumerator does not list (pseudo-terminals) that count as
    // present while they exist; watchIntervalMs: how often the port list is compared.
    portlistener(const QString &portName, int baudRate, const QStringList &extraPorts = {},
                 int watchIntervalMs = 1000);
    ~portlistener() override;

    bool openPort();
    void closePort();
    // Any thread. On the port's thread the write is made at once and its result returned;
    // from another thread it is queued to the port's thread (never waited for) and counts
    // as written when the port is open. 0 when it cannot be written.
    qint64 write(const QByteArray &data);
    bool isOpen() const { return m_opened.loadAcquire() != 0; }

    // The link's face: the same operations; dataReady, deviceRemoved and deviceDiscovered
    // are also bytesReceived, lost and arrived.
    bool open() override { return openPort(); }
    void close() override { closePort(); }
    bool isUp() const override { return isOpen(); }
    qint64 writeBytes(const QByteArray &data) override { return write(data); }

signals:
    void dataReady(QByteArray data);
    void deviceDiscovered();
    void deviceRemoved();

private slots:
    void onReadyRead();
    void onErrorOccurred(QSerialPort::SerialPortError error);

private:
    qint64 writeNow(const QByteArray &data);
    // Called through the event queue by name, so that the queued call is made and read
    // inside Qt alone.
    Q_INVOKABLE void writeQueued();

    QSerialPort *m_port = nullptr;
    SerialPortWatcher *m_watcher = nullptr;
    QAtomicInt m_opened;
    QString m_portName;
    int m_baudRate;
    QStringList m_extraPorts;
    // Frames handed over by other threads, written in order on the port's thread. The hand-over
    // is guarded by a standard mutex, which the thread sanitizer follows (Qt's own event queue
    // lock it cannot see).
    std::mutex m_queueMutex;
    QList<QByteArray> m_queue;
};
