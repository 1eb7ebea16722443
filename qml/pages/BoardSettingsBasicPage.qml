import QtQuick 2.3
import "../components"
import "../"

// One category of the board's settings: the changed values are saved in one request, then read
// back, so every page shows what the board now holds.
SettingsBasicPage {
    id: page

    objectName: "boardSettingsPage"

    property string category: ""
    property string saveLabel: AppStrings.save
    readonly property bool toBeSaved: !allControlsDisabled && settingListModel !== null
                                      && settingListModel.toBeSavedStr !== ""
    // Set while a save waits for its read-back, so only its answer ends it.
    property bool saveUnderWay: false

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: category
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "save"; elIcon: "save.png"; elEnabled: false }
    }
    showConfirmDialogBeforeNextPrev: toBeSaved
    confirmDialogMsg: AppStrings.discardParamsConfirm
    state: "loaded"

    function save() {
        var propsStr = settingListModel ? settingListModel.toBeSavedStr : ""
        if (propsStr === "")
            return
        saveUnderWay = true
        showLoadingOverlay()
        delay.run(function() { jzkConnect.webClientSetAutomationProperties(shell.currentAutomationId(), propsStr) })
    }

    function refreshRows() {
        if (settingListModel)
            settingListModel.handleAllDepends(true)
    }

    onToBeSavedChanged: footerModel.setProperty(0, "elEnabled", toBeSaved)
    onSaveLabelChanged: footerModel.setProperty(0, "elText", saveLabel)
    Component.onCompleted: {
        footerModel.setProperty(0, "elText", saveLabel)
        footerModel.setProperty(0, "elEnabled", toBeSaved)
        if (settingListModel)
            settingListModel.clearToBeSavedMap()
    }
    onPagePushed: refreshRows()
    onPagePopped: refreshRows()

    onCombo1Activated: {
        settingListModel.handleDepend(paramIndex, String(newValueId))
        handleToBeSavedParam(paramName, newValueId, oldValueId)
    }
    // Slider and switch rows, and the control overlay, all report here.
    onSliderValueChanged: handleToBeSavedParam(paramName, newValue, oldValue)

    onFooterButtonClicked: if (actionId === "save") save()
    onEnterPressed: {
        if (pageControlOverlayLoaderAlias.item && pageControlOverlayLoaderAlias.item.isShown) {
            Qt.inputMethod.hide()
            return
        }
        save()
    }
    onLoadingOverlayTimeout: {
        saveUnderWay = false
        shell.popups.showAlert(AppStrings.error, AppStrings.saveSettingsTimeout, null)
    }

    DelayedRequest { id: delay }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationSetPropertiesResponse(responseOk) {
            if (!page.saveUnderWay)
                return
            if (!responseOk) {
                page.saveUnderWay = false
                page.hideLoadingOverlay()
                shell.popups.showAlert(AppStrings.error, AppStrings.saveSettingsError, null)
                return
            }
            jzkConnect.webClientGetAutomationProperties(shell.currentAutomationId())
        }
        function onAutomationGetPropertiesResponse(responseOk) {
            if (!page.saveUnderWay)
                return
            page.saveUnderWay = false
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.retrieveSettingsError, null)
                return
            }
            page.settingListModel.clearToBeSavedMap()
            shell.popups.showAlert(AppStrings.information, AppStrings.actionOk, null)
        }
    }
}
