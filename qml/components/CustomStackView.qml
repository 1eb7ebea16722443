import QtQuick 2.3
import QtQuick.Controls 1.2

// The navigation stack: pages slide in from the right on push and from the left on pop, and
// the page that becomes current hears of it once its slide has ended.
StackView {
    id: stack
    property int animationDuration: 340

    function notifyCurrent(transitionName) {
        var page = stack.currentItem
        if (!page)
            return
        if (transitionName === "popTransition") {
            if (typeof page.pagePopped === "function")
                page.pagePopped()
        } else if (typeof page.pagePushed === "function") {
            page.pagePushed()
        }
    }

    delegate: StackViewDelegate {
        function transitionFinished(properties) {
            if (properties.exitItem)
                properties.exitItem.x = 0
            stack.notifyCurrent(properties.name)
        }

        pushTransition: StackViewTransition {
            ParallelAnimation {
                PropertyAnimation { target: enterItem; property: "x"; from: enterItem.width; to: 0; duration: stack.animationDuration; easing.type: Easing.OutSine }
                PropertyAnimation { target: exitItem; property: "x"; from: 0; to: -exitItem.width; duration: stack.animationDuration; easing.type: Easing.OutSine }
            }
        }
        popTransition: StackViewTransition {
            ParallelAnimation {
                PropertyAnimation { target: enterItem; property: "x"; from: -enterItem.width; to: 0; duration: stack.animationDuration; easing.type: Easing.OutSine }
                PropertyAnimation { target: exitItem; property: "x"; from: 0; to: exitItem.width; duration: stack.animationDuration; easing.type: Easing.OutSine }
            }
        }
        replaceTransition: pushTransition
    }
}
