import QtQuick 2.3

// A pill with one or two centred lines; the second takes no room when empty.
Rectangle {
    id: pill
    property string labelText: ""
    property real labelPixelSize: 24 * applicationInfo.ratio
    property color labelColor: applicationInfo.colors.textColor
    property string labelText2: ""
    property real labelPixelSize2: 20 * applicationInfo.ratio
    property color labelColor2: applicationInfo.colors.errorTextColor
    property real labelVSpacing: 4 * applicationInfo.ratio
    readonly property bool twoLines: labelText2 !== ""

    // Implicit sizes: a layout takes them up again whenever a text changes.
    implicitWidth: Math.max(first.implicitWidth, second.implicitWidth)
           + 2 * ((labelText !== "" && twoLines) ? 40 * applicationInfo.ratio : 20 * applicationInfo.ratio)
    implicitHeight: first.implicitHeight + (twoLines ? second.implicitHeight : 0) + (twoLines ? 3 : 2) * labelVSpacing
    radius: height
    color: applicationInfo.colors.statusDotBgColor

    Column {
        anchors.centerIn: parent
        spacing: pill.twoLines ? pill.labelVSpacing : 0
        Text {
            id: first
            objectName: "firstLine"
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: "Lato"
            font.pixelSize: pill.labelPixelSize
            color: pill.labelColor
            textFormat: Text.PlainText
            text: pill.labelText
        }
        Text {
            id: second
            objectName: "secondLine"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: pill.twoLines
            height: visible ? implicitHeight : 0
            font.family: "Lato"
            font.pixelSize: pill.labelPixelSize2
            color: pill.labelColor2
            textFormat: Text.PlainText
            text: pill.labelText2
        }
    }
}
