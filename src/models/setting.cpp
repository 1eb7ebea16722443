#include "setting.h"

#include "settingitem.h"

#include <QHash>
#include <QMetaEnum>
#include <QQmlEngine>

namespace {

SettingItemListModel *newItemModel(const QVariantList &items)
{
    auto *model = new SettingItemListModel;
    // The pages are handed these models; the engine must never take them over.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    model->setItems(items);
    return model;
}

} // namespace

Setting::Setting(int id, const QString &name, int type, const QString &descr, const QString &info, bool edit,
                 bool masked, bool numeric, const QString &value, int max, int min, int on, int off, int maxlen,
                 const QList<QVariantList> &itemLists, const QStringList &itemDescrs, const QString &separator,
                 QObject *parent)
    : QObject(parent),
      m_id(id),
      m_name(name),
      m_type(type),
      m_descr(descr),
      m_info(info),
      m_edit(edit),
      m_masked(masked),
      m_numeric(numeric),
      m_value(value),
      m_max(max),
      m_min(min),
      m_off(off),
      m_on(on),
      m_maxlen(maxlen),
      m_separator(separator),
      m_declaredEdit(edit),
      m_declaredMax(max),
      m_declaredMin(min)
{
    if (!hasItems(type))
        return;
    m_itemDescrs = itemDescrs;
    m_itemModels.reserve(itemLists.size());
    for (const QVariantList &items : itemLists)
        m_itemModels.append(newItemModel(items));
}

Setting::~Setting()
{
    qDeleteAll(m_itemModels);
}

int Setting::typeFromString(const QString &text)
{
    // A setting map names its type by the enumerator in lower case ("label_no_value").
    static const QHash<QString, int> types = [] {
        QHash<QString, int> byName;
        const QMetaEnum meta = QMetaEnum::fromType<SettingType>();
        for (int i = 0; i < meta.keyCount(); ++i)
            byName.insert(QString::fromLatin1(meta.key(i)).toLower(), meta.value(i));
        return byName;
    }();
    return types.value(text, -1);
}

QString Setting::typeName(SettingType type)
{
    const char *key = QMetaEnum::fromType<SettingType>().valueToKey(type);
    return key ? QString::fromLatin1(key).toLower() : QString();
}

void Setting::setItemModels(const QList<SettingItemListModel *> &models)
{
    for (SettingItemListModel *model : qAsConst(m_itemModels))
        if (!models.contains(model))
            delete model;
    m_itemModels = models;
}

QString Setting::loggableValue(const QString &value) const
{
    return m_masked ? QStringLiteral("***") : value;
}
