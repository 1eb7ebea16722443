#pragma once

#include "answertable.h"
#include "facademodels.h"
#include "facadesignals.h"
#include "jzkrequest.h"
#include "messageids.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <climits>
#include <functional>

class AppSettings;
class QObject;
class WebClient;

// The installed data folder and its sub-folders, and the names the lists and configurations
// kept there may have.
struct DataFolder
{
    // Every path below the data root dataDir.
    void setRoot(const QString &dataDir);

    QString dataDir;
    QString filesDir;
    QString exportedConfigsDir;
    QString usersListsDir;
    QString docsDir;
    QString firmwaresDir;

    // A list or configuration name, and a board alias: letters, digits, "-", "_" and blanks only.
    static bool isValidFileName(const QString &name);
    // folder/board/name + suffix; empty when the board or the name is not valid.
    static QString boardFile(const QString &folder, const QString &board, const QString &name,
                             const QString &suffix);
    // FILE_NAME_INVALID for an empty path, FILE_NAME_ALREADY_EXISTS or FILE_NAME_OK.
    static int nameStatus(const QString &path);
    // Fills a file-list model with one row per file of folder/board ending in the suffix
    // (emptied for a board that is no valid name); the number of rows.
    static int fillFileList(SettingListModel *model, const QString &folder, const QString &board,
                            const QString &suffix);
    // Removes the file of a row of a file-list model, then the row.
    static bool removeListedFile(SettingListModel *model, int index, const char *what);
};

// What every part of the facade shares: the signals the parts emit (the face passes them on),
// the models, the data folder, the client settings, the HTTP client with the request envelope,
// the answer table and the automation the pages work on.
class FacadeCore
{
public:
    // owner: the object the models' proxies, the timers and the deferred answers live with.
    explicit FacadeCore(QObject &ownerObject);

    QObject &owner;
    FacadeSignals events;
    FacadeModels models;
    DataFolder folders;
    AppSettings *appSettings = nullptr;
    WebClient *webClient = nullptr;
    AnswerTable answers;
    int currAutomationId = -1;
    // Set once the facade is shutting down: the back end is not started again.
    bool shutDown = false;

    // --- request envelope, for every request of the facade ---
    // automationId travels with the request as its second message id (none when negative), so an
    // answer that arrives after the user switched automation can be told apart.
    void sendGet(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                 MessageIds::Id msgId, int automationId = -1);
    // request: a number of newRequest() that the answer carries back (Answer::request).
    void sendPost(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                  const QVariantMap &body, const QString &msgId, int automationId = -1, int request = -1);
    // A POST to "/jzks.json" of a category with "&id=" and "&lang="; actionId (when given) goes
    // into the body as "action_id".
    void sendJzksPost(const QString &category, int automationId, const char *actionId, QVariantMap body,
                      MessageIds::Id msgId, int request = -1);
    // A number for a request whose answer must find what was kept for it.
    int newRequest() { return m_lastRequest = m_lastRequest < INT_MAX ? m_lastRequest + 1 : 0; }
    // The "&lang=" value: the language of the client settings.
    QString requestLanguage() const;
    static JzkRequest::Param idParam(int automationId);
    // "&id=" and "&lang=", the start of most requests about one automation.
    JzkRequest::ParamList idAndLanguage(int automationId) const;
    // The JSON text of a POST body: indented, keys sorted, as the back end reads it.
    static QString postBodyText(const QVariantMap &body);
    // Refuses a request before it is sent: its answer signal comes with false once the caller returned.
    void refuse(const char *why, std::function<void()> answer);

    // Whether a request may go out now: only while the client aims at the back end this facade
    // runs. Otherwise the request is answered at once with a connection-refused error.
    bool mayReachBackend(const QString &msgId, const QString &msgId2);
    // The one place that decides where the client sends: the loopback address and the port the
    // back end started here listens on (listeningPort), or nowhere (0) while none listens. The
    // client settings' address and port never choose: another program may listen there.
    void aimClientAtBackend(quint16 listeningPort);

private:
    int m_lastRequest = -1;
};
