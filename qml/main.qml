import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Window 2.0
import QtQuick.Dialogs 1.2
import QtQuick.Controls.Styles 1.2
import QtMultimedia 5.5
import Automation 1.0
import InputListModel 1.0
import MessageIds 1.0
import "."
import "components"
import "delegates"
import "pages"

// The application window and the shell of every page: navigation, the global loading
// overlay and the popups, the start-up sequence, the connection state and the polling.
ApplicationWindow {
    id: root
    width: applicationInfo.initialAppWidth
    height: applicationInfo.initialAppHeight
    visible: true
    visibility: applicationInfo.isMobile ? Window.AutomaticVisibility : Window.Maximized
    title: applicationInfo.fullAppVersion
    color: applicationInfo.colors.bgColor

    // The state the pages hand each other lives in their face of the window (shell).
    property alias selectedClass: shell.selectedClass
    property int baseStackDepth: 1
    property string defaultAutomationName: "Automation"
    property alias settingsStructureAlreadyAsked: shell.settingsStructureAlreadyAsked
    property alias commandsStructureAlreadyAsked: shell.commandsStructureAlreadyAsked
    property alias boardUsersListEditMode: shell.boardUsersListEditMode
    property alias boardUserEditMode: shell.boardUserEditMode
    property alias timerEditMode: shell.timerEditMode
    property alias sdEditMode: shell.sdEditMode
    property alias boardUsersListOldName: shell.boardUsersListOldName
    property bool firstPasswordReadRequest: false
    // After a firmware upgrade the board reboots into the new firmware: while tries are left,
    // each good state answer asks for its information again, until the version differs from
    // the one it ran before (or the tries run out, when the same version was written).
    property string fwVersionBeforeReboot: ""
    property int boardInfoRefreshTries: 0
    property bool boardInfoRefreshPending: false
    property bool automationConnected: false
    property alias calendarStartDate: shell.calendarStartDate
    property bool jzkDeviceIdChangedManually: false
    property alias loadingOverlayAlias: loadingOverlay
    property alias popups: popupLayer
    property alias selectedFwUpdateName: shell.selectedFwUpdateName
    property alias selectedFwUpdateFilePath: shell.selectedFwUpdateFilePath
    property var currentAutomationData: null
    property int currentAutomationIdx: -1
    property var currentSupportedAutomationData: null

    // While the start-up sequence runs, a transport failure of one of its requests or a failed
    // back-end start is shown, so the window never stays empty without a word.
    property bool startChainActive: false
    readonly property var startChainMessageIds: [MessageIds.MSG_JZK_VERSION, MessageIds.MSG_SUPPORTED_AUTOMATIONS_LIST,
        MessageIds.MSG_AUTOMATION_ADD, MessageIds.MSG_AUTOMATION_ADD_SINGLE, MessageIds.MSG_AUTOMATIONS_LIST,
        MessageIds.MSG_JZK_GETFEATURES].map(function(id) { return MessageIds.text(id) })

    // The pages of the start. Their types load on the engine's loader thread from the window's
    // completion on, while the first frame is drawn and the back end starts, so that the first
    // frame does not wait for them; a page wanted before its load has ended waits for it there
    // (startPage).
    readonly property var startPageFiles: ({
        "supportedAutomationsClassesListPage": "pages/SupportedAutomationsClassesListPage.qml",
        "boardWaitingPage": "pages/BoardWaitingPage.qml",
        "boardAuthPage": "pages/BoardAuthPage.qml",
        "boardFeaturesPage": "pages/BoardFeaturesPage.qml"
    })
    property Component supportedAutomationsClassesListPage: null
    property Component boardWaitingPage: null
    property Component boardAuthPage: null
    property Component boardFeaturesPage: null
    function loadStartPages() {
        // Held by the window: a component of the script alone would be collected.
        for (var name in startPageFiles)
            root[name] = Qt.createComponent(startPageFiles[name], Component.Asynchronous, root)
    }
    function startPage(name) {
        var component = root[name]
        if (component === null || component.status === Component.Loading) {
            // Asked for at once, the load still running on the loader thread ends here.
            root[name] = Qt.createComponent(startPageFiles[name], Component.PreferSynchronous, root)
            if (component !== null)
                component.destroy()
            component = root[name]
        }
        if (component.status === Component.Error)
            console.error("The page " + name + " could not be loaded: " + component.errorString())
        return component
    }
    // The pages past the start live in a table of their own, made on first use: their types are
    // loaded when the user first goes beyond the start, not before the window's first frame.
    property QtObject pageTable: null
    function pageComponents() {
        if (pageTable === null) {
            var table = Qt.createComponent("PageComponents.qml")
            pageTable = table.createObject(root)
            if (pageTable === null)
                console.error("The page table could not be made: " + table.errorString())
        }
        return pageTable
    }

    // Snapshot accessors: a field of the current automation's row, or the default.
    function automationField(role, fallback) {
        var d = currentAutomationData
        return (d === null || d === undefined || d[role] === undefined) ? fallback : d[role]
    }
    function currentAutomationId() { return automationField("el_id", -1) }
    function currentAutomationName() { return automationField("el_name", "") }
    function currentAutomationType() { return automationField("el_type", "") }
    function currentAutomationClass() { return automationField("el_class", -1) }
    function currentAutomationClassIcon() { return automationField("el_class_icon", "") }
    function currentAutomationManeveurs() { return automationField("el_maneveurs", "") }
    function currentAutomationOpeningPercentage() { return automationField("el_opening_percentage", "") }
    function currentAutomationFwVersion() { return automationField("el_fw_version", "") }
    function currentAutomationStateId() { return automationField("el_state_id", "") }
    function currentAutomationStateDescr() { return automationField("el_state_descr", "") }
    function currentAutomationLogicId() { return automationField("el_logicaddr", "") }
    function currentAutomationStateCategory() { return automationField("el_state_category", "") }
    function currentAutomationErrorCode() { return automationField("el_error_code", "") }
    function currentAutomationErrorDescr() { return automationField("el_error_descr", "") }
    function currentAutomationErrorLevel() { return automationField("el_error_level", "") }
    function currentAutomationOutputs() { return automationField("el_outputs", 0) }

    function supportedField(role) {
        var d = currentSupportedAutomationData
        return (d === null || d === undefined || d[role] === undefined) ? "" : d[role]
    }
    function currentSupportedAutomationClass() { return supportedField("el_class") }
    function currentSupportedAutomationClassIcon() { return supportedField("el_class_icon") }
    function currentSupportedAutomationSerie() { return supportedField("el_serie") }
    function currentSupportedAutomationBoard() { return supportedField("el_board") }
    function currentSupportedAutomationBoardAlias() { return supportedField("el_board_alias") }
    function currentSupportedAutomationMotor() { return supportedField("el_motor") }
    function currentSupportedAutomationTitle() { return String(currentSupportedAutomationBoardAlias()).toUpperCase() }
    function isReceiver() { return currentSupportedAutomationBoardAlias() === "pelix" }

    // Navigation
    function stackPush(page) {
        appStackView.push(page)
        if (appStackView.depth === 1 && appStackView.currentItem && typeof appStackView.currentItem.pagePushed === "function")
            appStackView.currentItem.pagePushed()
    }
    function stackPop(page) {
        if (page)
            appStackView.pop(page)
        else
            appStackView.pop()
    }
    function stackFind(pageName) {
        return appStackView.find(function(item) { return item.objectName === pageName })
    }
    function stackGetCurrPageName() {
        return appStackView.currentItem ? appStackView.currentItem.objectName : ""
    }
    function goToPage(pageName, pageObj, clearOnPush) {
        var found = stackFind(pageName)
        if (found) {
            stackPop(found)
            return
        }
        if (clearOnPush)
            appStackView.clear()
        stackPush(pageObj)
    }
    function goToFeaturesPage() {
        goToPage("boardFeaturesPage", startPage("boardFeaturesPage"), true)
        if (jzkConnect.featuresListModel().isFeatureSupported(shell.featureTimersStr) && automationConnected) {
            popupLayer.showConfirm(AppStrings.information,
                                   isReceiver() ? AppStrings.updateDateTimeConfirmReceiver : AppStrings.updateDateTimeConfirm,
                                   function(reply) {
                                       popupLayer.hideConfirm()
                                       if (reply === "confirm")
                                           jzkConnect.webClientCurrentClockWrite(currentAutomationId())
                                   })
        }
    }
    function goToBoardAuthPage() { goToPage("boardAuthPage", startPage("boardAuthPage"), true) }
    function goToWaitingPage() { goToPage("boardWaitingPage", startPage("boardWaitingPage"), true) }
    function goToSupportedAutomationsClassesListPage() {
        appSettings.lastBoardAlias = ""
        automationConnected = false
        goToPage("supportedAutomationsClassesListPage", startPage("supportedAutomationsClassesListPage"), true)
    }

    // Start-up and registration
    function showStartOverlay() {
        loadingOverlay.owner = null
        loadingOverlay.showCustomParameters(AppStrings.loadingInProgress, 30000, false, false, false, false)
    }
    function showStartChainFailure(reason) {
        startChainActive = false
        loadingOverlay.hide()
        popupLayer.showCustomAlert(AppStrings.error, AppStrings.replyError + " " + reason, null, true)
    }
    // The what-to-check text of the last failed start, shown by the start itself.
    property string servicesStartFailure: ""
    property bool servicesStarting: false
    function startServices() {
        servicesStartFailure = ""
        servicesStarting = true
        var started = jzkConnect.startJZKServices()
        servicesStarting = false
        loadingOverlay.hide()
        if (!started) {
            var why = qsTr("impossibile avviare i servizi.")
            showStartChainFailure(servicesStartFailure === "" ? why : why + "\n" + servicesStartFailure)
            return
        }
        jzkConnect.webClientGetJzkVersion()
        jzkConnect.webClientGetSupportedAutomations()
    }
    function addSingleAutomation() {
        startChainActive = true
        loadingOverlay.owner = null
        loadingOverlay.showCustomParameters(AppStrings.loadingInProgress, 30000, true, false, false, false)
        jzkConnect.webClientAddAutomation(defaultAutomationName, currentSupportedAutomationClass(),
                                          currentSupportedAutomationBoardAlias(), appSettings.jzkDeviceId, "", true)
    }
    function goToAutomationInitialPage() {
        console.log("============ goToAutomationInitialPage ============")
        settingsStructureAlreadyAsked = false
        commandsStructureAlreadyAsked = false
        if (automationConnected) {
            console.log("============ Automation is connected, make initial requests ============")
            jzkConnect.webClientGetAutomationInformation(currentAutomationId())
        } else {
            goToWaitingPage()
        }
    }

    // Polling
    function startSecondaryRequestTimers() {
        console.log("=== START SECONDARY REQUESTS TIMERS ===")
        if (currentAutomationClass() !== Automation.IO) {
            jzkConnect.startAutomationManeveursRequest(currentAutomationId())
            jzkConnect.startAutomationErrorRequest(currentAutomationId())
        }
    }
    function stopSecondaryRequestTimers() {
        console.log("=== STOP SECONDARY REQUESTS TIMERS ===")
        jzkConnect.stopAutomationManeveursRequest()
        jzkConnect.stopAutomationErrorRequest()
    }
    function startAllStateRequestTimers() {
        console.log("=== START REQUESTS TIMERS ===")
        jzkConnect.stopFwUpgradeStateRequest()
        jzkConnect.startAutomationStateRequest(currentAutomationId())
        if (automationConnected)
            startSecondaryRequestTimers()
    }
    function stopAllStateRequestTimers() {
        console.log("=== STOP REQUESTS TIMERS ===")
        jzkConnect.stopFwUpgradeStateRequest()
        jzkConnect.stopAutomationStateRequest()
        stopSecondaryRequestTimers()
    }
    function restartAllStateRequestTimers() {
        stopAllStateRequestTimers()
        startAllStateRequestTimers()
    }

    function jzkGetSettings() {
        if (!settingsStructureAlreadyAsked) {
            jzkConnect.webClientGetAutomationSettingsList(currentAutomationId())
        } else {
            console.warn("WARNING: No need to ask for settings structure again!")
            jzkConnect.webClientGetAutomationProperties(currentAutomationId())
        }
    }
    function writeBoardUsersListToFile() {
        if (!jzkConnect.writeBoardUsersListToFile(currentSupportedAutomationBoardAlias(), jzkConnect.currNewUsersListName)) {
            popupLayer.showAlert(AppStrings.error, AppStrings.saveUsersListError, null)
            return false
        }
        return true
    }

    // Snapshots
    function assignCurrentAutomationData(idx) {
        currentAutomationIdx = idx
        currentAutomationData = jzkConnect.automationListModel().get(idx)
        jzkConnect.currAutomationId = currentAutomationId()
    }
    function updateCurrentAutomationData() {
        if (currentAutomationIdx === -1) {
            console.warn("WARNING: Cannot update current automation data because index is -1!")
            return false
        }
        // The polling brings the same state every two seconds: an equal snapshot is not taken
        // again, so no binding on it runs and no frame is drawn for it.
        var next = jzkConnect.automationListModel().get(currentAutomationIdx)
        if (currentAutomationData === null || JSON.stringify(next) !== JSON.stringify(currentAutomationData))
            currentAutomationData = next
        return true
    }
    function assignCurrentSupportedAutomationData(realIdx) {
        currentSupportedAutomationData = jzkConnect.supportedAutomationListModel().get(realIdx)
        jzkConnect.currRealSupportedAutomationIndex = realIdx
    }
    function assignCurrentSupportedAutomationDataByFilteredIdx(filteredIdx) {
        assignCurrentSupportedAutomationData(jzkConnect.getRealSupportedAutomationIndex(filteredIdx))
    }
    function assignCurrentSupportedAutomationDataByBoardAlias(boardAlias) {
        var idx = jzkConnect.getRealSupportedAutomationIndexByBoardAlias(boardAlias)
        if (idx < 0) {
            console.warn("assignCurrentSupportedAutomationDataByBoardAlias: can't find index for " + boardAlias)
            return
        }
        assignCurrentSupportedAutomationData(idx)
    }

    function playCaptured() {
        capturedSoundLoader.active = true
        if (capturedSoundLoader.item)
            capturedSoundLoader.item.play()
    }

    // Keys
    function backPressed() {
        if (loadingOverlay.isShown)
            return
        if (popupLayer.isPopupShown()) {
            popupLayer.hideAllPopups()
            return
        }
        var page = appStackView.currentItem
        if (page && page.supportPageControlOverlay === true && page.pageControlOverlayLoaderAlias
                && page.pageControlOverlayLoaderAlias.item && page.pageControlOverlayLoaderAlias.item.isShown) {
            page.hidePageControlOverlay()
            return
        }
        if (page && appStackView.depth > baseStackDepth) {
            page.goPrevious()
            return
        }
        popupLayer.showConfirm(AppStrings.warning, AppStrings.exitConfirm, function(reply) {
            popupLayer.hideConfirm()
            if (reply === "confirm")
                Qt.quit()
        })
    }
    function enterKeyPressed() {
        var page = appStackView.currentItem
        if (page && typeof page.enterPressed === "function")
            page.enterPressed()
    }

    // The serial link stops delivering while the window is moved or resized: polling pauses
    // until a second after the last change.
    function currentPagePolls() {
        var page = appStackView.currentItem
        return page !== null && page !== undefined && page.stateRequestTimersEnabled === true
    }
    function windowGeometryChanged() {
        if (!currentPagePolls())
            return
        stopAllStateRequestTimers()
        geometryTimer.restart()
    }
    onXChanged: windowGeometryChanged()
    onYChanged: windowGeometryChanged()
    onWidthChanged: windowGeometryChanged()
    onHeightChanged: windowGeometryChanged()

    onAutomationConnectedChanged: {
        if (automationConnected) {
            startSecondaryRequestTimers()
            goToAutomationInitialPage()
        } else {
            stopSecondaryRequestTimers()
            popupLayer.hideAllPopups()
        }
    }

    // The back end's start blocks the main thread, so the start overlay is drawn first: over the
    // empty window it appears at once (no fade), and the back end starts right after the first
    // frame that shows it. The timer is the bound when no frame comes.
    property bool startPending: false
    function startAfterFirstFrame() {
        if (!startPending)
            return
        startPending = false
        startTimer.stop()
        root.startServices()
    }
    onFrameSwapped: if (startPending) root.startAfterFirstFrame()

    Component.onCompleted: {
        startChainActive = true
        startPending = true
        showStartOverlay()
        startTimer.start()
        loadStartPages()
    }

    Timer {
        id: startTimer
        interval: 300
        repeat: false
        onTriggered: root.startAfterFirstFrame()
    }
    Timer {
        id: restartTimer
        interval: 300
        repeat: false
        onTriggered: {
            jzkConnect.restartJZKServices()
            loadingOverlay.hide()
        }
    }
    Timer {
        id: geometryTimer
        interval: 1000
        repeat: false
        onTriggered: if (root.currentPagePolls()) root.restartAllStateRequestTimers()
    }

    Connections {
        target: jzkConnect
        function onSupportedAutomationsListResponse(responseOk) {
            if (!responseOk) {
                root.startChainActive = false
                popupLayer.showAlert(AppStrings.error, AppStrings.getSupportedAutomationsListError, null)
                return
            }
            appStackView.clear()
            if (appSettings.lastBoardAlias === "") {
                root.startChainActive = false
                root.goToSupportedAutomationsClassesListPage()
            } else {
                root.assignCurrentSupportedAutomationDataByBoardAlias(appSettings.lastBoardAlias)
                root.addSingleAutomation()
            }
        }
        function onAutomationAddedResponse(responseOk) {
            if (!responseOk) {
                root.startChainActive = false
                loadingOverlay.hide()
                popupLayer.showAlert(AppStrings.error, AppStrings.automationAddError, null)
                return
            }
            jzkConnect.webClientGetAutomations()
        }
        function onAutomationsListResponse(responseOk) {
            if (!responseOk) {
                root.startChainActive = false
                loadingOverlay.hide()
                popupLayer.showAlert(AppStrings.error, AppStrings.getAutomationsListError, null)
                return
            }
            root.assignCurrentAutomationData(0)
            jzkConnect.webClientGetAutomationFeatures(root.currentAutomationId())
        }
        function onAutomationGetFeaturesResponse(responseOk) {
            root.startChainActive = false
            loadingOverlay.hide()
            if (!responseOk) {
                popupLayer.showAlert(AppStrings.error, AppStrings.getAutomationFeaturesError, null)
                return
            }
            root.updateCurrentAutomationData()
            if (!root.jzkDeviceIdChangedManually) {
                root.restartAllStateRequestTimers()
                root.goToAutomationInitialPage()
            }
            root.jzkDeviceIdChangedManually = false
        }
        function onAutomationStateResponse(responseOk) {
            // Back after a loss, the shell reads the information itself (goToAutomationInitialPage).
            var wasConnected = root.automationConnected
            root.automationConnected = responseOk
            root.updateCurrentAutomationData()
            if (responseOk && wasConnected && root.boardInfoRefreshTries > 0 && !root.boardInfoRefreshPending) {
                root.boardInfoRefreshTries--
                root.boardInfoRefreshPending = true
                jzkConnect.webClientGetAutomationInformation(root.currentAutomationId())
            }
        }
        function onAutomationFwUpgrRebootDeviceResponse(responseOk) {
            root.fwVersionBeforeReboot = root.currentAutomationFwVersion()
            root.boardInfoRefreshTries = 15
        }
        function onAutomationManeveursResponse(responseOk) {
            if (responseOk)
                root.updateCurrentAutomationData()
        }
        function onAutomationInformationResponse(responseOk) {
            if (responseOk && root.boardInfoRefreshTries > 0 && root.updateCurrentAutomationData()
                    && root.currentAutomationFwVersion() !== root.fwVersionBeforeReboot)
                root.boardInfoRefreshTries = 0
            if (root.boardInfoRefreshPending) {
                // The information read after a reboot: shown, and no start-up step follows.
                root.boardInfoRefreshPending = false
                if (responseOk)
                    root.updateCurrentAutomationData()
                return
            }
            if (!responseOk)
                popupLayer.showAlert(AppStrings.error, AppStrings.getAutomationInformationError, null)
            else
                root.updateCurrentAutomationData()
            if (jzkConnect.featuresListModel().isFeatureSupported(shell.featurePasswordStr)) {
                root.firstPasswordReadRequest = true
                jzkConnect.webClientPasswordRead(root.currentAutomationId())
            } else {
                root.goToFeaturesPage()
            }
        }
        function onAutomationPasswordReadResponse(responseOk) {
            if (!root.firstPasswordReadRequest)
                return
            root.firstPasswordReadRequest = false
            if (!responseOk || jzkConnect.currAutomationPasswordEnabled !== 1)
                root.goToFeaturesPage()
            else
                root.goToBoardAuthPage()
        }
        function onNotCompatibleJzkVersion() { popupLayer.showAlert(AppStrings.warning, AppStrings.notCompatibleService, null) }
        function onJzkServicesRestartNeeded() {
            root.showStartOverlay()
            restartTimer.start()
        }
        // A restart (after the serial settings were saved, or on the system's request) that
        // fails leaves the back end stopped: the user must learn it, and what to check.
        function onJzkServicesStartFailed(reason) {
            var text = jzkConnect.startFailureText(reason)
            if (root.servicesStarting) {
                root.servicesStartFailure = text
                return
            }
            loadingOverlay.hide()
            popupLayer.showCustomAlert(AppStrings.error, text, null, true)
        }
        function onWebClientReplyError(errorStr, errorCode, msgId, msgId2) {
            if (root.startChainActive && root.startChainMessageIds.indexOf(msgId) >= 0)
                root.showStartChainFailure(errorStr)
        }
    }

    Connections {
        target: appSettings
        function onJzkDeviceIdChanged() {
            if (appSettings.lastBoardAlias !== "") {
                root.jzkDeviceIdChangedManually = true
                root.addSingleAutomation()
            }
        }
    }

    // What the pages use of the window: they reach it as "shell", never the window itself.
    ShellApi {
        id: shell
        objectName: "shell"
        host: root
    }

    Loader {
        id: capturedSoundLoader
        active: false
        sourceComponent: SoundEffect { source: "qrc:/sounds/captured.wav" }
    }

    CustomStackView {
        id: appStackView
        objectName: "appStackView"
        anchors.fill: parent
        focus: true
        // A key acts on its release, and only when its press came here too: a press that an
        // open popup or list took (Return choosing an entry, Escape closing the list) leaves its
        // release to the window once the list has closed, and that release must do nothing.
        property int pressedKey: -1
        Keys.onPressed: pressedKey = event.key
        Keys.onReleased: {
            var pressedHere = pressedKey === event.key
            pressedKey = -1
            if (!pressedHere || event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape
                    || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                event.accepted = true
                root.backPressed()
            } else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                root.enterKeyPressed()
            }
        }
    }

    LoadingBlockingOverlay {
        id: loadingOverlay
        objectName: "loadingOverlay"
        anchors.fill: parent
        z: 10
        animationDuration: root.startPending ? 0 : 180
    }

    PopupLayer {
        id: popupLayer
        objectName: "popupLayer"
        anchors.fill: parent
        z: 11
    }
}
