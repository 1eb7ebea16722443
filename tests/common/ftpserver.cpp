/*
 * Runs a Python FTP server as a child process on a loopback port chosen here. start makes up to
 * three attempts, each with a newly requested port and a log file begun afresh, and counts the
 * server as up once waitUntilAccepting gets a TCP connection.
 */
#include "ftpserver.h"

#include "childprocess.h"
#include "servicesharness.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

bool FtpServer::start(const QString &dir, const QString &user, const QString &password)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freeLoopbackPort();
        sendOutputToFile(m_process, m_logDir.filePath(QStringLiteral("output.log")));
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(m_port), "-u", user,
                         "-P", password, "-d", dir});
        // A program that cannot be started will not start on another port either, so this is not
        // retried.
        if (!m_process.waitForStarted(5000))
            return false;
        if (waitUntilAccepting())
            return true;
        stop(); // the port was taken meanwhile: try another one
    }
    return false;
}

QByteArray FtpServer::output() const
{
    return fileContent(m_logDir.filePath(QStringLiteral("output.log")));
}

void FtpServer::stop()
{
    stopProcess(m_process, 3000);
}

bool FtpServer::waitUntilAccepting()
{
    QDeadlineTimer deadline(8000);
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        // Only the connection matters, so the probe is dropped without an FTP exchange.
        if (probe.waitForConnected(200)) {
            probe.abort();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
