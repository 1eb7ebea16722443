import QtQuick 2.3
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.2
import "../components"

// The generic list row: an icon (which can turn over to a check mark when the row is
// selectable), the labels, and up to three buttons at the right.
Item {
    id: row
    signal rightButton1Pressed()
    signal rightButton2Pressed()
    signal rightButton3Pressed()
    signal selectedChanged(bool newSelected)

    property string label: ""
    property string label2: ""
    property real labelPixelSize: applicationInfo.fontSizeMedium
    property bool label2RichText: false
    property color labelElColor: applicationInfo.colors.listTextColor
    property color labelEl2Color: applicationInfo.colors.listSecondaryTextColor
    property string leftIcon: ""
    property string rightButton1Icon: ""
    property string rightButton2Icon: ""
    property string rightButton3Icon: ""
    property string rightButton1Tooltip: ""
    property string rightButton2Tooltip: ""
    property string rightButton3Tooltip: ""
    property real iconTextSpacing: applicationInfo.itemsSpacingMedium
    property real buttonsSpacing: 0
    property bool selectableInteractive: false
    property bool selectable: false
    property bool isSelected: false
    property real flipableWidth: 100 * applicationInfo.ratio
    property real buttonsPadding: 30 * applicationInfo.ratio
    property string checkedIcon: "checked.png"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0

        Rectangle {
            objectName: "flipable"
            visible: row.selectable
            Layout.preferredWidth: row.flipableWidth
            Layout.preferredHeight: row.flipableWidth
            color: flipMouse.containsMouse ? applicationInfo.colors.buttonHoveredColor : "transparent"
            Flipable {
                id: flipable
                anchors.fill: parent
                front: Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: row.leftIcon !== "" ? applicationInfo.getImagePath(row.leftIcon) : ""
                }
                back: Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: applicationInfo.getImagePath(row.checkedIcon)
                }
                transform: Rotation {
                    id: rotation
                    origin.x: flipable.width / 2
                    origin.y: flipable.height / 2
                    axis { x: 0; y: 1; z: 0 }
                    angle: row.isSelected ? 180 : 0
                    Behavior on angle { NumberAnimation { duration: 200 } }
                }
            }
            MouseArea {
                id: flipMouse
                anchors.fill: parent
                hoverEnabled: true
                enabled: row.selectableInteractive
                onClicked: row.selectedChanged(!row.isSelected)
            }
        }
        CustomImage {
            objectName: "leftIcon"
            visible: !row.selectable && row.leftIcon !== ""
            source: visible ? applicationInfo.getImagePath(row.leftIcon) : ""
        }
        Item {
            visible: row.leftIcon !== ""
            Layout.preferredWidth: row.iconTextSpacing
        }
        DelegateLabels {
            label: row.label
            label2: row.label2
            labelPixelSize: row.labelPixelSize
            label2RichText: row.label2RichText
            labelElColor: row.labelElColor
            labelEl2Color: row.labelEl2Color
        }
        TransparentButton {
            objectName: "rightButton1"
            visible: row.rightButton1Icon !== ""
            iconSource: visible ? applicationInfo.getImagePath(row.rightButton1Icon) : ""
            tooltip: row.rightButton1Tooltip
            hPadding: row.buttonsPadding
            onClicked: row.rightButton1Pressed()
        }
        Item {
            visible: row.rightButton1Icon !== "" && row.rightButton2Icon !== ""
            Layout.preferredWidth: row.buttonsSpacing
        }
        TransparentButton {
            objectName: "rightButton2"
            visible: row.rightButton2Icon !== ""
            iconSource: visible ? applicationInfo.getImagePath(row.rightButton2Icon) : ""
            tooltip: row.rightButton2Tooltip
            hPadding: row.buttonsPadding
            onClicked: row.rightButton2Pressed()
        }
        Item {
            visible: row.rightButton2Icon !== "" && row.rightButton3Icon !== ""
            Layout.preferredWidth: row.buttonsSpacing
        }
        TransparentButton {
            objectName: "rightButton3"
            visible: row.rightButton3Icon !== ""
            iconSource: visible ? applicationInfo.getImagePath(row.rightButton3Icon) : ""
            tooltip: row.rightButton3Tooltip
            hPadding: row.buttonsPadding
            onClicked: row.rightButton3Pressed()
        }
    }
}
