import QtQuick 2.3
import QtQuick.Dialogs 1.2
import "../components"
import "../delegates"
import "../js/utils.js" as Utils
import "../"

// The firmware files stored for the board, or (outside mobile mode) any file picked; a choice,
// once confirmed, opens the upgrade.
BasicPage {
    id: page
    objectName: "boardFwUpgradeListPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.availableFwUpgrades
    pageSubHeaderComp: AutomationStatusHeader { showFwVersion: true }
    showFooter: !applicationInfo.isMobile
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    function choose(name, path) {
        shell.selectedFwUpdateName = name
        shell.selectedFwUpdateFilePath = path
        shell.popups.showConfirm(AppStrings.warning, AppStrings.upgradeConfirm, function(reply) {
            shell.popups.hideConfirm()
            if (reply === "confirm")
                page.goNext(shell.pageComponents().boardFwUpgradePage)
        })
    }
    function fileChosen(url) {
        var path = jzkConnect.localFilePath(url)
        if (path === "")
            return
        choose(Utils.firmwareName(path), path)
    }

    onFooterButtonClicked: {
        if (actionId === "importFw") {
            fileDialogLoader.active = true
            fileDialogLoader.item.open()
        }
    }

    Component.onCompleted: {
        if (!applicationInfo.isMobile)
            footerModel.add("importFw", AppStrings.importFw, "import.png")
    }

    Loader {
        id: fileDialogLoader
        active: false
        sourceComponent: FileDialog {
            objectName: "firmwareFileDialog"
            title: AppStrings.importFw
            folder: shortcuts.home
            modality: Qt.WindowModal
            selectExisting: true
            nameFilters: [AppStrings.firmwareFiles + " (*.upd)", AppStrings.allFiles + " (*)"]
            selectedNameFilter: nameFilters[0]
            onAccepted: page.fileChosen(fileUrl)
        }
    }

    pageComponent: Item {
        ListView {
            id: filesList
            objectName: "upgradeFiles"
            anchors.fill: parent
            clip: true
            model: jzkConnect.upgradeFilesListModel()
            delegate: ListBaseDelegate {
                objectName: "upgradeFile_" + el_name
                onClicked: page.choose(el_name, el_filename_path)
                rowComponent: ListDefaultDelegate {
                    label: el_name
                    leftIcon: "upgrade.png"
                }
            }
        }
        CourtesyText {
            objectName: "courtesyText"
            visible: filesList.count === 0
            text: AppStrings.noUpgradeFiles
        }
    }
}
