#pragma once

// What the board-feature API tests need beyond ApiRig: JSON POST requests, the masked frames of
// board-user and password commands, and board-feature devices.
//
//   ApiRig rig;
//   QVERIFY(rig.start({"1:kora4:1"}, FeatureDevices));
//   post(rig, "jzk_boardusers", SessionLevel0, R"({"action_id": "0"})");
//   FrameLog log(rig);
//   log.take();               // "0101: 0700", "0101: 0705****"

#include "apitestsupport.h"
#include "jzkpacket.h"

#include <QDomDocument>
#include <QFile>
#include <QHostAddress>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>

// Device 1: kora4 (board users, password, timers, firmware) at 1:1; device 2: a kora4 at 1:2
// with no board behind it; device 3: sesto1 at 11:1 (no board users); device 4: kora1 at 1:3
// (no timers, no password); device 5: a class the catalogue does not know.
inline const QString FeatureDevices = QStringLiteral(
    R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"
    R"(<Device Id="2" Class="1" Type="kora4" PhysicalAddr="2" LogicAddr="2" Name="Away"/>)"
    R"(<Device Id="3" Class="11" Type="sesto1" PhysicalAddr="1" LogicAddr="1" Name="Bollard"/>)"
    R"(<Device Id="4" Class="1" Type="kora1" PhysicalAddr="3" LogicAddr="3" Name="Old gate"/>)"
    R"(<Device Id="5" Class="99" Type="none" PhysicalAddr="4" LogicAddr="4" Name="Unknown"/>)");
inline const QStringList FeatureBoards{"1:kora4:1", "11:sesto1:1", "1:kora1:3"};

// The web port that ApiRig wrote into the services configuration.
inline quint16 webPortOf(ApiRig &rig)
{
    QFile file(rig.services().path(QStringLiteral("config.xml")));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return 0;
    const QDomNodeList properties = doc.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < properties.size(); ++i) {
        const QDomElement p = properties.at(i).toElement();
        if (p.attribute(QStringLiteral("Name")) == QLatin1String("WebServicePort"))
            return quint16(p.attribute(QStringLiteral("Value")).toUInt());
    }
    return 0;
}

// A POST of body to /jzks.json with the category, session and query; the whole answer.
inline QByteArray post(ApiRig &rig, const QByteArray &category, const char *session,
                       const QByteArray &body, const QByteArray &query = "&id=1")
{
    const quint16 port = webPortOf(rig);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return QByteArray();
    socket.write("POST /jzks.json?sessionid=" + QByteArray(session) + "&cat=" + category + query
                 + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                 + "\r\nContent-Type: application/json\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray received;
    QElapsedTimer elapsed;
    elapsed.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < 60000) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

// The requests the simulator received, read from its frame log from a mark of our own (the
// rig's own reading cannot take a masked frame apart): "ADDR: CMD CMD ...", where the payload
// of a board-user or password command, hidden by the simulator, shows as '*' per digit.
class FrameLog
{
public:
    explicit FrameLog(ApiRig &rig) : m_path(rig.services().path(QStringLiteral("frames.log"))) { take(); }

    QStringList take()
    {
        QFile file(m_path);
        QByteArray fresh;
        if (file.open(QIODevice::ReadOnly) && file.seek(m_offset))
            fresh = file.readAll();
        const int end = fresh.lastIndexOf('\n') + 1; // a line still being written waits
        m_offset += end;
        QStringList requests;
        for (const QByteArray &line : fresh.left(end).split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() >= 5 && f.at(1) == "rx")
                requests << QString::fromLatin1(f.at(2)) + QStringLiteral(": ")
                                + commands(QString::fromLatin1(f.at(4)), f.size() > 5 && f.at(5).contains("masked"));
        }
        return requests;
    }

private:
    static QString commands(const QString &wireHex, bool masked)
    {
        QString hex = wireHex;
        if (!masked) {
            QByteArray frame;
            if (!JZKPacket::unstuff(QByteArray::fromHex(wireHex.toLatin1()), &frame))
                return QStringLiteral("? ") + wireHex;
            hex = QString::fromLatin1(frame.toHex());
        }
        QStringList list;
        int i = 2 + 18; // start marker, nine header bytes
        const int end = hex.size() - 6; // CRC, end marker
        while (i + 2 <= end) {
            bool ok = false;
            const int length = hex.mid(i, 2).toInt(&ok, 16);
            if (!ok || length == 0 || i + 2 + 2 * length > end)
                break;
            list << hex.mid(i + 2, 2 * length);
            i += 2 + 2 * length;
        }
        return list.join(QLatin1Char(' '));
    }

    QString m_path;
    qint64 m_offset = 0;
};
