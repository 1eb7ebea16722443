import QtQuick 2.3
import JZKConnect 1.0
import "../components"
import "../delegates"
import "../"

// The board's exported configurations: one is applied to the board's settings in one save, or
// removed from the data folder.
BasicPage {
    id: page
    objectName: "importConfigPage"

    property string heldPath: ""
    property bool structureReadUnderWay: false
    property bool importUnderWay: false
    // Why the facade refused the file, as its configImportRefused told it.
    property string refusalText: ""

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.importConfig
    pageSubHeaderComp: AutomationStatusHeader {}

    function askImport(path) {
        heldPath = path
        shell.popups.showConfirm(AppStrings.information, AppStrings.importConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply === "confirm")
                page.startImport()
        })
    }

    function askRemove(row) {
        shell.popups.showConfirm(AppStrings.warning, AppStrings.removeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply === "confirm" && !jzkConnect.removeImportConfigFile(row))
                shell.popups.showAlert(AppStrings.error, AppStrings.removeError, null)
        })
    }

    function startImport() {
        showCustomTextLoadingOverlay(AppStrings.importConfigInProgress)
        if (!shell.settingsStructureAlreadyAsked) {
            // The nine setting models must exist before values can be applied to them.
            structureReadUnderWay = true
            jzkConnect.webClientGetAutomationSettingsList(shell.currentAutomationId())
            return
        }
        runImport()
    }

    function refusalMessage(refusal, setting, value, min, max) {
        if (refusal === JZKConnect.CONFIG_IMPORT_NOT_AN_INTEGER)
            return AppStrings.importNotAnInteger.arg(setting).arg(value)
        if (refusal === JZKConnect.CONFIG_IMPORT_OUT_OF_BOUNDS)
            return AppStrings.importOutOfBounds.arg(setting).arg(value).arg(min).arg(max)
        if (refusal === JZKConnect.CONFIG_IMPORT_NOT_A_CHOICE)
            return AppStrings.importNotAChoice.arg(setting).arg(value)
        if (refusal === JZKConnect.CONFIG_IMPORT_NOT_A_CONFIGURATION)
            return AppStrings.importNotAConfiguration
        return AppStrings.importError
    }

    function runImport() {
        refusalText = ""
        var result = jzkConnect.importConfigFromFile(heldPath)
        if (result === "ERROR") {
            hideLoadingOverlay()
            shell.popups.showAlert(AppStrings.error, refusalText !== "" ? refusalText : AppStrings.importError, null)
            return
        }
        if (result === "") {
            hideLoadingOverlay()
            console.warn("WARNING: The imported configuration has not changed any parameter (is the same)!")
            shell.popups.showAlert(AppStrings.information, AppStrings.importIsSame, null)
            return
        }
        importUnderWay = true
        jzkConnect.webClientSetAutomationProperties(shell.currentAutomationId(), result)
    }

    onLoadingOverlayTimeout: {
        structureReadUnderWay = false
        importUnderWay = false
    }

    pageComponent: Item {
        CustomScrollView {
            anchors.fill: parent
            ListView {
                objectName: "importList"
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: jzkConnect.importConfigListModel()
                delegate: ListBaseDelegate {
                    objectName: "importRow_" + model.el_descr
                    height: applicationInfo.rowDelegateHeightBig
                    onClicked: if (!page.isLocked) page.askImport(model.el_name)
                    rowComponent: ListDefaultDelegate {
                        label: model.el_descr
                        rightButton1Icon: "trash.png"
                        onRightButton1Pressed: page.askRemove(index)
                    }
                }
            }
        }
        CustomLabel {
            objectName: "emptyListLabel"
            anchors.centerIn: parent
            visible: jzkConnect.importConfigListModel().count === 0
            text: AppStrings.noImportConfigFiles
        }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        // Told while importConfigFromFile runs, before it answers "ERROR".
        function onConfigImportRefused(refusal, setting, value, min, max) {
            page.refusalText = page.refusalMessage(refusal, setting, value, min, max)
        }
        function onAutomationSettingsListResponse(responseOk) {
            if (!page.structureReadUnderWay)
                return
            page.structureReadUnderWay = false
            if (!responseOk) {
                page.hideLoadingOverlay()
                shell.popups.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            shell.settingsStructureAlreadyAsked = true
            page.runImport()
        }
        function onAutomationSetPropertiesResponse(responseOk) {
            if (!page.importUnderWay)
                return
            page.importUnderWay = false
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.saveSettingsError, null)
                return
            }
            jzkConnect.clearAllToBeSavedMaps()
            shell.popups.showAlert(AppStrings.information, AppStrings.importConfigOk, function(reply) {
                shell.popups.hideAlert()
                page.goPrevious()
            })
        }
    }
}
