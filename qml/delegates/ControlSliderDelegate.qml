import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// The large slider of the control overlay: a number field, the slider, and minus and plus
// buttons that repeat while held.
Item {
    id: control
    signal valueChanged(int value)

    property real sliderMinValue: 0
    property real sliderMaxValue: 100
    property real sliderCurrValue: 0
    property real sliderMaxWidth: applicationInfo.controlsMaxWidth
    property real sliderMinWidth: applicationInfo.controlsMinWidth
    property real buttonsPadding: 20 * applicationInfo.ratio
    property real vSpacing: 80 * applicationInfo.ratio
    property real hSpacing: 60 * applicationInfo.ratio
    property real textValueWidth: 170 * applicationInfo.ratio
    property real textValueHeight: 120 * applicationInfo.ratio
    property bool initialized: false
    property bool warnedEarlyValue: false
    property alias sliderAlias: slider
    property alias textFieldAlias: field

    Component.onCompleted: {
        initialized = true
        field.text = Math.round(sliderCurrValue)
    }

    function decrease() {
        if (sliderCurrValue > sliderMinValue)
            sliderCurrValue = sliderCurrValue - 1
    }
    function increase() {
        if (sliderCurrValue < sliderMaxValue)
            sliderCurrValue = sliderCurrValue + 1
    }

    // Whether the typed text is a number within the bounds or can still become one with the
    // digits the field has room for.
    function canReachBounds(text) {
        if (text === "" || (text === "-" && sliderMinValue < 0))
            return true
        if (!/^-?[0-9]+$/.test(text))
            return false
        var low = Math.round(sliderMinValue)
        var high = Math.round(sliderMaxValue)
        var negative = text.charAt(0) === "-"
        var digits = Math.abs(parseInt(text, 10))
        var room = field.maximumLength - text.length
        // With k more digits the magnitude lies between digits * 10^k and that plus 10^k - 1.
        for (var k = 0, span = 1; k <= room; ++k, span *= 10) {
            var least = digits * span
            var most = least + span - 1
            var from = negative ? -most : least
            var to = negative ? -least : most
            if (to >= low && from <= high)
                return true
        }
        return false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item { Layout.fillHeight: true }
        CustomTextField {
            id: field
            objectName: "valueField"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: control.textValueWidth
            Layout.preferredHeight: control.textValueHeight
            horizontalAlignment: TextInput.AlignHCenter
            pixelSize: applicationInfo.fontSizeVeryBig
            maximumLength: String(Math.max(Math.abs(Math.round(control.sliderMaxValue)), 1)).length
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            validator: IntValidator {
                bottom: Math.round(control.sliderMinValue)
                top: Math.round(control.sliderMaxValue)
            }
            // Digits that can only leave the bounds are refused as they are typed, so the field
            // never shows a number other than the one reported; an empty or unfinished number
            // leaves the value where it is.
            property string keptText: ""
            onTextChanged: {
                if (!control.initialized)
                    return
                if (!control.canReachBounds(text)) {
                    text = keptText
                    return
                }
                keptText = text
                if (!acceptableInput)
                    return
                var v = parseInt(text, 10)
                if (!isNaN(v) && v >= control.sliderMinValue && v <= control.sliderMaxValue)
                    control.sliderCurrValue = v
            }
            // An unfinished number left behind gives way to the value in force.
            onActiveFocusChanged: {
                if (!activeFocus && !acceptableInput)
                    text = Math.round(control.sliderCurrValue)
            }
        }
        Item { Layout.preferredHeight: control.vSpacing }
        CustomSlider {
            id: slider
            objectName: "slider"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumWidth: control.sliderMinWidth
            Layout.maximumWidth: control.sliderMaxWidth
            minimumValue: control.sliderMinValue
            maximumValue: control.sliderMaxValue
            value: control.sliderCurrValue
            onValueChanged: {
                if (!control.initialized) {
                    // Said once: the bounds and the first value all arrive while it is built.
                    if (!control.warnedEarlyValue)
                        console.warn("Cannot change CustomSlider value, item not initialized!")
                    control.warnedEarlyValue = true
                    return
                }
                if (control.sliderCurrValue !== value)
                    control.sliderCurrValue = value
                var shown = String(Math.round(value))
                if (field.text !== shown)
                    field.text = shown
                control.valueChanged(Math.round(value))
            }
        }
        Item { Layout.preferredHeight: control.vSpacing }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 100 * applicationInfo.ratio
            spacing: control.hSpacing
            TransparentButton {
                objectName: "minusButton"
                iconSource: applicationInfo.getImagePath("minus.png")
                hPadding: control.buttonsPadding
                vPadding: control.buttonsPadding
                supportPressAndHold: true
                onClicked: control.decrease()
                onPressAndHold: control.decrease()
            }
            TransparentButton {
                objectName: "plusButton"
                iconSource: applicationInfo.getImagePath("plus.png")
                hPadding: control.buttonsPadding
                vPadding: control.buttonsPadding
                supportPressAndHold: true
                onClicked: control.increase()
                onPressAndHold: control.increase()
            }
        }
        Item { Layout.fillHeight: true }
    }
}
