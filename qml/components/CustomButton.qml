import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// The program's button: icon and text in a row, colours of the palette, and optional
// press-and-hold repetition (600 ms, then every 60 ms while held).
Button {
    id: button
    property real buttonHeight: -1
    property real buttonWidth: -1
    property real hPadding: 20 * applicationInfo.ratio
    property real vPadding: 20 * applicationInfo.ratio
    property real radius: 4 * applicationInfo.ratio
    property real labelPixelSize: 22 * applicationInfo.ratio
    property real minLabelPixelSize: 10 * applicationInfo.ratio
    property color textColor: applicationInfo.colors.textColor
    property color releasedColor: applicationInfo.colors.buttonReleasedColor
    property color pressedColor: applicationInfo.colors.buttonPressedColor
    property color disabledColor: applicationInfo.colors.buttonDisabledColor
    property color hoveredColor: applicationInfo.colors.buttonHoveredColor
    property real itemsSpacing: 10 * applicationInfo.ratio
    property bool supportPressAndHold: false
    signal pressAndHold()

    readonly property color backgroundColor: !enabled ? disabledColor
                                                      : pressed ? pressedColor
                                                                : hovered ? hoveredColor : releasedColor

    onPressedChanged: {
        holdDelay.stop()
        holdRepeat.stop()
        if (pressed && supportPressAndHold)
            holdDelay.start()
    }

    Timer {
        id: holdDelay
        interval: 600
        repeat: false
        onTriggered: holdRepeat.start()
    }
    Timer {
        id: holdRepeat
        interval: 60
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (button.pressed)
                button.pressAndHold()
            else
                stop()
        }
    }

    style: ButtonStyle {
        padding.left: button.buttonWidth === 0 ? 0 : button.hPadding
        padding.right: button.buttonWidth === 0 ? 0 : button.hPadding
        padding.top: button.buttonHeight === 0 ? 0 : button.vPadding
        padding.bottom: button.buttonHeight === 0 ? 0 : button.vPadding
        background: Rectangle {
            implicitWidth: button.buttonWidth > 0 ? button.buttonWidth : 0
            implicitHeight: button.buttonHeight > 0 ? button.buttonHeight : 0
            radius: button.radius
            color: button.backgroundColor
        }
        label: Item {
            implicitWidth: button.buttonWidth >= 0 ? Math.max(0, button.buttonWidth - 2 * button.hPadding) : labelRow.implicitWidth
            implicitHeight: button.buttonHeight >= 0 ? Math.max(0, button.buttonHeight - 2 * button.vPadding) : labelRow.implicitHeight
            Row {
                id: labelRow
                anchors.centerIn: parent
                spacing: (button.iconSource != "" && button.text !== "") ? button.itemsSpacing : 0
                Image {
                    id: icon
                    objectName: "buttonIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: button.iconSource
                    visible: button.iconSource != ""
                    width: visible ? sourceSize.width * applicationInfo.ratio : 0
                    height: visible ? sourceSize.height * applicationInfo.ratio : 0
                    fillMode: Image.PreserveAspectFit
                    opacity: button.enabled ? 1 : applicationInfo.disabledOpacity
                }
                Text {
                    objectName: "buttonText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.text !== ""
                    // Within the label's room beside the icon: the font shrinks to fit there.
                    width: button.buttonWidth > 0
                           ? Math.min(implicitWidth, Math.max(0, button.buttonWidth - 2 * button.hPadding - icon.width - labelRow.spacing))
                           : implicitWidth
                    height: Math.max(implicitHeight, button.labelPixelSize)
                    elide: button.buttonWidth > 0 ? Text.ElideRight : Text.ElideNone
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: button.minLabelPixelSize
                    font.family: "Lato"
                    font.pixelSize: button.labelPixelSize
                    color: button.textColor
                    text: button.text
                }
            }
        }
    }
}
