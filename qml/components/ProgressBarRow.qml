import QtQuick 2.3
import QtQuick.Layouts 1.1

// A labelled progress bar row.
Rectangle {
    id: row
    property string label: ""
    property real pbValue: 0
    property real pbMin: 0
    property real pbMax: 100
    property real defaultLabelSize: applicationInfo.fontSizeSmall

    height: applicationInfo.rowDelegateHeightSmall
    color: applicationInfo.colors.altBgColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 2 * applicationInfo.hMargin
        anchors.rightMargin: 2 * applicationInfo.hMargin
        spacing: applicationInfo.itemsSpacingMedium
        CustomLabel {
            horizontalAlignment: Text.AlignRight
            pixelSize: row.defaultLabelSize
            text: row.label
        }
        CustomProgressBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 40 * applicationInfo.ratio
            minimumValue: row.pbMin
            maximumValue: row.pbMax
            value: row.pbValue
        }
    }
}
