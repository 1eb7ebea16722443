/*
 * Runs boardsim with its port file and frame log in a temporary folder. start() must succeed
 * first, since it learns from the port file the two ports that tcpPort() and command() use. After
 * that the test talks to the process through a fresh control connection per command and reads the
 * traffic back from the log.
 */
#ifndef TST_UPLOAD_SIM_H
#define TST_UPLOAD_SIM_H

// The board simulator as a child process of a test: listens on free loopback
// ports, logs every frame to a file the test reads back, and takes control
// commands (faults, board settings) while it runs.

#include "jzkpacket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

class BoardSimProcess
{
public:
    BoardSimProcess() = default;
    BoardSimProcess(const BoardSimProcess &) = delete;
    BoardSimProcess &operator=(const BoardSimProcess &) = delete;
    ~BoardSimProcess() { stop(); }

    bool start(const QStringList &arguments)
    {
        if (!work.isValid())
            return false;
        QStringList args = arguments;
        // Port 0 lets the system pick free ports, so the real numbers are known only once the
        // simulator has written them to the port file.
        args << QStringLiteral("--tcp") << QStringLiteral("0")
             << QStringLiteral("--control-port") << QStringLiteral("0")
             << QStringLiteral("--port-file") << work.filePath(QStringLiteral("ports"))
             << QStringLiteral("--frame-log") << work.filePath(QStringLiteral("frames.log"));
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QStringLiteral(JZK_BIN_DIR "/boardsim"), args);
        if (!proc.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        // Polls every 20 ms for up to 10 s, but gives up at once when the process exits early, as
        // it then has no ports to offer.
        while (!deadline.hasExpired() && proc.state() == QProcess::Running) {
            if (readPorts())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    void stop()
    {
        // Makes a second call harmless, such as the destructor's after a test has already stopped
        // the simulator.
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.terminate();
        if (!proc.waitForFinished(3000)) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    quint16 tcpPort() const { return tcp; }
    QByteArray output() { return proc.readAll(); }

    // One control command; its one-line reply ("ok ..." or "error ...").
    QString command(const QString &line)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, control);
        if (!socket.waitForConnected(3000))
            return QStringLiteral("error: no control channel");
        socket.write(line.toUtf8() + '\n');
        QDeadlineTimer deadline(5000);
        // If no full line comes within about 5 s, the reply is whatever has arrived, possibly an
        // empty string, so callers should test for the expected start.
        while (!socket.canReadLine() && !deadline.hasExpired())
            socket.waitForReadyRead(100);
        return QString::fromUtf8(socket.readLine()).trimmed();
    }

    // The requests the boards received, in order, as logged ("rx" lines);
    // unanswered marks requests the simulator left without an answer.
    QList<JZKPacket> requests(QList<bool> *unanswered = nullptr) const
    {
        QList<JZKPacket> packets;
        QFile log(work.filePath(QStringLiteral("frames.log")));
        if (!log.open(QIODevice::ReadOnly))
            return packets;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Skips short lines, including the empty one after the last newline, and frames in the
            // other direction.
            if (fields.size() < 5 || fields.at(1) != "rx")
                continue;
            packets << JZKPacket(QByteArray::fromHex(fields.at(4)));
            // A sixth field marks a request left unanswered. Entries are appended in step with the
            // packets, so the indexes match only if the caller passes an empty list.
            if (unanswered)
                *unanswered << (fields.size() > 5);
        }
        return packets;
    }

private:
    // Returns false while the file is absent or either port is still 0, which start() takes as not
    // ready yet.
    bool readPorts()
    {
        QFile file(work.filePath(QStringLiteral("ports")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("tcp="))
                tcp = quint16(line.mid(4).toUInt());
            else if (line.startsWith("control="))
                control = quint16(line.mid(8).toUInt());
        }
        return tcp != 0 && control != 0;
    }

    // Declared before the process so that it is destroyed after it: the folder holds files the
    // simulator writes.
    QTemporaryDir work;
    QProcess proc;
    quint16 tcp = 0;
    quint16 control = 0;
};

#endif // TST_UPLOAD_SIM_H
