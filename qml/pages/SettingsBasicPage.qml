import QtQuick 2.3
import QtQuick.Controls 1.2
import Setting 1.0
import "../components"
import "../delegates"
import "../delegates/settingDelegates.js" as SettingDelegates
import "../"

// The base of every page that shows a setting list: one row per setting, its control chosen by
// the setting's type; the controls' changes come out as the page's signals, the page decides
// what they do to the model.
BasicPage {
    id: settingsPage

    property var settingListModel: null
    property bool allControlsDisabled: false
    property Component listViewHeaderComp: null
    property bool listInteractive: true
    property real labelNoValueButtonRowDelegateHeight: applicationInfo.rowDelegateHeightMedium
    property real labelNoValuePixelSize: applicationInfo.fontSizeMedium
    property real labelNoValueIconTextSpacing: applicationInfo.itemsSpacingMedium
    supportPageControlOverlay: applicationInfo.isMobile

    signal combo1Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal combo2Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal combo3Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal sliderValueChanged(string paramName, var newValue, var oldValue, int paramIndex)
    signal texteditTextChanged(string paramName, string newValue, string oldValue, int paramIndex)
    signal switchChanged(string paramName, var newValue, var oldValue, int paramIndex)
    signal buttonClicked(var actionId, int actionIndex, var value, int paramIndex)
    signal multiSelectChanged(string paramName, int selectIndex, bool newSelectValue, int oldValue, int paramIndex)
    signal rowClicked(string paramName, int paramIndex)

    state: "loaded"

    function handleToBeSavedParam(paramName, newValue, oldValue) {
        if (newValue != oldValue)
            settingListModel.toBeSaved(paramName, newValue)
        else
            settingListModel.notToBeSaved(paramName)
    }
    function checkClearToBeSavedMap() {
        if (settingListModel && typeof settingListModel.clearToBeSavedMap === "function")
            settingListModel.clearToBeSavedMap()
    }
    // The part of a combo row's value shown by combo number part (the whole value without a
    // separator), as the entry id it names.
    function valuePart(value, separator, part) {
        var text = String(value)
        if (separator === undefined || separator === "")
            return parseInt(text, 10)
        return parseInt(text.split(separator)[part], 10)
    }

    onNextPage: checkClearToBeSavedMap()
    onPreviousPage: checkClearToBeSavedMap()

    pageComponent: Item {
        CustomScrollView {
            id: scroll
            anchors.fill: parent
            opacity: settingsPage.state === "loaded" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            ListView {
                id: settingsList
                objectName: "settingsList"
                interactive: settingsPage.listInteractive
                model: settingsPage.settingListModel
                header: settingsPage.listViewHeaderComp
                delegate: settingRow
            }
        }
        CustomLoadingLabel {
            anchors.centerIn: parent
            label: AppStrings.loadingInProgress
            loading: settingsPage.state === "loading"
            opacity: loading ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }

    Component {
        id: settingRow
        ListBaseDelegate {
            id: base
            objectName: "settingRow_" + el_name
            readonly property int rowIndex: index
            readonly property var rowType: el_type
            readonly property bool rowEditable: el_edit === undefined ? true : el_edit
            width: ListView.view ? ListView.view.width : 0
            height: SettingDelegates.rowHeight(el_type, settingsPage.labelNoValueButtonRowDelegateHeight, applicationInfo.rowDelegateHeightBig)
            clickable: rowEditable && el_type === Setting.LABEL_NO_VALUE
            onClicked: settingsPage.rowClicked(el_name, index)
            rowComponent: {
                switch (el_type) {
                case Setting.COMBO: return comboRow
                case Setting.LABEL:
                case Setting.TEXTEDIT: return textRow
                case Setting.BUTTON: return buttonRow
                case Setting.LABEL_NO_VALUE: return labelRow
                case Setting.MULTI_SELECT: return multiRow
                default: return null
                }
            }

            Component {
                id: comboRow
                ListComboDelegate {
                    label: el_descr
                    label2: el_info === undefined ? "" : el_info
                    readOnly: !base.rowEditable
                    separator: el_separator === undefined ? "" : el_separator
                    combo1Model: settingsPage.settingListModel.items(base.rowIndex, 0)
                    combo2Model: separator !== "" ? settingsPage.settingListModel.items(base.rowIndex, 1) : null
                    combo3Model: separator !== "" ? settingsPage.settingListModel.items(base.rowIndex, 2) : null
                    combo1CurrentIndex: combo1Model ? combo1Model.getIndexById(settingsPage.valuePart(el_value, separator, 0)) : 0
                    combo2CurrentIndex: combo2Model ? combo2Model.getIndexById(settingsPage.valuePart(el_value, separator, 1)) : 0
                    combo3CurrentIndex: combo3Model ? combo3Model.getIndexById(settingsPage.valuePart(el_value, separator, 2)) : 0
                    function emitFor(which, model, itemIndex, part) {
                        var entry = model.get(itemIndex)
                        var old = model.getNameById(settingsPage.valuePart(el_value, separator, part))
                        which(el_name, entry.el_id, el_value, entry.el_name, old, base.rowIndex)
                    }
                    onActivated1: emitFor(settingsPage.combo1Activated, combo1Model, itemIndex, 0)
                    onActivated2: emitFor(settingsPage.combo2Activated, combo2Model, itemIndex, 1)
                    onActivated3: emitFor(settingsPage.combo3Activated, combo3Model, itemIndex, 2)
                }
            }
            Component {
                id: textRow
                ListTexteditDelegate {
                    label: el_descr
                    value: el_value
                    masked: el_masked === undefined ? false : el_masked
                    numeric: el_numeric === undefined ? false : el_numeric
                    maxlen: (el_maxlen === undefined || el_maxlen < 0) ? 128 : el_maxlen
                    readOnly: !base.rowEditable || base.rowType === Setting.LABEL
                    onTextChanged: settingsPage.texteditTextChanged(el_name, newText, el_value, base.rowIndex)
                }
            }
            Component {
                id: buttonRow
                ListButtonDelegate {
                    buttonText: el_descr
                    buttonEnabled: !settingsPage.allControlsDisabled
                    onButtonClicked: settingsPage.buttonClicked(el_id, base.rowIndex, el_value === undefined ? "" : el_value, base.rowIndex)
                }
            }
            Component {
                id: labelRow
                ListDefaultDelegate {
                    label: el_descr
                    labelPixelSize: settingsPage.labelNoValuePixelSize
                    iconTextSpacing: settingsPage.labelNoValueIconTextSpacing
                }
            }
            Component {
                id: multiRow
                ListMultiSelectDelegate {
                    label: el_descr
                    label2: el_info === undefined ? "" : el_info
                    readOnly: !base.rowEditable
                    selectionModel: settingsPage.settingListModel.items(base.rowIndex, 0)
                    onSelectChanged: settingsPage.multiSelectChanged(el_name, selectIndex, newSelectValue, parseInt(el_value, 10), base.rowIndex)
                }
            }
        }
    }
}
