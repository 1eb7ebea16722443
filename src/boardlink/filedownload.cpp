#include "filedownload.h"

#include "ownerfiles.h"

#include <QAuthenticator>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

static const char *TAG = "filedownload";

fileDownload::fileDownload(QObject *parent)
    : QEventLoop(parent), manager(new QNetworkAccessManager(this))
{
    deadline.setSingleShot(true);
    deadline.setInterval(DefaultTimeoutMs);
    connect(&deadline, &QTimer::timeout, this, &fileDownload::remoteTimeout);
    connectManager();
}

fileDownload::fileDownload(const QString &localPath, const QString &host, const QString &user,
                           const QString &password, QObject *parent)
    : fileDownload(parent)
{
    setLocalPath(localPath);
    setHost(host);
    setUser(user);
    setPassword(password);
}

fileDownload::~fileDownload()
{
    deadline.stop();
    if (reply)
        reply->disconnect(this);
    manager->disconnect(this);
    delete manager;
    forgetPassword();
    // An uncommitted save file removes its temporary file when destroyed.
}

void fileDownload::setLocalPath(const QString &path) { localFile.setFileName(path); }
void fileDownload::setHost(const QString &text) { host = text; }
void fileDownload::setUser(const QString &text) { user = text; }
void fileDownload::setPassword(const QString &text) { password = text; }
void fileDownload::setTimeout(int ms) { deadline.setInterval(ms); }
void fileDownload::setMaxSize(qint64 bytes) { maxSize = bytes; }

void fileDownload::connectManager()
{
    connect(manager, &QNetworkAccessManager::authenticationRequired,
            this, &fileDownload::remoteFtpAuthentication);
    connect(manager, &QNetworkAccessManager::encrypted, this, &fileDownload::remoteFtpEnc);
    connect(manager, &QNetworkAccessManager::finished, this, &fileDownload::remoteFtpConnect);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &fileDownload::remoteFtpError);
}

QUrl fileDownload::requestUrl(const QString &hostText, const QString &localPath)
{
    QString hostName = hostText;
    int port = DefaultFtpPort;
    const int colon = hostName.lastIndexOf(QLatin1Char(':'));
    // One colon only: "host:port". Several colons are an IPv6 address.
    if (colon >= 0 && hostName.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        const uint value = hostName.midRef(colon + 1).toUInt(&ok);
        if (!ok || value == 0 || value > 65535)
            return QUrl();
        port = int(value);
        hostName.truncate(colon);
    }
    const QString name = QFileInfo(localPath).fileName();
    if (hostName.isEmpty() || name.isEmpty())
        return QUrl();

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(hostName, QUrl::DecodedMode);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + name, QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

void fileDownload::failBeforeRequest()
{
    forgetPassword();
    emit downloadFails();
}

bool fileDownload::startDownload()
{
    QUrl url = requestUrl(host, localFile.fileName());
    if (!url.isValid()) {
        qCritical("[%s]: ftp downloading error: invalid server address or file name", TAG);
        failBeforeRequest();
        return false;
    }
    if (!OwnerFiles::openWhole(localFile)) {
        qWarning("[%s]: local file opening error", TAG);
        failBeforeRequest();
        return false;
    }
    qDebug("[%s]: ftp request: %s", TAG, qPrintable(url.toDisplayString(QUrl::RemoveUserInfo)));
    // The login goes with the request: the network layer's FTP client cannot
    // log in again on the same connection after a refused first attempt.
    if (!user.isEmpty()) {
        url.setUserName(user, QUrl::DecodedMode);
        url.setPassword(password, QUrl::DecodedMode);
    }
    forgetPassword();
    reply = manager->get(QNetworkRequest(url));
    qDebug("[%s]: request setted up", TAG);
    connect(reply, &QNetworkReply::readyRead, this, &fileDownload::remoteBinaryWrite);
    connect(reply, &QNetworkReply::errorOccurred, this, &fileDownload::remoteBinaryError);
    connect(reply, &QNetworkReply::finished, this, &fileDownload::remoteBinaryEnds);
    deadline.start();
    return true;
}

void fileDownload::remoteFtpAuthentication(QNetworkReply *, QAuthenticator *)
{
    qDebug("[%s]: ftp authentication...", TAG);
    // The credentials went with the request; being asked means the server
    // refused them. Leaving the authenticator empty ends the transfer at once
    // instead of asking again for ever.
    qWarning("[%s]: ftp login refused", TAG);
}

void fileDownload::remoteFtpError(QNetworkReply *, const QList<QSslError> &)
{
    qWarning("[%s]: ftp ssl errors...", TAG);
}

void fileDownload::remoteFtpEnc(QNetworkReply *)
{
    qDebug("[%s]: ftp encrypted...", TAG);
}

void fileDownload::remoteFtpConnect(QNetworkReply *)
{
    qDebug("[%s]: ftp connected...", TAG);
}

void fileDownload::remoteBinaryWrite()
{
    qDebug("[%s]: ftp data ready...", TAG);
    if (!reply)
        return;
    const QByteArray data = reply->readAll();
    if (maxSize > 0 && localFile.size() + data.size() > maxSize) {
        qWarning("[%s]: ftp file larger than %lld bytes", TAG, static_cast<long long>(maxSize));
        reply->abort();
        return;
    }
    const qint64 written = localFile.write(data);
    qDebug("[%s]: %lld bytes data read", TAG, static_cast<long long>(written));
}

void fileDownload::remoteBinaryError(QNetworkReply::NetworkError code)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    qCritical("[%s]: ftp downloading error %s", TAG, name ? name : "UnknownError");
    emit downloadFails();
}

void fileDownload::remoteBinaryEnds()
{
    qDebug("[%s]: ftp ends...", TAG);
    deadline.stop();
    if (!reply)
        return;
    // An aborted reply may report its end twice; only the first one counts.
    reply->disconnect(this);
    if (reply->error() == QNetworkReply::NoError) {
        localFile.write(reply->readAll());
        if (!localFile.commit()) {
            qWarning("[%s]: local file writing error", TAG);
            emit downloadFails();
        }
    } else {
        localFile.cancelWriting();
        localFile.commit(); // discards the temporary file
    }
    reply->deleteLater();
    reply.clear();
    forgetPassword();
    emit downloadOk();
}

void fileDownload::remoteDownloadAbort()
{
    qDebug("[%s]: force ftp abort...", TAG);
    if (reply && reply->isRunning()) {
        // Ends with an error: remoteBinaryError and remoteBinaryEnds follow.
        reply->abort();
        return;
    }
    deadline.stop();
    if (localFile.isOpen()) {
        localFile.cancelWriting();
        localFile.commit();
    }
    forgetPassword();
    emit downloadFails();
}

void fileDownload::remoteTimeout()
{
    qWarning("[%s]: ftp time-out after %d ms", TAG, deadline.interval());
    if (reply && reply->isRunning())
        reply->abort();
}

void fileDownload::forgetPassword()
{
    password.fill(QLatin1Char('\0'));
    password.clear();
}
