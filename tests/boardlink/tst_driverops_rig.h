#pragma once

// A driver talking to the board simulator, for the tests of the driver operations:
//
//   DriverRig rig;
//   QVERIFY(rig.start({"1:kora1:1"}));              // boardsim on loopback, services, driver
//   const int id = rig.addDevice(1, "kora1", 1);   // device of class 1 at logic address 1
//   const qint64 mark = rig.sim.mark();
//   QCOMPARE(rig.run([&] { return rig.driver->executeAction(id, 129, 0x01); }), 0);
//   QCOMPARE(rig.sim.requests(mark), QStringList{"0101:01"});
//
// Operations run in a worker thread while the test's main thread keeps the driver's link
// going. The simulator logs every frame; requests() reads back what reached it since a mark,
// one text per request frame: destination word, then the commands in hexadecimal.

#include "boardsimprocess.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkpacket.h"
#include "offthread.h"
#include "ptypair.h"
#include "servicesharness.h"
#include "shareddata.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Level masks of the four access levels.
constexpr quint8 AdminLevel = 0x01;
constexpr quint8 ServiceLevel = 0x02;
constexpr quint8 InstallerLevel = 0x04;
constexpr quint8 UserLevel = 0x08;

// Replaces the first occurrence of what in a data file of dir; false when it is not there.
inline bool editFile(const QString &dir, const QString &name, const QString &what, const QString &with)
{
    return replaceFirstInFile(QDir(dir).filePath(name), what.toUtf8(), with.toUtf8());
}

inline bool copyFiles(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

// A board that answers every command of a request with one fixed result byte (after the
// sub-code for the families that carry one) and fixed data: answers boardsim never gives,
// such as 0xF0 to any command or a done firmware answer with a service status.
class FixedAnswerBoard : public QObject
{
public:
    quint8 result = 0xF0;
    QByteArray data;
    int requests = 0;

    bool listen()
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
        return true;
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void answer(QTcpSocket *socket)
    {
        m_buffer.append(socket->readAll());
        for (const QByteArray &frame : JZKDriver::cutFrames(m_buffer)) {
            const DecodedFrame request = decodeFrame(frame);
            ++requests;
            JZKPacket answer(request.source);
            answer.setSource(request.destination);
            answer.setSequence(request.sequence);
            for (const QByteArray &c : request.commands) {
                QByteArray a = c.left(1) + char(result);
                const quint8 op = quint8(c.at(0));
                if (c.size() > 1 && (op == 0x07 || op == 0x08 || op == 0x09 || op == 0x60))
                    a += c.at(1);
                answer.appendCommand(a + data);
            }
            if (request.commands.isEmpty())
                answer.appendCommand(QByteArray(1, '\0') + char(result) + data);
            socket->write(answer.toFrame());
        }
    }

    QTcpServer m_server;
    QByteArray m_buffer;
};

class DriverRig
{
    // Declared first, so the link outlives the driver.
    QTemporaryDir m_simFiles;
    QTemporaryDir m_ptyDir;
    std::unique_ptr<PtyPair> m_pty;

public:
    enum Link { Tcp, Pty };

    // Data files to change before anything reads them: for host and simulator alike, and
    // for the simulator only (a board that judges values differently from the host).
    std::function<bool(const QString &dir)> editCatalogue;
    std::function<bool(const QString &dir)> editSimCatalogue;

    bool start(const QStringList &boards, Link link = Tcp, const QStringList &simArgs = QStringList())
    {
        if (!services.isValid() || (editCatalogue && !editCatalogue(services.dir())))
            return false;
        QString simDir = services.dir();
        if (editSimCatalogue) {
            if (!copyFiles(services.dir(), m_simFiles.path()) || !editSimCatalogue(m_simFiles.path()))
                return false;
            simDir = m_simFiles.path();
        }
        JZKLinkOptions options;
        if (link == Pty) {
            m_pty.reset(new PtyPair(m_ptyDir.path()));
            if (!m_pty->start() || !sim.start(boards, simDir, simArgs, m_pty->boardPath))
                return false;
            if (!services.start(freeLoopbackPort(), freeLoopbackPort(), "serial"))
                return false;
            services.data().setSerialPort(m_pty->hostPath);
            options.extraSerialPorts << m_pty->hostPath;
        } else {
            if (!sim.start(boards, simDir, simArgs) || !services.start(freeLoopbackPort(), sim.tcpPort()))
                return false;
        }
        return startDriver(options);
    }

    // The driver against a FixedAnswerBoard in place of the simulator.
    bool startWithPeer(FixedAnswerBoard &peer)
    {
        return services.isValid() && peer.listen() && services.start(freeLoopbackPort(), peer.port())
               && startDriver(JZKLinkOptions());
    }

    // A driver with short exchanges (one send per request, 150 ms for an answer), once its
    // link is up.
    bool startDriver(const JZKLinkOptions &options)
    {
        SharedData &data = services.data();
        data.jzkRetries = 1;
        data.jzkMainRetries = 1;
        data.jzkTimeout = 150;
        data.jzkTimeoutNet = 150;
        driver = JZKDriver::create(initialized, options);
        QDeadlineTimer deadline(5000);
        while (!driver->isLinkUp() && !deadline.hasExpired())
            QTest::qWait(10);
        return driver->isLinkUp();
    }

    // A device of the class at the logic address; its id.
    int addDevice(int classId, const QString &model, int logic, int mappedTo = -1, int id = 0)
    {
        const quint16 word = quint16(classId * 256 + logic);
        return driver->addDevice(id, word, word, classId, model, QString(), model, -1, mappedTo);
    }

    // Runs f in a worker thread (sendPacket never runs on the driver's thread) while this
    // thread serves the link; f's result.
    template<typename F>
    auto run(F f) -> decltype(f())
    {
        return runOffThread(f);
    }

    ServicesHarness services;
    BoardSimProcess sim;
    std::unique_ptr<JZKDriver> driver;
    // The driver's start-up state read is done unless a test wants to see it.
    bool initialized = true;
};
