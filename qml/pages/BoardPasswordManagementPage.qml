import QtQuick 2.3
import "../components"
import "../"

// The board's PIN and whether the board asks for it. The PIN is read on every visit; the form
// can be confirmed only once that read succeeded, so a write never rests on a stale PIN.
SettingsBasicPage {
    id: page
    objectName: "boardPasswordManagementPage"

    property bool pinRead: false
    property int pendingPin: -1
    property int pendingEnabled: -1

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.passwordManagement
    pageSubHeaderComp: AutomationStatusHeader {}
    settingListModel: jzkConnect.boardPasswordManListModel()
    state: "loading"
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "confirm"; elIcon: "save.png"; elEnabled: false }
        ListElement { elText: ""; elActionId: "cancel"; elIcon: "cross_white.png"; elEnabled: true }
    }

    function rowValue(id) {
        var row = settingListModel.getById(id)
        return row && row.el_value !== undefined ? String(row.el_value) : ""
    }

    function emptyPinFields() {
        settingListModel.update(1, "")
        settingListModel.update(2, "")
    }

    function applyEnabled(enabled) {
        settingListModel.setEditable(1, enabled === 1)
        settingListModel.setEditable(2, enabled === 1)
        if (enabled !== 1)
            emptyPinFields()
    }

    function readPin() {
        pinRead = false
        state = "loading"
        jzkConnect.webClientPasswordRead(shell.currentAutomationId())
    }

    function confirm() {
        if (!pinRead)
            return
        var e = parseInt(rowValue(0), 10)
        var n = rowValue(1)
        var c = rowValue(2)
        if (n !== c) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.passwordsDifferError, null)
            return
        }
        if (n !== "" && !/^[0-9]{4}$/.test(n)) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.badPassword, null)
            return
        }
        if (n === "" && e === 1) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.mustInsertNewPIN, null)
            return
        }
        var pin = n === "" ? jzkConnect.currAutomationPassword : parseInt(n, 10)
        if (pin < 0 || pin > 9999) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.badPassword, null)
            return
        }
        if (pin === jzkConnect.currAutomationPassword && e === jzkConnect.currAutomationPasswordEnabled) {
            emptyPinFields()
            shell.popups.showAlert(AppStrings.information, AppStrings.actionOk, null)
            return
        }
        pendingPin = pin
        pendingEnabled = e
        showCustomTextLoadingOverlay(AppStrings.loadingInProgress)
        delay.run(function() { jzkConnect.webClientPasswordWrite(shell.currentAutomationId(), page.pendingPin, page.pendingEnabled) })
        emptyPinFields()
    }

    onPinReadChanged: footerModel.setProperty(0, "elEnabled", pinRead)
    Component.onCompleted: {
        footerModel.setProperty(0, "elText", AppStrings.confirm)
        footerModel.setProperty(1, "elText", AppStrings.cancel)
    }
    onPagePushed: readPin()
    onPagePopped: readPin()

    onCombo1Activated: {
        if (paramName !== "passwordEnabled")
            return
        settingListModel.update(0, String(newValueId))
        applyEnabled(parseInt(newValueId, 10))
    }
    onTexteditTextChanged: {
        if (paramName === "newPassword")
            settingListModel.update(1, newValue)
        else if (paramName === "confirmNewPassword")
            settingListModel.update(2, newValue)
    }
    onFooterButtonClicked: {
        if (actionId === "confirm")
            confirm()
        else if (actionId === "cancel")
            goPrevious()
    }
    onEnterPressed: confirm()

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationPasswordReadResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.readAutomationPasswordError, null)
                return
            }
            page.settingListModel.update(0, String(jzkConnect.currAutomationPasswordEnabled))
            page.applyEnabled(jzkConnect.currAutomationPasswordEnabled)
            page.emptyPinFields()
            page.state = "loaded"
            page.pinRead = true
            shell.restartAllStateRequestTimers()
        }
        function onAutomationPasswordWriteResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.writeAutomationPasswordError, null)
                return
            }
            jzkConnect.currAutomationPasswordEnabled = page.pendingEnabled
            jzkConnect.currAutomationPassword = page.pendingPin
            page.emptyPinFields()
            shell.popups.showAlert(AppStrings.information, AppStrings.actionOk, null)
        }
    }
}
