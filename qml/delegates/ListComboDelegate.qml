import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"

// A setting chosen from a list, or a value made of up to three parts joined by a separator
// ("hh:mm"), one combo per part.
Item {
    id: row
    signal activated1(int itemIndex)
    signal activated2(int itemIndex)
    signal activated3(int itemIndex)

    property string label: ""
    property string label2: ""
    property bool readOnly: false
    property bool interactiveControl: true
    property real itemsSpacing: applicationInfo.itemsSpacingSmall
    property real separatorPixelSize: applicationInfo.fontSizeMedium
    property real comboHeight: applicationInfo.controlsHeight
    property real comboMaxWidth: (combo2Model || combo3Model) ? 220 * applicationInfo.ratio : applicationInfo.controlsMaxWidth
    property real comboMinWidth: applicationInfo.controlsMinWidth
    property var combo1Model: null
    property var combo2Model: null
    property var combo3Model: null
    property int combo1CurrentIndex: 0
    property int combo2CurrentIndex: 0
    property int combo3CurrentIndex: 0
    property string separator: ""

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
            CustomComboBox {
                objectName: "combo1"
                visible: row.combo1Model !== null && row.combo1Model !== undefined
                Layout.preferredHeight: row.comboHeight
                Layout.fillWidth: true
                Layout.minimumWidth: row.comboMinWidth
                Layout.maximumWidth: row.comboMaxWidth
                model: visible ? row.combo1Model : null
                currentIndex: row.combo1CurrentIndex
                readOnly: row.readOnly
                interactiveControl: row.interactiveControl
                onActivated: row.activated1(index)
            }
            Item { visible: separator2.visible; Layout.preferredWidth: row.itemsSpacing }
            Text {
                id: separator2
                objectName: "separator1"
                visible: row.combo2Model !== null && row.combo2Model !== undefined
                font.family: "Lato"
                font.bold: true
                font.pixelSize: row.separatorPixelSize
                color: applicationInfo.colors.textColor
                text: row.separator
            }
            Item { visible: separator2.visible; Layout.preferredWidth: row.itemsSpacing }
            CustomComboBox {
                objectName: "combo2"
                visible: separator2.visible
                Layout.preferredHeight: row.comboHeight
                Layout.fillWidth: true
                Layout.minimumWidth: row.comboMinWidth
                Layout.maximumWidth: row.comboMaxWidth
                model: visible ? row.combo2Model : null
                currentIndex: row.combo2CurrentIndex
                readOnly: row.readOnly
                interactiveControl: row.interactiveControl
                onActivated: row.activated2(index)
            }
            Item { visible: separator3.visible; Layout.preferredWidth: row.itemsSpacing }
            Text {
                id: separator3
                objectName: "separator2"
                visible: row.combo3Model !== null && row.combo3Model !== undefined
                font.family: "Lato"
                font.bold: true
                font.pixelSize: row.separatorPixelSize
                color: applicationInfo.colors.textColor
                text: row.separator
            }
            Item { visible: separator3.visible; Layout.preferredWidth: row.itemsSpacing }
            CustomComboBox {
                objectName: "combo3"
                visible: separator3.visible
                Layout.preferredHeight: row.comboHeight
                Layout.fillWidth: true
                Layout.minimumWidth: row.comboMinWidth
                Layout.maximumWidth: row.comboMaxWidth
                model: visible ? row.combo3Model : null
                currentIndex: row.combo3CurrentIndex
                readOnly: row.readOnly
                interactiveControl: row.interactiveControl
                onActivated: row.activated3(index)
            }
        }
        Item { Layout.fillHeight: true }
    }
}
