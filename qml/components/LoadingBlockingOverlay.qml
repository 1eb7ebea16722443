import QtQuick 2.3
import "../"

// Blocks the input below it while something is awaited, with a text, an optional busy
// animation, countdown and progress bar; it hides itself when its time-out runs out.
Rectangle {
    id: overlay
    signal timeout()
    signal hidden()
    signal shown()
    signal canceled()

    property int countDownCounter: -1
    property bool showCountdown: false
    property bool showLoadingAnimation: true
    property int animationDuration: 180
    property int defaultLoadingTimeout: 40000
    property string defaultText: AppStrings.loadingInProgress
    property bool showCancelButton: false
    property bool showProgressBar: false
    property string text: defaultText
    // Who asked for the overlay last (a page, or null for the shell): only that one acts on
    // the time-out, so a page never takes another's wait for its own.
    property var owner: null
    // The bar is made only while an overlay shows one (most never do): the framework's styled
    // bar costs the window's and every page's making milliseconds. Its limits and value live
    // here, so they hold before it exists; they are handed to it in this order, as the bar
    // keeps its value within its limits (a binding would be broken by that).
    property real progressMinimum: 0
    property real progressMaximum: 100
    property real progressValue: 0
    readonly property alias progressBar: progressLoader.item
    readonly property bool isShown: state === "shown"

    color: applicationInfo.colors.loadingOverlayBgColor
    state: "hidden"

    MouseArea {
        anchors.fill: parent
        enabled: overlay.isShown
        hoverEnabled: enabled
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Timer {
        id: timeoutTimer
        repeat: false
        onTriggered: {
            console.warn("WARNING: LOADING BLOCKING OVERLAY TIMEOUT!")
            overlay.timeout()
            overlay.state = "hidden"
        }
    }

    Timer {
        id: countdownTimer
        interval: 1000
        repeat: true
        running: overlay.isShown && overlay.showCountdown && overlay.countDownCounter > 0
        onTriggered: overlay.countDownCounter = overlay.countDownCounter - 1
    }

    Column {
        anchors.centerIn: parent
        spacing: (overlay.showCountdown || overlay.showProgressBar) ? applicationInfo.itemsSpacingSmall : 0

        CustomLoadingLabel {
            objectName: "loadingLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            label: overlay.text
            labelColor: applicationInfo.colors.loadingOverlayTextColor
            labelWidth: overlay.width - 100 * applicationInfo.ratio
            loading: overlay.isShown && overlay.showLoadingAnimation
        }
        Text {
            objectName: "countdownText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: overlay.showCountdown
            font.family: "Lato"
            font.bold: true
            font.pixelSize: applicationInfo.fontSizeMedium
            color: applicationInfo.colors.loadingOverlayTextColor
            text: overlay.countDownCounter
        }
        Loader {
            id: progressLoader
            anchors.horizontalCenter: parent.horizontalCenter
            active: overlay.showProgressBar
            visible: active
            width: overlay.width * 0.6
            height: 50 * applicationInfo.ratio
            sourceComponent: CustomProgressBar {}
            onLoaded: overlay.applyProgress()
        }
    }

    function applyProgress() {
        var bar = progressLoader.item
        if (!bar)
            return
        bar.minimumValue = progressMinimum
        bar.maximumValue = progressMaximum
        bar.value = progressValue
    }

    function showCustomParameters(customText, customTimeout, loadingAnimation, countDown, cancelButton, progressBarShown) {
        progressMinimum = 0
        progressMaximum = 100
        progressValue = 0
        applyProgress()
        timeoutTimer.stop()
        timeoutTimer.interval = Math.max(0, customTimeout)
        text = customText
        showLoadingAnimation = loadingAnimation
        showCountdown = countDown
        showCancelButton = cancelButton
        showProgressBar = progressBarShown
        countDownCounter = countDown ? Math.floor(customTimeout / 1000) : -1
        state = "shown"
        if (customTimeout >= 0)
            timeoutTimer.start()
    }

    function showCustomText(customText) {
        showCustomParameters(customText, defaultLoadingTimeout, true, false, false, false)
    }

    function show() {
        showCustomParameters(defaultText, defaultLoadingTimeout, true, false, false, false)
    }

    function hide() {
        timeoutTimer.stop()
        state = "hidden"
    }

    function setProgressBarValue(value) {
        progressValue = value
        applyProgress()
    }

    function setProgressBarLimits(min, max) {
        progressMinimum = min
        progressMaximum = max
        applyProgress()
    }

    states: [
        State {
            name: "shown"
            PropertyChanges { target: overlay; opacity: 1; visible: true; enabled: true }
        },
        State {
            name: "hidden"
            PropertyChanges { target: overlay; opacity: 0; visible: false; enabled: false }
        }
    ]
    transitions: [
        Transition {
            from: "hidden"; to: "shown"
            SequentialAnimation {
                PropertyAction { target: overlay; property: "visible" }
                NumberAnimation { target: overlay; property: "opacity"; duration: overlay.animationDuration }
                ScriptAction { script: overlay.shown() }
            }
        },
        Transition {
            from: "shown"; to: "hidden"
            SequentialAnimation {
                NumberAnimation { target: overlay; property: "opacity"; duration: overlay.animationDuration }
                PropertyAction { target: overlay; properties: "visible,enabled" }
                ScriptAction { script: overlay.hidden() }
            }
        }
    ]
}
