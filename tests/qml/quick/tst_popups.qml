import QtQuick 2.3
import QtTest 1.1
import "qrc:/qml/components"

Item {
    width: 800
    height: 600

    PopupLayer {
        id: layer
        anchors.fill: parent
    }

    GuardedTestCase {
        name: "Popups"

        property var replies: []
        function remember(reply) {
            var r = replies.slice()
            r.push(reply)
            replies = r
        }
        function button(popup, name) {
            var b = findChild(popup, name)
            verify(b !== null, name)
            return b
        }

        function init() {
            replies = []
            layer.hideAllPopups()
            tryCompare(layer, "opacity", 0)
        }

        function test_confirmAnswersThroughItsCallbackAndStaysShown_data() {
            return [
                { tag: "left button cancels", buttonName: "popupConfirmCancelButton", reply: "cancel" },
                { tag: "right button confirms", buttonName: "popupConfirmConfirmButton", reply: "confirm" }
            ]
        }
        function test_confirmAnswersThroughItsCallbackAndStaysShown(data) {
            verify(layer.showConfirm("Attenzione", "Sicuro?", remember))
            tryCompare(layer.confirmPopup, "scale", 1)
            mouseClick(button(layer.confirmPopup, data.buttonName))
            compare(replies, [data.reply])
            // The owner hides the confirmation; pressing a button does not.
            compare(layer.confirmPopup.state, "shown")
            verify(layer.isPopupShown())
        }

        function test_alertHidesItselfAndConfirms() {
            verify(layer.showAlert("Errore", "Qualcosa", remember))
            tryCompare(layer.alertPopup, "scale", 1)
            mouseClick(button(layer.alertPopup, "popupAlertConfirmButton"))
            compare(replies, ["confirm"])
            compare(layer.alertPopup.state, "hidden")
            verify(!layer.isPopupShown())
            tryCompare(layer, "opacity", 0)
        }

        function test_nullCallbackIsNotCalled() {
            verify(layer.showAlert("Errore", "Qualcosa", null))
            tryCompare(layer.alertPopup, "scale", 1)
            mouseClick(button(layer.alertPopup, "popupAlertConfirmButton"))
            compare(layer.alertPopup.state, "hidden")
        }

        function test_secondConfirmIsRefused() {
            verify(layer.showConfirm("A", "first", remember))
            expectWarning("WARNING: Confirm popup is already opened!!")
            verify(!layer.showConfirm("B", "second", null))
            compare(layer.confirmPopup.message, "first")
            compare(layer.confirmPopup.cancelButtonText, "No")
            compare(layer.confirmPopup.confirmButtonText, "Si")
        }

        function test_alertOverAlert_data() {
            return [
                { tag: "plain alert refuses", refreshable: false, accepted: false, message: "first" },
                { tag: "refreshable alert is replaced", refreshable: true, accepted: true, message: "second" }
            ]
        }
        function test_alertOverAlert(data) {
            verify(layer.showCustomAlert("Errore", "first", null, data.refreshable))
            if (!data.accepted)
                expectWarning("WARNING: Alert popup is already opened!!")
            compare(layer.showAlert("Errore", "second", null), data.accepted)
            compare(layer.alertPopup.message, data.message)
        }

        function test_confirmAndAlertTogetherCloseTogether() {
            verify(layer.showConfirm("A", "confirm", null))
            verify(layer.showAlert("B", "alert", null))
            layer.hideConfirm()
            wait(300)
            // The dimming stays while one popup is still shown.
            compare(layer.opacity, 1)
            verify(layer.isPopupShown())
            verify(layer.showConfirm("A", "again", null))
            layer.hideAllPopups()
            verify(!layer.isPopupShown())
            tryCompare(layer, "opacity", 0)
            tryCompare(layer.alertPopup, "visible", false)
            tryCompare(layer.confirmPopup, "visible", false)
        }

        function test_layerTakesPressesWhileShown() {
            var spy = Qt.createQmlObject('import QtQuick 2.3; MouseArea { anchors.fill: parent; z: -1 }', layer.parent)
            var clicked = 0
            spy.clicked.connect(function() { clicked++ })
            mouseClick(layer.parent, 5, 5)
            compare(clicked, 1)
            verify(layer.showAlert("Errore", "x", null))
            mouseClick(layer.parent, 5, 5)
            compare(clicked, 1)
            spy.destroy()
        }
    }
}
