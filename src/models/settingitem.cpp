#include "settingitem.h"

#include "genericutils.h"

namespace {
const char *const TAG = "SettingItemListModel";
}

SettingItemListModel::SettingItemListModel(QObject *parent) : ItemListModel<SettingItem>(parent) {}

SettingItemListModel::~SettingItemListModel()
{
    qDebug("[%s]: DESTRUCTOR", TAG);
}

QVariant SettingItemListModel::data(const QModelIndex &index, int role) const
{
    const SettingItem *item = itemOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case IdRole:
        return item->id();
    case NameRole:
    case TextRole:
        return item->name();
    case SelectedRole:
        return item->selected();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SettingItemListModel::roleNames() const
{
    // The combo boxes of the pages set no text role; they show the role named "text".
    return numberedRoles({"el_id", "el_name", "text", "el_selected"});
}

int SettingItemListModel::getIndexById(int id) const
{
    return findRow([id](const SettingItem *item) { return item->id() == id; });
}

int SettingItemListModel::getIndexByName(const QString &name) const
{
    return findRow([&name](const SettingItem *item) { return item->name() == name; });
}

QString SettingItemListModel::getNameById(int id) const
{
    const SettingItem *item = itemAt(getIndexById(id));
    return item ? item->name() : QString();
}

void SettingItemListModel::setItems(const QVariantList &items)
{
    QList<SettingItem *> entries;
    entries.reserve(items.size());
    for (const QVariant &element : items) {
        const QVariantMap map = element.toMap();
        entries.append(new SettingItem(map.value(QStringLiteral("id")).toInt(),
                                       GenericUtils::htmlToPlainText(map.value(QStringLiteral("name")).toString()),
                                       map.value(QStringLiteral("selected")).toBool()));
    }
    fill(entries);
}

int SettingItemListModel::idAt(int row) const
{
    const SettingItem *item = itemAt(row);
    return item ? item->id() : -1;
}
