#pragma once

#include <QFileInfo>

#include "listmodel.h"

// One firmware file of a board's firmware folder, and the states and errors with which the
// pages read the progress of an upgrade.
class UpgradeFile : public QObject
{
    Q_OBJECT

public:
    enum UpgradeStatus {
        UPGRADE_STATUS_UNKNOWN = -20,
        UPGRADE_STATUS_ERROR = -1,
        UPGRADE_STATUS_READY = 0,
        UPGRADE_STATUS_DEVLOAD = 1,
        UPGRADE_STATUS_COMPLETE = 2,
        UPGRADE_STATUS_BUSY = 3
    };
    Q_ENUM(UpgradeStatus)

    enum UpgradeErrorType {
        UPGRADE_ERROR_NO_ERROR = 0,
        UPGRADE_ERROR_GENERIC = -1,
        UPGRADE_ERROR_OPEN_SOURCE_FILE = -2,
        UPGRADE_ERROR_OPEN_DEST_FILE = -3,
        UPGRADE_ERROR_READ_FILE = -4,
        UPGRADE_ERROR_WRITE_DEST_FILE = -5,
        UPGRADE_ERROR_CLEAR_DEST_MEMORY = -6,
        UPGRADE_ERROR_CLOSE_DEST_FILE = -7,
        UPGRADE_ERROR_UNKNOWN = -20
    };
    Q_ENUM(UpgradeErrorType)

    explicit UpgradeFile(const QString &filePath, QObject *parent = nullptr) : QObject(parent)
    {
        setFilePath(filePath);
    }

    QString filePath() const { return m_filePath; }
    const QFileInfo &fileInfo() const { return m_fileInfo; }
    void setFilePath(const QString &path)
    {
        m_filePath = path;
        m_fileInfo.setFile(path);
    }

private:
    QString m_filePath;
    QFileInfo m_fileInfo;
};

// The firmware files (".upd") of one folder, by name.
class UpgradeFileListModel : public ItemListModel<UpgradeFile>
{
    Q_OBJECT

public:
    enum Roles { FilePathRole = FirstRole, NameRole };

    using ItemListModel::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row with the folder's firmware files; returns how many there are (0 for a
    // folder that is missing or unreadable).
    int loadFromDir(const QString &folder);
};
