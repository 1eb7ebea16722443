import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// The program's slider: whole steps, the palette's groove and handle; the mouse wheel does
// nothing unless enabled.
Slider {
    id: slider
    property bool readOnly: false
    property bool interactiveControl: true
    property real grooveHeight: 10 * applicationInfo.ratio
    property bool enableWheel: false

    enabled: !readOnly && interactiveControl
    stepSize: 1
    wheelEnabled: enableWheel

    style: SliderStyle {
        groove: Item {
            implicitWidth: applicationInfo.controlsPreferredWidth
            implicitHeight: slider.grooveHeight
            opacity: slider.readOnly ? applicationInfo.disabledOpacity : 1
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: applicationInfo.colors.listSecondaryTextColor
            }
            Rectangle {
                height: parent.height
                width: styleData.handlePosition
                radius: height / 2
                color: applicationInfo.colors.listTextColor
            }
        }
        handle: Image {
            source: applicationInfo.getImagePath(slider.readOnly ? "slider_handle_disabled.png" : "slider_handle.png")
            width: sourceSize.width * applicationInfo.ratio
            height: sourceSize.height * applicationInfo.ratio
        }
    }
}
