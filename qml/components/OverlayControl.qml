import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../delegates/settingDelegates.js" as SettingDelegates

// A panel with one large control for one setting row, for small touch screens. The control is
// the one the type table (settingDelegates.js) names for the row's type, if any; the panel
// reports the value the user picks, with the value it was opened with as the old value.
Rectangle {
    id: panel
    signal shown()
    signal hidden()
    signal sliderValueChanged(string paramName, int newValue, var oldValue, int paramIndex)
    signal comboActivated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)

    property int animationDuration: 500
    property real shownOpacity: 1.0
    property bool showCloseButton: true
    property real closeButtonPadding: 30 * applicationInfo.ratio
    property real headerHeight: 100 * applicationInfo.ratio
    property string controlTitle: ""
    property var controlCurrValue: ""
    property var controlModel: null
    property int controlIndex: -1
    property int controlSubIndex: -1
    readonly property bool isShown: state === "shown"

    // Readers of the row, evaluated again at every show and reset (the row may have changed).
    property int revision: 0
    function row() {
        return (controlModel && controlIndex >= 0) ? controlModel.get(controlIndex) : null
    }
    function field(name, fallback) {
        var r = row()
        return (r && r[name] !== undefined) ? r[name] : fallback
    }
    function getType() { return field("el_type", -1) }
    function getName() { return field("el_name", "") }
    function getValue() { return controlCurrValue }

    function show(ctrlTitle, ctrlCurrValue, ctrlModel, ctrlIndex, ctrlSubIndex) {
        controlTitle = ctrlTitle
        controlCurrValue = ctrlCurrValue
        controlModel = ctrlModel
        controlIndex = ctrlIndex
        controlSubIndex = ctrlSubIndex
        revision++
        state = "shown"
    }

    function hide() {
        state = "hidden"
    }

    function reset() {
        controlTitle = ""
        controlCurrValue = ""
        controlModel = null
        controlIndex = -1
        controlSubIndex = -1
        revision++
    }

    color: applicationInfo.colors.bgColor
    state: "hidden"

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    RowLayout {
        id: headerRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: applicationInfo.hMargin
        height: panel.headerHeight
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font.family: "Lato"
            font.pixelSize: applicationInfo.fontSizeMedium
            color: applicationInfo.colors.listTextColor
            textFormat: Text.PlainText
            text: panel.controlTitle
        }
        TransparentButton {
            objectName: "overlayCloseButton"
            visible: panel.showCloseButton
            iconSource: applicationInfo.getImagePath("cross_big.png")
            hPadding: panel.closeButtonPadding
            vPadding: panel.closeButtonPadding
            onClicked: panel.hide()
        }
    }

    // Rebuilt at every show and reset, with the bounds of the row it is opened on; gone while
    // the panel is hidden.
    function loadControl() {
        var overlay = isShown ? SettingDelegates.overlayEntry(getType()) : null
        controlLoader.source = ""
        if (overlay)
            controlLoader.setSource(Qt.resolvedUrl("../delegates/" + overlay.file), overlay.properties(panel))
    }
    onRevisionChanged: loadControl()
    onIsShownChanged: loadControl()

    Loader {
        id: controlLoader
        objectName: "overlayControlLoader"
        anchors.top: headerRow.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        onLoaded: {
            var overlay = SettingDelegates.overlayEntry(panel.getType())
            if (overlay && overlay.connect)
                overlay.connect(item, panel)
        }
    }

    states: [
        State {
            name: "shown"
            PropertyChanges { target: panel; x: 0; y: 0; opacity: panel.shownOpacity; visible: true }
        },
        State {
            name: "hidden"
            PropertyChanges { target: panel; x: 0; y: panel.height; opacity: 0; visible: false }
        }
    ]
    transitions: [
        Transition {
            from: "hidden"; to: "shown"
            SequentialAnimation {
                PropertyAction { target: panel; property: "visible" }
                NumberAnimation { target: panel; properties: "y,opacity"; duration: panel.animationDuration; easing.type: Easing.OutQuart }
                ScriptAction { script: panel.shown() }
            }
        },
        Transition {
            from: "shown"; to: "hidden"
            SequentialAnimation {
                NumberAnimation { target: panel; properties: "y,opacity"; duration: panel.animationDuration; easing.type: Easing.OutQuart }
                PropertyAction { target: panel; property: "visible" }
                ScriptAction { script: { panel.reset(); panel.hidden() } }
            }
        }
    ]
}
