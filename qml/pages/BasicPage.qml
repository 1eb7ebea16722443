import QtQuick 2.3
import QtQuick.Controls 1.2
import MessageIds 1.0
import "../components"
import "../"

// The base of every page: header and footer, navigation with an optional confirmation, the
// page's own overlays (the block while the automation is not connected, the single-control
// panel), access to the shell's loading overlay and the page's polling flag.
Rectangle {
    id: page
    color: "transparent"

    property Component pageComponent: null
    readonly property bool isLocked: page.Stack.status !== Stack.Active
    property bool showHeader: true
    property string headerTitle: ""
    property string headerSubTitle: ""
    property string headerTitleIcon: ""
    property bool headerShowHomeButton: true
    property bool headerShowMenuButton: true
    property bool headerShowInfoButton: false
    property bool headerShowNotConnectedWarning: true
    property Component pageSubHeaderComp
    property Component pageSubFooterComp
    property bool showFooter: false
    property var footerButtonsModel: null
    property bool showConfirmDialogBeforeNextPrev: false
    property string confirmDialogMsg: ""
    property var confirmDialogNextPageCbk: function(reply) {
        shell.popups.hideConfirm()
        if (reply === "confirm" && page.nextPageCompKeeper)
            page.nextPage(page.nextPageCompKeeper)
    }
    property var confirmDialogPreviousPageCbk: function(reply) {
        shell.popups.hideConfirm()
        if (reply === "confirm")
            page.previousPage()
    }
    property var confirmDialogHomePageCbk: function(reply) {
        shell.popups.hideConfirm()
        if (reply === "confirm")
            page.homePage()
    }
    property bool supportPageLoadingOverlay: true
    property bool supportPageControlOverlay: false
    property alias pageControlOverlayLoaderAlias: controlOverlayLoader
    property alias pageContentLoaderAlias: contentLoader
    property Component nextPageCompKeeper: null
    property bool stateRequestTimersEnabled: false
    // Where Back leads; the shell replaces it for the pages that pop further than one page.
    property var previousPageHandler: null

    signal pagePushed()
    signal pagePopped()
    signal nextPage(Component nextPageComponent)
    signal previousPage()
    signal homePage()
    signal footerButtonClicked(string actionId)
    signal loadingOverlayTimeout()
    signal loadingOverlayHidden()
    signal loadingOverlayShown()
    signal enterPressed()

    function goPrevious() {
        if (isLocked) {
            console.warn("Cannot go previous, page is locked!")
            return false
        }
        if (showConfirmDialogBeforeNextPrev) {
            shell.popups.showConfirm(AppStrings.warning, confirmDialogMsg, confirmDialogPreviousPageCbk)
            return false
        }
        previousPage()
        return true
    }

    function goNext(component) {
        if (isLocked) {
            console.warn("Cannot go next, page is locked!")
            return false
        }
        if (showConfirmDialogBeforeNextPrev) {
            nextPageCompKeeper = component
            shell.popups.showConfirm(AppStrings.warning, confirmDialogMsg, confirmDialogNextPageCbk)
            return false
        }
        nextPage(component)
        return true
    }

    function goHome() {
        if (isLocked) {
            console.warn("Cannot go home, page is locked!")
            return false
        }
        if (showConfirmDialogBeforeNextPrev) {
            shell.popups.showConfirm(AppStrings.warning, confirmDialogMsg, confirmDialogHomePageCbk)
            return false
        }
        homePage()
        return true
    }

    // The shell's loading overlay, shown for this page: only this page then acts on its time-out.
    function showCustomParametersLoadingOverlay(msg, timeout, loading, countdown, cancelButton, progressBar) {
        shell.loadingOverlayAlias.owner = page
        shell.loadingOverlayAlias.showCustomParameters(msg, timeout, loading, countdown, cancelButton, progressBar)
    }
    function showLoadingOverlay() {
        showCustomParametersLoadingOverlay(AppStrings.saveSettingsInProgress, shell.loadingOverlayAlias.defaultLoadingTimeout, true, false, false, false)
    }
    function showCustomTextLoadingOverlay(msg) {
        showCustomParametersLoadingOverlay(msg, shell.loadingOverlayAlias.defaultLoadingTimeout, true, false, false, false)
    }
    function hideLoadingOverlay() {
        shell.loadingOverlayAlias.hide()
    }
    function setLoadingOverlayProgressBarValue(v) {
        shell.loadingOverlayAlias.setProgressBarValue(v)
    }
    function setLoadingOverlayProgressBarLimits(min, max) {
        shell.loadingOverlayAlias.setProgressBarLimits(min, max)
    }

    function showPageControlOverlay(controlTitle, controlCurrValue, controlModel, controlIndex, controlSubIndex) {
        if (!controlOverlayLoader.item)
            return false
        controlOverlayLoader.item.show(controlTitle, controlCurrValue, controlModel, controlIndex, controlSubIndex)
        return true
    }
    function hidePageControlOverlay() {
        if (!controlOverlayLoader.item)
            return false
        controlOverlayLoader.item.hide()
        return true
    }
    function showPageLoadingOverlayCustomTimeout(customText, customTimeout, loadingAnimation, countDown, cancelButton, progressBar) {
        if (!pageOverlayLoader.item)
            return false
        pageOverlayLoader.item.showCustomParameters(customText, customTimeout, loadingAnimation, countDown, cancelButton, progressBar)
        return true
    }
    function hidePageLoadingOverlay() {
        if (!pageOverlayLoader.item)
            return false
        pageOverlayLoader.item.hide()
        return true
    }
    function getContentsHeight() {
        return height - (showHeader ? header.height : 0) - (pageSubHeaderComp ? subHeaderLoader.height : 0)
    }

    function updateConnectionBlock() {
        if (!supportPageLoadingOverlay)
            return
        if (shell.automationConnected)
            hidePageLoadingOverlay()
        else
            showPageLoadingOverlayCustomTimeout(AppStrings.waitingForAutomation, -1, false, false, false, false)
    }

    function writeOrientation() {
        if (!applicationInfo.isMobile && !isLocked && width > 0 && height > 0)
            applicationInfo.isPortraitMode = height > width
    }

    onWidthChanged: writeOrientation()
    onHeightChanged: writeOrientation()
    onIsLockedChanged: writeOrientation()

    onPagePushed: stateRequestTimersEnabled ? shell.restartAllStateRequestTimers() : shell.stopAllStateRequestTimers()
    onPagePopped: stateRequestTimersEnabled ? shell.restartAllStateRequestTimers() : shell.stopAllStateRequestTimers()
    onNextPage: {
        hidePageControlOverlay()
        shell.stackPush(nextPageComponent)
    }
    onPreviousPage: {
        hidePageControlOverlay()
        if (previousPageHandler)
            previousPageHandler()
        else
            shell.stackPop()
    }
    onHomePage: shell.goToSupportedAutomationsClassesListPage()

    Component.onCompleted: updateConnectionBlock()

    Connections {
        target: root
        function onAutomationConnectedChanged() { page.updateConnectionBlock() }
    }

    // A request lost in transport gets no answer: a wait of this page for one ends here, with
    // the page's error alert. Polls leave a wait alone (its own request is lost too, or not),
    // and so do the requests whose loss the facade itself turns into a failed answer.
    readonly property var transportLossLeavesWait: MessageIds.lossLeavesWait
    signal requestLostInTransport(string msgId)
    Connections {
        target: page.isLocked ? null : jzkConnect
        function onWebClientReplyError(errorStr, errorCode, msgId, msgId2) {
            if (!shell.loadingOverlayAlias.isShown || shell.loadingOverlayAlias.owner !== page
                    || page.transportLossLeavesWait.indexOf(msgId) >= 0)
                return
            page.hideLoadingOverlay()
            page.requestLostInTransport(msgId)
            shell.popups.showAlert(AppStrings.error, AppStrings.replyError + " " + errorStr, null)
        }
    }

    Connections {
        target: shell.loadingOverlayAlias
        function onTimeout() {
            if (!page.isLocked && shell.loadingOverlayAlias.owner === page) {
                page.hideLoadingOverlay()
                page.loadingOverlayTimeout()
            }
        }
        function onHidden() { page.loadingOverlayHidden() }
        function onShown() { page.loadingOverlayShown() }
    }

    Column {
        anchors.fill: parent

        PageHeader {
            id: header
            objectName: "pageHeader"
            width: parent.width
            height: page.showHeader ? applicationInfo.headerHeight : 0
            visible: page.showHeader
            title: page.headerTitle
            subTitle: page.headerSubTitle
            titleIcon: page.headerTitleIcon
            stackIndex: page.Stack.index
            showHomeButton: page.headerShowHomeButton && !jzkConnect.isSpecificBoardRelease
            showMenuButton: page.headerShowMenuButton
            showInfoButton: page.headerShowInfoButton
            showNotConnectedWarning: page.headerShowNotConnectedWarning
            onPrevPressed: page.goPrevious()
            onMenuPressed: page.goNext(shell.pageComponents().appSettingsPage)
            onInfoPressed: {
                // Without a program for PDF files nothing would open: the user is told where the
                // manual lies instead.
                if (!jzkConnect.showManual())
                    shell.popups.showAlert(AppStrings.error, AppStrings.manualOpenError.arg(jzkConnect.manualPath()), null)
            }
            onHomePressed: page.goHome()
        }
        Loader {
            id: subHeaderLoader
            width: parent.width
            sourceComponent: page.pageSubHeaderComp
            height: item ? item.height : 0
        }
        Loader {
            id: contentLoader
            objectName: "pageContentLoader"
            width: parent.width
            height: parent.height - header.height - subHeaderLoader.height - subFooterLoader.height - footer.height
            sourceComponent: page.pageComponent
        }
        Loader {
            id: subFooterLoader
            width: parent.width
            sourceComponent: page.pageSubFooterComp
            height: item ? item.height : 0
        }
        PageFooter {
            id: footer
            objectName: "pageFooter"
            width: parent.width
            height: page.showFooter ? applicationInfo.footerHeight : 0
            visible: page.showFooter
            buttonsModel: page.footerButtonsModel
            onButtonClicked: page.footerButtonClicked(actionId)
        }
    }

    Loader {
        id: pageOverlayLoader
        objectName: "pageLoadingOverlayLoader"
        anchors.bottom: parent.bottom
        width: parent.width
        height: page.getContentsHeight()
        active: page.supportPageLoadingOverlay
        z: 3
        sourceComponent: LoadingBlockingOverlay {}
    }

    Loader {
        id: controlOverlayLoader
        objectName: "pageControlOverlayLoader"
        anchors.bottom: parent.bottom
        width: parent.width
        height: page.getContentsHeight()
        active: page.supportPageControlOverlay
        z: 4
        sourceComponent: OverlayControl {}
    }
}
