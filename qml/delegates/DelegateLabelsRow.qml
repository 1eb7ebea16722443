import QtQuick 2.3
import QtQuick.Layouts 1.1

// The label of a setting at the left and an optional short text at the right.
RowLayout {
    id: labelsRow
    property string label: ""
    property string label2: ""
    property bool readOnly: false
    property real label2Width: 60 * applicationInfo.ratio
    property bool label2RichText: true
    property color labelDisabledColor: applicationInfo.colors.listDisabledTextColor

    Layout.fillWidth: true
    spacing: 0

    Text {
        objectName: "label"
        Layout.fillWidth: true
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        opacity: labelsRow.readOnly ? applicationInfo.disabledOpacity : 1
        font.family: "Lato"
        font.pixelSize: applicationInfo.fontSizeMedium
        color: labelsRow.readOnly ? labelsRow.labelDisabledColor : applicationInfo.colors.listTextColor
        textFormat: Text.PlainText
        text: labelsRow.label
    }
    Item { Layout.fillWidth: true; Layout.minimumWidth: 0 }
    Text {
        objectName: "label2"
        Layout.preferredWidth: labelsRow.label2 !== "" ? labelsRow.label2Width : 0
        horizontalAlignment: Text.AlignRight
        font.family: "Lato"
        font.pixelSize: applicationInfo.fontSizeSmall
        color: labelsRow.readOnly ? labelsRow.labelDisabledColor : applicationInfo.colors.listSecondaryTextColor
        textFormat: labelsRow.label2RichText ? Text.StyledText : Text.PlainText
        text: labelsRow.label2
    }
}
