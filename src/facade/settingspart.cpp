/*
 * Requests the board's settings and spreads the answers over the section models. The list answer
 * rebuilds the categories and sections, while a properties answer updates values in sections that
 * are already there. Both work on the models shared through the core, and the response signal
 * follows once the models are filled.
 */
#include "settingspart.h"

#include "facadecore.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"

static const char *TAG = "JZKConnect";

SettingsPart::SettingsPart(FacadeCore &core) : m_core(core)
{
    FacadeSignals &out = core.events;
    FacadeModels &models = core.models;

    // The categories and the sections are filled independently: an answer without "sections" still
    // has its setting lists read.
    core.answers.route(MessageIds::MSG_AUTOMATION_SETTINGS_LIST, [&models, &out](Answer &a) {
        if (a.ok && !a.has("sections"))
            a.missing("[%s]: WARNING Cannot parse settings sections");
        else if (a.ok)
            models.settingCategories->setCategories(a.value("sections").toList());
        if (a.ok) {
            // The warnings, the section models and the section keys are three parallel lists
            // matched by index. A new section needs an entry at the same place in each, or the
            // loop reads past the end or logs the wrong name.
            static const char *const warnings[] = {
                "[%s]: WARNING Cannot parse course settings",
                "[%s]: WARNING Cannot parse times settings",
                "[%s]: WARNING Cannot parse settings",
                "[%s]: WARNING Cannot parse service settings",
                "[%s]: WARNING Cannot parse mode settings",
                "[%s]: WARNING Cannot parse outputs settings",
                "[%s]: WARNING Cannot parse safety settings",
                "[%s]: WARNING Cannot parse command inputs settings",
                "[%s]: WARNING Cannot parse light signals settings",
            };
            const QList<SettingListModel *> sections = models.sections();
            for (int i = 0; i < sections.size(); ++i) {
                // A section missing from the answer gets a log line and keeps its former content;
                // the answer's success is not changed for it.
                if (!fillSettingListModel(sections.at(i), a.map, FacadeModels::sectionKeys().at(i)))
                    qWarning(warnings[i], TAG);
            }
        }
        emit out.automationSettingsListResponse(a.success);
    });
    core.answers.route(MessageIds::MSG_AUTOMATION_SET_PROPERTIES,
                       [&out](Answer &a) { emit out.automationSetPropertiesResponse(a.success); });
    core.answers.route(MessageIds::MSG_AUTOMATION_GET_PROPERTIES, [this, &out](Answer &a) {
        // These values come from the board itself, so they are applied without the mark for
        // saving.
        if (a.ok && !applyProperties(a.map, false))
            a.missing("[%s]: WARNING Cannot parse get_properties");
        emit out.automationGetPropertiesResponse(a.success);
    });
}

void SettingsPart::getSettingsList(int automationId)
{
    m_core.sendGet(QStringLiteral("/pages.json"), QStringLiteral("jzk_menu"),
                   m_core.idAndLanguage(automationId), MessageIds::MSG_AUTOMATION_SETTINGS_LIST,
                   automationId);
}

void SettingsPart::setProperties(int automationId, const QString &propsStr)
{
    // The automation's id goes first, followed by the parameters split out of propsStr.
    m_core.sendGet(QStringLiteral("/jzks.json"), QStringLiteral("jzk_setproperties"),
                   JzkRequest::ParamList{FacadeCore::idParam(automationId)} +
                       JzkRequest::splitParams(propsStr),
                   MessageIds::MSG_AUTOMATION_SET_PROPERTIES, automationId);
}

void SettingsPart::getProperties(int automationId)
{
    m_core.sendGet(QStringLiteral("/jzks.json"), QStringLiteral("jzk_getproperties"),
                   {FacadeCore::idParam(automationId)}, MessageIds::MSG_AUTOMATION_GET_PROPERTIES,
                   automationId);
}

void SettingsPart::clearAllToBeSavedMaps()
{
    // Drops what each section has noted for saving; no request is sent.
    for (SettingListModel *section : m_core.models.sections())
        section->clearToBeSavedMap();
}

bool SettingsPart::fillSettingListModel(SettingListModel *model, const QVariantMap &answer,
                                        const QString &key)
{
    // A missing key leaves the model untouched, whereas a key with an empty list goes on and
    // empties the settings handed to the model.
    if (!answer.contains(key))
        return false;
    const QVariant value = answer.value(key);
    QVariantList list = value.toList();
    // A lone object converts to an empty list, so it is wrapped as a list of one: {"a": 1} becomes
    // [{"a": 1}]. An empty object stays an empty list.
    if (list.isEmpty() && !value.toMap().isEmpty())
        list.append(value);
    // The type is read from the top level of the answer, beside the key and not under it.
    model->setSettings(list, answer.value(QStringLiteral("type")).toString());
    return true;
}

bool SettingsPart::applyProperties(const QVariantMap &answer, bool markToBeSaved)
{
    if (!answer.contains(QStringLiteral("properties")))
        return false;
    const QVariantList properties = answer.value(QStringLiteral("properties")).toList();
    // Each section gets the whole list; nothing is sorted by section here.
    for (SettingListModel *model : m_core.models.sections())
        model->updateFromList(properties, markToBeSaved);
    return true;
}
