import QtQuick 2.3
import QtQuick.Layouts 1.1

// A flexible gap inside layouts.
Item {
    implicitWidth: applicationInfo.hMargin
    implicitHeight: applicationInfo.hMargin
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumWidth: 0
    Layout.minimumHeight: 0
}
