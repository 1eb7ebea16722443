/*
 * Drives two child processes and the configuration they run on, using blocking calls that need no
 * event loop. Both process classes send the child's merged output to a log file, then poll until
 * the child reports itself ready, ends or runs out of time: the simulator through a port file, the
 * back end through a line in its log. Requests and control commands each open a connection of
 * their own. The configuration helpers parse the XML afresh on every call, so they see what is on
 * disk at that moment.
 */
#include "faultrig.h"

#include "shareddata.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

namespace {

const char *const BuiltInSession = "Qm7xRt2w";

// A file that can't be opened gives the same empty array as an empty one, which lets the start
// loops poll for files that don't exist yet.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the reply only when the three markers are found in order; otherwise it stays as it was,
// with complete false. The end is searched from the back, so a payload that itself contains the
// closing tag is kept whole.
void parseEnvelope(const QByteArray &received, HttpReply &reply)
{
    static const QByteArray start = "<response state=\"";
    static const QByteArray middle = "\" version=\"1.1\" >";
    static const QByteArray end = "</response>";
    const int at = received.indexOf(start);
    const int mid = received.indexOf(middle, at);
    const int last = received.lastIndexOf(end);
    if (at < 0 || mid < 0 || last < mid)
        return;
    // For <response state="ok" version="1.1" >{}</response> both opening markers are 17 bytes
    // long, at is 0, mid 19 and last 38: the state is 2 bytes from 17, the payload 2 bytes from
    // 36.
    reply.state = received.mid(at + start.size(), mid - at - start.size());
    reply.payload = received.mid(mid + middle.size(), last - mid - middle.size());
    reply.json = QJsonDocument::fromJson(reply.payload).object();
    reply.complete = true;
}

// Returns the first Property of that name, or appends a new one. QDomElement is a handle on a
// shared node, so attributes set on the result change the document itself.
QDomElement propertyElement(QDomElement &root, const QString &name)
{
    const QDomNodeList all = root.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < all.count(); ++i)
        if (all.at(i).toElement().attribute(QStringLiteral("Name")) == name)
            return all.at(i).toElement();
    QDomElement added = root.ownerDocument().createElement(QStringLiteral("Property"));
    added.setAttribute(QStringLiteral("Name"), name);
    root.firstChildElement(QStringLiteral("Properties")).appendChild(added);
    return added;
}

} // namespace

HttpReply httpRequest(quint16 port, const QByteArray &target, const QByteArray &body, int limitMs)
{
    HttpReply reply;
    QElapsedTimer elapsed;
    elapsed.start();
    // The test is for null, not for empty: an empty but non-null body still goes out as a POST
    // with Content-Length 0.
    QByteArray request = (body.isNull() ? "GET " : "POST ") + target + " HTTP/1.1\r\nHost: 127.0.0.1:"
                         + QByteArray::number(port) + "\r\n";
    if (!body.isNull())
        request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (socket.waitForConnected(qMin(limitMs, 5000))) {
        socket.write(request);
        QByteArray received;
        // Waiting in slices of 50 ms keeps the time limit in force when the server sends nothing.
        // The wait also makes the socket notice the close, since no event loop does it here.
        while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < limitMs) {
            socket.waitForReadyRead(50);
            received += socket.readAll();
        }
        received += socket.readAll();
        // Without the server's close the reply counts as incomplete, even if a whole envelope has
        // arrived.
        if (socket.state() == QAbstractSocket::UnconnectedState)
            parseEnvelope(received, reply);
    }
    reply.elapsedMs = elapsed.elapsed();
    return reply;
}

// The query is appended as it is, so the caller must have percent-encoded it.
QByteArray apiTarget(const char *route, const QByteArray &query)
{
    return QByteArray("/") + route + "?sessionid=" + BuiltInSession + "&" + query;
}

// Linux keeps one directory per thread under task, so counting them counts the threads. A process
// that is gone gives 0.
int threadCount(qint64 pid)
{
    const QString path = pid > 0 ? QStringLiteral("/proc/%1/task").arg(pid) : QStringLiteral("/proc/self/task");
    return int(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Works on the parsed document and writes it back at the end; a file that doesn't parse is left
// untouched and gives false.
bool editConfig(const QString &configPath, const QList<QPair<QString, QString>> &properties,
                const QList<TestDevice> &devices)
{
    QDomDocument doc;
    if (!doc.setContent(fileBytes(configPath)))
        return false;
    QDomElement root = doc.documentElement();
    for (const auto &property : properties) {
        // "NAME" splits into one part, so value(1) falls back to Value; "NAME/ATTR" yields ATTR.
        const QStringList nameAndAttribute = property.first.split(QLatin1Char('/'));
        propertyElement(root, nameAndAttribute.first())
            .setAttribute(nameAndAttribute.value(1, QStringLiteral("Value")), property.second);
    }
    QDomElement list = root.firstChildElement(QStringLiteral("Devices"));
    if (list.isNull())
        list = root.appendChild(doc.createElement(QStringLiteral("Devices"))).toElement();
    // Takes the first child again each time, because removing a node shifts those after it.
    while (!list.firstChild().isNull())
        list.removeChild(list.firstChild());
    for (const TestDevice &device : devices) {
        QDomElement element = doc.createElement(QStringLiteral("Device"));
        element.setAttribute(QStringLiteral("Id"), device.id);
        element.setAttribute(QStringLiteral("Class"), device.classId);
        element.setAttribute(QStringLiteral("Type"), device.type);
        // Both addresses take logicAddr, and the name below repeats the type, so a TestDevice
        // needs no fields for them.
        element.setAttribute(QStringLiteral("PhysicalAddr"), device.logicAddr);
        element.setAttribute(QStringLiteral("LogicAddr"), device.logicAddr);
        element.setAttribute(QStringLiteral("Name"), device.type);
        list.appendChild(element);
    }
    return SharedData::writeXmlRoot(configPath, root);
}

bool configComplete(const QString &configPath, int minUsers, int minDevices, QString *why)
{
    // Returns false in every case, so that a check can store its reason and leave in one
    // statement.
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QDomDocument doc;
    QString error;
    if (!doc.setContent(fileBytes(configPath), &error))
        return fail(QStringLiteral("does not parse: ") + error);
    const QDomElement root = doc.documentElement();
    // Missing sections are caught before counting, since a missing one would otherwise look like
    // one with 0 entries.
    for (const char *section : {"Properties", "Users", "Sessions", "Devices"})
        if (root.firstChildElement(QLatin1String(section)).isNull())
            return fail(QStringLiteral("no ") + QLatin1String(section));
    const int properties = root.firstChildElement(QStringLiteral("Properties")).elementsByTagName(QStringLiteral("Property")).count();
    const int users = root.firstChildElement(QStringLiteral("Users")).elementsByTagName(QStringLiteral("User")).count();
    const int sessions = root.firstChildElement(QStringLiteral("Sessions")).elementsByTagName(QStringLiteral("Session")).count();
    const int devices = root.firstChildElement(QStringLiteral("Devices")).elementsByTagName(QStringLiteral("Device")).count();
    // The minimum of 15 properties and 4 sessions is fixed; those for users and devices come from
    // the caller. With minUsers 2, a file listing 1 user fails and the text gives all four counts.
    if (properties < 15 || users < minUsers || sessions < 4 || devices < minDevices)
        return fail(QStringLiteral("%1 properties, %2 users, %3 sessions, %4 devices")
                        .arg(properties).arg(users).arg(sessions).arg(devices));
    return true;
}

// An empty list means either no users or a file that doesn't parse.
QStringList configUsers(const QString &configPath)
{
    QDomDocument doc;
    QStringList names;
    if (!doc.setContent(fileBytes(configPath)))
        return names;
    const QDomNodeList users = doc.documentElement().elementsByTagName(QStringLiteral("User"));
    for (int i = 0; i < users.count(); ++i)
        names << users.at(i).toElement().attribute(QStringLiteral("Username"));
    return names;
}

BoardSim::~BoardSim()
{
    stop();
}

bool BoardSim::start(const QStringList &args, const QString &workDir, quint16 tcpPort)
{
    const QString portFile = workDir + QStringLiteral("/boardsim.ports");
    // A port file left by an earlier run would satisfy the loop below with old ports.
    QFile::remove(portFile);
    QStringList all = args;
    if (!args.contains(QStringLiteral("--serial")))
        all << QStringLiteral("--tcp") << QString::number(tcpPort);
    // Control port 0 leaves the choice to the system; the port really taken is read back from the
    // port file.
    all << QStringLiteral("--control-port") << QStringLiteral("0") << QStringLiteral("--port-file") << portFile
        << QStringLiteral("--catalogue") << QStringLiteral(JZK_SOURCE_FILES_DIR) << QStringLiteral("--move-ms")
        << QStringLiteral("300") << QStringLiteral("--reboot-ms") << QStringLiteral("300");
    // Its output goes to a file: a pipe nobody drains would stall it once full.
    m_logPath = workDir + QStringLiteral("/boardsim.log");
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_logPath, QIODevice::Append);
    m_process.start(QStringLiteral(JZK_BIN_DIR "/boardsim"), all);
    if (!m_process.waitForStarted(5000))
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 15000 && m_process.state() == QProcess::Running) {
        const QString ports = QString::fromLatin1(fileBytes(portFile));
        const auto control = QRegularExpression(QStringLiteral("control=(\\d+)")).match(ports);
        if (control.hasMatch()) {
            m_controlPort = quint16(control.captured(1).toUInt());
            // Without a tcp entry in the file the capture is empty and the port becomes 0.
            m_tcpPort = quint16(QRegularExpression(QStringLiteral("tcp=(\\d+)")).match(ports).captured(1).toUInt());
            return true;
        }
        // Serves as the pause between two looks at the file, and returns early if the process
        // ends.
        m_process.waitForFinished(20);
    }
    qWarning("boardsim did not start: %s", output().right(4000).constData());
    return false;
}

// Asks first and kills after 5 seconds. It does nothing once the process has ended, so the
// destructor may follow an explicit stop.
void BoardSim::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// The 3 seconds apply to each wait, not to the whole exchange. A reply that breaks off before its
// newline is returned as far as it came.
QByteArray BoardSim::control(const QByteArray &command) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_controlPort);
    if (!socket.waitForConnected(3000))
        return QByteArray();
    socket.write(command + "\n");
    QByteArray reply;
    while (!reply.endsWith('\n') && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    return reply.trimmed();
}

QByteArray BoardSim::output()
{
    return fileBytes(m_logPath);
}

// Kills without asking first; a test that wants an orderly end and its checks calls stop before
// this.
BackendHost::~BackendHost()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool BackendHost::start(const QString &dataDir, quint16 port, const QStringList &extraArgs)
{
    // Its output goes to a file: a pipe nobody drains would stall its main thread once full.
    m_logPath = dataDir + QStringLiteral("/backend-host.log");
    // The wait below looks for the Ready line anywhere in the log, so none from an earlier run may
    // remain.
    QFile::remove(m_logPath);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_logPath);
    m_process.start(QStringLiteral(JZK_BIN_DIR "/backend-host"), QStringList(extraArgs) << dataDir);
    if (!m_process.waitForStarted(5000))
        return false;
    // The port isn't handed to the process; it only forms the line waited for, so it must be the
    // one the back end is set up to use.
    const QByteArray ready = "Ready on 127.0.0.1:" + QByteArray::number(port);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!output().contains(ready) && elapsed.elapsed() < 30000 && m_process.state() == QProcess::Running)
        m_process.waitForFinished(20);
    if (!output().contains(ready))
        qWarning("backend-host did not start: %s", output().right(4000).constData());
    // Reads the log once more, so a Ready line written just as the loop ended still counts.
    return output().contains(ready);
}

bool BackendHost::stop(QString *why)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    m_process.terminate();
    if (!m_process.waitForFinished(30000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        return fail(QStringLiteral("did not stop on SIGTERM"));
    }
    // Read after the process has ended, so the log is complete. The sanitizer check precedes the
    // exit code because the report tells more than the code it may have caused.
    const QByteArray log = output();
    if (hasSanitizerReport(log))
        return fail(QStringLiteral("sanitizer report:\n") + QString::fromLocal8Bit(log.right(8000)));
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        return fail(QStringLiteral("exit code %1:\n%2").arg(m_process.exitCode())
                        .arg(QString::fromLocal8Bit(log.right(4000))));
    return true;
}

QByteArray BackendHost::output()
{
    return fileBytes(m_logPath);
}

// UndefinedBehaviorSanitizer marks its findings with "runtime error:", while the other sanitizers
// put their own names in the report.
bool hasSanitizerReport(const QByteArray &output)
{
    return output.contains("Sanitizer") || output.contains("runtime error:");
}

// An unset variable, text that is no number, 0 and negative values all give the fallback.
int loadSeconds(int fallback)
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("JZK_LOAD_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : fallback;
}
