import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../"

// The title bar of a page: back, title icon and title, and the home, info and menu buttons.
Rectangle {
    id: header
    signal prevPressed()
    signal menuPressed()
    signal infoPressed()
    signal homePressed()

    property string title: ""
    property string subTitle: ""
    property string titleIcon: ""
    property bool showHomeButton: true
    property bool showMenuButton: true
    property bool showInfoButton: true
    property bool showNotConnectedWarning: true
    property real buttonsPadding: 30 * applicationInfo.ratio
    property real mainRowHeight: 70 * applicationInfo.ratio
    property real subRowHeight: 40 * applicationInfo.ratio
    // The page's place in the navigation stack; the bottom page has no back button.
    property int stackIndex: -1
    readonly property bool showBackButton: stackIndex >= shell.baseStackDepth
    readonly property bool connected: shell.automationConnected

    z: 2
    color: applicationInfo.colors.bgColor

    // Each button is made only while it is shown: most pages show two of the four, and each
    // is one of the framework's styled buttons, which cost a page's making more than the rest
    // of the header.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Separator {}
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: header.mainRowHeight + (header.subTitle !== "" ? header.subRowHeight : 0)
            spacing: 0
            Loader {
                active: header.showBackButton
                visible: active
                sourceComponent: TransparentButton {
                    objectName: "headerBackButton"
                    iconSource: applicationInfo.getImagePath("BackArrow.png")
                    hPadding: header.buttonsPadding
                    onClicked: header.prevPressed()
                }
            }
            Item {
                visible: !header.showBackButton
                Layout.preferredWidth: applicationInfo.hMargin
            }
            CustomImage {
                id: icon
                objectName: "headerTitleIcon"
                visible: header.titleIcon !== ""
                source: header.titleIcon !== "" ? applicationInfo.getImagePath(header.titleIcon) : ""
                Layout.maximumHeight: header.mainRowHeight
                Layout.alignment: Qt.AlignVCenter
                Image {
                    objectName: "headerWarningIcon"
                    visible: !header.connected
                    source: applicationInfo.getImagePath("warning.png")
                    width: sourceSize.width * applicationInfo.ratio
                    height: sourceSize.height * applicationInfo.ratio
                    x: parent.width - width + 10 * applicationInfo.ratio
                    y: parent.height - height + 10 * applicationInfo.ratio
                }
            }
            Item {
                visible: icon.visible
                Layout.preferredWidth: 30 * applicationInfo.ratio
            }
            // Title and subtitle stacked beside the icon, so the subtitle never runs under it.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
                Text {
                    objectName: "headerTitle"
                    Layout.fillWidth: true
                    Layout.preferredHeight: header.mainRowHeight
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: applicationInfo.fontSizeMedium
                    font.family: "Lato"
                    font.pixelSize: applicationInfo.fontSizeBig
                    color: applicationInfo.colors.textColor
                    textFormat: Text.PlainText
                    text: header.title + ((!header.connected && header.showNotConnectedWarning)
                                          ? " (" + AppStrings.automationNotConnected + ")" : "")
                }
                Text {
                    objectName: "headerSubTitle"
                    visible: header.subTitle !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: header.subRowHeight
                    verticalAlignment: Text.AlignTop
                    elide: Text.ElideRight
                    font.family: "Lato"
                    font.pixelSize: applicationInfo.fontSizeMedium
                    color: applicationInfo.colors.listSecondaryTextColor
                    textFormat: Text.PlainText
                    text: header.subTitle
                }
            }
            Loader {
                active: header.showHomeButton
                visible: active
                sourceComponent: TransparentButton {
                    objectName: "headerHomeButton"
                    iconSource: applicationInfo.getImagePath("home.png")
                    hPadding: header.buttonsPadding
                    onClicked: header.homePressed()
                }
            }
            Loader {
                active: header.showInfoButton
                visible: active
                sourceComponent: TransparentButton {
                    objectName: "headerInfoButton"
                    iconSource: applicationInfo.getImagePath("help.png")
                    hPadding: header.buttonsPadding
                    onClicked: header.infoPressed()
                }
            }
            Loader {
                active: header.showMenuButton
                visible: active
                sourceComponent: TransparentButton {
                    objectName: "headerMenuButton"
                    iconSource: applicationInfo.getImagePath("menu2.png")
                    hPadding: header.buttonsPadding
                    onClicked: header.menuPressed()
                }
            }
        }
        Separator {}
        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: sourceSize.height * applicationInfo.ratio
            fillMode: Image.Stretch
            source: applicationInfo.getImagePath("header_shadow.png")
        }
    }
}
