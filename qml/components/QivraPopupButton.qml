import QtQuick 2.3

// One button of a popup: takes the pressed colour while held; the popups act on release.
Rectangle {
    id: button
    property string label: ""
    property real textSize: 30 * applicationInfo.ratio
    property color colorPressed: applicationInfo.colors.popupSelectedColor
    property color colorReleased: "transparent"
    signal pressed()
    signal released()

    color: colorReleased

    Text {
        anchors.centerIn: parent
        width: parent.width - 20 * applicationInfo.ratio
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: "Lato"
        font.pixelSize: button.textSize
        color: applicationInfo.colors.popupTextColor
        text: button.label
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            button.color = button.colorPressed
            button.pressed()
        }
        onReleased: {
            button.color = button.colorReleased
            button.released()
        }
        onCanceled: button.color = button.colorReleased
    }
}
