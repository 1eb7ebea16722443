import QtQuick 2.3
import QtQuick.Controls 1.2
import "../components"
import "../delegates"
import "../"

// The base of every page that shows a list of settings: one row per setting of the model, its
// control chosen by the setting's type, and the page's to-be-saved map kept in the model.
BasicPage {
    id: settingsPage

    property var settingListModel: null
    property bool allControlsDisabled: false
    property Component listViewHeaderComp: null
    property bool listInteractive: true
    property real labelNoValueButtonRowDelegateHeight: applicationInfo.rowDelegateHeightMedium
    property real labelNoValuePixelSize: applicationInfo.fontSizeMedium
    property real labelNoValueIconTextSpacing: applicationInfo.itemsSpacingMedium
    readonly property alias settingsListViewAlias: listViewItemKeeper.listView

    supportPageControlOverlay: applicationInfo.isMobile
    state: "loaded"

    signal combo1Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal combo2Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal combo3Activated(string paramName, var newValueId, var oldValueId, string newValueText, string oldValueText, int paramIndex)
    signal sliderValueChanged(string paramName, int newValue, var oldValue, int paramIndex)
    signal texteditTextChanged(string paramName, string newValue, var oldValue, int paramIndex)
    signal buttonClicked(var actionId, int actionIndex, var value, int paramIndex)
    signal multiSelectChanged(string paramName, int selectIndex, bool newSelectValue, var oldValue, int paramIndex)
    signal rowClicked(string paramName, int paramIndex)

    // A value back at what the board holds leaves the map; loose comparison, so 3 equals "3".
    function handleToBeSavedParam(paramName, newValue, oldValue) {
        if (!settingListModel)
            return
        if (newValue != oldValue)
            settingListModel.toBeSaved(paramName, String(newValue))
        else
            settingListModel.notToBeSaved(paramName)
    }

    function checkClearToBeSavedMap() {
        if (settingListModel && typeof settingListModel.clearToBeSavedMap === "function")
            settingListModel.clearToBeSavedMap()
    }

    onNextPage: checkClearToBeSavedMap()
    onPreviousPage: checkClearToBeSavedMap()

    QtObject {
        id: listViewItemKeeper
        property var listView: null
    }

    Connections {
        target: settingsPage.pageControlOverlayLoaderAlias.item
        ignoreUnknownSignals: true
        function onSliderValueChanged(paramName, newValue, oldValue, paramIndex) { settingsPage.sliderValueChanged(paramName, newValue, oldValue, paramIndex) }
    }

    states: [
        State { name: "loading" },
        State { name: "loaded" }
    ]

    pageComponent: Item {
        CustomScrollView {
            id: scrollView
            anchors.fill: parent
            opacity: settingsPage.state === "loaded" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            ListView {
                id: settingsList
                objectName: "settingsList"
                anchors.fill: parent
                interactive: settingsPage.listInteractive
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: settingsPage.settingListModel
                header: settingsPage.listViewHeaderComp
                Component.onCompleted: listViewItemKeeper.listView = settingsList
                delegate: SettingRowDelegate {
                    page: settingsPage
                }
            }
        }

        CustomLoadingLabel {
            objectName: "settingsLoadingLabel"
            anchors.centerIn: parent
            label: AppStrings.loadingInProgress
            loading: settingsPage.state === "loading"
            opacity: settingsPage.state === "loading" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
}
