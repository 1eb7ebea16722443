import QtQuick 2.3
import "qrc:/qml/components"
import "qrc:/qml"

// The pages' face of the window in the page tests: the window's own type, doing the window's
// work over the test shell (host), its stack and its stand-in facade. A function not given
// here is one no page test may reach: it goes to the host, which does not have it.
ShellApi {
    // The test shell is its own page table.
    function pageComponents() { return host }

    function currentAutomationId() { return 1 }
    function currentAutomationClass() { return host.automationClass }
    function currentAutomationManeveurs() { return "" }
    function currentAutomationOpeningPercentage() { return "" }
    function currentAutomationFwVersion() { return "1.0" }
    function currentAutomationStateId() { return "" }
    function currentAutomationStateDescr() { return "" }
    function currentAutomationLogicId() { return "1" }
    function currentAutomationStateCategory() { return "" }
    function currentAutomationErrorCode() { return "" }
    function currentAutomationErrorDescr() { return "" }
    function currentAutomationErrorLevel() { return "" }
    function currentAutomationOutputs() { return [] }
    function currentSupportedAutomationClassIcon() { return "" }
    function currentSupportedAutomationBoardAlias() { return host.boardAlias }
    function currentSupportedAutomationTitle() { return host.boardAlias.toUpperCase() }
    function isReceiver() { return host.boardAlias === "pelix" }

    function stackPush(page) { host.stack.push(page) }
    function stackPop(page) { if (page) host.stack.pop(page); else host.stack.pop() }
    function stackFind(pageName) { return host.stack.find(function(item) { return item.objectName === pageName }) }
    function stackGetCurrPageName() { return host.stackGetCurrPageNameResult }
    function goToSupportedAutomationsClassesListPage() { host.stack.clear(); host.stack.push(host.placeholderPage) }
    function restartAllStateRequestTimers() {}
    function stopAllStateRequestTimers() { host.jzkFacade.stopFwUpgradeStateRequest() }
    function playCaptured() { host.capturedSounds += 1 }
    function writeBoardUsersListToFile() {
        if (!host.jzkFacade.writeBoardUsersListToFile(host.boardAlias, host.jzkFacade.currNewUsersListName)) {
            host.popups.showAlert(AppStrings.error, AppStrings.saveUsersListError, null)
            return false
        }
        return true
    }
}
