import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Dialogs 1.2
import JZKConnect 1.0
import "../components"
import "../delegates"
import "../js/utils.js" as Utils
import "../"

// The board's saved user lists: choose one (read the board, merge), create, rename, import,
// export and delete them.
BasicPage {
    id: page
    objectName: "boardUsersListNewSelectPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.selectUsersList
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    property var listModel: jzkConnect.boardUsersListListModel()
    // What the file dialog is open for: "import", "export" or "".
    property string pendingFileAction: ""
    property string pendingExportSource: ""
    readonly property string mergeFailedText: AppStrings.boardUsersMergeFailed

    function refreshFiles() {
        jzkConnect.createBoardUsersListListModel(shell.currentSupportedAutomationBoardAlias())
    }
    function openListPage(oldName, editMode) {
        jzkConnect.currNewUsersListName = ""
        shell.boardUsersListOldName = oldName
        shell.boardUsersListEditMode = editMode
        page.goNext(shell.pageComponents().boardUsersListAddPage)
    }
    function openFileDialog(action) {
        pendingFileAction = action
        fileDialogLoader.active = true
        var dialog = fileDialogLoader.item
        dialog.title = action === "import" ? AppStrings.importUsersList : AppStrings.exportUsersList
        dialog.selectExisting = action === "import"
        dialog.open()
    }
    function fileChosen(url) {
        var path = jzkConnect.localFilePath(url)
        var action = pendingFileAction
        pendingFileAction = ""
        if (path === "")
            return
        if (action === "export") {
            jzkConnect.exportBoardUsersList(pendingExportSource, path)
        } else if (action === "import") {
            importFile(path)
        }
    }
    function importFile(path) {
        var name = Utils.fileBaseName(path)
        var status = jzkConnect.checkBoardUsersListFileName(shell.currentSupportedAutomationBoardAlias(), name)
        if (status === JZKConnect.FILE_NAME_INVALID) {
            shell.popups.showAlert(AppStrings.error, AppStrings.badFileName, null)
        } else if (status === JZKConnect.FILE_NAME_ALREADY_EXISTS) {
            shell.popups.showAlert(AppStrings.error, AppStrings.userListExist, null)
        } else if (jzkConnect.importBoardUsersList(path)) {
            refreshFiles()
        }
    }
    function removeFile(row) {
        shell.popups.showConfirm(AppStrings.warning, AppStrings.removeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            if (!jzkConnect.removeBoardUsersListFile(row))
                shell.popups.showAlert(AppStrings.error, AppStrings.removeError, null)
        })
    }
    function chooseList(name) {
        jzkConnect.currNewUsersListName = name
        reader.start()
    }
    // After the board's users are read: put the list's names on them, then open the users or
    // the merge choices. A list that cannot be read is an error, never a merge: the merge page
    // could otherwise replace the board's users with nothing.
    function boardRead() {
        var result = jzkConnect.mergeBoardUsersList()
        if (result === JZKConnect.BU_MERGE_DONE) {
            if (shell.writeBoardUsersListToFile())
                page.goNext(shell.pageComponents().boardUsersListPage)
        } else if (result === JZKConnect.BU_MERGE_DONE_LISTS_DIFFER) {
            page.goNext(shell.pageComponents().boardUsersMergePage)
        } else {
            console.warn("Board users list " + jzkConnect.currNewUsersListName + " cannot be merged: " + result)
            shell.popups.showAlert(AppStrings.error, mergeFailedText, null)
        }
    }

    onPagePushed: refreshFiles()
    onPagePopped: refreshFiles()
    onFooterButtonClicked: {
        if (actionId === "newUsersList")
            openListPage("", false)
        else if (actionId === "importUsersList")
            openFileDialog("import")
    }

    Component.onCompleted: {
        footerModel.add("newUsersList", AppStrings.newList, "add.png")
        footerModel.add("importUsersList", AppStrings.importList, "import.png")
    }

    BoardUsersReader {
        id: reader
        page: page
        onFinished: if (ok) page.boardRead()
    }

    // Made only when first needed: opening it can stall on an unreachable (network) folder.
    Loader {
        id: fileDialogLoader
        active: false
        sourceComponent: FileDialog {
            objectName: "usersListFileDialog"
            // Lists come from and go to the user's own files; a folder that may not exist (the
            // documents one) would leave the dialog in the program's current folder.
            folder: shortcuts.home
            modality: Qt.WindowModal
            nameFilters: [AppStrings.boardUserListFiles + " (*.usr)", AppStrings.allFiles + " (*)"]
            selectedNameFilter: nameFilters[0]
            selectMultiple: false
            onAccepted: page.fileChosen(fileUrl)
            onRejected: {
                page.pendingFileAction = ""
                page.pendingExportSource = ""
            }
        }
    }

    pageComponent: Item {
        ListView {
            id: filesList
            objectName: "usersListFiles"
            anchors.fill: parent
            clip: true
            model: page.listModel
            delegate: ListBaseDelegate {
                objectName: "usersListFile_" + el_descr
                onClicked: page.chooseList(el_descr)
                rowComponent: ListDefaultDelegate {
                    label: el_descr
                    leftIcon: "list.png"
                    rightButton1Icon: "export_big.png"
                    rightButton2Icon: "edit.png"
                    rightButton3Icon: "trash.png"
                    onRightButton1Pressed: {
                        page.pendingExportSource = el_name
                        page.openFileDialog("export")
                    }
                    onRightButton2Pressed: page.openListPage(el_descr, true)
                    onRightButton3Pressed: page.removeFile(index)
                }
            }
        }
        CourtesyText {
            objectName: "courtesyText"
            visible: filesList.count === 0
            text: shell.isReceiver() ? AppStrings.noUsersListFilesReceiver : AppStrings.noUsersListFiles
        }
    }
}
