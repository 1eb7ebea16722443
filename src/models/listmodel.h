#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariantMap>

#include <initializer_list>

// How a list model of the front end is written (every model of src/models follows it):
//
// - The item is a small QObject (Q_OBJECT only for its enumerations and its translation
//   context) with plain fields, getters and setters and no properties or signals; it is built
//   with the fields that identify the row and no parent, the model's list owns it, and the pages
//   never see it, only the model's roles and get().
// - The model derives from ItemListModel<Item> and overrides only rowCount (inherited), data and
//   roleNames. Its roles are an enum starting at FirstRole (257) without gaps, in the order the
//   pages know them, and roleNames() returns numberedRoles({"el_...", ...}) in that order.
// - data() takes the row's item with itemOf(index) and answers an empty QVariant for a null
//   item or a role it does not know, never an error.
// - A fill converts its input elements into new items first, then hands them to fill(): one
//   model reset, the old items deleted at once, countChanged always (also for an empty or an
//   unchanged list). Items are never reused across fills.
// - An update in place finds its row (findRow), changes the item's fields and calls
//   rowChanged(row): one dataChanged for that row with an empty role list. The updates that the
//   polling makes every few seconds take rowValues(row) first and call rowChangedSince(row,
//   before) instead: an answer that changes nothing then signals nothing, so no binding runs
//   and no frame is drawn for it.
// - A single removal goes through removeItem(), which defers the item's deletion.
// - Values read from the back end's answers are texts; they are converted leniently through
//   QVariant (a text that is no number gives 0). Counters that the board reports as 32-bit
//   unsigned values are held in qint64, never in int.
// - Fixed texts are Italian source texts translated with the class name as context (tr() of
//   the model or item class); log lines begin "[%s]: " with the class name as the tag.
// - Tests (tests/models/modeltestsupport.h) read rows through get() as the pages do, run every
//   model under watchModel() (Qt's item-model tester) and compare the signals of each fill or
//   update, in order, with ModelSignalLog.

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

    // Empty here: every model answers its own roles. It also keeps a call that a view makes while
    // a model is being destroyed (the reset of ItemListModel's destructor) away from a pure
    // virtual function.
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    void countChanged();

protected:
    // Role numbers start at the first user role and have no gaps; names begin with "el_".
    static constexpr int FirstRole = Qt::UserRole + 1;

    // The role table of names given in role order, numbered from FirstRole.
    static QHash<int, QByteArray> numberedRoles(std::initializer_list<const char *> names);

    // dataChanged for one whole row (every role).
    void rowChanged(int row);
    // Every role's value of a row, and rowChanged only when one of them differs from before.
    QVariantList rowValues(int row) const;
    bool rowChangedSince(int row, const QVariantList &before);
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

    // A list has rows only under the root; a row has none below it, or views would recurse.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }

    const QList<Item *> &items() const { return m_items; }
    Item *itemAt(int row) const { return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr; }

    // The first row whose item satisfies pred (called with a const Item *), or -1.
    template <typename Pred>
    int findRow(Pred pred) const
    {
        for (int row = 0; row < m_items.size(); ++row) {
            if (pred(static_cast<const Item *>(m_items.at(row))))
                return row;
        }
        return -1;
    }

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
