import QtQuick 2.3
import QtQuick.Layouts 1.1
import "../components"
import "../"

// One transmitter button read from a QR code: its name, its user mode and whether to send it.
Item {
    id: row
    signal nameTextChanged(string nameText)
    signal modeComboActivated(var comboId)
    signal selectedCheckClicked(bool checked)

    readonly property var modeModel: jzkConnect.boardUsersAddModifyListModel().itemsById(0, 0)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: applicationInfo.hMargin
        anchors.rightMargin: applicationInfo.hMargin
        spacing: 0
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Item { Layout.fillHeight: true }
            Text {
                font.family: "Lato"
                font.pixelSize: 30 * applicationInfo.ratio
                color: applicationInfo.colors.listTextColor
                text: AppStrings.button + " " + (index + 1)
            }
            CustomTextField {
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: AppStrings.noNameSet
                text: el_name
                onTextChanged: row.nameTextChanged(text)
            }
            CustomComboBox {
                objectName: "modeCombo"
                Layout.fillWidth: true
                model: row.modeModel
                currentIndex: 0
                onActivated: row.modeComboActivated(row.modeModel ? row.modeModel.get(index).el_id : undefined)
            }
            Item { Layout.fillHeight: true }
        }
        Item { Layout.preferredWidth: 80 * applicationInfo.ratio }
        CustomCheckBox {
            objectName: "selectedCheck"
            text: ""
            checked: el_selected
            onClicked: row.selectedCheckClicked(checked)
        }
    }
}
