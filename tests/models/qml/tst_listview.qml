import QtQuick 2.15
import QtTest 1.15

Item {
    id: page
    width: 320
    height: 480

    property int shownCount: inputModel.count

    ListView {
        id: list
        anchors.fill: parent
        model: inputModel
        delegate: Text {
            width: list.width
            height: 20
            text: el_descr + (el_active ? "+" : "-")
        }
    }

    TestCase {
        name: "ListViewBinding"
        when: windowShown

        function rowTexts() {
            var texts = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                texts.push(list.currentItem.text)
            }
            return texts.join(",")
        }

        function test_1_rowsShown() {
            compare(list.count, 7)
            compare(rowTexts(), "M+,R1-,R2-,Ri+,1-2+,2-3+,2-7+")
        }

        function test_2_refillSeenByViewAndBindings() {
            fixture.refillInputs(["255"])
            compare(list.count, 4)
            compare(page.shownCount, 4)
            compare(rowTexts(), "M+,R1+,R2+,Ri+")
            fixture.refillInputs([])
            compare(list.count, 0)
            compare(page.shownCount, 0)
        }

        function test_3_getAsThePagesRead() {
            var row = automationModel.get(0)
            compare(row.el_name, "Gateway")
            compare(row.el_class, 80)
            verify(Array.isArray(row.el_outputs))
            compare(row.el_outputs.length, 3)
            compare(row.el_outputs[0], 1)
            compare(row.el_outputs[1], 0)

            var none = automationModel.get(automationModel.count)
            verify(none.hasOwnProperty("el_name"))
            compare(none.el_name, undefined)
            compare(Object.keys(none).length, Object.keys(row).length)
        }
    }
}
