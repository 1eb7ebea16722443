import QtQuick 2.3
import "../components"
import "../"

// The first board choice: the kind of automation.
BasicPage {
    id: page
    objectName: "supportedAutomationsClassesListPage"
    headerTitle: AppStrings.selectAutomationClass
    headerShowHomeButton: false
    headerShowNotConnectedWarning: false
    supportPageLoadingOverlay: false

    pageComponent: BoardChoiceList {
        listModel: jzkConnect.jzkSupportedAutomationClassListProxyModel()
        labelRole: "el_class_descr"
        rowNamePrefix: "classRow_"
        rowNameRole: "el_class"
        onRowClicked: {
            if (page.isLocked)
                return
            var realRow = jzkConnect.getRealJzkSupportedAutomationClassIndex(row)
            shell.selectedClass = jzkConnect.jzkSupportedAutomationClassListModel().get(realRow).el_class
            page.goNext(shell.pageComponents().supportedAutomationsListPage)
        }
    }
}
