#pragma once

// The board simulator (build/bin/boardsim) as a child process of a test:
//
//   BoardSimProcess sim;
//   QVERIFY2(sim.start({"1:kora1:1"}, services.dir()), qPrintable(sim.error()));
//   const qint64 mark = sim.mark();
//   ...                                              // the back end talks to sim.tcpPort()
//   QCOMPARE(sim.requests(mark), QStringList{"0101:0300"});
//   QVERIFY(sim.control("fault silent 0x0101").startsWith("ok"));
//
// It listens on free loopback ports (read back from its --port-file), logs every frame to a
// file of its own, and takes control commands while it runs. The frame log is read back and
// decoded here; the payload of board-user and password commands, which the simulator hides,
// shows as one '*' per hidden hexadecimal digit.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A frame as the boards read it: like JZKPacket's reader, but a request of a single one-byte
// command (15 bytes on the wire) is a whole frame too.
struct DecodedFrame
{
    bool valid = false;
    quint16 source = 0;
    quint16 destination = 0;
    quint8 sequence = 0;
    QList<QByteArray> commands;
};

DecodedFrame decodeFrame(const QByteArray &wire);

// One frame line of the simulator's log: TIME DIR ADDR SEQ HEX [NOTE].
struct LoggedFrame
{
    QString direction;    // rx, tx, drop
    QString address;      // four hexadecimal digits
    int sequence = -1;
    QStringList commands; // hexadecimal; a masked secret payload shows as '*'
    QString note;         // empty, or what the simulator noted ("masked", "close", ...)
};

// One log line; false when it is not a frame line.
bool parseFrameLine(const QByteArray &line, LoggedFrame *frame);

class BoardSimProcess
{
public:
    BoardSimProcess();
    BoardSimProcess(const BoardSimProcess &) = delete;
    BoardSimProcess &operator=(const BoardSimProcess &) = delete;
    ~BoardSimProcess();

    // Starts boardsim with the boards (CLASS:MODEL:LOGIC[,options]), the catalogue of
    // catalogueDir (empty: the simulator's default) and more options (timings, faults,
    // scenario), on TCP or, with a serial path, on that pty end. Waits until its ports are known.
    bool start(const QStringList &boards, const QString &catalogueDir = QString(),
               const QStringList &options = QStringList(), const QString &serialPath = QString());
    void stop();
    // stop, then start again with the same boards and options; on TCP on the same port, as
    // a gateway that comes back on its address.
    bool restart();
    QString error() const { return m_error; }
    // What the simulator wrote to its standard output and error.
    QByteArray output() const;

    quint16 tcpPort() const { return m_tcpPort; }
    quint16 controlPort() const { return m_controlPort; }

    // One control command; the simulator's reply line ("ok ..." or "error ..."). Each command
    // goes over a connection of its own, so any thread may send one.
    QString control(const QString &line) const;
    // A board's state as the simulator describes it ("show ADDRESS").
    QJsonObject show(const QString &address) const;

    QString frameLogPath() const;
    // The end of the frame log now: frames() from here on are the ones still to come.
    qint64 mark() const;
    // The frames logged since the mark, complete lines only; *end (when given) is where the
    // next call should start.
    QList<LoggedFrame> frames(qint64 since, qint64 *end = nullptr) const;
    // Each request that reached the simulator since the mark: ADDR, separator, then the
    // commands separated by spaces, e.g. "0101:0300 0500".
    QStringList requests(qint64 since, const QString &separator = QStringLiteral(":"),
                         qint64 *end = nullptr) const;

private:
    bool fail(const QString &error);
    bool launch(quint16 tcpPort);
    bool readPorts();

    QStringList m_boards;
    QString m_catalogueDir;
    QStringList m_options;
    QString m_serialPath;

    QTemporaryDir m_work;
    QProcess m_process;
    quint16 m_tcpPort = 0;
    quint16 m_controlPort = 0;
    bool m_serial = false;
    QString m_error;
};
