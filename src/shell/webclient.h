#pragma once

// The asynchronous HTTP client of the front end. Every request carries two message ids that come
// back with its outcome, so an owner routes answers without a table of its own. Each request has
// a single-shot time-out; a timed-out request is aborted and reported as an error first.

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

#include <QAuthenticator>
class QTimer;

struct WebClientPendingReply
{
    QNetworkReply *reply = nullptr;
    QTimer *timer = nullptr;
};

class WebClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 150000;
    // The body log filter that logs no body at all.
    static QString noBodyLogFilter() { return QStringLiteral("__NONE__"); }

    WebClient(const QString &name, const QString &logFilter);
    ~WebClient() override;

    void setBaseUrl(const QString &baseUrl);
    QString baseUrl() const { return m_baseUrl; }
    void setProxy(const QNetworkProxy &proxy);
    // TLS settings of every later request (the certificate authorities it trusts, for one).
    void setSslConfiguration(const QSslConfiguration &configuration);
    // Time-out of every later request.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    // With true the host of every logged URL is masked (an address that is not to be logged).
    void setHideHostInLog(bool hide) { m_hideHostInLog = hide; }

    QString name() const { return m_name; }
    QString logFilter() const { return m_logFilter; }
    int pendingCount() const { return m_pending.size(); }

    void get(const QString &path, const QString &msgId, const QString &msgId2);
    void post(const QString &path, const QString &body, const QString &msgId, const QString &msgId2);
    void abortAllRequests();

signals:
    void dataReady(const QByteArray &data, const QString &msgId, const QString &msgId2);
    void replyError(const QString &errorStr, uint errorCode, const QString &msgId, const QString &msgId2);
    void requestTimeout(const QString &msgId, const QString &msgId2);
    void proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

private slots:
    void finished(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void singleReplyFinished();
    void singleReplyError(QNetworkReply::NetworkError code);
    void singleReplySslErrors(const QList<QSslError> &errors);
    void timeoutAbortRequest();

private:
    QNetworkRequest makeRequest(const QString &path) const;
    void track(QNetworkReply *reply);
    void startTimeoutTimer(QNetworkReply *reply);
    bool removeObjectsAndStopTimeoutTimer(QNetworkReply *reply);
    static QString replyProperty(const QNetworkReply *reply, const char *name);
    void deleteTimeoutTimerAt(int index);
    bool stopTimeoutTimer(int index);
    int indexOfTimer(const QTimer *timer) const;
    int indexOfReply(const QNetworkReply *reply) const;
    bool logsBody(const QByteArray &body) const;
    QString loggedUrl(const QNetworkReply *reply) const;
    QString loggedError(const QNetworkReply *reply) const;

    QString m_logFilter;
    QString m_baseUrl;
    QString m_name;
    QNetworkAccessManager *m_manager;
    QList<WebClientPendingReply> m_pending;
    QSslConfiguration m_sslConfiguration = QSslConfiguration::defaultConfiguration();
    int m_timeoutMs = DefaultTimeoutMs;
    bool m_hideHostInLog = false;
};
