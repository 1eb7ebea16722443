#pragma once

// What the fault and load tests share: a blocking HTTP client that any thread may use, the
// board simulator and the back end as processes, and the edits of a test's services
// configuration. Everything runs on 127.0.0.1 with ports picked at the time.

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// One HTTP exchange as a client sees it.
struct HttpReply
{
    bool complete = false; // the server closed the connection after a whole envelope
    QByteArray state;      // the envelope's state: "ok", "fail", "deny"
    QByteArray payload;    // the envelope's payload text
    QJsonObject json;      // the payload as JSON, when it is an object
    qint64 elapsedMs = 0;

    QString respcode() const { return json.value(QStringLiteral("respcode")).toString(); }
};

// Sends one request and reads until the server closes the connection or limitMs passes.
// A body makes it a POST. Needs no event loop: usable from any thread.
HttpReply httpRequest(quint16 port, const QByteArray &target, const QByteArray &body = QByteArray(),
                      int limitMs = 30000);

// The /jzks.json, /pages.json and /automation.json target for the built-in level-0 session.
QByteArray apiTarget(const char *route, const QByteArray &query);

// Thread count of a process (0 for this one), from /proc.
int threadCount(qint64 pid = 0);

// Writes the configuration of a test: properties by name ("NAME" sets its Value, "NAME/ATTR"
// another attribute), and the devices, replacing any.
struct TestDevice
{
    int id;
    int classId;
    QString type;
    int logicAddr;
};
bool editConfig(const QString &configPath, const QList<QPair<QString, QString>> &properties,
                const QList<TestDevice> &devices);

// Whether a configuration file parses and holds its four sections, with at least the users
// and devices given.
bool configComplete(const QString &configPath, int minUsers, int minDevices, QString *why = nullptr);

// The user names of the web users a configuration file lists.
QStringList configUsers(const QString &configPath);

// The board simulator as a process on 127.0.0.1, with its control channel.
class BoardSim
{
public:
    BoardSim() = default;
    BoardSim(const BoardSim &) = delete;
    BoardSim &operator=(const BoardSim &) = delete;
    ~BoardSim();

    // Starts it with args (boards, faults, --serial or none) and waits for its ports. With
    // no --serial it listens on tcpPort (0: a free one).
    bool start(const QStringList &args, const QString &workDir, quint16 tcpPort = 0);
    void stop();
    quint16 tcpPort() const { return m_tcpPort; }
    // One control command; its reply line (empty when there was none).
    QByteArray control(const QByteArray &command) const;
    // Everything it has written so far (its log file in the work folder).
    QByteArray output();

private:
    QProcess m_process;
    QString m_logPath;
    quint16 m_tcpPort = 0;
    quint16 m_controlPort = 0;
};

// backend-host as a process on a data folder.
class BackendHost
{
public:
    BackendHost() = default;
    BackendHost(const BackendHost &) = delete;
    BackendHost &operator=(const BackendHost &) = delete;
    ~BackendHost();

    // Starts it and waits for its "Ready" line.
    bool start(const QString &dataDir, quint16 port, const QStringList &extraArgs = {});
    // SIGTERM, then waits: true when it ended by itself with code 0 and no sanitizer report.
    bool stop(QString *why = nullptr);
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Everything it has written so far (backend-host.log in the data folder).
    QByteArray output();

private:
    QProcess m_process;
    QString m_logPath;
};

// Whether a process's output carries a sanitizer report.
bool hasSanitizerReport(const QByteArray &output);

// Seconds a load test runs: JZK_LOAD_SECONDS, else fallback.
int loadSeconds(int fallback);
