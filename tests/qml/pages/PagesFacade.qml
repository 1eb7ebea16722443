import QtQuick 2.3

// The facade as the board-user, QR-code, timer and firmware pages use it: records every call,
// answers with the results a test sets, and lets the test emit the board's answers.
QtObject {
    id: facade
    property string currNewUsersListName: ""
    readonly property int currBoardUserIndex: 0
    readonly property int currTimerIndex: 0
    readonly property int currTimerSDIndex: 0
    readonly property bool isSpecificBoardRelease: true
    property int currAutomationPassword: -1
    property int currAutomationPasswordEnabled: -1
    property var calls: []

    property int mergeResult: 0
    property int nameCheckResult: 0
    property bool writeResult: true
    property bool qrcodeResult: true

    property FakeRowModel usersModel: FakeRowModel {}
    property FakeRowModel proxyModel: FakeRowModel {}
    property FakeRowModel qrcModel: FakeRowModel {}
    property FakeRowModel qrcTmpModel: FakeRowModel {}
    property FakeRowModel timersModel: FakeRowModel {}
    property FakeRowModel sdModel: FakeRowModel {}
    property ListModel listFiles: ListModel {}
    property ListModel upgradeFiles: ListModel {}
    property FakeSettingModel searchForm: FakeSettingModel {}
    property FakeSettingModel userForm: FakeSettingModel {}
    property FakeSettingModel timerForm: FakeSettingModel {}
    property FakeSettingModel sdForm: FakeSettingModel {}
    property FakeSettingModel pinForm: FakeSettingModel {}

    signal automationStateResponse(bool responseOk)
    signal automationBuGetUsersInfoResponse(bool responseOk)
    signal automationBuGetAllUsersResponse(bool responseOk)
    signal automationBuRemoveAllUsersResponse(bool responseOk)
    signal automationBuRemoveSelectedUsersResponse(bool responseOk)
    signal automationBuRemoveUserResponse(bool responseOk)
    signal automationBuAcquireUserResponse(bool responseOk, int duplicatedUserPosition, int acquiredUserIndex)
    signal automationBuAcquireGhostUserResponse(bool responseOk, int ghostUserCodeType, string ghostUserCode, int ghostUserPosition)
    signal automationBuModifyUserResponse(bool responseOk)
    signal automationBuAddUserResponse(bool responseOk, string userCode, int userPosition)
    signal automationBuAddAllUsersResponse(bool responseOk)
    signal automationTimersRemoveAllTimersResponse(bool responseOk)
    signal automationTimersRemoveTimerResponse(bool responseOk)
    signal automationTimersModifyTimerResponse(bool responseOk)
    signal automationTimersAddTimerResponse(bool responseOk, int timerPosition)
    signal automationTimersGetSDInfoResponse(bool responseOk)
    signal automationTimersGetAllSDResponse(bool responseOk)
    signal automationTimersRemoveAllSDResponse(bool responseOk)
    signal automationTimersRemoveSDResponse(bool responseOk)
    signal automationTimersModifySDResponse(bool responseOk)
    signal automationTimersAddSDResponse(bool responseOk, int sdPosition)
    signal automationPasswordReadResponse(bool responseOk)
    signal automationPasswordWriteResponse(bool responseOk)
    signal automationFwUpgrGetStateResponse(bool responseOk, int status, int progress, int errorCode)
    signal automationFwUpgrLoadFileResponse(bool responseOk)
    signal automationFwUpgrRebootDeviceResponse(bool responseOk)
    signal automationFwUpgrAbortResponse(bool responseOk)
    signal webClientReplyError(string errorStr, int errorCode, string msgId, string msgId2)

    function record(name, args) {
        calls = calls.concat([name + "(" + Array.prototype.slice.call(args).join(",") + ")"])
    }
    function callsOf(name) {
        return calls.filter(function(c) { return c.indexOf(name + "(") === 0 })
    }
    function called(name) { return callsOf(name).length > 0 }
    function clearCalls() { calls = [] }

    function boardUserListModel() { return usersModel }
    function boardUserListProxyModel() { return proxyModel }
    function qrcBoardUserListModel() { return qrcModel }
    function qrcTmpBoardUserListModel() { return qrcTmpModel }
    function timersListModel() { return timersModel }
    function timersSDListModel() { return sdModel }
    function boardUsersListListModel() { return listFiles }
    function upgradeFilesListModel() { return upgradeFiles }
    function boardUsersSearchListModel() { return searchForm }
    function boardUsersAddModifyListModel() { return userForm }
    function timersAddModifyListModel() { return timerForm }
    function timersSDAddModifyListModel() { return sdForm }
    function boardPasswordManListModel() { return pinForm }

    function getFormattedTime(h, m) { return (h < 10 ? "0" : "") + h + ":" + (m < 10 ? "0" : "") + m }
    function getFormattedDate(d, m, y) { return d + " " + m + " " + y }
    property bool manualResult: true
    function showManual() { record("showManual", arguments); return manualResult }
    function manualPath() { return "/data/docs/AppManual.pdf" }

    function createBoardUsersListListModel(board) { record("createBoardUsersListListModel", arguments); return listFiles.count }
    function checkBoardUsersListFileName(board, name) { record("checkBoardUsersListFileName", arguments); return nameCheckResult }
    function renameBoardUsersList(board, oldName, newName) { record("renameBoardUsersList", arguments); return true }
    function importBoardUsersList(path) { record("importBoardUsersList", arguments); return true }
    function exportBoardUsersList(src, dst) { record("exportBoardUsersList", arguments); return true }
    function removeBoardUsersListFile(row) { record("removeBoardUsersListFile", arguments); return true }
    function mergeBoardUsersList() { record("mergeBoardUsersList", arguments); return mergeResult }
    function writeBoardUsersListToFile(board, name) { record("writeBoardUsersListToFile", arguments); return writeResult }
    function integrateBoardUsersAddModifyModel(c, edit, row) { record("integrateBoardUsersAddModifyModel", arguments) }
    function updateBoardUsersCodeTypeDescrList(i) { record("updateBoardUsersCodeTypeDescrList", arguments); return true }
    function integrateTimersAddModifyModel(edit, row) { record("integrateTimersAddModifyModel", arguments) }
    function createTimersSDAddModifyModel(edit, row) { record("createTimersSDAddModifyModel", arguments) }
    function startAddAllBoardUsersToDevice() { record("startAddAllBoardUsersToDevice", arguments); return true }
    property bool keptListSendable: true
    function canStartAddAllBoardUsersToDevice() { record("canStartAddAllBoardUsersToDevice", arguments); return keptListSendable }
    function startAddQRCodesBoardUsersToDevice() { record("startAddQRCodesBoardUsersToDevice", arguments); return true }
    function qrcodeCaptured(text) { record("qrcodeCaptured", arguments); return qrcodeResult }
    function qrcodeMergeCapturedListWithMainOne() { record("qrcodeMergeCapturedListWithMainOne", arguments); return true }

    function webClientBUGetUsersInfo(id) { record("webClientBUGetUsersInfo", arguments) }
    function webClientBUGetAllUsers(id) { record("webClientBUGetAllUsers", arguments) }
    function webClientBURemoveAllUsers(id) { record("webClientBURemoveAllUsers", arguments) }
    function webClientBURemoveSelectedUsers(id) { record("webClientBURemoveSelectedUsers", arguments) }
    function webClientBURemoveUser(id, pos) { record("webClientBURemoveUser", arguments) }
    function webClientBUAcquireUser(id) { record("webClientBUAcquireUser", arguments) }
    function webClientBUAcquireGhostUser(id) { record("webClientBUAcquireGhostUser", arguments) }
    function webClientBUModifyUser(id, position, state, mode, codeType, codeTypeDescr, code, name) { record("webClientBUModifyUser", arguments) }
    function webClientTimersRemoveAllTimers(id) { record("webClientTimersRemoveAllTimers", arguments) }
    function webClientTimersRemoveTimer(id, pos) { record("webClientTimersRemoveTimer", arguments) }
    function webClientTimersAddTimer(id, state, mode, sTime, eTime, wMask) { record("webClientTimersAddTimer", arguments) }
    function webClientTimersModifyTimer(id, position, state, mode, sTime, eTime, wMask) { record("webClientTimersModifyTimer", arguments) }
    function webClientTimersGetSDInfo(id) { record("webClientTimersGetSDInfo", arguments) }
    function webClientTimersGetAllSD(id) { record("webClientTimersGetAllSD", arguments) }
    function webClientTimersRemoveAllSD(id) { record("webClientTimersRemoveAllSD", arguments) }
    function webClientTimersRemoveSD(id, pos) { record("webClientTimersRemoveSD", arguments) }
    function webClientTimersAddSD(id, mode, date, sTime, eTime) { record("webClientTimersAddSD", arguments) }
    function webClientTimersModifySD(id, position, mode, date, sTime, eTime) { record("webClientTimersModifySD", arguments) }
    function webClientPasswordRead(id) { record("webClientPasswordRead", arguments) }
    function webClientPasswordWrite(id, pin, enabled) { record("webClientPasswordWrite", arguments) }
    function webClientFWUpgrAbort(id) { record("webClientFWUpgrAbort", arguments) }
    property bool loadChosenResult: true
    function webClientFWUpgrLoadChosenFile(id, path) { record("webClientFWUpgrLoadChosenFile", arguments); return loadChosenResult }
    function webClientFWUpgrRebootDevice(id) { record("webClientFWUpgrRebootDevice", arguments) }
    function startFwUpgradeStateRequest(id) { record("startFwUpgradeStateRequest", arguments) }
    function stopFwUpgradeStateRequest() { record("stopFwUpgradeStateRequest", arguments) }
    function startAutomationStateRequest(id) {}
    function stopAutomationStateRequest() {}
    function startAutomationManeveursRequest(id) {}
    function stopAutomationManeveursRequest() {}
    function startAutomationErrorRequest(id) {}
    function stopAutomationErrorRequest() {}
}
