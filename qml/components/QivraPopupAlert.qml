import QtQuick 2.3
import "../"

// A message with one button; it hides itself when the button is pressed.
QivraPopupBase {
    id: alert
    property string confirmButtonText: AppStrings.ok
    signal confirmPressed()

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: applicationInfo.colors.popupSelectedColor
    }
    QivraPopupButton {
        objectName: "popupAlertConfirmButton"
        anchors.fill: parent
        anchors.topMargin: 1
        radius: alert.radius
        label: alert.confirmButtonText
        onReleased: {
            alert.state = "hidden"
            alert.confirmPressed()
        }
    }
}
