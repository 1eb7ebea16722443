#include "configimport.h"

#include "setting.h"
#include "settingitem.h"
#include "settinglistmodel.h"

namespace {

// Why one property may not be applied to the sections; empty when it may.
QString propertyRefusal(const QList<SettingListModel *> &sections, const QVariantMap &property)
{
    const QVariant idValue = property.value(QStringLiteral("id"));
    const QString valueText = property.value(QStringLiteral("value")).toString();
    bool idOk = false, valueOk = false;
    const int id = idValue.toString().toInt(&idOk, 10);
    // The number reader would take blanks and a sign, which the setting models refuse.
    const int value = SettingListModel::isIntegerText(valueText) ? valueText.toInt(&valueOk, 10) : 0;
    if (!idOk)
        return QStringLiteral("an id that is no number");
    for (const SettingListModel *section : sections) {
        for (const Setting *setting : section->settings()) {
            if (setting->id() != id)
                continue;
            if (!valueOk)
                return QStringLiteral("setting %1: a value that is no integer").arg(id);
            if (setting->value() == valueText)
                return QString();
            if (!setting->edit())
                return QStringLiteral("setting %1: not editable").arg(id);
            if (setting->max() > setting->min() && (value < setting->min() || value > setting->max()))
                return QStringLiteral("setting %1: %2 outside %3 to %4")
                    .arg(id)
                    .arg(value)
                    .arg(setting->min())
                    .arg(setting->max());
            if (Setting::hasItems(setting->type()) && setting->separator().isEmpty()) {
                const SettingItemListModel *options = setting->itemModel(0);
                if (options && options->count() > 0 && options->getIndexById(value) < 0)
                    return QStringLiteral("setting %1: %2 is none of its choices").arg(id).arg(value);
            }
            return QString();
        }
    }
    return QString();
}

} // namespace

namespace ConfigImport {

QString refusal(const QVariantMap &root, const QList<SettingListModel *> &sections)
{
    const QVariant properties = root.value(QStringLiteral("properties"));
    if (properties.userType() != QMetaType::QVariantList)
        return QStringLiteral("it holds no list of properties");
    for (const QVariant &element : properties.toList()) {
        if (element.userType() != QMetaType::QVariantMap)
            return QStringLiteral("a property is no object");
        const QString why = propertyRefusal(sections, element.toMap());
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

} // namespace ConfigImport
