import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// A square box with its text inside; filled with the selection colour when checked.
CheckBox {
    id: box
    property real boxMaxWidth: 140 * applicationInfo.ratio
    property real boxMinWidth: 85 * applicationInfo.ratio
    property real boxHeight: 85 * applicationInfo.ratio
    property real boxBorderWidth: 4 * applicationInfo.ratio
    property real selectedTextSize: applicationInfo.fontSizeMedium
    property real textSize: applicationInfo.controlsFontSize

    style: CheckBoxStyle {
        spacing: 0
        indicator: Rectangle {
            implicitWidth: Math.max(box.boxMinWidth, Math.min(box.boxMaxWidth, box.width))
            implicitHeight: box.boxHeight
            border.width: box.boxBorderWidth
            border.color: applicationInfo.colors.checkBoxBorderColor
            color: box.checked ? applicationInfo.colors.checkBoxSelectedColor : applicationInfo.colors.checkBoxColor
            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * box.boxBorderWidth
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: "Lato"
                font.bold: box.checked
                font.pixelSize: box.checked ? box.selectedTextSize : box.textSize
                color: box.checked ? applicationInfo.colors.altTextColor : applicationInfo.colors.textColor
                text: box.text
            }
        }
        label: Item {}
    }
}
