/*
 * Serves the requests that WebRequest routes here, from the users, sessions, service address and
 * devices read at construction. API calls go through dispatch(), which checks the session, may
 * have the driver read the boards, and runs the handler of the named category; login and logout
 * work on the session list directly, and other paths end in serveStaticFile(). Handlers run on the
 * request threads, so the user table is read under m_usersLock and the session list locks itself.
 * Without a readable configuration there is no driver, and categories that need one are refused.
 */
#include "webserver.h"

#include "jzkdriver.h"
#include "jzkitem.h"
#include "shareddata.h"
#include "user.h"
#include "webanswer.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

static const char *TAG = "WebServer";

const char *const WebServer::DefaultDataServiceUrl = "http://127.0.0.1/data";

namespace {

QByteArray failAnswer(const char *payload)
{
    return buildXmlResponse(QLatin1String(StateFail), QLatin1String(payload));
}

// A decimal attribute; absent or not a number gives the fallback.
int numberAttribute(const QDomElement &element, const QString &name, int fallback = 0)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : fallback;
}

int deviceTypeOf(const RequestParams &params)
{
    // A missing parameter gives an empty string and so 0, as does an unknown type; iPhone and
    // IPHONE both give 1.
    const QString type = params.value(QStringLiteral("devicetype")).toLower();
    if (type == QLatin1String("iphone"))
        return 1;
    if (type == QLatin1String("ipad"))
        return 2;
    return 0;
}

// The driver's link and timers live on its thread, so it is deleted there: at once when the
// last reference goes on that thread (the server's destructor, after any upload has ended),
// else by that thread's event loop (an upload thread that held the last reference for a call).
void deleteDriver(JZKDriver *driver)
{
    if (QThread::currentThread() == driver->thread())
        delete driver;
    else
        driver->deleteLater();
}

} // namespace

// An empty clock makes the session list use the system time.
WebServer::WebServer(const QString &baseFolder, const QString &configFileName, bool driverInitialized)
    : WebServer(baseFolder, configFileName, driverInitialized, JZKLinkOptions(), SessionList::Clock())
{
}

WebServer::WebServer(const QString &baseFolder, const QString &configFileName, bool driverInitialized,
                     const JZKLinkOptions &linkOptions, SessionList::Clock clock)
    : m_baseFolder(baseFolder), m_configFileName(configFileName),
      m_dataServiceUrl(QLatin1String(DefaultDataServiceUrl))
{
    qDebug("[%s]: Initializing WebServices instance...", TAG);
    // Created before the configuration is read, which adds the built-in sessions to it.
    m_sessions = std::make_unique<SessionList>(std::move(clock));
    readConfiguration(linkOptions, driverInitialized);
}

WebServer::~WebServer()
{
    // Comes first, because an upload thread may hold a reference to the driver for a call; once it
    // has ended, the reset below can delete the driver right here.
    finishUpgrade();
    m_sessions.reset();
    m_driver.reset();
    qDeleteAll(m_users);
    m_users.clear();
}

namespace {

bool readDocument(const QString &path, QDomDocument &document)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && document.setContent(&file);
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // Missing files have an empty canonical path; without this test two of them would count as the
    // same.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Loads users, sessions and properties, then creates the driver and adds the devices to it. A
// document that cannot be read ends it before any of that, with m_driver still null.
void WebServer::readConfiguration(const JZKLinkOptions &linkOptions, bool driverInitialized)
{
    const QString path = m_baseFolder + QDir::separator() + m_configFileName;
    QDomDocument document;
    if (!readDocument(path, document))
        return;
    // Clear passwords (the seed's) are digested once and the digests stored, through the
    // configuration writers that every other rewrite of this file uses; then read again.
    SharedData &data = SharedData::instance();
    // storePasswordDigests() rewrites the file SharedData knows, so it is called only when path is
    // that very file. When it is not, or the writing fails, the User constructor still digests
    // clear passwords, in memory only.
    if (SharedData::hasClearPasswords(document) && sameFile(path, data.dir() + QDir::separator() + data.configFileName())
        && data.storePasswordDigests()) {
        document = QDomDocument();
        if (!readDocument(path, document))
            return;
    }

    const QDomNodeList users = document.elementsByTagName(QStringLiteral("User"));
    for (int i = 0; i < users.size(); ++i) {
        auto *user = new User(users.at(i).toElement());
        std::lock_guard<std::mutex> locker(m_usersLock);
        // A later entry with the same name replaces the earlier one, which is deleted here because
        // the table owns its users; for a new name take() gives null.
        delete m_users.take(user->userName());
        m_users.insert(user->userName(), user);
    }

    const QDomNodeList sessions = document.elementsByTagName(QStringLiteral("Session"));
    for (int i = 0; i < sessions.size(); ++i)
        m_sessions->addSessionFromXml(sessions.at(i).toElement());

    const QDomNodeList properties = document.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < properties.size(); ++i) {
        const QDomElement property = properties.at(i).toElement();
        // The last such property wins; with none, the default address from the constructor stays.
        if (property.attribute(QStringLiteral("Name")) == QLatin1String("DataServiceUrl"))
            m_dataServiceUrl = property.attribute(QStringLiteral("Value"));
    }

    m_driver = QSharedPointer<JZKDriver>(JZKDriver::create(driverInitialized, linkOptions).release(), deleteDriver);

    const QDomNodeList devices = document.elementsByTagName(QStringLiteral("Device"));
    for (int i = 0; i < devices.size(); ++i) {
        const QDomElement device = devices.at(i).toElement();
        const int classId = numberAttribute(device, QStringLiteral("Class"));
        // The class goes into the high byte of both addresses: class 2 with physical address 5
        // gives 517. A missing id or mapping becomes -1, which can be told from a given 0.
        m_driver->addDevice(numberAttribute(device, QStringLiteral("Id"), -1),
                            quint16(classId * 256 + numberAttribute(device, QStringLiteral("PhysicalAddr"))),
                            quint16(classId * 256 + numberAttribute(device, QStringLiteral("LogicAddr"))),
                            classId, device.attribute(QStringLiteral("Name")),
                            device.attribute(QStringLiteral("VideoStream")),
                            device.attribute(QStringLiteral("Type")),
                            numberAttribute(device, QStringLiteral("MappedBy"), -1),
                            numberAttribute(device, QStringLiteral("MappedTo"), -1));
    }
}

// Checks the parameters first, then the session, and gives either ok with a session copy and
// language or a finished answer in failure. A success also restarts the session's idle time,
// through isValid().
WebServer::SessionCheck WebServer::checkSessionRequest(const RequestParams &params, bool idRequired)
{
    SessionCheck check;
    if (!params.contains(QStringLiteral("sessionid")) || !params.contains(QStringLiteral("cat"))
        || (idRequired && !params.contains(QStringLiteral("id")))) {
        check.failure = failAnswer(InvalidParameters);
        return check;
    }
    const QString id = params.value(QStringLiteral("sessionid"));
    // A logout on another thread may remove the session between the two calls.
    const std::optional<Session> session = m_sessions->isValid(id) ? m_sessions->find(id) : std::nullopt;
    if (!session) {
        check.failure = failAnswer(InvalidSession);
        return check;
    }
    check.ok = true;
    check.session = *session;
    // A lang parameter applies to this call only; the stored session keeps its language.
    check.language = params.contains(QStringLiteral("lang"))
                         ? languageIdForCode(params.value(QStringLiteral("lang")))
                         : session->language();
    return check;
}

// Common path of the three JSON handlers. An unknown category, a missing driver and a handler's
// empty payload all leave the loop for the same fail answer, so a client cannot tell them apart.
QByteArray WebServer::dispatch(const QVector<Category> &categories, const RequestParams &params,
                               const QJsonObject &body, bool idRequired, bool readStateFirst)
{
    const SessionCheck check = checkSessionRequest(params, idRequired);
    if (!check.ok)
        return check.failure;
    // Only a caller with a session may make the driver talk to the boards.
    if (readStateFirst && m_driver && !m_driver->isInitialized())
        m_driver->readAllDevicesState();

    const QString cat = params.value(QStringLiteral("cat"));
    for (const Category &category : categories) {
        if (cat != QLatin1String(category.name))
            continue;
        if (category.needsDriver && !m_driver)
            break;
        const QString payload = (this->*category.handler)(ApiCall{params, body, check.session, check.language});
        // An empty payload counts as a failure, so a category with nothing to report still has to
        // return some text.
        if (payload.isEmpty())
            break;
        return buildXmlResponse(QLatin1String(StateOk), payload);
    }
    return failAnswer(InvalidParameters);
}

QByteArray WebServer::handlePagesJson(const RequestParams &params)
{
    return dispatch(pagesCategories(), params, QJsonObject(), true, true);
}

QByteArray WebServer::handleJzksJson(const RequestParams &params, const QJsonObject &body)
{
    return dispatch(jzksCategories(), params, body, false, true);
}

QByteArray WebServer::handleAutomationJson(const RequestParams &params, const QJsonObject &body)
{
    // Unlike the other two, this one never starts a read of the boards through dispatch().
    return dispatch(automationCategories(), params, body, false, false);
}

// Lookup, throttle, digest check and session follow in this order: the throttle comes before the
// digest check so that a refused attempt costs no hashing, and m_usersLock is released before the
// wait so that one slow login does not block the others.
QByteArray WebServer::handleLogin(const RequestParams &params, const std::function<void()> &releasePlace)
{
    if (!params.contains(QStringLiteral("username")) || !params.contains(QStringLiteral("password")))
        return failAnswer(InvalidParameters);

    const QString userName = params.value(QStringLiteral("username"));
    const QString password = params.value(QStringLiteral("password"));
    // Stays empty for a missing or unknown lang, so that the user's own language is used below;
    // languageIdForCode() would give 0 here, which value_or() would take as a choice.
    std::optional<quint8> requestLanguage;
    if (const JZKItem *language = SharedData::instance().languageByCode(params.value(QStringLiteral("lang"))))
        requestLanguage = quint8(language->id());

    // Only copies leave the lock; the slow digest check runs outside it, and a name not in the
    // table costs as much as a wrong password.
    QString storedDigest;
    quint8 levelMask = 0;
    int level = 0;
    quint8 userLanguage = 0;
    bool known = false;
    {
        std::lock_guard<std::mutex> locker(m_usersLock);
        // The pointer is used under the lock only; an unknown name gives null, and the copies keep
        // their initial values.
        if (const User *user = m_users.value(userName)) {
            known = true;
            storedDigest = user->password();
            levelMask = user->levelMask();
            level = user->level();
            userLanguage = user->language();
        }
    }
    // Guessing is slowed per name, known or not, so the wait tells no names either. An attempt
    // that gets no turn is refused unchecked, as the connection limit refuses: try again later.
    const LoginThrottle::Turn turn = m_loginThrottle.waitTurn(userName, releasePlace);
    if (turn == LoginThrottle::Turn::Refused)
        return buildXmlResponse(QLatin1String(StateDeny), QString());
    const bool match = known ? User::checkStored(storedDigest, password) : User::checkUnknown(password);
    // Stands before the return for a wrong password, so that the throttle hears of failures too.
    m_loginThrottle.record(userName, turn, match);
    if (!match)
        return failAnswer(InvalidLogin);

    const Session session = m_sessions->createSession(userName, QString(), deviceTypeOf(params), levelMask,
                                                      requestLanguage.value_or(userLanguage));
    // Other callers get the bare session id as payload; jzk2 gets JSON, with the level as text:
    // mask 8 gives "3".
    if (params.value(QStringLiteral("cat")) != QLatin1String("jzk2"))
        return buildXmlResponse(QLatin1String(StateOk), session.id());
    const QJsonObject answer{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                             {QStringLiteral("sessionid"), session.id()},
                             {QStringLiteral("userlevel"), QString::number(level)},
                             {QStringLiteral("serverurl"), m_dataServiceUrl}};
    return buildXmlResponse(QLatin1String(StateOk), jsonPayload(answer));
}

QByteArray WebServer::handleLogout(const RequestParams &params)
{
    if (!params.contains(QStringLiteral("sessionid")))
        return failAnswer(InvalidParameters);
    // A built-in session stays: without it the front end would be locked out until a restart.
    if (!m_sessions->removeUnlessPermanent(params.value(QStringLiteral("sessionid"))))
        return failAnswer(InvalidParameters);
    // An id that is not in the table also ends here, so logging out twice is no error.
    return buildXmlResponse(QLatin1String(StateOk), QString());
}

QByteArray WebServer::serveStaticFile(const QString &path)
{
    // Empty for whatever must not or cannot be served; each such case gets the same answer, which
    // does not tell a refused file from a missing one.
    const QString resolved = resolveStaticPath(m_baseFolder, m_configFileName, path);
    QFile file(resolved);
    if (resolved.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ::buildNotFoundResponse();
    // The type follows the requested name, not the resolved one, so a link is typed by its own
    // extension. The whole file is read into memory.
    return buildFileResponse(file.readAll(), mimeTypeForExtension(::fileExtension(path)));
}

// Refused and failed stay apart as deny and fail; a result this switch does not know counts as a
// failure.
QString WebServer::resultText(int result)
{
    switch (result) {
    case JZKDriver::JZKResultDone:
        return QLatin1String(StateOk);
    case JZKDriver::JZKResultRefused:
        return QLatin1String(StateDeny);
    default:
        return QLatin1String(StateFail);
    }
}

QString WebServer::fileExtension(const QString &path)
{
    // The :: picks the free function; without it the method would call itself without end.
    return ::fileExtension(path);
}

QByteArray WebServer::buildNotFoundResponse()
{
    return ::buildNotFoundResponse();
}
