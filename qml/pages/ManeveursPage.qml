import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The maneuver counters in detail; they follow the maneuver polling while the page is current.
InfoListPage {
    objectName: "maneveursPage"
    headerSubTitle: AppStrings.maneveursDetails
    listModel: jzkConnect.maneveursListModel()
    emptyText: AppStrings.emptyManeveursList
    refreshable: false
    rowKind: "counter"
}
