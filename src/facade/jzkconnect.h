#pragma once

#include "facadevalues.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QDateTime;
class QQmlContext;
class QTimeZone;
class QSortFilterProxyModel;

class AppSettings;
class AutomationListModel;
class BoardUserListModel;
class BoardUserListProxyModel;
class CommandListModel;
class ErrorListModel;
class FeatureListModel;
class InputListModel;
class ManeveurListModel;
class SettingCategoryListModel;
class SettingListModel;
class SupportedAutomationListModel;
class TimerListModel;
class TimerSDListModel;
class UpgradeFileListModel;
class WebClient;

class FacadeParts;

// The one object through which the pages reach everything else: it owns the list models they
// bind to, the client settings, the HTTP client to the back end, the polling timers, and the
// back end that runs inside the process. Every exchange with the back end goes over HTTP, as an
// outside client's would; the back end's code is touched only to start and stop it.
//
// This class is the face the pages see, with its signals; each invokable forwards to the part that holds the
// feature's requests, its pending state and its answers, and each part adds the rows of its message ids
// (messageids.*) to the one answer table (answertable.*). The files: jzkconnect.* the face; facadeparts.* the
// parts, made in order; facadecore.* what they share (the signals they emit, models, data folder, settings,
// request envelope, answer table, current automation); facadesignals.* those signals, which the face passes
// on as its own; facadevalues.h the enumerations and bounds face and parts share; facademodels.* the models
// and proxies; automationpart.* automations, commands, state, version, link settings, features;
// settingspart.* settings sections and properties; configfiles.* exported configurations, configimport.* the
// check of an imported one; userlistfiles.* board-user list files; boarduserspart.* board-user requests and
// answers; boarduserbatch.* their batch add; timerspart.* timers and special days; pinclock.* PIN and clock;
// firmwarepart.* firmware files and upgrade; pollingpart.* the polling timers; backendcontrol.* the back end
// inside the process; facadeforms.*, formrows.h and appsettingsform.* the forms built in code; languageqr.*
// language, manual, QR-code text, qrcodetext.* its reading; facadetexts.* time and date texts;
// datainstaller.* the installed data folder; jzkrequest.* request query and answer payload;
// serialdevicewatcher.* serial devices; qmltypes.cpp the types registered for the pages. The parts never see
// the face.
class JZKConnect : public FacadeValues
{
    Q_OBJECT
    Q_PROPERTY(int currAutomationId READ currAutomationId WRITE setCurrAutomationId NOTIFY currAutomationIdChanged)
    Q_PROPERTY(int currRealSupportedAutomationIndex READ currRealSupportedAutomationIndex
                   WRITE setCurrRealSupportedAutomationIndex NOTIFY currRealSupportedAutomationIndexChanged)
    Q_PROPERTY(QString currNewUsersListName READ currNewUsersListName WRITE setCurrNewUsersListName
                   NOTIFY currNewUsersListNameChanged)
    Q_PROPERTY(int currBoardUserIndex READ currBoardUserIndex NOTIFY currBoardUserIndexChanged)
    Q_PROPERTY(int currAutomationPasswordEnabled READ currAutomationPasswordEnabled
                   WRITE setCurrAutomationPasswordEnabled NOTIFY currAutomationPasswordEnabledChanged)
    Q_PROPERTY(int currAutomationPassword READ currAutomationPassword WRITE setCurrAutomationPassword
                   NOTIFY currAutomationPasswordChanged)
    Q_PROPERTY(int currTimerIndex READ currTimerIndex NOTIFY currTimerIndexChanged)
    Q_PROPERTY(int currTimerSDIndex READ currTimerSDIndex NOTIFY currTimerSDIndexChanged)
    Q_PROPERTY(bool isSpecificBoardRelease READ isSpecificBoardRelease CONSTANT)
    Q_PROPERTY(bool jzkServicesRunning READ jzkServicesRunning NOTIFY jzkServicesRunningChanged)

public:
    // context: where "appSettings" is published (may be null, as in tests).
    explicit JZKConnect(QQmlContext *context, QObject *parent = nullptr);
    ~JZKConnect() override;

    // --- properties ---
    int currAutomationId() const;
    void setCurrAutomationId(int id);
    int currRealSupportedAutomationIndex() const;
    void setCurrRealSupportedAutomationIndex(int index);
    QString currNewUsersListName() const;
    void setCurrNewUsersListName(const QString &name);
    int currBoardUserIndex() const;
    int currAutomationPasswordEnabled() const;
    void setCurrAutomationPasswordEnabled(int enabled);
    int currAutomationPassword() const;
    void setCurrAutomationPassword(int password);
    int currTimerIndex() const;
    int currTimerSDIndex() const;
    bool isSpecificBoardRelease() const;
    bool jzkServicesRunning() const;

    // --- folders of the installed data ---
    QString dataDir() const;
    QString filesDir() const;
    QString exportedConfigsDir() const;
    // Serial devices the system does not list (pseudo-terminals), which the back end's serial
    // link may open too; taken at the next start of the back end.
    // The application settings page offers them at once.
    void setExtraSerialPorts(const QStringList &ports);
    QString usersListsDir() const;
    QString docsDir() const;
    QString firmwaresDir() const;

    AppSettings *appSettings() const;
    WebClient *webClient() const;

    // --- in-process back end (backendcontrol) ---
    // Begins reading the data folder's services data on a thread of its own, for the next
    // startJZKServices: the program calls it before its window loads.
    void prepareJZKServices();
    Q_INVOKABLE bool startJZKServices(bool initOnlyConfigXML = false);
    Q_INVOKABLE bool stopJZKServices();
    Q_INVOKABLE void restartJZKServices();
    // What the user is told when a start failed for reason (of jzkServicesStartFailed): what
    // went wrong and what to check, with the file and the port concerned.
    Q_INVOKABLE QString startFailureText(const QString &reason) const;

    // --- models and proxies (facademodels) ---
    Q_INVOKABLE AutomationListModel *automationListModel() const;
    Q_INVOKABLE AutomationListModel *jzkSupportedAutomationClassListModel() const;
    Q_INVOKABLE QSortFilterProxyModel *jzkSupportedAutomationClassListProxyModel() const;
    Q_INVOKABLE SupportedAutomationListModel *supportedAutomationListModel() const;
    Q_INVOKABLE QSortFilterProxyModel *supportedAutomationListProxyModel(int classFilter = -1);
    Q_INVOKABLE SettingCategoryListModel *settingCategoryListModel() const;
    Q_INVOKABLE BoardUserListModel *boardUserListModel() const;
    Q_INVOKABLE BoardUserListProxyModel *boardUserListProxyModel() const;
    Q_INVOKABLE BoardUserListModel *qrcTmpBoardUserListModel() const;
    Q_INVOKABLE BoardUserListModel *qrcBoardUserListModel() const;
    Q_INVOKABLE SettingListModel *boardUsersAddModifyListModel() const;
    Q_INVOKABLE TimerListModel *timersListModel() const;
    Q_INVOKABLE SettingListModel *timersAddModifyListModel() const;
    Q_INVOKABLE TimerSDListModel *timersSDListModel() const;
    Q_INVOKABLE SettingListModel *timersSDAddModifyListModel() const;
    Q_INVOKABLE SettingListModel *courseSettingListModel() const;
    Q_INVOKABLE SettingListModel *timesSettingListModel() const;
    Q_INVOKABLE SettingListModel *settingsSettingListModel() const;
    Q_INVOKABLE SettingListModel *serviceSettingListModel() const;
    Q_INVOKABLE SettingListModel *modeSettingListModel() const;
    Q_INVOKABLE SettingListModel *outputsSettingListModel() const;
    Q_INVOKABLE SettingListModel *safetySettingListModel() const;
    Q_INVOKABLE SettingListModel *commandInputsSettingListModel() const;
    Q_INVOKABLE SettingListModel *lightSignalsSettingListModel() const;
    Q_INVOKABLE SettingListModel *appSettingsListModel() const;
    Q_INVOKABLE CommandListModel *commandListModel() const;
    Q_INVOKABLE SettingListModel *exportConfigListModel() const;
    Q_INVOKABLE SettingListModel *importConfigListModel() const;
    Q_INVOKABLE SettingListModel *boardUsersListListModel() const;
    Q_INVOKABLE SettingListModel *boardPasswordManListModel() const;
    Q_INVOKABLE SettingListModel *boardUsersSearchListModel() const;
    Q_INVOKABLE FeatureListModel *featuresListModel() const;
    Q_INVOKABLE UpgradeFileListModel *upgradeFilesListModel() const;
    Q_INVOKABLE InputListModel *safetyInputsListModel() const;
    Q_INVOKABLE InputListModel *commandInputsListModel() const;
    Q_INVOKABLE ErrorListModel *errorsListModel() const;
    Q_INVOKABLE ManeveurListModel *maneveursListModel() const;

    // --- index mapping, texts ---
    Q_INVOKABLE int getRealSupportedAutomationIndex(int proxyModelIndex) const;
    Q_INVOKABLE int getRealSupportedAutomationIndexByBoardAlias(const QString &boardAlias) const;
    Q_INVOKABLE int getRealJzkSupportedAutomationClassIndex(int proxyModelIndex) const;
    Q_INVOKABLE QString getFormattedTime(int hour, int minute) const;
    // The local path of a file a dialog chose, by the framework's own conversion (host part,
    // percent escapes, drive letters); "" for a URL that names no local file.
    Q_INVOKABLE QString localFilePath(const QUrl &url) const;
    Q_INVOKABLE QString getFormattedDate(int day, int month, int year) const;
    Q_INVOKABLE QString getLocalizedMonthName(int month) const;
    Q_INVOKABLE void webClientAbortAllRequests();
    Q_INVOKABLE bool qrcodeMergeCapturedListWithMainOne();

    // --- GET requests (automationpart, settingspart, firmwarepart) ---
    Q_INVOKABLE void webClientGetAutomations();
    Q_INVOKABLE void webClientGetSupportedAutomations();
    Q_INVOKABLE void webClientGetAutomationSettingsList(int automationId);
    Q_INVOKABLE void webClientGetAutomationJZK(int automationId);
    Q_INVOKABLE void webClientGetAutomationDetail(int automationId);
    Q_INVOKABLE void webClientSetAutomationProperties(int automationId, const QString &propsStr);
    Q_INVOKABLE void webClientGetAutomationProperties(int automationId, bool exportResponse = false,
                                                      const QString &exportResponseFileName = QString(),
                                                      const QString &exportResponseBoard = QString());
    Q_INVOKABLE void webClientDeleteAutomation(int automationId);
    Q_INVOKABLE void webClientDeleteAllAutomations();
    Q_INVOKABLE void webClientAutomationAction(int automationId, int actionId, int outputId = -1,
                                               int outputDuration = -1);
    Q_INVOKABLE void webClientGetAutomationState(int automationId, int stateId = -1);
    Q_INVOKABLE void webClientGetAutomationError(int automationId);
    Q_INVOKABLE void webClientGetAutomationCommandInputs(int automationId);
    Q_INVOKABLE void webClientGetAutomationSafety(int automationId);
    Q_INVOKABLE void webClientGetAutomationInformation(int automationId);
    Q_INVOKABLE void webClientGetAutomationManeveurs(int automationId);
    Q_INVOKABLE void webClientGetAutomationErrorsList(int automationId);
    Q_INVOKABLE void webClientGetJzkVersion(int automationId = -1);
    Q_INVOKABLE bool webClientSetSerialConfig(const QString &propsStr);
    Q_INVOKABLE bool webClientSetDriverConfig(const QString &propsStr);
    Q_INVOKABLE void webClientGetAutomationFeatures(int automationId);
    Q_INVOKABLE void webClientFWUpgrGetState(int automationId);
    Q_INVOKABLE void webClientFWUpgrRebootDevice(int automationId);
    Q_INVOKABLE void webClientFWUpgrAbort(int automationId);

    // --- polling (pollingpart) ---
    Q_INVOKABLE void startAutomationStateRequest(int automationId);
    Q_INVOKABLE void stopAutomationStateRequest();
    Q_INVOKABLE void startAutomationManeveursRequest(int automationId);
    Q_INVOKABLE void stopAutomationManeveursRequest();
    Q_INVOKABLE void startAutomationErrorRequest(int automationId);
    Q_INVOKABLE void stopAutomationErrorRequest();
    Q_INVOKABLE void startFwUpgradeStateRequest(int automationId);
    Q_INVOKABLE void stopFwUpgradeStateRequest();

    // --- language, manual, QR-code text (languageqr) ---
    QString uiLang() const;
    void setUiLang(const QString &lang, bool detect);
    Q_INVOKABLE QString getUiLanguages() const;
    // Opens the user manual in the system's viewer; false when no program took it.
    Q_INVOKABLE bool showManual();
    Q_INVOKABLE QString manualPath() const;
    Q_INVOKABLE bool qrcodeCaptured(const QString &data);
    Q_INVOKABLE QString getFormattedDate(const QString &srcDate) const;

    // --- board-user list files and exported configurations (userlistfiles, configfiles) ---
    Q_INVOKABLE int checkBoardUsersListFileName(const QString &board, const QString &fileName) const;
    Q_INVOKABLE int checkExportedConfigFileName(const QString &board, const QString &fileName) const;
    Q_INVOKABLE int createBoardUsersListListModel(const QString &board);
    Q_INVOKABLE int createImportConfigModel(const QString &board);
    Q_INVOKABLE bool removeBoardUsersListFile(int index);
    Q_INVOKABLE bool removeImportConfigFile(int index);
    Q_INVOKABLE bool writeBoardUsersListToFile(const QString &board, const QString &fileName);
    Q_INVOKABLE bool renameBoardUsersList(const QString &board, const QString &oldName, const QString &newName);
    Q_INVOKABLE bool importBoardUsersList(const QString &srcPath);
    Q_INVOKABLE bool exportBoardUsersList(const QString &srcPath, const QString &dstPath);
    Q_INVOKABLE int mergeBoardUsersList();
    Q_INVOKABLE QString importConfigFromFile(const QString &fileFullPath);
    Q_INVOKABLE void clearAllToBeSavedMaps();

    // --- board-user requests and the batch add (boarduserspart, boarduserbatch) ---
    Q_INVOKABLE void webClientBUGetUsersInfo(int automationId);
    Q_INVOKABLE void webClientBURemoveAllUsers(int automationId);
    Q_INVOKABLE void webClientBURemoveSelectedUsers(int automationId);
    Q_INVOKABLE void webClientBURemoveUser(int automationId, int position);
    Q_INVOKABLE void webClientBUAddUser(int automationId, int state, int codeType, int mode, const QString &code);
    Q_INVOKABLE void webClientBUGetUser(int automationId, int position);
    Q_INVOKABLE void webClientBUSearchUserByCode(int automationId, int codeType, const QString &code);
    Q_INVOKABLE void webClientBUModifyUser(int automationId, int position, int state, int mode, int codeType,
                                           const QString &codeTypeDescr, const QString &code, const QString &name);
    Q_INVOKABLE void webClientBUAcquireGhostUser(int automationId);
    Q_INVOKABLE void webClientBUAcquireUserAtPosition(int automationId, int position = GhostPosition, int mode = -1,
                                                      const QString &name = QString());
    Q_INVOKABLE void webClientBUAcquireUser(int automationId, int mode = -1, const QString &name = QString());
    Q_INVOKABLE void webClientBUGetAllUsers(int automationId);
    Q_INVOKABLE bool startAddAllBoardUsersToDevice();
    // Whether startAddAllBoardUsersToDevice has users to send (the kept list is not empty).
    Q_INVOKABLE bool canStartAddAllBoardUsersToDevice() const;
    Q_INVOKABLE bool startAddQRCodesBoardUsersToDevice();
    Q_INVOKABLE bool updateBoardUsersCodeTypeDescrList(int codeTypeIndex);

    // --- PIN, clock (pinclock) and automation add (automationpart) ---
    Q_INVOKABLE void webClientAddAutomation(const QString &name, int aclass, const QString &type, int logicAddr,
                                            const QString &videostream, bool single = false);
    Q_INVOKABLE void webClientPasswordRead(int automationId);
    Q_INVOKABLE void webClientPasswordWrite(int automationId, int password, int enabled);
    // Whether the text is the board's PIN as last read; the PIN itself never leaves the facade.
    Q_INVOKABLE bool checkAutomationPassword(const QString &pin) const;
    Q_INVOKABLE void webClientClockWrite(int automationId, int use_dst, int in_dst, int year, int month, int day,
                                         int dayOfWeek, int hours, int minutes, int seconds);
    Q_INVOKABLE void webClientCurrentClockWrite(int automationId);
    // The clock write for a given moment of a given zone (the current one by default).
    void clockWriteAt(int automationId, const QDateTime &localTime, const QTimeZone &zone);

    // --- timers and special days (timerspart) ---
    Q_INVOKABLE void webClientTimersGetTimersInfo(int automationId);
    Q_INVOKABLE void webClientTimersAddTimer(int automationId, int state, int mode, int sHour, int sMin, int eHour,
                                             int eMin, int wMask);
    Q_INVOKABLE void webClientTimersAddTimer(int automationId, int state, int mode, const QString &sTime,
                                             const QString &eTime, int wMask);
    Q_INVOKABLE void webClientTimersModifyTimer(int automationId, int position, int state, int mode, int sHour,
                                                int sMin, int eHour, int eMin, int wMask);
    Q_INVOKABLE void webClientTimersModifyTimer(int automationId, int position, int state, int mode,
                                                const QString &sTime, const QString &eTime, int wMask);
    Q_INVOKABLE void webClientTimersRemoveTimer(int automationId, int position);
    Q_INVOKABLE void webClientTimersRemoveAllTimers(int automationId);
    Q_INVOKABLE void webClientTimersGetSDInfo(int automationId);
    Q_INVOKABLE void webClientTimersAddSD(int automationId, int mode, int year, int month, int day, int sHour,
                                          int sMin, int eHour, int eMin);
    Q_INVOKABLE void webClientTimersAddSD(int automationId, int mode, const QString &date, const QString &sTime,
                                          const QString &eTime);
    Q_INVOKABLE void webClientTimersModifySD(int automationId, int position, int mode, int year, int month, int day,
                                             int sHour, int sMin, int eHour, int eMin);
    Q_INVOKABLE void webClientTimersModifySD(int automationId, int position, int mode, const QString &date,
                                             const QString &sTime, const QString &eTime);
    Q_INVOKABLE void webClientTimersRemoveSD(int automationId, int position);
    Q_INVOKABLE void webClientTimersRemoveAllSD(int automationId);
    Q_INVOKABLE void webClientTimersGetAllTimers(int automationId);
    Q_INVOKABLE void webClientTimersGetAllSD(int automationId);

    // --- firmware files (firmwarepart) ---
    Q_INVOKABLE int createUpgradeFilesModel(const QString &board);
    Q_INVOKABLE void webClientFWUpgrLoadFile(int automationId, const QString &fileNamePath);
    Q_INVOKABLE void webClientFWUpgrLoadFile(int automationId, const QString &boardAlias, const QString &fileName);
    // The back end reads firmware files by bare name from its own folder: the chosen file is
    // copied there (written whole) unless it lies there already, then loaded by its name. False,
    // and nothing sent, for a name that is no firmware file name or a copy that failed.
    Q_INVOKABLE bool webClientFWUpgrLoadChosenFile(int automationId, const QString &filePath);

    // --- forms built in code (facadeforms, appsettingsform) ---
    void initStaticModels();
    Q_INVOKABLE void integrateBoardUsersAddModifyModel(int automationClass, bool userEditMode, int userIndex);
    Q_INVOKABLE void integrateTimersAddModifyModel(bool editMode, int timerIndex);
    Q_INVOKABLE void createTimersSDAddModifyModel(bool editMode, int sdIndex);
    void createAppSettingsModel();
    // The serial-port choice: the present ports, the configured one first when it is absent.
    static QVariantList serialPortOptions(const QStringList &present, const QString &configured, int &selected);

signals:
    void automationsListResponse(bool responseOk);
    void supportedAutomationsListResponse(bool responseOk);
    void automationJZKResponse(bool responseOk);
    void automationDetailResponse(bool responseOk);
    void automationSettingsListResponse(bool responseOk);
    void automationExportGetPropertiesResult(bool exportOk);
    // Emitted by importConfigFromFile before it answers "ERROR": why the file was refused, and
    // for a value, the setting's caption, the value and the bounds it was held to.
    void configImportRefused(int refusal, QString setting, QString value, int min, int max);
    void automationSetPropertiesResponse(bool responseOk);
    void automationGetPropertiesResponse(bool responseOk);
    void automationAddedResponse(bool responseOk);
    void automationDeletedResponse(bool responseOk);
    void automationDeletedAllResponse(bool responseOk);
    void automationActionResponse(bool responseOk);
    void automationStateResponse(bool responseOk);
    void automationManeveursResponse(bool responseOk);
    void automationErrorResponse(bool responseOk);
    void automationInformationResponse(bool responseOk);
    void automationCommandInputsResponse(bool responseOk);
    void automationSafetyInputsResponse(bool responseOk);
    void automationErrorsListResponse(bool responseOk);
    void automationGetFeaturesResponse(bool responseOk);
    void automationBuGetAllUsersResponse(bool responseOk);
    void automationBuRemoveAllUsersResponse(bool responseOk);
    void automationBuRemoveSelectedUsersResponse(bool responseOk);
    void automationBuRemoveUserResponse(bool responseOk);
    void automationBuGetUsersInfoResponse(bool responseOk);
    void automationBuAcquireUserResponse(bool responseOk, int duplicatedUserPosition, int acquiredUserIndex);
    void automationBuAcquireGhostUserResponse(bool responseOk, int ghostUserCodeType, QString ghostUserCode,
                                              int ghostUserPosition);
    void automationBuModifyUserResponse(bool responseOk);
    void automationBuAddUserResponse(bool responseOk, QString userCode, int userPosition);
    void automationBuAddAllUsersResponse(bool responseOk);
    void automationPasswordReadResponse(bool responseOk);
    void automationPasswordWriteResponse(bool responseOk);
    void automationClockWriteResponse(bool responseOk);
    void automationTimersGetTimersInfoResponse(bool responseOk);
    void automationTimersGetAllTimersResponse(bool responseOk);
    void automationTimersRemoveAllTimersResponse(bool responseOk);
    void automationTimersRemoveTimerResponse(bool responseOk);
    void automationTimersModifyTimerResponse(bool responseOk);
    void automationTimersAddTimerResponse(bool responseOk, int timerPosition);
    void automationTimersGetSDInfoResponse(bool responseOk);
    void automationTimersGetAllSDResponse(bool responseOk);
    void automationTimersRemoveAllSDResponse(bool responseOk);
    void automationTimersRemoveSDResponse(bool responseOk);
    void automationTimersModifySDResponse(bool responseOk);
    void automationTimersAddSDResponse(bool responseOk, int sdPosition);
    void automationFwUpgrGetStateResponse(bool responseOk, int status, int progress, int errorCode);
    void automationFwUpgrLoadFileResponse(bool responseOk);
    void automationFwUpgrRebootDeviceResponse(bool responseOk);
    void automationFwUpgrAbortResponse(bool responseOk);
    void jzkVersionResponse(bool responseOk);
    void setSerialConfigResponse(bool responseOk);
    void setDriverConfigResponse(bool responseOk);
    void notCompatibleJzkVersion();
    void webClientReplyError(QString errorStr, uint errorCode, QString msgId, QString msgId2);
    void currNewUsersListNameChanged();
    void currAutomationIdChanged();
    void currRealSupportedAutomationIndexChanged();
    void currBoardUserIndexChanged();
    void currAutomationPasswordEnabledChanged();
    void currAutomationPasswordChanged();
    void currTimerIndexChanged();
    void currTimerSDIndexChanged();
    void jzkServicesRestartNeeded();
    // The back end could not be started (its configuration could not be read, or its port could
    // not be bound): it stays stopped, and requests to its port are not sent until a start works.
    void jzkServicesStartFailed(QString reason);
    void jzkServicesRunningChanged();

public slots:
    void webClientDataReady(const QByteArray &data, const QString &msgId, const QString &msgId2);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onSerialDeviceDiscovered(const QString &portName);
    void onSerialDeviceRemoved(const QString &portName);
    // Ends everything that must not outlive the event loop: the polling, the requests under way
    // and the back end (whose driver threads must stop before the process's globals go).
    void shutdown();
    bool addNextBoardUserToDevice(bool prevResponseOk = true, const QString &prevUserCode = QString(),
                                  int prevUserPosition = -1);

private slots:
    void sendAutomationStateRequest();
    void sendAutomationManeveursRequest();
    void sendAutomationErrorRequest();
    void sendFwUpgradeStateRequest();

private:
    friend class FacadeParts;
    std::unique_ptr<FacadeParts> d;
};

// Registers the C++ types the pages use: the QR-code library's, the models (known to the engine,
// not creatable), and the uncreatable types whose enumerations the pages name.
void registerQmlTypes();
