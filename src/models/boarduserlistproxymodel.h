#pragma once

#include <QSortFilterProxyModel>

class BoardUserListModel;

// The search view over the board users: by name (a literal text, anywhere in the name, any
// case) or by exact memory position. Rows keep the source's order.
class BoardUserListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit BoardUserListProxyModel(BoardUserListModel *source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int count() const { return rowCount(); }

    Q_INVOKABLE int getSourceModelIndex(int proxyModelIndex) const;
    Q_INVOKABLE void filterByName(const QString &name);
    Q_INVOKABLE void filterByMemPos(int memPos);
    Q_INVOKABLE void showAll();

signals:
    // Follows the source's count only; a new filter does not emit it.
    void countChanged();
};
