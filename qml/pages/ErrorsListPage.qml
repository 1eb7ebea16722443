import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The board's error history, the most recent first.
InfoListPage {
    id: page
    objectName: "errorsListPage"
    headerSubTitle: AppStrings.errorsList
    listModel: jzkConnect.errorsListModel()
    emptyText: AppStrings.emptyErrorsList
    readingText: AppStrings.getErrorsInProgress
    readRequest: function() { jzkConnect.webClientGetAutomationErrorsList(shell.currentAutomationId()) }
    rowIcon: "warning2.png"

    Connections {
        target: page.isLocked ? null : jzkConnect
        function onAutomationErrorsListResponse(responseOk) {
            page.hideLoadingOverlay()
            if (!responseOk)
                shell.popups.showAlert(AppStrings.error, AppStrings.retrieveErrorsListError, null)
        }
    }
}
