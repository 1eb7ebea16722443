import QtQuick 2.3
import QtTest 1.1
import "../pages"

// The firmware-upgrade pages: the choice of a file, and the upgrade's state machine driven by
// the back end's answers (one reboot, an abort that ends only on READY, leaving asks first).
Item {
    width: 1280
    height: 800

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "FirmwareUpgrade"
        shell: pageShell
        readonly property int unknown: -20
        readonly property int ready: 0
        readonly property int devload: 1
        readonly property int complete: 2

        function statusText() { return item("fwUpgradeStatus") }
        function footerButton(action) { return item("footerButton_" + action) }

        // The upgrade page pushed, its first abort answered, the file accepted.
        function startUpgrade() {
            shell.selectedFwUpdateName = "PELIX_2_1"
            shell.selectedFwUpdateFilePath = "/data/firmwares/pelix/PELIX_2_1.upd"
            openPage(shell.boardFwUpgradePage, "boardFwUpgradePage")
            tryVerify(function() { return facade.called("webClientFWUpgrAbort") })
            compare(facade.callsOf("webClientFWUpgrAbort"), ["webClientFWUpgrAbort(1)"])
            verify(!footerButton("cancel").enabled)
            facade.automationFwUpgrAbortResponse(true)
            compare(facade.callsOf("startFwUpgradeStateRequest"), ["startFwUpgradeStateRequest(1)"])
            compare(facade.callsOf("webClientFWUpgrLoadChosenFile"), ["webClientFWUpgrLoadChosenFile(1,/data/firmwares/pelix/PELIX_2_1.upd)"])
            facade.automationFwUpgrLoadFileResponse(true)
            verify(footerButton("cancel").enabled)
        }

        function test_wholeUpgradeRebootsOnce_data() {
            return [
                { tag: "reboot answered ok", rebootOk: true },
                { tag: "reboot answered with a failure", rebootOk: false }
            ]
        }
        function test_wholeUpgradeRebootsOnce(data) {
            startUpgrade()
            facade.automationFwUpgrGetStateResponse(true, devload, 40, 0)
            compare(findChild(shell.page(), "fwUpgradeProgress").value, 40)
            compare(statusText().text, "Aggiornamento in corso, attendere prego...")
            facade.automationFwUpgrGetStateResponse(true, complete, 100, 0)
            // Polls sent before the stop still answer COMPLETE.
            facade.automationFwUpgrGetStateResponse(true, complete, 100, 0)
            compare(facade.callsOf("webClientFWUpgrRebootDevice"), ["webClientFWUpgrRebootDevice(1)"])
            compare(statusText().text, "Aggiornamento completato, reboot dispositivo in corso...")
            facade.automationFwUpgrRebootDeviceResponse(data.rebootOk)
            tryCompare(shell.popups.alertPopup, "message", "Aggiornamento terminato con successo.")
            compare(shell.page().objectName, "boardFwUpgradePage")
            okAlert()
            waitForPage("placeholderPage")
            compare(facade.callsOf("webClientFWUpgrAbort").length, 1)
        }

        function test_manualAbortLeavesOnlyOnReady() {
            startUpgrade()
            facade.automationFwUpgrGetStateResponse(true, devload, 30, 0)
            shell.page().goPrevious()
            tryCompare(shell.popups.confirmPopup, "message", "Aggiornamento in corso, vuoi veramente interromperlo?")
            confirmPopup()
            compare(facade.callsOf("webClientFWUpgrAbort").length, 2)
            // A state answer from before the abort still says READY: not the end of the abort.
            facade.automationFwUpgrGetStateResponse(true, ready, 0, 0)
            compare(shell.popups.alertPopup.state, "hidden")
            facade.automationFwUpgrAbortResponse(true)
            // The abort answer itself starts nothing new.
            compare(facade.callsOf("webClientFWUpgrLoadChosenFile").length, 1)
            facade.automationFwUpgrGetStateResponse(true, devload, 31, 0)
            compare(shell.popups.alertPopup.state, "hidden")
            facade.automationFwUpgrGetStateResponse(true, ready, 0, 0)
            tryCompare(shell.popups.alertPopup, "message", "Aggiornamento interrotto con successo.")
            compare(shell.page().objectName, "boardFwUpgradePage")
            okAlert()
            waitForPage("placeholderPage")
            compare(facade.callsOf("webClientFWUpgrRebootDevice").length, 0)
        }

        function test_refusedManualAbortKeepsTheTransfer() {
            startUpgrade()
            facade.automationFwUpgrGetStateResponse(true, devload, 30, 0)
            mouseClick(footerButton("cancel"))
            confirmPopup()
            facade.automationFwUpgrAbortResponse(false)
            tryCompare(shell.popups.alertPopup, "message", "Errore durante la pulizia dello stato aggiornamento.")
            okAlert()
            facade.automationFwUpgrGetStateResponse(true, ready, 0, 0)
            compare(shell.page().objectName, "boardFwUpgradePage")
            // Still running: leaving asks again.
            shell.page().goPrevious()
            tryCompare(shell.popups.confirmPopup, "state", "shown")
            cancelPopup()
            compare(shell.page().objectName, "boardFwUpgradePage")
        }

        function test_leavingAsksOnlyWhileSending_data() {
            return [
                { tag: "file accepted, no state yet", states: [], asks: true },
                { tag: "sending", states: [[1, 10, 0]], asks: true },
                { tag: "error reported", states: [[1, 10, 0], [-1, 10, -4]], asks: false },
                { tag: "service busy", states: [[3, 0, 0]], asks: false }
            ]
        }
        function test_leavingAsksOnlyWhileSending(data) {
            startUpgrade()
            for (var i = 0; i < data.states.length; ++i)
                facade.automationFwUpgrGetStateResponse(true, data.states[i][0], data.states[i][1], data.states[i][2])
            shell.page().goHome()
            if (data.asks) {
                tryCompare(shell.popups.confirmPopup, "state", "shown")
                cancelPopup()
                compare(shell.page().objectName, "boardFwUpgradePage")
                compare(facade.callsOf("webClientFWUpgrAbort").length, 1)
            } else {
                compare(shell.popups.confirmPopup.state, "hidden")
                waitForPage("placeholderPage")
                compare(facade.callsOf("webClientFWUpgrAbort").length, 1)
            }
        }

        function test_fileThatCannotBeLoaded() {
            facade.loadChosenResult = false
            shell.selectedFwUpdateFilePath = "/elsewhere/notes.txt"
            openPage(shell.boardFwUpgradePage, "boardFwUpgradePage")
            facade.automationFwUpgrAbortResponse(true)
            facade.loadChosenResult = true
            alertShows("Errore durante l'invio del file.")
            verify(!facade.called("startFwUpgradeStateRequest"))
            verify(!footerButton("cancel").enabled)
        }

        function test_errorShownInTheStatusLine() {
            startUpgrade()
            facade.automationFwUpgrGetStateResponse(true, -1, 12, -4)
            compare(statusText().text, "Errore durante l'aggiornamento: impossibile leggere il file.")
            compare(String(statusText().color), "#ff0000")
            // A failed state answer is only an alert.
            facade.automationFwUpgrGetStateResponse(false, unknown, -1, unknown)
            tryCompare(shell.popups.alertPopup, "message", "Errore durante la lettura dello stato aggiornamento.")
            compare(statusText().text, "Errore durante l'aggiornamento: impossibile leggere il file.")
        }

        function test_choiceAsksFirst_data() {
            return [
                { tag: "cancel stays", confirm: false, page: "boardFwUpgradeListPage" },
                { tag: "confirm opens the upgrade", confirm: true, page: "boardFwUpgradePage" }
            ]
        }
        function test_choiceAsksFirst(data) {
            facade.upgradeFiles.clear()
            facade.upgradeFiles.append({ el_name: "PELIX_2_1", el_filename_path: "/fw/PELIX_2_1.upd" })
            openPage(shell.boardFwUpgradeListPage, "boardFwUpgradeListPage")
            var row = item("upgradeFile_PELIX_2_1")
            verify(row)
            mouseClick(row)
            tryCompare(shell.popups.confirmPopup, "message", "Vuoi veramente procedere con l'aggiornamento?")
            compare(shell.selectedFwUpdateFilePath, "/fw/PELIX_2_1.upd")
            if (data.confirm) confirmPopup(); else cancelPopup()
            waitForPage(data.page)
        }

        function test_emptyListShowsItsText() {
            facade.upgradeFiles.clear()
            openPage(shell.boardFwUpgradeListPage, "boardFwUpgradeListPage")
            var text = findChild(shell.page(), "courtesyText")
            verify(text.visible)
            compare(text.text, "Non ci sono aggiornamenti disponibili per questa automazione.")
            verify(findChild(shell.page(), "footerButton_importFw") !== null)
        }

        // A firmware file comes from the user's own folders: the dialog opens in the home folder,
        // whatever the program's current folder is.
        function test_fileDialogOpensInTheHomeFolder() {
            openPage(shell.boardFwUpgradeListPage, "boardFwUpgradeListPage")
            mouseClick(findChild(shell.page(), "footerButton_importFw"))
            var dialog = findChild(shell.page(), "firmwareFileDialog")
            verify(dialog !== null)
            tryCompare(dialog, "visible", true)
            compare(String(dialog.folder), testHomeFolder)
            dialog.close()
        }
    }
}
