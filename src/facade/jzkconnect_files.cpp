// The board-user list files (".usr") and the exported configurations (".cfg") kept per board in
// the data folder: their names, the lists the pages show, import, export and merge.
#include "jzkconnect.h"

#include "boarduserlistfile.h"
#include "boarduserlistmodel.h"
#include "configimport.h"
#include "genericutils.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "supportedautomationlistmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

static const char *TAG = "JZKConnect";

namespace {

const QString UsersListSuffix = QStringLiteral(".usr");
const QString ConfigSuffix = QStringLiteral(".cfg");

QString sep()
{
    return QDir::separator();
}

// Fills a file-list model with one row per file of the folder ending in the suffix.
int fillFileList(SettingListModel *model, const QString &folder, const QString &suffix)
{
    model->clear();
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files,
                                                             QDir::Name | QDir::IgnoreCase);
    int id = 0;
    for (const QFileInfo &entry : entries) {
        model->appendSetting({{QStringLiteral("id"), id++},
                              {QStringLiteral("descr"), entry.completeBaseName()},
                              {QStringLiteral("name"), folder + sep() + entry.fileName()}},
                             true);
    }
    return entries.size();
}

// Removes the file of a row of a file-list model, then the row.
bool removeListedFile(SettingListModel *model, int index, const char *what)
{
    if (index < 0 || index >= model->count())
        return false;
    const QString path = model->get(index).value(QStringLiteral("el_name")).toString();
    qDebug("[%s]: Removing %s file %s ...", TAG, what, qUtf8Printable(path));
    if (!QFile::remove(path))
        return false;
    return model->removeSettingAt(index);
}

} // namespace

bool JZKConnect::isValidFileName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[^a-zA-Z0-9_ -]"));
    return !name.isEmpty() && !forbidden.match(name).hasMatch();
}

QString JZKConnect::boardUsersListPath(const QString &board, const QString &name) const
{
    if (!isValidFileName(board) || !isValidFileName(name))
        return QString();
    return m_usersListsDir + sep() + board + sep() + name + UsersListSuffix;
}

QString JZKConnect::exportedConfigPath(const QString &board, const QString &name) const
{
    if (!isValidFileName(board) || !isValidFileName(name))
        return QString();
    return m_exportedConfigsDir + sep() + board + sep() + name + ConfigSuffix;
}

static int checkName(const QString &path)
{
    if (path.isEmpty())
        return JZKConnect::FILE_NAME_INVALID;
    return QFileInfo(path).isFile() ? JZKConnect::FILE_NAME_ALREADY_EXISTS : JZKConnect::FILE_NAME_OK;
}

int JZKConnect::checkBoardUsersListFileName(const QString &board, const QString &fileName) const
{
    return checkName(boardUsersListPath(board, fileName));
}

int JZKConnect::checkExportedConfigFileName(const QString &board, const QString &fileName) const
{
    return checkName(exportedConfigPath(board, fileName));
}

int JZKConnect::createBoardUsersListListModel(const QString &board)
{
    if (!isValidFileName(board)) {
        m_boardUsersListListModel->clear();
        return 0;
    }
    return fillFileList(m_boardUsersListListModel, m_usersListsDir + sep() + board, UsersListSuffix);
}

int JZKConnect::createImportConfigModel(const QString &board)
{
    if (!isValidFileName(board)) {
        m_importConfigListModel->clear();
        return 0;
    }
    return fillFileList(m_importConfigListModel, m_exportedConfigsDir + sep() + board, ConfigSuffix);
}

bool JZKConnect::removeBoardUsersListFile(int index)
{
    return removeListedFile(m_boardUsersListListModel, index, "board users list");
}

bool JZKConnect::removeImportConfigFile(int index)
{
    return removeListedFile(m_importConfigListModel, index, "import config");
}

bool JZKConnect::writeBoardUsersListToFile(const QString &board, const QString &fileName)
{
    const QString path = boardUsersListPath(board, fileName);
    if (path.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not written: not a valid name", TAG);
        return false;
    }
    return m_boardUserListModel->writeToFile(path);
}

bool JZKConnect::renameBoardUsersList(const QString &board, const QString &oldName, const QString &newName)
{
    const QString oldPath = boardUsersListPath(board, oldName);
    const QString newPath = boardUsersListPath(board, newName);
    if (oldPath.isEmpty() || newPath.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not renamed: not a valid name", TAG);
        return false;
    }
    if (!QFileInfo(oldPath).isFile() || QFileInfo::exists(newPath))
        return false;
    return QFile::rename(oldPath, newPath);
}

bool JZKConnect::importBoardUsersList(const QString &srcPath)
{
    const SupportedAutomation *automation =
        m_supportedAutomationListModel->getItem(m_currRealSupportedAutomationIndex);
    if (!automation)
        return false;
    // The source's name becomes a bare list name of the board's folder, never a path.
    const QString name = QFileInfo(srcPath).completeBaseName();
    const QString dstPath = boardUsersListPath(automation->boardAlias(), name);
    qDebug("[%s]: ImportBoardUsersList: Copy file %s to %s", TAG, qUtf8Printable(srcPath),
           qUtf8Printable(dstPath));
    if (dstPath.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not imported: \"%s\" is not a valid name", TAG,
                 qUtf8Printable(name));
        return false;
    }
    if (QFileInfo::exists(dstPath)) {
        qWarning("[%s]: WARNING, board users list not imported: %s exists", TAG, qUtf8Printable(dstPath));
        return false;
    }
    // Only a list file comes in, written whole in the list's own form.
    QVariantMap root;
    if (BoardUserListFile::read(srcPath, &root) != BoardUserListFile::ReadStatus::Ok)
        return false;
    return BoardUserListFile::write(dstPath, root);
}

bool JZKConnect::exportBoardUsersList(const QString &srcPath, const QString &dstPath)
{
    qDebug("[%s]: ExportBoardUsersList: Copy file %s to %s", TAG, qUtf8Printable(srcPath),
           qUtf8Printable(dstPath));
    const QFileInfo source(srcPath);
    if (!source.isFile() || dstPath.isEmpty())
        return false;
    // Exporting a file onto itself leaves it as it is.
    if (QFileInfo(dstPath).exists() && QFileInfo(dstPath).canonicalFilePath() == source.canonicalFilePath())
        return true;
    // Written beside the destination and renamed over it: a failed export leaves the old copy.
    QVariantMap root;
    if (BoardUserListFile::read(srcPath, &root) != BoardUserListFile::ReadStatus::Ok)
        return false;
    return BoardUserListFile::write(dstPath, root);
}

int JZKConnect::mergeBoardUsersList()
{
    // Whatever fails here leaves no list to send: the pages would replace the board's users.
    const SupportedAutomation *automation =
        m_supportedAutomationListModel->getItem(m_currRealSupportedAutomationIndex);
    if (!automation) {
        m_batchAddValues.clear();
        return BU_MERGE_ERROR;
    }
    const QString path = boardUsersListPath(automation->boardAlias(), m_currNewUsersListName);
    if (path.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not merged: not a valid name", TAG);
        m_batchAddValues.clear();
        return BU_MERGE_ERROR;
    }
    switch (BoardUserListFile::merge(path, m_boardUserListModel, &m_batchAddValues)) {
    case BoardUserListFile::MergeOutcome::Done:
        break;
    case BoardUserListFile::MergeOutcome::ListsDiffer:
        // A list without users would only empty the board: nothing to send.
        if (m_batchAddValues.value(QStringLiteral("boardusers")).toList().isEmpty())
            return BU_MERGE_ERROR;
        return BU_MERGE_DONE_LISTS_DIFFER;
    case BoardUserListFile::MergeOutcome::Missing:
        m_batchAddValues.clear();
        return BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST;
    case BoardUserListFile::MergeOutcome::Invalid:
        m_batchAddValues.clear();
        return BU_MERGE_ERROR;
    }
    return BU_MERGE_DONE;
}

QString JZKConnect::importConfigFromFile(const QString &fileFullPath)
{
    qDebug("[%s]: Importing automation configuration from file %s", TAG, qUtf8Printable(fileFullPath));
    QVariantMap map;
    if (!GenericUtils::readJsonFile(fileFullPath, map, GenericUtils::MaxImportFileBytes))
        return QStringLiteral("ERROR");
    const QList<SettingListModel *> sections = sectionModels();
    const QString why = ConfigImport::refusal(map, sections);
    if (!why.isEmpty()) {
        qWarning("[%s]: WARNING, configuration %s refused: %s", TAG, qUtf8Printable(fileFullPath),
                 qUtf8Printable(why));
        return QStringLiteral("ERROR");
    }
    if (!applyProperties(map, true))
        return QStringLiteral("ERROR");
    QString joined;
    for (const SettingListModel *section : sections)
        joined += section->getToBeSavedStr();
    return joined;
}

void JZKConnect::clearAllToBeSavedMaps()
{
    for (SettingListModel *section : sectionModels())
        section->clearToBeSavedMap();
}

void JZKConnect::createExportConfigModel()
{
    m_exportConfigListModel->clear();
    m_exportConfigListModel->appendSetting({{QStringLiteral("descr"), tr("Nome configurazione")},
                                            {QStringLiteral("edit"), true},
                                            {QStringLiteral("id"), 0},
                                            {QStringLiteral("name"), QStringLiteral("configName")},
                                            {QStringLiteral("type"), QStringLiteral("textedit")},
                                            {QStringLiteral("value"), QString()}},
                                           true);
}

// --- export of a configuration: the settings read whose answer is written as a file ---

void JZKConnect::sendExportPropertiesRequest(int automationId, const QString &fileName, const QString &board)
{
    if (exportedConfigPath(board, fileName).isEmpty()) {
        refuseRequest("the configuration name is not valid",
                      [this] { emit automationExportGetPropertiesResult(false); });
        return;
    }
    m_exportResponse = true;
    m_exportResponseFileName = fileName;
    m_exportResponseBoard = board;
    sendGet(QStringLiteral("/jzks.json"), QStringLiteral("jzk_getproperties"), {idParam(automationId)},
            QStringLiteral("automation_export_properties"), automationId);
}

void JZKConnect::exportPropertiesAnswer(const QVariantMap &answer, bool ok)
{
    bool written = false;
    if (ok && m_exportResponse) {
        const QVariantList properties = answer.value(QStringLiteral("properties")).toList();
        if (properties.isEmpty()) {
            qWarning("[%s]: WARNING, nothing to export: the answer holds no settings", TAG);
        } else {
            applyProperties(answer, false);
            written = GenericUtils::saveJsonMap(
                exportedConfigPath(m_exportResponseBoard, m_exportResponseFileName), answer);
        }
    }
    m_exportResponse = false;
    m_exportResponseFileName.clear();
    m_exportResponseBoard.clear();
    emit automationExportGetPropertiesResult(written);
}
