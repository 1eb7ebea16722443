/*
 * Keeps a board's configurations as ".cfg" files, writing them from a settings read and applying
 * them back to the settings sections. An export runs in two halves: sendExport stores the name and
 * board and sends the read, and exportAnswer, reached through the route set in the constructor,
 * writes the file and reports the outcome. An import finishes in one call: the file is parsed,
 * judged as a whole, reduced to the properties that may change, then applied. File names and lists
 * go through DataFolder, so both halves of an export build the same path.
 */
#include "configfiles.h"

#include "configimport.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "genericutils.h"
#include "settinglistmodel.h"
#include "settingspart.h"

static const char *TAG = "JZKConnect";

namespace {

const QString ConfigSuffix = QStringLiteral(".cfg");

} // namespace

ConfigFiles::ConfigFiles(FacadeCore &core, SettingsPart &settings) : m_core(core), m_settings(settings)
{
    // The route lives as long as the core's answer table and captures this, so the object must
    // still exist whenever an export answer is handed out.
    core.answers.route(MessageIds::MSG_AUTOMATION_EXPORT_PROPERTIES,
                       [this](Answer &a) { exportAnswer(a.map, a.ok); });
}

QString ConfigFiles::path(const QString &board, const QString &name) const
{
    // For board "Gate 1" and name "night" this gives "Gate 1/night.cfg" under the exported
    // configurations folder, with the platform's separator.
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
    // The index is a row of the list createImportModel filled last; the file's path is taken from
    // that row.
    return DataFolder::removeListedFile(m_core.models.importConfig, index, "import config");
}

QString ConfigFiles::importFromFile(const QString &fileFullPath)
{
    qDebug("[%s]: Importing automation configuration from file %s", TAG, qUtf8Printable(fileFullPath));
    QVariantMap map;
    const QList<SettingListModel *> sections = m_core.models.sections();
    ConfigImport::Verdict verdict;
    if (GenericUtils::readJsonFile(fileFullPath, map, GenericUtils::MaxImportFileBytes)) {
        verdict = ConfigImport::judge(map, sections);
    } else {
        // An unreadable file gets the same kind of verdict as a malformed one, so both leave
        // through the single refusal branch below.
        verdict.refusal = FacadeValues::CONFIG_IMPORT_NOT_A_CONFIGURATION;
        verdict.why = QStringLiteral("the file cannot be read");
    }
    if (verdict.refused()) {
        qWarning("[%s]: WARNING, configuration %s refused: %s", TAG, qUtf8Printable(fileFullPath),
                 qUtf8Printable(verdict.why));
        emit m_core.events.configImportRefused(verdict.refusal, verdict.caption, verdict.value, verdict.min,
                                          verdict.max);
        return QStringLiteral("ERROR");
    }
    // Only the values of the rows the file may change are applied and sent.
    map.insert(QStringLiteral("properties"), verdict.properties);
    if (!m_settings.applyProperties(map, true))
        return QStringLiteral("ERROR");
    // The texts are joined in section order after the values are applied, because each section
    // builds its text from its own current state.
    QString joined;
    for (const SettingListModel *section : sections)
        joined += section->getToBeSavedStr();
    return joined;
}

void ConfigFiles::createExportForm()
{
    SettingListModel *form = m_core.models.exportConfig;
    // Cleared first, so opening the page again leaves one empty name row and not a second one.
    form->clear();
    form->appendSetting({{QStringLiteral("descr"), FacadeText::tr("Nome configurazione")},
                         {QStringLiteral("edit"), true},
                         {QStringLiteral("id"), 0},
                         {QStringLiteral("name"), QStringLiteral("configName")},
                         {QStringLiteral("type"), Setting::typeName(Setting::TEXTEDIT)},
                         {QStringLiteral("value"), QString()}},
                        true);
}

// --- export of a configuration: the settings read whose answer is written as a file ---

void ConfigFiles::sendExport(int automationId, const QString &fileName, const QString &board)
{
    FacadeSignals &out = m_core.events;
    // Checked before the pending fields are set, so a refused name does not disturb an export
    // already under way. The lambda runs after this method has returned; it refers to the core's
    // own signal object, not to a local.
    if (path(board, fileName).isEmpty()) {
        m_core.refuse("the configuration name is not valid",
                      [&out] { emit out.automationExportGetPropertiesResult(false); });
        return;
    }
    // Set before the request goes out, so exportAnswer finds the name and board however soon the
    // answer comes.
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
            // The answer also goes to the settings part, with false where an import passes true.
            // The file receives the whole answer, not just its properties list, and the result
            // reported is that of the write.
            m_settings.applyProperties(answer, false);
            written = GenericUtils::saveJsonMap(path(m_exportBoard, m_exportFileName), answer);
        }
    }
    // Cleared before the signal: a slot connected directly may start the next export, and clearing
    // afterwards would wipe its name and board.
    m_exportPending = false;
    m_exportFileName.clear();
    m_exportBoard.clear();
    emit m_core.events.automationExportGetPropertiesResult(written);
}
