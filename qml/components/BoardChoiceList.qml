import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The list of the board-choice pages: big label rows with an icon; a click gives the row.
CustomScrollView {
    id: choice
    property var listModel: null
    property string labelRole: ""
    property bool upperCase: false
    property string rowNamePrefix: "row_"
    property string rowNameRole: ""
    signal rowClicked(int row)

    ListView {
        objectName: "choiceList"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: choice.listModel
        delegate: ListBaseDelegate {
            objectName: choice.rowNamePrefix + (choice.rowNameRole !== "" ? model[choice.rowNameRole] : index)
            height: applicationInfo.rowDelegateHeightBig
            onClicked: choice.rowClicked(index)
            rowComponent: ListDefaultDelegate {
                label: {
                    var s = String(model[choice.labelRole])
                    return choice.upperCase ? s.toUpperCase() : s
                }
                leftIcon: model.el_class_icon !== undefined ? model.el_class_icon : ""
                labelPixelSize: applicationInfo.fontSizeBig
                iconTextSpacing: applicationInfo.itemsSpacingBig
            }
        }
    }
}
