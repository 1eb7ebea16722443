.pragma library
.import Setting 1.0 as Registered

// How the pages show a setting of each type (Setting.SettingType): the delegate of this folder
// that shows it, whether its row takes the page's button-row height, what the row hands the
// delegate and passes on to the page, whether it shows the setting's choice lists, and what the
// page's control overlay (mobile mode) shows for it. A type outside the table gets an empty row
// and an overlay with no control. Every type of Setting.SettingType has its entry here, and
// every entry says what it does with choices and with the overlay.
//
// A row entry holds:
//   file         the delegate's file, relative to this folder
//   choices      the delegate shows the setting's choice lists (settingListModel.items)
//   overlay      what the control overlay shows for the row: null for no control, else
//                  file        the control's file, relative to this folder
//                  properties  function(panel): its properties, bound to the panel (OverlayControl)
//                  connect     function(item, panel): passes its reports on to the panel
//   buttonRow    the row takes the page's button-row height (else the big row height)
//   readOnly     always read-only, whatever the setting's edit flag
//   bounds       the two roles a slider moves between
//   properties   function(row): the delegate's properties, bound to the row (a SettingRowDelegate)
//   connect      function(item, row): passes the delegate's reports on to the page
//   click        function(row): what a click on an editable row does; clickOnMobileOnly: only
//                in mobile mode, where the control cannot be moved directly
//   overlayValue function(item, value): a value confirmed in the page's control overlay

var Type = Registered.Setting

var rows = {}

rows[Type.LABEL] = {
    file: "ListTexteditDelegate.qml",
    choices: false,
    overlay: null,
    readOnly: true,
    properties: texteditProperties,
    connect: connectTextedit
}
rows[Type.LABEL_NO_VALUE] = {
    file: "ListDefaultDelegate.qml",
    choices: false,
    overlay: null,
    buttonRow: true,
    properties: labelProperties,
    click: function(row) { row.page.rowClicked(row.paramName, row.rowIndex) }
}
rows[Type.SLIDER] = sliderEntry("el_min", "el_max", {
    overlay: {
        file: "ControlSliderDelegate.qml",
        properties: overlaySliderProperties,
        connect: connectOverlaySlider
    },
    click: openControlOverlay,
    clickOnMobileOnly: true
})
rows[Type.COMBO] = {
    file: "ListComboDelegate.qml",
    choices: true,
    overlay: null,
    properties: comboProperties,
    connect: connectCombo
}
rows[Type.BUTTON] = {
    file: "ListButtonDelegate.qml",
    choices: false,
    overlay: null,
    buttonRow: true,
    properties: buttonProperties,
    connect: function(item, row) {
        item.buttonClicked.connect(function() { row.page.buttonClicked(row.role("el_id"), row.rowIndex, row.rowValue, row.rowIndex) })
    }
}
rows[Type.TEXTEDIT] = {
    file: "ListTexteditDelegate.qml",
    choices: false,
    overlay: null,
    properties: texteditProperties,
    connect: connectTextedit
}
// A switch is a slider between its off and on positions; in mobile mode its row opens no
// overlay, so the overlay has no control for it.
rows[Type.SWITCH] = sliderEntry("el_off", "el_on", { overlay: null })
rows[Type.MULTI_SELECT] = {
    file: "ListMultiSelectDelegate.qml",
    choices: true,
    overlay: null,
    properties: multiSelectProperties,
    connect: function(item, row) {
        item.selectChanged.connect(function(selectIndex, newSelectValue) {
            row.page.multiSelectChanged(row.paramName, selectIndex, newSelectValue, parseInt(row.rowValue, 10), row.rowIndex)
        })
    }
}

// A slider row moving between the two roles, with what else the type adds.
function sliderEntry(minRole, maxRole, more) {
    var e = {
        file: "ListSliderDelegate.qml",
        choices: false,
        bounds: { min: minRole, max: maxRole },
        properties: sliderProperties,
        connect: connectSlider,
        overlayValue: function(item, value) { item.sliderCurrValue = value }
    }
    for (var k in more)
        e[k] = more[k]
    return e
}

// The table's entry for a type; null for a type outside it.
function entry(type) {
    var e = rows[type]
    return e === undefined ? null : e
}

// The delegate's file name, relative to the delegates folder; "" for no content.
function delegateFile(type) {
    var e = entry(type)
    return e ? e.file : ""
}

// Label and button rows take the page's button-row height, all others the big row height.
function rowHeight(type, buttonRowHeight, bigRowHeight) {
    var e = entry(type)
    return (e && e.buttonRow === true) ? buttonRowHeight : bigRowHeight
}

// A label row is always read-only; other rows follow their edit flag.
function isReadOnly(type, editable) {
    var e = entry(type)
    return (e !== null && e.readOnly === true) || !editable
}

// The range a slider row moves in: a switch between its off and on values.
function sliderBounds(type, row) {
    var e = entry(type)
    var b = (e && e.bounds) ? e.bounds : rows[Type.SLIDER].bounds
    return { min: row[b.min], max: row[b.max] }
}

// The range a slider control moves in: the type's bounds, the maximum raised to the minimum + 1
// when it is not above it; max is the bound as the row has it.
function sliderLimits(type, row) {
    var b = sliderBounds(type, row)
    var low = Number(b.min)
    var high = Number(b.max)
    return { min: low, max: high > low ? high : low + 1, bound: high }
}

// What the control overlay shows for the type; null for no control.
function overlayEntry(type) {
    var e = entry(type)
    return (e && e.overlay) ? e.overlay : null
}

// Whether a click on the row does something, and what.
function isClickable(type, editable, mobile) {
    var e = entry(type)
    return editable && e !== null && e.click !== undefined && (mobile || e.clickOnMobileOnly !== true)
}

function texteditProperties(row) {
    return {
        label: Qt.binding(function() { return row.text("el_descr") }),
        value: Qt.binding(function() { return row.rowValue }),
        masked: Qt.binding(function() { return row.role("el_masked") === true }),
        numeric: Qt.binding(function() { return row.role("el_numeric") === true }),
        maxlen: Qt.binding(function() {
            var m = row.role("el_maxlen")
            return (m !== undefined && m !== null && m >= 0) ? m : 128
        }),
        readOnly: Qt.binding(function() { return isReadOnly(row.type, row.editable) }),
        // A field that takes text by its type but not now is drawn as a row that may not be
        // changed; a label row only shows its value and keeps its look.
        inputOff: Qt.binding(function() { return !row.editable && !(row.typeEntry && row.typeEntry.readOnly === true) })
    }
}
function connectTextedit(item, row) {
    item.textChanged.connect(function(newText) { row.page.texteditTextChanged(row.paramName, newText, row.rowValue, row.rowIndex) })
}

function labelProperties(row) {
    return {
        label: Qt.binding(function() { return row.text("el_descr") }),
        leftIcon: Qt.binding(function() { return row.text("el_icon") }),
        labelPixelSize: Qt.binding(function() { return row.page.labelNoValuePixelSize }),
        iconTextSpacing: Qt.binding(function() { return row.page.labelNoValueIconTextSpacing })
    }
}

function sliderProperties(row) {
    return {
        label: Qt.binding(function() { return row.text("el_descr") }),
        label2: Qt.binding(function() { return row.text("el_info") }),
        sliderMinValue: Qt.binding(function() { return row.sliderLimits().min }),
        sliderMaxValue: Qt.binding(function() { return row.sliderLimits().max }),
        sliderCurrValue: Qt.binding(function() { return row.clampedValue() }),
        readOnly: Qt.binding(function() { return !row.editable }),
        interactiveControl: Qt.binding(function() { return !row.mobile })
    }
}
function connectSlider(item, row) {
    item.valueChanged.connect(function(value) { row.page.sliderValueChanged(row.paramName, value, row.rowValue, row.rowIndex) })
}
// In mobile mode a slider row is changed in the page's control overlay.
function openControlOverlay(row) {
    var current = row.controlItem ? row.controlItem.sliderAlias.value : row.clampedValue()
    row.page.showPageControlOverlay(row.role("el_descr"), current, row.page.settingListModel, row.rowIndex, -1)
}

// The overlay's slider: the row's bounds, starting at the value the panel was opened with; the
// old value it reports is always that one.
function overlaySliderProperties(panel) {
    function limits() { return sliderLimits(panel.getType(), panel.row()) }
    return {
        sliderMinValue: Qt.binding(function() { return limits().min }),
        sliderMaxValue: Qt.binding(function() { return limits().max }),
        sliderCurrValue: Qt.binding(function() {
            var l = limits()
            return Math.min(Math.max(Number(panel.controlCurrValue), l.min), Math.max(l.bound, l.min))
        })
    }
}
function connectOverlaySlider(item, panel) {
    item.valueChanged.connect(function(value) {
        if (panel.isShown)
            panel.sliderValueChanged(panel.getName(), Math.round(value), panel.getValue(), panel.controlIndex)
    })
}

function comboProperties(row) {
    return {
        label: Qt.binding(function() { return row.text("el_descr") }),
        label2: Qt.binding(function() { return row.text("el_info") }),
        readOnly: Qt.binding(function() { return !row.editable }),
        separator: Qt.binding(function() { return row.separatorText }),
        combo1Model: Qt.binding(function() { return row.comboModel(0) }),
        combo2Model: Qt.binding(function() { return row.comboModel(1) }),
        combo3Model: Qt.binding(function() { return row.comboModel(2) }),
        combo1CurrentIndex: Qt.binding(function() { return row.comboIndex(0) }),
        combo2CurrentIndex: Qt.binding(function() { return row.comboIndex(1) }),
        combo3CurrentIndex: Qt.binding(function() { return row.comboIndex(2) })
    }
}
function connectCombo(item, row) {
    item.activated1.connect(function(itemIndex) { row.comboPicked(0, itemIndex) })
    item.activated2.connect(function(itemIndex) { row.comboPicked(1, itemIndex) })
    item.activated3.connect(function(itemIndex) { row.comboPicked(2, itemIndex) })
}

function buttonProperties(row) {
    return {
        buttonText: Qt.binding(function() { return row.text("el_descr") }),
        buttonEnabled: Qt.binding(function() {
            var enabled = row.role("el_enabled")
            return (enabled !== undefined ? enabled === true : true) && !row.page.allControlsDisabled
        }),
        customButtonWidth: Qt.binding(function() {
            var w = row.role("el_width")
            return w !== undefined ? w : -1
        })
    }
}

function multiSelectProperties(row) {
    return {
        label: Qt.binding(function() { return row.text("el_descr") }),
        label2: Qt.binding(function() { return row.text("el_info") }),
        readOnly: Qt.binding(function() { return !row.editable }),
        selectionModel: Qt.binding(function() { return row.choiceModel(0) })
    }
}
