import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A numeric setting on a slider, its value written beside it. A read-only row shows its
// minimum; only values the user picks, or new values of the row, are reported, never the
// drop to the minimum when the row turns read-only nor the way back.
Item {
    id: row
    signal valueChanged(int value)

    property string label: ""
    property string label2: ""
    property real itemsSpacing: applicationInfo.itemsSpacingMedium
    property real sliderValuePixelSize: applicationInfo.controlsFontSize
    property real sliderMinValue: 0
    property real sliderMaxValue: 100
    property real sliderCurrValue: 0
    property bool readOnly: false
    property bool interactiveControl: true
    property real sliderMaxWidth: applicationInfo.controlsMaxWidth
    property real sliderMinWidth: applicationInfo.controlsMinWidth
    property alias sliderAlias: slider

    property bool initialized: false
    // The value the slider stands for while the row is editable: the row's value, or the
    // user's last choice.
    property real editableValue: sliderCurrValue
    // Why the slider is being moved from here: 0 not from here (the user), 1 a new value of
    // the row, 2 the row turning read-only or editable.
    property int syncReason: 0

    function syncSlider(reason) {
        syncReason = reason
        slider.value = readOnly ? sliderMinValue : editableValue
        syncReason = 0
    }

    onSliderCurrValueChanged: {
        editableValue = sliderCurrValue
        if (initialized && !readOnly)
            syncSlider(1)
    }
    onReadOnlyChanged: if (initialized) syncSlider(2)
    onSliderMinValueChanged: if (initialized && readOnly) syncSlider(2)

    Component.onCompleted: {
        syncSlider(1)
        initialized = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0
        Item { Layout.fillHeight: true }
        DelegateLabelsRow {
            label: row.label
            label2: row.label2
            readOnly: row.readOnly
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Item { Layout.fillWidth: true }
            StatusLabel {
                objectName: "sliderValueLabel"
                useContentWidth: false
                defaultWidth: 70 * applicationInfo.ratio
                labelPixelSize: row.sliderValuePixelSize
                labelColor: applicationInfo.colors.sliderValueColor
                color: applicationInfo.colors.sliderValueBgColor
                opacity: row.readOnly ? applicationInfo.disabledOpacity : 1
                labelText: Math.round(slider.value)
            }
            Item { Layout.preferredWidth: 15 * applicationInfo.ratio }
            CustomSlider {
                id: slider
                objectName: "slider"
                Layout.fillWidth: true
                Layout.minimumWidth: row.sliderMinWidth
                Layout.maximumWidth: row.sliderMaxWidth
                minimumValue: row.sliderMinValue
                maximumValue: row.sliderMaxValue
                readOnly: row.readOnly
                interactiveControl: row.interactiveControl
                onValueChanged: {
                    if (!row.initialized) {
                        // Bounds applied while the row is built move nothing worth a word.
                        if (row.syncReason !== 0)
                            console.warn("Cannot change CustomSlider value, item not initialized!")
                        return
                    }
                    if (row.syncReason === 2)
                        return
                    if (row.syncReason === 0) {
                        if (row.readOnly)
                            return
                        row.editableValue = value
                    }
                    row.valueChanged(Math.round(value))
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
