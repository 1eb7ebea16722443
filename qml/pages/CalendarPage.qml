import QtQuick 2.3
import QtQuick.Controls 1.2
import "../components"
import "../"

// The month calendar of the special-day form's date.
BasicPage {
    id: page
    objectName: "calendarPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.selectDate
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    property date selectedDate: shell.calendarStartDate

    // The form's date row takes day/month/year of the chosen date, without leading zeros.
    function confirmDate() {
        var d = page.selectedDate
        var value = d.getDate() + "/" + (d.getMonth() + 1) + "/" + d.getFullYear()
        var form = jzkConnect.timersSDAddModifyListModel()
        form.update(0, value)
        form.updateDescr(0, AppStrings.dateStr + ": " + jzkConnect.getFormattedDate(d.getDate(), d.getMonth() + 1, d.getFullYear()))
        page.goPrevious()
    }

    onFooterButtonClicked: {
        if (actionId === "confirm")
            confirmDate()
        else if (actionId === "cancel")
            page.goPrevious()
    }
    onEnterPressed: confirmDate()

    Component.onCompleted: {
        footerModel.add("confirm", AppStrings.confirm, "save.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }

    pageComponent: Calendar {
        objectName: "calendar"
        selectedDate: page.selectedDate
        onClicked: page.selectedDate = date
        onSelectedDateChanged: page.selectedDate = selectedDate
    }
}
