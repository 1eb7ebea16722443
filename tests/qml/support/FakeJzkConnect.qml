import QtQuick 2.3

// The facade as the shell sees it: records the calls, answers what the shell reads, and lets
// a test emit the answers.
QtObject {
    id: facade
    property bool startResult: true
    readonly property bool isSpecificBoardRelease: true
    property int currAutomationId: -1
    property int currRealSupportedAutomationIndex: -1
    property int currAutomationPasswordEnabled: -1
    property string currNewUsersListName: ""
    property var calls: []
    property var supportedFeatures: ["commands", "settings"]

    signal supportedAutomationsListResponse(bool responseOk)
    signal automationAddedResponse(bool responseOk)
    signal automationsListResponse(bool responseOk)
    signal automationGetFeaturesResponse(bool responseOk)
    signal automationStateResponse(bool responseOk)
    signal automationManeveursResponse(bool responseOk)
    signal automationInformationResponse(bool responseOk)
    signal automationFwUpgrRebootDeviceResponse(bool responseOk)
    signal automationPasswordReadResponse(bool responseOk)
    signal notCompatibleJzkVersion()
    signal jzkServicesRestartNeeded()
    signal jzkServicesStartFailed(string reason)
    // What the pages listen to.
    signal automationJZKResponse(bool responseOk)
    signal automationSettingsListResponse(bool responseOk)
    signal automationSetPropertiesResponse(bool responseOk)
    signal automationGetPropertiesResponse(bool responseOk)
    signal automationExportGetPropertiesResult(bool exportOk)
    signal automationActionResponse(bool responseOk)
    signal automationSafetyInputsResponse(bool responseOk)
    signal automationCommandInputsResponse(bool responseOk)
    signal automationErrorsListResponse(bool responseOk)
    signal automationPasswordWriteResponse(bool responseOk)
    signal automationClockWriteResponse(bool responseOk)
    signal automationTimersGetTimersInfoResponse(bool responseOk)
    signal automationTimersGetAllTimersResponse(bool responseOk)
    signal setSerialConfigResponse(bool responseOk)
    signal webClientReplyError(string errorStr, int errorCode, string msgId, string msgId2)

    function record(name, args) {
        var list = calls.slice()
        list.push(name + "(" + Array.prototype.slice.call(args).join(",") + ")")
        calls = list
    }
    function called(name) {
        for (var i = 0; i < calls.length; ++i)
            if (calls[i].indexOf(name + "(") === 0)
                return true
        return false
    }
    function clearCalls() { calls = [] }

    // The reason the start fails for, told by the signal before the start returns.
    property string startFailureReason: ""
    function startJZKServices() {
        record("startJZKServices", arguments)
        if (!startResult && startFailureReason !== "")
            jzkServicesStartFailed(startFailureReason)
        return startResult
    }
    function restartJZKServices() { record("restartJZKServices", arguments) }
    function webClientGetJzkVersion() { record("webClientGetJzkVersion", arguments) }
    function webClientGetSupportedAutomations() { record("webClientGetSupportedAutomations", arguments) }
    function webClientGetAutomations() { record("webClientGetAutomations", arguments) }
    function webClientGetAutomationFeatures(id) { record("webClientGetAutomationFeatures", arguments) }
    function webClientGetAutomationInformation(id) { record("webClientGetAutomationInformation", arguments) }
    function webClientGetAutomationSettingsList(id) { record("webClientGetAutomationSettingsList", arguments) }
    function webClientGetAutomationProperties(id) { record("webClientGetAutomationProperties", arguments) }
    function webClientAddAutomation(name, aclass, type, logicAddr, videostream, single) { record("webClientAddAutomation", arguments) }
    function webClientPasswordRead(id) { record("webClientPasswordRead", arguments) }
    function webClientCurrentClockWrite(id) { record("webClientCurrentClockWrite", arguments) }
    function startAutomationStateRequest(id) { record("startAutomationStateRequest", arguments) }
    function stopAutomationStateRequest() { record("stopAutomationStateRequest", arguments) }
    function startAutomationManeveursRequest(id) { record("startAutomationManeveursRequest", arguments) }
    function stopAutomationManeveursRequest() { record("stopAutomationManeveursRequest", arguments) }
    function startAutomationErrorRequest(id) { record("startAutomationErrorRequest", arguments) }
    function stopAutomationErrorRequest() { record("stopAutomationErrorRequest", arguments) }
    function stopFwUpgradeStateRequest() { record("stopFwUpgradeStateRequest", arguments) }
    function writeBoardUsersListToFile(board, fileName) { record("writeBoardUsersListToFile", arguments); return true }
    function showManual() { record("showManual", arguments); return true }
    function manualPath() { return "/data/docs/AppManual.pdf" }
    // The what-to-check text of a reason: a canned one, else a short stand-in.
    property var startFailureTexts: ({})
    function startFailureText(reason) {
        return startFailureTexts[reason] !== undefined ? startFailureTexts[reason] : "check " + reason
    }

    property var automationRow: ({ el_id: 1, el_name: "Automation", el_type: "pelix", el_class: 80,
                                   el_class_icon: "Orbilink/device-io.png", el_state_category: 0,
                                   el_state_descr: "", el_error_code: 0, el_error_level: 0, el_outputs: [] })
    property var supportedRow: ({ el_class: 80, el_class_icon: "Orbilink/device-io.png", el_board_alias: "pelix" })
    property QtObject automationModel: QtObject { function get(row) { return facade.automationRow } }
    property QtObject supportedModel: QtObject { function get(row) { return facade.supportedRow } }
    property QtObject featuresModel: QtObject {
        function isFeatureSupported(name) { return facade.supportedFeatures.indexOf(name) >= 0 }
    }
    property QtObject categories: QtObject { function getDescrByName(name) { return "" } }
    function automationListModel() { return automationModel }
    function supportedAutomationListModel() { return supportedModel }
    function featuresListModel() { return featuresModel }
    function settingCategoryListModel() { return categories }
    function getRealSupportedAutomationIndex(i) { return i }
    function getRealSupportedAutomationIndexByBoardAlias(alias) { return alias === "pelix" ? 0 : -1 }
    function courseSettingListModel() { return null }
    function timesSettingListModel() { return null }
    function settingsSettingListModel() { return null }
    function serviceSettingListModel() { return null }
    function modeSettingListModel() { return null }
    function outputsSettingListModel() { return null }
    function safetySettingListModel() { return null }
    function commandInputsSettingListModel() { return null }
    function lightSignalsSettingListModel() { return null }
    property QtObject userForm: QtObject { function itemsById(id, part) { return null } }
    function boardUsersAddModifyListModel() { return userForm }
    // What the pages ask for: no lists, recorded requests.
    function commandListModel() { return null }
    function appSettingsListModel() { return null }
    function boardPasswordManListModel() { return null }
    function exportConfigListModel() { return null }
    function importConfigListModel() { return null }
    function errorsListModel() { return null }
    function safetyInputsListModel() { return null }
    function commandInputsListModel() { return null }
    function maneveursListModel() { return null }
    function jzkSupportedAutomationClassListProxyModel() { return null }
    function supportedAutomationListProxyModel() { return null }
    function timersListModel() { return null }
    function webClientGetAutomationJZK(id) { record("webClientGetAutomationJZK", arguments) }
    function webClientGetAutomationErrorsList(id) { record("webClientGetAutomationErrorsList", arguments) }
    function webClientGetAutomationSafety(id) { record("webClientGetAutomationSafety", arguments) }
    function webClientGetAutomationCommandInputs(id) { record("webClientGetAutomationCommandInputs", arguments) }
    function webClientTimersGetTimersInfo(id) { record("webClientTimersGetTimersInfo", arguments) }
    function webClientPasswordWrite(id, password, enabled) { record("webClientPasswordWrite", arguments) }
    function webClientSetAutomationProperties(id, propsStr) { record("webClientSetAutomationProperties", arguments) }
    function webClientAutomationAction(id, actionId, outputId, outputDuration) { record("webClientAutomationAction", arguments) }
    function webClientSetSerialConfig(propsStr) { record("webClientSetSerialConfig", arguments) }
}
