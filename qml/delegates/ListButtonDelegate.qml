import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A row holding one centred command button.
Item {
    id: row
    signal buttonClicked()
    property bool buttonEnabled: true
    property string buttonText: ""
    property real buttonTextPixelSize: applicationInfo.fontSizeMedium
    property real customButtonWidth: -1

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Item { Layout.fillWidth: true }
        CustomButton {
            objectName: "rowButton"
            buttonWidth: row.customButtonWidth === -1 ? applicationInfo.controlsPreferredWidth : row.customButtonWidth
            text: row.buttonText
            labelPixelSize: row.buttonTextPixelSize
            enabled: row.buttonEnabled
            textColor: applicationInfo.colors.buttonSuccessTextColor
            releasedColor: applicationInfo.colors.buttonCommandReleasedColor
            pressedColor: applicationInfo.colors.buttonCommandPressedColor
            disabledColor: applicationInfo.colors.buttonCommandDisabledColor
            hoveredColor: applicationInfo.colors.buttonCommandHoveredColor
            onClicked: row.buttonClicked()
        }
        Item { Layout.fillWidth: true }
    }
}
