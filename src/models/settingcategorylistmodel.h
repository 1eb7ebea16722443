#pragma once

#include "listmodel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// One section of a board's settings: the name of its settings list and its caption.
class SettingCategory : public QObject
{
    Q_OBJECT

public:
    SettingCategory(const QString &name, const QString &descr, QObject *parent = nullptr)
        : QObject(parent), m_name(name), m_descr(descr)
    {
    }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString descr() const { return m_descr; }
    void setDescr(const QString &descr) { m_descr = descr; }

private:
    QString m_name;
    QString m_descr;
};

// The settings sections of the current automation, each a clickable caption row with an icon.
class SettingCategoryListModel : public ItemListModel<SettingCategory>
{
    Q_OBJECT

public:
    enum Roles { NameRole = FirstRole, DescrRole, TypeRole, IconRole };

    using ItemListModel<SettingCategory>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getDescrByName(const QString &name) const;

    // One row per category map ("name", "descr" decoded from HTML), in list order.
    void setCategories(const QVariantList &categories);
    // The icon file of a section name; the empty text for a name without one.
    static QString categoryIcon(const QString &name);
};
