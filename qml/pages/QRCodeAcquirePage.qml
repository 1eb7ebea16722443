import QtQuick 2.3
import QtMultimedia 5.5
import QZXing 2.3
import "../components"
import "../"

// The camera picture with the capture zone; a QR code found in the zone is decoded into board
// users and opens their confirmation, once per visit of the page.
BasicPage {
    id: page
    objectName: "qrcodeAcquirePage"
    stateRequestTimersEnabled: true
    headerTitle: shell.currentSupportedAutomationTitle()
    headerTitleIcon: shell.currentSupportedAutomationClassIcon()
    headerSubTitle: AppStrings.readQRcode
    pageSubHeaderComp: AutomationStatusHeader {}
    showFooter: true
    footerButtonsModel: FooterButtonsModel { id: footerModel }

    // A code has been taken since the page became current.
    property bool captured: false
    // The camera runs only while the page is shown; a test page can keep it off.
    property bool cameraEnabled: true

    // One decoded tag: taken once, and not while a popup is up (the frames keep holding it).
    function tagFound(tag, format, charSet) {
        if (captured || shell.popups.isPopupShown())
            return false
        // The text names codes that open a gate: the log shows only its length.
        console.log("QR code found: " + tag.length + " characters, format " + format + ", charset " + charSet)
        if (jzkConnect.qrcodeCaptured(tag)) {
            captured = true
            shell.playCaptured()
            page.goNext(shell.pageComponents().qrcodeConfirmEditPage)
            return true
        }
        shell.popups.showAlert(AppStrings.warning, AppStrings.qrcodeUnknownFormat, null)
        return false
    }

    onPagePushed: captured = false
    onPagePopped: captured = false
    onFooterButtonClicked: if (actionId === "done") page.goPrevious()

    Component.onCompleted: footerModel.add("done", AppStrings.done, "checked_small.png")

    pageComponent: Item {
        id: content
        Loader {
            anchors.fill: parent
            active: page.cameraEnabled && !page.isLocked
            sourceComponent: Item {
                Camera {
                    id: camera
                    focus.focusMode: CameraFocus.FocusContinuous
                    focus.focusPointMode: CameraFocus.FocusPointAuto
                    Component.onCompleted: {
                        if (Qt.platform.os === "android") {
                            var resolutions = camera.supportedViewfinderResolutions()
                            if (resolutions.length > 1)
                                camera.viewfinder.resolution = resolutions[Math.floor(resolutions.length / 2) - 1]
                        } else {
                            console.log("Platform is " + Qt.platform.os + ", no need to apply camera workaround!")
                        }
                    }
                }
                VideoOutput {
                    id: video
                    anchors.fill: parent
                    source: camera
                    autoOrientation: true
                    fillMode: VideoOutput.PreserveAspectCrop
                    filters: [ qrFilter ]
                    function updateCaptureRect() {
                        qrFilter.captureRect = video.mapRectToSource(video.mapNormalizedRectToItem(Qt.rect(0.25, 0.25, 0.5, 0.5)))
                    }
                    onContentRectChanged: updateCaptureRect()
                    onSourceRectChanged: updateCaptureRect()
                    Rectangle {
                        objectName: "captureZone"
                        anchors.centerIn: parent
                        width: parent.width / 2
                        height: parent.height / 2
                        color: applicationInfo.colors.captureRectColor
                        opacity: 0.2
                    }
                }
                QZXingFilter {
                    id: qrFilter
                    decoder {
                        enabledDecoders: QZXing.DecoderFormat_QR_CODE
                        tryHarder: false
                        onTagFoundAdvanced: page.tagFound(tag, format, charSet)
                    }
                }
            }
        }
    }
}
