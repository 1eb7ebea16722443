import QtQuick 2.3

// The action buttons of a page, centred in one row.
Rectangle {
    id: footer
    signal buttonClicked(string actionId)
    property var buttonsModel: null
    property real buttonsSpacing: 30 * applicationInfo.ratio
    property real buttonsHPadding: 30 * applicationInfo.ratio
    property real buttonsMaxWidth: 300 * applicationInfo.ratio
    readonly property int buttonsCount: buttonsModel ? buttonsModel.count : 0
    readonly property real buttonWidth: buttonsCount > 0
        ? Math.min(buttonsMaxWidth, Math.floor((width - buttonsSpacing * (buttonsCount + 1) - buttonsHPadding * 2 * buttonsCount) / buttonsCount))
        : 0

    z: 2
    height: applicationInfo.footerHeight
    color: applicationInfo.colors.bgColor

    Image {
        anchors.bottom: parent.top
        width: parent.width
        height: sourceSize.height * applicationInfo.ratio
        fillMode: Image.Stretch
        source: applicationInfo.getImagePath("footer_shadow.png")
    }

    Row {
        anchors.centerIn: parent
        spacing: footer.buttonsSpacing
        Repeater {
            model: footer.buttonsModel
            CustomButton {
                objectName: "footerButton_" + elActionId
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                buttonWidth: Math.max(0, footer.buttonWidth) + 2 * footer.buttonsHPadding
                hPadding: footer.buttonsHPadding
                text: elText
                iconSource: elIcon !== "" ? applicationInfo.getImagePath(elIcon) : ""
                enabled: elEnabled
                labelPixelSize: applicationInfo.fontSizeBig
                textColor: applicationInfo.colors.buttonSuccessTextColor
                releasedColor: applicationInfo.colors.buttonSuccessReleasedColor
                pressedColor: applicationInfo.colors.buttonSuccessPressedColor
                disabledColor: applicationInfo.colors.buttonSuccessDisabledColor
                hoveredColor: applicationInfo.colors.buttonSuccessHoveredColor
                onClicked: footer.buttonClicked(elActionId)
            }
        }
    }
}
