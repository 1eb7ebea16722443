import QtQuick 2.3
import JZKConnect 1.0
import "../components"
import "../"

// The board's settings saved under a name, as an exported configuration of the board.
SettingsBasicPage {
    id: page
    objectName: "exportConfigPage"

    property string heldName: ""
    property bool exportUnderWay: false

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.exportConfig
    pageSubHeaderComp: AutomationStatusHeader {}
    settingListModel: jzkConnect.exportConfigListModel()
    state: "loaded"
    showConfirmDialogBeforeNextPrev: heldName.trim() !== ""
    confirmDialogMsg: AppStrings.discardExportConfirm
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "export"; elIcon: "export.png"; elEnabled: true }
    }

    function exportConfig() {
        var name = heldName.trim()
        var status = jzkConnect.checkExportedConfigFileName(shell.currentSupportedAutomationBoardAlias(), name)
        if (status === JZKConnect.FILE_NAME_OK) {
            goOn(name)
        } else if (status === JZKConnect.FILE_NAME_ALREADY_EXISTS) {
            shell.popups.showConfirm(AppStrings.warning, AppStrings.configFileNameExistOverwrite, function(reply) {
                shell.popups.hideConfirm()
                if (reply === "confirm")
                    page.goOn(name)
            })
        } else {
            shell.popups.showAlert(AppStrings.error, AppStrings.badFileName, null)
        }
    }

    function goOn(name) {
        exportUnderWay = true
        showCustomTextLoadingOverlay(AppStrings.exportConfigInProgress)
        delay.run(function() {
            jzkConnect.webClientGetAutomationProperties(shell.currentAutomationId(), true, name,
                                                        shell.currentSupportedAutomationBoardAlias())
        })
    }

    Component.onCompleted: footerModel.setProperty(0, "elText", AppStrings.exportStr)
    onTexteditTextChanged: if (paramName === "configName") heldName = newValue
    onFooterButtonClicked: if (actionId === "export") exportConfig()
    onEnterPressed: exportConfig()
    onLoadingOverlayTimeout: exportUnderWay = false

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationGetPropertiesResponse(responseOk) {
            if (!page.exportUnderWay || responseOk)
                return
            page.exportUnderWay = false
            page.hideLoadingOverlay()
            shell.popups.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
        }
        function onAutomationExportGetPropertiesResult(exportOk) {
            page.exportUnderWay = false
            page.hideLoadingOverlay()
            if (!exportOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.exportConfigError, null)
                return
            }
            page.heldName = ""
            shell.popups.showAlert(AppStrings.information, AppStrings.exportConfigOk, function(reply) {
                shell.popups.hideAlert()
                page.goPrevious()
            })
        }
    }
}
