import QtQuick 2.3
import QtTest 1.1
import "qrc:/qml/components"

Item {
    width: 800
    height: 600

    LoadingBlockingOverlay {
        id: overlay
        anchors.fill: parent
    }

    SignalSpy { id: timeoutSpy; target: overlay; signalName: "timeout" }
    SignalSpy { id: hiddenSpy; target: overlay; signalName: "hidden" }

    GuardedTestCase {
        name: "LoadingOverlay"

        function init() {
            overlay.hide()
            tryCompare(overlay, "visible", false)
            timeoutSpy.clear()
            hiddenSpy.clear()
        }

        function test_timeoutHidesAfterTellingWhy_data() {
            return [
                { tag: "zero hides at once", timeout: 0 },
                { tag: "short time-out", timeout: 100 }
            ]
        }
        function test_timeoutHidesAfterTellingWhy(data) {
            expectWarning("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            overlay.showCustomParameters("Attendere", data.timeout, true, false, false, false)
            compare(overlay.state, "shown")
            timeoutSpy.wait(2000)
            compare(timeoutSpy.count, 1)
            compare(overlay.state, "hidden")
            hiddenSpy.wait(2000)
        }

        function test_noTimeoutStaysUntilHidden() {
            overlay.showCustomParameters("Attendere", -1, false, false, false, false)
            wait(500)
            compare(timeoutSpy.count, 0)
            compare(overlay.state, "shown")
            overlay.hide()
            compare(overlay.state, "hidden")
        }

        function test_hideStopsTheTimeout() {
            overlay.showCustomParameters("Attendere", 200, true, false, false, false)
            overlay.hide()
            wait(400)
            compare(timeoutSpy.count, 0)
        }

        function test_showingAgainRestartsTheTimeout() {
            overlay.showCustomParameters("Attendere", 300, true, false, false, false)
            wait(150)
            overlay.showCustomParameters("Ancora", -1, true, false, false, false)
            wait(400)
            compare(timeoutSpy.count, 0)
            compare(overlay.text, "Ancora")
        }

        function test_countdownRunsDownToZeroAndStops() {
            expectWarning("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            overlay.showCustomParameters("Attendere", 2000, false, true, false, false)
            compare(overlay.countDownCounter, 2)
            tryCompare(overlay, "countDownCounter", 1, 2000)
            tryCompare(overlay, "countDownCounter", 0, 3000)
            timeoutSpy.wait(2000)
            wait(1200)
            compare(overlay.countDownCounter, 0)
        }

        function test_withoutCountdownTheCounterIsUnset() {
            overlay.showCustomParameters("Attendere", 30000, true, false, false, false)
            compare(overlay.countDownCounter, -1)
            compare(findChild(overlay, "countdownText").visible, false)
        }

        function test_defaultsOfTheShortForms() {
            overlay.show()
            compare(overlay.text, "Caricamento in corso...")
            verify(overlay.showLoadingAnimation)
            overlay.showCustomText("Salvataggio")
            compare(overlay.text, "Salvataggio")
            compare(overlay.defaultLoadingTimeout, 40000)
        }

        function test_progressBarShowsPercentOfMaximum_data() {
            return [
                { tag: "20..200 at 100", min: 20, max: 200, value: 100, text: "50%" },
                { tag: "0..100 at 33", min: 0, max: 100, value: 33, text: "33%" },
                { tag: "full", min: 0, max: 100, value: 100, text: "100%" }
            ]
        }
        function test_progressBarShowsPercentOfMaximum(data) {
            overlay.showCustomParameters("Attendere", -1, false, false, false, true)
            overlay.setProgressBarLimits(data.min, data.max)
            overlay.setProgressBarValue(data.value)
            compare(overlay.progressBar.percentageText, data.text)
            // Showing again starts the bar from nothing.
            overlay.showCustomParameters("Attendere", -1, false, false, false, true)
            compare(overlay.progressBar.percentageText, "0%")
        }

        function test_blocksPressesWhileShown() {
            var below = Qt.createQmlObject('import QtQuick 2.3; MouseArea { anchors.fill: parent; z: -1 }', overlay.parent)
            var clicks = 0
            below.clicked.connect(function() { clicks++ })
            overlay.showCustomParameters("Attendere", -1, false, false, false, false)
            mouseClick(overlay.parent, 10, 10)
            compare(clicks, 0)
            overlay.hide()
            tryCompare(overlay, "visible", false)
            mouseClick(overlay.parent, 10, 10)
            compare(clicks, 1)
            below.destroy()
        }
    }
}
