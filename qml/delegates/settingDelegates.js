.pragma library

// Which delegate shows a setting of each type (the values of Setting.SettingType), and how
// high its row is. A type outside the table gets an empty row.

var LABEL = 0, LABEL_NO_VALUE = 1, SLIDER = 2, COMBO = 3, BUTTON = 4, TEXTEDIT = 5, SWITCH = 6, MULTI_SELECT = 7

var delegateFiles = {
    0: "ListTexteditDelegate.qml",
    1: "ListDefaultDelegate.qml",
    2: "ListSliderDelegate.qml",
    3: "ListComboDelegate.qml",
    4: "ListButtonDelegate.qml",
    5: "ListTexteditDelegate.qml",
    6: "ListSliderDelegate.qml",
    7: "ListMultiSelectDelegate.qml"
}

// The delegate's file name, relative to the delegates folder; "" for no content.
function delegateFile(type) {
    var f = delegateFiles[type]
    return f === undefined ? "" : f
}

// Label and button rows take the page's button-row height, all others the big row height.
function rowHeight(type, buttonRowHeight, bigRowHeight) {
    return (type === LABEL_NO_VALUE || type === BUTTON) ? buttonRowHeight : bigRowHeight
}

// A label row is always read-only; other rows follow their edit flag.
function isReadOnly(type, editable) {
    return type === LABEL || !editable
}

// Switch rows move between their off and on values.
function sliderBounds(type, row) {
    if (type === SWITCH)
        return { min: row.el_off, max: row.el_on }
    return { min: row.el_min, max: row.el_max }
}
