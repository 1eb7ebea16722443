#pragma once

// The client of the maker's remote-access cloud service: logs a user in over HTTPS and reports
// the outcome with the user's devices, keeping the network-proxy credentials the service hands
// back. The service is not ours: the request keeps the form it expects.

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QVariantList>

class WebClient;

class OrbilinkServicesClient : public QObject
{
    Q_OBJECT
public:
    enum LoginResCode {
        LOGIN_WRONG_PASS = -3,
        LOGIN_INVALID_USER = -2,
        LOGIN_GENERIC_ERROR = -1,
        LOGIN_OK = 0
    };
    Q_ENUM(LoginResCode)
    enum ServiceResCode {
        SERVICE_ERROR = -1,
        SERVICE_OK = 0,
        SERVICE_BAD_FORMAT = 1,
        SERVICE_WRONG_PARAM = 2,
        SERVICE_OP_NOT_ALLOWED = 3,
        SERVICE_OP_ERROR = 4,
        SERVICE_EV_NOT_FOUND = 5,
        SERVICE_EV_DELETED = 6
    };
    Q_ENUM(ServiceResCode)

    // The error code of a result that had no network error (-1 as an unsigned number).
    static constexpr uint NoNetworkError = 4294967295u;

    explicit OrbilinkServicesClient(const QString &address, QObject *parent = nullptr);
    ~OrbilinkServicesClient() override;

    Q_INVOKABLE void login(const QString &username, const QString &password);
    void abortAllRequests();

    QString address() const { return m_address; }
    QString proxyUsername() const { return m_proxyUsername; }
    QString proxyPassword() const { return m_proxyPassword; }
    void setProxyUsername(const QString &username) { m_proxyUsername = username; }
    void setProxyPassword(const QString &password) { m_proxyPassword = password; }
    // The TLS settings of the login, the certificate authorities it trusts among them.
    void setSslConfiguration(const QSslConfiguration &configuration);

signals:
    void loginResult(int resCode, const QVariantList &itemsList, const QString &errorStr, uint errorCode);

private slots:
    void clientDataReady(const QByteArray &data, const QString &msgId, const QString &msgId2);
    void clientReplyError(const QString &errorStr, uint errorCode, const QString &msgId,
                          const QString &msgId2);
    void clientRequestTimeout(const QString &msgId, const QString &msgId2);

private:
    void setAddress(const QString &address);

    QString m_address;
    WebClient *m_webClient;
    QString m_proxyUsername;
    QString m_proxyPassword;
};
