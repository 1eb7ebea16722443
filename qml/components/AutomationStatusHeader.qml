import QtQuick 2.3
import QtQuick.Layouts 1.1
import Automation 1.0
import "../"

// The status strip of the current automation: state dot and text, error, firmware version,
// maneuver count or output states, and the optional search and QR-code buttons.
Rectangle {
    id: strip
    signal searchPressed()
    signal qrCodePressed()

    property int statusCategory: shell.currentAutomationStateCategory() === "" ? -1 : shell.currentAutomationStateCategory()
    property string automationLogicId: shell.currentAutomationLogicId()
    property int automationClass: shell.currentAutomationClass()
    property string maneveursCount: shell.currentAutomationManeveurs()
    property string stateId: shell.currentAutomationStateId()
    property string stateDescr: shell.currentAutomationStateDescr()
    property string errorDescr: shell.currentAutomationErrorDescr()
    property int errorCode: shell.currentAutomationErrorCode() === "" ? 0 : shell.currentAutomationErrorCode()
    property int errorLevel: shell.currentAutomationErrorLevel() === "" ? 0 : shell.currentAutomationErrorLevel()
    property string openingPercentage: shell.currentAutomationOpeningPercentage()
    property string fwVersion: shell.currentAutomationFwVersion()
    property var outputs: shell.currentAutomationOutputs()
    property bool forceHideManeveurs: false
    property bool showManeveurs: automationClass !== Automation.IO && !forceHideManeveurs
    property bool showOutputs: automationClass === Automation.IO
    property bool showSearchButton: false
    property bool showQRCodeButton: false
    property bool showFwVersion: false
    property real buttonsPadding: 20 * applicationInfo.ratio
    property real defaultLabelSize: applicationInfo.fontSizeSmall
    readonly property string errorText: errorCode > 0 ? (errorDescr !== "" ? errorDescr : AppStrings.error + " " + errorCode) : ""
    readonly property var outputList: (outputs && outputs.length !== undefined) ? outputs : []

    function stateColor(category) {
        switch (category) {
        case Automation.CLOSED: return applicationInfo.colors.statusDotClosedColor
        case Automation.MOVING: return applicationInfo.colors.statusDotMovingColor
        case Automation.OPENED: return applicationInfo.colors.statusDotOpenedColor
        default: return applicationInfo.colors.statusDotNoneColor
        }
    }

    // The page this strip belongs to (the first ancestor that can navigate).
    function ownerPage() {
        for (var p = strip.parent; p; p = p.parent)
            if (typeof p.goNext === "function")
                return p
        return null
    }

    height: 120 * applicationInfo.ratio
    color: applicationInfo.colors.altBgColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0

        StatusDot {
            objectName: "stateDot"
            innerColor: strip.stateColor(strip.statusCategory)
            Image {
                objectName: "stateWarningIcon"
                visible: strip.errorLevel > 0
                source: applicationInfo.getImagePath("warning.png")
                width: sourceSize.width * applicationInfo.ratio
                height: sourceSize.height * applicationInfo.ratio
                x: parent.width - width / 2
                y: parent.height - height / 2
            }
        }
        Item { Layout.preferredWidth: applicationInfo.hMargin }
        DoubleStatusLabel {
            objectName: "stateLabel"
            labelText: strip.stateDescr
            labelText2: strip.errorText
        }
        Item { Layout.preferredWidth: applicationInfo.hMargin }
        Text {
            objectName: "fwLabel"
            visible: strip.showFwVersion
            font.family: "Lato"
            font.bold: true
            font.pixelSize: strip.defaultLabelSize
            color: applicationInfo.colors.textColor
            text: "FW"
        }
        Item { visible: strip.showFwVersion; Layout.preferredWidth: applicationInfo.hMargin / 2 }
        StatusLabel {
            objectName: "fwVersionLabel"
            visible: strip.showFwVersion
            labelText: strip.fwVersion
        }
        Item { Layout.preferredWidth: applicationInfo.hMargin / 2 }
        Separator {}

        RowLayout {
            objectName: "maneveursGroup"
            visible: strip.showManeveurs
            spacing: 10 * applicationInfo.ratio
            Text {
                font.family: "Lato"
                font.pixelSize: strip.defaultLabelSize
                color: applicationInfo.colors.textColor
                text: AppStrings.maneveurs
            }
            StatusLabel {
                labelText: strip.maneveursCount
                labelColor: applicationInfo.colors.altTextColor
                color: applicationInfo.colors.dotBgColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        var page = strip.ownerPage()
                        if (page && shell.stackGetCurrPageName() !== "maneveursPage")
                            page.goNext(shell.pageComponents().maneveursPage)
                    }
                }
            }
        }

        RowLayout {
            objectName: "outputsGroup"
            visible: strip.showOutputs
            spacing: applicationInfo.hMargin / 2
            Text {
                font.family: "Lato"
                font.pixelSize: strip.defaultLabelSize
                color: applicationInfo.colors.textColor
                text: AppStrings.outputsState
            }
            Repeater {
                objectName: "outputDots"
                model: strip.outputList
                StatusDot {
                    innerColor: modelData === 1 ? applicationInfo.colors.statusDotOpenedColor : applicationInfo.colors.statusDotClosedColor
                }
            }
        }

        Item { visible: strip.showSearchButton; Layout.preferredWidth: applicationInfo.itemsSpacingMedium }
        Loader {
            active: strip.showSearchButton
            visible: active
            sourceComponent: TransparentButton {
                objectName: "searchButton"
                iconSource: applicationInfo.getImagePath("search_big.png")
                hPadding: strip.buttonsPadding
                vPadding: strip.buttonsPadding
                onClicked: strip.searchPressed()
            }
        }
        Item { visible: strip.showQRCodeButton; Layout.preferredWidth: applicationInfo.itemsSpacingMedium }
        Loader {
            active: strip.showQRCodeButton
            visible: active
            sourceComponent: TransparentButton {
                objectName: "qrCodeButton"
                iconSource: applicationInfo.getImagePath("qrcode_big2.png")
                hPadding: strip.buttonsPadding
                vPadding: strip.buttonsPadding
                onClicked: strip.qrCodePressed()
            }
        }
    }
}
