import QtQuick 2.3
import "../components"
import "../"

// The second board choice: the board of the chosen kind; picking one registers its automation.
BasicPage {
    id: page
    objectName: "supportedAutomationsListPage"
    headerTitle: AppStrings.selectAutomation
    headerShowHomeButton: false
    headerShowNotConnectedWarning: false
    supportPageLoadingOverlay: false

    pageComponent: BoardChoiceList {
        id: list
        listModel: jzkConnect.supportedAutomationListProxyModel(shell.selectedClass)
        labelRole: "el_board_alias"
        upperCase: true
        rowNamePrefix: "boardRow_"
        rowNameRole: "el_board_alias"
        onRowClicked: {
            var alias = jzkConnect.supportedAutomationListModel().get(jzkConnect.getRealSupportedAutomationIndex(row)).el_board_alias
            appSettings.lastBoardAlias = alias
            if (page.isLocked)
                return
            shell.assignCurrentSupportedAutomationDataByFilteredIdx(row)
            shell.addSingleAutomation()
        }
    }
}
