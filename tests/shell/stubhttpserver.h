#pragma once

// A loopback HTTP(S) server for the client tests: records each request and answers every one
// with the same status and body, or stays silent. With a certificate and key it speaks TLS only.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QTcpSocket;

class StubHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QByteArray head;
        QByteArray body;
    };

    explicit StubHttpServer(QObject *parent = nullptr);
    bool listenLoopback();
    QString baseUrl(const QString &scheme = QStringLiteral("http")) const;
    QString hostAndPort() const;

    void setAnswer(int status, const QByteArray &body, const QByteArray &contentType = "application/json");
    void setSilent(bool silent) { m_silent = silent; }
    void setTls(const QSslCertificate &certificate, const QSslKey &key);

    const QList<Request> &requests() const { return m_requests; }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readFrom(QTcpSocket *socket);

    QList<Request> m_requests;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType;
    bool m_silent = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
