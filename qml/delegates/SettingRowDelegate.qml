import QtQuick 2.3
import "../components"
import "settingDelegates.js" as SettingDelegates
import "../"

// One row of a settings page: the delegate that the type table names for the setting's type,
// bound to the row and wired to the page's signals. Roles a model does not have read as
// undefined and take their defaults.
ListBaseDelegate {
    id: settingRow
    property var page: null

    readonly property int type: model.el_type !== undefined ? model.el_type : -1
    readonly property string paramName: model.el_name !== undefined ? String(model.el_name) : ""
    readonly property bool editable: model.el_edit !== undefined ? model.el_edit === true : true
    readonly property var rowValue: model.el_value !== undefined ? model.el_value : ""
    readonly property string separatorText: model.el_separator !== undefined && model.el_separator !== null ? String(model.el_separator) : ""
    readonly property int rowIndex: index
    readonly property var rowData: model
    readonly property bool mobile: applicationInfo.isMobile
    readonly property var typeEntry: SettingDelegates.entry(type)
    readonly property alias controlItem: controlLoader.item

    objectName: "settingRow_" + (paramName !== "" ? paramName : index)
    height: SettingDelegates.rowHeight(type, page.labelNoValueButtonRowDelegateHeight, applicationInfo.rowDelegateHeightBig)
    clickable: SettingDelegates.isClickable(type, editable, mobile)

    // A role of the row; undefined when the model has no such role.
    function role(name) {
        return rowData[name]
    }
    // A text role; the empty text when the model has none.
    function text(name) {
        var v = rowData[name]
        return v !== undefined && v !== null ? v : ""
    }

    // The part of the value a combo shows: the whole value, or one part of "a<sep>b<sep>c".
    function valueParts() {
        return separatorText === "" ? [String(rowValue)] : String(rowValue).split(separatorText)
    }
    // The choice list of one value part, for a type whose row shows choices.
    function choiceModel(part) {
        if (!page.settingListModel || !typeEntry || typeEntry.choices !== true)
            return null
        return page.settingListModel.items(index, part)
    }
    function comboModel(part) {
        return part < valueParts().length ? choiceModel(part) : null
    }
    function comboIndex(part) {
        var m = comboModel(part)
        return m ? Math.max(0, m.getIndexById(parseInt(valueParts()[part], 10))) : 0
    }
    function comboPicked(part, itemIndex) {
        var m = comboModel(part)
        if (!m)
            return
        var picked = m.get(itemIndex)
        var current = m.get(m.getIndexById(parseInt(valueParts()[part], 10)))
        var oldText = current && current.el_name !== undefined ? String(current.el_name) : ""
        var args = [paramName, picked.el_id, rowValue, String(picked.el_name), oldText, index]
        if (part === 0)
            page.combo1Activated.apply(page, args)
        else if (part === 1)
            page.combo2Activated.apply(page, args)
        else
            page.combo3Activated.apply(page, args)
    }

    function sliderLimits() {
        return SettingDelegates.sliderLimits(type, model)
    }
    function clampedValue() {
        var limits = sliderLimits()
        return Math.min(limits.max, Math.max(limits.min, Number(rowValue)))
    }

    onClicked: {
        if (page.isLocked || !clickable)
            return
        typeEntry.click(settingRow)
    }

    // The control, made with its properties bound from the start, as a declared one would be.
    function loadControl() {
        if (typeEntry)
            controlLoader.setSource(Qt.resolvedUrl(typeEntry.file), typeEntry.properties(settingRow))
        else
            controlLoader.source = ""
    }
    // Made once the row is complete, and again only when its type changes after that.
    property bool rowComplete: false
    onTypeEntryChanged: if (rowComplete) loadControl()
    Component.onCompleted: {
        rowComplete = true
        loadControl()
    }

    Loader {
        id: controlLoader
        anchors.fill: parent
        anchors.bottomMargin: 3 * applicationInfo.ratio
        onLoaded: {
            if (settingRow.typeEntry && settingRow.typeEntry.connect)
                settingRow.typeEntry.connect(item, settingRow)
        }
    }

    // A value confirmed in the control overlay for this row becomes the control's.
    Connections {
        target: page
        function onSliderValueChanged(paramName, newValue, oldValue, paramIndex) {
            if (paramIndex === index && applicationInfo.isMobile && controlItem && typeEntry && typeEntry.overlayValue)
                settingRow.typeEntry.overlayValue(controlItem, newValue)
        }
    }
}
