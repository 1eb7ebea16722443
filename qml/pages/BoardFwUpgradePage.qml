import QtQuick 2.3
import QtQuick.Layouts 1.1
import UpgradeFile 1.0
import "../components"
import "../"

// One firmware upgrade through the back end: its upgrade state cleared, the file sent while
// the state is polled, the progress and state shown, an abort on request, and one reboot once
// the transfer is complete.
BasicPage {
    id: page
    objectName: "boardFwUpgradePage"
    stateRequestTimersEnabled: false
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: shell.selectedFwUpdateName
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    property int currentStatus: UpgradeFile.UPGRADE_STATUS_UNKNOWN
    property int currentError: UpgradeFile.UPGRADE_ERROR_UNKNOWN
    property int progressValue: 0
    property bool manualAbortRequested: false
    // The back end accepted the manual abort: only a READY reported after that ends it (a state
    // answer already under way may still say READY from before the transfer).
    property bool manualAbortAccepted: false
    // From the accepted file transfer until it completes, fails or is aborted: leaving asks.
    property bool transferRunning: false
    property bool loadFileSent: false
    property bool rebootRequested: false
    // Where to go once a confirmed abort has ended: "back", "next" or "home".
    property string abortTarget: ""
    property Component abortNextPage: null

    showConfirmDialogBeforeNextPrev: transferRunning || currentStatus === UpgradeFile.UPGRADE_STATUS_DEVLOAD
    confirmDialogMsg: AppStrings.fwUpgradeAbortConfirm
    confirmDialogPreviousPageCbk: function(reply) { page.abortConfirmed(reply, "back") }
    confirmDialogNextPageCbk: function(reply) { page.abortConfirmed(reply, "next") }
    confirmDialogHomePageCbk: function(reply) { page.abortConfirmed(reply, "home") }

    function statusText(status) {
        switch (status) {
        case UpgradeFile.UPGRADE_STATUS_ERROR: return AppStrings.fwUpgradeError
        case UpgradeFile.UPGRADE_STATUS_READY: return AppStrings.fwUpgradeReady
        case UpgradeFile.UPGRADE_STATUS_DEVLOAD: return AppStrings.fwUpgradeDevload
        case UpgradeFile.UPGRADE_STATUS_COMPLETE: return AppStrings.fwUpgradeComplete
        case UpgradeFile.UPGRADE_STATUS_BUSY: return AppStrings.fwUpgradeBusy
        default: return ""
        }
    }
    function errorText(error) {
        switch (error) {
        case UpgradeFile.UPGRADE_ERROR_GENERIC: return AppStrings.fwUpgradeErrorGeneric
        case UpgradeFile.UPGRADE_ERROR_OPEN_SOURCE_FILE: return AppStrings.fwUpgradeErrorOpenSourceFile
        case UpgradeFile.UPGRADE_ERROR_OPEN_DEST_FILE: return AppStrings.fwUpgradeErrorOpenDestFile
        case UpgradeFile.UPGRADE_ERROR_READ_FILE: return AppStrings.fwUpgradeErrorReadFile
        case UpgradeFile.UPGRADE_ERROR_WRITE_DEST_FILE: return AppStrings.fwUpgradeErrorWriteDestFile
        case UpgradeFile.UPGRADE_ERROR_CLEAR_DEST_MEMORY: return AppStrings.fwUpgradeErrorClearDestMemory
        case UpgradeFile.UPGRADE_ERROR_CLOSE_DEST_FILE: return AppStrings.fwUpgradeErrorCloseDestFile
        default: return ""
        }
    }
    readonly property string statusLine: {
        if (currentStatus === UpgradeFile.UPGRADE_STATUS_UNKNOWN)
            return AppStrings.fwUpgradeReady
        var s = statusText(currentStatus)
        var e = errorText(currentError)
        return e !== "" ? s + " " + e : s
    }
    readonly property bool statusIsError: currentStatus === UpgradeFile.UPGRADE_STATUS_ERROR
                                          || currentStatus === UpgradeFile.UPGRADE_STATUS_BUSY

    function abortConfirmed(reply, target) {
        shell.popups.hideConfirm()
        if (reply !== "confirm")
            return
        abortTarget = target
        abortNextPage = target === "next" ? page.nextPageCompKeeper : null
        if (manualAbortRequested)
            return
        manualAbortRequested = true
        manualAbortAccepted = false
        jzkConnect.webClientFWUpgrAbort(shell.currentAutomationId())
    }
    // The navigation the user asked for before the abort, without asking again.
    function leaveAfterAbort() {
        transferRunning = false
        currentStatus = UpgradeFile.UPGRADE_STATUS_READY
        var target = abortTarget
        abortTarget = ""
        if (target === "next" && abortNextPage)
            page.nextPage(abortNextPage)
        else if (target === "home")
            page.homePage()
        else
            page.previousPage()
    }
    function cancelPressed() {
        if (showConfirmDialogBeforeNextPrev) {
            shell.popups.showConfirm(AppStrings.warning, AppStrings.fwUpgradeAbortConfirm, function(reply) {
                page.abortConfirmed(reply, "back")
            })
            return
        }
        jzkConnect.stopFwUpgradeStateRequest()
        page.previousPage()
    }
    function stateAnswer(status, progress, error) {
        currentStatus = status
        currentError = error
        progressValue = progress < 0 ? 0 : Math.min(100, progress)
        if (status === UpgradeFile.UPGRADE_STATUS_COMPLETE && error === UpgradeFile.UPGRADE_ERROR_NO_ERROR) {
            transferRunning = false
            // Polls already sent may still report COMPLETE: the board reboots once.
            if (rebootRequested)
                return
            rebootRequested = true
            jzkConnect.stopFwUpgradeStateRequest()
            jzkConnect.webClientFWUpgrRebootDevice(shell.currentAutomationId())
            return
        }
        if (status === UpgradeFile.UPGRADE_STATUS_ERROR || status === UpgradeFile.UPGRADE_STATUS_BUSY) {
            // Nothing is being sent any more: an abort under way has nothing left to stop.
            transferRunning = false
            if (manualAbortRequested) {
                manualAbortRequested = false
                abortTarget = ""
                jzkConnect.stopFwUpgradeStateRequest()
            }
            return
        }
        if (manualAbortRequested && manualAbortAccepted && status === UpgradeFile.UPGRADE_STATUS_READY) {
            manualAbortRequested = false
            jzkConnect.stopFwUpgradeStateRequest()
            shell.popups.showAlert(AppStrings.information, AppStrings.fwUpgradeAborted, function() { page.leaveAfterAbort() })
        }
    }

    onPagePushed: {
        if (!loadFileSent && !rebootRequested)
            jzkConnect.webClientFWUpgrAbort(shell.currentAutomationId())
    }
    onFooterButtonClicked: if (actionId === "cancel") cancelPressed()

    Component.onCompleted: footerModel.add("cancel", AppStrings.cancel, "cross_white.png", false)

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationFwUpgrAbortResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.fwUpgradeAbortError, null)
                // A refused manual abort leaves the transfer running; the user may ask again.
                page.manualAbortRequested = false
                page.abortTarget = ""
                return
            }
            if (page.manualAbortRequested) {
                page.manualAbortAccepted = true
                return
            }
            if (page.loadFileSent)
                return
            page.loadFileSent = true
            if (!jzkConnect.webClientFWUpgrLoadChosenFile(shell.currentAutomationId(), shell.selectedFwUpdateFilePath)) {
                shell.popups.showAlert(AppStrings.error, AppStrings.fwUpgradeDevloadError, null)
                return
            }
            jzkConnect.startFwUpgradeStateRequest(shell.currentAutomationId())
        }
        function onAutomationFwUpgrLoadFileResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.fwUpgradeDevloadError, null)
                return
            }
            page.transferRunning = !page.rebootRequested
            footerModel.setEnabled("cancel", true)
        }
        function onAutomationFwUpgrGetStateResponse(responseOk, status, progress, errorCode) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.fwUpgradeGetStateError, null)
                return
            }
            page.stateAnswer(status, progress, errorCode)
        }
        function onAutomationFwUpgrRebootDeviceResponse(responseOk) {
            // The gateway board can report a failure and still reboot.
            jzkConnect.stopFwUpgradeStateRequest()
            shell.popups.showAlert(AppStrings.information, AppStrings.fwUpgradeTerminated, function() { page.previousPage() })
        }
    }

    pageComponent: Item {
        ColumnLayout {
            anchors.centerIn: parent
            spacing: applicationInfo.itemsSpacingSmall
            CustomProgressBar {
                objectName: "fwUpgradeProgress"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: page.width * 0.6
                Layout.preferredHeight: 50 * applicationInfo.ratio
                minimumValue: 0
                maximumValue: 100
                value: page.progressValue
            }
            Text {
                objectName: "fwUpgradeStatus"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: page.width * 0.9
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: "Lato"
                font.pixelSize: applicationInfo.fontSizeMedium
                color: page.statusIsError ? applicationInfo.colors.errorTextColor : applicationInfo.colors.textColor
                text: page.statusLine
            }
        }
    }
}
