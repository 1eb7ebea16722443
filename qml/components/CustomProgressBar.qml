import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// A progress bar with its percentage written over it.
ProgressBar {
    id: bar
    property real radius: 4 * applicationInfo.ratio
    property real percentagePixelSize: applicationInfo.fontSizeMedium
    // The percentage of the maximum (the minimum is not subtracted).
    readonly property string percentageText: (maximumValue !== 0 ? Math.round(value * 100 / maximumValue) : 0) + "%"

    minimumValue: 0
    maximumValue: 100

    style: ProgressBarStyle {
        background: Rectangle {
            radius: bar.radius
            color: applicationInfo.colors.listSecondaryTextColor
        }
        progress: Rectangle {
            radius: bar.radius
            color: applicationInfo.colors.listTextColor
        }
    }

    Text {
        objectName: "percentageText"
        anchors.centerIn: parent
        font.family: "Lato"
        font.bold: true
        font.pixelSize: bar.percentagePixelSize
        color: applicationInfo.colors.altTextColor
        text: bar.percentageText
    }
}
