import QtQuick 2.3
import "../"

// A question with two answers; it stays shown until its owner hides it.
QivraPopupBase {
    id: confirm
    property string defaultCancelButtonText: AppStrings.no
    property string defaultConfirmButtonText: AppStrings.yes
    property string cancelButtonText: defaultCancelButtonText
    property string confirmButtonText: defaultConfirmButtonText
    signal cancelPressed()
    signal confirmPressed()

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: applicationInfo.colors.popupSelectedColor
    }
    QivraPopupButton {
        objectName: "popupConfirmCancelButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.bottom: parent.bottom
        width: parent.width / 2
        radius: confirm.radius
        label: confirm.cancelButtonText
        onReleased: confirm.cancelPressed()
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: applicationInfo.colors.popupSelectedColor
    }
    QivraPopupButton {
        objectName: "popupConfirmConfirmButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.bottom: parent.bottom
        width: parent.width / 2
        radius: confirm.radius
        label: confirm.confirmButtonText
        onReleased: confirm.confirmPressed()
    }
}
