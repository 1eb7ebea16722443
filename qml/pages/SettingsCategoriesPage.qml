import QtQuick 2.3
import "../components"
import "../"

// The board's setting categories: the settings are read when the page opens (the whole
// structure once per automation, then only the values), a row opens its category's page, and
// the footer exports or imports the board's configuration.
SettingsBasicPage {
    id: page
    objectName: "settingsCategoriesPage"

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.boardSettings
    pageSubHeaderComp: AutomationStatusHeader {}
    settingListModel: jzkConnect.settingCategoryListModel()
    state: "loading"
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "importConf"; elIcon: "import.png"; elEnabled: true }
        ListElement { elText: ""; elActionId: "exportConf"; elIcon: "export.png"; elEnabled: true }
    }

    readonly property var categoryPages: ({
        "course": shell.pageComponents().courseSettingPage,
        "times": shell.pageComponents().timesSettingPage,
        "settings": shell.pageComponents().settingsSettingPage,
        "service": shell.pageComponents().serviceSettingPage,
        "mode": shell.pageComponents().modeSettingPage,
        "outputs": shell.pageComponents().outputsSettingPage,
        "safety": shell.pageComponents().safetySettingPage,
        "command_inputs": shell.pageComponents().commandInputsSettingPage,
        "light_signals": shell.pageComponents().lightSignalsSettingPage
    })

    function initialized() {
        state = "loaded"
        shell.restartAllStateRequestTimers()
    }

    Component.onCompleted: {
        footerModel.setProperty(0, "elText", AppStrings.importStr)
        footerModel.setProperty(1, "elText", AppStrings.exportStr)
    }

    // Only a push reads: coming back from a category page keeps what is shown.
    onPagePushed: {
        state = "loading"
        shell.stopAllStateRequestTimers()
        shell.jzkGetSettings()
    }

    onRowClicked: {
        var target = categoryPages[paramName]
        if (target)
            goNext(target)
        else
            console.warn("WARNING: No page for the settings category " + paramName)
    }

    onFooterButtonClicked: {
        if (actionId === "importConf") {
            if (jzkConnect.createImportConfigModel(shell.currentSupportedAutomationBoardAlias()) <= 0) {
                shell.popups.showAlert(AppStrings.information, AppStrings.noImportConfigFiles, null)
                return
            }
            goNext(shell.pageComponents().importConfigPage)
        } else if (actionId === "exportConf") {
            goNext(shell.pageComponents().exportConfigPage)
        }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationSettingsListResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            shell.settingsStructureAlreadyAsked = true
            page.initialized()
        }
        function onAutomationGetPropertiesResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            page.initialized()
        }
    }
}
