import QtQuick 2.3
import Automation 1.0
import "../components"
import "../"

// One button per command and output of the board; resets ask first.
SettingsBasicPage {
    id: page
    objectName: "boardCommandsPage"

    property int pressedRow: -1

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.commands
    pageSubHeaderComp: AutomationStatusHeader {}
    settingListModel: jzkConnect.commandListModel()
    state: "loading"

    function execute() {
        if (pressedRow < 0) {
            console.warn("Cannot exec action as index is not initialized!")
            return
        }
        var command = jzkConnect.commandListModel().get(pressedRow)
        jzkConnect.webClientAutomationAction(shell.currentAutomationId(), command.el_id,
                                             command.el_output_id, command.el_output_duration)
    }

    onPagePushed: {
        shell.stopAllStateRequestTimers()
        if (!shell.commandsStructureAlreadyAsked) {
            state = "loading"
            jzkConnect.webClientGetAutomationJZK(shell.currentAutomationId())
        } else {
            console.warn("WARNING: No need to ask for commands structure again!")
            state = "loaded"
            shell.restartAllStateRequestTimers()
        }
    }

    onButtonClicked: {
        pressedRow = actionIndex
        if (actionId >= Automation.SPECIAL_CMD_RESET_SW) {
            shell.popups.showConfirm(AppStrings.warning, AppStrings.actionConfirm, function(reply) {
                shell.popups.hideConfirm()
                if (reply === "confirm")
                    page.execute()
            })
            return
        }
        execute()
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationJZKResponse(responseOk) {
            if (!responseOk) {
                shell.popups.showAlert(AppStrings.error, AppStrings.automationDetailsError, null)
                return
            }
            shell.commandsStructureAlreadyAsked = true
            page.state = "loaded"
            shell.restartAllStateRequestTimers()
        }
        function onAutomationActionResponse(responseOk) {
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.automationActionError, null)
        }
    }
}
