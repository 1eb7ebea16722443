#include "configfiles.h"

#include "facadecore.h"
#include "genericutils.h"
#include "jzkconnect.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "settingspart.h"

static const char *TAG = "JZKConnect";

namespace {

const QString ConfigSuffix = QStringLiteral(".cfg");

// Why a property of an imported configuration may not be applied to the sections; empty when it
// may. A value for a setting no section holds is simply not used.
QString propertyRefusal(const QList<SettingListModel *> &sections, const QVariantMap &property)
{
    const QVariant idValue = property.value(QStringLiteral("id"));
    const QString valueText = property.value(QStringLiteral("value")).toString();
    bool idOk = false, valueOk = false;
    const int id = idValue.toString().toInt(&idOk, 10);
    const int value = valueText.toInt(&valueOk, 10);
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

ConfigFiles::ConfigFiles(FacadeCore &core, SettingsPart &settings) : m_core(core), m_settings(settings)
{
    core.answers.route(MessageIds::MSG_AUTOMATION_EXPORT_PROPERTIES,
                       [this](Answer &a) { exportAnswer(a.map, a.ok); });
}

QString ConfigFiles::path(const QString &board, const QString &name) const
{
    return DataFolder::boardFile(m_core.folders.exportedConfigsDir, board, name, ConfigSuffix);
}

int ConfigFiles::checkName(const QString &board, const QString &fileName) const
{
    return DataFolder::nameStatus(path(board, fileName));
}

int ConfigFiles::createImportModel(const QString &board)
{
    return DataFolder::fillFileList(m_core.models.importConfig, m_core.folders.exportedConfigsDir, board,
                                    ConfigSuffix);
}

bool ConfigFiles::removeFile(int index)
{
    return DataFolder::removeListedFile(m_core.models.importConfig, index, "import config");
}

QString ConfigFiles::importFromFile(const QString &fileFullPath)
{
    qDebug("[%s]: Importing automation configuration from file %s", TAG, qUtf8Printable(fileFullPath));
    QVariantMap map;
    if (!GenericUtils::readJsonFile(fileFullPath, map))
        return QStringLiteral("ERROR");
    const QVariant properties = map.value(QStringLiteral("properties"));
    if (properties.userType() != QMetaType::QVariantList) {
        qWarning("[%s]: WARNING, %s holds no list of properties", TAG, qUtf8Printable(fileFullPath));
        return QStringLiteral("ERROR");
    }
    // Only values the board would take reach the sections: a file holding anything else is
    // damaged or not ours, and is refused whole.
    const QList<SettingListModel *> sections = m_core.models.sections();
    for (const QVariant &element : properties.toList()) {
        if (element.userType() != QMetaType::QVariantMap) {
            qWarning("[%s]: WARNING, configuration refused: a property is no object", TAG);
            return QStringLiteral("ERROR");
        }
        const QString why = propertyRefusal(sections, element.toMap());
        if (!why.isEmpty()) {
            qWarning("[%s]: WARNING, configuration refused: %s", TAG, qUtf8Printable(why));
            return QStringLiteral("ERROR");
        }
    }
    if (!m_settings.applyProperties(map, true))
        return QStringLiteral("ERROR");
    QString joined;
    for (const SettingListModel *section : sections)
        joined += section->getToBeSavedStr();
    return joined;
}

void ConfigFiles::createExportForm()
{
    SettingListModel *form = m_core.models.exportConfig;
    form->clear();
    form->appendSetting({{QStringLiteral("descr"), JZKConnect::tr("Nome configurazione")},
                         {QStringLiteral("edit"), true},
                         {QStringLiteral("id"), 0},
                         {QStringLiteral("name"), QStringLiteral("configName")},
                         {QStringLiteral("type"), QStringLiteral("textedit")},
                         {QStringLiteral("value"), QString()}},
                        true);
}

// --- export of a configuration: the settings read whose answer is written as a file ---

void ConfigFiles::sendExport(int automationId, const QString &fileName, const QString &board)
{
    JZKConnect &q = m_core.q;
    if (path(board, fileName).isEmpty()) {
        m_core.refuse("the configuration name is not valid",
                      [&q] { emit q.automationExportGetPropertiesResult(false); });
        return;
    }
    m_exportPending = true;
    m_exportFileName = fileName;
    m_exportBoard = board;
    // An export has a message id of its own, so no other settings read can take its place.
    m_core.sendGet(QStringLiteral("/jzks.json"), QStringLiteral("jzk_getproperties"),
                   {FacadeCore::idParam(automationId)}, MessageIds::MSG_AUTOMATION_EXPORT_PROPERTIES,
                   automationId);
}

void ConfigFiles::exportAnswer(const QVariantMap &answer, bool ok)
{
    bool written = false;
    if (ok && m_exportPending) {
        const QVariantList properties = answer.value(QStringLiteral("properties")).toList();
        if (properties.isEmpty()) {
            qWarning("[%s]: WARNING, nothing to export: the answer holds no settings", TAG);
        } else {
            m_settings.applyProperties(answer, false);
            written = GenericUtils::saveJsonMap(path(m_exportBoard, m_exportFileName), answer);
        }
    }
    m_exportPending = false;
    m_exportFileName.clear();
    m_exportBoard.clear();
    emit m_core.q.automationExportGetPropertiesResult(written);
}
