import QtQuick 2.3
import "../components"
import "../"

// Shown while the automation does not answer: the base's connection block covers it, and the
// shell replaces it when the first good state answer arrives.
BasicPage {
    objectName: "boardWaitingPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: {
        var s = AppStrings.automationNotConnected
        return s.length > 0 ? s.charAt(0).toUpperCase() + s.slice(1) : s
    }
    headerShowNotConnectedWarning: false
    pageSubHeaderComp: AutomationStatusHeader {}
}
