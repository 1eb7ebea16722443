#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class BoardUserListModel;

// The saved board-user lists (".usr"): one JSON object {"boardusers": [...]}, one object per user
// with "code", "mode", "name", "position", "state", "type" and "type_descr". Numbers written as
// decimal text are accepted on reading.
namespace BoardUserListFile {

enum class ReadStatus { Ok, Missing, Invalid };

enum class MergeOutcome {
    Done,        // every board row and every saved user found each other
    ListsDiffer, // names applied where they matched, but the lists are not the same
    Missing,     // no file (or not readable): nothing changed
    Invalid      // not a list file: nothing changed
};

// Checks that the bytes are a list file; *root takes the parsed object only when they are.
ReadStatus parse(const QByteArray &bytes, QVariantMap *root, QString *error);
// *root is replaced only on Ok, so a bad file never stands in for the list read before.
ReadStatus read(const QString &path, QVariantMap *root);
// The indented form the files are written in: keys in order, four spaces per level.
QByteArray toJson(const QVariantMap &root);
// Writes whole or not at all, owner-readable only, creating missing folders. A list whose written
// form would be larger than read takes is refused, so what is written can be opened again.
bool write(const QString &path, const QVariantMap &root);

// Reads the file into *keptRoot and applies its names to the model's rows.
MergeOutcome merge(const QString &path, BoardUserListModel *model, QVariantMap *keptRoot);

} // namespace BoardUserListFile
