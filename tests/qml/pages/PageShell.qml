import QtQuick 2.3
import "qrc:/qml/components"
import "qrc:/qml/pages"
import "qrc:/qml"

// What the pages need of the program's window: the navigation stack, the global overlay, the
// popups, the current automation and the page components, over the stand-in facade.
Item {
    id: root
    property alias jzkFacade: jzkConnect
    property alias stack: appStackView
    property alias popups: popupLayer
    property alias loadingOverlayAlias: loadingOverlay
    property bool automationConnected: true
    property int baseStackDepth: 1
    property string boardAlias: "pelix"
    property int automationClass: 80
    property bool boardUsersListEditMode: false
    property bool boardUserEditMode: false
    property bool timerEditMode: false
    property bool sdEditMode: false
    property string boardUsersListOldName: ""
    property date calendarStartDate
    property string selectedFwUpdateName: ""
    property string selectedFwUpdateFilePath: ""
    property int capturedSounds: 0

    PagesFacade { id: jzkConnect }

    property Component placeholderPage: Component { BasicPage { objectName: "placeholderPage" } }
    property Component boardUsersListNewSelectPage: Component { BoardUsersListNewSelectPage {} }
    property Component boardUsersListAddPage: Component { BoardUsersListAddPage {} }
    property Component boardUsersListPage: Component { BoardUsersListPage { searchMode: false } }
    property Component boardUsersSearchResultsPage: Component { BoardUsersListPage { searchMode: true } }
    property Component boardUsersSearchPage: Component { BoardUsersSearchPage {} }
    property Component boardUsersAddModifyPage: Component { BoardUsersAddModifyPage {} }
    property Component boardUsersMergePage: Component { BoardUsersMergePage {} }
    property Component timersListPage: Component { TimersListPage {} }
    property Component timersAddModifyPage: Component { TimersAddModifyPage {} }
    property Component timersSDListPage: Component { TimersSDListPage {} }
    property Component timersSDAddModifyPage: Component { TimersSDAddModifyPage {} }
    property Component calendarPage: Component { CalendarPage {} }
    property Component boardPasswordManagementPage: Component { BoardPasswordManagementPage {} }
    property Component boardFwUpgradeListPage: Component { BoardFwUpgradeListPage {} }
    property Component boardFwUpgradePage: Component { BoardFwUpgradePage {} }
    property Component qrcodeMainPage: Component { QRCodeMainPage {} }
    property Component qrcodeAcquirePage: Component { QRCodeAcquirePage { cameraEnabled: false } }
    property Component qrcodeConfirmEditPage: Component { QRCodeConfirmEditPage {} }
    property Component appSettingsPage: placeholderPage
    property Component maneveursPage: placeholderPage
    // The window keeps the pages past the start in a table of its own; here they are the shell's.
    function pageComponents() { return root }

    function currentAutomationId() { return 1 }
    function currentAutomationClass() { return automationClass }
    function currentAutomationClassIcon() { return "" }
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
    function currentSupportedAutomationBoardAlias() { return boardAlias }
    function currentSupportedAutomationTitle() { return boardAlias.toUpperCase() }
    function isReceiver() { return boardAlias === "pelix" }

    function stackPush(page) { appStackView.push(page) }
    function stackPop(page) { if (page) appStackView.pop(page); else appStackView.pop() }
    function stackFind(name) { return appStackView.find(function(item) { return item.objectName === name }) }
    function stackGetCurrPageName() { return stackGetCurrPageNameResult }
    readonly property string stackGetCurrPageNameResult: appStackView.currentItem ? appStackView.currentItem.objectName : ""
    function goToSupportedAutomationsClassesListPage() { appStackView.clear(); appStackView.push(placeholderPage) }
    function restartAllStateRequestTimers() {}
    function stopAllStateRequestTimers() { jzkConnect.stopFwUpgradeStateRequest() }
    function playCaptured() { capturedSounds += 1 }
    function writeBoardUsersListToFile() {
        if (!jzkConnect.writeBoardUsersListToFile(boardAlias, jzkConnect.currNewUsersListName)) {
            popupLayer.showAlert(AppStrings.error, AppStrings.saveUsersListError, null)
            return false
        }
        return true
    }

    // Empties the stack; the pages go at the next processing of deferred deletions.
    function clearPages() {
        appStackView.clear()
    }
    // Starts over with the given page on top of a placeholder.
    function open(component) {
        appStackView.clear()
        appStackView.push(placeholderPage)
        appStackView.push(component)
    }
    function page() { return appStackView.currentItem }

    CustomStackView {
        id: appStackView
        anchors.fill: parent
        animationDuration: 0
    }
    LoadingBlockingOverlay {
        id: loadingOverlay
        objectName: "loadingOverlay"
        anchors.fill: parent
        z: 10
    }
    PopupLayer {
        id: popupLayer
        objectName: "popupLayer"
        anchors.fill: parent
        z: 11
    }
}
