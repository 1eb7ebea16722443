// The request envelope, every GET request of the back end's API, and the polling timers.
#include "jzkconnect.h"

#include "appsettings.h"
#include "webclient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

// Sends the facade's requests and repeats some of them by timer. The webClient methods choose a
// path, category, parameters and message id, and sendGet or sendPost adds the session, asks
// whether the back end may be reached and passes the result to the web client. Answers are not
// handled here; the message id given with a request is what links them to it. Each poll timer
// carries its automation id as a property, which is set on start, read at every tick and reset on
// stop. The timers must have been created before any polling is started or stopped.
static const char *TAG = "JZKConnect";

namespace {

// The constants are private to this source file. The PIN and clock source has its own
// AutomationPath, so a changed path has to be changed in both.
const QString AutomationPath = QStringLiteral("/automation.json");
const QString PagesPath = QStringLiteral("/pages.json");
const QString JzksPath = QStringLiteral("/jzks.json");

// Message ids of the state requests by state id.
QString stateMessageId(int stateId)
{
    // The answer is recognised by the id chosen here, so a state that needs its own handling needs
    // its own case. Others share "automation_state": both -1 and 7 end there.
    switch (stateId) {
    case 3:
        return QStringLiteral("automation_error");
    case 5:
        return QStringLiteral("automation_command_inputs");
    case 6:
        return QStringLiteral("automation_safety_inputs");
    case 16:
        return QStringLiteral("automation_information");
    case 18:
        return QStringLiteral("automation_maneveurs");
    case 19:
        return QStringLiteral("automation_errors_list");
    default:
        return QStringLiteral("automation_state");
    }
}

// One name for writing and reading the property; with two spellings the read would find nothing
// and toInt would give 0, which passes as a valid id.
const char *const AutomationIdProperty = "automation_id";

} // namespace

// --- envelope ---

QString JZKConnect::requestLanguage() const
{
    // Without settings the language is empty, and the requests still carry a "lang" parameter.
    return m_appSettings ? m_appSettings->lang() : QString();
}

JzkRequest::Param JZKConnect::idParam(int automationId)
{
    return {QStringLiteral("id"), QString::number(automationId)};
}

QString JZKConnect::postBodyText(const QVariantMap &body)
{
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Indented);
    const int nul = json.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? json : json.left(nul));
}

// Common exit of the GET requests. A refusal by mayReachBackend ends the call before the web
// client is used, and no result is returned, so callers cannot see it from here.
void JZKConnect::sendGet(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                         const QString &msgId, int automationId)
{
    // The second id ties a request to one automation: 5 gives "5", while a negative id gives an
    // empty text for requests that concern none in particular.
    const QString msgId2 = automationId >= 0 ? QString::number(automationId) : QString();
    if (!mayReachBackend(msgId, msgId2))
        return;
    // Read anew for every request, so a changed session takes effect with the next one.
    const QString sessionId = m_appSettings ? m_appSettings->sessionId() : QString();
    m_webClient->get(JzkRequest::buildPath(path, sessionId, category, params), msgId, msgId2);
}

// Follows the same steps as sendGet, with the parameters still in the path and only the body sent
// separately.
void JZKConnect::sendPost(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                          const QVariantMap &body, const QString &msgId, int automationId)
{
    const QString msgId2 = automationId >= 0 ? QString::number(automationId) : QString();
    if (!mayReachBackend(msgId, msgId2))
        return;
    const QString sessionId = m_appSettings ? m_appSettings->sessionId() : QString();
    m_webClient->post(JzkRequest::buildPath(path, sessionId, category, params), postBodyText(body), msgId,
                      msgId2);
}

// Returns a new list each time, so callers can append their own parameters without affecting other
// requests.
JzkRequest::ParamList JZKConnect::idAndLanguage(int automationId) const
{
    return {idParam(automationId), {QStringLiteral("lang"), requestLanguage()}};
}

// --- GET requests ---

void JZKConnect::webClientGetAutomations()
{
    sendGet(AutomationPath, QStringLiteral("read_automations"), {{QStringLiteral("lang"), requestLanguage()}},
            QStringLiteral("automations_list"));
}

void JZKConnect::webClientGetSupportedAutomations()
{
    sendGet(AutomationPath, QStringLiteral("supported_automations"),
            {{QStringLiteral("lang"), requestLanguage()}}, QStringLiteral("supported_automations_list"));
}

void JZKConnect::webClientGetAutomationSettingsList(int automationId)
{
    sendGet(PagesPath, QStringLiteral("jzk_menu"), idAndLanguage(automationId),
            QStringLiteral("automation_settings_list"), automationId);
}

void JZKConnect::webClientGetAutomationJZK(int automationId)
{
    sendGet(PagesPath, QStringLiteral("jzk"), idAndLanguage(automationId),
            QStringLiteral("automation_jzk"), automationId);
}

void JZKConnect::webClientGetAutomationDetail(int automationId)
{
    sendGet(JzksPath, QStringLiteral("jzk_detail"), idAndLanguage(automationId),
            QStringLiteral("automation_detail"), automationId);
}

// The properties are split into separate parameters and placed after the id. Although it changes
// settings, this is a GET request, so the values are part of the path.
void JZKConnect::webClientSetAutomationProperties(int automationId, const QString &propsStr)
{
    sendGet(JzksPath, QStringLiteral("jzk_setproperties"),
            JzkRequest::ParamList{idParam(automationId)} + JzkRequest::splitParams(propsStr),
            QStringLiteral("automation_set_properties"), automationId);
}

void JZKConnect::webClientGetAutomationProperties(int automationId, bool exportResponse,
                                                  const QString &exportResponseFileName,
                                                  const QString &exportResponseBoard)
{
    // An export has a message id of its own, so no other settings read can take its place.
    if (exportResponse) {
        sendExportPropertiesRequest(automationId, exportResponseFileName, exportResponseBoard);
        return;
    }
    // An ordinary read ignores the file name and the board, which matter only for an export.
    sendGet(JzksPath, QStringLiteral("jzk_getproperties"), {idParam(automationId)},
            QStringLiteral("automation_get_properties"), automationId);
}

void JZKConnect::webClientDeleteAutomation(int automationId)
{
    sendGet(AutomationPath, QStringLiteral("delete_automation"), {idParam(automationId)},
            QStringLiteral("automation_delete"), automationId);
}

void JZKConnect::webClientDeleteAllAutomations()
{
    sendGet(AutomationPath, QStringLiteral("delete_all_automations"), {}, QStringLiteral("automation_delete_all"));
}

// Negative values mean "not given". A duration is sent only together with an output: output 2 with
// duration -1 sends the output alone, and output -1 with duration 5 sends neither.
void JZKConnect::webClientAutomationAction(int automationId, int actionId, int outputId, int outputDuration)
{
    JzkRequest::ParamList params{idParam(automationId), {QStringLiteral("action_id"), QString::number(actionId)}};
    if (outputId >= 0) {
        params.append({QStringLiteral("output"), QString::number(outputId)});
        if (outputDuration >= 0)
            params.append({QStringLiteral("duration"), QString::number(outputDuration)});
    }
    sendGet(JzksPath, QStringLiteral("jzk_action"), params, QStringLiteral("automation_action"), automationId);
}

// A negative state id asks for the general state, with no "state_id" in the request. Any other id
// is sent as it is, even if stateMessageId has no case for it.
void JZKConnect::webClientGetAutomationState(int automationId, int stateId)
{
    qDebug("[%s]: webClientGetAutomationState: automationId = %i, stateId = %i", TAG, automationId, stateId);
    JzkRequest::ParamList params = idAndLanguage(automationId);
    if (stateId >= 0)
        params.append({QStringLiteral("state_id"), QString::number(stateId)});
    sendGet(JzksPath, QStringLiteral("jzk_state"), params, stateMessageId(stateId), automationId);
}

void JZKConnect::webClientGetAutomationError(int automationId)
{
    // The number both selects the state on the back end and picks "automation_error" in
    // stateMessageId, so the two places must agree. The same holds for the numbers in the next
    // five methods.
    webClientGetAutomationState(automationId, 3);
}

void JZKConnect::webClientGetAutomationCommandInputs(int automationId)
{
    webClientGetAutomationState(automationId, 5);
}

void JZKConnect::webClientGetAutomationSafety(int automationId)
{
    webClientGetAutomationState(automationId, 6);
}

void JZKConnect::webClientGetAutomationInformation(int automationId)
{
    webClientGetAutomationState(automationId, 16);
}

void JZKConnect::webClientGetAutomationManeveurs(int automationId)
{
    webClientGetAutomationState(automationId, 18);
}

void JZKConnect::webClientGetAutomationErrorsList(int automationId)
{
    webClientGetAutomationState(automationId, 19);
}

// Works with or without an automation: a negative id leaves out the "id" parameter and the second
// message id too.
void JZKConnect::webClientGetJzkVersion(int automationId)
{
    JzkRequest::ParamList params;
    if (automationId >= 0)
        params.append(idParam(automationId));
    sendGet(JzksPath, QStringLiteral("jzk_version"), params, QStringLiteral("jzk_version"), automationId);
}

bool JZKConnect::webClientSetSerialConfig(const QString &propsStr)
{
    // Compares the address text exactly, so "localhost" is refused like a remote name, and so is a
    // call without settings. Nothing is sent in these cases.
    if (!m_appSettings || m_appSettings->jzkServicesAddress() != QLatin1String("127.0.0.1")) {
        qWarning("[%s]: WARNING, cannot set serial config on a remote JZKServices!", TAG);
        return false;
    }
    sendGet(AutomationPath, QStringLiteral("set_serialconfig"), JzkRequest::splitParams(propsStr),
            QStringLiteral("serial_set_config"));
    // True means that the request was handed to sendGet. It does not tell whether it was sent or
    // what the back end answered.
    return true;
}

bool JZKConnect::webClientSetDriverConfig(const QString &propsStr)
{
    // The same exact match on the address as for the serial configuration, with the same meaning
    // of the return value.
    if (!m_appSettings || m_appSettings->jzkServicesAddress() != QLatin1String("127.0.0.1")) {
        qWarning("[%s]: WARNING, cannot set driver config on a remote JZKServices!", TAG);
        return false;
    }
    sendGet(AutomationPath, QStringLiteral("set_driverconfig"), JzkRequest::splitParams(propsStr),
            QStringLiteral("driver_set_config"));
    return true;
}

void JZKConnect::webClientGetAutomationFeatures(int automationId)
{
    sendGet(JzksPath, QStringLiteral("jzk_getfeatures"), idAndLanguage(automationId),
            QStringLiteral("jzk_getfeatures"), automationId);
}

void JZKConnect::webClientFWUpgrGetState(int automationId)
{
    // The firmware requests here share the category "jzk_upgrd" and differ by "action_id": 0 asks
    // for the state, 2 reboots and 3 aborts. Their message ids differ too, so each answer finds
    // its own branch.
    sendGet(JzksPath, QStringLiteral("jzk_upgrd"),
            idAndLanguage(automationId) << JzkRequest::Param{QStringLiteral("action_id"), QStringLiteral("0")},
            QStringLiteral("automation_fwupgr_get_state"), automationId);
}

void JZKConnect::webClientFWUpgrRebootDevice(int automationId)
{
    // A refusal returns here with nothing sent and no signal emitted by this method.
    if (!mayRequestFwReboot())
        return;
    sendGet(JzksPath, QStringLiteral("jzk_upgrd"),
            idAndLanguage(automationId) << JzkRequest::Param{QStringLiteral("action_id"), QStringLiteral("2")},
            QStringLiteral("automation_fwupgr_reboot_device"), automationId);
}

void JZKConnect::webClientFWUpgrAbort(int automationId)
{
    sendGet(JzksPath, QStringLiteral("jzk_upgrd"),
            idAndLanguage(automationId) << JzkRequest::Param{QStringLiteral("action_id"), QStringLiteral("3")},
            QStringLiteral("automation_fwupgr_abort"), automationId);
}

void JZKConnect::webClientAbortAllRequests()
{
    // The poll timers are not stopped by this method, so one that is running sends again at its
    // next tick.
    m_webClient->abortAllRequests();
}

// --- polling ---

QTimer *JZKConnect::createPollTimer(void (JZKConnect::*tick)())
{
    // The facade is the parent and deletes the timer with itself.
    auto *timer = new QTimer(this);
    timer->setSingleShot(false);
    // Marks the timer as having no automation; polledAutomation treats any negative id this way.
    timer->setProperty(AutomationIdProperty, -1);
    connect(timer, &QTimer::timeout, this, tick);
    return timer;
}

// Has to run before the start and stop methods, which use these pointers without checking them.
// Each timer is bound to one tick method, and startPolling must be given that same method for it.
void JZKConnect::createTimers()
{
    m_stateRequestTimer = createPollTimer(&JZKConnect::sendAutomationStateRequest);
    m_maneveursRequestTimer = createPollTimer(&JZKConnect::sendAutomationManeveursRequest);
    m_errorRequestTimer = createPollTimer(&JZKConnect::sendAutomationErrorRequest);
    m_fwUpgradeStateRequestTimer = createPollTimer(&JZKConnect::sendFwUpgradeStateRequest);
}

void JZKConnect::startPolling(QTimer *timer, int automationId, int period, void (JZKConnect::*tick)(),
                              const char *what)
{
    qDebug("[%s]: START %s", TAG, what);
    // Must come before the tick, which reads the id back from the timer; otherwise the first
    // request would use the old id or be dropped.
    timer->setProperty(AutomationIdProperty, automationId);
    (this->*tick)();
    // The tick above sends at once, and the timer covers the repeats, so the first answer does not
    // wait a whole period. Starting a running timer restarts it: going from automation 3 to 5
    // leaves one timer, now polling 5.
    timer->start(period);
}

void JZKConnect::stopPolling(QTimer *timer, const char *what)
{
    qDebug("[%s]: STOP %s", TAG, what);
    timer->stop();
    // With the id back at -1, a tick method called after the stop logs a warning and sends
    // nothing.
    timer->setProperty(AutomationIdProperty, -1);
}

// Returns the id even when it is negative, after logging it, so every tick method has to test it
// before sending.
int JZKConnect::polledAutomation(QTimer *timer, const char *what) const
{
    const int id = timer->property(AutomationIdProperty).toInt();
    if (id < 0)
        qWarning("[%s]: Cannot send %s as ID = %i", TAG, what, id);
    return id;
}

void JZKConnect::startAutomationStateRequest(int automationId)
{
    startPolling(m_stateRequestTimer, automationId, StateRequestPeriod, &JZKConnect::sendAutomationStateRequest,
                 "automation state request");
}

void JZKConnect::stopAutomationStateRequest()
{
    stopPolling(m_stateRequestTimer, "automation state request");
}

// Each kind of polling has its own timer and period, so several can run at once, also for
// different automations.
void JZKConnect::startAutomationManeveursRequest(int automationId)
{
    startPolling(m_maneveursRequestTimer, automationId, ManeveursRequestPeriod,
                 &JZKConnect::sendAutomationManeveursRequest, "automation maneveurs request");
}

void JZKConnect::stopAutomationManeveursRequest()
{
    stopPolling(m_maneveursRequestTimer, "automation maneveurs request");
}

void JZKConnect::startAutomationErrorRequest(int automationId)
{
    startPolling(m_errorRequestTimer, automationId, ErrorRequestPeriod, &JZKConnect::sendAutomationErrorRequest,
                 "automation error request");
}

void JZKConnect::stopAutomationErrorRequest()
{
    stopPolling(m_errorRequestTimer, "automation error request");
}

// Starting this polls the upgrade state only; it does not begin an upgrade. It runs until
// stopFwUpgradeStateRequest is called or the timer is stopped elsewhere.
void JZKConnect::startFwUpgradeStateRequest(int automationId)
{
    startPolling(m_fwUpgradeStateRequestTimer, automationId, FwUpgradeStateRequestPeriod,
                 &JZKConnect::sendFwUpgradeStateRequest, "FW upgrade state request");
}

void JZKConnect::stopFwUpgradeStateRequest()
{
    stopPolling(m_fwUpgradeStateRequestTimer, "FW upgrade state request");
}

void JZKConnect::sendAutomationStateRequest()
{
    // Read at every tick and not remembered from the start, so a restart for another automation
    // takes effect at once.
    const int id = polledAutomation(m_stateRequestTimer, "automation state request");
    if (id >= 0)
        webClientGetAutomationState(id);
}

void JZKConnect::sendAutomationManeveursRequest()
{
    const int id = polledAutomation(m_maneveursRequestTimer, "automation maneveurs request");
    if (id >= 0)
        webClientGetAutomationManeveurs(id);
}

void JZKConnect::sendAutomationErrorRequest()
{
    // The error poll goes through webClientGetAutomationError, so its answers carry
    // "automation_error" and stay apart from those of the general state poll.
    const int id = polledAutomation(m_errorRequestTimer, "automation errors request");
    if (id >= 0)
        webClientGetAutomationError(id);
}

void JZKConnect::sendFwUpgradeStateRequest()
{
    const int id = polledAutomation(m_fwUpgradeStateRequestTimer, "FW upgrade state request");
    // Each tick sends a new request without checking here whether the previous one has been
    // answered.
    if (id >= 0)
        webClientFWUpgrGetState(id);
}
