import QtQuick 2.3

// What the pages and their components use of the window, reached by the id "shell": moving
// between pages, the current automation and the chosen board, the loading overlay and the
// popups, the polling, and the state the pages hand each other. The window makes one with itself as the host; the
// page tests make a stand-in derived from this type, so both offer the pages the same names.
QtObject {
    // The window (or the test's shell) that does what the functions below forward.
    property QtObject host: null

    // Handed between pages; none is stored.
    property int selectedClass: -1
    property bool settingsStructureAlreadyAsked: false
    property bool commandsStructureAlreadyAsked: false
    property bool boardUsersListEditMode: false
    property bool boardUserEditMode: false
    property bool timerEditMode: false
    property bool sdEditMode: false
    property string boardUsersListOldName: ""
    property date calendarStartDate
    property string selectedFwUpdateName: ""
    property string selectedFwUpdateFilePath: ""

    // The window's own, for reading.
    readonly property bool automationConnected: host !== null && host.automationConnected
    readonly property int baseStackDepth: host !== null ? host.baseStackDepth : 1
    readonly property Item loadingOverlayAlias: (host !== null && host.loadingOverlayAlias) || null
    // The alerts and confirmations the pages show (showAlert, showConfirm, hideConfirm, ...).
    readonly property Item popups: (host !== null && host.popups) || null

    // The names of the features, as the feature list gives them.
    readonly property string featureUsersStr: "users"
    readonly property string featureCommandsStr: "commands"
    readonly property string featureSettingsStr: "settings"
    readonly property string featureTimersStr: "timers"
    readonly property string featurePasswordStr: "password"
    readonly property string featureFwUpgradeStr: "fwUpgrade"
    readonly property string featureSafetyInputsStr: "safetyInputs"
    readonly property string featureCommandInputsStr: "commandInputs"
    readonly property string featureErrorsListStr: "errorsList"

    // The components of the pages past the start, by name.
    function pageComponents() { return host.pageComponents() }

    // The current automation's snapshot.
    function currentAutomationId() { return host.currentAutomationId() }
    function currentAutomationClass() { return host.currentAutomationClass() }
    function currentAutomationManeveurs() { return host.currentAutomationManeveurs() }
    function currentAutomationOpeningPercentage() { return host.currentAutomationOpeningPercentage() }
    function currentAutomationFwVersion() { return host.currentAutomationFwVersion() }
    function currentAutomationStateId() { return host.currentAutomationStateId() }
    function currentAutomationStateDescr() { return host.currentAutomationStateDescr() }
    function currentAutomationLogicId() { return host.currentAutomationLogicId() }
    function currentAutomationStateCategory() { return host.currentAutomationStateCategory() }
    function currentAutomationErrorCode() { return host.currentAutomationErrorCode() }
    function currentAutomationErrorDescr() { return host.currentAutomationErrorDescr() }
    function currentAutomationErrorLevel() { return host.currentAutomationErrorLevel() }
    function currentAutomationOutputs() { return host.currentAutomationOutputs() }

    // The chosen board.
    function currentSupportedAutomationClassIcon() { return host.currentSupportedAutomationClassIcon() }
    function currentSupportedAutomationBoardAlias() { return host.currentSupportedAutomationBoardAlias() }
    function currentSupportedAutomationTitle() { return host.currentSupportedAutomationTitle() }
    function isReceiver() { return host.isReceiver() }
    function assignCurrentSupportedAutomationDataByFilteredIdx(filteredIdx) {
        host.assignCurrentSupportedAutomationDataByFilteredIdx(filteredIdx)
    }
    function addSingleAutomation() { host.addSingleAutomation() }

    // Navigation.
    function stackPush(page) { host.stackPush(page) }
    function stackPop(page) { host.stackPop(page) }
    function stackFind(pageName) { return host.stackFind(pageName) }
    function stackGetCurrPageName() { return host.stackGetCurrPageName() }
    function goToFeaturesPage() { host.goToFeaturesPage() }
    function goToSupportedAutomationsClassesListPage() { host.goToSupportedAutomationsClassesListPage() }

    // Polling and the requests the window makes for the pages.
    function restartAllStateRequestTimers() { host.restartAllStateRequestTimers() }
    function stopAllStateRequestTimers() { host.stopAllStateRequestTimers() }
    function jzkGetSettings() { host.jzkGetSettings() }
    function writeBoardUsersListToFile() { return host.writeBoardUsersListToFile() }
    function playCaptured() { host.playCaptured() }
}
