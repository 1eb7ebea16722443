#include "netlistener.h"

static const char *TAG = "NetListener";

NetListener::NetListener(const QString &host, int port, int socketDescriptor, QObject *parent,
                         int reconnectIntervalMs)
    : JZKLink(parent)
    , m_client(new TcpClient(socketDescriptor, this, reconnectIntervalMs))
{
    connect(m_client, &TcpClient::dataReceived, this, &NetListener::dataReady);
    connect(this, &NetListener::dataReady, this, &JZKLink::bytesReceived);
    connect(m_client, &TcpClient::connected, this, &NetListener::connected);
    connect(m_client, &TcpClient::disconnected, this, &NetListener::disconnected);
    connect(m_client, &TcpClient::connectToServerError, this, &NetListener::onConnectionError);
    connect(this, &NetListener::writeRequest, this, &NetListener::Write);
    m_client->setServer(host, port);
}

NetListener::~NetListener() = default;

bool NetListener::isConnected() const
{
    return m_client->isConnected();
}

qlonglong NetListener::Write(QByteArray data)
{
    return m_client->write(data);
}

void NetListener::connected()
{
    qWarning("[%s]: CONNECTED", TAG);
}

void NetListener::disconnected()
{
    qWarning("[%s]: DISCONNECTED", TAG);
}

void NetListener::onConnectionError(QString descr, uint)
{
    qCritical("[%s]: CONNECTION ERROR %s", TAG, qPrintable(descr));
}
