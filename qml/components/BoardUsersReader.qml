import QtQuick 2.3
import "../"

// Reads the board's users into the board-user model: the counts first, then, only when the
// board holds any, the whole list. Answers are taken only while the owning page is current;
// finished(true) once the model holds the board's users, finished(false) after the alert.
Item {
    id: reader
    property var page: null
    property bool running: false
    signal finished(bool ok)

    function start() {
        running = true
        page.showCustomParametersLoadingOverlay(AppStrings.getUsersInProgress, -1, true, false, false, false)
        delay.run(function() { jzkConnect.webClientBUGetUsersInfo(shell.currentAutomationId()) })
    }
    function end(ok, message) {
        running = false
        page.hideLoadingOverlay()
        if (!ok)
            shell.popups.showAlert(AppStrings.error, message, null)
        finished(ok)
    }

    DelayedRequest { id: delay }

    Connections {
        target: (reader.running && reader.page && !reader.page.isLocked) ? jzkConnect : null
        function onAutomationBuGetUsersInfoResponse(responseOk) {
            if (!responseOk) {
                reader.end(false, AppStrings.automationBuGetUsersInfoError)
            } else if (jzkConnect.boardUserListModel().usedUsers > 0) {
                jzkConnect.webClientBUGetAllUsers(shell.currentAutomationId())
            } else {
                jzkConnect.boardUserListModel().reset()
                reader.end(true, "")
            }
        }
        function onAutomationBuGetAllUsersResponse(responseOk) { reader.end(responseOk, AppStrings.automationBuGetAllUsersError) }
    }
}
