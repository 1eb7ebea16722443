#pragma once

#include <QEventLoop>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;

// Fetches one file by FTP into a local path. The object is an event loop: the
// thread that creates it connects downloadOk() to quit(), calls startDownload()
// and, when that returns true, runs exec() until the transfer is over.
//
// The bytes go to a temporary file beside the target that is renamed into place
// only when the whole transfer succeeded, so a failed, timed-out or aborted
// transfer leaves no file behind. Every transfer has a deadline and may have a
// size limit. The credentials go with the one request; a
// refused login ends the transfer, and the password is forgotten as soon as
// the request is sent.
class fileDownload : public QEventLoop
{
    Q_OBJECT
public:
    static const quint16 DefaultFtpPort = 21;
    static const int DefaultTimeoutMs = 120000;

    explicit fileDownload(QObject *parent = nullptr);
    fileDownload(const QString &localPath, const QString &host, const QString &user,
                 const QString &password, QObject *parent = nullptr);
    ~fileDownload() override;

    void setLocalPath(const QString &path);
    void setHost(const QString &host);
    void setUser(const QString &user);
    void setPassword(const QString &password);
    // Longest time the whole transfer may take; it is aborted when it passes.
    void setTimeout(int ms);
    // Most bytes the file may have; a longer transfer is aborted (0: no limit).
    void setMaxSize(qint64 bytes);

    // Opens the temporary target and sends the request; false when nothing was
    // sent (the caller must not wait then).
    bool startDownload();

    // The address asked for: "ftp", the host (an optional ":port" after it,
    // else port 21) and "/" followed by the file name part of the local path.
    // An invalid URL when the host is empty or not a host.
    static QUrl requestUrl(const QString &host, const QString &localPath);

signals:
    // The transfer has ended, well or not: the caller looks for the file.
    void downloadOk();
    // The transfer failed, timed out or was aborted.
    void downloadFails();

public slots:
    void remoteDownloadAbort();

private slots:
    void remoteFtpAuthentication(QNetworkReply *reply, QAuthenticator *authenticator);
    void remoteFtpError(QNetworkReply *reply, const QList<QSslError> &errors);
    void remoteFtpEnc(QNetworkReply *reply);
    void remoteFtpConnect(QNetworkReply *reply);
    void remoteBinaryWrite();
    void remoteBinaryError(QNetworkReply::NetworkError code);
    void remoteBinaryEnds();
    void remoteTimeout();

private:
    void connectManager();
    void forgetPassword();
    void failBeforeRequest();

    QNetworkAccessManager *manager;
    QPointer<QNetworkReply> reply;
    QString host;
    QString user;
    QString password;
    QSaveFile localFile;
    QTimer deadline;
    qint64 maxSize = 0;
};
