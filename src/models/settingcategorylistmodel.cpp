#include "settingcategorylistmodel.h"

#include "genericutils.h"
#include "setting.h"

#include <QHash>

namespace {
const char *const TAG = "SettingCategoryListModel";
}

QVariant SettingCategoryListModel::data(const QModelIndex &index, int role) const
{
    const SettingCategory *category = itemOf(index);
    if (!category)
        return QVariant();
    switch (role) {
    case NameRole:
        return category->name();
    case DescrRole:
        return category->descr();
    case TypeRole:
        // Shown as a caption row that can be clicked, the same row choice as a settings list.
        return int(Setting::LABEL_NO_VALUE);
    case IconRole:
        return categoryIcon(category->name());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SettingCategoryListModel::roleNames() const
{
    return numberedRoles({"el_name", "el_descr", "el_type", "el_icon"});
}

QString SettingCategoryListModel::getDescrByName(const QString &name) const
{
    const SettingCategory *category =
        itemAt(findRow([&name](const SettingCategory *c) { return c->name() == name; }));
    return category ? category->descr() : QString();
}

void SettingCategoryListModel::setCategories(const QVariantList &categories)
{
    QList<SettingCategory *> list;
    list.reserve(categories.size());
    for (const QVariant &element : categories) {
        const QVariantMap map = element.toMap();
        const QString name = map.value(QStringLiteral("name")).toString();
        const QString descr = GenericUtils::htmlToPlainText(map.value(QStringLiteral("descr")).toString());
        qDebug("[%s]: Added setting category \"%s\"", TAG, qPrintable(name));
        list.append(new SettingCategory(name, descr));
    }
    fill(list);
}

QString SettingCategoryListModel::categoryIcon(const QString &name)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("course"), QStringLiteral("course.png")},
        {QStringLiteral("times"), QStringLiteral("timer.png")},
        {QStringLiteral("settings"), QStringLiteral("functions.png")},
        {QStringLiteral("service"), QStringLiteral("service.png")},
        {QStringLiteral("mode"), QStringLiteral("mode.png")},
        {QStringLiteral("outputs"), QStringLiteral("output.png")},
        {QStringLiteral("safety"), QStringLiteral("safety.png")},
        {QStringLiteral("command_inputs"), QStringLiteral("input.png")},
        {QStringLiteral("light_signals"), QStringLiteral("light.png")},
    };
    return icons.value(name);
}
