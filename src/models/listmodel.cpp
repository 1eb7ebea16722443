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

void ListModelBase::rowChanged(int row)
{
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx, {});
}
