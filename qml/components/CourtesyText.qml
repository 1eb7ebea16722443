import QtQuick 2.3

// The centred text a list shows in place of its rows when it has none.
Text {
    anchors.centerIn: parent
    width: parent ? parent.width - 100 * applicationInfo.ratio : 0
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    font.family: "Lato"
    font.pixelSize: applicationInfo.fontSizeMedium
    color: applicationInfo.colors.listCourtesyTextColor
}
