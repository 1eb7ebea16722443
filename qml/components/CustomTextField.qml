import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// The program's text field: palette colours, a 2-pixel border, no text prediction.
TextField {
    id: field
    property real pixelSize: applicationInfo.fontSizeMedium
    property color bgColor: applicationInfo.colors.listReleasedBgColor
    property color borderColor: applicationInfo.colors.borderColor
    property color textColor: applicationInfo.colors.textColor
    property color readOnlyBorderColor: applicationInfo.colors.disabledBorderColor
    property color readOnlyTextColor: applicationInfo.colors.disabledTextColor
    property color placeholderColor: applicationInfo.colors.textEditPlaceholderTextColor
    property color selectedTextColor: applicationInfo.colors.textEditSelectedTextColor
    property color selectionColor: applicationInfo.colors.textEditSelectionColor

    font.family: "Lato"
    font.pixelSize: pixelSize
    inputMethodHints: Qt.ImhNoPredictiveText

    style: TextFieldStyle {
        textColor: field.readOnly ? field.readOnlyTextColor : field.textColor
        placeholderTextColor: field.placeholderColor
        selectedTextColor: field.selectedTextColor
        selectionColor: field.selectionColor
        background: Rectangle {
            implicitWidth: applicationInfo.controlsPreferredWidth
            implicitHeight: applicationInfo.controlsHeight
            color: field.bgColor
            border.width: 2
            border.color: field.readOnly ? field.readOnlyBorderColor : field.borderColor
        }
    }
}
