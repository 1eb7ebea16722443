#pragma once

#include <QString>
#include <QVariantMap>

// The keys of the setting maps the facade's forms are built from, row by row.
namespace FormRows {

inline const QString KeyId = QStringLiteral("id");
inline const QString KeyName = QStringLiteral("name");
inline const QString KeyType = QStringLiteral("type");
inline const QString KeyDescr = QStringLiteral("descr");
inline const QString KeyValue = QStringLiteral("value");
inline const QString KeyEdit = QStringLiteral("edit");
inline const QString KeyItems = QStringLiteral("items");

// One choice of a combo row.
inline QVariantMap option(int id, const QString &name)
{
    return {{KeyId, id}, {KeyName, name}};
}

} // namespace FormRows
