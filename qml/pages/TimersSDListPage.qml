import QtQuick 2.3
import TimerSD 1.0
import "../components"
import "../delegates"
import "../"

// The board's special days: add, edit, remove one or all.
BasicPage {
    id: page
    objectName: "timersSDListPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.sdList
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    readonly property var sdModel: jzkConnect.timersSDListModel()
    property int removeRow: -1
    property int removePosition: -1

    function secondLine(mode, sHour, sMin, eHour, eMin) {
        var text = "<b>" + AppStrings.modeStr + "</b>:&nbsp;" + sdModel.getModeStr(mode)
        if (mode === TimerSD.TIMERSD_MODE_CUSTOM)
            text += ",&nbsp;&nbsp;&nbsp;<b>" + AppStrings.periodStr + "</b>:&nbsp;"
                    + jzkConnect.getFormattedTime(sHour, sMin) + " - " + jzkConnect.getFormattedTime(eHour, eMin)
        return text
    }
    function openForm(editMode, row) {
        shell.sdEditMode = editMode
        jzkConnect.createTimersSDAddModifyModel(editMode, row)
        page.goNext(shell.pageComponents().timersSDAddModifyPage)
    }
    function removeAll() {
        if (sdModel.count === 0) {
            shell.popups.showAlert(AppStrings.warning, AppStrings.noElementsToBeRemoved, null)
            return
        }
        shell.popups.showConfirm(AppStrings.information, AppStrings.removeAllSDConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showCustomTextLoadingOverlay(AppStrings.removeSDSInProgress)
            delay.run(function() { jzkConnect.webClientTimersRemoveAllSD(shell.currentAutomationId()) })
        })
    }
    function removeOne(row, position) {
        removeRow = row
        removePosition = position
        shell.popups.showConfirm(AppStrings.warning, AppStrings.removeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply !== "confirm")
                return
            page.showCustomTextLoadingOverlay(AppStrings.removeSDInProgress)
            delay.run(function() { jzkConnect.webClientTimersRemoveSD(shell.currentAutomationId(), page.removePosition) })
        })
    }

    onFooterButtonClicked: {
        if (actionId === "addSD")
            openForm(false, -1)
        else if (actionId === "removeAllSD")
            removeAll()
    }

    Component.onCompleted: {
        footerModel.add("addSD", AppStrings.add, "add.png")
        footerModel.add("removeAllSD", AppStrings.removeAll, "trash_small.png")
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationTimersRemoveAllSDResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else
                page.sdModel.reset()
            page.hideLoadingOverlay()
        }
        function onAutomationTimersRemoveSDResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.actionError, null)
            else if (!page.sdModel.removeSD(page.removeRow))
                console.warn("Cannot remove SD from local model at index " + page.removeRow)
            page.hideLoadingOverlay()
        }
    }

    pageComponent: Item {
        ListView {
            id: sdList
            objectName: "sdList"
            anchors.fill: parent
            clip: true
            model: page.sdModel
            delegate: ListBaseDelegate {
                objectName: "sdRow_" + el_position
                onClicked: page.openForm(true, index)
                rowComponent: ListDefaultDelegate {
                    label: jzkConnect.getFormattedDate(el_day, el_month, el_year + 2000)
                    label2: page.secondLine(el_mode, el_shour, el_smin, el_ehour, el_emin)
                    label2RichText: true
                    leftIcon: "special.png"
                    rightButton1Icon: "trash.png"
                    onRightButton1Pressed: page.removeOne(index, el_position)
                }
            }
        }
        CourtesyText {
            objectName: "courtesyText"
            visible: sdList.count === 0
            text: AppStrings.noConfiguredSD
        }
    }
}
