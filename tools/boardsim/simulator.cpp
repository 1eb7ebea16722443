/*
 * Takes request frames from TCP connections or a serial line, has the addressed board answer each
 * command, and sends the answers back with whatever transmission faults are switched on. Bytes go
 * from onData() through handleFrame() to sendAnswer() and writeOut(); a request that must wait for
 * a transmitter is parked in m_pending and finished later by completePending(). Per-link state is
 * keyed by the device pointer, boards and waiting requests by board address. Everything runs on
 * timers and signals of the event loop, so nothing here may block. A control connection and a
 * polled command file both feed execute(), which inspects or changes the same boards and fault
 * switches while requests are being served.
 */
#include "simulator.h"

#include "jzkpacket.h"
#include "wireframe.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>

static const char *TAG = "BoardSim";
// Applies to what is left after complete frames have been cut out, so a large burst of whole
// frames does not reach the limit.
static const int MaxPendingBytes = 4096;
static const int SerialOffMs = 500;

// The poll timer only gets its interval here; watchCommandFile() starts it once there is a file to
// read.
Simulator::Simulator(const Timings &timings, QObject *parent)
    : QObject(parent)
    , m_timings(timings)
{
    m_clock.start();
    m_commandPoll.setInterval(200);
    connect(&m_commandPoll, &QTimer::timeout, this, &Simulator::pollCommandFile);
}

Simulator::~Simulator() = default;

// The address is the key of m_boards, and requests are routed by it alone, so a duplicate is
// turned down before the configuration is even checked. On failure the error text is set and the
// map stays as it was.
bool Simulator::addBoard(const BoardType &type, const BoardConfig &config, QString *error)
{
    if (m_boards.contains(config.address)) {
        *error = QStringLiteral("two boards at address %1").arg(ScenarioReader::addressText(config.address));
        return false;
    }
    if (!Board::check(type, config, error))
        return false;
    m_boards.insert(config.address, std::make_shared<Board>(type, config, m_timings, now()));
    qInfo("[%s]: board %s: %s (class %d)%s%s, firmware %s", TAG,
          qPrintable(ScenarioReader::addressText(config.address)), qPrintable(type.model), type.classId,
          config.name.isEmpty() ? "" : " ", qPrintable(config.name), qPrintable(config.firmware));
    return true;
}

bool Simulator::applyFault(const QString &text, QString *error)
{
    if (!m_faults.apply(text, error))
        return false;
    const QStringList active = m_faults.active();
    qInfo("[%s]: fault switches: %s", TAG,
          active.isEmpty() ? "none" : qPrintable(active.join(QStringLiteral("; "))));
    return true;
}

// Opens for appending, so the lines of earlier runs stay in the file.
bool Simulator::openFrameLog(const QString &path, QString *error)
{
    m_frameLog.setFileName(path);
    if (!m_frameLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        *error = QStringLiteral("cannot write the frame log %1: %2").arg(path, m_frameLog.errorString());
        return false;
    }
    return true;
}

// --- links -----------------------------------------------------------------------------

bool Simulator::listenTcp(quint16 port, QString *error)
{
    // Port 0 lets the system pick a free port, which tcpPort() then reports. Only programs on the
    // same host can connect.
    m_server = new QTcpServer(this);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server->errorString());
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting connections, hence the loop.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            qInfo("[%s]: connection from %s:%d", TAG, qPrintable(socket->peerAddress().toString()),
                  socket->peerPort());
            attach(socket);
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                qInfo("[%s]: connection closed", TAG);
                // The entries are keyed by the socket's pointer and must go with it: a later
                // socket may be allocated at the same address and would inherit a half-received
                // frame or a foreign last answer. The socket is still emitting this signal, so it
                // may only be deleted later.
                m_rx.remove(socket);
                m_lastAnswer.remove(socket);
                socket->deleteLater();
            });
        }
    });
    return true;
}

quint16 Simulator::tcpPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool Simulator::openSerial(const QString &path, int baudRate, QString *error)
{
    m_serial = new QSerialPort(path, this);
    m_serial->setBaudRate(baudRate);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_serial->open(QIODevice::ReadWrite)) {
        *error = QStringLiteral("cannot open the serial line %1: %2").arg(path, m_serial->errorString());
        return false;
    }
    attach(m_serial);
    return true;
}

// A link delivers a byte stream, not frames. One readyRead may bring part of a frame or several at
// once; onData() puts them together again in the link's own buffer.
void Simulator::attach(QIODevice *link)
{
    connect(link, &QIODevice::readyRead, this, [this, link] { onData(link, link->readAll()); });
}

void Simulator::closeLink(QIODevice *link)
{
    // Forget a partly received frame, so that it is not joined to bytes that arrive after the
    // interruption.
    m_rx.remove(link);
    m_lastAnswer.remove(link);
    if (auto *socket = qobject_cast<QTcpSocket *>(link)) {
        qInfo("[%s]: closing the connection", TAG);
        // abort() drops unsent data and emits disconnected, so the handler set up in listenTcp()
        // does the final clean-up and deletes the socket.
        socket->abort();
        return;
    }
    if (link == m_serial) {
        // A serial line cannot be hung up, and closing a pty end would end the peer's pty
        // pair: the boards go off the line for a moment instead and hear nothing.
        qInfo("[%s]: serial line off for %d ms", TAG, SerialOffMs);
        m_serialOffUntil = now() + SerialOffMs;
    }
}

// Returns how many links were closed. A serial line counts as one whenever it exists. Control
// connections are children of another server and stay open, so the client that sent "close" still
// gets its reply.
int Simulator::closeAll()
{
    int count = 0;
    if (m_server) {
        for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>()) {
            // A socket that has disconnected but still waits for its deferred deletion is also a
            // child of the server; the state check keeps it out of the count.
            if (socket->state() == QAbstractSocket::ConnectedState) {
                closeLink(socket);
                ++count;
            }
        }
    }
    if (m_serial) {
        closeLink(m_serial);
        ++count;
    }
    return count;
}

// --- requests and answers ----------------------------------------------------------------

void Simulator::onData(QIODevice *link, const QByteArray &data)
{
    // The bytes have already been read from the port, so returning here discards them instead of
    // postponing them. With the line switched off at 10000 ms, data is ignored up to 10499 and
    // heard again from 10500.
    if (link == m_serial && now() < m_serialOffUntil)
        return;
    QByteArray &buffer = m_rx[link];
    buffer.append(data);
    // cut() takes complete frames out of the buffer along with any noise around them; the size
    // difference tells how much was noise. With 30 bytes before, one frame of 20 and 4 bytes left
    // over, 26 were removed, so 6 lay outside a frame.
    const int before = buffer.size();
    const QList<QByteArray> frames = WireFrame::cut(&buffer);
    int used = 0;
    for (const QByteArray &f : frames)
        used += f.size();
    if (before - buffer.size() > used)
        qWarning("[%s]: %d bytes outside any frame dropped", TAG, before - int(buffer.size()) - used);
    if (buffer.size() > MaxPendingBytes) {
        // A start marker without an end: no request is that long.
        qWarning("[%s]: %d bytes without an end marker dropped", TAG, int(buffer.size()));
        buffer.clear();
    }
    // Do not use buffer from here on: handling a frame can end in closeLink(), which removes this
    // link's entry from m_rx. The frames are held in a list of their own and stay valid.
    for (const QByteArray &frame : frames)
        handleFrame(link, frame);
}

void Simulator::handleFrame(QIODevice *link, const QByteArray &frame)
{
    // Counts every frame that was cut out, including damaged ones and those no board answers, so
    // "stats" can show more requests than answers.
    ++m_requests;
    WireFrame::Request request;
    QString why;
    if (!WireFrame::intact(frame, &why) || !WireFrame::readRequest(frame, &request)) {
        if (why.isEmpty())
            why = QStringLiteral("unreadable frame");
        quint16 destination = 0;
        quint8 sequence = 0;
        // Even a damaged frame may have a readable header; if not, the log gets -1 for address and
        // sequence number.
        const bool known = WireFrame::header(frame, &destination, &sequence);
        qWarning("[%s]: request dropped: %s", TAG, qPrintable(why));
        // replace() changes the text in place, which is why the readable warning is printed first.
        // The log note ends up without blanks, for example "dropped:unreadable-frame".
        logFrame("rx", known ? destination : -1, known ? sequence : -1, frame,
                 QStringLiteral("dropped:") + why.replace(QLatin1Char(' '), QLatin1Char('-')));
        return;
    }
    const quint16 address = request.destination;
    const auto board = m_boards.value(address);
    QString note;
    // The first reason that applies is the one noted, and the null check has to come first because
    // isRebooting() is called on the board. An empty note means that the request will be
    // processed.
    if (!board)
        note = QStringLiteral("no-board");
    else if (m_faults.isSilent(address))
        note = QStringLiteral("silent");
    else if (board->isRebooting(now()))
        note = QStringLiteral("rebooting");
    logFrame("rx", address, request.sequence, frame, note);
    if (!note.isEmpty()) {
        qInfo("[%s]: no answer from %s (%s)", TAG, qPrintable(ScenarioReader::addressText(address)),
              qPrintable(note));
        return;
    }

    Pending p;
    p.link = link;
    // Packs the three header flags at their own bit positions, so flag7 and flag5 together give
    // 0xA0. answerPacket() takes them apart with the same masks.
    p.flags = quint8((request.flag7 ? 0x80 : 0) | (request.flag6 ? 0x40 : 0) | (request.flag5 ? 0x20 : 0));
    p.type = request.type;
    p.host = request.source;
    p.sequence = request.sequence;
    // Each pass appends exactly one answer, refused or not, so index i of a command is also the
    // index of its answer. p.waiting relies on that.
    for (int i = 0; i < request.commands.size(); ++i) {
        const QByteArray command = request.commands[i];
        if (m_faults.refuses(address, command)) {
            const QByteArray refused = refusal(command);
            qInfo("[%s]: %s refuses command 0x%02x (fault switch)", TAG,
                  qPrintable(ScenarioReader::addressText(address)), quint8(command.at(0)));
            p.answers.append(refused);
            continue;
        }
        const Board::Reply reply = board->handle(command, now());
        // The payload appended below is then only a placeholder, which completePending()
        // overwrites.
        if (reply.pending)
            p.waiting = i;
        p.answers.append(reply.payload);
    }
    // A negative index means that no command waits. Otherwise the whole frame is held back,
    // including the answers that are already known, because they all travel in one packet.
    if (p.waiting < 0) {
        sendAnswer(link, address, answerPacket(p, address));
        return;
    }
    // The number ties the timers below to this very request. If request 5 is replaced by request 6
    // at the same address, the timers of 5 find number 6 in the map and do nothing.
    p.generation = ++m_generation;
    m_pending.insert(address, p);
    const int generation = p.generation;
    // A deadline that has already passed gives a negative difference; it is raised to 0 and the
    // timer fires on the next pass of the event loop.
    QTimer::singleShot(qMax<qint64>(0, board->acquisitionDeadline() - now()), this, [this, address, generation] {
        const auto b = m_boards.value(address);
        if (!b || !m_pending.contains(address) || m_pending[address].generation != generation)
            return;
        completePending(address, b->expireAcquisition(now() + 1));
    });
    const TransmitterConfig &tx = board->config().transmitter;
    // The deadline, this timer and a "press" command compete to finish the request. The first to
    // succeed takes the entry out of m_pending, and the others then find nothing to complete. A
    // delay of 0 is valid and presses as soon as control returns to the event loop.
    if (tx.afterMs >= 0) {
        QTimer::singleShot(tx.afterMs, this, [this, address, generation] {
            const auto b = m_boards.value(address);
            if (!b || !m_pending.contains(address) || m_pending[address].generation != generation)
                return;
            const TransmitterConfig &t = b->config().transmitter;
            completePending(address, b->pressTransmitter(t.code, t.type));
        });
    }
}

// An empty answer means that nothing has been decided, so the request stays in m_pending and can
// still be finished by another route.
void Simulator::completePending(quint16 address, const QByteArray &answerCommand)
{
    if (answerCommand.isEmpty() || !m_pending.contains(address))
        return;
    Pending p = m_pending.take(address);
    p.answers[p.waiting] = answerCommand;
    // The client may have disconnected while the board was waiting. The entry is already removed,
    // so the address is free for the next request.
    if (!p.link) {
        qWarning("[%s]: the link of a waiting answer is gone", TAG);
        return;
    }
    sendAnswer(p.link, address, answerPacket(p, address));
}

// A refusal as the board words it: the opcode, 0x01, and what names the item asked for (the
// sub-code, status number or selector; a register's id).
QByteArray Simulator::refusal(const QByteArray &command)
{
    QByteArray a = command.left(1);
    a.append(char(BoardResult::Refused));
    switch (quint8(command.at(0))) {
    // mid() is clipped at the end of the data, so a command that is too short gives a shorter
    // refusal and no access out of range. A full register command 0x20 0x12 0x34 is answered with
    // 0x20, the refusal code, 0x12 0x34.
    case 0x03: case 0x07: case 0x08: case 0x09: case 0x0A: case 0x60:
        a.append(command.mid(1, 1));
        break;
    case 0x20: case 0x21:
        a.append(command.mid(1, 2));
        break;
    default:
        break;
    }
    return a;
}

// The answer mirrors the request's header: same flags, type and sequence number, source and
// destination exchanged.
JZKPacket Simulator::answerPacket(const Pending &p, quint16 address)
{
    JZKPacket answer(p.host);
    answer.setFlags(p.flags & 0x80, p.flags & 0x40, p.flags & 0x20);
    answer.setType(p.type);
    answer.setSource(address);
    answer.setSequence(p.sequence);
    for (const QByteArray &a : p.answers)
        answer.appendCommand(a);
    return answer;
}

// Last stop for every answer, immediate or delayed. Closing wins over dropping, and either one
// ends the matter; the remaining faults can be combined on a single answer and are listed together
// in the log note.
void Simulator::sendAnswer(QIODevice *link, quint16 address, const JZKPacket &answer)
{
    // Ask for the plan once per answer and use that copy throughout, including in the delayed
    // write.
    const FaultInjector::Plan plan = m_faults.nextAnswer();
    JZKPacket out = answer;
    QStringList notes;
    if (plan.close) {
        logFrame("drop", address, answer.sequence(), answer.toFrame(), QStringLiteral("close"));
        closeLink(link);
        return;
    }
    if (plan.drop) {
        // Counts only answers withheld by this switch, not those lost to a closed link or to a
        // silent board.
        ++m_dropped;
        qInfo("[%s]: answer of %s seq %d dropped (fault switch)", TAG,
              qPrintable(ScenarioReader::addressText(address)), answer.sequence());
        logFrame("drop", address, answer.sequence(), answer.toFrame(), QString());
        return;
    }
    if (plan.staleSeq) {
        // One less than the expected number, with 0 stepping back to 254: 7 becomes 6, 1 becomes
        // 0. It is set before the frame is built, whereas the checksum fault below works on
        // finished bytes.
        out.setSequence(quint8(answer.sequence() == 0 ? 254 : answer.sequence() - 1));
        notes << QStringLiteral("stale-seq");
    }
    QByteArray frame = out.toFrame();
    if (frame.isEmpty()) {
        qCritical("[%s]: the answer of %s does not fit one frame, not sent", TAG,
                  qPrintable(ScenarioReader::addressText(address)));
        return;
    }
    if (plan.badCrc) {
        frame = FaultInjector::withBadCrc(frame);
        notes << QStringLiteral("bad-crc");
    }
    // Order on the line: garbage first, then the previous answer, then the current frame.
    QByteArray bytes;
    if (plan.garbage) {
        bytes = m_faults.garbageBytes(plan.garbage);
        notes << QStringLiteral("garbage=%1").arg(plan.garbage);
    }
    if (plan.glue && m_lastAnswer.contains(link)) {
        bytes += m_lastAnswer.value(link);
        notes << QStringLiteral("glued");
    }
    bytes += frame;
    // Stored only after the glue step, or the frame would be glued to itself. Just the bare frame
    // is kept, so glued data does not pile up: after A, the glued answers B and C go out as A B
    // and then B C.
    m_lastAnswer[link] = frame;
    if (plan.delayMs)
        notes << QStringLiteral("delay=%1").arg(plan.delayMs);
    if (plan.splitBytes)
        notes << QStringLiteral("split=%1").arg(plan.splitBytes);
    ++m_answers;
    // Logged and counted when the answer is decided, before any delay, so the time stamp can be
    // earlier than the transmission. Garbage and glued bytes appear only in the note, not in the
    // frame column.
    logFrame("tx", address, out.sequence(), frame, notes.join(QLatin1Char(',')));
    // The link can be deleted during the delay. The guarded pointer then becomes null and the
    // write is skipped.
    QPointer<QIODevice> target(link);
    auto write = [this, target, bytes, plan] {
        if (target)
            writeOut(target, bytes, plan.splitBytes, plan.splitGapMs);
    };
    if (plan.delayMs)
        QTimer::singleShot(plan.delayMs, this, write);
    else
        write();
}

// Sends one piece and schedules itself for the rest, so the event loop keeps running in the gaps.
// Ten bytes split by 4 go out as 4, 4 and 2, one gap apart. A split size of 0 or less sends
// everything at once.
void Simulator::writeOut(QIODevice *link, const QByteArray &bytes, int splitBytes, int gapMs)
{
    const bool whole = splitBytes <= 0 || bytes.size() <= splitBytes;
    link->write(whole ? bytes : bytes.left(splitBytes));
    // Without the flush, the pieces could gather in the socket's write buffer and leave together,
    // which would undo the split.
    if (auto *socket = qobject_cast<QTcpSocket *>(link))
        socket->flush();
    if (whole)
        return;
    QPointer<QIODevice> target(link);
    const QByteArray rest = bytes.mid(splitBytes);
    QTimer::singleShot(gapMs, this, [this, target, rest, splitBytes, gapMs] {
        if (target)
            writeOut(target, rest, splitBytes, gapMs);
    });
}

void Simulator::logFrame(const char *direction, int address, int sequence, const QByteArray &frame,
                         const QString &note)
{
    // Skips the formatting when neither the file nor verbose output wants the line.
    if (!m_frameLog.isOpen() && !m_verbose)
        return;
    const QString line = WireFrame::logLine(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                            QString::fromLatin1(direction), address, sequence, frame, note);
    if (m_frameLog.isOpen()) {
        m_frameLog.write(line.toUtf8() + '\n');
        // Flushed line by line, so the log can be followed during a run and is complete up to the
        // last frame if the program ends abruptly.
        m_frameLog.flush();
    }
    if (m_verbose)
        qInfo("[%s]: %s", TAG, qPrintable(line));
}

// --- control channel ---------------------------------------------------------------------

bool Simulator::listenControl(quint16 port, QString *error)
{
    // A server of its own keeps control sockets apart from the board links: they get no frame
    // buffer and are not touched by closeAll().
    m_control = new QTcpServer(this);
    if (!m_control->listen(QHostAddress::LocalHost, port)) {
        *error = QStringLiteral("cannot listen for control on 127.0.0.1:%1: %2").arg(port).arg(m_control->errorString());
        return false;
    }
    connect(m_control, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_control->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onControlLine(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_controlRx.remove(socket);
                socket->deleteLater();
            });
        }
    });
    return true;
}

quint16 Simulator::controlPort() const
{
    return m_control ? m_control->serverPort() : 0;
}

// Every non-empty line gets exactly one reply line, in the order received. An unfinished line
// stays in the buffer until its newline arrives.
void Simulator::onControlLine(QIODevice *socket)
{
    QByteArray &buffer = m_controlRx[socket];
    buffer.append(socket->readAll());
    // Checked before any line is cut out, so complete lines waiting in the buffer count as well.
    if (buffer.size() > 65536) {
        qWarning("[%s]: control line too long, connection closed", TAG);
        // Clear before aborting: abort() emits disconnected, whose handler removes this entry from
        // m_controlRx and leaves the reference invalid.
        buffer.clear();
        static_cast<QTcpSocket *>(socket)->abort();
        return;
    }
    int end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(buffer.left(end)).trimmed();
        buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        socket->write(execute(line).toUtf8() + '\n');
        // A client that closed its sending side (a piped socat) still gets the reply.
        static_cast<QTcpSocket *>(socket)->flush();
    }
}

bool Simulator::watchCommandFile(const QString &path, QString *error)
{
    m_commandFile.setFileName(path);
    // The file is created empty if need be, so a writer has something to append to and the poll
    // can open it. It is closed again because each poll opens it afresh.
    if (!m_commandFile.exists()) {
        if (!m_commandFile.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("cannot create the command file %1: %2").arg(path, m_commandFile.errorString());
            return false;
        }
        m_commandFile.close();
    }
    m_commandOffset = m_commandFile.size(); // commands written from now on
    m_commandPoll.start();
    return true;
}

void Simulator::pollCommandFile()
{
    // A file that cannot be opened at this moment is simply tried again at the next tick.
    if (!m_commandFile.open(QIODevice::ReadOnly))
        return;
    // With an offset of 120 and a file of only 30 bytes, reading starts again at 0.
    if (m_commandFile.size() < m_commandOffset)
        m_commandOffset = 0; // the file was started afresh
    m_commandFile.seek(m_commandOffset);
    const QByteArray data = m_commandFile.readAll();
    // Advance by the bytes actually read, not to the file size, so text appended in the meantime
    // is picked up by the next poll.
    m_commandOffset += data.size();
    m_commandFile.close();
    // The writer may be caught in the middle of a line; the unfinished part waits here until its
    // newline has been read.
    m_commandRest += data;
    int end;
    while ((end = m_commandRest.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_commandRest.left(end)).trimmed();
        m_commandRest.remove(0, end + 1);
        // The call to execute() in the argument list is what carries out the command, so this is
        // more than a log line. There is no peer to reply to, and the result goes to the log
        // instead.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            qInfo("[%s]: command file: %s -> %s", TAG, qPrintable(line), qPrintable(execute(line)));
    }
}

// The error texts already start with "error", so callers return them unchanged, unlike those of
// Board::set() and applyFault(), which get the prefix in execute(). The returned pointer remains
// owned by m_boards.
Board *Simulator::boardAt(const QString &addressText, QString *error)
{
    quint16 address = 0;
    if (!ScenarioReader::parseAddress(addressText, &address)) {
        *error = QStringLiteral("error not an address: %1").arg(addressText);
        return nullptr;
    }
    Board *b = m_boards.value(address).get();
    if (!b)
        *error = QStringLiteral("error no board at %1").arg(ScenarioReader::addressText(address));
    return b;
}

// Also shown after an unreadable command; keep it in step with the branches of execute().
QString Simulator::controlHelp()
{
    return QStringLiteral("commands: help | boards | show ADDR | set ADDR KEY VALUE... "
                          "(KEY: gate, error, mode, input N V, output N V, register ID|NAME V, firmware X.Y.Z, "
                          "serial N, counter I V, password N [ENABLED]) | press ADDR CODEHEX [TYPE] | "
                          "fault SWITCH | faults | close | stats | quit");
}

// Shared by the control connection and the command file. A reply begins with "ok" or "error" and
// has to stay on one line, since the newline ends it for the client. A known command with the
// wrong number of words matches no branch and falls through to the help text at the end.
QString Simulator::execute(const QString &line)
{
    const QStringList w = line.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QString cmd = w.value(0).toLower();
    QString error;
    if (cmd == QLatin1String("help"))
        return QStringLiteral("ok ") + controlHelp() + QStringLiteral("; fault switches: ") + FaultInjector::help();
    if (cmd == QLatin1String("boards") && w.size() == 1) {
        QStringList parts;
        for (const auto &b : m_boards)
            parts << QStringLiteral("%1 %2 gate=%3 firmware=%4").arg(ScenarioReader::addressText(b->address()),
                                                                    b->type().model).arg(b->gateState(now()))
                         .arg(b->firmwareVersion());
        return QStringLiteral("ok ") + parts.join(QStringLiteral("; "));
    }
    if (cmd == QLatin1String("show") && w.size() == 2) {
        Board *b = boardAt(w[1], &error);
        if (!b)
            return error;
        // Compact JSON contains no line breaks, which keeps the reply on one line.
        return QStringLiteral("ok ") + QString::fromUtf8(QJsonDocument(b->describe(now())).toJson(QJsonDocument::Compact));
    }
    if (cmd == QLatin1String("set") && w.size() >= 4) {
        Board *b = boardAt(w[1], &error);
        if (!b)
            return error;
        // The key is lower-cased, the values are passed on as typed. "set 0x5001 Input 2 1" calls
        // set() with the key "input" and the values "2" and "1".
        if (!b->set(w[2].toLower(), w.mid(3), now(), &error))
            return QStringLiteral("error ") + error;
        qInfo("[%s]: %s set %s", TAG, qPrintable(ScenarioReader::addressText(b->address())),
              qPrintable(w.mid(2).join(QLatin1Char(' '))));
        return QStringLiteral("ok");
    }
    if (cmd == QLatin1String("press") && (w.size() == 3 || w.size() == 4)) {
        Board *b = boardAt(w[1], &error);
        if (!b)
            return error;
        QByteArray code;
        bool okType = true;
        // Base 0 accepts C notation, so 16 and 0x10 are the same type, while a leading zero means
        // octal. Without a fourth word the type is 0.
        const int type = w.size() == 4 ? w[3].toInt(&okType, 0) : 0;
        if (!ScenarioReader::parseHexBytes(w[2], &code) || code.isEmpty() || code.size() > 9 || !okType
                || type < 0 || type > 255)
            return QStringLiteral("error press takes a code of 1 to 9 bytes in hexadecimal and a type 0..255");
        if (!b->acquisitionPending())
            return QStringLiteral("error %1 is not waiting for a transmitter").arg(ScenarioReader::addressText(b->address()));
        // The answer to the parked request goes to the host that sent it; the control client only
        // gets "ok".
        completePending(b->address(), b->pressTransmitter(code, type));
        return QStringLiteral("ok");
    }
    if (cmd == QLatin1String("fault") && w.size() >= 2) {
        // The words are joined again with single blanks, so a switch may consist of several words.
        if (!applyFault(w.mid(1).join(QLatin1Char(' ')), &error))
            return QStringLiteral("error ") + error;
        return QStringLiteral("ok");
    }
    if (cmd == QLatin1String("faults") && w.size() == 1) {
        const QStringList active = m_faults.active();
        return QStringLiteral("ok ") + (active.isEmpty() ? QStringLiteral("none") : active.join(QStringLiteral("; ")));
    }
    if (cmd == QLatin1String("close") && w.size() == 1)
        return QStringLiteral("ok closed %1").arg(closeAll());
    if (cmd == QLatin1String("stats") && w.size() == 1)
        return QStringLiteral("ok requests=%1 answers=%2 dropped=%3").arg(m_requests).arg(m_answers).arg(m_dropped);
    if (cmd == QLatin1String("quit") && w.size() == 1) {
        // Deferred to the next pass of the event loop, so that the reply is written and flushed
        // before anyone acts on the signal.
        QTimer::singleShot(0, this, &Simulator::quitRequested);
        return QStringLiteral("ok bye");
    }
    return QStringLiteral("error cannot read \"%1\"; %2").arg(line, controlHelp());
}
