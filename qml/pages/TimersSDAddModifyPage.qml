import QtQuick 2.3
import TimerSD 1.0
import "../components"
import "../"

// One special day: its date (chosen in the calendar), its mode and, for a custom day, its
// period; saved on the board first.
TimeFormPage {
    id: page
    objectName: "timersSDAddModifyPage"
    headerSubTitle: shell.sdEditMode ? AppStrings.modifySD : AppStrings.addSD
    settingListModel: jzkConnect.timersSDAddModifyListModel()

    property var sent: null

    function openCalendar() {
        var parts = rowValue(0).split("/")
        var day = parseInt(parts[0], 10), month = parseInt(parts[1], 10), year = parseInt(parts[2], 10)
        if (!isNaN(day) && !isNaN(month) && !isNaN(year))
            shell.calendarStartDate = new Date(year, month - 1, day)
        else
            shell.calendarStartDate = new Date()
        page.goNext(shell.pageComponents().calendarPage)
    }
    function setMode(mode) {
        settingListModel.update(1, String(mode))
        var custom = mode === TimerSD.TIMERSD_MODE_CUSTOM
        if (!custom) {
            settingListModel.update(2, "00:00")
            settingListModel.update(3, "00:00")
        }
        settingListModel.setEditable(2, custom)
        settingListModel.setEditable(3, custom)
    }
    function save() {
        var values = { mode: parseInt(rowValue(1), 10), date: rowValue(0), start: rowValue(2), end: rowValue(3) }
        if (!checkTimeSlot(values.start, values.end))
            return
        sent = values
        var edit = shell.sdEditMode
        page.showCustomTextLoadingOverlay(edit ? AppStrings.modifySDInProgress : AppStrings.addSDInProgress)
        delay.run(function() {
            var id = shell.currentAutomationId()
            if (edit) {
                var position = jzkConnect.timersSDListModel().get(jzkConnect.currTimerSDIndex).el_position
                jzkConnect.webClientTimersModifySD(id, position, values.mode, values.date, values.start, values.end)
            } else {
                jzkConnect.webClientTimersAddSD(id, values.mode, values.date, values.start, values.end)
            }
        })
    }

    timeRowNames: ["startTime", "endTime"]
    onSaveRequested: save()
    onCombo1Activated: {
        if (paramName === "mode")
            setMode(parseInt(newValueId, 10))
    }
    onButtonClicked: {
        if (settingListModel.get(paramIndex).el_name === "date")
            openCalendar()
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationTimersAddSDResponse(responseOk, sdPosition) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
                return
            }
            var v = page.sent
            jzkConnect.timersSDListModel().insertAtMemPos(sdPosition, v.mode, v.date, v.start, v.end)
            page.goPrevious()
        }
        function onAutomationTimersModifySDResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else
                page.goPrevious()
        }
    }
}
