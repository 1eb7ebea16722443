import QtQuick 2.4
import QtQuick.Layouts 1.1
import "../components"
import "../"

// The chosen list and the board's memory differ: keep the merge, let the board take the list's
// users, or keep the board's users without the list's names.
BasicPage {
    id: page
    objectName: "boardUsersMergePage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: jzkConnect.currNewUsersListName + " - " + AppStrings.mergeUsersList
    pageSubHeaderComp: AutomationStatusHeader {}

    // The batch add of the list's users is under way; the progress counts its answers.
    property bool addingLocalUsers: false
    property int addAnswers: 0

    function askAndRun(choice) {
        // The board's users are removed only for a list that can be sent in their place.
        if (choice === 1 && !jzkConnect.canStartAddAllBoardUsersToDevice()) {
            console.warn("Board users list " + jzkConnect.currNewUsersListName + " has no users to send: the board is left as it is")
            shell.popups.showAlert(AppStrings.error, AppStrings.noCodesToBeSent, null)
            return
        }
        shell.popups.showConfirm(AppStrings.warning, AppStrings.actionConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            if (choice === 0) {
                if (shell.writeBoardUsersListToFile())
                    page.goNext(shell.pageComponents().boardUsersListPage)
            } else if (choice === 1) {
                useLocalUsers()
            } else if (choice === 2) {
                jzkConnect.boardUserListModel().emptyNames()
                if (shell.writeBoardUsersListToFile())
                    page.goNext(shell.pageComponents().boardUsersListPage)
            }
        })
    }
    function useLocalUsers() {
        page.showCustomParametersLoadingOverlay(AppStrings.actionInProgress, -1, true, false, false, true)
        page.setLoadingOverlayProgressBarLimits(0, 1)
        page.setLoadingOverlayProgressBarValue(0)
        delay.run(function() { jzkConnect.webClientBURemoveAllUsers(shell.currentAutomationId()) })
    }
    function batchFinished(ok) {
        addingLocalUsers = false
        page.hideLoadingOverlay()
        if (ok) {
            page.goNext(shell.pageComponents().boardUsersListPage)
            return
        }
        // Some of the list's users may be missing on the board, others stored: the list must show
        // what the board holds, so it is read again before the list is shown.
        batchFailed = true
        reader.start()
    }
    property bool batchFailed: false

    DelayedRequest { id: delay }

    BoardUsersReader {
        id: reader
        page: page
        onFinished: {
            if (!ok) {
                page.batchFailed = false
                return // the reader told why; the page stays
            }
            page.goNext(shell.pageComponents().boardUsersListPage)
            if (page.batchFailed)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            page.batchFailed = false
        }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationBuRemoveAllUsersResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
                page.hideLoadingOverlay()
                return
            }
            page.addingLocalUsers = true
            page.addAnswers = 0
            // An empty list ends inside the start, with its end signal.
            var started = jzkConnect.startAddAllBoardUsersToDevice()
            if (page.addingLocalUsers) {
                page.setLoadingOverlayProgressBarLimits(0, Math.max(1, jzkConnect.boardUserListModel().count))
                if (!started)
                    page.batchFinished(false)
            }
        }
        function onAutomationBuAddUserResponse(responseOk, userCode, userPosition) {
            if (!page.addingLocalUsers)
                return
            page.addAnswers += 1
            page.setLoadingOverlayProgressBarValue(page.addAnswers)
        }
        function onAutomationBuAddAllUsersResponse(responseOk) {
            if (page.addingLocalUsers)
                page.batchFinished(responseOk)
        }
    }

    pageComponent: Item {
        FontMetrics {
            id: choiceMetrics
            font.family: "Lato"
            font.pixelSize: applicationInfo.fontSizeBig
        }
        ColumnLayout {
            anchors.fill: parent
            spacing: applicationInfo.itemsSpacingMedium
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: message.paintedHeight + 100 * applicationInfo.ratio
                Text {
                    id: message
                    objectName: "mergeMessage"
                    anchors.centerIn: parent
                    width: parent.width - 100 * applicationInfo.ratio
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: "Lato"
                    font.pixelSize: applicationInfo.fontSizeBig
                    color: applicationInfo.colors.listCourtesyTextColor
                    text: shell.isReceiver() ? AppStrings.listDiffersSelectActionReceiver : AppStrings.listDiffersSelectAction
                }
            }
            Repeater {
                id: choices
                model: [
                    shell.isReceiver() ? AppStrings.useMergedUsersReceiver : AppStrings.useMergedUsers,
                    AppStrings.useLocalUsers,
                    shell.isReceiver() ? AppStrings.useBoardUsersReceiver : AppStrings.useBoardUsers
                ]
                // The three choices look alike in every language: as wide as the longest text
                // needs (within the window), all at the one size at which the longest fits.
                readonly property real hPadding: 20 * applicationInfo.ratio
                readonly property real widestText: {
                    // Read, so that the texts are measured again once the metrics have their font
                    // (advanceWidth alone binds to nothing).
                    var font = choiceMetrics.font
                    var widest = 1
                    for (var i = 0; i < model.length; ++i)
                        widest = Math.max(widest, choiceMetrics.advanceWidth(model[i]))
                    return widest
                }
                readonly property real buttonWidth: Math.min(page.width * 0.9,
                                                             Math.max(900 * applicationInfo.ratio, widestText + 2 * hPadding + 2))
                readonly property int textSize: Math.floor(applicationInfo.fontSizeBig
                                                           * Math.min(1, (buttonWidth - 2 * hPadding - 2) / widestText))
                CustomButton {
                    objectName: "mergeChoice" + index
                    Layout.alignment: Qt.AlignHCenter
                    buttonWidth: choices.buttonWidth
                    hPadding: choices.hPadding
                    text: modelData
                    labelPixelSize: choices.textSize
                    textColor: applicationInfo.colors.buttonSuccessTextColor
                    releasedColor: applicationInfo.colors.buttonCommandReleasedColor
                    pressedColor: applicationInfo.colors.buttonCommandPressedColor
                    disabledColor: applicationInfo.colors.buttonCommandDisabledColor
                    hoveredColor: applicationInfo.colors.buttonCommandHoveredColor
                    onClicked: page.askAndRun(index)
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
