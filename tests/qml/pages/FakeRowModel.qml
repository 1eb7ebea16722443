import QtQuick 2.3

// A list of board users, timers or special days as the pages use it.
ListModel {
    id: rows
    property int maxUsers: -1
    property int usedUsers: -1
    property int usedSD: -1
    readonly property int usedUsersPercentage: maxUsers > 0 ? Math.round(count * 100 / maxUsers) : 0
    property bool areThereSelectedUsers: false

    function reset() { clear() }
    function removeAt(row) {
        if (row < 0 || row >= count)
            return false
        remove(row)
        return true
    }
    function removeUser(row) { return removeAt(row) }
    function removeTimer(row) { return removeAt(row) }
    function removeSD(row) { return removeAt(row) }
    function setSelected(row, selected) {
        setProperty(row, "el_selected", selected)
        var any = false
        for (var i = 0; i < count; ++i)
            any = any || get(i).el_selected
        areThereSelectedUsers = any
        return true
    }
    function removeSelectedUsers() {
        for (var i = count - 1; i >= 0; --i)
            if (get(i).el_selected)
                remove(i)
        areThereSelectedUsers = false
    }
    function emptyNames() {
        for (var i = 0; i < count; ++i)
            setProperty(i, "el_name", "")
    }
    function getCodeTypeByIndex(i) { return 64 }
    function getModeStr(mode) { return ["Disabilitato", "Abilitato", "Personalizzato"][mode] }
    function addUser(position, name) {
        append({ el_mem_pos: position, el_name: name, el_state: 170, el_mode: 0, el_type: 64,
                 el_type_descr: "TXK-13", el_code: "c" + position, el_short_name: "", el_selected: false })
    }
    function insertAtMemPos() {
        var a = Array.prototype.slice.call(arguments)
        append({ el_position: a[0], el_args: a.join(",") })
        return count - 1
    }
    // Filters of the search results: recorded, they match nothing here.
    property var filters: []
    function filterByName(name) { filters = filters.concat(["name:" + name]); clear() }
    function filterByMemPos(pos) { filters = filters.concat(["pos:" + pos]); clear() }
    function getSourceModelIndex(row) { return row }
}
