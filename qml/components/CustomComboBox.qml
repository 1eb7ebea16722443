import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// The program's combo box. The mouse wheel does nothing unless enabled, so scrolling over a
// list of settings never changes a value; presses pass through to the combo.
ComboBox {
    id: combo
    property real pixelSize: applicationInfo.controlsFontSize
    property bool readOnly: false
    property bool interactiveControl: true
    property bool enableWheel: false

    enabled: !readOnly && interactiveControl
    textRole: "text"

    style: ComboBoxStyle {
        font.family: "Lato"
        font.pixelSize: combo.pixelSize
        textColor: combo.readOnly ? applicationInfo.colors.disabledTextColor : applicationInfo.colors.textColor
        background: Rectangle {
            implicitWidth: applicationInfo.controlsPreferredWidth
            implicitHeight: applicationInfo.controlsHeight
            color: applicationInfo.colors.listReleasedBgColor
            border.width: 2
            border.color: applicationInfo.colors.borderColor
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 10 * applicationInfo.ratio
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.5
                fillMode: Image.PreserveAspectFit
                source: applicationInfo.getImagePath("corner.png")
                opacity: combo.readOnly ? applicationInfo.disabledOpacity : 1
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = !combo.enableWheel
    }
}
