import QtQuick 2.3

// Stand-in until the page's own content is written: a titled page with the base's behaviour.
BasicPage {
    objectName: "boardFwUpgradePage"
    stateRequestTimersEnabled: true
    headerTitle: root.currentSupportedAutomationTitle()
    headerTitleIcon: root.currentSupportedAutomationClassIcon()
}
