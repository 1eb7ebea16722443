import QtQuick 2.3
import QtQuick.Layouts 1.1

// The main label of a row and, below it, an optional second line.
ColumnLayout {
    id: labels
    property string label: ""
    property string label2: ""
    property bool readOnly: false
    property real labelMinWidth: 200 * applicationInfo.ratio
    property real labelPixelSize: applicationInfo.fontSizeMedium
    property real label2PixelSize: applicationInfo.fontSizeSmall
    property color labelElColor: applicationInfo.colors.listTextColor
    property color labelEl2Color: applicationInfo.colors.listSecondaryTextColor
    property color labelDisabledColor: applicationInfo.colors.listDisabledTextColor
    property bool label2RichText: true

    Layout.fillWidth: true
    Layout.minimumWidth: labelMinWidth
    spacing: 0

    Text {
        objectName: "label"
        Layout.fillWidth: true
        elide: Text.ElideRight
        font.family: "Lato"
        font.pixelSize: labels.labelPixelSize
        color: labels.readOnly ? labels.labelDisabledColor : labels.labelElColor
        textFormat: Text.PlainText
        text: labels.label
    }
    Text {
        objectName: "label2"
        visible: labels.label2 !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: visible ? implicitHeight : 0
        wrapMode: Text.WordWrap
        font.family: "Lato"
        font.pixelSize: labels.label2PixelSize
        color: labels.readOnly ? labels.labelDisabledColor : labels.labelEl2Color
        textFormat: labels.label2RichText ? Text.StyledText : Text.PlainText
        text: labels.label2
    }
}
