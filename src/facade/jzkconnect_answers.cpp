// The answer dispatcher: every answer of the back end comes in here with its message id, is
// turned into a key-value map, updates the models of its kind and ends in one response signal.
#include "jzkconnect.h"

#include "automationlistmodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "featurelistmodel.h"
#include "genericutils.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"

#include <QDir>

static const char *TAG = "JZKConnect";

const char *const JZKConnect::MinJzkVersion = "1.5.0";

namespace {

QStringList toTexts(const QVariantList &list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (const QVariant &value : list)
        texts.append(value.toString());
    return texts;
}

// The answers that update the current automation's row: dropped when their request named
// another automation.
bool updatesCurrentAutomation(const QString &msgId)
{
    return msgId == QLatin1String("automation_state") || msgId == QLatin1String("automation_maneveurs")
           || msgId == QLatin1String("automation_error") || msgId == QLatin1String("automation_information");
}

} // namespace

void JZKConnect::webClientDataReady(const QByteArray &data, const QString &msgId, const QString &msgId2)
{
    parseWebClientAnswer(JzkRequest::answerPayload(data), msgId, msgId2);
}

void JZKConnect::parseWebClientAnswer(const QString &text, const QString &msgId, const QString &msgId2)
{
    const QVariantMap answer = GenericUtils::jsonStringToMap(text);
    if (answer.isEmpty())
        return;
    processWebClientAnswer(answer, msgId, msgId2);
}

bool JZKConnect::answerIsForOtherAutomation(const QString &msgId, const QString &msgId2) const
{
    if (!updatesCurrentAutomation(msgId) || msgId2.isEmpty())
        return false;
    bool ok = false;
    const int requested = msgId2.toInt(&ok);
    return ok && requested != m_currAutomationId;
}

bool JZKConnect::processWebClientAnswer(const QVariantMap &answer, const QString &msgId, const QString &msgId2)
{
    const QString respcode = answer.value(QStringLiteral("respcode")).toString();
    const bool ok = respcode == QLatin1String("ok");
    if (!ok)
        qWarning("[%s]: WARNING! Respcode for %s is \"%s\"", TAG, qPrintable(msgId), qPrintable(respcode));

    if (answerIsForOtherAutomation(msgId, msgId2)) {
        qDebug("[%s]: %s of automation %s dropped, the current automation is %i", TAG, qPrintable(msgId),
               qPrintable(msgId2), m_currAutomationId);
        return ok;
    }

    bool success = ok;
    auto has = [&answer](const char *key) { return answer.contains(QLatin1String(key)); };
    auto missing = [&success](const char *warning) {
        qWarning(warning, TAG);
        success = false;
    };

    if (msgId == QLatin1String("automations_list")) {
        if (ok && !has("automations"))
            missing("[%s]: WARNING Cannot parse automations list");
        else if (ok)
            m_automationListModel->setAutomations(answer.value(QStringLiteral("automations")).toList(), false);
        emit automationsListResponse(success);
    } else if (msgId == QLatin1String("supported_automations_list")) {
        if (ok && !has("automations"))
            missing("[%s]: WARNING Cannot parse supported automations list");
        else if (ok)
            m_jzkSupportedAutomationClassListModel->setAutomations(answer.value(QStringLiteral("automations")).toList(),
                                                                   true);
        emit supportedAutomationsListResponse(success);
    } else if (msgId == QLatin1String("automation_jzk")) {
        if (ok && !has("actions") && !has("outputs"))
            missing("[%s]: WARNING Cannot parse commands list");
        else if (ok)
            m_commandListModel->setCommands(answer.value(QStringLiteral("actions")).toList(),
                                            answer.value(QStringLiteral("outputs")).toInt());
        emit automationJZKResponse(success);
    } else if (msgId == QLatin1String("automation_detail")) {
        emit automationDetailResponse(success);
    } else if (msgId == QLatin1String("automation_settings_list")) {
        if (ok && !has("sections"))
            missing("[%s]: WARNING Cannot parse settings sections");
        else if (ok)
            m_settingCategoryListModel->setCategories(answer.value(QStringLiteral("sections")).toList());
        if (ok) {
            static const char *const warnings[] = {
                "[%s]: WARNING Cannot parse course settings",  "[%s]: WARNING Cannot parse times settings",
                "[%s]: WARNING Cannot parse settings",         "[%s]: WARNING Cannot parse service settings",
                "[%s]: WARNING Cannot parse mode settings",    "[%s]: WARNING Cannot parse outputs settings",
                "[%s]: WARNING Cannot parse safety settings",  "[%s]: WARNING Cannot parse command inputs settings",
                "[%s]: WARNING Cannot parse light signals settings",
            };
            const QList<SettingListModel *> models = sectionModels();
            for (int i = 0; i < models.size(); ++i) {
                if (!fillSettingListModel(models.at(i), answer, sectionKeys().at(i)))
                    qWarning(warnings[i], TAG);
            }
        }
        emit automationSettingsListResponse(success);
    } else if (msgId == QLatin1String("automation_set_properties")) {
        emit automationSetPropertiesResponse(success);
    } else if (msgId == QLatin1String("automation_get_properties")) {
        if (ok && !applyProperties(answer, false))
            missing("[%s]: WARNING Cannot parse get_properties");
        emit automationGetPropertiesResponse(success);
    } else if (msgId == QLatin1String("automation_add") || msgId == QLatin1String("automation_add_single")) {
        emit automationAddedResponse(success);
    } else if (msgId == QLatin1String("automation_delete")) {
        emit automationDeletedResponse(success);
    } else if (msgId == QLatin1String("automation_delete_all")) {
        emit automationDeletedAllResponse(success);
    } else if (msgId == QLatin1String("automation_action")) {
        emit automationActionResponse(success);
    } else if (msgId == QLatin1String("automation_state")) {
        m_automationListModel->updateStates(m_currAutomationId, answer);
        emit automationStateResponse(success);
    } else if (msgId == QLatin1String("automation_maneveurs")) {
        if (ok && !has("states")) {
            missing("[%s]: WARNING Cannot parse maneveurs count");
        } else if (ok) {
            const QVariantList states = answer.value(QStringLiteral("states")).toList();
            m_automationListModel->updateManeveursCount(m_currAutomationId, states);
            m_maneveursListModel->setManeveurs(toTexts(states));
        }
        emit automationManeveursResponse(success);
    } else if (msgId == QLatin1String("automation_error")) {
        if (ok)
            m_automationListModel->updateError(m_currAutomationId, answer);
        emit automationErrorResponse(success);
    } else if (msgId == QLatin1String("automation_information")) {
        if (ok && !has("states")) {
            missing("[%s]: WARNING Cannot parse information");
        } else if (ok) {
            const int row = m_automationListModel->updateFwVersion(m_currAutomationId,
                                                                   answer.value(QStringLiteral("states")).toList());
            if (row >= 0) {
                if (const Automation *automation = m_automationListModel->getById(m_currAutomationId))
                    m_featuresListModel->updateSupportByFwVersion(automation->fwVersion());
            }
        }
        emit automationInformationResponse(success);
    } else if (msgId == QLatin1String("automation_command_inputs")) {
        if (ok && !has("states"))
            missing("[%s]: WARNING Cannot parse command inputs state");
        else if (ok)
            m_commandInputsListModel->setInputs(answer.value(QStringLiteral("states")).toList());
        emit automationCommandInputsResponse(success);
    } else if (msgId == QLatin1String("automation_safety_inputs")) {
        if (ok && !has("states"))
            missing("[%s]: WARNING Cannot parse safety inputs state");
        else if (ok)
            m_safetyInputsListModel->setInputs(answer.value(QStringLiteral("states")).toList());
        emit automationSafetyInputsResponse(success);
    } else if (msgId == QLatin1String("automation_errors_list")) {
        if (ok && !has("errors"))
            missing("[%s]: WARNING Cannot parse errors list");
        else if (ok)
            m_errorsListModel->setErrors(answer.value(QStringLiteral("errors")).toStringList());
        emit automationErrorsListResponse(success);
    } else if (msgId == QLatin1String("jzk_version")) {
        if (ok && !has("version"))
            missing("[%s]: WARNING Cannot parse jzk version");
        else if (ok)
            versionCheck(answer.value(QStringLiteral("version")).toString());
        emit jzkVersionResponse(success);
    } else if (msgId == QLatin1String("serial_set_config")) {
        emit setSerialConfigResponse(success);
    } else if (msgId == QLatin1String("driver_set_config")) {
        emit setDriverConfigResponse(success);
    } else if (msgId == QLatin1String("jzk_getfeatures")) {
        if (ok && !has("features"))
            missing("[%s]: WARNING Cannot parse jzk get features");
        else if (ok)
            m_featuresListModel->setFeatures(answer.value(QStringLiteral("features")).toList());
        emit automationGetFeaturesResponse(success);
    } else {
        processMoreAnswers(answer, msgId, success);
    }
    return success;
}

void JZKConnect::versionCheck(const QString &version)
{
    if (GenericUtils::compareVersion(QString::fromLatin1(MinJzkVersion), version) < 0)
        emit notCompatibleJzkVersion();
}

bool JZKConnect::fillSettingListModel(SettingListModel *model, const QVariantMap &answer, const QString &key)
{
    if (!answer.contains(key))
        return false;
    const QVariant value = answer.value(key);
    QVariantList list = value.toList();
    if (list.isEmpty() && !value.toMap().isEmpty())
        list.append(value);
    model->setSettings(list, answer.value(QStringLiteral("type")).toString());
    return true;
}

bool JZKConnect::applyProperties(const QVariantMap &answer, bool markToBeSaved)
{
    if (!answer.contains(QStringLiteral("properties")))
        return false;
    const QVariantList properties = answer.value(QStringLiteral("properties")).toList();
    for (SettingListModel *model : sectionModels())
        model->updateFromList(properties, markToBeSaved);
    return true;
}
