#include "automationpart.h"

#include "appsettings.h"
#include "automationlistmodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "featurelistmodel.h"
#include "genericutils.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"

static const char *TAG = "JZKConnect";

namespace {

const QString AutomationPath = QStringLiteral("/automation.json");
const QString PagesPath = QStringLiteral("/pages.json");
const QString JzksPath = QStringLiteral("/jzks.json");

// Message ids of the state requests by state id.
MessageIds::Id stateMessageId(int stateId)
{
    switch (stateId) {
    case AutomationPart::StateErrors:
        return MessageIds::MSG_AUTOMATION_ERROR;
    case AutomationPart::StateCommandInputs:
        return MessageIds::MSG_AUTOMATION_COMMAND_INPUTS;
    case AutomationPart::StateSafetyInputs:
        return MessageIds::MSG_AUTOMATION_SAFETY_INPUTS;
    case AutomationPart::StateInformation:
        return MessageIds::MSG_AUTOMATION_INFORMATION;
    case AutomationPart::StateManeveurs:
        return MessageIds::MSG_AUTOMATION_MANEVEURS;
    case AutomationPart::StateErrorsList:
        return MessageIds::MSG_AUTOMATION_ERRORS_LIST;
    default:
        return MessageIds::MSG_AUTOMATION_STATE;
    }
}

QStringList toTexts(const QVariantList &list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (const QVariant &value : list)
        texts.append(value.toString());
    return texts;
}

} // namespace

AutomationPart::AutomationPart(FacadeCore &core) : m_core(core)
{
    addRoutes();
}

// --- requests ---

void AutomationPart::getAutomations()
{
    m_core.sendGet(AutomationPath, QStringLiteral("read_automations"),
                   {{QStringLiteral("lang"), m_core.requestLanguage()}}, MessageIds::MSG_AUTOMATIONS_LIST);
}

void AutomationPart::getSupportedAutomations()
{
    m_core.sendGet(AutomationPath, QStringLiteral("supported_automations"),
                   {{QStringLiteral("lang"), m_core.requestLanguage()}},
                   MessageIds::MSG_SUPPORTED_AUTOMATIONS_LIST);
}

void AutomationPart::getCommands(int automationId)
{
    m_core.sendGet(PagesPath, QStringLiteral("jzk"), m_core.idAndLanguage(automationId),
                   MessageIds::MSG_AUTOMATION_JZK, automationId);
}

void AutomationPart::getDetail(int automationId)
{
    m_core.sendGet(JzksPath, QStringLiteral("jzk_detail"), m_core.idAndLanguage(automationId),
                   MessageIds::MSG_AUTOMATION_DETAIL, automationId);
}

void AutomationPart::deleteAutomation(int automationId)
{
    m_core.sendGet(AutomationPath, QStringLiteral("delete_automation"), {FacadeCore::idParam(automationId)},
                   MessageIds::MSG_AUTOMATION_DELETE, automationId);
}

void AutomationPart::deleteAllAutomations()
{
    m_core.sendGet(AutomationPath, QStringLiteral("delete_all_automations"), {},
                   MessageIds::MSG_AUTOMATION_DELETE_ALL);
}

void AutomationPart::action(int automationId, int actionId, int outputId, int outputDuration)
{
    JzkRequest::ParamList params{FacadeCore::idParam(automationId),
                                 {QStringLiteral("action_id"), QString::number(actionId)}};
    if (outputId >= 0) {
        params.append({QStringLiteral("output"), QString::number(outputId)});
        if (outputDuration >= 0)
            params.append({QStringLiteral("duration"), QString::number(outputDuration)});
    }
    m_core.sendGet(JzksPath, QStringLiteral("jzk_action"), params, MessageIds::MSG_AUTOMATION_ACTION,
                   automationId);
}

void AutomationPart::getState(int automationId, int stateId)
{
    qDebug("[%s]: webClientGetAutomationState: automationId = %i, stateId = %i", TAG, automationId, stateId);
    JzkRequest::ParamList params = m_core.idAndLanguage(automationId);
    if (stateId >= 0)
        params.append({QStringLiteral("state_id"), QString::number(stateId)});
    m_core.sendGet(JzksPath, QStringLiteral("jzk_state"), params, stateMessageId(stateId), automationId);
}

void AutomationPart::getJzkVersion(int automationId)
{
    JzkRequest::ParamList params;
    if (automationId >= 0)
        params.append(FacadeCore::idParam(automationId));
    m_core.sendGet(JzksPath, QStringLiteral("jzk_version"), params, MessageIds::MSG_JZK_VERSION,
                   automationId);
}

bool AutomationPart::isLocalBackend(const char *what) const
{
    if (!m_core.appSettings || m_core.appSettings->jzkServicesAddress() != QLatin1String("127.0.0.1")) {
        qWarning("[%s]: WARNING, cannot set %s config on a remote JZKServices!", TAG, what);
        return false;
    }
    return true;
}

bool AutomationPart::setSerialConfig(const QString &propsStr)
{
    if (!isLocalBackend("serial"))
        return false;
    m_core.sendGet(AutomationPath, QStringLiteral("set_serialconfig"), JzkRequest::splitParams(propsStr),
                   MessageIds::MSG_SERIAL_SET_CONFIG);
    return true;
}

bool AutomationPart::setDriverConfig(const QString &propsStr)
{
    if (!isLocalBackend("driver"))
        return false;
    m_core.sendGet(AutomationPath, QStringLiteral("set_driverconfig"), JzkRequest::splitParams(propsStr),
                   MessageIds::MSG_DRIVER_SET_CONFIG);
    return true;
}

void AutomationPart::getFeatures(int automationId)
{
    m_core.sendGet(JzksPath, QStringLiteral("jzk_getfeatures"), m_core.idAndLanguage(automationId),
                   MessageIds::MSG_JZK_GETFEATURES, automationId);
}

void AutomationPart::addAutomation(const QString &name, int aclass, const QString &type, int logicAddr,
                                   const QString &videostream, bool single)
{
    const QVariantMap body{{QStringLiteral("name"), name},
                           {QStringLiteral("class"), QString::number(aclass)},
                           {QStringLiteral("type"), type},
                           {QStringLiteral("physicaladdr"), QStringLiteral("1")},
                           {QStringLiteral("logicaddr"), QString::number(logicAddr)},
                           {QStringLiteral("videostream"), videostream}};
    if (single)
        m_core.sendPost(AutomationPath, QStringLiteral("add_single_automation"), {}, body,
                        MessageIds::toText(MessageIds::MSG_AUTOMATION_ADD_SINGLE));
    else
        m_core.sendPost(AutomationPath, QStringLiteral("add_automation"), {}, body,
                        MessageIds::toText(MessageIds::MSG_AUTOMATION_ADD));
}

// --- answers ---

void AutomationPart::addRoutes()
{
    AnswerTable &table = m_core.answers;
    FacadeSignals &out = m_core.events;
    FacadeModels &models = m_core.models;
    const int &current = m_core.currAutomationId;

    table.route(MessageIds::MSG_AUTOMATIONS_LIST, [&models, &out](Answer &a) {
        if (a.ok && !a.has("automations"))
            a.missing("[%s]: WARNING Cannot parse automations list");
        else if (a.ok)
            models.automations->setAutomations(a.value("automations").toList(), false);
        emit out.automationsListResponse(a.success);
    });
    table.route(MessageIds::MSG_SUPPORTED_AUTOMATIONS_LIST, [&models, &out](Answer &a) {
        if (a.ok && !a.has("automations"))
            a.missing("[%s]: WARNING Cannot parse supported automations list");
        else if (a.ok)
            models.supportedClasses->setAutomations(a.value("automations").toList(), true);
        emit out.supportedAutomationsListResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_JZK, [&models, &out](Answer &a) {
        if (a.ok && !a.has("actions") && !a.has("outputs"))
            a.missing("[%s]: WARNING Cannot parse commands list");
        else if (a.ok)
            models.commands->setCommands(a.value("actions").toList(), a.value("outputs").toInt());
        emit out.automationJZKResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_DETAIL,
                [&out](Answer &a) { emit out.automationDetailResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_ADD,
                [&out](Answer &a) { emit out.automationAddedResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_ADD_SINGLE,
                [&out](Answer &a) { emit out.automationAddedResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_DELETE,
                [&out](Answer &a) { emit out.automationDeletedResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_DELETE_ALL,
                [&out](Answer &a) { emit out.automationDeletedAllResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_ACTION,
                [&out](Answer &a) { emit out.automationActionResponse(a.success); });

    // State, maneuvers, error and information update the current automation's row.
    table.route(
        MessageIds::MSG_AUTOMATION_STATE,
        [&models, &out, &current](Answer &a) {
            models.automations->updateStates(current, a.map);
            emit out.automationStateResponse(a.success);
        },
        true);
    table.route(
        MessageIds::MSG_AUTOMATION_MANEVEURS,
        [&models, &out, &current](Answer &a) {
            if (a.ok && !a.has("states")) {
                a.missing("[%s]: WARNING Cannot parse maneveurs count");
            } else if (a.ok) {
                const QVariantList states = a.value("states").toList();
                models.automations->updateManeveursCount(current, states);
                models.maneveurs->setManeveurs(toTexts(states));
            }
            emit out.automationManeveursResponse(a.success);
        },
        true);
    table.route(
        MessageIds::MSG_AUTOMATION_ERROR,
        [&models, &out, &current](Answer &a) {
            if (a.ok)
                models.automations->updateError(current, a.map);
            emit out.automationErrorResponse(a.success);
        },
        true);
    table.route(
        MessageIds::MSG_AUTOMATION_INFORMATION,
        [&models, &out, &current](Answer &a) {
            if (a.ok && !a.has("states")) {
                a.missing("[%s]: WARNING Cannot parse information");
            } else if (a.ok) {
                const int row = models.automations->updateFwVersion(current, a.value("states").toList());
                if (row >= 0) {
                    if (const Automation *automation = models.automations->getById(current))
                        models.features->updateSupportByFwVersion(automation->fwVersion());
                }
            }
            emit out.automationInformationResponse(a.success);
        },
        true);

    table.route(MessageIds::MSG_AUTOMATION_COMMAND_INPUTS, [&models, &out](Answer &a) {
        if (a.ok && !a.has("states"))
            a.missing("[%s]: WARNING Cannot parse command inputs state");
        else if (a.ok)
            models.commandInputs->setInputs(a.value("states").toList());
        emit out.automationCommandInputsResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_SAFETY_INPUTS, [&models, &out](Answer &a) {
        if (a.ok && !a.has("states"))
            a.missing("[%s]: WARNING Cannot parse safety inputs state");
        else if (a.ok)
            models.safetyInputs->setInputs(a.value("states").toList());
        emit out.automationSafetyInputsResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_ERRORS_LIST, [&models, &out](Answer &a) {
        if (a.ok && !a.has("errors"))
            a.missing("[%s]: WARNING Cannot parse errors list");
        else if (a.ok)
            models.errors->setErrors(a.value("errors").toStringList());
        emit out.automationErrorsListResponse(a.success);
    });
    table.route(MessageIds::MSG_JZK_VERSION, [&out](Answer &a) {
        if (a.ok && !a.has("version"))
            a.missing("[%s]: WARNING Cannot parse jzk version");
        else if (a.ok && GenericUtils::compareVersion(QString::fromLatin1(FacadeValues::MinJzkVersion),
                                                      a.value("version").toString()) < 0)
            emit out.notCompatibleJzkVersion();
        emit out.jzkVersionResponse(a.success);
    });
    table.route(MessageIds::MSG_SERIAL_SET_CONFIG,
                [&out](Answer &a) { emit out.setSerialConfigResponse(a.success); });
    table.route(MessageIds::MSG_DRIVER_SET_CONFIG,
                [&out](Answer &a) { emit out.setDriverConfigResponse(a.success); });
    table.route(MessageIds::MSG_JZK_GETFEATURES, [&models, &out](Answer &a) {
        if (a.ok && !a.has("features"))
            a.missing("[%s]: WARNING Cannot parse jzk get features");
        else if (a.ok)
            models.features->setFeatures(a.value("features").toList());
        emit out.automationGetFeaturesResponse(a.success);
    });
}
