#pragma once

// A local FTP server for tests: one user, one folder, on 127.0.0.1 and a free port. Started on
// demand, stopped when the object goes away.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FtpServer
{
public:
    FtpServer() = default;
    FtpServer(const FtpServer &) = delete;
    FtpServer &operator=(const FtpServer &) = delete;
    ~FtpServer() { stop(); }

    bool start(const QString &dir, const QString &user, const QString &password);
    void stop();

    quint16 port() const { return m_port; }
    // "127.0.0.1:PORT".
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // What the server wrote to its standard output and error since it was last started.
    QByteArray output() const;

private:
    bool waitUntilAccepting();

    QTemporaryDir m_logDir;
    QProcess m_process;
    quint16 m_port = 0;
};
