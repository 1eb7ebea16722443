/*
 * Runs one TCP link over a QTcpSocket and keeps retrying when it is lost. Socket errors and
 * disconnects clear the m_connected flag where the link is really down and start the retry timer;
 * its timeouts call connectToServer() again until the connected handler stops it. Incoming bytes
 * are passed on through dataReceived().
 */
#include "tcpclient.h"

#include <QTcpSocket>
#include <QTimer>

static const char *TAG = "TcpClient";

TcpClient::TcpClient(int socketDescriptor, QObject *parent, int reconnectIntervalMs)
    : QObject(parent)
    , m_reconnectIntervalMs(reconnectIntervalMs)
{
    qDebug("[%s]: constructor", TAG);
    m_socket = new QTcpSocket(this);
    // An adopted descriptor is already connected, so the connected handler will not run for it and
    // the flag must be set here.
    if (socketDescriptor >= 0 && m_socket->setSocketDescriptor(socketDescriptor))
        m_connected.storeRelease(1);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpClient::readMessage);
    connect(m_socket, &QTcpSocket::connected, this, &TcpClient::handleSocketConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpClient::handleSocketDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &TcpClient::handleSocketError);
    m_reconnectTimer = new QTimer(this);
    connect(m_reconnectTimer, &QTimer::timeout, this, &TcpClient::reconnectToServer);
}

TcpClient::~TcpClient()
{
    qDebug("[%s]: destructor", TAG);
    // The socket is a child, deleted only by the QObject destructor after this class's part is
    // gone. Closing then may still emit signals, which must no longer reach these slots.
    m_socket->disconnect(this);
    m_reconnectTimer->stop();
}

void TcpClient::setServer(const QString &host, int port)
{
    m_host = host;
    m_port = port;
    connectToServer();
}

bool TcpClient::connectToServer()
{
    if (m_host.isEmpty() || m_port == -1) {
        qWarning("[%s]: Server parameters not initialized!", TAG);
        return false;
    }
    qWarning("[%s]: connectToServer %s:%i", TAG, qPrintable(m_host), m_port);
    m_connected.storeRelease(0);
    // Aborting a live connection emits disconnected at once, so the retry timer may already run
    // while the new attempt starts.
    m_socket->abort();
    m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite,
                            QAbstractSocket::AnyIPProtocol);
    return true;
}

// Returns -1 when not connected, 0 when the socket refuses the data, else the full size, which
// means queued, not yet sent.
qint64 TcpClient::write(const QByteArray &data)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        qWarning("[%s]: Cannot write message to %s, NOT CONNECTED", TAG, qPrintable(m_host));
        return -1;
    }
    qDebug("[%s]: Write message to %s", TAG, qPrintable(m_host));
    // The socket sends from the event loop; waiting here would block the thread that
    // receives every answer.
    return m_socket->write(data) < 0 ? 0 : data.size();
}

bool TcpClient::isReconnecting() const
{
    return m_reconnectTimer->isActive();
}

void TcpClient::readMessage()
{
    QByteArray chunk;
    // TCP keeps no message borders: a chunk may hold part of a message or several, so the receiver
    // must split them.
    while (m_socket->bytesAvailable() > 0)
        chunk.append(m_socket->readAll());
    emit dataReceived(chunk);
}

// The timer repeats, so one start is enough for further attempts at the same interval.
void TcpClient::startReconnectTimer()
{
    // Both the error and the disconnected notice come for one loss: only an idle timer starts.
    if (!m_reconnectTimer->isActive())
        m_reconnectTimer->start(m_reconnectIntervalMs);
}

void TcpClient::handleSocketError(QAbstractSocket::SocketError socketError)
{
    switch (socketError) {
    case QAbstractSocket::ConnectionRefusedError:
        qWarning("[%s]: The connection was refused by the peer", TAG);
        break;
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::HostNotFoundError:
        qWarning("[%s]: The host was not found. Please check the host name and port settings", TAG);
        break;
    default:
        qWarning("[%s]: The following error occurred: %s", TAG, qPrintable(m_socket->errorString()));
        break;
    }
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        m_connected.storeRelease(0);
    startReconnectTimer();
    emit connectToServerError(m_socket->errorString(), uint(socketError));
}

void TcpClient::handleSocketConnected()
{
    m_reconnectTimer->stop();
    // Set before the signal, so that directly connected slots already find the new state.
    m_connected.storeRelease(1);
    emit connected();
}

void TcpClient::handleSocketDisconnected()
{
    m_connected.storeRelease(0);
    startReconnectTimer();
    emit disconnected();
}

void TcpClient::reconnectToServer()
{
    qWarning("[%s]: RE-CONNECTING...", TAG);
    connectToServer();
}
