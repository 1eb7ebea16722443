// The administration categories of /automation.json: the module settings, the web users and
// the link settings of the services configuration.
//
// Every change is prepared on a copy, written to the services configuration, and only then
// made in the users table, so a failed write changes nothing. Each change holds usersLock from
// its look-up to its last table change, the configuration edit included; the configuration
// lock nests inside it.
#include "webserver.h"

#include "configrecords.h"
#include "shareddata.h"
#include "user.h"
#include "webanswer.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>
#include <optional>

namespace {

constexpr quint32 HighestLevel = 7; // a level mask has eight bits
constexpr int DefaultUserLevel = 3;

ConfigUser configUser(const User &user)
{
    ConfigUser record;
    record.userName = user.userName();
    record.password = user.password();
    record.name = user.name();
    record.language = user.language();
    record.levelMask = user.levelMask();
    return record;
}

// The level number a "UserLevel" shows: its mask's lowest set bit, 8 when none is set.
int shownLevel(quint8 levelMask)
{
    return levelMask == 0 ? 8 : levelOfMask(levelMask);
}

// A serial port name of this platform: an enumerated port (name or path) or a device path.
bool isSerialPortName(const QString &port)
{
#ifdef Q_OS_WIN
    static const QRegularExpression devicePath(QStringLiteral("^COM[1-9][0-9]{0,2}$"));
#else
    static const QRegularExpression devicePath(QStringLiteral("^/dev/(tty[A-Za-z]*[0-9]+|pts/[0-9]+)$"));
#endif
    if (devicePath.match(port).hasMatch())
        return true;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.cbegin(), ports.cend(), [&port](const QSerialPortInfo &info) {
        return !port.isEmpty() && (info.portName() == port || info.systemLocation() == port);
    });
}

bool isKnownBaudRate(const QString &text)
{
    quint32 rate = 0;
    return !text.isEmpty() && WebServer::adminNumber(text, 0x7FFFFFFF, rate) &&
           QSerialPortInfo::standardBaudRates().contains(qint32(rate));
}

// The values of a user category.
struct UserValues
{
    QString userName;
    QString password; // in clear
    QString name;
    quint8 language = 0;
    int level = DefaultUserLevel;
};

// False when "userlevel" is not a level of 0..7: any other would leave no level bit.
bool readUserValues(const WebServer::ApiCall &call, UserValues &values)
{
    values.userName = WebServer::adminValue(call, QStringLiteral("username"));
    values.password = WebServer::adminValue(call, QStringLiteral("password"));
    values.name = WebServer::adminValue(call, QStringLiteral("name"));
    const QString languageCode = WebServer::adminValue(call, QStringLiteral("lang"));
    values.language = languageCode.isEmpty() ? 0 : languageIdForCode(languageCode);
    const QString levelText = WebServer::adminValue(call, QStringLiteral("userlevel"));
    quint32 level = 0;
    if (!WebServer::adminNumber(levelText, HighestLevel, level))
        return false;
    values.level = levelText.isEmpty() ? DefaultUserLevel : int(level);
    return true;
}

using UserTable = QHash<QString, User *>;

bool writeUser(SharedData::ConfigAction action, const User &user)
{
    const ConfigUser record = configUser(user);
    return SharedData::instance().updateConfigFile(action, &record, nullptr) == 0;
}

bool addUser(UserTable &users, std::mutex &usersLock, const UserValues &values)
{
    // The digest is slow: it is made before the lock is taken.
    auto user = std::make_unique<User>(values.name, values.userName, values.password, values.language,
                                       levelMaskForLevel(values.level));
    std::lock_guard<std::mutex> locker(usersLock);
    if (!writeUser(SharedData::AddUser, *user))
        return false;
    delete users.take(values.userName);
    users.insert(values.userName, user.release());
    return true;
}

// Every value is replaced, but without a new password the stored one stays.
bool updateUser(UserTable &users, std::mutex &usersLock, const UserValues &values)
{
    std::optional<User> withPassword;
    if (!values.password.isEmpty())
        withPassword.emplace(values.name, values.userName, values.password, values.language,
                             levelMaskForLevel(values.level));
    std::lock_guard<std::mutex> locker(usersLock);
    User *stored = users.value(values.userName);
    if (!stored)
        return false;
    User updated = withPassword ? *withPassword : *stored;
    updated.setName(values.name);
    updated.setLanguage(values.language);
    updated.setLevel(values.level);
    if (!writeUser(SharedData::ChangeUser, updated))
        return false;
    *stored = updated;
    return true;
}

// Only users of the caller's level or a lower one: the exact name first, else the first name (in
// name order) that differs from it in capitals only. Nothing when no user matches.
std::optional<bool> deleteUser(UserTable &users, std::mutex &usersLock, const QString &userName,
                               quint8 callerMask)
{
    std::lock_guard<std::mutex> locker(usersLock);
    User *target = users.value(userName);
    if (!target || target->levelMask() < callerMask) {
        target = nullptr;
        QStringList names = users.keys();
        names.sort();
        for (const QString &candidate : qAsConst(names)) {
            User *user = users.value(candidate);
            if (user->levelMask() >= callerMask && candidate.compare(userName, Qt::CaseInsensitive) == 0) {
                target = user;
                break;
            }
        }
    }
    if (!target)
        return std::nullopt;
    if (!writeUser(SharedData::DeleteUser, *target))
        return false;
    users.remove(target->userName());
    delete target;
    return true;
}

// The users of the caller's level and the lower ones, in name order; never a password.
QJsonArray readUsers(const UserTable &users, std::mutex &usersLock, quint8 callerMask)
{
    const SharedData &data = SharedData::instance();
    QJsonArray list;
    std::lock_guard<std::mutex> locker(usersLock);
    QStringList names = users.keys();
    names.sort();
    for (const QString &key : qAsConst(names)) {
        const User *user = users.value(key);
        if (user->levelMask() < callerMask)
            continue;
        list.append(QJsonObject{{QStringLiteral("username"), user->userName()},
                                {QStringLiteral("name"), user->name()},
                                {QStringLiteral("userlevel"), QString::number(shownLevel(user->levelMask()))},
                                {QStringLiteral("lang"), data.languageCode(user->language())}});
    }
    return list;
}

} // namespace

QString WebServer::adminValue(const ApiCall &call, const QString &key)
{
    if (call.body.contains(key))
        return call.body.value(key).toString();
    return call.params.value(key);
}

int WebServer::callerLevel(const ApiCall &call)
{
    return call.session.levelMask() == 0 ? -1 : levelOfMask(call.session.levelMask());
}

bool WebServer::adminNumber(const QString &text, quint32 max, quint32 &value)
{
    value = 0;
    if (text.isEmpty())
        return true;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const qulonglong number = text.toULongLong();
    if (number > max)
        return false;
    value = quint32(number);
    return true;
}

QString WebServer::adminAnswer(bool done)
{
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(done ? StateOk : StateFail)}});
}

QString WebServer::AutomationResp_ModuleConfig(const ApiCall &call)
{
    // "set_modulecfg" answers the same and changes nothing.
    if (callerLevel(call) < 0)
        return QString();
    const SharedData &data = SharedData::instance();
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("title"), data.appTitle()},
                                   {QStringLiteral("jzk_baudrate"), QString::number(data.baudRate())}});
}

QString WebServer::AutomationResp_Users(const ApiCall &call)
{
    const QString cat = call.params.value(QStringLiteral("cat"));
    const int level = callerLevel(call);
    if (level < 0 || level > (cat == QLatin1String("read_users") ? 2 : 0))
        return adminAnswer(false);
    UserValues values;
    if (!readUserValues(call, values))
        return QString();
    if (cat == QLatin1String("add_user"))
        return adminAnswer(addUser(m_users, m_usersLock, values));
    if (cat == QLatin1String("update_user"))
        return adminAnswer(updateUser(m_users, m_usersLock, values));
    const quint8 callerMask = call.session.levelMask();
    if (cat == QLatin1String("delete_user")) {
        const std::optional<bool> deleted = deleteUser(m_users, m_usersLock, values.userName, callerMask);
        return deleted ? adminAnswer(*deleted) : QString();
    }
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("users"), readUsers(m_users, m_usersLock, callerMask)}});
}

QString WebServer::AutomationResp_SerialConfig(const ApiCall &call)
{
    if (callerLevel(call) != 0)
        return adminAnswer(false);
    QMap<QString, QString> attributes;
    if (call.params.contains(QStringLiteral("Port"))) {
        const QString port = call.params.value(QStringLiteral("Port"));
        if (!isSerialPortName(port))
            return QString();
        attributes.insert(QStringLiteral("Port"), port);
    }
    if (call.params.contains(QStringLiteral("Baudrate"))) {
        const QString rate = call.params.value(QStringLiteral("Baudrate"));
        if (!isKnownBaudRate(rate))
            return QString();
        attributes.insert(QStringLiteral("Baudrate"), rate);
    }
    if (attributes.isEmpty())
        return adminAnswer(false);
    // The running link keeps its settings until the services start again.
    std::lock_guard<std::mutex> locker(m_usersLock);
    return adminAnswer(SharedData::instance().setConfigProperties(
        QStringLiteral("Property"), QStringLiteral("JZKDriverSerialConfig"), attributes));
}

QString WebServer::AutomationResp_DriverConfig(const ApiCall &call)
{
    if (callerLevel(call) != 0 || !call.params.contains(QStringLiteral("Value")))
        return adminAnswer(false);
    const QString type = call.params.value(QStringLiteral("Value"));
    if (type != QLatin1String("serial") && type != QLatin1String("net"))
        return QString();
    std::lock_guard<std::mutex> locker(m_usersLock);
    return adminAnswer(SharedData::instance().setConfigProperties(
        QStringLiteral("Property"), QStringLiteral("JZKDriverType"), {{QStringLiteral("Value"), type}}));
}
