import QtQuick 2.3

// The container of one list row: loads the row's delegate, shows hover, press and selection,
// and reports a click 50 ms after it, so the press is always seen first.
Rectangle {
    id: base
    signal clicked()
    property Component rowComponent: null
    property bool selectableInteractive: false
    property bool clickable: !selectableInteractive
    property bool selectable: false
    property bool isSelected: false
    property color releasedBgColor: applicationInfo.colors.listReleasedBgColor
    property color pressedBgColor: applicationInfo.colors.listPressedBgColor
    property color selectedBgColor: applicationInfo.colors.listSelectedBgColor
    property color hoveredBgColor: applicationInfo.colors.listHoveredBgColor
    property alias rowItem: rowLoader.item
    property bool pressFlash: false

    width: ListView.view ? ListView.view.width : (parent ? parent.width : 0)
    height: applicationInfo.rowDelegateHeightMedium
    color: pressFlash ? pressedBgColor
                      : isSelected ? selectedBgColor
                                   : mouseArea.containsMouse ? hoveredBgColor : releasedBgColor
    Behavior on color { ColorAnimation { duration: 200 } }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: true
        acceptedButtons: base.clickable ? Qt.LeftButton : Qt.NoButton
        onClicked: {
            base.pressFlash = true
            clickTimer.restart()
        }
    }

    Timer {
        id: clickTimer
        interval: 50
        repeat: false
        onTriggered: {
            base.pressFlash = false
            base.clicked()
        }
    }

    Loader {
        id: rowLoader
        anchors.fill: parent
        anchors.bottomMargin: border.height
        sourceComponent: base.rowComponent
    }

    Rectangle {
        id: border
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3 * applicationInfo.ratio
        color: applicationInfo.colors.listBorderColor
    }
}
