/*
 * Narrows a board user model to the rows that match one filter at a time, and turns a filtered row
 * back into its source row. Both searches share the base class's single filter role and
 * expression, so each new search replaces the one before it.
 */
#include "boarduserlistproxymodel.h"

#include "boarduserlistmodel.h"

#include <QRegularExpression>

BoardUserListProxyModel::BoardUserListProxyModel(BoardUserListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
    connect(source, &BoardUserListModel::countChanged, this, &BoardUserListProxyModel::countChanged);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

int BoardUserListProxyModel::rowCount(const QModelIndex &parent) const
{
    return QSortFilterProxyModel::rowCount(parent);
}

int BoardUserListProxyModel::getSourceModelIndex(int proxyModelIndex) const
{
    // With source rows 2 and 5 showing, proxy row 1 gives 5; a row outside the filtered list has
    // no valid index and gives -1.
    const QModelIndex proxyIndex = index(proxyModelIndex, 0);
    if (!proxyIndex.isValid())
        return -1;
    return mapToSource(proxyIndex).row();
}

void BoardUserListProxyModel::filterByName(const QString &name)
{
    setFilterRole(BoardUserListModel::NameRole);
    // What the user types is a piece of a name, never a pattern.
    setFilterRegularExpression(QRegularExpression(QRegularExpression::escape(name.trimmed()),
                                                  QRegularExpression::CaseInsensitiveOption));
}

void BoardUserListProxyModel::filterByMemPos(int memPos)
{
    setFilterRole(BoardUserListModel::MemPosRole);
    setFilterRegularExpression(QRegularExpression(QStringLiteral("^(%1)$").arg(memPos)));
}

void BoardUserListProxyModel::showAll()
{
    // An empty expression matches every row, whichever role the last search left set.
    setFilterRegularExpression(QRegularExpression());
}
