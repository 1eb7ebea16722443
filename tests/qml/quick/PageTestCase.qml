import QtQuick 2.3
import QtTest 1.1

// A test case of pages in the page shell: each test starts with no page left from the one
// before, no popup and no recorded call; helpers wait for a page and answer the popups.
GuardedTestCase {
    property Item shell: null
    readonly property var facade: shell ? shell.jzkFacade : null

    function waitForPage(name) {
        tryCompare(shell, "stackGetCurrPageNameResult", name)
        tryCompare(shell.stack, "busy", false)
        // Rows and buttons have their places once a frame was laid out.
        waitForRendering(shell)
    }
    function openPage(component, name) {
        shell.open(component)
        waitForPage(name)
        return shell.page()
    }
    function item(name) {
        var found = findChild(shell.page(), name)
        verify(found !== null, name)
        return found
    }
    function press(popup, name) {
        tryCompare(popup, "scale", 1)
        mouseClick(findChild(popup, name))
    }
    function confirmPopup() { press(shell.popups.confirmPopup, "popupConfirmConfirmButton") }
    function cancelPopup() { press(shell.popups.confirmPopup, "popupConfirmCancelButton") }
    function okAlert() { press(shell.popups.alertPopup, "popupAlertConfirmButton") }
    function alertShows(message) {
        tryCompare(shell.popups.alertPopup, "state", "shown")
        compare(shell.popups.alertPopup.message, message)
    }
    function confirmShows(message) {
        tryCompare(shell.popups.confirmPopup, "state", "shown")
        compare(shell.popups.confirmPopup.message, message)
    }
    // The request the page sends 200 ms after its overlay.
    function waitForCall(name) {
        tryVerify(function() { return facade.called(name) }, 2000, name)
    }

    function init() {
        // No page of an earlier test may still hear the answers.
        shell.clearPages()
        wait(0)
        shell.loadingOverlayAlias.hide()
        shell.popups.hideAllPopups()
        tryCompare(shell.popups, "opacity", 0)
        facade.clearCalls()
    }
}
