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
#include <QMutexLocker>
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
    const bool reading = cat == QLatin1String("read_users");
    if (level < 0 || level > (reading ? 2 : 0))
        return adminAnswer(false);
    const quint8 callerMask = call.session.levelMask();

    const QString userName = adminValue(call, QStringLiteral("username"));
    const QString password = adminValue(call, QStringLiteral("password"));
    const QString name = adminValue(call, QStringLiteral("name"));
    const QString languageCode = adminValue(call, QStringLiteral("lang"));
    const quint8 language = languageCode.isEmpty() ? 0 : languageIdForCode(languageCode);
    // A level outside 0..7 would leave the user without any level bit.
    const QString levelText = adminValue(call, QStringLiteral("userlevel"));
    quint32 userLevel = 0;
    if (!adminNumber(levelText, HighestLevel, userLevel))
        return QString();
    if (levelText.isEmpty())
        userLevel = DefaultUserLevel;
    const quint8 userMask = levelMaskForLevel(int(userLevel));

    if (cat == QLatin1String("add_user")) {
        // The digest is slow: it is made before the lock is taken.
        auto user = std::make_unique<User>(name, userName, password, language, userMask);
        const ConfigUser record = configUser(*user);
        QMutexLocker locker(&m_usersLock);
        if (SharedData::instance().updateConfigFile(SharedData::AddUser, &record, nullptr) != 0)
            return adminAnswer(false);
        delete m_users.take(userName);
        m_users.insert(userName, user.release());
        return adminAnswer(true);
    }

    if (cat == QLatin1String("update_user")) {
        // Without a new password the stored one stays.
        std::optional<User> withPassword;
        if (!password.isEmpty())
            withPassword.emplace(name, userName, password, language, userMask);
        QMutexLocker locker(&m_usersLock);
        User *stored = m_users.value(userName);
        if (!stored)
            return adminAnswer(false);
        User updated = withPassword ? *withPassword : *stored;
        updated.setName(name);
        updated.setLanguage(language);
        updated.setLevel(int(userLevel));
        const ConfigUser record = configUser(updated);
        if (SharedData::instance().updateConfigFile(SharedData::ChangeUser, &record, nullptr) != 0)
            return adminAnswer(false);
        *stored = updated;
        return adminAnswer(true);
    }

    if (cat == QLatin1String("delete_user")) {
        QMutexLocker locker(&m_usersLock);
        // Only users of the caller's level or a lower one; the exact name first, else the first
        // name (in name order) that differs from it in capitals only.
        User *target = m_users.value(userName);
        if (!target || target->levelMask() < callerMask) {
            target = nullptr;
            QStringList names = m_users.keys();
            names.sort();
            for (const QString &candidate : qAsConst(names)) {
                User *user = m_users.value(candidate);
                if (user->levelMask() >= callerMask &&
                    candidate.compare(userName, Qt::CaseInsensitive) == 0) {
                    target = user;
                    break;
                }
            }
        }
        if (!target)
            return QString();
        const ConfigUser record = configUser(*target);
        if (SharedData::instance().updateConfigFile(SharedData::DeleteUser, &record, nullptr) != 0)
            return adminAnswer(false);
        m_users.remove(target->userName());
        delete target;
        return adminAnswer(true);
    }

    // read_users: the users of the caller's level and the lower ones, in name order; never a
    // password.
    QJsonArray users;
    {
        QMutexLocker locker(&m_usersLock);
        QStringList names = m_users.keys();
        names.sort();
        const SharedData &data = SharedData::instance();
        for (const QString &key : qAsConst(names)) {
            const User *user = m_users.value(key);
            if (user->levelMask() < callerMask)
                continue;
            users.append(
                QJsonObject{{QStringLiteral("username"), user->userName()},
                            {QStringLiteral("name"), user->name()},
                            {QStringLiteral("userlevel"), QString::number(shownLevel(user->levelMask()))},
                            {QStringLiteral("lang"), data.languageCode(user->language())}});
        }
    }
    return jsonPayload(
        QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)}, {QStringLiteral("users"), users}});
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
    QMutexLocker locker(&m_usersLock);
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
    QMutexLocker locker(&m_usersLock);
    return adminAnswer(SharedData::instance().setConfigProperties(
        QStringLiteral("Property"), QStringLiteral("JZKDriverType"), {{QStringLiteral("Value"), type}}));
}
