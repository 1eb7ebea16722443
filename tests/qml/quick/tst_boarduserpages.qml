import QtQuick 2.3
import QtTest 1.1
import "../pages"

// The board-user pages on a stand-in facade: choosing a list (board read, merge outcomes), the
// merge choices with the batch add's progress, acquisition, removal, search and list names.
Item {
    width: 1280
    height: 800

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "BoardUserPages"
        shell: pageShell

        function footerButton(action) { return item("footerButton_" + action) }
        function fillUsers(positions) {
            facade.usersModel.clear()
            for (var i = 0; i < positions.length; ++i)
                facade.usersModel.addUser(positions[i], "user" + positions[i])
            facade.usersModel.areThereSelectedUsers = false
        }
        function fillSearchForm() {
            var form = facade.searchForm
            form.clear()
            form.options = { 0: [[{ el_id: 0, el_name: "Nome" }, { el_id: 1, el_name: "Posizione" },
                                  { el_id: 2, el_name: "Acquisizione codice" }]] }
            form.addRow(0, "searchFor", 3, "Cerca per", "0", {})
            form.addRow(1, "searchValue", 5, "Nome", "", {})
        }

        function test_chosenListOpensByMergeOutcome_data() {
            return [
                { tag: "lists agree", used: 0, merge: 0, page: "boardUsersListPage", writes: 1, alert: "" },
                { tag: "lists differ", used: 2, merge: -1, page: "boardUsersMergePage", writes: 0, alert: "" },
                { tag: "list unreadable or empty", used: 2, merge: -3, page: "boardUsersListNewSelectPage", writes: 0,
                  alert: "La lista utenti selezionata non è leggibile o non contiene utenti." },
                { tag: "list file missing", used: 0, merge: -2, page: "boardUsersListNewSelectPage", writes: 0,
                  alert: "La lista utenti selezionata non è leggibile o non contiene utenti." }
            ]
        }
        function test_chosenListOpensByMergeOutcome(data) {
            facade.listFiles.clear()
            facade.listFiles.append({ el_descr: "site", el_name: "/data/usersLists/pelix/site.usr" })
            facade.mergeResult = data.merge
            fillUsers([0, 1])
            facade.usersModel.usedUsers = data.used
            openPage(shell.boardUsersListNewSelectPage, "boardUsersListNewSelectPage")
            verify(facade.called("createBoardUsersListListModel"))
            if (data.alert !== "")
                expectWarning("Board users list site cannot be merged: " + data.merge)
            mouseClick(item("usersListFile_site"))
            tryCompare(shell.loadingOverlayAlias, "text", "Lettura utenti in corso, attendere prego...")
            waitForCall("webClientBUGetUsersInfo")
            compare(facade.currNewUsersListName, "site")
            facade.automationBuGetUsersInfoResponse(true)
            if (data.used > 0) {
                // Only a board that holds users is read in full.
                compare(facade.callsOf("webClientBUGetAllUsers"), ["webClientBUGetAllUsers(1)"])
                verify(shell.loadingOverlayAlias.isShown)
                facade.automationBuGetAllUsersResponse(true)
            } else {
                verify(!facade.called("webClientBUGetAllUsers"))
                compare(facade.usersModel.count, 0)
            }
            verify(!shell.loadingOverlayAlias.isShown)
            compare(facade.callsOf("mergeBoardUsersList").length, 1)
            if (data.alert !== "")
                alertShows(data.alert)
            waitForPage(data.page)
            compare(facade.callsOf("writeBoardUsersListToFile").length, data.writes)
        }

        function test_failedBoardReadStaysWithAlert() {
            facade.listFiles.clear()
            facade.listFiles.append({ el_descr: "site", el_name: "/x/site.usr" })
            openPage(shell.boardUsersListNewSelectPage, "boardUsersListNewSelectPage")
            mouseClick(item("usersListFile_site"))
            waitForCall("webClientBUGetUsersInfo")
            facade.automationBuGetUsersInfoResponse(false)
            alertShows("Impossibile leggere le informazioni degli utenti.")
            verify(!shell.loadingOverlayAlias.isShown)
            verify(!facade.called("mergeBoardUsersList"))
        }

        function test_localDataProgressCountsAnswers() {
            fillUsers([])
            openPage(shell.boardUsersMergePage, "boardUsersMergePage")
            mouseClick(item("mergeChoice1"))
            confirmShows("Vuoi veramente eseguire questa azione?")
            confirmPopup()
            waitForCall("webClientBURemoveAllUsers")
            verify(shell.loadingOverlayAlias.showProgressBar)
            // The facade refills the model from the list before it sends the first user.
            fillUsers([0, 1, 2])
            facade.automationBuRemoveAllUsersResponse(true)
            verify(facade.called("startAddAllBoardUsersToDevice"))
            var bar = shell.loadingOverlayAlias.progressBar
            compare(bar.maximumValue, 3)
            // The board puts the users where it has room: the progress follows the answers.
            facade.automationBuAddUserResponse(true, "c0", 900)
            compare(bar.value, 1)
            facade.automationBuAddUserResponse(true, "c1", 17)
            compare(bar.value, 2)
            facade.automationBuAddUserResponse(true, "c2", 901)
            compare(bar.value, 3)
            facade.automationBuAddAllUsersResponse(true)
            waitForPage("boardUsersListPage")
            verify(!shell.loadingOverlayAlias.isShown)
            // The list file is the source here: it is not written again.
            verify(!facade.called("writeBoardUsersListToFile"))
        }

        function test_localDataRefusedWithoutAListToSend() {
            fillUsers([0, 1, 2])
            facade.keptListSendable = false
            facade.currNewUsersListName = "site"
            openPage(shell.boardUsersMergePage, "boardUsersMergePage")
            expectWarning("Board users list site has no users to send: the board is left as it is")
            mouseClick(item("mergeChoice1"))
            alertShows("Non ci sono codici da inviare.")
            facade.keptListSendable = true
            wait(300)
            // Nothing asked, nothing removed: the board keeps its users.
            compare(shell.popups.confirmPopup.state === "shown", false)
            verify(!facade.called("webClientBURemoveAllUsers"))
            verify(!facade.called("startAddAllBoardUsersToDevice"))
            compare(facade.usersModel.count, 3)
            compare(shell.stackGetCurrPageNameResult, "boardUsersMergePage")
        }

        function test_otherMergeChoices_data() {
            return [
                { tag: "keep the merge", choice: 0, names: "user0" },
                { tag: "use the board's users", choice: 2, names: "" }
            ]
        }
        function test_otherMergeChoices(data) {
            fillUsers([0])
            openPage(shell.boardUsersMergePage, "boardUsersMergePage")
            mouseClick(item("mergeChoice" + data.choice))
            confirmPopup()
            waitForPage("boardUsersListPage")
            compare(facade.usersModel.get(0).el_name, data.names)
            compare(facade.callsOf("writeBoardUsersListToFile").length, 1)
            verify(!facade.called("webClientBURemoveAllUsers"))
        }

        function test_acquire_data() {
            return [
                { tag: "memory full", max: 2, sent: false, alert: "Impossibile aggiungere un utente, memoria piena." },
                { tag: "maximum not known yet", max: -1, sent: true, alert: "" },
                { tag: "room left", max: 3, sent: true, alert: "" }
            ]
        }
        function test_acquire(data) {
            fillUsers([0, 1])
            facade.usersModel.maxUsers = data.max
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            mouseClick(footerButton("addUser"))
            if (!data.sent) {
                alertShows(data.alert)
                wait(300)
                verify(!facade.called("webClientBUAcquireUser"))
                return
            }
            compare(shell.loadingOverlayAlias.text, "Attesa di invio del codice tramite trasmettitore...")
            compare(shell.loadingOverlayAlias.showCountdown, true)
            waitForCall("webClientBUAcquireUser")
        }

        function test_acquireAnswers_data() {
            return [
                { tag: "no code", ok: false, dup: -1, idx: -1, alert: "Nessun codice inserito", page: "boardUsersListPage" },
                // The board refuses a code it holds already and names where it is stored.
                { tag: "refused, code stored at position 4", ok: false, dup: 4, idx: -1,
                  alert: "Un utente con lo stesso codice è già memorizzato alla posizione 5", page: "boardUsersListPage" },
                { tag: "duplicate at position 4", ok: true, dup: 4, idx: -1,
                  alert: "Un utente con lo stesso codice è già memorizzato alla posizione 5", page: "boardUsersListPage" },
                { tag: "new user", ok: true, dup: -1, idx: 1, alert: "", page: "boardUsersAddModifyPage" }
            ]
        }
        function test_acquireAnswers(data) {
            fillUsers([0, 1])
            facade.usersModel.maxUsers = 10
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            mouseClick(footerButton("addUser"))
            waitForCall("webClientBUAcquireUser")
            facade.automationBuAcquireUserResponse(data.ok, data.dup, data.idx)
            verify(!shell.loadingOverlayAlias.isShown)
            if (data.alert !== "")
                alertShows(data.alert)
            waitForPage(data.page)
            compare(facade.callsOf("writeBoardUsersListToFile").length, data.idx >= 0 ? 1 : 0)
            if (data.idx >= 0)
                compare(facade.callsOf("integrateBoardUsersAddModifyModel"), ["integrateBoardUsersAddModifyModel(80,true,1)"])
        }

        function test_removals_data() {
            return [
                { tag: "remove all", select: false, action: "removeAllUsers", request: "webClientBURemoveAllUsers",
                  answer: "automationBuRemoveAllUsersResponse", left: 0 },
                { tag: "remove selected", select: true, action: "removeSelectedUsers", request: "webClientBURemoveSelectedUsers",
                  answer: "automationBuRemoveSelectedUsersResponse", left: 2 }
            ]
        }
        function test_removals(data) {
            fillUsers([0, 3, 7])
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            compare(footerButton("removeAllUsers").text, "Rimuovi tutti")
            if (data.select) {
                facade.usersModel.setSelected(1, true)
                compare(footerButton("removeSelectedUsers").text, "Rimuovi selezionati")
            }
            mouseClick(footerButton(data.action))
            tryCompare(shell.popups.confirmPopup, "state", "shown")
            confirmPopup()
            waitForCall(data.request)
            facade[data.answer](true)
            compare(facade.usersModel.count, data.left)
            compare(facade.callsOf("writeBoardUsersListToFile").length, 1)
            verify(!shell.loadingOverlayAlias.isShown)
            // The selection is gone: the button is back to removing all.
            compare(footerButton("removeAllUsers").text, "Rimuovi tutti")
        }

        function test_failedRemovalKeepsTheList() {
            fillUsers([0, 3])
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            mouseClick(findChild(item("userRow_3"), "rightButton1"))
            confirmShows("Vuoi veramente rimuovere questo elemento?")
            confirmPopup()
            waitForCall("webClientBURemoveUser")
            compare(facade.callsOf("webClientBURemoveUser"), ["webClientBURemoveUser(1,3)"])
            facade.automationBuRemoveUserResponse(false)
            alertShows("Impossibile completare l'operazione.")
            compare(facade.usersModel.count, 2)
            verify(!facade.called("writeBoardUsersListToFile"))
        }

        function test_emptyListRemovesNothing() {
            fillUsers([])
            openPage(shell.boardUsersListPage, "boardUsersListPage")
            compare(item("courtesyText").text, "Non ci sono utenti configurati.\nPremere 'Acquisisci' per procedere con l'acquisizione.")
            mouseClick(footerButton("removeAllUsers"))
            alertShows("Nessun elemento da rimuovere.")
            verify(shell.popups.confirmPopup.state !== "shown")
        }

        function test_search_data() {
            return [
                { tag: "by name", by: 0, value: "Anna", filter: "name:Anna" },
                { tag: "by position 1", by: 1, value: "1", filter: "pos:0" },
                { tag: "by a position that is no number", by: 1, value: "abc", filter: "pos:-1" }
            ]
        }
        function test_search(data) {
            fillSearchForm()
            facade.proxyModel.filters = []
            var page = openPage(shell.boardUsersSearchPage, "boardUsersSearchPage")
            page.setCriterion(data.by)
            compare(facade.searchForm.getById(1).el_descr, data.by === 0 ? "Nome" : "Posizione")
            facade.searchForm.update(1, data.value)
            mouseClick(footerButton("search"))
            waitForPage("boardUsersSearchResultsPage")
            compare(facade.proxyModel.filters, [data.filter])
            compare(item("courtesyText").text, "Nessun elemento trovato.")
            // The form is ready for the next search.
            compare(facade.searchForm.getById(0).el_value, "0")
            compare(facade.searchForm.getById(1).el_value, "")
        }

        function test_searchNeedsAValue() {
            fillSearchForm()
            facade.proxyModel.filters = []
            openPage(shell.boardUsersSearchPage, "boardUsersSearchPage")
            mouseClick(footerButton("search"))
            alertShows("Il valore non può essere vuoto.")
            compare(facade.proxyModel.filters.length, 0)
        }

        function test_ghostAcquisitionFindsThePosition_data() {
            return [
                { tag: "code not stored", ok: true, pos: 65535, filters: ["pos:65535"], alert: "" },
                // The board refuses a code it holds already and names where it is stored.
                { tag: "code stored at 8", ok: false, pos: 8, filters: ["pos:8"], alert: "" },
                { tag: "no code", ok: false, pos: -1, filters: [], alert: "Nessun codice inserito" }
            ]
        }
        function test_ghostAcquisitionFindsThePosition(data) {
            fillSearchForm()
            facade.proxyModel.filters = []
            var page = openPage(shell.boardUsersSearchPage, "boardUsersSearchPage")
            page.setCriterion(2)
            verify(!facade.searchForm.getById(1).el_edit)
            mouseClick(footerButton("search"))
            waitForCall("webClientBUAcquireGhostUser")
            facade.automationBuAcquireGhostUserResponse(data.ok, data.ok ? 64 : -1, data.ok ? "00ab" : "", data.pos)
            verify(!shell.loadingOverlayAlias.isShown)
            if (data.alert !== "") {
                alertShows(data.alert)
                waitForPage("boardUsersSearchPage")
            } else {
                waitForPage("boardUsersSearchResultsPage")
            }
            compare(facade.proxyModel.filters, data.filters)
        }

        function test_listNameRefused_data() {
            return [
                { tag: "nothing typed", typed: "", check: 0, alert: "Il nome della lista non può essere vuoto." },
                { tag: "name taken", typed: "site", check: -1, alert: "Una lista utenti con questo nome è già esistente." },
                { tag: "name not valid", typed: "a/b", check: -2,
                  alert: "Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi." }
            ]
        }
        function test_listNameRefused(data) {
            shell.boardUsersListEditMode = false
            shell.boardUsersListOldName = ""
            facade.currNewUsersListName = ""
            facade.nameCheckResult = data.check
            var page = openPage(shell.boardUsersListAddPage, "boardUsersListAddPage")
            if (data.typed !== "")
                page.texteditTextChanged("newListName", "  " + data.typed + " ", "", 0)
            mouseClick(footerButton("save"))
            alertShows(data.alert)
            wait(300)
            verify(!facade.called("webClientBUGetUsersInfo"))
            verify(!facade.called("renameBoardUsersList"))
        }

        // The list files come from and go to the user's own folders: both dialogs open in the home
        // folder, whatever the program's current folder is.
        function test_listFileDialogsOpenInTheHomeFolder_data() {
            return [ { tag: "import", action: "import" }, { tag: "export", action: "export" } ]
        }
        function test_listFileDialogsOpenInTheHomeFolder(data) {
            var page = openPage(shell.boardUsersListNewSelectPage, "boardUsersListNewSelectPage")
            page.openFileDialog(data.action)
            var dialog = findChild(page, "usersListFileDialog")
            verify(dialog !== null)
            tryCompare(dialog, "visible", true)
            compare(String(dialog.folder), testHomeFolder)
            dialog.close()
            page.pendingFileAction = ""
        }

        function test_newListTakesTheBoardsUsers() {
            shell.boardUsersListEditMode = false
            facade.nameCheckResult = 0
            fillUsers([4])
            facade.usersModel.usedUsers = 1
            var page = openPage(shell.boardUsersListAddPage, "boardUsersListAddPage")
            page.texteditTextChanged("newListName", " site two ", "", 0)
            compare(facade.currNewUsersListName, "site two")
            page.enterPressed()
            waitForCall("webClientBUGetUsersInfo")
            facade.automationBuGetUsersInfoResponse(true)
            facade.automationBuGetAllUsersResponse(true)
            waitForPage("boardUsersListPage")
            compare(facade.callsOf("writeBoardUsersListToFile"), ["writeBoardUsersListToFile(pelix,site two)"])
            verify(!facade.called("mergeBoardUsersList"))
        }
    }
}
