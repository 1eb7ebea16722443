#include "boarduserlistfile.h"

#include "boarduserlistmodel.h"
#include "genericutils.h"
#include "jzkfeatures.h"
#include "ownerfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BoardUserListFile {

namespace {

const char *const Tag = "BoardUserListFile";
const char *const UsersKey = "boardusers";

// A byte as the list holds it: a number, or its decimal text.
bool isByteValue(const QJsonValue &value)
{
    bool ok = value.isDouble();
    double number = value.toDouble();
    if (value.isString())
        number = value.toString().toInt(&ok, 10);
    return ok && number >= 0 && number <= 255 && number == double(int(number));
}

// Why a user of the list could not go to the board as it stands, or "" when it can.
QString userRefusal(const QJsonObject &user)
{
    if (!BoardUsers::isCodeText(user.value(QStringLiteral("code")).toString()))
        return QStringLiteral("its code is not %1 hexadecimal digits").arg(2 * BoardUsers::CodeBytes);
    if (!isByteValue(user.value(QStringLiteral("type"))))
        return QStringLiteral("its type is not a number from 0 to 255");
    if (!isByteValue(user.value(QStringLiteral("mode"))))
        return QStringLiteral("its mode is not a number from 0 to 255");
    return QString();
}

} // namespace

ReadStatus parse(const QByteArray &bytes, QVariantMap *root, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset);
        return ReadStatus::Invalid;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the root is not an object");
        return ReadStatus::Invalid;
    }
    const QJsonObject object = doc.object();
    const QJsonValue users = object.value(QLatin1String(UsersKey));
    if (!users.isArray()) {
        *error = QStringLiteral("no \"boardusers\" list");
        return ReadStatus::Invalid;
    }
    const QJsonArray array = users.toArray();
    for (int i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            *error = QStringLiteral("user %1 is not an object").arg(i);
            return ReadStatus::Invalid;
        }
        // The list is sent to the board as it stands, after the board's users were removed.
        const QString refusal = userRefusal(array.at(i).toObject());
        if (!refusal.isEmpty()) {
            *error = QStringLiteral("user %1: %2").arg(i).arg(refusal);
            return ReadStatus::Invalid;
        }
    }
    *root = object.toVariantMap();
    return ReadStatus::Ok;
}

ReadStatus read(const QString &path, QVariantMap *root)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qWarning("[%s]: Cannot read board-user list %s", Tag, qUtf8Printable(path));
        return ReadStatus::Missing;
    }
    QByteArray bytes;
    if (!GenericUtils::readBounded(file, GenericUtils::MaxImportFileBytes, &bytes))
        return ReadStatus::Invalid;
    QString error;
    const ReadStatus status = parse(bytes, root, &error);
    if (status != ReadStatus::Ok)
        qWarning("[%s]: Board-user list %s refused: %s", Tag, qUtf8Printable(path), qUtf8Printable(error));
    return status;
}

QByteArray toJson(const QVariantMap &root)
{
    return QJsonDocument(QJsonObject::fromVariantMap(root)).toJson(QJsonDocument::Indented);
}

bool write(const QString &path, const QVariantMap &root)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!OwnerFiles::makeFolder(folder)) {
        qWarning("[%s]: WARNING!! Cannot create path %s", Tag, qUtf8Printable(folder));
        return false;
    }
    // What is written must open again: the indented form of a list near the read bound is
    // larger than the bytes it was read from.
    const QByteArray json = toJson(root);
    if (json.size() > GenericUtils::MaxImportFileBytes) {
        qWarning("[%s]: Board-user list %s not written: its %lld bytes would be larger than the %lld bytes a "
                 "list may have to be opened",
                 Tag, qUtf8Printable(path), qint64(json.size()), GenericUtils::MaxImportFileBytes);
        return false;
    }
    // The list ties names to codes that open the gate: only the owner may read it.
    if (!OwnerFiles::writeWhole(path, json)) {
        qWarning("[%s]: Cannot write board-user list %s", Tag, qUtf8Printable(path));
        return false;
    }
    return true;
}

MergeOutcome merge(const QString &path, BoardUserListModel *model, QVariantMap *keptRoot)
{
    QVariantMap root;
    switch (read(path, &root)) {
    case ReadStatus::Missing:
        return MergeOutcome::Missing;
    case ReadStatus::Invalid:
        return MergeOutcome::Invalid;
    case ReadStatus::Ok:
        break;
    }
    *keptRoot = root;
    return model->applyNamesFromList(root.value(QLatin1String(UsersKey)).toList()) ? MergeOutcome::Done
                                                                                  : MergeOutcome::ListsDiffer;
}

} // namespace BoardUserListFile
