#include "apitestsupport.h"

#include "jzkpacket.h"
#include "webanswer.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

const char *const SessionLevel0 = "Qm7xRt2w";
const char *const SessionLevel1 = "Lp3VdK8n";
const char *const SessionLevel2 = "Wy6TfB2q";
const char *const SessionLevel3 = "Xo9NsD5r";

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int portIn(const QByteArray &portFile, const char *key)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromLatin1(key) + QStringLiteral("=(\\d+)")).match(QString::fromLatin1(portFile));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Sets the Value of a property of the configuration, adding the property when it is missing.
void setProperty(QDomDocument &doc, const QString &name, const QString &value)
{
    const QDomNodeList properties = doc.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < properties.size(); ++i) {
        QDomElement property = properties.at(i).toElement();
        if (property.attribute(QStringLiteral("Name")) == name) {
            property.setAttribute(QStringLiteral("Value"), value);
            return;
        }
    }
    QDomElement property = doc.createElement(QStringLiteral("Property"));
    property.setAttribute(QStringLiteral("Name"), name);
    property.setAttribute(QStringLiteral("Value"), value);
    doc.elementsByTagName(QStringLiteral("Properties")).at(0).appendChild(property);
}

// Caches off, one try per request with a short wait, and the given devices.
bool prepareConfig(const QString &path, const QString &devices)
{
    QDomDocument doc;
    if (!doc.setContent(fileBytes(path)))
        return false;
    setProperty(doc, QStringLiteral("GetStatusTimeout"), QStringLiteral("0"));
    setProperty(doc, QStringLiteral("GetSettingTimeout"), QStringLiteral("-1"));
    setProperty(doc, QStringLiteral("JZKRetries"), QStringLiteral("1"));
    setProperty(doc, QStringLiteral("JZKMainRetries"), QStringLiteral("1"));
    setProperty(doc, QStringLiteral("JZKTimeoutNet"), QStringLiteral("300"));
    QDomDocument fragment;
    if (!fragment.setContent(QStringLiteral("<Devices>") + devices + QStringLiteral("</Devices>")))
        return false;
    QDomElement root = doc.documentElement();
    const QDomElement old = root.firstChildElement(QStringLiteral("Devices"));
    const QDomNode fresh = doc.importNode(fragment.documentElement(), true);
    if (old.isNull())
        root.appendChild(fresh);
    else
        root.replaceChild(fresh, old);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(doc.toByteArray()) > 0;
}

bool waitForOutput(QProcess &process, const QByteArray &text, int limitMs, QByteArray &seen)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!seen.contains(text) && elapsed.elapsed() < limitMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        seen += process.readAllStandardError() + process.readAllStandardOutput();
    }
    return seen.contains(text);
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// "ADDR: CMD CMD ..." for one request frame of the simulator's frame log: after the start
// marker and the nine header bytes, each command is its length byte and its bytes.
QString frameText(const QString &address, const QByteArray &hex)
{
    QByteArray frame;
    if (!JZKPacket::unstuff(QByteArray::fromHex(hex), &frame) || frame.size() < 13)
        return address + QStringLiteral(": ? ") + QString::fromLatin1(hex);
    QStringList commands;
    const int end = frame.size() - 3; // CRC and end marker
    for (int at = 10; at < end;) {
        const int length = quint8(frame.at(at));
        commands << QString::fromLatin1(frame.mid(at + 1, length).toHex());
        at += 1 + length;
    }
    return address + QStringLiteral(": ") + commands.join(QLatin1Char(' '));
}

} // namespace

ApiRig::~ApiRig()
{
    stop(m_host);
    stop(m_boardsim);
}

bool ApiRig::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool ApiRig::start(const QStringList &boards, const QString &devices, const QStringList &simulatorOptions)
{
    m_services = std::make_unique<ServicesHarness>();
    if (!m_services->isValid())
        return fail(QStringLiteral("no copy of the data files"));

    const QString portFile = m_services->path(QStringLiteral("boardsim.ports"));
    m_frameLog = m_services->path(QStringLiteral("frames.log"));
    QStringList arguments{"--tcp", "0", "--control-port", "0", "--port-file", portFile,
                          "--frame-log", m_frameLog, "--catalogue", m_services->dir()};
    for (const QString &board : boards)
        arguments << QStringLiteral("--board") << board;
    arguments << simulatorOptions;
    m_boardsim.setProcessChannelMode(QProcess::MergedChannels);
    m_boardsim.start(QStringLiteral(JZK_BIN_DIR "/boardsim"), arguments);
    if (!m_boardsim.waitForStarted(5000))
        return fail(QStringLiteral("boardsim did not start"));
    QElapsedTimer elapsed;
    elapsed.start();
    while (!fileBytes(portFile).contains("control=") && elapsed.elapsed() < 10000)
        m_boardsim.waitForFinished(50);
    const QByteArray ports = fileBytes(portFile);
    const int boardPort = portIn(ports, "tcp");
    m_controlPort = quint16(portIn(ports, "control"));
    if (boardPort == 0 || m_controlPort == 0)
        return fail(QStringLiteral("boardsim gave no ports: ") + QString::fromLocal8Bit(m_boardsim.readAll()));

    m_webPort = freeLoopbackPort();
    const QString config = m_services->path(QStringLiteral("config.xml"));
    if (!m_services->setLoopbackPorts(m_webPort, quint16(boardPort), QStringLiteral("net"))
        || !prepareConfig(config, devices))
        return fail(QStringLiteral("cannot write ") + config);

    m_host.start(QStringLiteral(JZK_BIN_DIR "/backend-host"), {m_services->dir()});
    QByteArray seen;
    if (!waitForOutput(m_host, "Ready on 127.0.0.1:" + QByteArray::number(m_webPort), 15000, seen))
        return fail(QStringLiteral("backend-host not ready: ") + QString::fromLocal8Bit(seen));
    // The link comes up shortly after the listener: wait until a board answers through it.
    elapsed.restart();
    while (!fileBytes(m_frameLog).contains(" tx ") && elapsed.elapsed() < 10000) {
        get("/jzks.json?sessionid=" + QByteArray(SessionLevel0) + "&cat=jzk_state&state_id=16");
        QThread::msleep(50);
    }
    frames();
    return true;
}

QByteArray ApiRig::get(const QByteArray &target) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_webPort);
    if (!socket.waitForConnected(3000))
        return QByteArray();
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_webPort) + "\r\n\r\n");
    QByteArray received;
    QElapsedTimer elapsed;
    elapsed.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < 20000) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

QString ApiRig::control(const QString &command) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_controlPort);
    if (!socket.waitForConnected(3000))
        return QString();
    socket.write(command.toUtf8() + '\n');
    QElapsedTimer elapsed;
    elapsed.start();
    while (!socket.canReadLine() && elapsed.elapsed() < 5000)
        socket.waitForReadyRead(100);
    return QString::fromUtf8(socket.readLine()).trimmed();
}

QStringList ApiRig::frames()
{
    const QByteArray log = fileBytes(m_frameLog);
    const QByteArray fresh = log.mid(int(m_frameOffset));
    const int end = fresh.lastIndexOf('\n') + 1; // a line still being written waits
    m_frameOffset += end;
    QStringList requests;
    for (const QByteArray &line : fresh.left(end).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5 && fields.at(1) == "rx")
            requests << frameText(QString::fromLatin1(fields.at(2)), fields.at(4));
    }
    return requests;
}

QByteArray ApiRig::answer(const char *state, const QByteArray &payload)
{
    if (!payload.startsWith('{'))
        return buildXmlResponse(QLatin1String(state), QString::fromUtf8(payload));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError)
        return "bad JSON in the test table: " + payload;
    return buildXmlResponse(QLatin1String(state), jsonPayload(document.object()));
}

QByteArray ApiRig::describe(const QByteArray &answer)
{
    const int start = answer.indexOf("<response state=\"");
    const int middle = answer.indexOf("\" version=\"1.1\" >");
    const int end = answer.lastIndexOf("</response>");
    if (start < 0 || middle < 0 || end < middle)
        return "not an envelope: " + answer;
    const QByteArray state = answer.mid(start + 17, middle - start - 17);
    const QByteArray payload = answer.mid(middle + 17, end - middle - 17);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    return state + " " + (document.isObject() ? document.toJson(QJsonDocument::Compact) : payload);
}
