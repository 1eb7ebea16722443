import QtQuick 2.3
import BoardTimer 1.0
import "../components"
import "../js/utils.js" as Utils
import "../"

// One weekly timer: function, start and end time, week days; saved on the board first.
TimeFormPage {
    id: page
    objectName: "timersAddModifyPage"
    headerSubTitle: shell.timerEditMode ? AppStrings.modifyTimer : AppStrings.addTimer
    settingListModel: jzkConnect.timersAddModifyListModel()

    // The values sent, kept for the model insert on the board's answer.
    property var sent: null

    function save() {
        var values = { state: BoardTimer.STATE_ACTIVE, mode: parseInt(rowValue(0), 10),
                       start: rowValue(2), end: rowValue(1), mask: parseInt(rowValue(3), 10) }
        if (!checkTimeSlot(values.start, values.end))
            return
        sent = values
        var edit = shell.timerEditMode
        page.showCustomTextLoadingOverlay(edit ? AppStrings.modifyTimerInProgress : AppStrings.addTimerInProgress)
        delay.run(function() {
            var id = shell.currentAutomationId()
            if (edit) {
                var position = jzkConnect.timersListModel().get(jzkConnect.currTimerIndex).el_position
                jzkConnect.webClientTimersModifyTimer(id, position, values.state, values.mode, values.start, values.end, values.mask)
            } else {
                jzkConnect.webClientTimersAddTimer(id, values.state, values.mode, values.start, values.end, values.mask)
            }
        })
    }

    onSaveRequested: save()
    onCombo1Activated: {
        if (paramName === "mode")
            settingListModel.update(0, String(newValueId))
    }
    onMultiSelectChanged: {
        if (paramName === "dayOfWeek")
            settingListModel.update(3, String(Utils.toggledMask(rowValue(3), selectIndex, newSelectValue)))
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationTimersAddTimerResponse(responseOk, timerPosition) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
                return
            }
            var v = page.sent
            jzkConnect.timersListModel().insertAtMemPos(timerPosition, v.state, v.mode, v.start, v.end, v.mask)
            page.goPrevious()
        }
        function onAutomationTimersModifyTimerResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else
                page.goPrevious()
        }
    }
}
