import QtQuick 2.3
import QtQuick.Controls 1.2

// One line of plain text in the program's font, elided at the right.
Label {
    property real pixelSize: applicationInfo.fontSizeMedium

    font.family: "Lato"
    font.pixelSize: pixelSize
    color: applicationInfo.colors.textColor
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    textFormat: Text.PlainText
    renderType: applicationInfo.isMobile ? Text.QtRendering : Text.NativeRendering
}
