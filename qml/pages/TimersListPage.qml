import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The board's weekly timers: add, edit, remove one or all, and the way to the special days.
BasicPage {
    id: page
    objectName: "timersListPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.timersList
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    readonly property var timersModel: jzkConnect.timersListModel()
    property int removeRow: -1
    property int removePosition: -1

    function functionName(mode) {
        var modes = jzkConnect.timersAddModifyListModel().itemsById(0, 0)
        return modes ? modes.getNameById(mode) : ""
    }
    function openForm(editMode, row) {
        shell.timerEditMode = editMode
        jzkConnect.integrateTimersAddModifyModel(editMode, row)
        page.goNext(shell.pageComponents().timersAddModifyPage)
    }
    function removeAll() {
        if (timersModel.count === 0) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.noElementsToBeRemoved, null)
            return
        }
        shell.popups.showConfirm(AppStrings.information, AppStrings.removeAllTimersConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showCustomTextLoadingOverlay(AppStrings.removeTimersInProgress)
            delay.run(function() { jzkConnect.webClientTimersRemoveAllTimers(shell.currentAutomationId()) })
        })
    }
    function removeOne(row, position) {
        removeRow = row
        removePosition = position
        shell.popups.showConfirm(AppStrings.warning, AppStrings.removeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showCustomTextLoadingOverlay(AppStrings.removeTimerInProgress)
            delay.run(function() { jzkConnect.webClientTimersRemoveTimer(shell.currentAutomationId(), page.removePosition) })
        })
    }
    function readSpecialDays() {
        page.showCustomTextLoadingOverlay(AppStrings.getSDSInProgress)
        delay.run(function() { jzkConnect.webClientTimersGetSDInfo(shell.currentAutomationId()) })
    }

    onFooterButtonClicked: {
        if (actionId === "addTimer")
            openForm(false, -1)
        else if (actionId === "removeAllTimers")
            removeAll()
        else if (actionId === "jollyDays")
            readSpecialDays()
    }

    Component.onCompleted: {
        footerModel.add("addTimer", AppStrings.add, "add.png")
        footerModel.add("removeAllTimers", AppStrings.removeAll, "trash_small.png")
        footerModel.add("jollyDays", AppStrings.jollyDays, "special_small.png")
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationTimersRemoveAllTimersResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else
                page.timersModel.reset()
            page.hideLoadingOverlay()
        }
        function onAutomationTimersRemoveTimerResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else if (!page.timersModel.removeTimer(page.removeRow))
                console.warn("Cannot remove timer from local model at index " + page.removeRow)
            page.hideLoadingOverlay()
        }
        function onAutomationTimersGetSDInfoResponse(responseOk) {
            if (!responseOk) {
                page.hideLoadingOverlay()
                shell.popups.showAlert(AppStrings.error, AppStrings.automationTimersGetSDInfoError, null)
            } else if (jzkConnect.timersSDListModel().usedSD > 0) {
                jzkConnect.webClientTimersGetAllSD(shell.currentAutomationId())
            } else {
                page.hideLoadingOverlay()
                jzkConnect.timersSDListModel().reset()
                page.goNext(shell.pageComponents().timersSDListPage)
            }
        }
        function onAutomationTimersGetAllSDResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.automationTimersGetAllSDError, null)
            else
                page.goNext(shell.pageComponents().timersSDListPage)
        }
    }

    pageComponent: Item {
        ListView {
            id: timersList
            objectName: "timersList"
            anchors.fill: parent
            clip: true
            model: page.timersModel
            delegate: ListBaseDelegate {
                objectName: "timerRow_" + el_position
                onClicked: page.openForm(true, index)
                rowComponent: ListDefaultDelegate {
                    label: jzkConnect.getFormattedTime(el_shour, el_smin) + " - " + jzkConnect.getFormattedTime(el_ehour, el_emin)
                    label2: "<b>" + AppStrings.outputLabel + "</b>:&nbsp;" + page.functionName(el_mode)
                    label2RichText: true
                    leftIcon: "timer.png"
                    rightButton1Icon: "trash.png"
                    onRightButton1Pressed: page.removeOne(index, el_position)
                }
            }
        }
        CourtesyText {
            objectName: "courtesyText"
            visible: timersList.count === 0
            text: AppStrings.noConfiguredTimers
        }
    }
}
