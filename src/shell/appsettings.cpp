#include "appsettings.h"

#include "ownerfiles.h"
#include "stringcipher.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#ifndef JZK_DEPLOY_SESSION_ID
#error "JZK_DEPLOY_SESSION_ID must be defined by the build"
#endif
#ifndef JZK_DEPLOY_CIPHER_KEY
#error "JZK_DEPLOY_CIPHER_KEY must be defined by the build"
#endif
#ifndef JZK_DEPLOY_CLOUD_HOST
#error "JZK_DEPLOY_CLOUD_HOST must be defined by the build"
#endif

namespace {
const char Tag[] = "AppSettings";

const QString KeyAddress = QStringLiteral("JZKServices/Address");
const QString KeyPort = QStringLiteral("JZKServices/Port");
const QString KeyDeviceId = QStringLiteral("JZKServices/DeviceId");
const QString KeyLang = QStringLiteral("UI/Lang");
const QString KeyLastBoard = QStringLiteral("UI/LastBoard");
const QString KeyProxyAddress = QStringLiteral("Proxy/Address");
const QString KeyProxyPort = QStringLiteral("Proxy/Port");
const QString KeyProxyAltPort = QStringLiteral("Proxy/AltPort");
const QString KeyCloudAddress = QStringLiteral("OrbilinkServices/Address");
const QString KeyUsername = QStringLiteral("User/Username");
const QString KeyPassword = QStringLiteral("User/Password");
const QString KeyRememberMe = QStringLiteral("User/RememberMe");
const QString KeyAutoLogin = QStringLiteral("User/AutoLogin");

const QString DefaultAddress = QStringLiteral("127.0.0.1");
const int DefaultPort = 9000;
const int DefaultDeviceId = 1;
const int DefaultProxyPort = 80;
const int DefaultProxyAltPort = 8080;
} // namespace

AppSettings::Deployment AppSettings::builtInDeployment()
{
    Deployment deployment;
    deployment.sessionId = QStringLiteral(JZK_DEPLOY_SESSION_ID);
    deployment.cipherKey = quint64(JZK_DEPLOY_CIPHER_KEY);
    deployment.cloudHost = QStringLiteral(JZK_DEPLOY_CLOUD_HOST);
    return deployment;
}

AppSettings::AppSettings(const QString &dataFolder, QObject *parent, const Deployment &deployment)
    : QObject(parent), m_filePath(dataFolder + QDir::separator() + fileName()), m_deployment(deployment),
      m_sessionId(deployment.sessionId)
{
    claimFile();
    m_settings = new QSettings(m_filePath, QSettings::IniFormat);
    qWarning("[%s]: Settings file = %s", Tag, qUtf8Printable(m_filePath));
}

// The file remembers the login (the cipher of the password too): the owner's alone, also when an
// older version left it open to others. QSettings would write over it through a link: a link is
// replaced here by a file of its own holding what it pointed to, anything else that is not a
// regular file is taken away unopened (the first-run settings are then written).
void AppSettings::claimFile()
{
    if (!OwnerFiles::isForeign(m_filePath)) {
        if (!OwnerFiles::narrow(m_filePath))
            qWarning("[%s]: Cannot keep %s to its owner", Tag, qUtf8Printable(m_filePath));
        return;
    }
    QFile target(QFileInfo(m_filePath).canonicalFilePath());
    const bool replaced = QFileInfo(target.fileName()).isFile() && target.open(QIODevice::ReadOnly) &&
                          OwnerFiles::writeWhole(m_filePath, target.readAll());
    if (!replaced && !QFile::remove(m_filePath))
        qWarning("[%s]: Cannot replace %s by a file of its own", Tag, qUtf8Printable(m_filePath));
}

AppSettings::~AppSettings()
{
    delete m_settings;
}

bool AppSettings::load()
{
    if (!QFileInfo::exists(m_filePath)) {
        qWarning("[%s]: Initialize app settings file", Tag);
        // Made the owner's before QSettings writes it (it keeps the mode of the file it replaces).
        if (OwnerFiles::makeFolder(QFileInfo(m_filePath).absolutePath()))
            OwnerFiles::writeWhole(m_filePath, QByteArray());
        m_settings->setValue(KeyAddress, DefaultAddress);
        m_settings->setValue(KeyPort, DefaultPort);
        m_settings->setValue(KeyDeviceId, DefaultDeviceId);
        m_settings->setValue(KeyLang, QString());
        m_settings->setValue(KeyLastBoard, QString());
        m_settings->setValue(KeyProxyAddress, m_deployment.cloudHost);
        m_settings->setValue(KeyProxyPort, DefaultProxyPort);
        m_settings->setValue(KeyProxyAltPort, DefaultProxyAltPort);
        m_settings->setValue(KeyCloudAddress, m_deployment.cloudHost);
        m_settings->setValue(KeyUsername, QString());
        m_settings->setValue(KeyPassword, QString());
        m_settings->setValue(KeyRememberMe, 0);
        m_settings->setValue(KeyAutoLogin, 0);
        syncFile("the first-run settings");
    }

    m_jzkServicesAddress = m_settings->value(KeyAddress, DefaultAddress).toString();
    m_jzkServicesPort = m_settings->value(KeyPort, DefaultPort).toInt();
    m_jzkDeviceId = m_settings->value(KeyDeviceId, DefaultDeviceId).toInt();
    emit jzkDeviceIdChanged();
    m_lang = m_settings->value(KeyLang, QString()).toString();
    m_proxyAddress = m_settings->value(KeyProxyAddress, m_deployment.cloudHost).toString();
    m_proxyPort = m_settings->value(KeyProxyPort, DefaultProxyPort).toInt();
    m_proxyAltPort = m_settings->value(KeyProxyAltPort, DefaultProxyAltPort).toInt();
    m_orbilinkServicesAddress = m_settings->value(KeyCloudAddress, m_deployment.cloudHost).toString();
    setSavedUsername(m_settings->value(KeyUsername, QString()).toString(), false);
    const QString storedPassword = m_settings->value(KeyPassword, QString()).toString();
    if (!storedPassword.isEmpty()) {
        StringCipher cipher(m_deployment.cipherKey);
        const QString plain = cipher.decipherBase64ToText(storedPassword);
        if (cipher.lastError() != StringCipher::CIPHER_OK)
            qWarning("[%s]: The remembered password cannot be deciphered, it is left empty", Tag);
        setSavedPassword(plain, false);
    }
    m_rememberMe = m_settings->value(KeyRememberMe, 0).toInt();
    emit rememberMeChanged();
    m_autoLogin = m_settings->value(KeyAutoLogin, 0).toInt();
    emit autoLoginChanged();
    return true;
}

bool AppSettings::syncFile(const char *what)
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    qWarning("[%s]: Cannot write %s to %s", Tag, what, qUtf8Printable(m_filePath));
    return false;
}

bool AppSettings::store(const QString &key, const QVariant &value, bool save)
{
    if (!save)
        return true;
    m_settings->setValue(key, value);
    return syncFile(qPrintable(key));
}

template <typename T> bool AppSettings::assign(T &field, const QString &key, const T &value, bool save)
{
    const bool ok = store(key, value, save);
    field = value;
    return ok;
}

bool AppSettings::setJzkServicesAddress(const QString &address, bool save)
{
    return assign(m_jzkServicesAddress, KeyAddress, address, save);
}

bool AppSettings::setJzkServicesPort(int port, bool save)
{
    return assign(m_jzkServicesPort, KeyPort, port, save);
}

bool AppSettings::setJzkDeviceId(int id, bool save)
{
    const bool ok = assign(m_jzkDeviceId, KeyDeviceId, id, save);
    emit jzkDeviceIdChanged();
    return ok;
}

bool AppSettings::setLang(const QString &lang, bool save)
{
    return assign(m_lang, KeyLang, lang, save);
}

bool AppSettings::setProxyAddress(const QString &address, bool save)
{
    return assign(m_proxyAddress, KeyProxyAddress, address, save);
}

bool AppSettings::setProxyPort(int port, bool save)
{
    return assign(m_proxyPort, KeyProxyPort, port, save);
}

bool AppSettings::setProxyAltPort(int port, bool save)
{
    return assign(m_proxyAltPort, KeyProxyAltPort, port, save);
}

bool AppSettings::setOrbilinkServicesAddress(const QString &address, bool save)
{
    return assign(m_orbilinkServicesAddress, KeyCloudAddress, address, save);
}

bool AppSettings::setSavedUsername(const QString &username, bool save)
{
    const bool ok = assign(m_savedUsername, KeyUsername, username, save);
    emit savedUsernameChanged();
    return ok;
}

bool AppSettings::setSavedPassword(const QString &password, bool save)
{
    bool ok = true;
    if (save) {
        // Only the cipher text reaches the file.
        StringCipher cipher(m_deployment.cipherKey);
        ok = store(KeyPassword, cipher.cipherTextToBase64(password), true);
    }
    m_savedPassword = password;
    emit savedPasswordChanged();
    return ok;
}

bool AppSettings::setRememberMe(int rememberMe, bool save)
{
    const bool ok = assign(m_rememberMe, KeyRememberMe, rememberMe, save);
    emit rememberMeChanged();
    return ok;
}

bool AppSettings::setAutoLogin(int autoLogin, bool save)
{
    const bool ok = assign(m_autoLogin, KeyAutoLogin, autoLogin, save);
    emit autoLoginChanged();
    return ok;
}
