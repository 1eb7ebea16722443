import QtQuick 2.3
import "../components"
import "../delegates"
import "../"

// The users of the QR code just read: name them, choose their mode, pick the ones to keep.
BasicPage {
    id: page
    objectName: "qrcodeConfirmEditPage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.qrcodeConfirmCodes
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    readonly property var captured: jzkConnect.qrcTmpBoardUserListModel()

    onFooterButtonClicked: {
        if (actionId === "confirm")
            jzkConnect.qrcodeMergeCapturedListWithMainOne()
        page.goPrevious()
    }

    Component.onCompleted: {
        footerModel.add("confirm", AppStrings.confirm, "save.png")
        footerModel.add("cancel", AppStrings.cancel, "cross_white.png")
    }

    pageComponent: CustomScrollView {
        ListView {
            objectName: "capturedUsers"
            interactive: false
            model: page.captured
            delegate: ListBaseDelegate {
                objectName: "capturedUser_" + index
                height: 250 * applicationInfo.ratio
                clickable: false
                rowComponent: QRCodeDelegate {
                    onNameTextChanged: {
                        if (nameText !== el_name)
                            page.captured.updateAtMemPos(el_mem_pos, el_state, el_mode, el_type, el_type_descr, el_code, nameText, el_short_name)
                    }
                    onModeComboActivated: {
                        if (comboId !== undefined)
                            page.captured.updateAtMemPos(el_mem_pos, el_state, comboId, el_type, el_type_descr, el_code, el_name, el_short_name)
                    }
                    onSelectedCheckClicked: page.captured.setSelected(index, checked)
                }
            }
        }
    }
}
