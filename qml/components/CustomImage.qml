import QtQuick 2.3
import QtQuick.Layouts 1.1

// An image drawn at its own size times the scale factor, keeping its aspect ratio.
Image {
    fillMode: Image.PreserveAspectFit
    Layout.preferredWidth: sourceSize.width * applicationInfo.ratio
    Layout.preferredHeight: sourceSize.height * applicationInfo.ratio
}
