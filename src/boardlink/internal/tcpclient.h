#pragma once

#include <QAbstractSocket>
#include <QAtomicInt>
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// The TCP connection to the gateway: connects to the configured address, reconnects on a
// timer while the connection is down, hands on every readiness notice as one chunk and
// writes frames. Lives in one thread (the main one); isConnected may be asked from any.
class TcpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultReconnectIntervalMs = 20000;

    explicit TcpClient(int socketDescriptor = -1, QObject *parent = nullptr,
                       int reconnectIntervalMs = DefaultReconnectIntervalMs);
    ~TcpClient() override;

    void setServer(const QString &host, int port);
    bool connectToServer();
    // -1 not connected, 0 the socket refused the bytes, else their count. Never waits.
    qint64 write(const QByteArray &data);
    bool isConnected() const { return m_connected.loadAcquire() != 0; }
    bool isReconnecting() const;

signals:
    void connectToServerError(QString descr, uint errorCode);
    void connected();
    void disconnected();
    void dataReceived(QByteArray data);

private slots:
    void readMessage();
    void handleSocketError(QAbstractSocket::SocketError socketError);
    void handleSocketConnected();
    void handleSocketDisconnected();
    void reconnectToServer();

private:
    void startReconnectTimer();

    QTcpSocket *m_socket = nullptr;
    QString m_host;
    int m_port = -1;
    QTimer *m_reconnectTimer = nullptr;
    int m_reconnectIntervalMs;
    QAtomicInt m_connected;
};
