import QtQuick 2.3
import "../components"
import "../"

// Search of the board's users by name, by memory position, or by a code read from a
// transmitter without storing it.
SettingsBasicPage {
    id: page
    objectName: "boardUsersSearchPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: jzkConnect.currNewUsersListName + " - " + AppStrings.searchUsers
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }
    settingListModel: jzkConnect.boardUsersSearchListModel()

    readonly property int byName: 0
    readonly property int byPosition: 1
    readonly property int byCode: 2

    function criterion() {
        return parseInt(settingListModel.getById(0).el_value, 10)
    }
    function criterionName(id) {
        var entries = settingListModel.itemsById(0, 0)
        return entries ? entries.getNameById(id) : ""
    }
    function setCriterion(id) {
        settingListModel.update(0, String(id))
        settingListModel.update(1, "")
        settingListModel.setEditable(1, id !== byCode)
        settingListModel.updateDescr(1, id === byCode ? "" : criterionName(id))
    }
    function showResults() {
        setCriterion(byName)
        page.goNext(shell.pageComponents().boardUsersSearchResultsPage)
    }
    function search() {
        var by = criterion()
        var value = String(settingListModel.getById(1).el_value)
        if (value === "" && by !== byCode) {
            shell.popups.showAlert(AppStrings.error, AppStrings.valueMustNotEmpty, null)
            return
        }
        var proxy = jzkConnect.boardUserListProxyModel()
        if (by === byName) {
            proxy.filterByName(value)
            showResults()
        } else if (by === byPosition) {
            // Positions are shown from 1; a value that is no number matches nothing.
            var n = /^\s*\d+\s*$/.test(value) ? parseInt(value, 10) - 1 : -1
            proxy.filterByMemPos(n)
            showResults()
        } else if (by === byCode) {
            page.showCustomParametersLoadingOverlay(AppStrings.acquireCodeInProgress, 20000, true, true, false, false)
            delay.run(function() { jzkConnect.webClientBUAcquireGhostUser(shell.currentAutomationId()) })
        }
    }

    onCombo1Activated: {
        if (paramName === "searchFor")
            setCriterion(parseInt(newValueId, 10))
    }
    onTexteditTextChanged: {
        if (paramName === "searchValue")
            settingListModel.update(1, newValue)
    }
    onFooterButtonClicked: {
        if (actionId === "search")
            search()
        else if (actionId === "cancel")
            page.goPrevious()
    }
    onEnterPressed: search()

    Component.onCompleted: {
        footerModel.add("search", AppStrings.search, "search.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationBuAcquireGhostUserResponse(responseOk, ghostUserCodeType, ghostUserCode, ghostUserPosition) {
            page.hideLoadingOverlay()
            // A code the board holds already is refused with its position: that is the user sought.
            if (!responseOk && ghostUserPosition < 0) {
                shell.popups.showAlert(AppStrings.error, AppStrings.noCodeInserted, null)
                return
            }
            jzkConnect.boardUserListProxyModel().filterByMemPos(ghostUserPosition)
            page.showResults()
        }
    }
}
