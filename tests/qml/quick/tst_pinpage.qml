import QtQuick 2.3
import QtTest 1.1
import "../pages"

// The PIN page: the PIN fields take input only while the board asks for the PIN, and are drawn
// so; a field that takes no input looks like the other rows that may not be changed.
Item {
    width: 1280
    height: 800

    PageShell { id: pageShell; anchors.fill: parent }

    PageTestCase {
        name: "PinPage"
        shell: pageShell

        // The form as the facade builds it: whether the board asks for the PIN, then the new PIN
        // twice, not editable until the board's answer says so.
        function fillPinForm() {
            var form = facade.pinForm
            form.clear()
            form.options = { 0: [[{ el_id: 0, el_name: "Off" }, { el_id: 1, el_name: "On" }]] }
            form.addRow(0, "passwordEnabled", 3, "Richiedi PIN", "0", {})
            var pin = { el_edit: false, el_masked: true, el_numeric: true, el_maxlen: 4 }
            form.addRow(1, "newPassword", 5, "Nuovo PIN", "", pin)
            form.addRow(2, "confirmNewPassword", 5, "Conferma nuovo PIN", "", pin)
        }

        function test_pinFieldsFollowAskForPin_data() {
            return [
                { tag: "ask for PIN off", enabled: 0, takesInput: false },
                { tag: "ask for PIN on", enabled: 1, takesInput: true }
            ]
        }
        function test_pinFieldsFollowAskForPin(data) {
            fillPinForm()
            facade.currAutomationPassword = 1234
            facade.currAutomationPasswordEnabled = data.enabled
            openPage(shell.boardPasswordManagementPage, "boardPasswordManagementPage")
            waitForCall("webClientPasswordRead")
            facade.automationPasswordReadResponse(true)
            waitForRendering(shell)
            var colors = applicationInfo.colors
            var names = ["newPassword", "confirmNewPassword"]
            for (var i = 0; i < names.length; ++i) {
                var row = item("settingRow_" + names[i])
                var label = findChild(row, "label")
                var field = findChild(row, "textField")
                // Drawn as a row that may not be changed: the label and the control faded, the
                // label in the disabled colour.
                verify(Qt.colorEqual(label.color, data.takesInput ? colors.listTextColor : colors.listDisabledTextColor),
                       names[i] + " label " + label.color)
                compare(label.opacity, data.takesInput ? 1 : applicationInfo.disabledOpacity)
                compare(field.opacity, data.takesInput ? 1 : applicationInfo.disabledOpacity)
                compare(field.enabled, data.takesInput)
                mouseClick(field)
                field.forceActiveFocus()
                keyClick(Qt.Key_5)
                keyClick(Qt.Key_7)
                compare(field.text, data.takesInput ? "57" : "")
            }
        }
    }
}
