import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2

// A frameless scroll view; its bars are transient on small touch screens.
ScrollView {
    frameVisible: false
    style: ScrollViewStyle {
        transientScrollBars: applicationInfo.isMobile
        padding.top: 4
        padding.bottom: 4
        padding.right: 4
    }
}
