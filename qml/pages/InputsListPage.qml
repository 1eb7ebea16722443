import QtQuick 2.3
import InputListModel 1.0
import "../components"
import "../delegates"
import "../"

// The state of the board's safety inputs or of its command inputs, read on every visit.
InfoListPage {
    id: page
    objectName: inputsType === InputListModel.SAFETY_INPUTS ? "safetyInputsPage" : "commandInputsPage"

    property int inputsType: InputListModel.SAFETY_INPUTS

    headerSubTitle: inputsType === InputListModel.SAFETY_INPUTS ? AppStrings.safetyInputsState : AppStrings.commandInputsState
    listModel: inputsType === InputListModel.SAFETY_INPUTS ? jzkConnect.safetyInputsListModel() : jzkConnect.commandInputsListModel()
    emptyText: AppStrings.emptyInputsStateList
    readingText: AppStrings.getInputsInProgress
    readRequest: function() {
        if (inputsType === InputListModel.SAFETY_INPUTS)
            jzkConnect.webClientGetAutomationSafety(shell.currentAutomationId())
        else
            jzkConnect.webClientGetAutomationCommandInputs(shell.currentAutomationId())
    }
    rowKind: "status"

    function answered(responseOk) {
        page.hideLoadingOverlay()
        if (!responseOk)
            shell.popups.showAlert(AppStrings.error, AppStrings.retrieveInputsStateError, null)
    }

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationSafetyInputsResponse(responseOk) { if (page.inputsType === InputListModel.SAFETY_INPUTS) page.answered(responseOk) }
        function onAutomationCommandInputsResponse(responseOk) { if (page.inputsType === InputListModel.COMMAND_INPUTS) page.answered(responseOk) }
    }
}
