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
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.features
    pageSubHeaderComp: AutomationStatusHeader { showFwVersion: true }

    // What each feature opens: the page it goes to by the name of its component, after what must
    // be made first; the timers are read before their page is shown. Names, not components:
    // the table of the pages past the start is made when a row is first opened, not with
    // this page of the start.
    readonly property var featurePages: [
        { feature: shell.featureUsersStr, page: "boardUsersListNewSelectPage" },
        { feature: shell.featureCommandsStr, page: "boardCommandsPage" },
        { feature: shell.featureSettingsStr, page: "settingsCategoriesPage" },
        { feature: shell.featureTimersStr, open: function() { page.readTimers() } },
        { feature: shell.featurePasswordStr, page: "boardPasswordManagementPage" },
        { feature: shell.featureFwUpgradeStr, page: "boardFwUpgradeListPage",
          before: function() { jzkConnect.createUpgradeFilesModel(shell.currentSupportedAutomationBoardAlias()) } },
        { feature: shell.featureSafetyInputsStr, page: "safetyInputsPage" },
        { feature: shell.featureCommandInputsStr, page: "commandInputsPage" },
        { feature: shell.featureErrorsListStr, page: "errorsListPage" }
    ]

    function openFeature(name) {
        for (var i = 0; i < featurePages.length; ++i) {
            var row = featurePages[i]
            if (row.feature !== name)
                continue
            if (row.before)
                row.before()
            if (row.open)
                row.open()
            else
                goNext(shell.pageComponents()[row.page])
            return
        }
    }

    function readTimers() {
        showCustomTextLoadingOverlay(AppStrings.getTimersInProgress)
        delay.run(function() { jzkConnect.webClientTimersGetTimersInfo(shell.currentAutomationId()) })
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
                shell.popups.showAlert(AppStrings.error, AppStrings.automationTimersGetTimersInfoError, null)
                return
            }
            if (jzkConnect.timersListModel().usedTimers > 0) {
                jzkConnect.webClientTimersGetAllTimers(shell.currentAutomationId())
                return
            }
            page.hideLoadingOverlay()
            jzkConnect.timersListModel().reset()
            page.goNext(shell.pageComponents().timersListPage)
        }
        function onAutomationTimersGetAllTimersResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.automationTimersGetAllTimersError, null)
                return
            }
            page.goNext(shell.pageComponents().timersListPage)
        }
        function onAutomationClockWriteResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, shell.isReceiver() ? AppStrings.updateDateTimeErrorReceiver
                                                                        : AppStrings.updateDateTimeError, null)
        }
    }
}
