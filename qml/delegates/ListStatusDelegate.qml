import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A labelled on/off state (an input); an active input has the colour of a closed gate.
Item {
    id: row
    property bool active: false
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
        StatusDot {
            objectName: "statusDot"
            diameter: 60 * applicationInfo.ratio
            dotBorder: 8 * applicationInfo.ratio
            color: applicationInfo.colors.statusDotAltBgColor
            innerColor: row.active ? applicationInfo.colors.statusDotClosedColor : applicationInfo.colors.statusDotOpenedColor
        }
    }
}
