#pragma once

#include "jzklink.h"
#include "tcpclient.h"

#include <QByteArray>
#include <QObject>

// The driver's face of the TCP link: relays received bytes and connection events, and
// carries frames from request threads into the thread of the socket (writeRequest is
// connected to Write, so an emission from another thread becomes a queued call).
class NetListener : public JZKLink
{
    Q_OBJECT

public:
    NetListener(const QString &host, int port, int socketDescriptor = -1, QObject *parent = nullptr,
                int reconnectIntervalMs = TcpClient::DefaultReconnectIntervalMs);
    ~NetListener() override;

    bool isConnected() const;

    // The link's face. The client connects, and after a loss reconnects, by itself: opening
    // and closing leave it to that. Writes are queued to the socket's thread (writeRequest);
    // received bytes are also bytesReceived.
    bool open() override { return true; }
    void close() override {}
    bool isUp() const override { return isConnected(); }
    qint64 writeBytes(const QByteArray &data) override
    {
        emit writeRequest(data);
        return data.size();
    }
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
