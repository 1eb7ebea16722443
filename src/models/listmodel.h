#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

// What every list model shows the pages besides its roles: `count` with `countChanged`, and
// `get(row)`, a map of every role name to that row's value (empty values for a row outside the
// list). Models are read-only: they change only through their own fill and update operations.
class ListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(QModelIndex()); }
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();

protected:
    // Role numbers start at the first user role and have no gaps; names begin with "el_".
    static constexpr int FirstRole = Qt::UserRole + 1;

    // dataChanged for one whole row (every role).
    void rowChanged(int row);
};

// A list model over items it owns, in display order. A fill replaces every item inside one model
// reset and always emits countChanged; a single removal defers the item's deletion to the event
// loop, since a view or binding may still hold it until then.
template <typename Item>
class ItemListModel : public ListModelBase
{
public:
    using ListModelBase::ListModelBase;
    ~ItemListModel() override { fill({}); }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_items.size(); }

    const QList<Item *> &items() const { return m_items; }
    Item *itemAt(int row) const { return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr; }

    // Takes ownership of the new items; deletes the old ones at once.
    void fill(const QList<Item *> &items)
    {
        beginResetModel();
        qDeleteAll(m_items);
        m_items = items;
        endResetModel();
        emit countChanged();
    }

    void clear() { fill({}); }

    // Takes ownership of the item and puts it at row (0 .. count).
    void insertItem(int row, Item *item)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(row, item);
        endInsertRows();
        emit countChanged();
    }

    void appendItem(Item *item) { insertItem(m_items.size(), item); }

    bool removeItem(int row)
    {
        if (row < 0 || row >= m_items.size())
            return false;
        beginRemoveRows(QModelIndex(), row, row);
        Item *item = m_items.takeAt(row);
        endRemoveRows();
        item->deleteLater();
        emit countChanged();
        return true;
    }

protected:
    // The item of a data() call, or null when the index's row is outside the list.
    Item *itemOf(const QModelIndex &index) const { return itemAt(index.row()); }

private:
    QList<Item *> m_items;
};
