#include "webclient.h"

#include "secretmask.h"

#include <QNetworkRequest>
#include <QTimer>

namespace {
const char Tag[] = "WebClient";
const char MsgIdProperty[] = "wc_msg_id";
const char MsgId2Property[] = "wc_msg_id_2";
} // namespace

WebClient::WebClient(const QString &name, const QString &logFilter)
    : QObject(nullptr), m_logFilter(logFilter), m_name(name), m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &WebClient::finished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &WebClient::sslErrors);
    connect(m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &WebClient::proxyAuthenticationRequired);
}

WebClient::~WebClient()
{
    // Outstanding replies go with the manager, and their owner hears nothing of them.
    m_manager->disconnect(this);
    for (const WebClientPendingReply &entry : qAsConst(m_pending))
        entry.reply->disconnect(this);
    delete m_manager;
}

void WebClient::setBaseUrl(const QString &baseUrl)
{
    m_baseUrl = baseUrl;
}

void WebClient::setProxy(const QNetworkProxy &proxy)
{
    m_manager->setProxy(proxy);
}

void WebClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

QNetworkRequest WebClient::makeRequest(const QString &path) const
{
    QNetworkRequest request(QUrl(m_baseUrl + path, QUrl::TolerantMode));
    request.setSslConfiguration(m_sslConfiguration);
    return request;
}

void WebClient::get(const QString &path, const QString &msgId, const QString &msgId2)
{
    QNetworkReply *reply = m_manager->get(makeRequest(path));
    reply->setProperty(MsgIdProperty, msgId);
    reply->setProperty(MsgId2Property, msgId2);
    qDebug("[%s]: %s::get reply=%p, msgId=%s, msgId2=%s, url=%s", Tag, qUtf8Printable(m_name),
           static_cast<void *>(reply), qUtf8Printable(msgId), qUtf8Printable(msgId2),
           qUtf8Printable(loggedUrl(reply)));
    track(reply);
}

void WebClient::post(const QString &path, const QString &body, const QString &msgId, const QString &msgId2)
{
    QNetworkRequest request = makeRequest(path);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // The back end reads request bodies as UTF-8.
    const QByteArray bytes = body.toUtf8();
    QNetworkReply *reply = m_manager->post(request, bytes);
    reply->setProperty(MsgIdProperty, msgId);
    reply->setProperty(MsgId2Property, msgId2);
    qDebug("[%s]: %s::post reply=%p, msgId=%s, msgId2=%s, timedReplies=%i", Tag, qUtf8Printable(m_name),
           static_cast<void *>(reply), qUtf8Printable(msgId), qUtf8Printable(msgId2), m_pending.size());
    if (logsBody(bytes))
        qDebug("[%s]: %s::post\n%s", Tag, qUtf8Printable(m_name),
               qUtf8Printable(SecretMask::maskBody(bytes)));
    track(reply);
}

void WebClient::track(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::finished, this, &WebClient::singleReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &WebClient::singleReplyError);
    connect(reply, &QNetworkReply::sslErrors, this, &WebClient::singleReplySslErrors);
    startTimeoutTimer(reply);
}

void WebClient::abortAllRequests()
{
    qDebug("[%s]: %s::abortAllRequests Aborting %i replies!", Tag, qUtf8Printable(m_name), m_pending.size());
    // Taken out first, so a request that an owner sends while hearing of an abort stays tracked.
    const QList<WebClientPendingReply> entries = m_pending;
    m_pending.clear();
    for (const WebClientPendingReply &entry : entries) {
        entry.timer->stop();
        entry.timer->deleteLater();
        disconnect(entry.reply, &QNetworkReply::finished, this, &WebClient::singleReplyFinished);
        disconnect(entry.reply, &QNetworkReply::errorOccurred, this, &WebClient::singleReplyError);
        disconnect(entry.reply, &QNetworkReply::sslErrors, this, &WebClient::singleReplySslErrors);
        // The manager still reports the end, so the owner hears one cancellation per request.
        entry.reply->abort();
        entry.reply->deleteLater();
    }
}

void WebClient::finished(QNetworkReply *reply)
{
    const QString msgId = replyProperty(reply, MsgIdProperty);
    const QString msgId2 = replyProperty(reply, MsgId2Property);
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError) {
        qWarning("[%s]: %s::finished reply=%p ERROR=%s, msgId=%s, msgId2=%s", Tag, qUtf8Printable(m_name),
                 static_cast<void *>(reply), qUtf8Printable(loggedError(reply)), qUtf8Printable(msgId),
                 qUtf8Printable(msgId2));
        // The framework's text may quote the URL; its secrets stay out of whatever the owner does with it.
        emit replyError(SecretMask::maskText(reply->errorString()), uint(error), msgId, msgId2);
        return;
    }
    qDebug("[%s]: %s::finished reply=%p, url=%s, msgId=%s, msgId2=%s, timedReplies=%i", Tag,
           qUtf8Printable(m_name), static_cast<void *>(reply), qUtf8Printable(loggedUrl(reply)),
           qUtf8Printable(msgId), qUtf8Printable(msgId2), m_pending.size());
    const QByteArray body = reply->readAll();
    if (logsBody(body)) {
        const int nul = body.indexOf('\0');
        qDebug("[%s]: %s::finished reply=%p OK:\n%s", Tag, qUtf8Printable(m_name), static_cast<void *>(reply),
               qUtf8Printable(SecretMask::maskBody(nul < 0 ? body : body.left(nul))));
    }
    emit dataReady(body, msgId, msgId2);
}

void WebClient::sslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    qWarning("[%s]: %s::sslErrors reply=%p, url=%s", Tag, qUtf8Printable(m_name), static_cast<void *>(reply),
             qUtf8Printable(loggedUrl(reply)));
    for (int i = 0; i < errors.size(); ++i)
        qWarning("[%s]: %s::sslErrors errors[%i]=%s, code=%i", Tag, qUtf8Printable(m_name), i,
                 qUtf8Printable(errors.at(i).errorString()), int(errors.at(i).error()));
    // Never ignored: the framework refuses the connection and the reply ends with the TLS error.
}

void WebClient::singleReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply)
        removeObjectsAndStopTimeoutTimer(reply);
}

void WebClient::singleReplyError(QNetworkReply::NetworkError code)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    qWarning("[%s]: %s::singleReplyError reply=%p, url=%s, code=%i", Tag, qUtf8Printable(m_name),
             static_cast<void *>(reply), qUtf8Printable(loggedUrl(reply)), int(code));
}

void WebClient::singleReplySslErrors(const QList<QSslError> &)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    qWarning("[%s]: %s::singleReplySslErrors reply=%p, url=%s", Tag, qUtf8Printable(m_name),
             static_cast<void *>(reply), qUtf8Printable(loggedUrl(reply)));
}

void WebClient::timeoutAbortRequest()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer) {
        qWarning("[%s]: %s::timeoutAbortRequest ERROR sender is NULL!", Tag, qUtf8Printable(m_name));
        return;
    }
    const int index = indexOfTimer(timer);
    if (index < 0) {
        qWarning("[%s]: %s::timeoutAbortRequest ERROR Cannot ABORT reply, timeout object NOT FOUND!", Tag,
                 qUtf8Printable(m_name));
        return;
    }
    QNetworkReply *reply = m_pending.at(index).reply;
    const QString msgId = replyProperty(reply, MsgIdProperty);
    const QString msgId2 = replyProperty(reply, MsgId2Property);
    qWarning("[%s]: %s::timeoutAbortRequest TIMEOUT reply=%p, idx=%i, msgId=%s, msgId2=%s", Tag,
             qUtf8Printable(m_name), static_cast<void *>(reply), index, qUtf8Printable(msgId),
             qUtf8Printable(msgId2));
    // The abort ends the reply at once: the owner hears the cancellation and the entry goes.
    reply->abort();
    if (indexOfReply(reply) >= 0)
        removeObjectsAndStopTimeoutTimer(reply);
    emit requestTimeout(msgId, msgId2);
}

void WebClient::startTimeoutTimer(QNetworkReply *reply)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(m_timeoutMs);
    connect(timer, &QTimer::timeout, this, &WebClient::timeoutAbortRequest);
    m_pending.append({reply, timer});
    timer->start();
}

bool WebClient::removeObjectsAndStopTimeoutTimer(QNetworkReply *reply)
{
    const int index = indexOfReply(reply);
    if (index < 0)
        qWarning("[%s]: %s::removeObjectsAndStopTimeoutTimer ERROR Cannot STOP and DELETE timeout timer, "
                 "reply object NOT FOUND!",
                 Tag, qUtf8Printable(m_name));
    else
        stopTimeoutTimer(index);
    reply->deleteLater();
    return true;
}

QString WebClient::replyProperty(const QNetworkReply *reply, const char *name)
{
    const QVariant value = reply->property(name);
    return value.isValid() ? value.toString() : QString(QLatin1String(""));
}

void WebClient::deleteTimeoutTimerAt(int index)
{
    QTimer *timer = m_pending.at(index).timer;
    timer->stop();
    // Deferred: this may run inside that very timer's time-out.
    timer->deleteLater();
    m_pending.removeAt(index);
}

bool WebClient::stopTimeoutTimer(int index)
{
    if (index < 0)
        return false;
    deleteTimeoutTimerAt(index);
    return true;
}

int WebClient::indexOfTimer(const QTimer *timer) const
{
    for (int i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).timer == timer)
            return i;
    return -1;
}

int WebClient::indexOfReply(const QNetworkReply *reply) const
{
    for (int i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).reply == reply)
            return i;
    return -1;
}

bool WebClient::logsBody(const QByteArray &body) const
{
    if (m_logFilter.isEmpty())
        return true;
    if (m_logFilter == noBodyLogFilter())
        return false;
    return body.contains(m_logFilter.toUtf8());
}

QString WebClient::loggedUrl(const QNetworkReply *reply) const
{
    return SecretMask::maskUrl(reply->url(), m_hideHostInLog);
}

QString WebClient::loggedError(const QNetworkReply *reply) const
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    const QString masked = loggedUrl(reply);
    for (const QString &form : {url.toString(), url.toDisplayString(), url.toString(QUrl::FullyEncoded)})
        if (!form.isEmpty())
            text.replace(form, masked);
    if (m_hideHostInLog && !url.host().isEmpty())
        text.replace(url.host(), SecretMask::mask(), Qt::CaseInsensitive);
    return SecretMask::maskText(text);
}
