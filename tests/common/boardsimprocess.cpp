/*
 * Runs the board simulator as a child process and turns its frame log back into addresses and
 * commands. start stores the settings; launch builds the command line from them and polls the port
 * file until the ports are known. Control commands travel over TCP, while frames are read from the
 * log by byte offset: take mark before the action, then pass it to frames or requests.
 * parseFrameLine decodes the raw bytes of a line or, for a masked entry, cuts up its text.
 */
#include "boardsimprocess.h"

#include "childprocess.h"
#include "jzkpacket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>

// Works on the unstuffed frame: source, destination and sequence in bytes 3 to 7, the length of
// the command area in byte 9, the blocks from byte 10. A frame that cannot be unstuffed or is too
// short comes back with valid false.
DecodedFrame decodeFrame(const QByteArray &wire)
{
    DecodedFrame d;
    QByteArray f;
    if (!JZKPacket::unstuff(wire, &f) || f.size() < JZKPacket::EmptyFrameSize)
        return d;
    d.source = quint16(quint8(f[3]) << 8 | quint8(f[4]));
    d.destination = quint16(quint8(f[5]) << 8 | quint8(f[6]));
    d.sequence = quint8(f[7]);
    const int end = 10 + quint8(f[9]);
    // The last 3 bytes of the frame are never read as blocks. With f[9] = 3 and the block 02 03
    // 00, end is 13, the command is 0300 and at moves from 10 to 13. A zero length or one that
    // overruns the frame ends the loop, keeping the commands found so far.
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

namespace {

// The commands of a masked log entry: the unstuffed frame in hexadecimal with '*' for every
// hidden digit (start, 9 header bytes, then length byte and command per block).
QStringList maskedCommands(const QString &hex)
{
    QStringList commands;
    // Positions count hexadecimal digits, two per byte, so 20 skips ten bytes. A block 020300
    // there gives length 2, the command in digits 22 to 25, and moves at to 26.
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

} // namespace

bool parseFrameLine(const QByteArray &line, LoggedFrame *frame)
{
    const QList<QByteArray> f = line.split(' ');
    if (f.size() < 5)
        return false;
    frame->direction = QString::fromLatin1(f[1]);
    frame->address = QString::fromLatin1(f[2]);
    frame->sequence = f[3].toInt();
    frame->note = f.size() > 5 ? QString::fromLatin1(f[5]) : QString();
    frame->commands.clear();
    // fromHex skips characters that are not hexadecimal, so the asterisks would vanish and shift
    // the rest; a masked entry is cut up as text instead.
    if (frame->note.contains(QLatin1String("masked"))) {
        frame->commands = maskedCommands(QString::fromLatin1(f[4]));
        return true;
    }
    const DecodedFrame decoded = decodeFrame(QByteArray::fromHex(f[4]));
    for (const QByteArray &c : decoded.commands)
        frame->commands << QString::fromLatin1(c.toHex());
    // Without an address in the log line, the frame's own destination is used: 0x0101 becomes
    // "0101".
    if (frame->address == QLatin1String("-") && decoded.valid)
        frame->address = QStringLiteral("%1").arg(decoded.destination, 4, 16, QLatin1Char('0'));
    return true;
}

BoardSimProcess::BoardSimProcess() = default;

BoardSimProcess::~BoardSimProcess()
{
    stop();
}

bool BoardSimProcess::fail(const QString &error)
{
    m_error = error + QStringLiteral(": ") + QString::fromLocal8Bit(output());
    return false;
}

bool BoardSimProcess::start(const QStringList &boards, const QString &catalogueDir,
                            const QStringList &options, const QString &serialPath)
{
    m_boards = boards;
    m_catalogueDir = catalogueDir;
    m_options = options;
    m_serialPath = serialPath;
    return launch(0);
}

bool BoardSimProcess::restart()
{
    stop();
    // On TCP the old port is asked for again; launch gets it by value, before it clears m_tcpPort.
    return launch(m_serialPath.isEmpty() ? m_tcpPort : 0);
}

bool BoardSimProcess::launch(quint16 tcpPort)
{
    if (!m_work.isValid())
        return fail(QStringLiteral("no folder for the simulator's files"));
    m_serial = !m_serialPath.isEmpty();
    // The ports of an earlier run must not pass for this one's.
    QFile::remove(m_work.filePath("ports"));
    m_tcpPort = 0;
    m_controlPort = 0;
    QStringList args{"--frame-log", frameLogPath(), "--port-file", m_work.filePath("ports"),
                     "--control-port", "0"};
    args << (m_serial ? QStringList{"--serial", m_serialPath} : QStringList{"--tcp", QString::number(tcpPort)});
    if (!m_catalogueDir.isEmpty())
        args << "--catalogue" << m_catalogueDir;
    for (const QString &board : m_boards)
        args << "--board" << board;
    args << m_options;
    sendOutputToFile(m_process, m_work.filePath("output.log"));
    m_process.start(QStringLiteral(JZK_BIN_DIR "/boardsim"), args);
    if (!m_process.waitForStarted(5000))
        return fail(QStringLiteral("boardsim did not start"));
    QDeadlineTimer deadline(10000);
    while (!readPorts()) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return fail(QStringLiteral("boardsim gave no ports"));
        // Doubles as the pause between looks and lets QProcess notice an exit without an event
        // loop.
        m_process.waitForFinished(20);
    }
    return true;
}

bool BoardSimProcess::readPorts()
{
    QFile file(m_work.filePath("ports"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("tcp="))
            m_tcpPort = quint16(line.mid(4).toUInt());
        else if (line.startsWith("control="))
            m_controlPort = quint16(line.mid(8).toUInt());
    }
    // A port not yet listed stays 0, so launch looks again; a serial run has no TCP port to wait
    // for.
    return m_controlPort != 0 && (m_serial || m_tcpPort != 0);
}

void BoardSimProcess::stop()
{
    stopProcess(m_process);
}

QByteArray BoardSimProcess::output() const
{
    return fileContent(m_work.filePath("output.log"));
}

QString BoardSimProcess::control(const QString &line) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_controlPort);
    if (!socket.waitForConnected(3000))
        return QStringLiteral("error: no control channel");
    socket.write(line.toUtf8() + '\n');
    QDeadlineTimer deadline(5000);
    while (!socket.canReadLine() && !deadline.hasExpired())
        socket.waitForReadyRead(100);
    return QString::fromUtf8(socket.readLine()).trimmed();
}

QJsonObject BoardSimProcess::show(const QString &address) const
{
    const QString reply = control("show " + address);
    // Drops the "ok " before the JSON; an error reply does not parse and gives an empty object.
    return QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
}

QString BoardSimProcess::frameLogPath() const
{
    return m_work.filePath("frames.log");
}

qint64 BoardSimProcess::mark() const
{
    return QFileInfo(frameLogPath()).size();
}

QList<LoggedFrame> BoardSimProcess::frames(qint64 since, qint64 *end) const
{
    QList<LoggedFrame> frames;
    QFile log(frameLogPath());
    QByteArray fresh;
    if (log.open(QIODevice::ReadOnly) && log.seek(since))
        fresh = log.readAll();
    const int complete = fresh.lastIndexOf('\n') + 1; // a line still being written waits
    // With since 100 and 50 new bytes whose last newline is at index 39, the next call starts at
    // 140. Without a newline it starts at since again.
    if (end)
        *end = since + complete;
    for (const QByteArray &line : fresh.left(complete).split('\n')) {
        LoggedFrame frame;
        if (parseFrameLine(line, &frame))
            frames.append(frame);
    }
    return frames;
}

QStringList BoardSimProcess::requests(qint64 since, const QString &separator, qint64 *end) const
{
    QStringList texts;
    for (const LoggedFrame &f : frames(since, end)) {
        if (f.direction == QLatin1String("rx"))
            texts << f.address + separator + f.commands.join(QLatin1Char(' '));
    }
    return texts;
}
