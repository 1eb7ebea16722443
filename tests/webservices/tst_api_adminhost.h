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

#include "backendhostprocess.h"
#include "httpclient.h"
#include "servicesharness.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

class AdminHost
{
public:
    // The built-in sessions of the shipped configuration, and one whose level mask has no bit.
    static constexpr const char *Admin = "Qm7xRt2w";
    static constexpr const char *Service = "Lp3VdK8n";
    static constexpr const char *Installer = "Wy6TfB2q";
    static constexpr const char *Plain = "Xo9NsD5r";
    static constexpr const char *NoLevel = "N0LevelZ";

    // Those sessions, for tables of what each level may do; the one without a bit first.
    struct LevelSession
    {
        const char *name;
        const char *session;
        int level; // -1: no level bit
    };
    static constexpr LevelSession LevelSessions[] = {{"none", NoLevel, -1},
                                                     {"level 3", Plain, 3},
                                                     {"level 2", Installer, 2},
                                                     {"level 1", Service, 1},
                                                     {"level 0", Admin, 0}};

    AdminHost()
    {
        m_port = freeLoopbackPort();
        m_valid = m_services.isValid() &&
                  m_services.setLoopbackPorts(m_port, freeLoopbackPort(), QStringLiteral("net")) &&
                  replaceInConfig("</Sessions>",
                                  "<Session Id=\"N0LevelZ\" Language=\"en-us\" UserLevel=\"8\"/></Sessions>");
    }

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
        return m_services.replaceInFile(QStringLiteral("config.xml"), from, to);
    }

    // arguments: more backend-host options, such as "--verbose".
    bool start(const QStringList &arguments = QStringList()) { return m_host.start(m_services.dir(), m_port, arguments); }
    // SIGTERM, as a restart of the services would end them.
    bool stop() { return m_host.stop(); }
    bool restart() { return m_host.restart(); }
    // What the host wrote to its standard output and error since it was last started.
    QByteArray output() const { return m_host.output(); }

    ApiAnswer get(const char *session, const QByteArray &cat, const QByteArray &query = QByteArray()) const
    {
        return ApiAnswer::parse(http().get(target(session, cat, query)));
    }
    ApiAnswer post(const char *session, const QByteArray &cat, const QJsonObject &body,
                   const QByteArray &query = QByteArray()) const
    {
        return ApiAnswer::parse(http().postJson(target(session, cat, query), body));
    }
    // Whether the login succeeds with this password.
    bool login(const QByteArray &userName, const QByteArray &password) const
    {
        const ApiAnswer answer = ApiAnswer::parse(http().get("/login.aspx?username=" + userName + "&password=" + password));
        return answer.state == "ok" && answer.payload.size() == 8;
    }
    ApiAnswer send(const QByteArray &request) const { return ApiAnswer::parse(http().send(request)); }

private:
    HttpClient http() const { return HttpClient(m_port, 10000); }
    static QByteArray target(const char *session, const QByteArray &cat, const QByteArray &query)
    {
        QByteArray target = "/automation.json?sessionid=" + QByteArray(session) + "&cat=" + cat;
        return query.isEmpty() ? target : target + "&" + query;
    }

    ServicesHarness m_services;
    quint16 m_port = 0;
    bool m_valid = false;
    BackendHostProcess m_host;
};
