import QtQuick 2.3
import QtQuick.Controls 1.2

// A centred, wrapped text with a busy indicator below it while loading.
Column {
    id: loadingLabel
    property string label: ""
    property bool loading: false
    property color labelColor: applicationInfo.colors.listCourtesyTextColor
    property real labelWidth: 500 * applicationInfo.ratio

    spacing: applicationInfo.itemsSpacingSmall

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, loadingLabel.labelWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.family: "Lato"
        font.pixelSize: 32 * applicationInfo.ratio
        color: loadingLabel.labelColor
        text: loadingLabel.label
    }
    BusyIndicator {
        objectName: "busyIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: loadingLabel.loading
        running: loadingLabel.loading
        opacity: 0.8
        scale: applicationInfo.ratio
    }
}
