import QtQuick 2.3

// A button drawn as its icon alone: the header, row and panel buttons.
CustomButton {
    releasedColor: "transparent"
    pressedColor: "transparent"
    hoveredColor: "transparent"
    disabledColor: "transparent"
}
