import QtQuick 2.3
import QtTest 1.1
import Setting 1.0
import "qrc:/qml/components"
import "qrc:/qml/delegates"
import "qrc:/qml/delegates/settingDelegates.js" as SettingDelegates

Item {
    id: area
    width: 900
    height: 700

    ListModel {
        id: hours
        ListElement { text: "00"; el_id: 0; el_name: "00" }
        ListElement { text: "01"; el_id: 1; el_name: "01" }
        ListElement { text: "02"; el_id: 2; el_name: "02" }
    }
    ListModel {
        id: minutes
        ListElement { text: "00"; el_id: 0; el_name: "00" }
        ListElement { text: "30"; el_id: 30; el_name: "30" }
    }
    ListModel {
        id: days
        ListElement { el_name: "L"; el_selected: true }
        ListElement { el_name: "M"; el_selected: false }
        ListElement { el_name: "M"; el_selected: false }
    }

    Component {
        id: sliderRow
        ListSliderDelegate { width: 800; height: 100 }
    }
    Component {
        id: comboRow
        ListComboDelegate { width: 800; height: 100 }
    }
    Component {
        id: textRow
        ListTexteditDelegate { width: 800; height: 100 }
    }
    Component {
        id: baseRow
        ListBaseDelegate { width: 800 }
    }

    // A settings page as its rows see it, with one row per element of its model.
    Component {
        id: rowsPage
        Column {
            id: fakePage
            width: 800
            property real labelNoValueButtonRowDelegateHeight: 40
            property real labelNoValuePixelSize: 20
            property real labelNoValueIconTextSpacing: 5
            property var settingListModel: null
            property bool allControlsDisabled: false
            property bool isLocked: false
            property alias rowModel: pageRows
            property alias rows: pageRepeater
            signal combo1Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
            signal combo2Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
            signal combo3Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
            signal sliderValueChanged(string paramName, int newValue, var oldValue, int paramIndex)
            signal texteditTextChanged(string paramName, string newValue, var oldValue, int paramIndex)
            signal buttonClicked(var actionId, int actionIndex, var value, int paramIndex)
            signal multiSelectChanged(string paramName, int selectIndex, bool newSelectValue, var oldValue, int paramIndex)
            signal rowClicked(string paramName, int paramIndex)
            function showPageControlOverlay(title, value, model, index, subIndex) {}
            ListModel { id: pageRows }
            Repeater {
                id: pageRepeater
                model: pageRows
                delegate: SettingRowDelegate { page: fakePage }
            }
        }
    }

    SignalSpy { id: spy }

    // The control overlay of a page in mobile mode, on a model of one setting.
    Component {
        id: overlayPanel
        OverlayControl {
            width: 900
            height: 500
            property alias rowModel: overlayRows
            ListModel { id: overlayRows }
        }
    }

    GuardedTestCase {
        name: "Delegates"

        function make(component, props) {
            var o = createTemporaryObject(component, area, props)
            verify(o !== null)
            return o
        }

        // Slider rows

        function test_sliderReportsTheUsersAndTheRowsValues() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            var row = make(sliderRow, { sliderMinValue: 0, sliderMaxValue: 100, sliderCurrValue: 40 })
            spy.target = row; spy.signalName = "valueChanged"; spy.clear()
            var slider = findChild(row, "slider")
            compare(slider.value, 40)
            compare(spy.count, 0)
            slider.value = 55                    // the user moves it
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 55)
            row.sliderCurrValue = 70             // the row gets a new value
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], 70)
            compare(slider.value, 70)
        }

        function test_sliderTurningReadOnlyReportsNothing() {
            expectWarning("Cannot change CustomSlider value, item not initialized!")
            var row = make(sliderRow, { sliderMinValue: 10, sliderMaxValue: 100, sliderCurrValue: 40 })
            var slider = findChild(row, "slider")
            slider.value = 60
            spy.target = row; spy.signalName = "valueChanged"; spy.clear()
            row.readOnly = true
            compare(slider.value, 10)            // a read-only row shows its minimum
            compare(findChild(row, "sliderValueLabel").labelText, "10")
            verify(!slider.enabled)
            row.readOnly = false
            compare(slider.value, 60)            // and the user's choice comes back
            compare(spy.count, 0)
        }

        function test_readOnlySliderIgnoresNewRowValuesUntilEditable() {
            var row = make(sliderRow, { sliderMinValue: 0, sliderMaxValue: 100, readOnly: true })
            spy.target = row; spy.signalName = "valueChanged"; spy.clear()
            row.sliderCurrValue = 30
            compare(findChild(row, "slider").value, 0)
            compare(spy.count, 0)
            row.readOnly = false
            compare(findChild(row, "slider").value, 30)
            compare(spy.count, 0)
        }

        // Combo rows

        function test_comboParts_data() {
            return [
                { tag: "one combo", m2: false, m3: false, shown: [true, false, false] },
                { tag: "hh:mm", m2: true, m3: false, shown: [true, true, false] },
                { tag: "three parts", m2: true, m3: true, shown: [true, true, true] }
            ]
        }
        function test_comboParts(data) {
            var row = make(comboRow, { combo1Model: hours, combo2Model: data.m2 ? minutes : null,
                                       combo3Model: data.m3 ? minutes : null, separator: ":" })
            for (var i = 0; i < 3; ++i)
                compare(findChild(row, "combo" + (i + 1)).visible, data.shown[i], "combo" + (i + 1))
            compare(findChild(row, "separator1").visible, data.m2)
            compare(findChild(row, "separator2").visible, data.m3)
            if (data.m2) {
                compare(findChild(row, "separator1").text, ":")
                verify(findChild(row, "separator1").font.bold)
            }
            compare(row.comboMaxWidth, data.m2 ? 220 * applicationInfo.ratio : applicationInfo.controlsMaxWidth)
            verify(findChild(row, "combo1").width <= row.comboMaxWidth + 0.5)
        }

        function test_comboActivationsReportTheirPart_data() {
            return [
                { tag: "first part", combo: "combo1", signalName: "activated1", index: 2 },
                { tag: "second part", combo: "combo2", signalName: "activated2", index: 1 }
            ]
        }
        function test_comboActivationsReportTheirPart(data) {
            var row = make(comboRow, { combo1Model: hours, combo2Model: minutes, separator: ":",
                                       combo1CurrentIndex: 1, combo2CurrentIndex: 0 })
            compare(findChild(row, "combo1").currentText, "01")
            spy.target = row; spy.signalName = data.signalName; spy.clear()
            findChild(row, data.combo).activated(data.index)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.index)
        }

        function test_readOnlyComboIsDisabled() {
            var row = make(comboRow, { combo1Model: hours, readOnly: true })
            verify(!findChild(row, "combo1").enabled)
        }

        // Text rows

        function test_textLength_data() {
            return [
                { tag: "absent", props: {}, expected: 128 },
                { tag: "negative", props: { maxlen: -1 }, expected: 128 },
                { tag: "given", props: { maxlen: 4 }, expected: 4 }
            ]
        }
        function test_textLength(data) {
            var row = make(textRow, data.props)
            compare(findChild(row, "textField").maximumLength, data.expected)
        }

        function test_maskedNumericRowTakesDigitsOnly() {
            var row = make(textRow, { masked: true, numeric: true, maxlen: 4, label: "PIN" })
            var field = findChild(row, "textField")
            spy.target = row; spy.signalName = "textChanged"; spy.clear()
            compare(field.echoMode, TextInput.Password)
            field.forceActiveFocus()
            keyClick(Qt.Key_1); keyClick(Qt.Key_A); keyClick(Qt.Key_2); keyClick(Qt.Key_3); keyClick(Qt.Key_4); keyClick(Qt.Key_5)
            compare(field.text, "1234")
            compare(spy.signalArguments[spy.count - 1][0], "1234")
        }

        function test_readOnlyTextRow() {
            var row = make(textRow, { readOnly: true, value: "abc" })
            var field = findChild(row, "textField")
            verify(field.readOnly)
            compare(field.text, "abc")
        }

        // Row container

        function test_quickClicksGiveOneClickAfterTheFlash() {
            var row = make(baseRow, {})
            spy.target = row; spy.signalName = "clicked"; spy.clear()
            mouseClick(row)
            mouseClick(row)
            compare(spy.count, 0)           // the press is shown first
            verify(row.pressFlash)
            spy.wait(1000)
            wait(150)
            compare(spy.count, 1)
            verify(!row.pressFlash)
        }

        function test_rowNotClickableTakesNoClicks() {
            var row = make(baseRow, { selectableInteractive: true })
            spy.target = row; spy.signalName = "clicked"; spy.clear()
            mouseClick(row)
            wait(150)
            compare(spy.count, 0)
        }

        // Multi-select, status and default rows

        function test_multiSelectReportsTheBoxAndItsNewState() {
            var row = createTemporaryQmlObject('import "qrc:/qml/delegates"; ListMultiSelectDelegate { width: 800; height: 100 }', area)
            row.selectionModel = days
            spy.target = row; spy.signalName = "selectChanged"; spy.clear()
            waitForRendering(row)
            var box = findChild(row, "selectBox1")
            verify(box !== null)
            mouseClick(box)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1)
            compare(spy.signalArguments[0][1], true)
        }

        function test_statusDotShowsAnActiveInputAsClosed_data() {
            return [
                { tag: "active", active: true, color: "#8b4513" },
                { tag: "inactive", active: false, color: "#008000" }
            ]
        }
        function test_statusDotShowsAnActiveInputAsClosed(data) {
            var row = createTemporaryQmlObject('import "qrc:/qml/delegates"; ListStatusDelegate { width: 800; height: 100 }', area)
            row.active = data.active
            compare(String(findChild(row, "statusDot").innerColor), data.color)
        }

        function test_defaultRowButtonsAndSelection() {
            var row = createTemporaryQmlObject('import "qrc:/qml/delegates"; ListDefaultDelegate { width: 800; height: 100 }', area)
            row.label = "Lista"
            row.leftIcon = "list.png"
            row.rightButton2Icon = "trash.png"
            compare(findChild(row, "rightButton1").visible, false)
            compare(findChild(row, "rightButton2").visible, true)
            spy.target = row; spy.signalName = "rightButton2Pressed"; spy.clear()
            waitForRendering(row)
            mouseClick(findChild(row, "rightButton2"))
            compare(spy.count, 1)
            row.selectable = true
            row.selectableInteractive = true
            waitForRendering(row)
            spy.target = row; spy.signalName = "selectedChanged"; spy.clear()
            mouseClick(findChild(row, "flipable"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
        }

        // Type to delegate

        function test_settingTypeToDelegate_data() {
            return [
                { tag: "LABEL", type: Setting.LABEL, file: "ListTexteditDelegate.qml", height: "big", readOnlyWhenEditable: true },
                { tag: "LABEL_NO_VALUE", type: Setting.LABEL_NO_VALUE, file: "ListDefaultDelegate.qml", height: "button", readOnlyWhenEditable: false },
                { tag: "SLIDER", type: Setting.SLIDER, file: "ListSliderDelegate.qml", height: "big", readOnlyWhenEditable: false },
                { tag: "COMBO", type: Setting.COMBO, file: "ListComboDelegate.qml", height: "big", readOnlyWhenEditable: false },
                { tag: "BUTTON", type: Setting.BUTTON, file: "ListButtonDelegate.qml", height: "button", readOnlyWhenEditable: false },
                { tag: "TEXTEDIT", type: Setting.TEXTEDIT, file: "ListTexteditDelegate.qml", height: "big", readOnlyWhenEditable: false },
                { tag: "SWITCH", type: Setting.SWITCH, file: "ListSliderDelegate.qml", height: "big", readOnlyWhenEditable: false },
                { tag: "MULTI_SELECT", type: Setting.MULTI_SELECT, file: "ListMultiSelectDelegate.qml", height: "big", readOnlyWhenEditable: false },
                { tag: "unknown", type: 42, file: "", height: "big", readOnlyWhenEditable: false }
            ]
        }
        function test_settingTypeToDelegate(data) {
            compare(SettingDelegates.delegateFile(data.type), data.file)
            compare(SettingDelegates.rowHeight(data.type, 11, 22), data.height === "button" ? 11 : 22)
            compare(SettingDelegates.isReadOnly(data.type, true), data.readOnlyWhenEditable)
            if (data.file !== "") {
                var c = Qt.createComponent("qrc:/qml/delegates/" + data.file)
                compare(c.status, Component.Ready, c.errorString())
            }
        }

        // A page of one setting of the given type, shown by the row the type table builds.
        function pageWithRow(type) {
            // A row that moves between bounds builds a slider, which says this once.
            var e = SettingDelegates.entry(type)
            if (e !== null && e.bounds !== undefined)
                expectWarning("Cannot change CustomSlider value, item not initialized!")
            var page = make(rowsPage, {})
            page.rowModel.append({ el_id: 7, el_name: "name", el_type: type, el_descr: "Caption", el_info: "",
                                   el_value: "5", el_edit: true, el_min: 0, el_max: 10, el_on: 1, el_off: 0,
                                   el_separator: "" })
            var row = page.rows.itemAt(0)
            verify(row !== null)
            return { page: page, row: row }
        }

        function test_rowShowsTheTablesDelegateBoundToItsSetting_data() {
            return [
                { tag: "LABEL", type: Setting.LABEL, caption: "label" },
                { tag: "LABEL_NO_VALUE", type: Setting.LABEL_NO_VALUE, caption: "label" },
                { tag: "SLIDER", type: Setting.SLIDER, caption: "label" },
                { tag: "COMBO", type: Setting.COMBO, caption: "label" },
                { tag: "BUTTON", type: Setting.BUTTON, caption: "buttonText" },
                { tag: "TEXTEDIT", type: Setting.TEXTEDIT, caption: "label" },
                { tag: "SWITCH", type: Setting.SWITCH, caption: "label" },
                { tag: "MULTI_SELECT", type: Setting.MULTI_SELECT, caption: "label" },
                { tag: "unknown", type: 42, caption: "" }
            ]
        }
        function test_rowShowsTheTablesDelegateBoundToItsSetting(data) {
            var made = pageWithRow(data.type)
            var file = SettingDelegates.delegateFile(data.type)
            if (file === "") {
                compare(made.row.controlItem, null)
                return
            }
            // A QML object names its type first: "ListComboDelegate_QMLTYPE_12(0x...)".
            compare(String(made.row.controlItem).indexOf(file.replace(".qml", "_QMLTYPE")), 0, String(made.row.controlItem))
            compare(made.row.controlItem[data.caption], "Caption")
            made.page.rowModel.setProperty(0, "el_descr", "Changed")
            compare(made.row.controlItem[data.caption], "Changed")
        }

        function test_rowPassesItsDelegatesReportToThePage_data() {
            return [
                { tag: "button", type: Setting.BUTTON, report: function(item, row) { item.buttonClicked() },
                  signal: "buttonClicked", args: [7, 0, "5", 0] },
                { tag: "text", type: Setting.TEXTEDIT, report: function(item, row) { item.textChanged("abc") },
                  signal: "texteditTextChanged", args: ["name", "abc", "5", 0] },
                { tag: "slider", type: Setting.SLIDER, report: function(item, row) { item.valueChanged(9) },
                  signal: "sliderValueChanged", args: ["name", 9, "5", 0] },
                { tag: "switch", type: Setting.SWITCH, report: function(item, row) { item.valueChanged(1) },
                  signal: "sliderValueChanged", args: ["name", 1, "5", 0] },
                { tag: "multi-select", type: Setting.MULTI_SELECT, report: function(item, row) { item.selectChanged(2, true) },
                  signal: "multiSelectChanged", args: ["name", 2, true, 5, 0] },
                { tag: "label row click", type: Setting.LABEL_NO_VALUE, report: function(item, row) { row.clicked() },
                  signal: "rowClicked", args: ["name", 0] }
            ]
        }
        function test_rowPassesItsDelegatesReportToThePage(data) {
            var made = pageWithRow(data.type)
            spy.target = made.page; spy.signalName = data.signal; spy.clear()
            data.report(made.row.controlItem, made.row)
            compare(spy.count, 1)
            compare(spy.signalArguments[0].length, data.args.length)
            for (var i = 0; i < data.args.length; ++i)
                compare(spy.signalArguments[0][i], data.args[i], "argument " + i)
        }

        // A row whose setting may not be changed is drawn faded with its caption in the disabled
        // colour, a text field as a combo; a label row only shows its value and keeps its look.
        function test_rowThatMayNotBeChangedIsDrawnSo_data() {
            return [
                { tag: "text field, editable", type: Setting.TEXTEDIT, edit: true, faded: false },
                { tag: "text field, not editable", type: Setting.TEXTEDIT, edit: false, faded: true },
                { tag: "combo, not editable", type: Setting.COMBO, edit: false, faded: true },
                { tag: "label", type: Setting.LABEL, edit: false, faded: false }
            ]
        }
        function test_rowThatMayNotBeChangedIsDrawnSo(data) {
            var made = pageWithRow(data.type)
            made.page.rowModel.setProperty(0, "el_edit", data.edit)
            var label = findChild(made.row.controlItem, "label")
            verify(Qt.colorEqual(label.color, data.faded ? applicationInfo.colors.listDisabledTextColor
                                                         : applicationInfo.colors.listTextColor), String(label.color))
            compare(label.opacity, data.faded ? applicationInfo.disabledOpacity : 1)
        }

        // Every enumerator of Setting.SettingType has its row in the type table: a delegate file
        // that shows a setting of the type, the choice lists as the model keeps them for the
        // type, and what the control overlay shows for it (a control for exactly the rows whose
        // click opens the overlay).
        function test_everySettingTypeHasItsRowDelegateAndOverlay_data() {
            verify(settingTypes.length > 0)
            return settingTypes.map(function(t) { return { tag: t.name, type: t.value, choices: t.choices } })
        }
        function test_everySettingTypeHasItsRowDelegateAndOverlay(data) {
            var e = SettingDelegates.entry(data.type)
            verify(e !== null, "no row in settingDelegates.js")
            var c = Qt.createComponent("qrc:/qml/delegates/" + e.file)
            compare(c.status, Component.Ready, c.errorString())
            var made = pageWithRow(data.type)
            compare(String(made.row.controlItem).indexOf(e.file.replace(".qml", "_QMLTYPE")), 0, String(made.row.controlItem))

            compare(e.choices, data.choices, "choices as the model keeps them")

            verify(e.overlay !== undefined, "the row says what the overlay shows")
            compare(e.overlay !== null, e.click === SettingDelegates.openControlOverlay, "a control for the rows that open the overlay")
            var panel = createTemporaryObject(overlayPanel, area)
            panel.rowModel.append({ el_name: "name", el_type: data.type, el_min: 0, el_max: 10, el_on: 1, el_off: 0 })
            if (e.overlay !== null && e.overlay.file === "ControlSliderDelegate.qml")
                expectWarning("Cannot change CustomSlider value, item not initialized!")
            panel.show("Caption", 5, panel.rowModel, 0, -1)
            var control = findChild(panel, "overlayControlLoader").item
            if (e.overlay === null) {
                compare(control, null)
            } else {
                verify(control !== null)
                compare(String(control).indexOf(e.overlay.file.replace(".qml", "_QMLTYPE")), 0, String(control))
            }
            panel.hide()
            compare(findChild(panel, "overlayControlLoader").item, null)
        }

        function test_switchBounds() {
            var b = SettingDelegates.sliderBounds(Setting.SWITCH, { el_min: 1, el_max: 9, el_off: 0, el_on: 1 })
            compare(b.min, 0); compare(b.max, 1)
            b = SettingDelegates.sliderBounds(Setting.SLIDER, { el_min: 1, el_max: 9, el_off: 0, el_on: 1 })
            compare(b.min, 1); compare(b.max, 9)
        }
    }
}
