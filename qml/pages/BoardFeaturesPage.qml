import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The home page of a connected automation: one row per feature of the board; a feature the
// board's firmware does not have yet shows the version it needs and cannot be opened.
BasicPage {
    id: page
    objectName: "boardFeaturesPage"

    stateRequestTimersEnabled: true
    headerTitle: root.currentSupportedAutomationTitle()
    headerTitleIcon: root.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.features
    pageSubHeaderComp: AutomationStatusHeader { showFwVersion: true }

    function openFeature(name) {
        if (name === root.featureUsersStr)
            goNext(root.pageComponents().boardUsersListNewSelectPage)
        else if (name === root.featureCommandsStr)
            goNext(root.pageComponents().boardCommandsPage)
        else if (name === root.featureSettingsStr)
            goNext(root.pageComponents().settingsCategoriesPage)
        else if (name === root.featureTimersStr)
            readTimers()
        else if (name === root.featurePasswordStr)
            goNext(root.pageComponents().boardPasswordManagementPage)
        else if (name === root.featureFwUpgradeStr) {
            jzkConnect.createUpgradeFilesModel(root.currentSupportedAutomationBoardAlias())
            goNext(root.pageComponents().boardFwUpgradeListPage)
        } else if (name === root.featureSafetyInputsStr)
            goNext(root.pageComponents().safetyInputsPage)
        else if (name === root.featureCommandInputsStr)
            goNext(root.pageComponents().commandInputsPage)
        else if (name === root.featureErrorsListStr)
            goNext(root.pageComponents().errorsListPage)
    }

    function readTimers() {
        showCustomTextLoadingOverlay(AppStrings.getTimersInProgress)
        delay.run(function() { jzkConnect.webClientTimersGetTimersInfo(root.currentAutomationId()) })
    }

    DelayedRequest { id: delay }

    pageComponent: CustomScrollView {
        ListView {
            objectName: "featuresList"
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: jzkConnect.featuresListModel()
            delegate: ListBaseDelegate {
                objectName: "featureRow_" + model.el_name
                height: applicationInfo.rowDelegateHeightBig
                clickable: model.el_supported === true
                onClicked: if (!page.isLocked && model.el_supported === true) page.openFeature(model.el_name)
                rowComponent: ListDefaultDelegate {
                    label: model.el_supported === true
                           ? model.el_descr
                           : model.el_descr + " (" + AppStrings.supportedFromVer + " " + model.el_min_fw_ver + ")"
                    labelElColor: model.el_supported === true ? applicationInfo.colors.listTextColor
                                                                : applicationInfo.colors.listSecondaryTextColor
                    leftIcon: model.el_icon !== undefined ? model.el_icon : ""
                    labelPixelSize: applicationInfo.fontSizeBig
                    iconTextSpacing: applicationInfo.itemsSpacingBig
                }
            }
        }
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationTimersGetTimersInfoResponse(responseOk) {
            if (!responseOk) {
                page.hideLoadingOverlay()
                popupLayer.showAlert(AppStrings.error, AppStrings.automationTimersGetTimersInfoError, null)
                return
            }
            if (jzkConnect.timersListModel().usedTimers > 0) {
                jzkConnect.webClientTimersGetAllTimers(root.currentAutomationId())
                return
            }
            page.hideLoadingOverlay()
            jzkConnect.timersListModel().reset()
            page.goNext(root.pageComponents().timersListPage)
        }
        function onAutomationTimersGetAllTimersResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                popupLayer.showAlert(AppStrings.error, AppStrings.automationTimersGetAllTimersError, null)
                return
            }
            page.goNext(root.pageComponents().timersListPage)
        }
        function onAutomationClockWriteResponse(responseOk) {
            if (!responseOk)
                popupLayer.showAlert(AppStrings.error, root.isReceiver() ? AppStrings.updateDateTimeErrorReceiver
                                                                        : AppStrings.updateDateTimeError, null)
        }
    }
}
