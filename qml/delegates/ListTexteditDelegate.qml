import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A text or number setting in a text field; every change of the text is reported.
Item {
    id: row
    signal textChanged(string newText)

    property bool numeric: false
    property bool masked: false
    property string label: ""
    property string value: ""
    property string valuePlaceHolder: ""
    property real labelPixelSize: applicationInfo.fontSizeMedium
    property real textPixelSize: applicationInfo.controlsFontSize
    property int maxlen: 128
    property bool readOnly: false
    // No input now (a field whose setting may not be changed): drawn and disabled as such.
    property bool inputOff: false
    property bool interactiveControl: true
    property alias textEditFieldAlias: field

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0
        Item { Layout.fillHeight: true }
        Text {
            objectName: "label"
            Layout.fillWidth: true
            elide: Text.ElideRight
            font.family: "Lato"
            font.pixelSize: row.labelPixelSize
            opacity: row.inputOff ? applicationInfo.disabledOpacity : 1
            color: row.inputOff ? applicationInfo.colors.listDisabledTextColor : applicationInfo.colors.listTextColor
            textFormat: Text.PlainText
            text: row.label
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Item { Layout.fillWidth: true }
            CustomTextField {
                id: field
                objectName: "textField"
                Layout.fillWidth: true
                Layout.minimumWidth: applicationInfo.controlsMinWidth
                Layout.maximumWidth: applicationInfo.controlsMaxWidth
                Layout.preferredHeight: applicationInfo.controlsHeight
                pixelSize: row.textPixelSize
                placeholderText: row.valuePlaceHolder
                text: row.value
                echoMode: row.masked ? TextInput.Password : TextInput.Normal
                // An absent or negative length allows the usual 128 characters.
                maximumLength: row.maxlen > 0 ? row.maxlen : 128
                readOnly: row.readOnly || row.inputOff
                enabled: row.interactiveControl && !row.inputOff
                opacity: row.inputOff ? applicationInfo.disabledOpacity : 1
                inputMethodHints: row.numeric ? (Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText) : Qt.ImhNoPredictiveText
                validator: row.numeric ? integerValidator : null
                onTextChanged: row.textChanged(text)
            }
        }
        Item { Layout.fillHeight: true }
    }

    IntValidator { id: integerValidator }
}
