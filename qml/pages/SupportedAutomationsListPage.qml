import QtQuick 2.3

// Stand-in until the page's own content is written: a titled page with the base's behaviour.
BasicPage {
    objectName: "supportedAutomationsListPage"
    headerShowHomeButton: false
    headerShowNotConnectedWarning: false
    supportPageLoadingOverlay: false
    headerTitle: root.currentSupportedAutomationTitle()
    headerTitleIcon: root.currentSupportedAutomationClassIcon()
}
