#pragma once

#include "board.h"
#include "faults.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QIODevice;
class QSerialPort;
class QTcpServer;
class JZKPacket;

// The gateway: holds the boards by logic address, reads request frames from its links (TCP
// clients on 127.0.0.1, or one serial line), lets the addressed board answer, passes every
// answer through the fault switches and writes it back on the link it came from. A control
// channel (a second loopback port, and/or a command file) takes line commands at run time.
class Simulator : public QObject
{
    Q_OBJECT

public:
    explicit Simulator(const Timings &timings, QObject *parent = nullptr);
    ~Simulator() override;

    bool addBoard(const BoardType &type, const BoardConfig &config, QString *error);
    bool applyFault(const QString &text, QString *error);
    bool openFrameLog(const QString &path, QString *error);
    void setVerbose(bool verbose) { m_verbose = verbose; }

    bool listenTcp(quint16 port, QString *error);
    quint16 tcpPort() const;
    bool openSerial(const QString &path, int baudRate, QString *error);
    bool listenControl(quint16 port, QString *error);
    quint16 controlPort() const;
    bool watchCommandFile(const QString &path, QString *error);

    // One control command; the reply is one line starting with "ok" or "error".
    QString execute(const QString &line);
    static QString controlHelp();

signals:
    void quitRequested();

private:
    struct Pending
    {
        QPointer<QIODevice> link;
        quint8 flags = 0;
        quint8 type = 0;
        quint16 host = 0;
        quint8 sequence = 0;
        QList<QByteArray> answers;
        int waiting = -1; // index of the answer that waits for a transmitter
        int generation = 0;
    };

    qint64 now() const { return m_clock.elapsed(); }
    void attach(QIODevice *link);
    void onData(QIODevice *link, const QByteArray &data);
    void handleFrame(QIODevice *link, const QByteArray &frame);
    void completePending(quint16 address, const QByteArray &answer);
    static JZKPacket answerPacket(const Pending &p, quint16 address);
    static QByteArray refusal(const QByteArray &command);
    void sendAnswer(QIODevice *link, quint16 address, const JZKPacket &answer);
    void writeOut(QIODevice *link, const QByteArray &bytes, int splitBytes, int gapMs);
    void closeLink(QIODevice *link);
    int closeAll();
    void logFrame(const char *direction, int address, int sequence, const QByteArray &frame,
                  const QString &note);
    void onControlLine(QIODevice *socket);
    void pollCommandFile();
    Board *boardAt(const QString &addressText, QString *error);

    Timings m_timings;
    QMap<quint16, std::shared_ptr<Board>> m_boards;
    QMap<quint16, Pending> m_pending;
    FaultInjector m_faults;
    QElapsedTimer m_clock;
    bool m_verbose = false;

    QTcpServer *m_server = nullptr;
    QSerialPort *m_serial = nullptr;
    qint64 m_serialOffUntil = 0;
    QHash<QIODevice *, QByteArray> m_rx;
    QHash<QIODevice *, QByteArray> m_lastAnswer;

    QTcpServer *m_control = nullptr;
    QHash<QIODevice *, QByteArray> m_controlRx;
    QFile m_commandFile;
    qint64 m_commandOffset = 0;
    QByteArray m_commandRest;
    QTimer m_commandPoll;

    QFile m_frameLog;

    quint64 m_requests = 0;
    quint64 m_answers = 0;
    quint64 m_dropped = 0;
    int m_generation = 0;
};
