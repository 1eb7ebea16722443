// The facade's construction and teardown, and its face: every invokable forwards to the part
// that holds its feature.
#include "jzkconnect.h"

#include "facadeparts.h"
#include "facadetexts.h"
#include "supportedautomationlistmodel.h"
#include "webclient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSortFilterProxyModel>
#include <QTimeZone>

#ifndef JZK_SPECIFIC_BOARD
#define JZK_SPECIFIC_BOARD ""
#endif

// The shipped data files live in this library's resources.
static void initFacadeResources()
{
    Q_INIT_RESOURCE(facade_files);
}

JZKConnect::JZKConnect(QQmlContext *context, QObject *parent) : FacadeValues(parent)
{
    initFacadeResources();
    d = std::make_unique<FacadeParts>(*this);
    d->setUp(context, parent);

    // What the parts emit, the face emits.
    const QStringList missing = d->core.events.passOnTo(*this);
    if (!missing.isEmpty())
        qCritical("[JZKConnect]: signals of the parts the face lacks: %s",
                  qPrintable(missing.join(QStringLiteral(", "))));
    connect(d->core.webClient, &WebClient::dataReady, this, &JZKConnect::webClientDataReady);
    // A request lost in transport ends what waits for its answer (a batch step then counts as
    // failed), before anyone else hears of the loss.
    connect(this, &JZKConnect::webClientReplyError, this,
            [this](const QString &, uint, const QString &msgId, const QString &) {
                d->core.answers.dispatchFailure(msgId);
            });
    // The batch add of board users: each answer sends the next user. Queued, so that whoever
    // follows the answers sees each one before the next step.
    connect(this, &JZKConnect::automationBuAddUserResponse, this, &JZKConnect::addNextBoardUserToDevice,
            Qt::QueuedConnection);
    // The facade lives until the process ends: the back end's threads and the requests under way
    // must end while the event loop's objects and the process's globals still exist.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &JZKConnect::shutdown);
}

JZKConnect::~JZKConnect() = default;

void JZKConnect::shutdown()
{
    d->shutdown();
}

void JZKConnect::webClientDataReady(const QByteArray &data, const QString &msgId, const QString &msgId2)
{
    d->core.answers.dispatchData(data, msgId, msgId2, d->core.currAutomationId);
}

int JZKConnect::currAutomationId() const { return d->core.currAutomationId; }
void JZKConnect::setCurrAutomationId(int id)
{
    d->core.currAutomationId = id;
    emit currAutomationIdChanged();
}
int JZKConnect::currRealSupportedAutomationIndex() const { return d->userLists.currRealSupportedAutomationIndex; }
void JZKConnect::setCurrRealSupportedAutomationIndex(int index)
{
    d->userLists.currRealSupportedAutomationIndex = index;
    emit currRealSupportedAutomationIndexChanged();
}
QString JZKConnect::currNewUsersListName() const { return d->userLists.currNewUsersListName; }
void JZKConnect::setCurrNewUsersListName(const QString &name)
{
    d->userLists.currNewUsersListName = name;
    emit currNewUsersListNameChanged();
}
int JZKConnect::currBoardUserIndex() const { return d->forms.currBoardUserIndex; }
int JZKConnect::currAutomationPasswordEnabled() const { return d->pinClock.passwordEnabled; }
void JZKConnect::setCurrAutomationPasswordEnabled(int enabled) { d->pinClock.setPasswordEnabled(enabled); }
int JZKConnect::currAutomationPassword() const { return d->pinClock.password; }
void JZKConnect::setCurrAutomationPassword(int password) { d->pinClock.setPassword(password); }
int JZKConnect::currTimerIndex() const { return d->forms.currTimerIndex; }
int JZKConnect::currTimerSDIndex() const { return d->forms.currTimerSDIndex; }
bool JZKConnect::isSpecificBoardRelease() const { return !QString::fromUtf8(JZK_SPECIFIC_BOARD).isEmpty(); }
bool JZKConnect::jzkServicesRunning() const { return d->backend.isRunning(); }

QString JZKConnect::dataDir() const { return d->core.folders.dataDir; }
QString JZKConnect::filesDir() const { return d->core.folders.filesDir; }
QString JZKConnect::exportedConfigsDir() const { return d->core.folders.exportedConfigsDir; }
void JZKConnect::setExtraSerialPorts(const QStringList &ports)
{
    d->backend.extraSerialPorts = ports;
    d->appSettingsForm.setExtraPorts(ports);
}
QString JZKConnect::usersListsDir() const { return d->core.folders.usersListsDir; }
QString JZKConnect::docsDir() const { return d->core.folders.docsDir; }
QString JZKConnect::firmwaresDir() const { return d->core.folders.firmwaresDir; }
AppSettings *JZKConnect::appSettings() const { return d->core.appSettings; }
WebClient *JZKConnect::webClient() const { return d->core.webClient; }

void JZKConnect::prepareJZKServices() { d->backend.prepare(); }
bool JZKConnect::startJZKServices(bool initOnlyConfigXML) { return d->backend.start(initOnlyConfigXML); }
bool JZKConnect::stopJZKServices() { return d->backend.stop(); }
void JZKConnect::restartJZKServices() { d->backend.restart(); }
QString JZKConnect::startFailureText(const QString &reason) const { return d->backend.startFailureText(reason); }
void JZKConnect::onApplicationStateChanged(Qt::ApplicationState state)
{
    d->backend.onApplicationStateChanged(int(state));
}

AutomationListModel *JZKConnect::automationListModel() const { return d->core.models.automations; }
AutomationListModel *JZKConnect::jzkSupportedAutomationClassListModel() const
{
    return d->core.models.supportedClasses;
}
QSortFilterProxyModel *JZKConnect::jzkSupportedAutomationClassListProxyModel() const
{
    return d->core.models.supportedClassesProxy;
}
SupportedAutomationListModel *JZKConnect::supportedAutomationListModel() const
{
    return d->core.models.supportedAutomations;
}
QSortFilterProxyModel *JZKConnect::supportedAutomationListProxyModel(int classFilter)
{
    return d->core.models.filterSupportedAutomations(classFilter);
}
SettingCategoryListModel *JZKConnect::settingCategoryListModel() const { return d->core.models.settingCategories; }
BoardUserListModel *JZKConnect::boardUserListModel() const { return d->core.models.boardUsers; }
BoardUserListProxyModel *JZKConnect::boardUserListProxyModel() const { return d->core.models.boardUsersProxy; }
BoardUserListModel *JZKConnect::qrcTmpBoardUserListModel() const { return d->core.models.qrcTmpBoardUsers; }
BoardUserListModel *JZKConnect::qrcBoardUserListModel() const { return d->core.models.qrcBoardUsers; }
SettingListModel *JZKConnect::boardUsersAddModifyListModel() const { return d->core.models.boardUsersAddModify; }
TimerListModel *JZKConnect::timersListModel() const { return d->core.models.timers; }
SettingListModel *JZKConnect::timersAddModifyListModel() const { return d->core.models.timersAddModify; }
TimerSDListModel *JZKConnect::timersSDListModel() const { return d->core.models.timersSD; }
SettingListModel *JZKConnect::timersSDAddModifyListModel() const { return d->core.models.timersSDAddModify; }
SettingListModel *JZKConnect::courseSettingListModel() const { return d->core.models.courseSettings; }
SettingListModel *JZKConnect::timesSettingListModel() const { return d->core.models.timesSettings; }
SettingListModel *JZKConnect::settingsSettingListModel() const { return d->core.models.settingsSettings; }
SettingListModel *JZKConnect::serviceSettingListModel() const { return d->core.models.serviceSettings; }
SettingListModel *JZKConnect::modeSettingListModel() const { return d->core.models.modeSettings; }
SettingListModel *JZKConnect::outputsSettingListModel() const { return d->core.models.outputsSettings; }
SettingListModel *JZKConnect::safetySettingListModel() const { return d->core.models.safetySettings; }
SettingListModel *JZKConnect::commandInputsSettingListModel() const { return d->core.models.commandInputsSettings; }
SettingListModel *JZKConnect::lightSignalsSettingListModel() const { return d->core.models.lightSignalsSettings; }
SettingListModel *JZKConnect::appSettingsListModel() const { return d->core.models.appSettings; }
CommandListModel *JZKConnect::commandListModel() const { return d->core.models.commands; }
SettingListModel *JZKConnect::exportConfigListModel() const { return d->core.models.exportConfig; }
SettingListModel *JZKConnect::importConfigListModel() const { return d->core.models.importConfig; }
SettingListModel *JZKConnect::boardUsersListListModel() const { return d->core.models.boardUsersList; }
SettingListModel *JZKConnect::boardPasswordManListModel() const { return d->core.models.boardPasswordMan; }
SettingListModel *JZKConnect::boardUsersSearchListModel() const { return d->core.models.boardUsersSearch; }
FeatureListModel *JZKConnect::featuresListModel() const { return d->core.models.features; }
UpgradeFileListModel *JZKConnect::upgradeFilesListModel() const { return d->core.models.upgradeFiles; }
InputListModel *JZKConnect::safetyInputsListModel() const { return d->core.models.safetyInputs; }
InputListModel *JZKConnect::commandInputsListModel() const { return d->core.models.commandInputs; }
ErrorListModel *JZKConnect::errorsListModel() const { return d->core.models.errors; }
ManeveurListModel *JZKConnect::maneveursListModel() const { return d->core.models.maneveurs; }

int JZKConnect::getRealSupportedAutomationIndex(int proxyModelIndex) const
{
    return FacadeModels::sourceRow(d->core.models.supportedAutomationsProxy, proxyModelIndex);
}
int JZKConnect::getRealSupportedAutomationIndexByBoardAlias(const QString &boardAlias) const
{
    return d->core.models.supportedAutomations->getIndexByBoardAlias(boardAlias);
}
int JZKConnect::getRealJzkSupportedAutomationClassIndex(int proxyModelIndex) const
{
    return FacadeModels::sourceRow(d->core.models.supportedClassesProxy, proxyModelIndex);
}
QString JZKConnect::getFormattedTime(int hour, int minute) const { return FacadeTexts::time(hour, minute); }
QString JZKConnect::localFilePath(const QUrl &url) const { return FacadeTexts::localFilePath(url); }
QString JZKConnect::getFormattedDate(int day, int month, int year) const { return FacadeTexts::date(day, month, year); }
QString JZKConnect::getFormattedDate(const QString &srcDate) const { return FacadeTexts::date(srcDate); }
QString JZKConnect::getLocalizedMonthName(int month) const { return FacadeTexts::monthName(month); }
void JZKConnect::webClientAbortAllRequests() { d->core.webClient->abortAllRequests(); }
bool JZKConnect::qrcodeMergeCapturedListWithMainOne() { return d->language.mergeCapturedList(); }

void JZKConnect::webClientGetAutomations() { d->automation.getAutomations(); }
void JZKConnect::webClientGetSupportedAutomations() { d->automation.getSupportedAutomations(); }
void JZKConnect::webClientGetAutomationSettingsList(int automationId) { d->settings.getSettingsList(automationId); }
void JZKConnect::webClientGetAutomationJZK(int automationId) { d->automation.getCommands(automationId); }
void JZKConnect::webClientGetAutomationDetail(int automationId) { d->automation.getDetail(automationId); }
void JZKConnect::webClientSetAutomationProperties(int automationId, const QString &propsStr)
{
    d->settings.setProperties(automationId, propsStr);
}
void JZKConnect::webClientGetAutomationProperties(int automationId, bool exportResponse,
                                                  const QString &exportResponseFileName,
                                                  const QString &exportResponseBoard)
{
    if (exportResponse)
        d->configFiles.sendExport(automationId, exportResponseFileName, exportResponseBoard);
    else
        d->settings.getProperties(automationId);
}
void JZKConnect::webClientDeleteAutomation(int automationId) { d->automation.deleteAutomation(automationId); }
void JZKConnect::webClientDeleteAllAutomations() { d->automation.deleteAllAutomations(); }
void JZKConnect::webClientAutomationAction(int automationId, int actionId, int outputId, int outputDuration)
{
    d->automation.action(automationId, actionId, outputId, outputDuration);
}
void JZKConnect::webClientGetAutomationState(int automationId, int stateId)
{
    d->automation.getState(automationId, stateId);
}
void JZKConnect::webClientGetAutomationError(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateErrors);
}
void JZKConnect::webClientGetAutomationCommandInputs(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateCommandInputs);
}
void JZKConnect::webClientGetAutomationSafety(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateSafetyInputs);
}
void JZKConnect::webClientGetAutomationInformation(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateInformation);
}
void JZKConnect::webClientGetAutomationManeveurs(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateManeveurs);
}
void JZKConnect::webClientGetAutomationErrorsList(int automationId)
{
    d->automation.getState(automationId, AutomationPart::StateErrorsList);
}
void JZKConnect::webClientGetJzkVersion(int automationId) { d->automation.getJzkVersion(automationId); }
bool JZKConnect::webClientSetSerialConfig(const QString &propsStr) { return d->automation.setSerialConfig(propsStr); }
bool JZKConnect::webClientSetDriverConfig(const QString &propsStr) { return d->automation.setDriverConfig(propsStr); }
void JZKConnect::webClientGetAutomationFeatures(int automationId) { d->automation.getFeatures(automationId); }
void JZKConnect::webClientAddAutomation(const QString &name, int aclass, const QString &type, int logicAddr,
                                        const QString &videostream, bool single)
{
    d->automation.addAutomation(name, aclass, type, logicAddr, videostream, single);
}

void JZKConnect::startAutomationStateRequest(int automationId) { d->polling.start(PollingPart::State, automationId); }
void JZKConnect::stopAutomationStateRequest() { d->polling.stop(PollingPart::State); }
void JZKConnect::startAutomationManeveursRequest(int automationId)
{
    d->polling.start(PollingPart::Maneveurs, automationId);
}
void JZKConnect::stopAutomationManeveursRequest() { d->polling.stop(PollingPart::Maneveurs); }
void JZKConnect::startAutomationErrorRequest(int automationId) { d->polling.start(PollingPart::Errors, automationId); }
void JZKConnect::stopAutomationErrorRequest() { d->polling.stop(PollingPart::Errors); }
void JZKConnect::startFwUpgradeStateRequest(int automationId)
{
    d->polling.start(PollingPart::FwUpgradeState, automationId);
}
void JZKConnect::stopFwUpgradeStateRequest() { d->polling.stop(PollingPart::FwUpgradeState); }
void JZKConnect::sendAutomationStateRequest() { d->polling.tick(PollingPart::State); }
void JZKConnect::sendAutomationManeveursRequest() { d->polling.tick(PollingPart::Maneveurs); }
void JZKConnect::sendAutomationErrorRequest() { d->polling.tick(PollingPart::Errors); }
void JZKConnect::sendFwUpgradeStateRequest() { d->polling.tick(PollingPart::FwUpgradeState); }

QString JZKConnect::uiLang() const { return d->language.uiLang(); }
void JZKConnect::setUiLang(const QString &lang, bool detect) { d->language.setUiLang(lang, detect); }
QString JZKConnect::getUiLanguages() const { return d->language.getUiLanguages(); }
bool JZKConnect::showManual() { return d->language.showManual(); }
QString JZKConnect::manualPath() const { return d->language.manualPath(); }
bool JZKConnect::qrcodeCaptured(const QString &data) { return d->language.qrcodeCaptured(data); }

int JZKConnect::checkBoardUsersListFileName(const QString &board, const QString &fileName) const
{
    return d->userLists.checkName(board, fileName);
}
int JZKConnect::checkExportedConfigFileName(const QString &board, const QString &fileName) const
{
    return d->configFiles.checkName(board, fileName);
}
int JZKConnect::createBoardUsersListListModel(const QString &board) { return d->userLists.createListModel(board); }
int JZKConnect::createImportConfigModel(const QString &board) { return d->configFiles.createImportModel(board); }
bool JZKConnect::removeBoardUsersListFile(int index) { return d->userLists.removeFile(index); }
bool JZKConnect::removeImportConfigFile(int index) { return d->configFiles.removeFile(index); }
bool JZKConnect::writeBoardUsersListToFile(const QString &board, const QString &fileName)
{
    return d->userLists.write(board, fileName);
}
bool JZKConnect::renameBoardUsersList(const QString &board, const QString &oldName, const QString &newName)
{
    return d->userLists.rename(board, oldName, newName);
}
bool JZKConnect::importBoardUsersList(const QString &srcPath) { return d->userLists.importList(srcPath); }
bool JZKConnect::exportBoardUsersList(const QString &srcPath, const QString &dstPath)
{
    return d->userLists.exportList(srcPath, dstPath);
}
int JZKConnect::mergeBoardUsersList() { return d->userLists.merge(); }
QString JZKConnect::importConfigFromFile(const QString &fileFullPath)
{
    return d->configFiles.importFromFile(fileFullPath);
}
void JZKConnect::clearAllToBeSavedMaps() { d->settings.clearAllToBeSavedMaps(); }

void JZKConnect::webClientBUGetUsersInfo(int automationId) { d->boardUsers.getUsersInfo(automationId); }
void JZKConnect::webClientBURemoveAllUsers(int automationId) { d->boardUsers.removeAllUsers(automationId); }
void JZKConnect::webClientBURemoveSelectedUsers(int automationId) { d->boardUsers.removeSelectedUsers(automationId); }
void JZKConnect::webClientBURemoveUser(int automationId, int position)
{
    d->boardUsers.removeUser(automationId, position);
}
void JZKConnect::webClientBUAddUser(int automationId, int state, int codeType, int mode, const QString &code)
{
    d->boardUsers.addUser(automationId, state, codeType, mode, code);
}
void JZKConnect::webClientBUGetUser(int automationId, int position) { d->boardUsers.getUser(automationId, position); }
void JZKConnect::webClientBUSearchUserByCode(int automationId, int codeType, const QString &code)
{
    d->boardUsers.searchUserByCode(automationId, codeType, code);
}
void JZKConnect::webClientBUModifyUser(int automationId, int position, int state, int mode, int codeType,
                                       const QString &codeTypeDescr, const QString &code, const QString &name)
{
    d->boardUsers.modifyUser(automationId, position, state, mode, codeType, codeTypeDescr, code, name);
}
void JZKConnect::webClientBUAcquireGhostUser(int automationId)
{
    d->boardUsers.acquireUserAtPosition(automationId, GhostPosition, -1, QString());
}
void JZKConnect::webClientBUAcquireUserAtPosition(int automationId, int position, int mode, const QString &name)
{
    d->boardUsers.acquireUserAtPosition(automationId, position, mode, name);
}
void JZKConnect::webClientBUAcquireUser(int automationId, int mode, const QString &name)
{
    d->boardUsers.acquireUser(automationId, mode, name);
}
void JZKConnect::webClientBUGetAllUsers(int automationId) { d->boardUsers.getAllUsers(automationId); }
bool JZKConnect::startAddAllBoardUsersToDevice() { return d->batch.startMainList(); }
bool JZKConnect::canStartAddAllBoardUsersToDevice() const { return d->batch.canStartMainList(); }
bool JZKConnect::startAddQRCodesBoardUsersToDevice() { return d->batch.startQrCodes(); }
bool JZKConnect::addNextBoardUserToDevice(bool prevResponseOk, const QString &, int)
{
    return d->batch.addNext(prevResponseOk);
}
bool JZKConnect::updateBoardUsersCodeTypeDescrList(int codeTypeIndex)
{
    return d->boardUsers.updateCodeTypeDescrList(codeTypeIndex);
}

void JZKConnect::webClientPasswordRead(int automationId) { d->pinClock.readPassword(automationId); }
void JZKConnect::webClientPasswordWrite(int automationId, int password, int enabled)
{
    d->pinClock.writePassword(automationId, password, enabled);
}
bool JZKConnect::checkAutomationPassword(const QString &pin) const { return d->pinClock.checkPassword(pin); }
void JZKConnect::webClientClockWrite(int automationId, int use_dst, int in_dst, int year, int month, int day,
                                     int dayOfWeek, int hours, int minutes, int seconds)
{
    d->pinClock.writeClock(automationId, use_dst, in_dst, year, month, day, dayOfWeek, hours, minutes, seconds);
}
void JZKConnect::webClientCurrentClockWrite(int automationId)
{
    d->pinClock.writeClockAt(automationId, QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
}
void JZKConnect::clockWriteAt(int automationId, const QDateTime &localTime, const QTimeZone &zone)
{
    d->pinClock.writeClockAt(automationId, localTime, zone);
}

void JZKConnect::webClientTimersGetTimersInfo(int automationId) { d->timers.getTimersInfo(automationId); }
void JZKConnect::webClientTimersAddTimer(int automationId, int state, int mode, int sHour, int sMin, int eHour,
                                         int eMin, int wMask)
{
    d->timers.addTimer(automationId, state, mode, sHour, sMin, eHour, eMin, wMask);
}
void JZKConnect::webClientTimersAddTimer(int automationId, int state, int mode, const QString &sTime,
                                         const QString &eTime, int wMask)
{
    d->timers.addTimer(automationId, state, mode, sTime, eTime, wMask);
}
void JZKConnect::webClientTimersModifyTimer(int automationId, int position, int state, int mode, int sHour,
                                            int sMin, int eHour, int eMin, int wMask)
{
    d->timers.modifyTimer(automationId, position, state, mode, sHour, sMin, eHour, eMin, wMask);
}
void JZKConnect::webClientTimersModifyTimer(int automationId, int position, int state, int mode,
                                            const QString &sTime, const QString &eTime, int wMask)
{
    d->timers.modifyTimer(automationId, position, state, mode, sTime, eTime, wMask);
}
void JZKConnect::webClientTimersRemoveTimer(int automationId, int position)
{
    d->timers.removeTimer(automationId, position);
}
void JZKConnect::webClientTimersRemoveAllTimers(int automationId) { d->timers.removeAllTimers(automationId); }
void JZKConnect::webClientTimersGetSDInfo(int automationId) { d->timers.getSDInfo(automationId); }
void JZKConnect::webClientTimersAddSD(int automationId, int mode, int year, int month, int day, int sHour,
                                      int sMin, int eHour, int eMin)
{
    d->timers.addSD(automationId, mode, year, month, day, sHour, sMin, eHour, eMin);
}
void JZKConnect::webClientTimersAddSD(int automationId, int mode, const QString &date, const QString &sTime,
                                      const QString &eTime)
{
    d->timers.addSD(automationId, mode, date, sTime, eTime);
}
void JZKConnect::webClientTimersModifySD(int automationId, int position, int mode, int year, int month, int day,
                                         int sHour, int sMin, int eHour, int eMin)
{
    d->timers.modifySD(automationId, position, mode, year, month, day, sHour, sMin, eHour, eMin);
}
void JZKConnect::webClientTimersModifySD(int automationId, int position, int mode, const QString &date,
                                         const QString &sTime, const QString &eTime)
{
    d->timers.modifySD(automationId, position, mode, date, sTime, eTime);
}
void JZKConnect::webClientTimersRemoveSD(int automationId, int position) { d->timers.removeSD(automationId, position); }
void JZKConnect::webClientTimersRemoveAllSD(int automationId) { d->timers.removeAllSD(automationId); }
void JZKConnect::webClientTimersGetAllTimers(int automationId) { d->timers.getAllTimers(automationId); }
void JZKConnect::webClientTimersGetAllSD(int automationId) { d->timers.getAllSD(automationId); }

int JZKConnect::createUpgradeFilesModel(const QString &board) { return d->firmware.createUpgradeFilesModel(board); }
void JZKConnect::webClientFWUpgrLoadFile(int automationId, const QString &fileNamePath)
{
    d->firmware.loadFile(automationId, fileNamePath);
}
void JZKConnect::webClientFWUpgrLoadFile(int automationId, const QString &boardAlias, const QString &fileName)
{
    d->firmware.loadFile(automationId, boardAlias, fileName);
}
bool JZKConnect::webClientFWUpgrLoadChosenFile(int automationId, const QString &filePath)
{
    return d->firmware.loadChosenFile(automationId, filePath);
}
void JZKConnect::webClientFWUpgrGetState(int automationId) { d->firmware.getState(automationId); }
void JZKConnect::webClientFWUpgrRebootDevice(int automationId) { d->firmware.rebootDevice(automationId); }
void JZKConnect::webClientFWUpgrAbort(int automationId) { d->firmware.abort(automationId); }

void JZKConnect::initStaticModels() { d->forms.initStaticModels(); }
void JZKConnect::integrateBoardUsersAddModifyModel(int automationClass, bool userEditMode, int userIndex)
{
    d->forms.boardUserForm(automationClass, userEditMode, userIndex);
}
void JZKConnect::integrateTimersAddModifyModel(bool editMode, int timerIndex)
{
    d->forms.timerForm(editMode, timerIndex);
}
void JZKConnect::createTimersSDAddModifyModel(bool editMode, int sdIndex)
{
    d->forms.specialDayForm(editMode, sdIndex);
}
void JZKConnect::createAppSettingsModel() { d->appSettingsForm.create(); }
QVariantList JZKConnect::serialPortOptions(const QStringList &present, const QString &configured, int &selected)
{
    return AppSettingsForm::serialPortOptions(present, configured, selected);
}
void JZKConnect::onSerialDeviceDiscovered(const QString &portName)
{
    d->appSettingsForm.onSerialDevice("onSerialDeviceDiscovered", portName);
}
void JZKConnect::onSerialDeviceRemoved(const QString &portName)
{
    d->appSettingsForm.onSerialDevice("onSerialDeviceRemoved", portName);
}
