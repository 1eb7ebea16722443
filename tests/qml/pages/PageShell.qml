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
    property alias boardUsersListEditMode: shell.boardUsersListEditMode
    property alias boardUserEditMode: shell.boardUserEditMode
    property alias timerEditMode: shell.timerEditMode
    property alias sdEditMode: shell.sdEditMode
    property alias boardUsersListOldName: shell.boardUsersListOldName
    property alias calendarStartDate: shell.calendarStartDate
    property alias selectedFwUpdateName: shell.selectedFwUpdateName
    property alias selectedFwUpdateFilePath: shell.selectedFwUpdateFilePath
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
    // The pages reach this shell as "shell", as they reach the window's; the window keeps the
    // pages past the start in a table of its own, here they are this shell's.
    PageShellApi {
        id: shell
        host: root
    }

    readonly property string stackGetCurrPageNameResult: appStackView.currentItem ? appStackView.currentItem.objectName : ""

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
