import QtQuick 2.3
import QtTest 1.1
import "qrc:/qml/components"

// Texts that must be drawn whole: a footer button's text beside its icon, and the text of a
// checked box of a multiple choice (the week days of a timer).
Item {
    id: area
    width: 1280
    height: 800

    PageFooter {
        id: footer
        width: area.width
        anchors.bottom: parent.bottom
        buttonsModel: ListModel { id: buttons }
    }
    Row {
        id: boxes
        Repeater {
            id: boxRepeater
            model: []
            CustomLabelCheckBox { text: modelData; checked: index % 2 === 0 }
        }
    }

    GuardedTestCase {
        name: "LayoutFit"

        function inside(item, outer) {
            var at = item.mapToItem(outer, 0, 0)
            return at.x >= 0 && at.x + item.width <= outer.width + 0.5
        }

        function test_footerButtonTextBesideItsIcon_data() {
            return [
                { tag: "one button with an icon", texts: ["Load FW from file"], icon: "import.png" },
                { tag: "two buttons with icons", texts: ["Load FW from file", "Refresh list"], icon: "import.png" },
                { tag: "three long ones", texts: ["Carica FW da file", "Aggiorna la lista", "Annulla"], icon: "save.png" },
                { tag: "no icon", texts: ["Load FW from file"], icon: "" }
            ]
        }
        function test_footerButtonTextBesideItsIcon(data) {
            buttons.clear()
            for (var i = 0; i < data.texts.length; ++i)
                buttons.append({ elText: data.texts[i], elActionId: "b" + i, elIcon: data.icon, elEnabled: true })
            waitForRendering(footer)
            for (i = 0; i < data.texts.length; ++i) {
                var button = findChild(footer, "footerButton_b" + i)
                var text = findChild(button, "buttonText")
                var icon = findChild(button, "buttonIcon")
                compare(text.text, data.texts[i])
                verify(!text.truncated, data.texts[i] + " cut")
                verify(text.contentWidth <= text.width + 0.5, data.texts[i] + " wider than its room")
                verify(inside(text, button), data.texts[i] + " outside its button")
                if (data.icon !== "")
                    verify(icon.mapToItem(button, 0, 0).x + icon.width <= text.mapToItem(button, 0, 0).x,
                           "icon over the text")
            }
        }

        function test_checkedBoxTextWhole_data() {
            return [
                { tag: "week days", texts: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Holidays"] },
                { tag: "Italian week days", texts: ["Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom", "Festivi"] },
                { tag: "Russian week days", texts: ["Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс", "Праздники"] }
            ]
        }
        function test_checkedBoxTextWhole(data) {
            boxRepeater.model = data.texts
            waitForRendering(boxes)
            compare(boxRepeater.count, data.texts.length)
            for (var i = 0; i < data.texts.length; ++i) {
                var box = boxRepeater.itemAt(i)
                var text = findChild(box, "boxText")
                compare(text.text, data.texts[i])
                verify(!text.truncated, data.texts[i] + " cut")
                verify(text.contentWidth <= text.width + 0.5, data.texts[i] + " wider than its box")
                // Checking a box keeps its width: its neighbours do not move.
                var width = box.width
                box.checked = !box.checked
                waitForRendering(boxes)
                compare(box.width, width)
                verify(!findChild(box, "boxText").truncated, data.texts[i] + " cut once toggled")
            }
        }
    }
}
