#pragma once

// The back end as its own process (backend-host) on a copy of the shipped data files, for the
// tests of the administration route: raw HTTP requests, the answer's state and JSON, the
// services configuration as written, and a stop and start again on the same folder.
//
//   AdminHost host;
//   QVERIFY(host.start());
//   const ApiAnswer answer = host.get(AdminHost::Admin, "read_users");
//   QCOMPARE(answer.respcode(), QString("ok"));
//
// The driver is aimed at a loopback port where nothing listens: none of these routes talks to
// a board.

#include "servicesharness.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>

#include <memory>

struct ApiAnswer
{
    QByteArray state; // the envelope's state; empty when no envelope came
    QByteArray payload;
    QJsonObject json; // the payload as JSON, when it is JSON

    QString respcode() const { return json.value(QStringLiteral("respcode")).toString(); }
    bool refused() const { return state == "fail" && payload == "Invalid parameters"; }
};

class AdminHost
{
public:
    // The built-in sessions of the shipped configuration, and one whose level mask has no bit.
    static constexpr const char *Admin = "Qm7xRt2w";
    static constexpr const char *Service = "Lp3VdK8n";
    static constexpr const char *Installer = "Wy6TfB2q";
    static constexpr const char *Plain = "Xo9NsD5r";
    static constexpr const char *NoLevel = "N0LevelZ";

    AdminHost()
    {
        m_port = freeLoopbackPort();
        m_valid = m_services.isValid() &&
                  m_services.setLoopbackPorts(m_port, freeLoopbackPort(), QStringLiteral("net")) &&
                  replaceInConfig("</Sessions>",
                                  "<Session Id=\"N0LevelZ\" Language=\"en-us\" UserLevel=\"8\"/></Sessions>");
    }
    ~AdminHost() { stop(); }

    bool isValid() const { return m_valid; }
    QString path(const QString &name) const { return m_services.path(name); }
    QString configPath() const { return path(QStringLiteral("config.xml")); }

    QByteArray config() const
    {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QDomDocument configDocument() const
    {
        QDomDocument document;
        document.setContent(config());
        return document;
    }
    // The attributes of the first element with that tag whose attribute key has the value.
    QDomElement configElement(const QString &tag, const QString &key, const QString &value) const
    {
        const QDomNodeList nodes = configDocument().elementsByTagName(tag);
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes.at(i).toElement().attribute(key) == value)
                return nodes.at(i).toElement();
        }
        return QDomElement();
    }
    // Makes every write of the configuration fail (its path becomes a folder, which no file can
    // replace; being root, a read-only folder would not stop the write), and puts it back.
    bool blockConfigWrites()
    {
        return QFile::rename(configPath(), configPath() + ".kept") && QDir().mkdir(configPath());
    }
    bool unblockConfigWrites()
    {
        return QDir().rmdir(configPath()) && QFile::rename(configPath() + ".kept", configPath());
    }

    int configCount(const QString &tag) const { return configDocument().elementsByTagName(tag).size(); }

    // Before start: an edit of the configuration's text.
    bool replaceInConfig(const QByteArray &from, const QByteArray &to)
    {
        QByteArray content = config();
        if (!content.contains(from))
            return false;
        content.replace(from, to);
        QFile file(configPath());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // arguments: more backend-host options, such as "--verbose".
    bool start(const QStringList &arguments = QStringList())
    {
        m_arguments = arguments;
        m_output.clear();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start(QStringLiteral(JZK_BIN_DIR "/backend-host"),
                         m_arguments + QStringList{m_services.dir()});
        if (!m_process->waitForStarted(5000))
            return false;
        const QByteArray ready = "Ready on 127.0.0.1:" + QByteArray::number(m_port);
        QElapsedTimer elapsed;
        elapsed.start();
        while (!m_output.contains(ready) && elapsed.elapsed() < 15000 &&
               m_process->state() == QProcess::Running) {
            m_process->waitForReadyRead(100);
            m_output += m_process->readAll();
        }
        return m_output.contains(ready);
    }

    // SIGTERM, as a restart of the services would end them.
    bool stop()
    {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return true;
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
            return false;
        }
        m_output += m_process->readAll();
        return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    }

    bool restart() { return stop() && start(m_arguments); }
    // What the host wrote to its standard output and error since it was last started.
    QByteArray output()
    {
        if (m_process)
            m_output += m_process->readAll();
        return m_output;
    }

    ApiAnswer get(const char *session, const QByteArray &cat, const QByteArray &query = QByteArray()) const
    {
        return send("GET " + target(session, cat, query) + " HTTP/1.1\r\n" + host() + "\r\n");
    }
    ApiAnswer post(const char *session, const QByteArray &cat, const QJsonObject &body,
                   const QByteArray &query = QByteArray()) const
    {
        const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return send("POST " + target(session, cat, query) + " HTTP/1.1\r\n" + host() +
                    "Content-Type: application/json\r\n" +
                    "Content-Length: " + QByteArray::number(json.size()) + "\r\n\r\n" + json);
    }
    // Whether the login succeeds with this password.
    bool login(const QByteArray &userName, const QByteArray &password) const
    {
        const ApiAnswer answer = send("GET /login.aspx?username=" + userName + "&password=" + password +
                                      " HTTP/1.1\r\n" + host() + "\r\n");
        return answer.state == "ok" && answer.payload.size() == 8;
    }

    ApiAnswer send(const QByteArray &request) const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (!socket.waitForConnected(3000))
            return ApiAnswer();
        socket.write(request);
        QByteArray received;
        QElapsedTimer elapsed;
        elapsed.start();
        while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < 10000) {
            socket.waitForReadyRead(100);
            received += socket.readAll();
        }
        received += socket.readAll();
        return parse(received);
    }

private:
    static ApiAnswer parse(const QByteArray &received)
    {
        ApiAnswer answer;
        const QByteArray start = "<response state=\"";
        const QByteArray middle = "\" version=\"1.1\" >";
        const int at = received.indexOf(start);
        const int stateEnd = received.indexOf(middle, at);
        const int end = received.lastIndexOf("</response>");
        if (at < 0 || stateEnd < 0 || end < stateEnd)
            return answer;
        answer.state = received.mid(at + start.size(), stateEnd - at - start.size());
        answer.payload = received.mid(stateEnd + middle.size(), end - stateEnd - middle.size());
        answer.json = QJsonDocument::fromJson(answer.payload).object();
        return answer;
    }
    QByteArray host() const { return "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n"; }
    static QByteArray target(const char *session, const QByteArray &cat, const QByteArray &query)
    {
        QByteArray target = "/automation.json?sessionid=" + QByteArray(session) + "&cat=" + cat;
        return query.isEmpty() ? target : target + "&" + query;
    }

    ServicesHarness m_services;
    quint16 m_port = 0;
    bool m_valid = false;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
};
