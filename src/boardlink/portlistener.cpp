#include "portlistener.h"

#include "serialportwatcher.h"

#include <QThread>

static const char *TAG = "PortListener";

portlistener::portlistener(const QString &portName, int baudRate, const QStringList &extraPorts,
                           int watchIntervalMs)
    : m_portName(portName)
    , m_baudRate(baudRate)
    , m_extraPorts(extraPorts)
{
    qDebug("[%s]: Create port listener on %s@%i", TAG, qPrintable(portName), baudRate);
    m_port = new QSerialPort(portName, this);
    if (baudRate <= 0) {
        // The port would never open; the settings' default rate is the likelier one.
        qWarning("[%s]: baud rate %i invalid, using %i", TAG, baudRate, DefaultBaudRate);
        m_baudRate = DefaultBaudRate;
    }
    m_port->setBaudRate(m_baudRate);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    connect(m_port, &QSerialPort::readyRead, this, &portlistener::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, &portlistener::onErrorOccurred);

    m_watcher = new SerialPortWatcher(portName, extraPorts, watchIntervalMs, this);
    connect(m_watcher, &SerialPortWatcher::portArrived, this, &portlistener::deviceDiscovered);
    connect(m_watcher, &SerialPortWatcher::portRemoved, this, &portlistener::deviceRemoved);
    connect(this, &portlistener::dataReady, this, &JZKLink::bytesReceived);
    connect(this, &portlistener::deviceRemoved, this, &JZKLink::lost);
    connect(this, &portlistener::deviceDiscovered, this, &JZKLink::arrived);

    openPort();
}

portlistener::~portlistener()
{
    qDebug("[%s]: destructor", TAG);
    m_port->disconnect();
    m_port->close();
    m_opened.storeRelease(0);
}

bool portlistener::openPort()
{
    const QStringList ports = SerialPortWatcher::presentPorts(m_extraPorts);
    for (const QString &name : ports) {
        qDebug("[%s]: Available port: %s", TAG, qPrintable(name));
        if (name != m_portName)
            continue;
        if (m_port->isOpen())
            m_port->close();
        m_port->clearError();
        if (m_port->open(QIODevice::ReadWrite)) {
            qDebug("[%s]: listening for data on %s@%i", TAG, qPrintable(m_portName), m_baudRate);
            m_opened.storeRelease(1);
            return true;
        }
        qCritical("[%s]: device failed to open: %s", TAG, qPrintable(m_port->errorString()));
        m_opened.storeRelease(0);
        return false;
    }
    qCritical("[%s]: cannot open, port %s is not available", TAG, qPrintable(m_portName));
    m_opened.storeRelease(0);
    return false;
}

void portlistener::closePort()
{
    m_opened.storeRelease(0);
    m_port->close();
}

qint64 portlistener::write(const QByteArray &data)
{
    if (QThread::currentThread() == thread())
        return writeNow(data);
    if (!isOpen())
        return 0;
    // QSerialPort is not thread-safe: the port's own thread writes, the caller does not wait.
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.append(data);
    }
    QMetaObject::invokeMethod(this, "writeQueued", Qt::QueuedConnection);
    return data.size();
}

void portlistener::writeQueued()
{
    QList<QByteArray> frames;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        frames.swap(m_queue);
    }
    for (const QByteArray &frame : qAsConst(frames))
        writeNow(frame);
}

qint64 portlistener::writeNow(const QByteArray &data)
{
    if (!isOpen())
        return 0;
    const qint64 written = m_port->write(data);
    if (written != data.size()) {
        qWarning("[%s]: write to %s failed: %s", TAG, qPrintable(m_portName),
                 qPrintable(m_port->errorString()));
        return 0;
    }
    return written;
}

void portlistener::onReadyRead()
{
    QByteArray chunk;
    while (m_port->bytesAvailable() > 0)
        chunk.append(m_port->readAll());
    emit dataReady(chunk);
}

void portlistener::onErrorOccurred(QSerialPort::SerialPortError error)
{
    // The adapter went away under an open port: treat it as removal.
    if (error == QSerialPort::ResourceError && isOpen()) {
        qWarning("[%s]: port %s failed: %s", TAG, qPrintable(m_portName),
                 qPrintable(m_port->errorString()));
        m_watcher->markRemoved();
    }
}
