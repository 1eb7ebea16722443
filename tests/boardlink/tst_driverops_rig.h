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

#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkpacket.h"
#include "servicesharness.h"
#include "shareddata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Level masks of the four access levels.
constexpr quint8 AdminLevel = 0x01;
constexpr quint8 ServiceLevel = 0x02;
constexpr quint8 InstallerLevel = 0x04;
constexpr quint8 UserLevel = 0x08;

// Replaces the first occurrence of what in a data file of dir; false when it is not there.
inline bool editFile(const QString &dir, const QString &name, const QString &what, const QString &with)
{
    QFile file(QDir(dir).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const int at = text.indexOf(what);
    if (at < 0)
        return false;
    text.replace(at, what.size(), with);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

inline bool copyFiles(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}


// A request frame as the boards read it: like JZKPacket's reader, but a request of a single
// one-byte command (15 bytes on the wire) is a whole frame too.
struct DecodedFrame
{
    bool valid = false;
    quint16 source = 0;
    quint16 destination = 0;
    quint8 sequence = 0;
    QList<QByteArray> commands;
};

inline DecodedFrame decodeFrame(const QByteArray &wire)
{
    DecodedFrame d;
    QByteArray f;
    if (!JZKPacket::unstuff(wire, &f) || f.size() < JZKPacket::EmptyFrameSize)
        return d;
    d.source = quint16(quint8(f[3]) << 8 | quint8(f[4]));
    d.destination = quint16(quint8(f[5]) << 8 | quint8(f[6]));
    d.sequence = quint8(f[7]);
    const int end = 10 + quint8(f[9]);
    for (int at = 10; at < end && at < f.size() - 3;) {
        const int length = quint8(f[at]);
        if (length == 0 || at + length >= f.size() - 3)
            break;
        d.commands.append(f.mid(at + 1, length));
        at += length + 1;
    }
    d.valid = true;
    return d;
}

// One frame line of the simulator's log: TIME DIR ADDR SEQ HEX [NOTE].
struct LoggedFrame
{
    QString direction; // rx, tx, drop
    QString address;   // four hexadecimal digits
    int sequence = -1;
    QStringList commands; // hexadecimal; a masked secret payload shows as '*'
    QString note;
};

// The commands of a masked log entry: the unstuffed frame in hexadecimal with '*' for every
// hidden digit (start, 9 header bytes, then length byte and command per block).
inline QStringList maskedCommands(const QString &hex)
{
    QStringList commands;
    int at = 2 + 18;
    const int end = hex.size() - 6; // CRC and end marker
    while (at + 2 <= end) {
        bool ok = false;
        const int length = hex.mid(at, 2).toInt(&ok, 16);
        if (!ok || length == 0 || at + 2 + 2 * length > end)
            break;
        commands << hex.mid(at + 2, 2 * length);
        at += 2 + 2 * length;
    }
    return commands;
}

class BoardSim
{
public:
    ~BoardSim() { stop(); }

    // Starts boardsim with the boards (CLASS:MODEL:LOGIC), the catalogue of dir and the
    // extra arguments, on TCP or, with a serial path, on that pty end.
    bool start(const QStringList &boards, const QString &catalogueDir,
               const QStringList &extra = QStringList(), const QString &serialPath = QString())
    {
        if (!m_work.isValid())
            return false;
        m_logPath = m_work.filePath("frames.log");
        const QString portFile = m_work.filePath("ports");
        QStringList args{"--catalogue", catalogueDir, "--frame-log", m_logPath, "--port-file",
                         portFile, "--control-port", "0"};
        args << (serialPath.isEmpty() ? QStringList{"--tcp", "0"} : QStringList{"--serial", serialPath});
        for (const QString &b : boards)
            args << "--board" << b;
        args << extra;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(JZK_BIN_DIR "/boardsim"), args);
        if (!m_process.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(portFile) && !deadline.hasExpired()
               && m_process.state() == QProcess::Running)
            QTest::qWait(10);
        QFile ports(portFile);
        if (!ports.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : ports.readAll().split('\n')) {
            if (line.startsWith("tcp="))
                tcpPort = quint16(line.mid(4).toUInt());
            if (line.startsWith("control="))
                m_controlPort = quint16(line.mid(8).toUInt());
        }
        m_control.connectToHost(QStringLiteral("127.0.0.1"), m_controlPort);
        return m_control.waitForConnected(5000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // One control command; the simulator's answer line ("ok ..." or "error ...").
    QString control(const QString &line)
    {
        m_control.write(line.toUtf8() + '\n');
        m_control.flush();
        QByteArray reply;
        QDeadlineTimer deadline(5000);
        while (!reply.contains('\n') && !deadline.hasExpired()) {
            if (m_control.waitForReadyRead(100))
                reply += m_control.readAll();
        }
        return QString::fromUtf8(reply).trimmed();
    }

    // A board's state as the simulator describes it.
    QJsonObject show(const QString &address)
    {
        const QString reply = control("show " + address);
        return QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
    }

    qint64 mark() const { return QFileInfo(m_logPath).size(); }

    QList<LoggedFrame> frames(qint64 since) const
    {
        QList<LoggedFrame> frames;
        QFile log(m_logPath);
        if (!log.open(QIODevice::ReadOnly) || !log.seek(since))
            return frames;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() < 5)
                continue;
            LoggedFrame frame;
            frame.direction = QString::fromLatin1(f[1]);
            frame.address = QString::fromLatin1(f[2]);
            frame.sequence = f[3].toInt();
            frame.note = f.size() > 5 ? QString::fromLatin1(f[5]) : QString();
            if (frame.note.contains(QLatin1String("masked"))) {
                frame.commands = maskedCommands(QString::fromLatin1(f[4]));
            } else {
                const DecodedFrame decoded = decodeFrame(QByteArray::fromHex(f[4]));
                for (const QByteArray &c : decoded.commands)
                    frame.commands << QString::fromLatin1(c.toHex());
                if (frame.address == QLatin1String("-") && decoded.valid)
                    frame.address = QStringLiteral("%1").arg(decoded.destination, 4, 16, QLatin1Char('0'));
            }
            frames.append(frame);
        }
        return frames;
    }

    // Each request that reached the simulator since the mark: "ADDR:CMD CMD ...".
    QStringList requests(qint64 since) const
    {
        QStringList texts;
        for (const LoggedFrame &f : frames(since)) {
            if (f.direction != QLatin1String("rx"))
                continue;
            texts << f.address + ':' + f.commands.join(' ');
        }
        return texts;
    }

    quint16 tcpPort = 0;

private:
    QTemporaryDir m_work;
    QString m_logPath;
    quint16 m_controlPort = 0;
    QProcess m_process;
    QTcpSocket m_control;
};

// Two linked pseudo-terminals made by socat: "host" for the driver, "board" for boardsim.
class PtyLink
{
public:
    explicit PtyLink(const QString &dir)
        : hostPath(QDir(dir).filePath("host")), boardPath(QDir(dir).filePath("board"))
    {
    }
    ~PtyLink()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    bool start()
    {
        m_process.start("socat", {"pty,raw,echo=0,link=" + hostPath, "pty,raw,echo=0,link=" + boardPath});
        if (!m_process.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(5000);
        while (!(QFileInfo::exists(hostPath) && QFileInfo::exists(boardPath)) && !deadline.hasExpired())
            QTest::qWait(10);
        return QFileInfo::exists(hostPath) && QFileInfo::exists(boardPath);
    }
    const QString hostPath;
    const QString boardPath;

private:
    QProcess m_process;
};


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
    std::unique_ptr<PtyLink> m_pty;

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
            m_pty.reset(new PtyLink(m_ptyDir.path()));
            if (!m_pty->start() || !sim.start(boards, simDir, simArgs, m_pty->boardPath))
                return false;
            if (!services.start(freeLoopbackPort(), freeLoopbackPort(), "serial"))
                return false;
            services.data().setSerialPort(m_pty->hostPath);
            options.extraSerialPorts << m_pty->hostPath;
        } else {
            if (!sim.start(boards, simDir, simArgs) || !services.start(freeLoopbackPort(), sim.tcpPort))
                return false;
        }
        // Short exchanges: one send per request, a tenth of a second for an answer.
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

    // The driver against a FixedAnswerBoard in place of the simulator.
    bool startWithPeer(FixedAnswerBoard &peer)
    {
        if (!services.isValid() || !peer.listen() || !services.start(freeLoopbackPort(), peer.port()))
            return false;
        SharedData &data = services.data();
        data.jzkRetries = 1;
        data.jzkMainRetries = 1;
        data.jzkTimeoutNet = 150;
        driver = JZKDriver::create(initialized);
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
    // thread serves the link; f's result. A standard thread, so that the thread sanitizer
    // sees the join.
    template<typename F>
    auto run(F f) -> decltype(f())
    {
        decltype(f()) result{};
        std::atomic<bool> done{false};
        std::thread thread([&] {
            result = f();
            done = true;
        });
        QDeadlineTimer deadline(120000);
        while (!done && !deadline.hasExpired())
            QTest::qWait(2);
        thread.join();
        return result;
    }

    ServicesHarness services;
    BoardSim sim;
    std::unique_ptr<JZKDriver> driver;
    // The driver's start-up state read is done unless a test wants to see it.
    bool initialized = true;
};
