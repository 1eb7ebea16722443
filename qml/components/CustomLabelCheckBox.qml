import QtQuick 2.5
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// A square box with its text inside; filled with the selection colour when checked.
CheckBox {
    id: box
    // Wide enough for a name of two short words (the special days), drawn at full size.
    property real boxMaxWidth: 260 * applicationInfo.ratio
    property real boxMinWidth: 85 * applicationInfo.ratio
    property real boxHeight: 85 * applicationInfo.ratio
    property real boxBorderWidth: 4 * applicationInfo.ratio
    property real selectedTextSize: applicationInfo.fontSizeMedium
    property real textSize: applicationInfo.controlsFontSize
    property real textHPadding: 24 * applicationInfo.ratio

    style: CheckBoxStyle {
        spacing: 0
        indicator: Rectangle {
            // Wide enough for the text as a checked box draws it (bold, larger), so that
            // checking a box neither cuts its text nor moves its neighbours.
            implicitWidth: Math.max(box.boxMinWidth, Math.min(box.boxMaxWidth,
                                    checkedTextMetrics.advanceWidth + 2 * box.boxBorderWidth + box.textHPadding))
            implicitHeight: box.boxHeight
            border.width: box.boxBorderWidth
            border.color: applicationInfo.colors.checkBoxBorderColor
            color: box.checked ? applicationInfo.colors.checkBoxSelectedColor : applicationInfo.colors.checkBoxColor
            TextMetrics {
                id: checkedTextMetrics
                font.family: "Lato"
                font.bold: true
                font.pixelSize: box.selectedTextSize
                text: box.text
            }
            Text {
                objectName: "boxText"
                anchors.centerIn: parent
                width: parent.width - 2 * box.boxBorderWidth
                horizontalAlignment: Text.AlignHCenter
                // A text wider than the widest box shrinks before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10 * applicationInfo.ratio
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
