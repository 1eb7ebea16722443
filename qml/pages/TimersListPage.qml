import QtQuick 2.3

// Stand-in until the page's own content is written: a titled page with the base's behaviour.
BasicPage {
    objectName: "timersListPage"
    stateRequestTimersEnabled: true
    headerTitle: root.currentSupportedAutomationTitle()
    headerTitleIcon: root.currentSupportedAutomationClassIcon()
}
