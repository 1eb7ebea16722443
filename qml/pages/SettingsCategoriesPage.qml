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
    headerTitle: root.currentSupportedAutomationTitle()
    headerTitleIcon: root.currentSupportedAutomationClassIcon()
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
        "course": root.pageComponents().courseSettingPage,
        "times": root.pageComponents().timesSettingPage,
        "settings": root.pageComponents().settingsSettingPage,
        "service": root.pageComponents().serviceSettingPage,
        "mode": root.pageComponents().modeSettingPage,
        "outputs": root.pageComponents().outputsSettingPage,
        "safety": root.pageComponents().safetySettingPage,
        "command_inputs": root.pageComponents().commandInputsSettingPage,
        "light_signals": root.pageComponents().lightSignalsSettingPage
    })

    function initialized() {
        state = "loaded"
        root.restartAllStateRequestTimers()
    }

    Component.onCompleted: {
        footerModel.setProperty(0, "elText", AppStrings.importStr)
        footerModel.setProperty(1, "elText", AppStrings.exportStr)
    }

    // Only a push reads: coming back from a category page keeps what is shown.
    onPagePushed: {
        state = "loading"
        root.stopAllStateRequestTimers()
        root.jzkGetSettings()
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
            if (jzkConnect.createImportConfigModel(root.currentSupportedAutomationBoardAlias()) <= 0) {
                popupLayer.showAlert(AppStrings.information, AppStrings.noImportConfigFiles, null)
                return
            }
            goNext(root.pageComponents().importConfigPage)
        } else if (actionId === "exportConf") {
            goNext(root.pageComponents().exportConfigPage)
        }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationSettingsListResponse(responseOk) {
            if (!responseOk) {
                popupLayer.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            root.settingsStructureAlreadyAsked = true
            page.initialized()
        }
        function onAutomationGetPropertiesResponse(responseOk) {
            if (!responseOk) {
                popupLayer.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            page.initialized()
        }
    }
}
