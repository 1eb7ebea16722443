import QtQuick 2.3
import "../components"
import "../js/utils.js" as Utils
import "../"

// The base of the timer and special-day forms: the hours and minutes combos of the time rows,
// the time-slot check, and the save and cancel footer.
SettingsBasicPage {
    id: form
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    // The names of the two time rows of the form.
    property var timeRowNames: ["startTime", "endTime"]
    signal saveRequested()

    function rowValue(id) {
        return String(settingListModel.getById(id).el_value)
    }
    function rowId(paramIndex) {
        return settingListModel.get(paramIndex).el_id
    }
    // A time row's hours (part 0) or minutes (part 1) take the picked entry's text; the form's
    // values are sent as a whole on save, so nothing is marked to be saved.
    function updateTimePart(paramName, paramIndex, text, part) {
        if (timeRowNames.indexOf(paramName) < 0)
            return false
        settingListModel.update(rowId(paramIndex), text, false, part)
        return true
    }
    // False, after the alert, when the slot ends before it starts (equal times pass).
    function checkTimeSlot(start, end) {
        if (Utils.compareTimeStr(start, end) > 0) {
            shell.popups.showAlert(AppStrings.error, AppStrings.badTimeSlotError, null)
            return false
        }
        return true
    }

    onCombo1Activated: updateTimePart(paramName, paramIndex, newValueText, 0)
    onCombo2Activated: updateTimePart(paramName, paramIndex, newValueText, 1)
    onFooterButtonClicked: {
        if (actionId === "save")
            saveRequested()
        else if (actionId === "cancel")
            form.goPrevious()
    }
    onEnterPressed: saveRequested()

    Component.onCompleted: {
        footerModel.add("save", AppStrings.save, "save.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }
}
