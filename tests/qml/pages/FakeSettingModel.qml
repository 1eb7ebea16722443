import QtQuick 2.3

// A form of settings as the pages use it: rows with the setting roles, their option lists,
// and the calls that change a row's value, description or edit flag.
ListModel {
    id: form
    // One option list per row and part: options[row][part] is a list of {el_id, el_name}.
    property var options: ({})

    function rowOf(id) {
        for (var i = 0; i < count; ++i)
            if (get(i).el_id === id)
                return i
        return -1
    }
    function getById(id) {
        var r = rowOf(id)
        return r >= 0 ? get(r) : ({})
    }
    function update(id, value, mark, part) {
        var r = rowOf(id)
        if (r < 0)
            return false
        var row = get(r)
        var text = String(value)
        if (part !== undefined && row.el_separator !== "") {
            var parts = String(row.el_value).split(row.el_separator)
            parts[part] = text
            text = parts.join(row.el_separator)
        }
        setProperty(r, "el_value", text)
        return true
    }
    function updateDescr(id, descr) {
        var r = rowOf(id)
        if (r >= 0)
            setProperty(r, "el_descr", descr)
        return r >= 0
    }
    function setEditable(row, edit) {
        var r = rowOf(row)
        if (r >= 0)
            setProperty(r, "el_edit", edit)
        return r >= 0
    }
    function items(row, part) {
        var lists = options[row]
        if (!lists || !lists[part])
            return null
        return optionModel.createObject(form, { entries: lists[part] })
    }
    function itemsById(id, part) { return items(rowOf(id), part) }
    function toBeSaved(name, value) {}
    function notToBeSaved(name) {}
    function clearToBeSavedMap() {}

    // Adds a row with the roles every delegate reads.
    function addRow(id, name, type, descr, value, extra) {
        var row = { el_id: id, el_name: name, el_type: type, el_descr: descr, el_value: value,
                    el_info: "", el_edit: true, el_masked: false, el_numeric: false, el_maxlen: 128,
                    el_separator: "" }
        for (var k in extra)
            row[k] = extra[k]
        append(row)
    }

    property Component optionModel: Component {
        ListModel {
            id: list
            property var entries: []
            Component.onCompleted: {
                for (var i = 0; i < entries.length; ++i)
                    append(entries[i])
            }
            function getIndexById(id) {
                for (var i = 0; i < count; ++i)
                    if (get(i).el_id === id)
                        return i
                return 0
            }
            function getNameById(id) {
                for (var i = 0; i < count; ++i)
                    if (get(i).el_id === id)
                        return get(i).el_name
                return ""
            }
        }
    }
}
