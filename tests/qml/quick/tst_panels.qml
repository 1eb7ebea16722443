import QtQuick 2.3
import QtTest 1.1
import "qrc:/qml/components"

// The control overlay and the status strip; "root" stands in for the window behind the shell's
// face, which the strip reads.
Item {
    id: root
    width: 1000
    height: 700

    property int baseStackDepth: 1
    property bool automationConnected: true
    // Not "data": that would take the place of the item's default property, and the panel and
    // the strip below would be in no window.
    property var fields: ({})
    function field(name, fallback) { return fields[name] === undefined ? fallback : fields[name] }
    function currentAutomationStateCategory() { return field("el_state_category", "") }
    function currentAutomationLogicId() { return field("el_logicaddr", "") }
    function currentAutomationClass() { return field("el_class", -1) }
    function currentAutomationManeveurs() { return field("el_maneveurs", "") }
    function currentAutomationStateId() { return field("el_state_id", "") }
    function currentAutomationStateDescr() { return field("el_state_descr", "") }
    function currentAutomationErrorDescr() { return field("el_error_descr", "") }
    function currentAutomationErrorCode() { return field("el_error_code", "") }
    function currentAutomationErrorLevel() { return field("el_error_level", "") }
    function currentAutomationOpeningPercentage() { return field("el_opening_percentage", "") }
    function currentAutomationFwVersion() { return field("el_fw_version", "") }
    function currentAutomationOutputs() { return field("el_outputs", 0) }
    function stackGetCurrPageName() { return "" }
    ShellApi {
        id: shell
        host: root
    }

    ListModel {
        id: settings
        ListElement { el_name: "force"; el_type: 2; el_min: 0; el_max: 100; el_on: 0; el_off: 0 }
        ListElement { el_name: "flat"; el_type: 2; el_min: 5; el_max: 5; el_on: 0; el_off: 0 }
        ListElement { el_name: "mode"; el_type: 3; el_min: 0; el_max: 0; el_on: 0; el_off: 0 }
        ListElement { el_name: "busaddress"; el_type: 2; el_min: 1; el_max: 247; el_on: 0; el_off: 0 }
        ListElement { el_name: "worktime"; el_type: 2; el_min: 5; el_max: 120; el_on: 0; el_off: 0 }
    }

    OverlayControl {
        id: panel
        width: 1000
        height: 500
    }
    SignalSpy { id: changes; target: panel; signalName: "sliderValueChanged" }

    AutomationStatusHeader {
        id: strip
        y: 560
        width: 1000
    }

    GuardedTestCase {
        name: "Panels"

        function slider() {
            var loader = findChild(panel, "overlayControlLoader")
            return loader.item
        }

        function init() {
            panel.hide()
            tryCompare(panel, "visible", false)
            changes.clear()
            root.fields = ({})
        }

        function test_sliderBounds_data() {
            return [
                { tag: "plain", row: 0, value: 40, min: 0, max: 100, start: 40 },
                { tag: "minimum equals maximum", row: 1, value: 5, min: 5, max: 6, start: 5 },
                { tag: "value above the maximum", row: 0, value: 250, min: 0, max: 100, start: 100 }
            ]
        }
        function test_sliderBounds(data) {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Forza", data.value, settings, data.row, -1)
            var control = slider()
            verify(control !== null)
            compare(control.sliderMinValue, data.min)
            compare(control.sliderMaxValue, data.max)
            compare(control.sliderCurrValue, data.start)
        }

        function test_reportsWithTheOpeningValueAsOld() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Forza", 40, settings, 0, -1)
            slider().sliderCurrValue = 41
            slider().sliderCurrValue = 42
            compare(changes.count, 2)
            compare(changes.signalArguments[1][0], "force")
            compare(changes.signalArguments[1][1], 42)
            compare(changes.signalArguments[1][2], 40)
            compare(changes.signalArguments[1][3], 0)
        }

        // Typed digits that can only leave the row's bounds are refused as they are typed: the
        // field always shows the value the panel reports, which is what the page saves.
        function test_typedEntryStaysWithinTheBounds_data() {
            return [
                { tag: "three nines for 1 to 247", row: 3, keys: "999", shown: "99", value: 99 },
                { tag: "the maximum", row: 3, keys: "247", shown: "247", value: 247 },
                { tag: "one above the maximum", row: 3, keys: "248", shown: "24", value: 24 },
                { tag: "a fourth digit", row: 3, keys: "1234", shown: "123", value: 123 },
                { tag: "below the minimum on the way to a number", row: 4, keys: "12", shown: "12", value: 12 },
                { tag: "above the maximum of 5 to 120", row: 4, keys: "130", shown: "13", value: 13 }
            ]
        }
        function test_typedEntryStaysWithinTheBounds(data) {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Indirizzo", 10, settings, data.row, -1)
            tryCompare(panel, "visible", true)
            var field = findChild(slider(), "valueField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(data.keys.charAt(0))
            for (var i = 1; i < data.keys.length; ++i)
                keyClick(data.keys.charAt(i))
            compare(field.text, data.shown)
            compare(slider().sliderCurrValue, data.value)
            compare(changes.signalArguments[changes.count - 1][1], data.value)
            compare(changes.signalArguments[changes.count - 1][0], settings.get(data.row).el_name)
        }

        // Digits below the minimum that are no longer being typed give way to the value in force.
        function test_unfinishedEntryShowsTheValueWhenLeft() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Tempo", 30, settings, 4, -1)
            tryCompare(panel, "visible", true)
            var field = findChild(slider(), "valueField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("1")
            compare(field.text, "1")
            compare(slider().sliderCurrValue, 30)
            findChild(slider(), "slider").forceActiveFocus()
            compare(field.text, "30")
            compare(changes.count, 0)
        }

        function test_onlySlidersGetAControl() {
            panel.show("Modo", 1, settings, 2, -1)
            compare(slider(), null)
            compare(panel.getType(), 3)
        }

        function test_hiddenPanelResetsAndStaysQuiet() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Forza", 40, settings, 0, -1)
            panel.hide()
            tryCompare(panel, "visible", false)
            compare(changes.count, 0)
            compare(panel.controlIndex, -1)
            compare(panel.getName(), "")
            compare(panel.row(), null)
        }

        function test_stripByClass_data() {
            return [
                { tag: "input/output board", cls: 80, maneuvers: false, outputs: true },
                { tag: "gate", cls: 1, maneuvers: true, outputs: false }
            ]
        }
        function test_stripByClass(data) {
            root.fields = { el_class: data.cls, el_outputs: [1, 0, 1], el_maneveurs: "12" }
            compare(findChild(strip, "maneveursGroup").visible, data.maneuvers)
            compare(findChild(strip, "outputsGroup").visible, data.outputs)
            compare(findChild(strip, "outputDots").count, 3)
        }

        // The pills follow their texts: a longer state text pushes what follows instead of
        // being drawn over it, in either order of texts.
        function test_stripPillsFollowTheirTexts_data() {
            return [
                { tag: "short, then long", first: "Ok", then: "Disconnesso dalla centrale" },
                { tag: "empty, then long", first: "", then: "Disconnesso" },
                { tag: "long, then short", first: "Disconnesso dalla centrale", then: "Ok" }
            ]
        }
        function test_stripPillsFollowTheirTexts(data) {
            strip.showFwVersion = true
            var dot = findChild(strip, "stateDot")
            var pill = findChild(strip, "stateLabel")
            var fw = findChild(strip, "fwLabel")
            var version = findChild(strip, "fwVersionLabel")
            function left(item) { return item.mapToItem(strip, 0, 0).x }
            var texts = [data.first, data.then]
            for (var i = 0; i < texts.length; ++i) {
                root.fields = { el_class: 80, el_state_descr: texts[i], el_fw_version: i === 0 ? "1.0" : "10.20.30" }
                var text = findChild(pill, "firstLine")
                compare(text.text, texts[i])
                // The layout places the row at its next polish.
                tryVerify(function() { return pill.width >= text.implicitWidth }, 2000, "pill narrower than its text")
                tryVerify(function() { return left(fw) >= left(pill) + pill.width }, 2000, "the pill over \"FW\"")
                verify(left(pill) >= left(dot) + dot.width, "the pill over the dot")
                tryVerify(function() { return version.width >= findChild(version, "pillText").implicitWidth }, 2000)
            }
            strip.showFwVersion = false
        }

        function test_stripErrorLine_data() {
            return [
                { tag: "no error", code: 0, descr: "", level: 0, text: "", warning: false },
                { tag: "error without text", code: 4, descr: "", level: 1, text: "Errore 4", warning: true },
                { tag: "error with text", code: 4, descr: "Fotocellula", level: 0, text: "Fotocellula", warning: false }
            ]
        }
        function test_stripErrorLine(data) {
            root.fields = { el_class: 1, el_state_descr: "Aperto", el_error_code: data.code,
                          el_error_descr: data.descr, el_error_level: data.level, el_state_category: 3 }
            compare(findChild(strip, "stateLabel").labelText, "Aperto")
            compare(findChild(strip, "stateLabel").labelText2, data.text)
            compare(findChild(strip, "stateWarningIcon").visible, data.warning)
            compare(String(findChild(strip, "stateDot").innerColor), "#008000")
        }
    }
}
