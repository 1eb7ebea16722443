import QtQuick 2.3
import JZKConnect 1.0
import Setting 1.0
import "../components"
import "../"

// The name of a new board-user list, or the new name of an existing one.
SettingsBasicPage {
    id: page
    objectName: "boardUsersListAddPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: shell.boardUsersListEditMode ? AppStrings.modifyListName : AppStrings.newList
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }
    settingListModel: nameModel

    property ListModel nameModel: ListModel { id: nameModel }

    function save() {
        var board = shell.currentSupportedAutomationBoardAlias()
        var name = jzkConnect.currNewUsersListName
        if (name === "") {
            shell.popups.showAlert(AppStrings.error, AppStrings.userListNameMustNotEmpty, null)
            return
        }
        var status = jzkConnect.checkBoardUsersListFileName(board, name)
        if (status === JZKConnect.FILE_NAME_INVALID) {
            shell.popups.showAlert(AppStrings.error, AppStrings.badFileName, null)
            return
        }
        if (status === JZKConnect.FILE_NAME_ALREADY_EXISTS) {
            shell.popups.showAlert(AppStrings.error, AppStrings.userListExist, null)
            return
        }
        if (shell.boardUsersListEditMode) {
            if (jzkConnect.renameBoardUsersList(board, shell.boardUsersListOldName, name))
                page.goPrevious()
            return
        }
        // A new list takes the board's users as they are.
        reader.start()
    }

    onTexteditTextChanged: {
        if (paramName === "newListName")
            jzkConnect.currNewUsersListName = String(newValue).trim()
    }
    onFooterButtonClicked: {
        if (actionId === "save")
            save()
        else if (actionId === "cancel")
            page.goPrevious()
    }
    onEnterPressed: save()

    Component.onCompleted: {
        nameModel.append({ el_id: 0, el_name: "newListName", el_type: Setting.TEXTEDIT, el_edit: true,
                           el_descr: shell.boardUsersListEditMode ? AppStrings.usersListName : AppStrings.newUsersListName,
                           el_value: shell.boardUsersListOldName, el_info: "", el_masked: false,
                           el_numeric: false, el_maxlen: 128, el_separator: "" })
        footerModel.add("save", AppStrings.save, "save.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }

    BoardUsersReader {
        id: reader
        page: page
        onFinished: {
            if (ok && shell.writeBoardUsersListToFile())
                page.goNext(shell.pageComponents().boardUsersListPage)
        }
    }
}
