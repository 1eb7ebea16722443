// Drives the import of an exported configuration (".cfg") from bytes: the file is read as the
// facade reads it, checked against the settings sections of a captured board menu, and, when
// the check lets it through, applied to the sections and turned into the text that is sent.
#include "configimport.h"
#include "genericutils.h"
#include "setting.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "fuzzsupport.h"

#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The sections of a board's settings menu as the back end answered it.
const QVariantMap &menu()
{
    static const QVariantMap answer = [] {
        const QString path = QStringLiteral(JZK_SOURCE_DIR "/tests/models/data/menu_kora5.json");
        QVariantMap map;
        fuzz::check(GenericUtils::readJsonFile(path, map));
        return map;
    }();
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    static QTemporaryDir dir;

    const QString path = dir.filePath(QStringLiteral("imported.cfg"));
    fuzz::writeFile(path, reinterpret_cast<const char *>(data), qint64(size));
    QVariantMap root;
    if (!GenericUtils::readJsonFile(path, root))
        return 0;

    // Fresh sections for every input: an applied file changes them.
    std::vector<std::unique_ptr<SettingListModel>> owned;
    QList<SettingListModel *> sections;
    const QString type = menu().value(QStringLiteral("type")).toString();
    for (const QVariant &section : menu().value(QStringLiteral("sections")).toList()) {
        owned.push_back(std::make_unique<SettingListModel>());
        owned.back()->setSettings(menu().value(section.toMap().value(QStringLiteral("name")).toString()).toList(), type);
        sections.append(owned.back().get());
    }

    const ConfigImport::Verdict verdict = ConfigImport::judge(root, sections);
    if (verdict.refused())
        return 0;
    const QVariantList &properties = verdict.properties;
    QString sent;
    for (SettingListModel *section : sections) {
        section->updateFromList(properties, true);
        sent += section->getToBeSavedStr();
    }
    // Only values the board would take are sent: integers inside a register's own bounds and
    // among its choices, of settings that may be written.
    for (const QString &chunk : sent.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString settingName = QUrl::fromPercentEncoding(chunk.section(QLatin1Char('='), 0, 0).toLatin1());
        const QString value = QUrl::fromPercentEncoding(chunk.section(QLatin1Char('='), 1).toLatin1());
        bool ok = false;
        const int number = value.toInt(&ok, 10);
        fuzz::check(ok);
        for (const SettingListModel *section : sections) {
            for (int row = 0; row < section->settings().size(); ++row) {
                const Setting *setting = section->settings().at(row);
                if (setting->name() != settingName)
                    continue;
                const SettingListModel::Limits bounds = section->declaredLimits(row);
                fuzz::check(bounds.edit);
                fuzz::check(bounds.max <= bounds.min || (number >= bounds.min && number <= bounds.max));
                const SettingItemListModel *options = setting->itemModel(0);
                if (Setting::hasItems(setting->type()) && setting->separator().isEmpty() && options
                    && options->count() > 0)
                    fuzz::check(options->getIndexById(number) >= 0);
            }
        }
    }
    return 0;
}
