/*
 * Holds the parts of the list models that do not depend on the item type: numbering roles, reading
 * a row and signalling its change. Rows are read through the virtual roleNames() and data(), so
 * the derived model supplies the content.
 */
#include "listmodel.h"

QVariantMap ListModelBase::get(int row) const
{
    QVariantMap map;
    const QModelIndex idx = index(row, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), idx.isValid() ? data(idx, it.key()) : QVariant());
    return map;
}

QVariant ListModelBase::data(const QModelIndex &, int) const
{
    return QVariant();
}

QHash<int, QByteArray> ListModelBase::numberedRoles(std::initializer_list<const char *> names)
{
    QHash<int, QByteArray> roles;
    int role = FirstRole;
    for (const char *name : names)
        roles.insert(role++, QByteArray(name));
    return roles;
}

void ListModelBase::rowChanged(int row)
{
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx, {});
}

QVariantList ListModelBase::rowValues(int row) const
{
    QVariantList values;
    const QModelIndex idx = index(row, 0);
    // The order is the hash's own, so these lists are for comparing with each other, not for
    // reading by position.
    const QList<int> roles = roleNames().keys();
    for (int role : roles)
        values.append(data(idx, role));
    return values;
}

bool ListModelBase::rowChangedSince(int row, const QVariantList &before)
{
    // The caller must take before ahead of its change; taken afterwards, both lists are equal and
    // nothing is signalled.
    if (rowValues(row) == before)
        return false;
    rowChanged(row);
    return true;
}
