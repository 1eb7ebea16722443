#include "configimport.h"

#include "setting.h"
#include "settingitem.h"
#include "settinglistmodel.h"

#include <QHash>

namespace {

using ConfigImport::Verdict;

// The row a setting id of the file stands for: the first that holds it, section by section.
struct Row
{
    SettingListModel *section = nullptr;
    int row = -1;
    // Whether the file may change it, once the rules have run on the file's values.
    bool editable = false;
};

Verdict malformed(const QString &why)
{
    Verdict verdict;
    verdict.refusal = FacadeValues::CONFIG_IMPORT_NOT_A_CONFIGURATION;
    verdict.why = why;
    return verdict;
}

// Why the value may not be applied to the row, as a refusal; an accepted verdict when it may.
Verdict valueVerdict(const Row &row, const QString &valueText)
{
    const Setting *setting = row.section->settings().at(row.row);
    const SettingListModel::Limits bounds = row.section->declaredLimits(row.row);
    Verdict verdict;
    verdict.caption = setting->descr();
    verdict.value = valueText;
    verdict.min = bounds.min;
    verdict.max = bounds.max;
    // The number reader would take blanks and a sign, which the setting models refuse.
    bool valueOk = false;
    const int value = SettingListModel::isIntegerText(valueText) ? valueText.toInt(&valueOk, 10) : 0;
    if (!valueOk) {
        verdict.refusal = FacadeValues::CONFIG_IMPORT_NOT_AN_INTEGER;
        verdict.why = QStringLiteral("setting %1: a value that is no integer").arg(setting->id());
        return verdict;
    }
    if (setting->value() == valueText)
        return verdict;
    if (bounds.max > bounds.min && (value < bounds.min || value > bounds.max)) {
        verdict.refusal = FacadeValues::CONFIG_IMPORT_OUT_OF_BOUNDS;
        verdict.why = QStringLiteral("setting %1: %2 outside %3 to %4")
                          .arg(setting->id())
                          .arg(value)
                          .arg(bounds.min)
                          .arg(bounds.max);
        return verdict;
    }
    if (Setting::hasItems(setting->type()) && setting->separator().isEmpty()) {
        const SettingItemListModel *options = setting->itemModel(0);
        if (options && options->count() > 0 && options->getIndexById(value) < 0) {
            verdict.refusal = FacadeValues::CONFIG_IMPORT_NOT_A_CHOICE;
            verdict.why =
                QStringLiteral("setting %1: %2 is none of its choices").arg(setting->id()).arg(value);
        }
    }
    return verdict;
}

} // namespace

namespace ConfigImport {

Verdict judge(const QVariantMap &root, const QList<SettingListModel *> &sections)
{
    const QVariant properties = root.value(QStringLiteral("properties"));
    if (properties.userType() != QMetaType::QVariantList)
        return malformed(QStringLiteral("it holds no list of properties"));

    // The file's values by setting id (a later one of the same id wins, as it would applied).
    QList<QPair<int, QVariantMap>> entries;
    for (const QVariant &element : properties.toList()) {
        if (element.userType() != QMetaType::QVariantMap)
            return malformed(QStringLiteral("a property is no object"));
        const QVariantMap property = element.toMap();
        bool idOk = false;
        const int id = property.value(QStringLiteral("id")).toString().toInt(&idOk, 10);
        if (!idOk)
            return malformed(QStringLiteral("an id that is no number"));
        entries.append({id, property});
    }

    QHash<int, Row> rows;
    for (SettingListModel *section : sections) {
        const QList<Setting *> &settings = section->settings();
        for (int row = 0; row < settings.size(); ++row)
            if (!rows.contains(settings.at(row)->id()))
                rows.insert(settings.at(row)->id(), {section, row, false});
    }
    // The rules see the values the board will hold: the file's where the session may write
    // the setting, the board's own elsewhere.
    QHash<int, QString> values;
    for (const auto &entry : qAsConst(entries)) {
        const auto row = rows.constFind(entry.first);
        if (row != rows.cend() && row->section->declaredLimits(row->row).edit)
            values.insert(entry.first, entry.second.value(QStringLiteral("value")).toString());
    }
    for (SettingListModel *section : sections) {
        const QList<SettingListModel::Limits> limits = section->limitsFor(values);
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (it->section == section)
                it->editable = limits.at(it->row).edit;
    }

    Verdict verdict;
    for (const auto &entry : qAsConst(entries)) {
        const auto row = rows.constFind(entry.first);
        if (row == rows.cend() || !row->editable)
            continue;
        const Verdict value = valueVerdict(*row, entry.second.value(QStringLiteral("value")).toString());
        if (value.refused())
            return value;
        verdict.properties.append(entry.second);
    }
    return verdict;
}

} // namespace ConfigImport
