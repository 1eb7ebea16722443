// The request envelope every request of the facade goes through, and the data folder's names.
#include "facadecore.h"

#include "appsettings.h"
#include "facadevalues.h"
#include "settinglistmodel.h"
#include "webclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

static const char *TAG = "JZKConnect";

// --- data folder ---

void DataFolder::setRoot(const QString &root)
{
    // These names must match the ones DataInstaller builds from its own data folder; a folder
    // renamed in one place only would be filled there and searched for elsewhere here.
    const QString sep = QDir::separator();
    dataDir = root;
    filesDir = root + sep + QStringLiteral("files");
    exportedConfigsDir = root + sep + QStringLiteral("exportedConfigs");
    usersListsDir = root + sep + QStringLiteral("usersLists");
    firmwaresDir = root + sep + QStringLiteral("firmwares");
    docsDir = root + sep + QStringLiteral("docs");
}

// Works as a list of allowed characters: "Site 1-a" passes, while "..", "a/b" and accented letters
// do not. With no dot and no separator, a name cannot lead out of its folder or bring its own
// suffix.
bool DataFolder::isValidFileName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[^a-zA-Z0-9_ -]"));
    return !name.isEmpty() && !forbidden.match(name).hasMatch();
}

QString DataFolder::boardFile(const QString &folder, const QString &board, const QString &name,
                              const QString &suffix)
{
    // Both parts become path components, so both are checked. The empty result is the signal
    // nameStatus turns into FILE_NAME_INVALID and sendExport refuses.
    if (!isValidFileName(board) || !isValidFileName(name))
        return QString();
    const QString sep = QDir::separator();
    return folder + sep + board + sep + name + suffix;
}

int DataFolder::nameStatus(const QString &path)
{
    // Has to come first: an empty path is no file either and would otherwise be reported as
    // FILE_NAME_OK.
    if (path.isEmpty())
        return FacadeValues::FILE_NAME_INVALID;
    return QFileInfo(path).isFile() ? FacadeValues::FILE_NAME_ALREADY_EXISTS : FacadeValues::FILE_NAME_OK;
}

int DataFolder::fillFileList(SettingListModel *model, const QString &folder, const QString &board,
                             const QString &suffix)
{
    // Cleared before the board is checked, so an invalid board shows an empty list and not the
    // files of the board before it.
    model->clear();
    if (!isValidFileName(board))
        return 0;
    const QString dir = folder + QDir::separator() + board;
    // A folder that does not exist yet gives no entries, so a board without files ends with 0 rows
    // and no error.
    const QFileInfoList entries =
        QDir(dir).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int id = 0;
    for (const QFileInfo &entry : entries) {
        // The description drops just the last suffix, so "a.b.cfg" shows as "a.b". The name field
        // carries the full path, which removeListedFile needs later.
        model->appendSetting({{QStringLiteral("id"), id++},
                              {QStringLiteral("descr"), entry.completeBaseName()},
                              {QStringLiteral("name"), dir + QDir::separator() + entry.fileName()}},
                             true);
    }
    return entries.size();
}

bool DataFolder::removeListedFile(SettingListModel *model, int index, const char *what)
{
    if (index < 0 || index >= model->count())
        return false;
    // The model hands out the row's name under the key "el_name"; fillFileList put the full path
    // there. Use this only on lists filled that way.
    const QString path = model->get(index).value(QStringLiteral("el_name")).toString();
    qDebug("[%s]: Removing %s file %s ...", TAG, what, qUtf8Printable(path));
    // The file goes first and the row only after it, so a file that could not be deleted stays in
    // the list.
    if (!QFile::remove(path))
        return false;
    return model->removeSettingAt(index);
}

// --- request envelope ---

FacadeCore::FacadeCore(QObject &ownerObject) : owner(ownerObject), models(&ownerObject) {}

QString FacadeCore::requestLanguage() const
{
    // Without settings the language is empty, but idAndLanguage still sends the "lang" parameter.
    return appSettings ? appSettings->lang() : QString();
}

JzkRequest::Param FacadeCore::idParam(int automationId)
{
    return {QStringLiteral("id"), QString::number(automationId)};
}

JzkRequest::ParamList FacadeCore::idAndLanguage(int automationId) const
{
    return {idParam(automationId), {QStringLiteral("lang"), requestLanguage()}};
}

QString FacadeCore::postBodyText(const QVariantMap &body)
{
    // toJson gives UTF-8 and fromLatin1 turns each byte into one character, so "è" (bytes C3 A8)
    // becomes two characters in the text. A zero byte, if there were one, would end the body.
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Indented);
    const int nul = json.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? json : json.left(nul));
}

void FacadeCore::sendGet(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                         MessageIds::Id id, int automationId)
{
    const QString msgId = MessageIds::toText(id);
    // The message id names the kind of request and the second id carries the automation, so that
    // the answer can be matched to both.
    const QString msgId2 = AnswerTable::secondId(automationId);
    // Must precede any use of webClient, which may be null; mayReachBackend has then already
    // arranged the error answer.
    if (!mayReachBackend(msgId, msgId2))
        return;
    // Read anew for each request, so a changed session takes effect with the next one.
    const QString sessionId = appSettings ? appSettings->sessionId() : QString();
    webClient->get(JzkRequest::buildPath(path, sessionId, category, params), msgId, msgId2);
}

void FacadeCore::sendPost(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                          const QVariantMap &body, const QString &msgId, int automationId, int request)
{
    // The request number is folded into the second id together with the automation, which tells
    // apart posts that share a message id.
    const QString msgId2 = AnswerTable::secondId(automationId, request);
    if (!mayReachBackend(msgId, msgId2))
        return;
    const QString sessionId = appSettings ? appSettings->sessionId() : QString();
    webClient->post(JzkRequest::buildPath(path, sessionId, category, params), postBodyText(body), msgId,
                    msgId2);
}

void FacadeCore::sendJzksPost(const QString &category, int automationId, const char *actionId,
                              QVariantMap body, MessageIds::Id msgId, int request)
{
    // The body is passed by value, so the caller's map is not altered. An "action_id" already in
    // it is replaced; with a null actionId the body goes out as given.
    if (actionId)
        body.insert(QStringLiteral("action_id"), QString::fromLatin1(actionId));
    sendPost(QStringLiteral("/jzks.json"), category, idAndLanguage(automationId), body,
             MessageIds::toText(msgId), automationId, request);
}

void FacadeCore::refuse(const char *why, std::function<void()> answer)
{
    qWarning("[%s]: WARNING, request not sent: %s", TAG, why);
    // Answered as the back end's refusal would be: after the caller has returned.
    QTimer::singleShot(0, &owner, std::move(answer));
}

void FacadeCore::aimClientAtBackend(quint16 listeningPort)
{
    // Port 0 stands for no listener and empties the base URL, which makes mayReachBackend turn
    // requests away until a real port is set.
    if (webClient)
        webClient->setBaseUrl(listeningPort == 0 ? QString() : QStringLiteral("http://127.0.0.1:%1").arg(listeningPort));
}

bool FacadeCore::mayReachBackend(const QString &msgId, const QString &msgId2)
{
    if (webClient && !webClient->baseUrl().isEmpty())
        return true;
    qWarning("[%s]: WARNING, JZKServices is not running: %s not sent", TAG, qPrintable(msgId));
    // Answered as a refused connection would be, once the caller has returned.
    QTimer::singleShot(0, &owner, [this, msgId, msgId2] {
        // The automation number is recovered from the second id, so the error names the same
        // automation the request was for.
        emit events.webClientReplyError(QStringLiteral("Connection refused"), 1u, msgId,
                                        AnswerTable::automationOf(msgId2));
    });
    return false;
}
