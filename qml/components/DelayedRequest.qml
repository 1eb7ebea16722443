import QtQuick 2.3

// Runs a request a moment after the overlay that announces it was shown, so the overlay is
// drawn before the event loop is busy with the request.
Timer {
    property var action: null
    interval: 200
    repeat: false
    function run(fn) {
        action = fn
        restart()
    }
    onTriggered: {
        var fn = action
        action = null
        if (fn)
            fn()
    }
}
