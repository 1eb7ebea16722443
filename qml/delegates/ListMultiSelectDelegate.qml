import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A setting made of several on/off choices (the week days of a timer), one box per choice.
Item {
    id: row
    signal selectChanged(int selectIndex, bool newSelectValue)
    property string label: ""
    property string label2: ""
    property bool readOnly: false
    property bool interactiveControl: true
    property var selectionModel: null
    property real itemsSpacing: applicationInfo.itemsSpacingMedium
    property real boxBorderWidth: 4 * applicationInfo.ratio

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
            Row {
                // Neighbouring boxes share one border, so no box covers more of the next.
                spacing: -row.boxBorderWidth
                Repeater {
                    objectName: "selectBoxes"
                    model: row.selectionModel
                    CustomLabelCheckBox {
                        objectName: "selectBox" + index
                        boxBorderWidth: row.boxBorderWidth
                        text: el_name
                        checked: el_selected
                        enabled: row.interactiveControl
                        onClicked: row.selectChanged(index, checked)
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
