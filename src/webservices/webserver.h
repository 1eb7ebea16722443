#pragma once

#include "httprequest.h"
#include "session.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class JZKDriver;
class User;
struct JZKLinkOptions;

// The object behind every route of the web services: the users, the session table and the
// board driver, built from the services configuration. Its routes run on the request threads,
// several at once; each returns the one answer its request gets.
//
// Locks: usersLock guards the users table; the session table has its own (a leaf) and is
// never called while usersLock is held; usersLock comes before the driver's locks.
class WebServer : public QObject
{
    Q_OBJECT

public:
    // The address of the remote automation-data service given to a login that asks for it,
    // unless the configuration's "DataServiceUrl" property names another.
    static const char *const DefaultDataServiceUrl;

    WebServer(const QString &baseFolder, const QString &configFileName, bool driverInitialized);
    // The same with the driver's link options and the session clock of a test.
    WebServer(const QString &baseFolder, const QString &configFileName, bool driverInitialized,
              const JZKLinkOptions &linkOptions, SessionList::Clock clock);
    ~WebServer() override;

    // --- routes ---
    QByteArray handlePagesJson(const RequestParams &params);
    QByteArray handleLogin(const RequestParams &params);
    QByteArray handleLogout(const RequestParams &params);
    QByteArray handleJzksJson(const RequestParams &params, const QJsonObject &body);
    QByteArray handleAutomationJson(const RequestParams &params, const QJsonObject &body);
    QByteArray serveStaticFile(const QString &path);

    // The session check of the JSON routes: on success the caller's session (a copy) and the
    // language of the answer; on failure the answer to send.
    struct SessionCheck
    {
        bool ok = false;
        Session session;
        quint8 language = 0;
        QByteArray failure;
    };
    SessionCheck checkSessionRequest(const RequestParams &params, bool idRequired);

    // "ok" for 0, "deny" for 3, "fail" for any other driver result.
    static QString resultText(int result);
    static QString fileExtension(const QString &path);
    static QByteArray buildNotFoundResponse();

    // Null when the services configuration could not be read.
    JZKDriver *driver() const { return m_driver.get(); }
    SessionList *sessions() const { return m_sessions.get(); }

    // What a category handler of a JSON route gets: the request and the caller.
    struct ApiCall
    {
        const RequestParams &params;
        const QJsonObject &body;
        const Session &session; // level mask and language of the caller
        quint8 language;        // the answer's language ("lang", else the session's)
    };
    // A category handler returns its JSON payload (jsonPayload), or an empty text, which is
    // answered "fail" with "Invalid parameters".
    using CategoryHandler = QString (WebServer::*)(const ApiCall &call);
    struct Category
    {
        const char *name;
        CategoryHandler handler;
        bool needsDriver; // refused with "fail" when no driver could be made
    };

    // --- API categories ---
    // The categories of each JSON route, in webservercategories.cpp; a handler is a member
    // declared in this block and defined in a file of its own API.
    static const QVector<Category> &pagesCategories();
    static const QVector<Category> &jzksCategories();
    static const QVector<Category> &automationCategories();
    // --- end of API categories ---

private:
    void readConfiguration(const JZKLinkOptions &linkOptions, bool driverInitialized);
    QByteArray dispatch(const QVector<Category> &categories, const RequestParams &params,
                        const QJsonObject &body, bool idRequired);

    std::unique_ptr<SessionList> m_sessions;
    std::unique_ptr<JZKDriver> m_driver;
    QHash<QString, User *> m_users; // guarded by m_usersLock
    QMutex m_usersLock;
    const QString m_baseFolder;
    const QString m_configFileName;
    QString m_dataServiceUrl;
};
