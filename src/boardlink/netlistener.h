#pragma once

#include "tcpclient.h"

#include <QByteArray>
#include <QObject>

// The driver's face of the TCP link: relays received bytes and connection events, and
// carries frames from request threads into the thread of the socket (writeRequest is
// connected to Write, so an emission from another thread becomes a queued call).
class NetListener : public QObject
{
    Q_OBJECT

public:
    NetListener(const QString &host, int port, int socketDescriptor = -1, QObject *parent = nullptr,
                int reconnectIntervalMs = TcpClient::DefaultReconnectIntervalMs);
    ~NetListener() override;

    bool isConnected() const;
    TcpClient *client() const { return m_client; }

public slots:
    qlonglong Write(QByteArray data);

signals:
    void dataReady(QByteArray data);
    void writeRequest(QByteArray data);

private slots:
    void connected();
    void disconnected();
    void onConnectionError(QString descr, uint errorCode);

private:
    TcpClient *m_client;
};
