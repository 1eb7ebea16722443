#pragma once

#include "httprequest.h"
#include "loginthrottle.h"

#include <functional>
#include "session.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <memory>
#include <mutex>

class JZKControlItem;
class JZKDevice;
class JZKDriver;
class JZKUpload;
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
    // releasePlace: called when the login must wait its turn, so that the waiting request
    // stops counting against the connection limit.
    QByteArray handleLogin(const RequestParams &params, const std::function<void()> &releasePlace = {});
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

    // Page API (/pages.json), api_pages.cpp.
    QString PagesResp_Menus(const ApiCall &call);
    QString PagesResp_Device(const ApiCall &call);
    QString PagesResp_DeviceAction(const ApiCall &call);
    QString PagesResp_DeviceMode(const ApiCall &call);
    QString PagesResp_DeviceMenu(const ApiCall &call);
    QString PagesResp_DeviceSetProperty(const ApiCall &call);
    QString PagesResp_DeviceState(const ApiCall &call);

    // Automation API (/jzks.json), api_automation.cpp.
    // True, with the value, when text is a decimal number that fits 32 signed bits.
    static bool readDecimal(const QString &text, int &value);
    // The device named by "id": null when "id" is absent, not a 32-bit decimal number, or
    // names no device. Held shared, so a device removed meanwhile lives until the caller ends.
    QSharedPointer<JZKDevice> deviceFromRequest(const RequestParams &params) const;
    // Asks the board for the statuses a state id of "jzk_state" selects; 3 without traffic
    // when it selects none.
    int sendStateRequest(int deviceId, int stateId);
    QString JZKSResp_DeviceList(const ApiCall &call);
    QString JZKSResp_DeviceDetail(const ApiCall &call);
    QString JZKSResp_DeviceGetMode(const ApiCall &call);
    QString JZKSResp_DeviceSetMode(const ApiCall &call);
    QString JZKSResp_DeviceVersion(const ApiCall &call);
    QString JZKSResp_DeviceState(const ApiCall &call);
    QString JZKSResp_DeviceAction(const ApiCall &call);
    // Pieces of "jzk_state": the gate state (and inputs and outputs) read of one device, its
    // general-state answer, and the answer for one status.
    int readGeneralStateOf(const JZKDevice &device);
    QJsonObject generalState(const JZKDevice &device, const RequestParams &params);
    QJsonObject oneStatus(const JZKDevice &device, int stateId, const RequestParams &params);

    // Property API (/jzks.json), api_properties.cpp.
    QString JZKSResp_DeviceGetProperties(const ApiCall &call);
    QString JZKSResp_DeviceGetProperty(const ApiCall &call);
    QString JZKSResp_DeviceSetProperty(const ApiCall &call);
    QString JZKSResp_DeviceSetProperties(const ApiCall &call);
    // The mode selector of a board feature's answer ("control_items"): one map with the
    // feature's control item as a combo of its entries; descr falls back to "{Text209}".
    static QVariantList modeControlItems(const QString &description, const JZKControlItem &item,
                                         quint8 language);

    // Administration API (/automation.json), api_admin.cpp.
    QString AutomationResp_ModuleConfig(const ApiCall &call);
    QString AutomationResp_Users(const ApiCall &call);
    QString AutomationResp_SerialConfig(const ApiCall &call);
    QString AutomationResp_DriverConfig(const ApiCall &call);
    // The value rule of the administration categories: the JSON body's member when the body
    // has one (a member that is not a string reads as empty), else the request parameter.
    static QString adminValue(const ApiCall &call, const QString &key);
    // The caller's level number (its mask's lowest set bit), or -1 for a mask without any bit:
    // such a caller has no level and passes no level rule.
    static int callerLevel(const ApiCall &call);
    // A number of an administration value: an empty text reads as 0; otherwise true, with the
    // value, only for decimal digits whose value is at most max.
    static bool adminNumber(const QString &text, quint32 max, quint32 &value);
    // A JSON answer holding only "respcode", "ok" or "fail".
    static QString adminAnswer(bool done);

    // Automation configuration API (/automation.json), api_automationconfig.cpp.
    QString AutomationResp_Automations(const ApiCall &call);

    // Board-user, timer, password, clock, feature and firmware-upgrade APIs (/jzks.json):
    // api_boardusers.cpp, api_timers.cpp, api_features.cpp, api_upgrade.cpp.
    QString JZKSResp_DeviceBoardUsers(const ApiCall &call);
    QString JZKSResp_DeviceFeatures(const ApiCall &call);
    QString JZKSResp_DevicePassword(const ApiCall &call);
    QString JZKSResp_DeviceClock(const ApiCall &call);
    QString JZKSResp_DeviceTimers(const ApiCall &call);
    QString JZKSResp_DeviceUpgrade(const ApiCall &call);
    // --- end of API categories ---

private:
    void readConfiguration(const JZKLinkOptions &linkOptions, bool driverInitialized);
    QByteArray dispatch(const QVector<Category> &categories, const RequestParams &params,
                        const QJsonObject &body, bool idRequired, bool readStateFirst);

    std::unique_ptr<SessionList> m_sessions;
    // Shared with a firmware upload, which holds it weakly and strongly only for each of its
    // driver calls; it is deleted on its own thread (see webserver.cpp).
    QSharedPointer<JZKDriver> m_driver;
    QHash<QString, User *> m_users; // guarded by m_usersLock
    std::mutex m_usersLock;
    const QString m_baseFolder;
    const QString m_configFileName;
    QString m_dataServiceUrl;
    LoginThrottle m_loginThrottle;

    // --- firmware upgrade (api_upgrade.cpp) ---
    // The one firmware upload, guarded by m_uploadLock, which comes before the driver's locks
    // (the reboot asks the board while holding it) and is never held with m_usersLock. An
    // upload is deleted only once its thread has ended: an abort under way marks it retiring,
    // and the next upgrade request (or finishUpgrade) deletes it; until then the state reads busy.
    QString upgradeState(int deviceId);
    QString upgradeLoad(const JZKDevice &device, const ApiCall &call);
    QString upgradeReboot(const JZKDevice &device, quint8 levelMask);
    QString upgradeAbort(const JZKDevice &device, quint8 levelMask);
    void reapUploadLocked();
    void deleteUploadLocked();
    // Aborts and waits for a running upload (keeping the link going when called on the
    // driver's thread); the destructor calls it before the driver goes.
    void finishUpgrade();
    std::mutex m_uploadLock;
    JZKUpload *m_upload = nullptr;
    bool m_uploadRetiring = false;
    // --- end of firmware upgrade ---
};
