import QtQuick 2.3
import "../components"
import "../"

// The application's own settings: the device id the program opens, and the serial port and
// speed of the back end's link; a serial change is saved by the back end, which then restarts.
SettingsBasicPage {
    id: page
    objectName: "appSettingsPage"

    // The device id picked and not saved yet, -1 none.
    property int heldDeviceId: -1
    property string heldSerialStr: ""
    property bool serialAnswerAwaited: false

    headerTitle: AppStrings.appSettings
    headerShowMenuButton: false
    headerShowInfoButton: true
    headerShowNotConnectedWarning: false
    supportPageLoadingOverlay: false
    settingListModel: jzkConnect.appSettingsListModel()
    state: "loaded"
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "save"; elIcon: "save.png"; elEnabled: true }
    }

    function firstWord(text) {
        var s = String(text)
        var blank = s.indexOf(" ")
        return blank < 0 ? s : s.substring(0, blank)
    }

    function save() {
        var propsStr = settingListModel.getToBeSavedStr()
        if (propsStr === "" && heldDeviceId < 0)
            return
        heldSerialStr = propsStr
        showLoadingOverlay()
        delay.run(function() { page.sendSave() })
    }

    function sendSave() {
        serialAnswerAwaited = false
        if (heldSerialStr !== "")
            serialAnswerAwaited = jzkConnect.webClientSetSerialConfig(heldSerialStr)
        if (heldDeviceId >= 0) {
            var id = heldDeviceId
            heldDeviceId = -1
            appSettings.jzkDeviceId = id
            settingListModel.update(2, String(id))
            if (!serialAnswerAwaited && heldSerialStr === "")
                hideLoadingOverlay()
        }
        // A refused serial request gets no answer: the overlay ends at its time-out.
    }

    Component.onCompleted: footerModel.setProperty(0, "elText", AppStrings.save)
    onFooterButtonClicked: if (actionId === "save") save()
    onEnterPressed: save()

    onCombo1Activated: {
        if (paramName === "logicId") {
            heldDeviceId = parseInt(newValueText, 10)
            return
        }
        var newText = newValueText
        var oldText = oldValueText
        if (paramName === "Baudrate") {
            newText = firstWord(newText)
            oldText = firstWord(oldText)
        }
        handleToBeSavedParam(paramName, newText, oldText)
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onSetSerialConfigResponse(responseOk) {
            page.serialAnswerAwaited = false
            page.heldSerialStr = ""
            if (responseOk)
                page.settingListModel.clearToBeSavedMap()
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.saveSettingsError, null)
                return
            }
            jzkConnect.restartJZKServices()
        }
    }
}
