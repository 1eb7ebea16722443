import QtQuick 2.3

// The rounded panel of the modal popups: title, message and the buttons (the children of a
// derived popup) along the bottom. The panel grows with its message, up to most of the window,
// so that a long message (what to check, a path) is drawn whole at the popups' text size; only a
// message longer than that shrinks, and none runs over the buttons.
Rectangle {
    id: popup
    property string title: ""
    property string message: ""
    property real buttonHeight: 80 * applicationInfo.ratio
    property real textSize: 32 * applicationInfo.ratio
    property real minTextSize: 20 * applicationInfo.ratio
    property int animationDuration: 180
    property real minWidth: 500 * applicationInfo.ratio
    property real minHeight: 280 * applicationInfo.ratio
    property real itemsTopMargin: 15 * applicationInfo.ratio
    property real itemsHorizBorderSize: 60 * applicationInfo.ratio
    property real titleHeight: 50 * applicationInfo.ratio
    property bool refreshable: false
    default property alias buttons: buttonsArea.data
    signal hidden()
    signal shown()

    property real maxWidth: parent ? Math.max(minWidth, Math.min(parent.width * 0.8, 1400 * applicationInfo.ratio)) : minWidth
    property real maxHeight: parent ? Math.max(minHeight, parent.height * 0.9) : minHeight

    width: Math.min(maxWidth, Math.max(minWidth, naturalMessage.implicitWidth + itemsHorizBorderSize))
    height: Math.min(maxHeight, Math.max(minHeight, titleText.anchors.topMargin + titleText.height + 2 * itemsTopMargin
                                                    + wrappedMessage.implicitHeight + buttonHeight))
    radius: 10 * applicationInfo.ratio
    color: applicationInfo.colors.popupBackColor
    state: "hidden"

    Text {
        id: titleText
        anchors.top: parent.top
        anchors.topMargin: popup.itemsTopMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - popup.itemsHorizBorderSize
        height: popup.titleHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        font.family: "Lato"
        font.bold: true
        font.pixelSize: popup.textSize
        color: applicationInfo.colors.popupTextColor
        text: popup.title
    }

    // The message at full size: on one line per paragraph (the width it asks for), and wrapped
    // as the panel shows it (the height it asks for).
    Text {
        id: naturalMessage
        visible: false
        textFormat: Text.PlainText
        font: messageText.font
        text: popup.message
    }
    Text {
        id: wrappedMessage
        visible: false
        width: messageText.width
        wrapMode: messageText.wrapMode
        textFormat: Text.PlainText
        font: messageText.font
        text: popup.message
    }

    Text {
        id: messageText
        objectName: "popupMessage"
        anchors.top: titleText.bottom
        anchors.topMargin: popup.itemsTopMargin
        anchors.bottom: buttonsArea.top
        anchors.bottomMargin: popup.itemsTopMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - popup.itemsHorizBorderSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        // A path has no spaces to break at.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        clip: true
        fontSizeMode: Text.Fit
        minimumPixelSize: popup.minTextSize
        font.family: "Lato"
        font.pixelSize: popup.textSize
        color: applicationInfo.colors.popupTextColor
        text: popup.message
    }

    Item {
        id: buttonsArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: popup.buttonHeight
    }

    states: [
        State {
            name: "shown"
            PropertyChanges { target: popup; opacity: 1; scale: 1; enabled: true; visible: true }
        },
        State {
            name: "hidden"
            PropertyChanges { target: popup; opacity: 0; scale: 0; enabled: false; visible: false }
        }
    ]
    transitions: [
        Transition {
            from: "hidden"; to: "shown"
            SequentialAnimation {
                PropertyAction { target: popup; property: "visible" }
                NumberAnimation { target: popup; properties: "opacity,scale"; duration: popup.animationDuration; easing.type: Easing.OutQuart }
                ScriptAction { script: popup.shown() }
            }
        },
        Transition {
            from: "shown"; to: "hidden"
            SequentialAnimation {
                PropertyAction { target: popup; property: "enabled" }
                NumberAnimation { target: popup; properties: "opacity,scale"; duration: popup.animationDuration; easing.type: Easing.InQuart }
                PropertyAction { target: popup; property: "visible" }
                ScriptAction { script: popup.hidden() }
            }
        }
    ]
}
