/*
 * Accepts loopback connections, gathers each request and answers it with the status, body and
 * content type last set. incomingConnection() makes a plain or TLS socket whose readyRead leads to
 * readFrom(), which waits for a complete request before it records, signals and replies. The
 * settings are read when used, so setTls() has to precede the connection it is meant for.
 */
#include "stubhttpserver.h"

#include <QSslSocket>

namespace {
// Each socket carries its own unfinished bytes under this name, so parallel connections don't mix.
const char BufferProperty[] = "stub_buffer";
}

StubHttpServer::StubHttpServer(QObject *parent) : QTcpServer(parent) {}

bool StubHttpServer::listenLoopback()
{
    // Port 0 lets the system pick a free port; serverPort() tells which.
    return listen(QHostAddress::LocalHost, 0);
}

QString StubHttpServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

QString StubHttpServer::baseUrl(const QString &scheme) const
{
    return scheme + QStringLiteral("://") + hostAndPort();
}

void StubHttpServer::setAnswer(int status, const QByteArray &body, const QByteArray &contentType)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
}

void StubHttpServer::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

void StubHttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket;
    if (m_certificate.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *tls = new QSslSocket(this);
        tls->setSocketDescriptor(descriptor);
        tls->setLocalCertificate(m_certificate);
        tls->setPrivateKey(m_key);
        tls->startServerEncryption();
        socket = tls;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void StubHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray buffer = socket->property(BufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(BufferProperty, buffer);
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    // Keeps the last header's line break, so the search for the first line's end succeeds even
    // without headers.
    request.head = buffer.left(headEnd + 2);
    // Stays 0 without a Content-Length, so a plain GET is complete at the blank line.
    int length = 0;
    for (const QByteArray &line : request.head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toInt();
    }
    // With the blank line found at 100 and a length of 20, 124 bytes are needed.
    if (buffer.size() < headEnd + 4 + length)
        return;
    const QList<QByteArray> first = request.head.left(request.head.indexOf("\r\n")).split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    request.body = buffer.mid(headEnd + 4, length);
    socket->setProperty(BufferProperty, QByteArray());
    m_requests.append(request);
    emit requestReceived();
    if (m_silent)
        return;
    QByteArray answer =
        "HTTP/1.1 " + QByteArray::number(m_status) + " Stub\r\nContent-Type: " + m_contentType +
        "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
    socket->write(answer);
    // Closes only after the pending answer is written.
    socket->disconnectFromHost();
}
