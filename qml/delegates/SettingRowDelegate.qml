import QtQuick 2.3
import "../components"
import "../delegates"
import "../delegates/settingDelegates.js" as SettingDelegates
import "../"

// One row of a settings page: the control that fits the setting's type, wired to the page's
// signals. Roles a model does not have read as undefined and take their defaults.
ListBaseDelegate {
    id: settingRow
    property var page: null

    readonly property int type: model.el_type !== undefined ? model.el_type : -1
    readonly property string paramName: model.el_name !== undefined ? String(model.el_name) : ""
    readonly property bool editable: model.el_edit !== undefined ? model.el_edit === true : true
    readonly property var rowValue: model.el_value !== undefined ? model.el_value : ""
    readonly property string separatorText: model.el_separator !== undefined && model.el_separator !== null ? String(model.el_separator) : ""

    objectName: "settingRow_" + (paramName !== "" ? paramName : index)
    height: SettingDelegates.rowHeight(type, page.labelNoValueButtonRowDelegateHeight, applicationInfo.rowDelegateHeightBig)
    clickable: editable && (type === SettingDelegates.LABEL_NO_VALUE || (type === SettingDelegates.SLIDER && applicationInfo.isMobile))
    rowComponent: {
        switch (type) {
        case SettingDelegates.COMBO: return comboRow
        case SettingDelegates.SLIDER:
        case SettingDelegates.SWITCH: return sliderRow
        case SettingDelegates.LABEL:
        case SettingDelegates.TEXTEDIT: return texteditRow
        case SettingDelegates.BUTTON: return buttonRow
        case SettingDelegates.LABEL_NO_VALUE: return labelRow
        case SettingDelegates.MULTI_SELECT: return multiSelectRow
        default: return null
        }
    }

    // The part of the value a combo shows: the whole value, or one part of "a<sep>b<sep>c".
    function valueParts() {
        return separatorText === "" ? [String(rowValue)] : String(rowValue).split(separatorText)
    }
    function comboModel(part) {
        if (!page.settingListModel || part >= valueParts().length)
            return null
        return page.settingListModel.items(index, part)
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
        var bounds = SettingDelegates.sliderBounds(type, model)
        var low = Number(bounds.min)
        var high = Number(bounds.max)
        if (!(high > low))
            high = low + 1
        return { min: low, max: high }
    }
    function clampedValue() {
        var limits = sliderLimits()
        return Math.min(limits.max, Math.max(limits.min, Number(rowValue)))
    }

    onClicked: {
        if (page.isLocked)
            return
        if (type === SettingDelegates.LABEL_NO_VALUE) {
            page.rowClicked(paramName, index)
        } else if (type === SettingDelegates.SLIDER && applicationInfo.isMobile) {
            var current = rowItem ? rowItem.sliderAlias.value : clampedValue()
            page.showPageControlOverlay(model.el_descr, current, page.settingListModel, index, -1)
        }
    }

    Component {
        id: comboRow
        ListComboDelegate {
            label: model.el_descr !== undefined ? model.el_descr : ""
            label2: model.el_info !== undefined ? model.el_info : ""
            readOnly: !settingRow.editable
            separator: settingRow.separatorText
            combo1Model: settingRow.comboModel(0)
            combo2Model: settingRow.comboModel(1)
            combo3Model: settingRow.comboModel(2)
            combo1CurrentIndex: settingRow.comboIndex(0)
            combo2CurrentIndex: settingRow.comboIndex(1)
            combo3CurrentIndex: settingRow.comboIndex(2)
            onActivated1: settingRow.comboPicked(0, itemIndex)
            onActivated2: settingRow.comboPicked(1, itemIndex)
            onActivated3: settingRow.comboPicked(2, itemIndex)
        }
    }

    Component {
        id: sliderRow
        ListSliderDelegate {
            id: slider
            label: model.el_descr !== undefined ? model.el_descr : ""
            label2: model.el_info !== undefined ? model.el_info : ""
            sliderMinValue: settingRow.sliderLimits().min
            sliderMaxValue: settingRow.sliderLimits().max
            sliderCurrValue: settingRow.clampedValue()
            readOnly: !settingRow.editable
            interactiveControl: !applicationInfo.isMobile
            onValueChanged: page.sliderValueChanged(settingRow.paramName, value, settingRow.rowValue, index)
            // A value confirmed in the control overlay for this row becomes the slider's.
            Connections {
                target: page
                function onSliderValueChanged(paramName, newValue, oldValue, paramIndex) { if (paramIndex === index && applicationInfo.isMobile) slider.sliderCurrValue = newValue }
            }
        }
    }

    Component {
        id: texteditRow
        ListTexteditDelegate {
            label: model.el_descr !== undefined ? model.el_descr : ""
            value: settingRow.rowValue
            masked: model.el_masked === true
            numeric: model.el_numeric === true
            maxlen: (model.el_maxlen !== undefined && model.el_maxlen !== null && model.el_maxlen >= 0) ? model.el_maxlen : 128
            readOnly: type === SettingDelegates.LABEL || !settingRow.editable
            onTextChanged: page.texteditTextChanged(settingRow.paramName, newText, settingRow.rowValue, index)
        }
    }

    Component {
        id: buttonRow
        ListButtonDelegate {
            buttonText: model.el_descr !== undefined ? model.el_descr : ""
            buttonEnabled: (model.el_enabled !== undefined ? model.el_enabled === true : true) && !page.allControlsDisabled
            customButtonWidth: model.el_width !== undefined ? model.el_width : -1
            onButtonClicked: page.buttonClicked(model.el_id, index, settingRow.rowValue, index)
        }
    }

    Component {
        id: labelRow
        ListDefaultDelegate {
            label: model.el_descr !== undefined ? model.el_descr : ""
            leftIcon: model.el_icon !== undefined ? model.el_icon : ""
            labelPixelSize: page.labelNoValuePixelSize
            iconTextSpacing: page.labelNoValueIconTextSpacing
        }
    }

    Component {
        id: multiSelectRow
        ListMultiSelectDelegate {
            label: model.el_descr !== undefined ? model.el_descr : ""
            label2: model.el_info !== undefined ? model.el_info : ""
            readOnly: !settingRow.editable
            selectionModel: page.settingListModel ? page.settingListModel.items(index, 0) : null
            onSelectChanged: page.multiSelectChanged(settingRow.paramName, selectIndex, newSelectValue, parseInt(settingRow.rowValue, 10), index)
        }
    }
}
