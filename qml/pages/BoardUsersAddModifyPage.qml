import QtQuick 2.3
import Automation 1.0
import BoardUser 1.0
import "../components"
import "../"

// One board user: name, mode and transmitter model (and, for some shutter users, the code
// type), saved on the board and then in the list file.
SettingsBasicPage {
    id: page
    objectName: "boardUsersAddModifyPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: jzkConnect.currNewUsersListName + " - " + AppStrings.modifyUser
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }
    settingListModel: jzkConnect.boardUsersAddModifyListModel()

    function rowValue(id) {
        return settingListModel.getById(id).el_value
    }
    function save() {
        page.showCustomTextLoadingOverlay(AppStrings.modifyUserInProgress)
        delay.run(sendModify)
    }
    function sendModify() {
        var shutter = shell.currentAutomationClass() === Automation.SHUTTER
        var mode = shutter ? 0 : parseInt(rowValue(0), 10)
        var name = String(rowValue(1))
        var position = parseInt(rowValue(5), 10) - 1
        var models = settingListModel.itemsById(4, 0)
        var modelRow = models ? models.get(parseInt(rowValue(4), 10)) : null
        var modelText = modelRow ? modelRow.el_name : ""
        var users = jzkConnect.boardUserListModel()
        var user = users.get(jzkConnect.currBoardUserIndex)
        var code = user ? user.el_code : ""
        var codeType = user ? user.el_type : 0
        if (shutter && codeType !== BoardUser.CODE_TYPE_ROLLING && codeType !== BoardUser.CODE_TYPE_REX)
            codeType = users.getCodeTypeByIndex(parseInt(rowValue(3), 10))
        jzkConnect.webClientBUModifyUser(shell.currentAutomationId(), position, BoardUser.STATE_ACTIVE,
                                         mode, codeType, modelText, code, name)
    }

    onCombo1Activated: {
        if (paramName === "mode") {
            settingListModel.update(0, String(newValueId))
        } else if (paramName === "codeType") {
            settingListModel.update(3, String(newValueId))
            jzkConnect.updateBoardUsersCodeTypeDescrList(newValueId)
            settingListModel.update(4, "0")
        } else if (paramName === "codeTypeDescr") {
            settingListModel.update(4, String(newValueId))
        }
    }
    onTexteditTextChanged: {
        if (paramName === "userName")
            settingListModel.update(1, newValue)
    }
    onFooterButtonClicked: {
        if (actionId === "save")
            save()
        else if (actionId === "cancel")
            page.goPrevious()
    }
    onEnterPressed: save()

    Component.onCompleted: {
        footerModel.add("save", AppStrings.save, "save.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationBuModifyUserResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
                return
            }
            if (shell.writeBoardUsersListToFile())
                page.goPrevious()
        }
    }
}
