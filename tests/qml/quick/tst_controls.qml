import QtQuick 2.3
import QtTest 1.1
import "qrc:/qml/components"
import "qrc:/qml/delegates"

Item {
    width: 800
    height: 600

    CustomButton {
        id: holdButton
        text: "+"
        supportPressAndHold: true
    }
    SignalSpy { id: holdSpy; target: holdButton; signalName: "pressAndHold" }
    SignalSpy { id: clickSpy; target: holdButton; signalName: "clicked" }

    ControlSliderDelegate {
        id: control
        y: 100
        width: 600
        height: 450
        sliderMinValue: 0
        sliderMaxValue: 10
    }
    SignalSpy { id: valueSpy; target: control; signalName: "valueChanged" }

    GuardedTestCase {
        name: "Controls"

        function init() {
            holdSpy.clear()
            clickSpy.clear()
            valueSpy.clear()
        }

        function test_shortClickIsNoHold() {
            mouseClick(holdButton)
            compare(clickSpy.count, 1)
            wait(700)
            compare(holdSpy.count, 0)
        }

        function test_holdRepeatsUntilReleased() {
            mousePress(holdButton)
            compare(holdSpy.count, 0)
            tryVerify(function() { return holdSpy.count >= 3 }, 3000)
            mouseRelease(holdButton)
            var afterRelease = holdSpy.count
            wait(300)
            compare(holdSpy.count, afterRelease)
            // The click of the release still comes.
            compare(clickSpy.count, 1)
        }

        function test_withoutSupportNoHold() {
            holdButton.supportPressAndHold = false
            mousePress(holdButton)
            wait(900)
            mouseRelease(holdButton)
            compare(holdSpy.count, 0)
            holdButton.supportPressAndHold = true
        }

        function test_minusAndPlusStopAtTheBounds_data() {
            return [
                { tag: "plus in range", start: 5, button: "plusButton", expected: 6 },
                { tag: "minus in range", start: 5, button: "minusButton", expected: 4 },
                { tag: "plus at maximum", start: 10, button: "plusButton", expected: 10 },
                { tag: "minus at minimum", start: 0, button: "minusButton", expected: 0 }
            ]
        }
        function test_minusAndPlusStopAtTheBounds(data) {
            control.sliderCurrValue = data.start
            valueSpy.clear()
            mouseClick(findChild(control, data.button))
            compare(control.sliderCurrValue, data.expected)
            compare(control.sliderAlias.value, data.expected)
            compare(control.textFieldAlias.text, String(data.expected))
            compare(valueSpy.count, data.start === data.expected ? 0 : 1)
        }

        function test_holdingPlusRunsUpToTheMaximum() {
            control.sliderCurrValue = 7
            var plus = findChild(control, "plusButton")
            mousePress(plus)
            tryCompare(control, "sliderCurrValue", 10, 3000)
            wait(200)
            mouseRelease(plus)
            compare(control.sliderCurrValue, 10)
        }

        function test_typedNumberMovesTheSlider_data() {
            return [
                { tag: "valid", text: "8", expected: 8 },
                { tag: "empty keeps the value", text: "", expected: 3 },
                { tag: "above the maximum keeps the value", text: "99", expected: 3 }
            ]
        }
        function test_typedNumberMovesTheSlider(data) {
            control.sliderCurrValue = 3
            control.textFieldAlias.text = data.text
            compare(control.sliderCurrValue, data.expected)
            verify(control.sliderAlias.value >= control.sliderMinValue && control.sliderAlias.value <= control.sliderMaxValue)
        }

        function test_fieldTakesAtMostTheDigitsOfTheMaximum() {
            compare(control.textFieldAlias.maximumLength, 2)
        }

        function test_sliderCreatedWithAValueWarnsOnce() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            var c = Qt.createComponent("qrc:/qml/delegates/ControlSliderDelegate.qml")
            var o = c.createObject(parent, { sliderMinValue: 0, sliderMaxValue: 50, sliderCurrValue: 20 })
            verify(o !== null)
            compare(o.textFieldAlias.text, "20")
            o.destroy()
        }
    }
}
