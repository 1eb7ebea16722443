import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The base of the pages that show one list of the board's state (errors, inputs, maneuver
// counters): the current board's header, a list of rows, a text when it is empty, and an
// optional refresh that reads the list again behind the global overlay.
BasicPage {
    id: page

    property var listModel: null
    // The row's look: "default" (a label with the icon rowIcon), "status" (a label with an
    // active mark) or "counter" (a label with a number).
    property string rowKind: "default"
    property string rowIcon: ""
    property string emptyText: ""
    property string readingText: ""
    property bool refreshable: true
    // Called 200 ms after the overlay is shown: sends the page's read request.
    property var readRequest: null

    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: refreshable
    footerButtonsModel: ListModel {
        id: footerModel
        ListElement { elText: ""; elActionId: "refresh"; elIcon: "refresh.png"; elEnabled: true }
    }

    function read() {
        if (!refreshable || !readRequest)
            return
        showCustomTextLoadingOverlay(readingText)
        delay.run(function() { if (page.readRequest) page.readRequest() })
    }

    Component.onCompleted: footerModel.setProperty(0, "elText", AppStrings.update)
    onPagePushed: read()
    onPagePopped: read()
    onFooterButtonClicked: if (actionId === "refresh") read()
    onEnterPressed: read()

    DelayedRequest { id: delay }

    pageComponent: Item {
        CustomScrollView {
            anchors.fill: parent
            ListView {
                objectName: "infoList"
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: page.listModel
                delegate: ListBaseDelegate {
                    objectName: "infoRow_" + index
                    height: applicationInfo.rowDelegateHeightBig
                    clickable: false
                    rowComponent: page.rowKind === "status" ? statusRow
                                                            : page.rowKind === "counter" ? counterRow : defaultRow
                    Component {
                        id: defaultRow
                        ListDefaultDelegate {
                            label: model.el_descr
                            leftIcon: page.rowIcon
                        }
                    }
                    Component {
                        id: statusRow
                        ListStatusDelegate {
                            label: model.el_descr
                            active: model.el_active === true
                        }
                    }
                    Component {
                        id: counterRow
                        ListCounterDelegate {
                            label: model.el_descr
                            count: model.el_count
                        }
                    }
                }
            }
        }
        CustomLabel {
            objectName: "emptyListLabel"
            anchors.centerIn: parent
            visible: !page.listModel || page.listModel.count === 0
            text: page.emptyText
        }
    }
}
