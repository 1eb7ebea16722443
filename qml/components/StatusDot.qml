import QtQuick 2.3

// A round dot with a coloured centre.
Rectangle {
    id: dot
    property real diameter: 40 * applicationInfo.ratio
    property real dotBorder: 6 * applicationInfo.ratio
    property color innerColor: applicationInfo.colors.statusDotNoneColor

    width: diameter
    height: diameter
    radius: diameter / 2
    color: applicationInfo.colors.statusDotBgColor

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(0, dot.diameter - dot.dotBorder)
        height: width
        radius: width / 2
        color: dot.innerColor
    }
}
