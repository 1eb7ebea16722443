import QtQuick 2.3
import QtQuick.Controls 1.2
import "../components"
import "../delegates"
import "../"

// The board's users with the memory status: acquire, edit, remove one, the selected or all.
// The shell also shows it as the search results, over the filtered users.
BasicPage {
    id: page
    objectName: searchMode ? "boardUsersSearchResultsPage" : "boardUsersListPage"
    property bool searchMode: false
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: jzkConnect.currNewUsersListName + " - " + (searchMode ? AppStrings.searchResults : AppStrings.usersList)
    pageSubHeaderComp: AutomationStatusHeader {
        forceHideManeveurs: true
        showSearchButton: !page.searchMode
        showQRCodeButton: false
        onSearchPressed: page.goNext(shell.pageComponents().boardUsersSearchPage)
        onQrCodePressed: page.goNext(shell.pageComponents().qrcodeMainPage)
    }
    pageSubFooterComp: ProgressBarRow {
        objectName: "usersMemoryStatus"
        width: page.width
        label: AppStrings.usersMemoryStatus + " (" + page.usersModel.count + "/" + page.usersModel.maxUsers + ")"
        pbValue: page.usersModel.usedUsersPercentage
    }
    showFooter: !searchMode
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    readonly property var usersModel: jzkConnect.boardUserListModel()
    readonly property var shownModel: searchMode ? jzkConnect.boardUserListProxyModel() : usersModel
    property int removeRow: -1
    property int removePosition: -1

    function modeName(mode) {
        var modes = jzkConnect.boardUsersAddModifyListModel().itemsById(0, 0)
        return modes ? modes.getNameById(mode) : ""
    }
    function secondLine(position, mode, typeDescr) {
        var text = "<b>" + AppStrings.position + "</b>:&nbsp;" + (position + 1)
        var name = modeName(mode)
        if (name !== "")
            text += ",&nbsp;&nbsp;&nbsp;<b>" + AppStrings.outputLabel + "</b>:&nbsp;" + name
        return text + ",&nbsp;&nbsp;&nbsp;<b>" + AppStrings.userModelLabel + "</b>:&nbsp;" + typeDescr
    }
    function sourceRow(row) {
        return searchMode ? jzkConnect.boardUserListProxyModel().getSourceModelIndex(row) : row
    }
    function editUser(row) {
        shell.boardUserEditMode = true
        jzkConnect.integrateBoardUsersAddModifyModel(shell.currentAutomationClass(), true, row)
        page.goNext(shell.pageComponents().boardUsersAddModifyPage)
    }
    function updateRemoveButton() {
        if (usersModel.areThereSelectedUsers)
            footerModel.setAction(1, "removeSelectedUsers", AppStrings.removeSelected)
        else
            footerModel.setAction(1, "removeAllUsers", AppStrings.removeAll)
    }
    function showRemoveOverlay(text) {
        page.showCustomTextLoadingOverlay(text)
    }
    function acquire() {
        if (usersModel.maxUsers >= 0 && usersModel.count >= usersModel.maxUsers) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.maxUsersReached, null)
            return
        }
        page.showCustomParametersLoadingOverlay(AppStrings.acquireCodeInProgress, 20000, true, true, false, false)
        delay.run(function() { jzkConnect.webClientBUAcquireUser(shell.currentAutomationId()) })
    }
    function removeAll() {
        if (usersModel.count === 0) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.noElementsToBeRemoved, null)
            return
        }
        shell.popups.showConfirm(AppStrings.information,
                               shell.isReceiver() ? AppStrings.removeAllUsersConfirmReceiver : AppStrings.removeAllUsersConfirm,
                               function(reply) {
                                   shell.popups.hideConfirm()
                                   if (reply !== "confirm")
                                       return
                                   page.showRemoveOverlay(AppStrings.removeUsersInProgress)
                                   delay.run(function() { jzkConnect.webClientBURemoveAllUsers(shell.currentAutomationId()) })
                               })
    }
    function removeSelected() {
        shell.popups.showConfirm(AppStrings.information,
                               shell.isReceiver() ? AppStrings.removeSelectedUsersConfirmReceiver : AppStrings.removeSelectedUsersConfirm,
                               function(reply) {
                                   shell.popups.hideConfirm()
                                   if (reply !== "confirm")
                                       return
                                   page.showRemoveOverlay(AppStrings.removeUsersInProgress)
                                   delay.run(function() { jzkConnect.webClientBURemoveSelectedUsers(shell.currentAutomationId()) })
                               })
    }
    function removeOne(row, position) {
        removeRow = row
        removePosition = position
        shell.popups.showConfirm(AppStrings.warning, AppStrings.removeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showRemoveOverlay(AppStrings.removeUserInProgress)
            delay.run(function() { jzkConnect.webClientBURemoveUser(shell.currentAutomationId(), page.removePosition) })
        })
    }

    onFooterButtonClicked: {
        if (actionId === "addUser")
            acquire()
        else if (actionId === "removeAllUsers")
            removeAll()
        else if (actionId === "removeSelectedUsers")
            removeSelected()
    }

    Component.onCompleted: {
        footerModel.add("addUser", AppStrings.acquire, "add.png")
        footerModel.add("removeAllUsers", AppStrings.removeAll, "trash_small.png")
        updateRemoveButton()
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.usersModel
        function onAreThereSelectedUsersChanged() { page.updateRemoveButton() }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationBuAcquireUserResponse(responseOk, duplicatedUserPosition, acquiredUserIndex) {
            page.hideLoadingOverlay()
            // A board that holds the code already refuses it and names its position.
            if (duplicatedUserPosition >= 0) {
                shell.popups.showAlert(AppStrings.error, AppStrings.duplicatedUserError + " " + (duplicatedUserPosition + 1), null)
            } else if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.noCodeInserted, null)
            } else if (acquiredUserIndex >= 0) {
                if (shell.writeBoardUsersListToFile())
                    page.editUser(acquiredUserIndex)
            }
        }
        function onAutomationBuRemoveAllUsersResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            } else {
                page.usersModel.reset()
                shell.writeBoardUsersListToFile()
            }
            page.hideLoadingOverlay()
        }
        function onAutomationBuRemoveSelectedUsersResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            } else {
                page.usersModel.removeSelectedUsers()
                shell.writeBoardUsersListToFile()
            }
            page.hideLoadingOverlay()
        }
        function onAutomationBuRemoveUserResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            } else if (page.usersModel.removeUser(page.removeRow)) {
                shell.writeBoardUsersListToFile()
            } else {
                console.warn("Cannot remove user from local model at index " + page.removeRow)
            }
            page.hideLoadingOverlay()
        }
    }

    pageComponent: Item {
        ListView {
            id: usersList
            objectName: "usersList"
            anchors.fill: parent
            clip: true
            model: page.shownModel
            delegate: ListBaseDelegate {
                id: userRow
                objectName: "userRow_" + el_mem_pos
                selectable: !page.searchMode
                isSelected: el_selected
                onClicked: page.editUser(page.sourceRow(index))
                rowComponent: ListDefaultDelegate {
                    label: el_name !== "" ? el_name : AppStrings.noNameSet
                    label2: page.secondLine(el_mem_pos, el_mode, el_type_descr)
                    label2RichText: true
                    leftIcon: "user.png"
                    selectable: !page.searchMode
                    selectableInteractive: !page.searchMode
                    isSelected: el_selected
                    rightButton1Icon: "trash.png"
                    onSelectedChanged: page.usersModel.setSelected(index, newSelected)
                    onRightButton1Pressed: page.removeOne(page.sourceRow(index), el_mem_pos)
                }
            }
        }
        CourtesyText {
            objectName: "courtesyText"
            visible: usersList.count === 0
            text: page.searchMode ? AppStrings.noSearchResults : AppStrings.noConfiguredUsers
        }
    }
}
