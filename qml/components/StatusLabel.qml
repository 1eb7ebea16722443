import QtQuick 2.3

// A pill with one centred label.
Rectangle {
    id: pill
    property string labelText: ""
    property real labelPixelSize: 24 * applicationInfo.ratio
    property real labelHBorder: 20 * applicationInfo.ratio
    property real labelVBorder: 6 * applicationInfo.ratio
    property color labelColor: applicationInfo.colors.textColor
    property bool useContentWidth: true
    property real defaultWidth: 50 * applicationInfo.ratio

    // Implicit sizes: a layout takes them up again whenever the text changes.
    implicitWidth: useContentWidth ? label.implicitWidth + labelHBorder : defaultWidth
    implicitHeight: label.implicitHeight + labelVBorder
    radius: height / 2
    color: applicationInfo.colors.statusDotBgColor

    Text {
        id: label
        objectName: "pillText"
        anchors.centerIn: parent
        font.family: "Lato"
        font.pixelSize: pill.labelPixelSize
        color: pill.labelColor
        textFormat: Text.PlainText
        text: pill.labelText
    }
}
