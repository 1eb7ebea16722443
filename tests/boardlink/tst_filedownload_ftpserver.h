/*
 * Runs pyftpdlib as a child process and returns success from start() only once its port takes
 * connections. start() asks freePort() for a port, launches the process and polls it through
 * waitUntilAccepting(); if that fails it stops the process and tries again with a new port.
 * address() and port() give the port of the latest attempt, so they are meaningful after a
 * successful start().
 */
#ifndef TST_FILEDOWNLOAD_FTPSERVER_H
#define TST_FILEDOWNLOAD_FTPSERVER_H

// A local FTP server for tests: one user, one folder, on 127.0.0.1 and a free
// port. Started on demand, stopped when the object goes away.

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

class LocalFtpServer
{
public:
    LocalFtpServer() = default;
    LocalFtpServer(const LocalFtpServer &) = delete;
    LocalFtpServer &operator=(const LocalFtpServer &) = delete;
    ~LocalFtpServer() { stop(); }

    bool start(const QString &dir, const QString &user, const QString &password)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            serverPort = freePort();
            proc.setProcessChannelMode(QProcess::MergedChannels);
            proc.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("pyftpdlib"),
                        QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                        QStringLiteral("-p"), QString::number(serverPort),
                        QStringLiteral("-u"), user, QStringLiteral("-P"), password,
                        QStringLiteral("-d"), dir});
            // If the interpreter cannot be launched at all, another port would not help, so there
            // is no further attempt.
            if (!proc.waitForStarted(5000))
                return false;
            if (waitUntilAccepting())
                return true;
            stop(); // the port was taken meanwhile: try another one
        }
        return false;
    }

    void stop()
    {
        // Makes a second call harmless, such as the destructor's after an explicit stop().
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.terminate();
        if (!proc.waitForFinished(3000)) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    quint16 port() const { return serverPort; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort); }
    QByteArray output() { return proc.readAll(); }

    // The probe gives the port back on return, so another process may take it before the server
    // does; the repeated attempts in start() cover that.
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

private:
    bool waitUntilAccepting()
    {
        QDeadlineTimer deadline(8000);
        while (!deadline.hasExpired()) {
            if (proc.state() != QProcess::Running)
                return false;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, serverPort);
            // A completed connection is proof enough; it is dropped at once, without an FTP login.
            if (probe.waitForConnected(200)) {
                probe.abort();
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    QProcess proc;
    quint16 serverPort = 0;
};

#endif // TST_FILEDOWNLOAD_FTPSERVER_H
