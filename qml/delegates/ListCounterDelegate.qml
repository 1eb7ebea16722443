import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A labelled count (the maneuver counters).
Item {
    id: row
    property int count: 0
    property string label: ""
    property string label2: ""
    property real labelPixelSize: applicationInfo.fontSizeMedium
    property bool label2RichText: false
    property color labelElColor: applicationInfo.colors.listTextColor
    property color labelEl2Color: applicationInfo.colors.listSecondaryTextColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0
        DelegateLabels {
            label: row.label
            label2: row.label2
            labelPixelSize: row.labelPixelSize
            label2RichText: row.label2RichText
            labelElColor: row.labelElColor
            labelEl2Color: row.labelEl2Color
        }
        Item { Layout.fillWidth: true }
        StatusLabel {
            objectName: "countLabel"
            labelText: row.count
            labelPixelSize: row.labelPixelSize
            labelHBorder: 30 * applicationInfo.ratio
            labelColor: applicationInfo.colors.altTextColor
            color: applicationInfo.colors.dotBgColor
        }
    }
}
