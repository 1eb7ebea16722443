#pragma once

// The front end's own settings, kept in "appSettings.ini" in the data folder: where the back end
// listens, the device the user interface works with, the language, proxy and cloud addresses and
// a remembered cloud login whose password is stored enciphered. The file is created with every
// key on the first run and read back whole on every start; afterwards a key is written only by a
// setter told to save, and then at once.

#include <QObject>
#include <QString>

class QSettings;

class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int jzkDeviceId READ jzkDeviceId WRITE setJzkDeviceId NOTIFY jzkDeviceIdChanged)
    Q_PROPERTY(
        QString lastBoardAlias READ lastBoardAlias WRITE setLastBoardAlias NOTIFY lastBoardAliasChanged)
public:
    // Values fixed when the program is packaged, never written to the settings file: the session
    // id sent to the back end (its permanent level-0 session), the key of the stored-password
    // cipher and the cloud service's host (the default of the proxy and cloud addresses).
    struct Deployment
    {
        QString sessionId;
        quint64 cipherKey = 0;
        QString cloudHost;
    };
    static Deployment builtInDeployment();

    static QString fileName() { return QStringLiteral("appSettings.ini"); }

    explicit AppSettings(const QString &dataFolder, QObject *parent = nullptr,
                         const Deployment &deployment = builtInDeployment());
    ~AppSettings() override;

    bool load();
    QString filePath() const { return m_filePath; }

    QString jzkServicesAddress() const { return m_jzkServicesAddress; }
    int jzkServicesPort() const { return m_jzkServicesPort; }
    int jzkDeviceId() const { return m_jzkDeviceId; }
    QString sessionId() const { return m_sessionId; }
    QString lang() const { return m_lang; }
    QString lastBoardAlias() const { return QStringLiteral("pelix"); }
    QString proxyAddress() const { return m_proxyAddress; }
    int proxyPort() const { return m_proxyPort; }
    int proxyAltPort() const { return m_proxyAltPort; }
    QString orbilinkServicesAddress() const { return m_orbilinkServicesAddress; }
    QString savedUsername() const { return m_savedUsername; }
    QString savedPassword() const { return m_savedPassword; }
    int rememberMe() const { return m_rememberMe; }
    int autoLogin() const { return m_autoLogin; }

    // Each setter keeps the value for the run; with save it is also written to the file at once.
    // The result is false only when that write failed (the value then holds for this run alone).
    bool setJzkServicesAddress(const QString &address, bool save);
    bool setJzkServicesPort(int port, bool save);
    bool setJzkDeviceId(int id, bool save = true);
    bool setLang(const QString &lang, bool save);
    bool setProxyAddress(const QString &address, bool save);
    bool setProxyPort(int port, bool save);
    bool setProxyAltPort(int port, bool save);
    bool setOrbilinkServicesAddress(const QString &address, bool save);
    bool setSavedUsername(const QString &username, bool save);
    bool setSavedPassword(const QString &password, bool save);
    bool setRememberMe(int rememberMe, bool save);
    bool setAutoLogin(int autoLogin, bool save);
    void setLastBoardAlias(const QString &) {}
    void setSessionId(const QString &sessionId) { m_sessionId = sessionId; }

signals:
    void jzkDeviceIdChanged();
    void lastBoardAliasChanged();
    void savedUsernameChanged();
    void savedPasswordChanged();
    void rememberMeChanged();
    void autoLoginChanged();

private:
    // Writes the key at once when told to save; false when that failed.
    bool store(const QString &key, const QVariant &value, bool save);
    // store, then the field takes the value whatever became of the write.
    template <typename T> bool assign(T &field, const QString &key, const T &value, bool save);
    bool syncFile(const char *what);
    void claimFile();

    QSettings *m_settings;
    QString m_filePath;
    Deployment m_deployment;
    QString m_sessionId;
    QString m_jzkServicesAddress;
    int m_jzkServicesPort = -1;
    int m_jzkDeviceId = -1;
    QString m_lang;
    QString m_proxyAddress;
    int m_proxyPort = 0;
    int m_proxyAltPort = 0;
    QString m_orbilinkServicesAddress;
    QString m_savedUsername;
    QString m_savedPassword;
    int m_rememberMe = 0;
    int m_autoLogin = 0;
};
