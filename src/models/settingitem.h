#pragma once

#include "listmodel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// One entry of a choice setting: the id that the setting's value holds when it is chosen, and
// the name shown for it.
class SettingItem : public QObject
{
    Q_OBJECT

public:
    SettingItem(int id, const QString &name, bool selected, QObject *parent = nullptr)
        : QObject(parent), m_id(id), m_name(name), m_selected(selected)
    {
    }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

private:
    int m_id;
    QString m_name;
    bool m_selected;
};

// The entries of one value part of a choice setting, as a combo or a set of boxes shows them.
class SettingItemListModel : public ItemListModel<SettingItem>
{
    Q_OBJECT

public:
    enum Roles { IdRole = FirstRole, NameRole, TextRole, SelectedRole };

    explicit SettingItemListModel(QObject *parent = nullptr);
    ~SettingItemListModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int getIndexById(int id) const;
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    Q_INVOKABLE QString getNameById(int id) const;

    // Replaces every entry by one per item map ("id", "name" decoded from HTML, "selected").
    void setItems(const QVariantList &items);
    // The id of the entry at row; -1 outside the list.
    int idAt(int row) const;
};
