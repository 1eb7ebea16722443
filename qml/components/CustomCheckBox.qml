import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// A bordered square that shows the check image when checked; a text only when given.
CheckBox {
    id: box
    property real boxSize: 65 * applicationInfo.ratio
    property real boxRadius: 6 * applicationInfo.ratio
    property real boxBorderWidth: 4 * applicationInfo.ratio
    property real textSize: applicationInfo.fontSizeSmall

    style: CheckBoxStyle {
        spacing: box.text !== "" ? applicationInfo.itemsSpacingSmall : 0
        indicator: Rectangle {
            implicitWidth: box.boxSize
            implicitHeight: box.boxSize
            radius: box.boxRadius
            border.width: box.boxBorderWidth
            border.color: applicationInfo.colors.checkBoxBorderColor
            color: applicationInfo.colors.checkBoxColor
            opacity: box.enabled ? 1 : applicationInfo.disabledOpacity
            Image {
                anchors.fill: parent
                anchors.margins: box.boxBorderWidth
                fillMode: Image.PreserveAspectFit
                visible: box.checked
                source: applicationInfo.getImagePath("checked.png")
            }
        }
        label: Text {
            visible: box.text !== ""
            font.family: "Lato"
            font.pixelSize: box.textSize
            color: applicationInfo.colors.textColor
            text: box.text
        }
    }
}
