import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The codes collected from QR codes: read more, send them to the board, or clear them.
BasicPage {
    id: page
    objectName: "qrcodeMainPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.qrcodeMainPage
    pageSubHeaderComp: AutomationStatusHeader {}

    readonly property var collected: jzkConnect.qrcBoardUserListModel()
    property bool sending: false
    property int sendAnswers: 0

    function send() {
        if (collected.count === 0) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.noCodesToBeSent, null)
            return
        }
        shell.popups.showConfirm(AppStrings.warning, AppStrings.sendCodesConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showCustomParametersLoadingOverlay(shell.loadingOverlayAlias.defaultText, -1, true, false, false, true)
            page.setLoadingOverlayProgressBarLimits(0, Math.max(1, page.collected.count))
            page.setLoadingOverlayProgressBarValue(0)
            delay.run(function() {
                page.sending = true
                page.sendAnswers = 0
                page.setLoadingOverlayProgressBarLimits(0, Math.max(1, page.collected.count))
                if (!jzkConnect.startAddQRCodesBoardUsersToDevice() && page.sending)
                    page.sendFinished(false)
            })
        })
    }
    function sendFinished(ok) {
        sending = false
        page.hideLoadingOverlay()
        if (!ok)
            shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
        else if (shell.writeBoardUsersListToFile())
            shell.popups.showAlert(AppStrings.information, AppStrings.actionOk, null)
    }
    function clear() {
        shell.popups.showConfirm(AppStrings.warning, AppStrings.clearCodesConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply === "confirm")
                page.collected.reset()
        })
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationBuAddUserResponse(responseOk, userCode, userPosition) {
            if (!page.sending)
                return
            // The batch goes on after a refused code: the progress counts every answer.
            page.sendAnswers += 1
            page.setLoadingOverlayProgressBarValue(page.sendAnswers)
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
        }
        function onAutomationBuAddAllUsersResponse(responseOk) {
            if (page.sending)
                page.sendFinished(responseOk)
        }
    }

    pageComponent: Column {
        spacing: applicationInfo.itemsSpacingBig
        Repeater {
            model: [
                { id: "read", text: AppStrings.readQRcode, icon: "qrcode_big.png" },
                { id: "send", text: AppStrings.sendCodes, icon: "export_big2.png" },
                { id: "clear", text: AppStrings.clearCodes, icon: "trash_big.png" }
            ]
            ListBaseDelegate {
                objectName: "qrcodeAction_" + modelData.id
                width: page.width
                height: applicationInfo.rowDelegateHeightBig
                onClicked: {
                    if (modelData.id === "read")
                        page.goNext(shell.pageComponents().qrcodeAcquirePage)
                    else if (modelData.id === "send")
                        page.send()
                    else
                        page.clear()
                }
                rowComponent: ListDefaultDelegate {
                    objectName: "qrcodeActionLabel"
                    labelPixelSize: applicationInfo.fontSizeBig
                    iconTextSpacing: applicationInfo.itemsSpacingBig
                    leftIcon: modelData.icon
                    label: modelData.id === "send" && page.collected.count > 0
                           ? modelData.text + " (" + page.collected.count + ")" : modelData.text
                }
            }
        }
    }
}
