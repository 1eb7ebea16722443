import QtQuick 2.15
import QtTest 1.15

Item {
    id: page
    width: 320
    height: 480

    property string saved: settingModel.toBeSavedStr

    ListView {
        id: list
        anchors.fill: parent
        model: settingModel
        delegate: Text {
            width: list.width
            height: 20
            text: el_name + "=" + el_value + (el_edit ? "" : " ro")
        }
    }

    TestCase {
        name: "SettingsPage"
        when: windowShown

        function rowOf(name) {
            for (var i = 0; i < settingModel.count; ++i)
                if (settingModel.get(i).el_name === name)
                    return i
            return -1
        }

        function test_1_rowsAndEntries() {
            compare(list.count, 7)
            list.currentIndex = 1
            compare(list.currentItem.text, "kora5_stepmode=0")
            var entries = settingModel.items(1, 0)
            verify(entries !== null)
            compare(entries.count, 3)
            compare(entries.get(entries.getIndexById(2)).text, "Condominiale")
            compare(settingModel.itemsById(31, 0).getNameById(1), "Apre-chiude")
            compare(settingModel.items(1, 1), null)
            compare(settingModel.itemsDescr(1, 0), "")
            compare(Object.keys(settingModel.getById(12345)).length, 0)
        }

        function test_2_updatesAndToBeSaved() {
            verify(settingModel.update(31, "2", true))
            compare(page.saved, "&kora5_stepmode=2")
            verify(settingModel.update(32, "1"))
            compare(page.saved, "&kora5_stepmode=2")
            verify(!settingModel.update(32, "1", true, -1))
            settingModel.toBeSaved("kora5_autoclose", 1)
            compare(page.saved, "&kora5_autoclose=1&kora5_stepmode=2")
            settingModel.toBeSaved("kora5_autoclose", "1&id=9")
            compare(page.saved, "&kora5_autoclose=1&kora5_stepmode=2")
            settingModel.notToBeSaved("kora5_stepmode")
            compare(page.saved, "&kora5_autoclose=1")
            settingModel.clearToBeSavedMap()
            compare(page.saved, "")
        }

        function test_3_dependencies() {
            var mode = rowOf("pelix_output1mode")
            var time = rowOf("pelix_output1time")
            verify(settingModel.handleDepend(mode, "3"))
            compare(settingModel.get(time).el_max, 180)
            compare(settingModel.get(time).el_edit, true)
            verify(settingModel.handleDepend(mode, "1"))
            list.currentIndex = time
            compare(list.currentItem.text, "pelix_output1time=5 ro")
            compare(settingModel.get(mode).el_value, "1")
        }

        function test_4_entriesSurviveCollection() {
            var entries = settingModel.items(0, 0)
            entries = null
            gc()
            wait(0)
            compare(settingModel.items(0, 0).count, 2)
            fixture.refill()
            compare(list.count, 5)
            compare(settingModel.items(0, 0).getNameById(1), "Abilitato")
        }
    }
}
