#include "upgradefilelistmodel.h"

#include <QDebug>
#include <QDir>

namespace {
const char TAG[] = "UpgradeFileListModel";
}

QVariant UpgradeFileListModel::data(const QModelIndex &index, int role) const
{
    const UpgradeFile *file = itemOf(index);
    if (!file)
        return QVariant();
    switch (role) {
    case FilePathRole: return file->filePath();
    case NameRole: return file->fileInfo().completeBaseName();
    default: return QVariant();
    }
}

QHash<int, QByteArray> UpgradeFileListModel::roleNames() const
{
    return numberedRoles({"el_filename_path", "el_name"});
}

int UpgradeFileListModel::loadFromDir(const QString &folder)
{
    QList<UpgradeFile *> rows;
    if (!folder.isEmpty()) {
        // Files only: a folder whose name ends in ".upd" is no firmware and cannot be sent.
        const QFileInfoList entries = QDir(folder).entryInfoList(
            {QStringLiteral("*.upd")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            const QString path = entry.absoluteFilePath();
            qDebug("[%s]: Added upgrade file \"%s\"", TAG, qUtf8Printable(path));
            rows << new UpgradeFile(path);
        }
    }
    fill(rows);
    return count();
}
