import QtQuick 2.3

// The layer of the modal popups: one confirmation and one alert, independent of each other.
// While either is shown the layer dims the window and takes every press and hover.
Rectangle {
    id: layer
    property var confirmCallback: null
    property var alertCallback: null
    property alias confirmPopup: confirm
    property alias alertPopup: alert
    readonly property bool anyShown: confirm.state === "shown" || alert.state === "shown"

    color: "#99000000"
    opacity: anyShown ? 1 : 0
    visible: anyShown || opacity > 0
    Behavior on opacity { NumberAnimation { duration: confirm.animationDuration } }

    MouseArea {
        anchors.fill: parent
        enabled: layer.anyShown
        hoverEnabled: enabled
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    QivraPopupConfirm {
        id: confirm
        objectName: "popupConfirm"
        anchors.centerIn: parent
        onCancelPressed: layer.answer(layer.confirmCallback, "cancel")
        onConfirmPressed: layer.answer(layer.confirmCallback, "confirm")
    }

    QivraPopupAlert {
        id: alert
        objectName: "popupAlert"
        anchors.centerIn: parent
        onConfirmPressed: layer.answer(layer.alertCallback, "confirm")
    }

    function answer(callback, reply) {
        if (callback)
            callback(reply)
    }

    function isPopupShown() {
        return anyShown
    }

    function showCustomConfirm(title, message, callback, cancelButtonText, confirmButtonText) {
        if (confirm.state === "shown") {
            console.warn("WARNING: Confirm popup is already opened!!")
            return false
        }
        confirm.title = title
        confirm.message = message
        confirm.cancelButtonText = cancelButtonText
        confirm.confirmButtonText = confirmButtonText
        confirmCallback = callback ? callback : null
        confirm.state = "shown"
        return true
    }

    function showConfirm(title, message, callback) {
        return showCustomConfirm(title, message, callback, confirm.defaultCancelButtonText,
                                 confirm.defaultConfirmButtonText)
    }

    function hideConfirm() {
        confirm.state = "hidden"
    }

    function showCustomAlert(title, message, callback, refreshable) {
        if (alert.state === "shown" && !alert.refreshable) {
            console.warn("WARNING: Alert popup is already opened!!")
            return false
        }
        alert.title = title
        alert.message = message
        alertCallback = callback ? callback : null
        alert.refreshable = refreshable === true
        alert.state = "shown"
        return true
    }

    function showAlert(title, message, callback) {
        return showCustomAlert(title, message, callback, false)
    }

    function hideAlert() {
        alert.state = "hidden"
    }

    function hideAllPopups() {
        hideAlert()
        hideConfirm()
    }
}
