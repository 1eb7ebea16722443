import QtQuick 2.3
import QtTest 1.1
import "../pages"

// The timer and QR-code pages on a stand-in facade: the time-slot check and the day mask of the
// timer form, the special day's modes, the calendar's value, removals of empty lists, and the
// collected QR codes: their count, their send with its progress, one capture per code.
Item {
    width: 1280
    height: 800

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "TimerAndQrPages"
        shell: pageShell

        function footerButton(action) { return item("footerButton_" + action) }
        function timeOptions() {
            var hours = [], minutes = []
            for (var h = 0; h < 24; ++h) hours.push({ el_id: h, el_name: (h < 10 ? "0" : "") + h })
            for (var m = 0; m < 60; ++m) minutes.push({ el_id: m, el_name: (m < 10 ? "0" : "") + m })
            return [hours, minutes]
        }
        function fillTimerForm(start, end) {
            var form = facade.timerForm
            form.clear()
            form.options = { 0: [[{ el_id: 1, el_name: "Apre" }]], 1: timeOptions(), 2: timeOptions(),
                             3: [[{ el_id: 0, el_name: "L", el_selected: false }, { el_id: 1, el_name: "M", el_selected: false },
                                  { el_id: 2, el_name: "M", el_selected: false }]] }
            form.addRow(0, "mode", 3, "Funzione", "1", {})
            form.addRow(1, "endTime", 3, "Fine", end, { el_separator: ":" })
            form.addRow(2, "startTime", 3, "Inizio", start, { el_separator: ":" })
            form.addRow(3, "dayOfWeek", 7, "Giorni", "0", {})
        }
        function fillSDForm(mode) {
            var form = facade.sdForm
            form.clear()
            form.options = { 1: [[{ el_id: 0, el_name: "Disabilitato" }, { el_id: 1, el_name: "Abilitato" },
                                  { el_id: 2, el_name: "Personalizzato" }]], 2: timeOptions(), 3: timeOptions() }
            form.addRow(0, "date", 4, "Data: 1 1 2027", "1/1/2027", {})
            form.addRow(1, "mode", 3, "Modalità", String(mode), {})
            form.addRow(2, "startTime", 3, "Inizio", "10:15", { el_separator: ":" })
            form.addRow(3, "endTime", 3, "Fine", "11:45", { el_separator: ":" })
        }

        function test_timeSlot_data() {
            return [
                { tag: "equal times pass", start: "08:30", end: "08:30", sent: true },
                { tag: "end a minute before the start", start: "09:00", end: "08:59", sent: false },
                { tag: "end an hour later", start: "09:00", end: "10:00", sent: true }
            ]
        }
        function test_timeSlot(data) {
            fillTimerForm(data.start, data.end)
            shell.timerEditMode = false
            openPage(shell.timersAddModifyPage, "timersAddModifyPage")
            mouseClick(footerButton("save"))
            if (!data.sent) {
                alertShows("L'ora di fine non può essere precedente a quella d'inizio.")
                wait(300)
                verify(!facade.called("webClientTimersAddTimer"))
                return
            }
            waitForCall("webClientTimersAddTimer")
            compare(facade.callsOf("webClientTimersAddTimer"),
                    ["webClientTimersAddTimer(1,170,1," + data.start + "," + data.end + ",0)"])
            facade.timersModel.clear()
            facade.automationTimersAddTimerResponse(true, 3)
            compare(facade.timersModel.get(0).el_args, "3,170,1," + data.start + "," + data.end + ",0")
            waitForPage("placeholderPage")
        }

        function test_dayMask() {
            fillTimerForm("08:00", "09:00")
            var page = openPage(shell.timersAddModifyPage, "timersAddModifyPage")
            page.multiSelectChanged("dayOfWeek", 0, true, 0, 3)
            page.multiSelectChanged("dayOfWeek", 2, true, 1, 3)
            compare(facade.timerForm.getById(3).el_value, "5")
            page.multiSelectChanged("dayOfWeek", 0, false, 5, 3)
            compare(facade.timerForm.getById(3).el_value, "4")
        }

        function test_timeCombosWriteTheirPart() {
            fillTimerForm("08:00", "09:00")
            var page = openPage(shell.timersAddModifyPage, "timersAddModifyPage")
            page.combo1Activated("startTime", 7, "08:00", "07", "08", 2)
            page.combo2Activated("startTime", 45, "07:00", "45", "00", 2)
            compare(facade.timerForm.getById(2).el_value, "07:45")
            compare(facade.timerForm.getById(1).el_value, "09:00")
        }

        function test_specialDayMode_data() {
            return [
                { tag: "enabled", mode: 1, start: "00:00", editable: false },
                { tag: "disabled", mode: 0, start: "00:00", editable: false },
                { tag: "custom", mode: 2, start: "10:15", editable: true }
            ]
        }
        function test_specialDayMode(data) {
            fillSDForm(2)
            var page = openPage(shell.timersSDAddModifyPage, "timersSDAddModifyPage")
            page.combo1Activated("mode", data.mode, "2", "x", "y", 1)
            compare(facade.sdForm.getById(1).el_value, String(data.mode))
            compare(facade.sdForm.getById(2).el_value, data.start)
            compare(facade.sdForm.getById(2).el_edit, data.editable)
            compare(facade.sdForm.getById(3).el_edit, data.editable)
        }

        function test_calendarValue() {
            fillSDForm(1)
            shell.calendarStartDate = new Date(2018, 2, 5)
            openPage(shell.calendarPage, "calendarPage")
            mouseClick(footerButton("confirm"))
            compare(facade.sdForm.getById(0).el_value, "5/3/2018")
            compare(facade.sdForm.getById(0).el_descr, "Data: 5 3 2018")
            waitForPage("placeholderPage")
        }

        function test_removeAllOfAnEmptyList_data() {
            return [
                { tag: "timers", page: "timersListPage", action: "removeAllTimers", request: "webClientTimersRemoveAllTimers" },
                { tag: "special days", page: "timersSDListPage", action: "removeAllSD", request: "webClientTimersRemoveAllSD" }
            ]
        }
        function test_removeAllOfAnEmptyList(data) {
            facade.timersModel.clear()
            facade.sdModel.clear()
            openPage(data.page === "timersListPage" ? shell.timersListPage : shell.timersSDListPage, data.page)
            mouseClick(footerButton(data.action))
            alertShows("Nessun elemento da rimuovere.")
            wait(300)
            verify(!facade.called(data.request))
        }

        function test_specialDaysWithoutAnyOpenAtOnce() {
            facade.sdModel.clear()
            facade.sdModel.usedSD = 0
            openPage(shell.timersListPage, "timersListPage")
            mouseClick(footerButton("jollyDays"))
            waitForCall("webClientTimersGetSDInfo")
            facade.automationTimersGetSDInfoResponse(true)
            verify(!facade.called("webClientTimersGetAllSD"))
            waitForPage("timersSDListPage")
            compare(item("courtesyText").text, "Non ci sono giorni jolly configurati.\nPremere 'Aggiungi' per crearne uno.")
        }

        function fillCollected(n) {
            facade.qrcModel.clear()
            for (var i = 0; i < n; ++i)
                facade.qrcModel.addUser(i, "")
        }
        function sendLabel() { return findChild(item("qrcodeAction_send"), "qrcodeActionLabel").label }

        function test_collectedCountShown() {
            fillCollected(0)
            openPage(shell.qrcodeMainPage, "qrcodeMainPage")
            compare(sendLabel(), "Invia codici")
            fillCollected(3)
            compare(sendLabel(), "Invia codici (3)")
            mouseClick(item("qrcodeAction_clear"))
            confirmShows("Vuoi veramente cancellare la lista dei codici letti?")
            confirmPopup()
            compare(facade.qrcModel.count, 0)
            compare(sendLabel(), "Invia codici")
        }

        function test_sendingNothingSendsNothing() {
            fillCollected(0)
            openPage(shell.qrcodeMainPage, "qrcodeMainPage")
            mouseClick(item("qrcodeAction_send"))
            alertShows("Non ci sono codici da inviare.")
            wait(300)
            verify(!facade.called("startAddQRCodesBoardUsersToDevice"))
        }

        function test_sendProgressCountsAnswers() {
            fillCollected(3)
            openPage(shell.qrcodeMainPage, "qrcodeMainPage")
            mouseClick(item("qrcodeAction_send"))
            confirmShows("Vuoi veramente inviare i codici acquisiti?")
            confirmPopup()
            waitForCall("startAddQRCodesBoardUsersToDevice")
            var bar = shell.loadingOverlayAlias.progressBar
            compare(bar.maximumValue, 3)
            // The board stores each where it has room; a refused one still counts.
            facade.automationBuAddUserResponse(true, "c0", 41)
            compare(bar.value, 1)
            facade.automationBuAddUserResponse(false, "c1", -1)
            compare(bar.value, 2)
            alertShows("Impossibile completare l'operazione.")
            facade.automationBuAddUserResponse(true, "c2", 42)
            compare(bar.value, 3)
            okAlert()
            facade.automationBuAddAllUsersResponse(true)
            verify(!shell.loadingOverlayAlias.isShown)
            compare(facade.callsOf("writeBoardUsersListToFile").length, 1)
            alertShows("Operazione conclusa con successo.")
        }

        function test_codeTakenOncePerVisit() {
            facade.qrcodeResult = true
            var page = openPage(shell.qrcodeAcquirePage, "qrcodeAcquirePage")
            var sounds = shell.capturedSounds
            verify(page.tagFound("1a2b_3_TXK-13", "QR_CODE", "ISO-8859-1"))
            // Frames still holding the code are ignored.
            verify(!page.tagFound("1a2b_3_TXK-13", "QR_CODE", "ISO-8859-1"))
            compare(facade.callsOf("qrcodeCaptured").length, 1)
            // The text names codes that open a gate: no message of any kind carries it.
            compare(warningGuard.loggedContaining("1a2b").join("\n"), "")
            compare(shell.capturedSounds, sounds + 1)
            waitForPage("qrcodeConfirmEditPage")
            // Back from the confirmation: reading starts again.
            mouseClick(footerButton("cancel"))
            waitForPage("qrcodeAcquirePage")
            verify(!facade.called("qrcodeMergeCapturedListWithMainOne"))
            verify(!shell.page().captured)
        }

        function test_unknownCodeAlertsOnce() {
            facade.qrcodeResult = false
            var page = openPage(shell.qrcodeAcquirePage, "qrcodeAcquirePage")
            verify(!page.tagFound("https://example.invalid", "QR_CODE", "UTF-8"))
            alertShows("Formato QRcode sconosciuto.")
            // While the alert is up, further frames are not decoded into users.
            verify(!page.tagFound("https://example.invalid", "QR_CODE", "UTF-8"))
            compare(facade.callsOf("qrcodeCaptured").length, 1)
            compare(warningGuard.loggedContaining("example.invalid").join("\n"), "")
            facade.qrcodeResult = true
        }
    }
}
