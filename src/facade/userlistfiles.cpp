/*
 * Turns a board and a list name into a file path and works on the ".usr" file found there. Naming
 * goes through path, whose empty result makes write, rename, importList and merge give up before
 * they touch a file. importList and merge take the board from the row in
 * currRealSupportedAutomationIndex, and merge also needs currNewUsersListName, so both must be set
 * before the call. File contents pass through BoardUserListFile or the boardUsers model, while
 * merge leaves its result in a map shared with the caller.
 */
#include "userlistfiles.h"

#include "boarduserlistfile.h"
#include "boarduserlistmodel.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "supportedautomationlistmodel.h"

#include <QFile>
#include <QFileInfo>

static const char *TAG = "JZKConnect";

namespace {

// Used both to build a path and to fill the list of files, so the two agree on which files are
// users lists.
const QString UsersListSuffix = QStringLiteral(".usr");

} // namespace

// Both arguments are kept as references: they must outlive this object, and what merge puts in the
// map is seen at once by its owner.
UserListFiles::UserListFiles(FacadeCore &core, QVariantMap &listToSend)
    : m_core(core), m_listToSend(listToSend)
{
}

QString UserListFiles::path(const QString &board, const QString &name) const
{
    return DataFolder::boardFile(m_core.folders.usersListsDir, board, name, UsersListSuffix);
}

int UserListFiles::checkName(const QString &board, const QString &fileName) const
{
    return DataFolder::nameStatus(path(board, fileName));
}

int UserListFiles::createListModel(const QString &board)
{
    return DataFolder::fillFileList(m_core.models.boardUsersList, m_core.folders.usersListsDir, board,
                                    UsersListSuffix);
}

// The index is a row of the model that createListModel fills, so it has a meaning only against the
// listing now in that model.
bool UserListFiles::removeFile(int index)
{
    return DataFolder::removeListedFile(m_core.models.boardUsersList, index, "board users list");
}

// Saves the users now in the boardUsers model. Unlike rename and importList, this does not look
// for an existing file of that name first.
bool UserListFiles::write(const QString &board, const QString &fileName)
{
    const QString file = path(board, fileName);
    if (file.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not written: not a valid name", TAG);
        return false;
    }
    return m_core.models.boardUsers->writeToFile(file);
}

bool UserListFiles::rename(const QString &board, const QString &oldName, const QString &newName)
{
    const QString oldPath = path(board, oldName);
    const QString newPath = path(board, newName);
    if (oldPath.isEmpty() || newPath.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not renamed: not a valid name", TAG);
        return false;
    }
    // The new name must be free, so renaming a list to its own name also returns false.
    if (!QFileInfo(oldPath).isFile() || QFileInfo::exists(newPath))
        return false;
    return QFile::rename(oldPath, newPath);
}

// The target name comes from the source file: "/tmp/guests.v2.usr" gives "guests.v2", as
// completeBaseName drops the folder and only the last extension.
bool UserListFiles::importList(const QString &srcPath)
{
    const SupportedAutomation *automation =
        m_core.models.supportedAutomations->getItem(currRealSupportedAutomationIndex);
    if (!automation)
        return false;
    // The source's name becomes a bare list name of the board's folder, never a path.
    const QString name = QFileInfo(srcPath).completeBaseName();
    const QString dstPath = path(automation->boardAlias(), name);
    qDebug("[%s]: ImportBoardUsersList: Copy file %s to %s", TAG, qUtf8Printable(srcPath),
           qUtf8Printable(dstPath));
    if (dstPath.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not imported: \"%s\" is not a valid name", TAG,
                 qUtf8Printable(name));
        return false;
    }
    // An import never replaces a list: the user's existing one has to be renamed or removed first.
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

// Here dstPath is the caller's full path, not a list name, and an existing file there may be
// replaced.
bool UserListFiles::exportList(const QString &srcPath, const QString &dstPath)
{
    qDebug("[%s]: ExportBoardUsersList: Copy file %s to %s", TAG, qUtf8Printable(srcPath),
           qUtf8Printable(dstPath));
    // Canonical paths resolve links and "..", so two spellings of one file compare equal below.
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

int UserListFiles::merge()
{
    // Whatever fails here leaves no list to send: the pages would replace the board's users.
    const SupportedAutomation *automation =
        m_core.models.supportedAutomations->getItem(currRealSupportedAutomationIndex);
    if (!automation) {
        m_listToSend.clear();
        return FacadeValues::BU_MERGE_ERROR;
    }
    const QString file = path(automation->boardAlias(), currNewUsersListName);
    if (file.isEmpty()) {
        qWarning("[%s]: WARNING, board users list not merged: not a valid name", TAG);
        m_listToSend.clear();
        return FacadeValues::BU_MERGE_ERROR;
    }
    switch (BoardUserListFile::merge(file, m_core.models.boardUsers, &m_listToSend)) {
    case BoardUserListFile::MergeOutcome::Done:
        break;
    // The list is kept for sending in this case, and the distinct result tells the caller that the
    // two sides did not match.
    case BoardUserListFile::MergeOutcome::ListsDiffer:
        // A list without users would only empty the board: nothing to send.
        if (m_listToSend.value(QStringLiteral("boardusers")).toList().isEmpty())
            return FacadeValues::BU_MERGE_ERROR;
        return FacadeValues::BU_MERGE_DONE_LISTS_DIFFER;
    case BoardUserListFile::MergeOutcome::Missing:
        m_listToSend.clear();
        return FacadeValues::BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST;
    case BoardUserListFile::MergeOutcome::Invalid:
        m_listToSend.clear();
        return FacadeValues::BU_MERGE_ERROR;
    }
    return FacadeValues::BU_MERGE_DONE;
}
