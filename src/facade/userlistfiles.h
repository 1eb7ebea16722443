#pragma once

#include <QString>
#include <QVariantMap>

class FacadeCore;

// The board-user lists kept per board (".usr" under "usersLists"): their names and the list the
// pages show, write, rename, import, export, and the merge of the open list with the board's
// users, which yields the list a batch add sends.
class UserListFiles
{
public:
    // listToSend: where the merge leaves the users a batch add sends (emptied when it fails).
    UserListFiles(FacadeCore &core, QVariantMap &listToSend);

    // The file of a list; empty when the board or the name is not valid.
    QString path(const QString &board, const QString &name) const;
    int checkName(const QString &board, const QString &fileName) const;
    int createListModel(const QString &board);
    bool removeFile(int index);
    bool write(const QString &board, const QString &fileName);
    bool rename(const QString &board, const QString &oldName, const QString &newName);
    bool importList(const QString &srcPath);
    bool exportList(const QString &srcPath, const QString &dstPath);
    // A FacadeValues::BUMergeResult.
    int merge();

    // Row in the supported automations of the board model in use: the lists are that board's.
    int currRealSupportedAutomationIndex = -1;
    // The list that is open, without folder and extension.
    QString currNewUsersListName;

private:
    FacadeCore &m_core;
    QVariantMap &m_listToSend;
};
