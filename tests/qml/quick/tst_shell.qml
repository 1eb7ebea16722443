import QtQuick 2.3
import QtTest 1.1

// The shell on a stand-in facade: the start-up sequence, its failures, and the keys.
Item {
    id: area

    GuardedTestCase {
        name: "Shell"
        property var window: null

        function startWindow() {
            var c = Qt.createComponent("qrc:/qml/main.qml")
            compare(c.status, Component.Ready, c.errorString())
            window = c.createObject(null)
            verify(window !== null)
            tryVerify(function() { return jzkConnect.called("startJZKServices") }, 3000)
            return window
        }
        function overlay() { return findChild(window.contentItem, "loadingOverlay") }
        function popups() { return findChild(window.contentItem, "popupLayer") }
        function alertMessage() { return popups().alertPopup.message }
        function currentPageName() { return window.stackGetCurrPageName() }

        // Walks the start-up sequence up to the features answer.
        function runStartChain() {
            startWindow()
            verify(jzkConnect.called("webClientGetJzkVersion"))
            verify(jzkConnect.called("webClientGetSupportedAutomations"))
            jzkConnect.supportedAutomationsListResponse(true)
            compare(jzkConnect.calls[jzkConnect.calls.length - 1], "webClientAddAutomation(Automation,80,pelix,1,,true)")
            verify(overlay().isShown)
            jzkConnect.automationAddedResponse(true)
            verify(jzkConnect.called("webClientGetAutomations"))
            jzkConnect.automationsListResponse(true)
            compare(jzkConnect.currAutomationId, 1)
            compare(jzkConnect.calls[jzkConnect.calls.length - 1], "webClientGetAutomationFeatures(1)")
            jzkConnect.automationGetFeaturesResponse(true)
        }

        function init() {
            jzkConnect.clearCalls()
            jzkConnect.startResult = true
            jzkConnect.startFailureReason = ""
            jzkConnect.supportedFeatures = ["commands", "settings"]
            jzkConnect.currAutomationPasswordEnabled = -1
        }
        function cleanup() {
            if (window) {
                window.destroy()
                window = null
                wait(0)
            }
            var unexpected = warningGuard.takeUnexpected()
            compare(unexpected.join("\n"), "", "warnings during the test")
        }

        // The pages reach the window only through its face: every call the face forwards is the
        // window's own, with the same arguments, and what the face reads is the window's.
        function test_windowServesThePagesFace() {
            startWindow()
            var face = findChild(window.contentItem, "shell")
            verify(face !== null, "the pages' face of the window")
            compare(face.host, window)
            var wrong = []
            var forwarded = 0
            for (var name in face) {
                var member = face[name]
                if (typeof member !== "function" || /Changed$/.test(name))
                    continue
                forwarded += 1
                if (typeof window[name] !== "function" || window[name].length !== member.length)
                    wrong.push(name + "/" + member.length)
            }
            compare(wrong.join(", "), "", "calls of the face the window does not take")
            verify(forwarded > 20, "the face's calls were listed")
            compare(face.loadingOverlayAlias, overlay())
            compare(face.baseStackDepth, window.baseStackDepth)
            compare(face.automationConnected, window.automationConnected)
        }

        function test_failedStartIsShown() {
            jzkConnect.startResult = false
            startWindow()
            tryCompare(popups().alertPopup, "state", "shown")
            compare(popups().alertPopup.title, "Errore")
            verify(alertMessage().indexOf("Errore di comunicazione:") === 0, alertMessage())
            verify(!jzkConnect.called("webClientGetSupportedAutomations"))
            verify(!overlay().isShown)
        }

        // The first start tells what to check in its one alert.
        function test_failedStartTellsWhatToCheck() {
            jzkConnect.startResult = false
            jzkConnect.startFailureReason = "port"
            startWindow()
            tryCompare(popups().alertPopup, "state", "shown")
            verify(alertMessage().indexOf("Errore di comunicazione:") === 0, alertMessage())
            verify(alertMessage().indexOf("check port") > 0, alertMessage())
        }

        // A restart after the first start (the serial settings saved) fails: nobody else tells.
        function test_failedRestartIsShown_data() {
            return [ { tag: "configuration", reason: "config" }, { tag: "port", reason: "port" } ]
        }
        function test_failedRestartIsShown(data) {
            runStartChain()
            jzkConnect.jzkServicesRestartNeeded()
            verify(overlay().isShown)
            tryVerify(function() { return jzkConnect.called("restartJZKServices") }, 3000)
            jzkConnect.jzkServicesStartFailed(data.reason)
            compare(popups().alertPopup.state, "shown")
            compare(popups().alertPopup.title, "Errore")
            compare(alertMessage(), "check " + data.reason)
            verify(!overlay().isShown)
        }

        function test_replyErrorDuringTheStartIsShown_data() {
            return [
                { tag: "supported automations", msgId: "supported_automations_list", step: 0 },
                { tag: "add", msgId: "automation_add_single", step: 1 },
                { tag: "features", msgId: "jzk_getfeatures", step: 3 }
            ]
        }
        function test_replyErrorDuringTheStartIsShown(data) {
            startWindow()
            if (data.step >= 1) jzkConnect.supportedAutomationsListResponse(true)
            if (data.step >= 2) jzkConnect.automationAddedResponse(true)
            if (data.step >= 3) jzkConnect.automationsListResponse(true)
            jzkConnect.webClientReplyError("Connection refused", 1, data.msgId, "")
            compare(popups().alertPopup.state, "shown")
            compare(alertMessage(), "Errore di comunicazione: Connection refused")
            verify(!overlay().isShown)
            // A second failure replaces the first instead of being refused.
            jzkConnect.webClientReplyError("Timeout", 5, "jzk_version", "")
            compare(alertMessage(), "Errore di comunicazione: Connection refused")
        }

        function test_replyErrorsAfterTheStartAreLeftToThePages() {
            runStartChain()
            jzkConnect.webClientReplyError("Connection refused", 1, "automation_state", "")
            jzkConnect.webClientReplyError("Connection refused", 1, "jzk_getfeatures", "")
            verify(!popups().isPopupShown())
        }

        function test_failedStepShowsItsAlert_data() {
            return [
                { tag: "supported automations", step: 0, message: "Impossibile caricare la lista delle automazioni supportate." },
                { tag: "add", step: 1, message: "Impossibile aggiungere l'automazione." },
                { tag: "automations list", step: 2, message: "Impossibile caricare la lista delle automazioni configurate." },
                { tag: "features", step: 3, message: "Impossibile leggere le funzionalità dell'automazione." }
            ]
        }
        function test_failedStepShowsItsAlert(data) {
            startWindow()
            var answers = [jzkConnect.supportedAutomationsListResponse, jzkConnect.automationAddedResponse,
                           jzkConnect.automationsListResponse, jzkConnect.automationGetFeaturesResponse]
            for (var i = 0; i < data.step; ++i)
                answers[i](true)
            answers[data.step](false)
            compare(popups().alertPopup.state, "shown")
            compare(popups().alertPopup.title, "Errore")
            compare(alertMessage(), data.message)
            verify(!overlay().isShown)
            compare(currentPageName(), "")
        }

        function test_startChainLeadsToWaitingThenFeatures() {
            runStartChain()
            verify(!overlay().isShown)
            compare(currentPageName(), "boardWaitingPage")
            verify(jzkConnect.called("startAutomationStateRequest"))
            jzkConnect.clearCalls()
            jzkConnect.automationStateResponse(true)
            verify(window.automationConnected)
            // The gateway is an input/output board: no maneuver or error polling.
            verify(!jzkConnect.called("startAutomationManeveursRequest"))
            compare(jzkConnect.calls[jzkConnect.calls.length - 1], "webClientGetAutomationInformation(1)")
            jzkConnect.automationInformationResponse(true)
            compare(currentPageName(), "boardFeaturesPage")
        }

        // Every feature has one row in the features page's table, and a row that goes to a page
        // names one of the window's pages (looked up only when the row is opened).
        function test_everyFeatureOpensAPageOfTheWindow() {
            runStartChain()
            jzkConnect.automationStateResponse(true)
            jzkConnect.automationInformationResponse(true)
            var page = window.stackFind("boardFeaturesPage")
            verify(page !== null)
            var face = findChild(window.contentItem, "shell")
            var features = [face.featureUsersStr, face.featureCommandsStr, face.featureSettingsStr, face.featureTimersStr,
                            face.featurePasswordStr, face.featureFwUpgradeStr, face.featureSafetyInputsStr,
                            face.featureCommandInputsStr, face.featureErrorsListStr]
            var seen = []
            for (var i = 0; i < page.featurePages.length; ++i) {
                var row = page.featurePages[i]
                verify(features.indexOf(row.feature) >= 0, row.feature)
                verify(seen.indexOf(row.feature) < 0, row.feature + " has one row")
                seen.push(row.feature)
                verify((row.page === undefined) !== (row.open === undefined), row.feature + " goes to a page or opens")
                if (row.page !== undefined) {
                    var component = window.pageComponents()[row.page]
                    verify(component !== undefined && component !== null, row.page)
                    compare(component.status, Component.Ready, row.page)
                }
            }
            compare(seen.length, features.length)
        }

        function test_pinCheckChoosesThePage_data() {
            return [
                { tag: "no PIN feature", features: ["commands"], readOk: true, enabled: 1, page: "boardFeaturesPage", reads: false },
                { tag: "PIN enabled", features: ["password"], readOk: true, enabled: 1, page: "boardAuthPage", reads: true },
                { tag: "PIN disabled", features: ["password"], readOk: true, enabled: 0, page: "boardFeaturesPage", reads: true },
                { tag: "PIN read fails", features: ["password"], readOk: false, enabled: 1, page: "boardFeaturesPage", reads: true }
            ]
        }
        function test_pinCheckChoosesThePage(data) {
            jzkConnect.supportedFeatures = data.features
            runStartChain()
            jzkConnect.automationStateResponse(true)
            jzkConnect.automationInformationResponse(true)
            compare(jzkConnect.called("webClientPasswordRead"), data.reads)
            if (data.reads) {
                jzkConnect.currAutomationPasswordEnabled = data.enabled
                jzkConnect.automationPasswordReadResponse(data.readOk)
            }
            compare(currentPageName(), data.page)
            compare(findChild(window.contentItem, "appStackView").depth, 1)
        }

        function test_lostConnectionClosesPopupsAndStopsSecondaryPolling() {
            runStartChain()
            jzkConnect.automationStateResponse(true)
            popups().showAlert("x", "y", null)
            jzkConnect.clearCalls()
            jzkConnect.automationStateResponse(false)
            verify(!window.automationConnected)
            verify(!popups().isPopupShown())
            verify(jzkConnect.called("stopAutomationManeveursRequest"))
        }

        function test_clockOfferWhenTimersAreSupported() {
            jzkConnect.supportedFeatures = ["timers"]
            runStartChain()
            jzkConnect.automationStateResponse(true)
            jzkConnect.automationInformationResponse(true)
            compare(currentPageName(), "boardFeaturesPage")
            compare(popups().confirmPopup.state, "shown")
            compare(popups().confirmPopup.message, "Sincronizzare data e ora del ricevitore?")
            tryCompare(popups().confirmPopup, "scale", 1)
            mouseClick(findChild(popups().confirmPopup, "popupConfirmConfirmButton"))
            verify(jzkConnect.called("webClientCurrentClockWrite"))
            compare(popups().confirmPopup.state, "hidden")
        }

        // After the reboot of a firmware upgrade, each good state answer reads the board's
        // information again until the version has changed; those reads lead nowhere else.
        function test_informationReadAgainAfterTheUpgradeReboot() {
            runStartChain()
            jzkConnect.automationStateResponse(true)
            jzkConnect.automationInformationResponse(true)
            compare(currentPageName(), "boardFeaturesPage")
            var shipped = jzkConnect.automationRow
            jzkConnect.automationRow = Object.assign({}, shipped, { el_fw_version: "1.4.2" })
            jzkConnect.automationStateResponse(true)
            jzkConnect.automationFwUpgrRebootDeviceResponse(true)
            jzkConnect.clearCalls()
            jzkConnect.automationStateResponse(true)
            compare(jzkConnect.calls, ["webClientGetAutomationInformation(1)"])
            // Still the old version: asked again at the next good state answer.
            jzkConnect.automationInformationResponse(true)
            jzkConnect.automationStateResponse(true)
            compare(jzkConnect.calls.length, 2)
            jzkConnect.automationRow = Object.assign({}, shipped, { el_fw_version: "2.2.0" })
            jzkConnect.automationInformationResponse(true)
            jzkConnect.clearCalls()
            jzkConnect.automationStateResponse(true)
            compare(jzkConnect.calls, [])
            compare(currentPageName(), "boardFeaturesPage")
            verify(!jzkConnect.called("webClientPasswordRead"))
            jzkConnect.automationRow = shipped
        }

        function test_backKey_data() {
            return [
                { tag: "overlay shown: nothing", overlay: true, popup: false, expectExit: false },
                { tag: "popup shown: closes it", overlay: false, popup: true, expectExit: false },
                { tag: "bottom page: asks to quit", overlay: false, popup: false, expectExit: true }
            ]
        }
        function test_backKey(data) {
            runStartChain()
            window.requestActivate()
            tryCompare(window, "active", true)
            if (data.overlay)
                overlay().showCustomParameters("x", -1, false, false, false, false)
            if (data.popup)
                popups().showAlert("x", "y", null)
            keySender.click(window, Qt.Key_Escape)
            if (data.overlay) {
                verify(!popups().isPopupShown())
                verify(overlay().isShown)
            } else if (data.popup) {
                verify(!popups().isPopupShown())
            } else {
                compare(popups().confirmPopup.state, "shown")
                compare(popups().confirmPopup.message, "Vuoi veramente chiudere l'applicazione?")
                // Alt+Left and Back work the same way; a second Back closes the question.
                keySender.click(window, Qt.Key_Left, Qt.AltModifier)
                verify(!popups().isPopupShown())
            }
            compare(currentPageName(), "boardWaitingPage")
        }

        // The press went to an open popup or list, which handled it: the release alone that the
        // window gets afterwards does nothing.
        function test_releaseOfAKeyAPopupTookDoesNothing_data() {
            return [ { tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter },
                     { tag: "Escape", key: Qt.Key_Escape } ]
        }
        function test_releaseOfAKeyAPopupTookDoesNothing(data) {
            runStartChain()
            window.requestActivate()
            tryCompare(window, "active", true)
            var page = window.stackFind("boardWaitingPage")
            var entered = 0
            page.enterPressed.connect(function() { entered++ })
            keySender.release(window, data.key)
            compare(entered, 0)
            verify(!popups().isPopupShown())
            compare(currentPageName(), "boardWaitingPage")
            // The whole stroke still acts.
            keySender.click(window, data.key)
            compare(entered + (popups().isPopupShown() ? 1 : 0), 1)
        }

        function test_enterGoesToThePageWhateverIsShown() {
            runStartChain()
            window.requestActivate()
            tryCompare(window, "active", true)
            var page = window.stackFind("boardWaitingPage")
            var entered = 0
            page.enterPressed.connect(function() { entered++ })
            popups().showAlert("x", "y", null)
            keySender.click(window, Qt.Key_Return)
            keySender.click(window, Qt.Key_Enter)
            compare(entered, 2)
        }

        function test_onlyTheActivePageTakesItsOwnOverlayTimeout() {
            runStartChain()
            var first = window.stackFind("boardWaitingPage")
            var firstTimeouts = 0, secondTimeouts = 0
            first.loadingOverlayTimeout.connect(function() { firstTimeouts++ })
            expectWarning("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            expectWarning("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            expectWarning("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            // The first page waits, then another page covers it before the time-out.
            first.showCustomParametersLoadingOverlay("x", 300, false, false, false, false)
            window.stackPush(window.pageComponents().boardCommandsPage)
            tryCompare(findChild(window.contentItem, "appStackView"), "busy", false)
            var second = window.stackFind("boardCommandsPage")
            verify(second !== null && first.isLocked && !second.isLocked)
            second.loadingOverlayTimeout.connect(function() { secondTimeouts++ })
            tryCompare(overlay(), "isShown", false, 2000)
            compare(firstTimeouts, 0)      // covered
            compare(secondTimeouts, 0)     // not its wait
            // The shell's own waits are no page's either.
            window.showStartOverlay()
            overlay().showCustomParameters("y", 100, false, false, false, false)
            tryCompare(overlay(), "isShown", false, 2000)
            compare(secondTimeouts, 0)
            // Its own wait it takes.
            second.showCustomParametersLoadingOverlay("z", 100, false, false, false, false)
            tryCompare(overlay(), "isShown", false, 2000)
            compare(secondTimeouts, 1)
            compare(firstTimeouts, 0)
        }

        function test_backButtonOnlyAboveTheBottomPage() {
            runStartChain()
            window.stackPush(window.pageComponents().boardCommandsPage)
            tryCompare(findChild(window.contentItem, "appStackView"), "busy", false)
            var bottom = window.stackFind("boardWaitingPage")
            var top = window.stackFind("boardCommandsPage")
            compare(findChild(bottom, "pageHeader").showBackButton, false)
            compare(findChild(top, "pageHeader").showBackButton, true)
            compare(findChild(top, "headerBackButton").visible, true)
            // Back on the upper page goes back one page.
            window.backPressed()
            tryCompare(findChild(window.contentItem, "appStackView"), "depth", 1)
            compare(currentPageName(), "boardWaitingPage")
        }

        function test_headerTextsBesideTheTitleIcon() {
            runStartChain()
            window.stackPush(window.pageComponents().boardCommandsPage)
            tryCompare(findChild(window.contentItem, "appStackView"), "busy", false)
            var header = findChild(window.stackFind("boardCommandsPage"), "pageHeader")
            var icon = findChild(header, "headerTitleIcon")
            var title = findChild(header, "headerTitle")
            var subTitle = findChild(header, "headerSubTitle")
            verify(icon.visible && icon.width > 0)
            verify(subTitle.visible && subTitle.text !== "")
            var i = icon.mapToItem(header, 0, 0, icon.width, icon.height)
            var t = title.mapToItem(header, 0, 0, title.width, title.height)
            var s = subTitle.mapToItem(header, 0, 0, subTitle.width, subTitle.height)
            verify(t.x >= i.x + i.width, "title under the icon")
            verify(s.x >= i.x + i.width, "subtitle under the icon")
            verify(s.y >= t.y + t.height - 0.5, "subtitle over the title")
            verify(s.y + s.height <= header.height + 0.5, "subtitle out of the header")
        }

        function test_windowMovesPausePollingOnPollingPages_data() {
            return [
                { tag: "page with polling", push: false, pauses: true },
                { tag: "page without polling", push: true, pauses: false }
            ]
        }
        function test_windowMovesPausePollingOnPollingPages(data) {
            runStartChain()
            if (data.push) {
                window.stackPush(window.pageComponents().appSettingsPage)
                tryCompare(findChild(window.contentItem, "appStackView"), "busy", false)
            }
            window.visibility = 2    // windowed, so it can move
            wait(1300)
            jzkConnect.clearCalls()
            window.x = window.x + 5
            window.y = window.y + 5
            window.width = window.width + 10
            if (data.pauses) {
                // The platform reports the moves as events: polling stops, then resumes a
                // second after the last of them.
                tryVerify(function() { return jzkConnect.called("stopAutomationStateRequest") }, 500)
                verify(!jzkConnect.called("startAutomationStateRequest"))
                tryVerify(function() { return jzkConnect.called("startAutomationStateRequest") }, 3000)
            } else {
                wait(1300)
                compare(jzkConnect.calls.length, 0)
            }
        }

        function test_restartRequestRestartsBehindTheOverlay() {
            runStartChain()
            jzkConnect.clearCalls()
            jzkConnect.jzkServicesRestartNeeded()
            verify(overlay().isShown)
            tryVerify(function() { return jzkConnect.called("restartJZKServices") }, 3000)
            verify(!overlay().isShown)
        }

        function test_deviceIdChangeRegistersAgainWithoutMoving() {
            runStartChain()
            var pageBefore = currentPageName()
            jzkConnect.clearCalls()
            appSettings.jzkDeviceId = 7
            compare(jzkConnect.calls[jzkConnect.calls.length - 1], "webClientAddAutomation(Automation,80,pelix,7,,true)")
            jzkConnect.automationAddedResponse(true)
            jzkConnect.automationsListResponse(true)
            jzkConnect.clearCalls()
            jzkConnect.automationGetFeaturesResponse(true)
            verify(!jzkConnect.called("startAutomationStateRequest"))
            compare(currentPageName(), pageBefore)
            verify(!window.jzkDeviceIdChangedManually)
            appSettings.jzkDeviceId = 1
        }
    }
}
