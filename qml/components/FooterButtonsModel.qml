import QtQuick 2.3

// The buttons of a page footer, built from the translated texts once the page exists.
ListModel {
    function add(actionId, text, icon, enabled) {
        append({ elActionId: actionId, elText: text, elIcon: icon, elEnabled: enabled === undefined ? true : enabled })
    }
    function indexOfAction(actionId) {
        for (var i = 0; i < count; ++i)
            if (get(i).elActionId === actionId)
                return i
        return -1
    }
    function setEnabled(actionId, enabled) {
        var i = indexOfAction(actionId)
        if (i >= 0)
            setProperty(i, "elEnabled", enabled)
    }
    // Gives the button at row a new action and text (a button that switches between two uses).
    function setAction(row, actionId, text) {
        if (row < 0 || row >= count)
            return
        setProperty(row, "elActionId", actionId)
        setProperty(row, "elText", text)
    }
}
