import QtQuick 2.3
import QtTest 1.1
import "../pages"

// What ends a page's wait besides its answer (a request lost in transport), a failed batch of
// board users that leaves the board holding part of the list, and the manual without a viewer.
Item {
    width: 1280
    height: 800

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "PageWaits"
        shell: pageShell

        function fillUsers(positions) {
            facade.usersModel.clear()
            for (var i = 0; i < positions.length; ++i)
                facade.usersModel.addUser(positions[i], "user" + positions[i])
        }
        // The merge page's "use local data", confirmed: the board's users removed first.
        function useLocalData() {
            fillUsers([0, 1, 2, 3])
            openPage(shell.boardUsersMergePage, "boardUsersMergePage")
            mouseClick(item("mergeChoice1"))
            confirmPopup()
            waitForCall("webClientBURemoveAllUsers")
            verify(shell.loadingOverlayAlias.isShown)
        }

        function test_lostRequestEndsTheWait_data() {
            return [
                { tag: "the awaited request", msgId: "automation_bu_remove_all_users", ends: true },
                { tag: "another request of the page", msgId: "automation_bu_remove_user", ends: true },
                { tag: "a state poll", msgId: "automation_state", ends: false },
                { tag: "an add of the batch (answered by the facade)", msgId: "automation_bu_add_user", ends: false }
            ]
        }
        function test_lostRequestEndsTheWait(data) {
            useLocalData()
            facade.webClientReplyError("Connection refused", 1, data.msgId, "")
            compare(shell.loadingOverlayAlias.isShown, !data.ends)
            if (data.ends) {
                alertShows("Errore di comunicazione: Connection refused")
                compare(shell.page().objectName, "boardUsersMergePage")
                verify(!facade.called("startAddAllBoardUsersToDevice"))
            } else {
                compare(shell.popups.alertPopup.state, "hidden")
            }
        }

        // A page not on top does not take the loss for its own.
        function test_lostRequestOfACoveredPageLeavesTheOverlay() {
            useLocalData()
            shell.stack.push(shell.placeholderPage)
            waitForPage("placeholderPage")
            shell.loadingOverlayAlias.showCustomParameters("x", -1, true, false, false, false)
            facade.webClientReplyError("Connection refused", 1, "automation_bu_remove_all_users", "")
            verify(shell.loadingOverlayAlias.isShown)
            compare(shell.popups.alertPopup.state, "hidden")
        }

        function test_failedBatchShowsWhatTheBoardHolds_data() {
            return [
                { tag: "board holds some", used: 1, readOk: true },
                { tag: "board holds none", used: 0, readOk: true },
                { tag: "board read fails", used: 1, readOk: false }
            ]
        }
        function test_failedBatchShowsWhatTheBoardHolds(data) {
            useLocalData()
            facade.automationBuRemoveAllUsersResponse(true)
            verify(facade.called("startAddAllBoardUsersToDevice"))
            facade.automationBuAddUserResponse(true, "c0", 0)
            facade.automationBuAddUserResponse(false, "c1", -1)
            facade.automationBuAddAllUsersResponse(false)
            // The model holds the list's users, not the board's: the board is read again.
            waitForCall("webClientBUGetUsersInfo")
            compare(shell.page().objectName, "boardUsersMergePage")
            facade.usersModel.usedUsers = data.used
            if (!data.readOk) {
                facade.automationBuGetUsersInfoResponse(false)
                alertShows("Impossibile leggere le informazioni degli utenti.")
                compare(shell.page().objectName, "boardUsersMergePage")
                return
            }
            if (data.used > 0) {
                facade.automationBuGetUsersInfoResponse(true)
                compare(facade.callsOf("webClientBUGetAllUsers"), ["webClientBUGetAllUsers(1)"])
                fillUsers([0])
                facade.automationBuGetAllUsersResponse(true)
            } else {
                facade.automationBuGetUsersInfoResponse(true)
            }
            waitForPage("boardUsersListPage")
            alertShows("Impossibile completare l'operazione.")
            compare(facade.usersModel.count, data.used)
            verify(!facade.called("writeBoardUsersListToFile"))
        }

        function test_manualWithoutAViewer_data() {
            return [
                { tag: "opened", opened: true },
                { tag: "no program for PDF files", opened: false }
            ]
        }
        function test_manualWithoutAViewer(data) {
            facade.manualResult = data.opened
            openPage(shell.placeholderPage, "placeholderPage").headerShowInfoButton = true
            waitForRendering(shell)
            mouseClick(item("headerInfoButton"))
            compare(facade.callsOf("showManual").length, 1)
            if (data.opened) {
                compare(shell.popups.alertPopup.state, "hidden")
            } else {
                tryCompare(shell.popups.alertPopup, "state", "shown")
                compare(shell.popups.alertPopup.title, "Errore")
                verify(shell.popups.alertPopup.message.indexOf("/data/docs/AppManual.pdf") > 0,
                       shell.popups.alertPopup.message)
            }
            facade.manualResult = true
        }
    }
}
