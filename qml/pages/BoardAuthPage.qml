import QtQuick 2.3
import Setting 1.0
import "../components"
import "../"

// The board's 4-digit PIN, asked before anything else when the board requests it.
SettingsBasicPage {
    id: page
    objectName: "boardAuthPage"

    property string enteredPin: ""

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.authentication
    pageSubHeaderComp: AutomationStatusHeader {}
    state: "loaded"
    settingListModel: ListModel {
        id: pinModel
        ListElement { el_id: 0; el_name: "password"; el_descr: ""; el_type: Setting.TEXTEDIT; el_edit: true; el_value: "";
                      el_masked: true; el_numeric: true; el_maxlen: 4 }
    }
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "confirm"; elIcon: "user_small.png"; elEnabled: true }
    }

    // Four characters, a number from 0 to 9999, and the PIN the board reported.
    function pinAccepted(text) {
        if (text.length !== 4 || !/^[0-9]{4}$/.test(text))
            return false
        var n = parseInt(text, 10)
        return n >= 0 && n <= 9999 && n === jzkConnect.currAutomationPassword
    }

    function confirm() {
        if (!pinAccepted(enteredPin)) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.wrongPassword, null)
            return
        }
        shell.goToFeaturesPage()
    }

    Component.onCompleted: {
        pinModel.setProperty(0, "el_descr", shell.isReceiver() ? AppStrings.insertPasswordReceiver : AppStrings.insertPassword)
        footerModel.setProperty(0, "elText", AppStrings.confirm)
    }
    onTexteditTextChanged: if (paramName === "password") enteredPin = newValue
    onFooterButtonClicked: if (actionId === "confirm") confirm()
    onEnterPressed: confirm()
}
