#pragma once

#include "jzkrequest.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class QDateTime;
class QQmlContext;
class QTimeZone;
class QSortFilterProxyModel;
class QTimer;

class AppSettings;
class AutomationListModel;
class BoardUserListModel;
class BoardUserListProxyModel;
class CommandListModel;
class ErrorListModel;
class FeatureListModel;
class InputListModel;
class ManeveurListModel;
class OrbilinkServicesClient;
class SerialDeviceWatcher;
class SettingCategoryListModel;
class SettingListModel;
class SupportedAutomationListModel;
class TimerListModel;
class TimerSDListModel;
class UpgradeFileListModel;
class WebClient;
class WebServer;
class WebServices;

// The one object through which the pages reach everything else: it owns the list models they
// bind to, the client settings, the HTTP client to the back end, the polling timers, and the
// back end that runs inside the process. Every exchange with the back end goes over HTTP, as an
// outside client's would; the back end's code is touched only to start and stop it.
//
// The class is spread over several files: jzkconnect.cpp (construction, properties, accessors,
// small helpers), jzkconnect_services.cpp (the in-process back end), jzkconnect_requests.cpp
// (request envelope, GET requests, polling) and jzkconnect_answers.cpp (answer dispatch).
class JZKConnect : public QObject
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
    enum FileNameStatus {
        FILE_NAME_INVALID = -2,
        FILE_NAME_ALREADY_EXISTS = -1,
        FILE_NAME_OK = 0,
    };
    Q_ENUM(FileNameStatus)

    enum BUMergeResult {
        BU_MERGE_UNKNOWN = -4,
        BU_MERGE_ERROR = -3,
        BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST = -2,
        BU_MERGE_DONE_LISTS_DIFFER = -1,
        BU_MERGE_DONE = 0,
    };
    Q_ENUM(BUMergeResult)

    // Periods of the polling timers, in ms.
    static constexpr int StateRequestPeriod = 2000;
    static constexpr int ManeveursRequestPeriod = 4000;
    static constexpr int ErrorRequestPeriod = 5000;
    static constexpr int FwUpgradeStateRequestPeriod = 2000;
    // The oldest back-end version the front end speaks with.
    static const char *const MinJzkVersion;

    // context: where "appSettings" is published (may be null, as in tests).
    explicit JZKConnect(QQmlContext *context, QObject *parent = nullptr);
    ~JZKConnect() override;

    // --- properties ---
    int currAutomationId() const { return m_currAutomationId; }
    void setCurrAutomationId(int id);
    int currRealSupportedAutomationIndex() const { return m_currRealSupportedAutomationIndex; }
    void setCurrRealSupportedAutomationIndex(int index);
    QString currNewUsersListName() const { return m_currNewUsersListName; }
    void setCurrNewUsersListName(const QString &name);
    int currBoardUserIndex() const { return m_currBoardUserIndex; }
    int currAutomationPasswordEnabled() const { return m_currAutomationPasswordEnabled; }
    void setCurrAutomationPasswordEnabled(int enabled);
    int currAutomationPassword() const { return m_currAutomationPassword; }
    void setCurrAutomationPassword(int password);
    int currTimerIndex() const { return m_currTimerIndex; }
    int currTimerSDIndex() const { return m_currTimerSDIndex; }
    bool isSpecificBoardRelease() const;
    bool jzkServicesRunning() const { return m_webServer || m_webServices; }

    // --- folders of the installed data ---
    QString dataDir() const { return m_dataDir; }
    QString filesDir() const { return m_filesDir; }
    QString exportedConfigsDir() const { return m_exportedConfigsDir; }
    // Serial devices the system does not list (pseudo-terminals), which the back end's serial
    // link may open too; taken at the next start of the back end.
    // The application settings page offers them at once.
    void setExtraSerialPorts(const QStringList &ports);
    QString usersListsDir() const { return m_usersListsDir; }
    QString docsDir() const { return m_docsDir; }
    QString firmwaresDir() const { return m_firmwaresDir; }

    AppSettings *appSettings() const { return m_appSettings; }
    WebClient *webClient() const { return m_webClient; }

    // --- in-process back end ---
    Q_INVOKABLE bool startJZKServices(bool initOnlyConfigXML = false);
    Q_INVOKABLE bool stopJZKServices();
    Q_INVOKABLE void restartJZKServices();
    // What the user is told when a start failed for reason (of jzkServicesStartFailed): what
    // went wrong and what to check, with the file and the port concerned.
    Q_INVOKABLE QString startFailureText(const QString &reason) const;

    // --- models and proxies ---
    Q_INVOKABLE AutomationListModel *automationListModel() const { return m_automationListModel; }
    Q_INVOKABLE AutomationListModel *jzkSupportedAutomationClassListModel() const
    {
        return m_jzkSupportedAutomationClassListModel;
    }
    Q_INVOKABLE QSortFilterProxyModel *jzkSupportedAutomationClassListProxyModel() const
    {
        return m_jzkSupportedAutomationClassListProxyModel;
    }
    Q_INVOKABLE SupportedAutomationListModel *supportedAutomationListModel() const
    {
        return m_supportedAutomationListModel;
    }
    Q_INVOKABLE QSortFilterProxyModel *supportedAutomationListProxyModel(int classFilter = -1);
    Q_INVOKABLE SettingCategoryListModel *settingCategoryListModel() const { return m_settingCategoryListModel; }
    Q_INVOKABLE BoardUserListModel *boardUserListModel() const { return m_boardUserListModel; }
    Q_INVOKABLE BoardUserListProxyModel *boardUserListProxyModel() const { return m_boardUserListProxyModel; }
    Q_INVOKABLE BoardUserListModel *qrcTmpBoardUserListModel() const { return m_qrcTmpBoardUserListModel; }
    Q_INVOKABLE BoardUserListModel *qrcBoardUserListModel() const { return m_qrcBoardUserListModel; }
    Q_INVOKABLE SettingListModel *boardUsersAddModifyListModel() const { return m_boardUsersAddModifyListModel; }
    Q_INVOKABLE TimerListModel *timersListModel() const { return m_timersListModel; }
    Q_INVOKABLE SettingListModel *timersAddModifyListModel() const { return m_timersAddModifyListModel; }
    Q_INVOKABLE TimerSDListModel *timersSDListModel() const { return m_timersSDListModel; }
    Q_INVOKABLE SettingListModel *timersSDAddModifyListModel() const { return m_timersSDAddModifyListModel; }
    Q_INVOKABLE SettingListModel *courseSettingListModel() const { return m_courseSettingListModel; }
    Q_INVOKABLE SettingListModel *timesSettingListModel() const { return m_timesSettingListModel; }
    Q_INVOKABLE SettingListModel *settingsSettingListModel() const { return m_settingsSettingListModel; }
    Q_INVOKABLE SettingListModel *serviceSettingListModel() const { return m_serviceSettingListModel; }
    Q_INVOKABLE SettingListModel *modeSettingListModel() const { return m_modeSettingListModel; }
    Q_INVOKABLE SettingListModel *outputsSettingListModel() const { return m_outputsSettingListModel; }
    Q_INVOKABLE SettingListModel *safetySettingListModel() const { return m_safetySettingListModel; }
    Q_INVOKABLE SettingListModel *commandInputsSettingListModel() const { return m_commandInputsSettingListModel; }
    Q_INVOKABLE SettingListModel *lightSignalsSettingListModel() const { return m_lightSignalsSettingListModel; }
    Q_INVOKABLE SettingListModel *appSettingsListModel() const { return m_appSettingsListModel; }
    Q_INVOKABLE CommandListModel *commandListModel() const { return m_commandListModel; }
    Q_INVOKABLE SettingListModel *exportConfigListModel() const { return m_exportConfigListModel; }
    Q_INVOKABLE SettingListModel *importConfigListModel() const { return m_importConfigListModel; }
    Q_INVOKABLE SettingListModel *boardUsersListListModel() const { return m_boardUsersListListModel; }
    Q_INVOKABLE SettingListModel *boardPasswordManListModel() const { return m_boardPasswordManListModel; }
    Q_INVOKABLE SettingListModel *boardUsersSearchListModel() const { return m_boardUsersSearchListModel; }
    Q_INVOKABLE FeatureListModel *featuresListModel() const { return m_featuresListModel; }
    Q_INVOKABLE UpgradeFileListModel *upgradeFilesListModel() const { return m_upgradeFilesListModel; }
    Q_INVOKABLE InputListModel *safetyInputsListModel() const { return m_safetyInputsListModel; }
    Q_INVOKABLE InputListModel *commandInputsListModel() const { return m_commandInputsListModel; }
    Q_INVOKABLE ErrorListModel *errorsListModel() const { return m_errorsListModel; }
    Q_INVOKABLE ManeveurListModel *maneveursListModel() const { return m_maneveursListModel; }

    // The nine settings sections in the order of their answer keys.
    QList<SettingListModel *> sectionModels() const;
    // The answer keys of those sections, in the same order.
    static const QStringList &sectionKeys();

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

    // --- GET requests ---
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

    // --- polling ---
    Q_INVOKABLE void startAutomationStateRequest(int automationId);
    Q_INVOKABLE void stopAutomationStateRequest();
    Q_INVOKABLE void startAutomationManeveursRequest(int automationId);
    Q_INVOKABLE void stopAutomationManeveursRequest();
    Q_INVOKABLE void startAutomationErrorRequest(int automationId);
    Q_INVOKABLE void stopAutomationErrorRequest();
    Q_INVOKABLE void startFwUpgradeStateRequest(int automationId);
    Q_INVOKABLE void stopFwUpgradeStateRequest();

    // --- language, manual, QR-code text (jzkconnect_language.cpp) ---
    QString uiLang() const;
    void setUiLang(const QString &lang, bool detect);
    // The supported interface language a system language stands for ("en-us" when none).
    static QString detectUiLang(const QString &lang);
    Q_INVOKABLE QString getUiLanguages() const;
    // Opens the user manual in the system's viewer; false when no program took it.
    Q_INVOKABLE bool showManual();
    Q_INVOKABLE QString manualPath() const;
    Q_INVOKABLE bool qrcodeCaptured(const QString &data);
    Q_INVOKABLE QString getFormattedDate(const QString &srcDate) const;

    // --- board-user list files and exported configurations (jzkconnect_files.cpp) ---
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
    // A list or configuration name, and a board alias: letters, digits, "-", "_" and blanks only.
    static bool isValidFileName(const QString &name);
    // The file of a list or configuration; empty when the board or the name is not valid.
    QString boardUsersListPath(const QString &board, const QString &name) const;
    QString exportedConfigPath(const QString &board, const QString &name) const;

    // --- board-user requests and the batch add (jzkconnect_boardusers.cpp) ---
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
    Q_INVOKABLE bool startAddQRCodesBoardUsersToDevice();
    Q_INVOKABLE bool updateBoardUsersCodeTypeDescrList(int codeTypeIndex);
    int defaultBoardUserMode() const;
    QVariantList codeTypeOptions(int codeType, int &selected) const;
    QVariantList codeTypeDescrOptions(int codeType, const QString &currentDescr, int &selected) const;
    // The memory position that asks the board to read a code without storing it.
    static constexpr int GhostPosition = 65535;

    // --- PIN, clock and automation add (jzkconnect_pin.cpp) ---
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
    static constexpr int MaxPassword = 9999;

    // --- timers and special days (jzkconnect_timers.cpp) ---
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

    // --- firmware files (jzkconnect_firmware.cpp) ---
    Q_INVOKABLE int createUpgradeFilesModel(const QString &board);
    Q_INVOKABLE void webClientFWUpgrLoadFile(int automationId, const QString &fileNamePath);
    Q_INVOKABLE void webClientFWUpgrLoadFile(int automationId, const QString &boardAlias, const QString &fileName);
    // The back end reads firmware files by bare name from its own folder: the chosen file is
    // copied there (written whole) unless it lies there already, then loaded by its name. False,
    // and nothing sent, for a name that is no firmware file name or a copy that failed.
    Q_INVOKABLE bool webClientFWUpgrLoadChosenFile(int automationId, const QString &filePath);

    // --- forms built in code (jzkconnect_forms.cpp) ---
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

protected:
    // --- request envelope, for every request of the facade ---
    // automationId travels with the request as its second message id (none when negative), so an
    // answer that arrives after the user switched automation can be told apart.
    void sendGet(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                 const QString &msgId, int automationId = -1);
    void sendPost(const QString &path, const QString &category, const JzkRequest::ParamList &params,
                  const QVariantMap &body, const QString &msgId, int automationId = -1);
    // The "&lang=" value: the language of the client settings.
    QString requestLanguage() const;
    static JzkRequest::Param idParam(int automationId);
    // "&id=" and "&lang=", the start of most requests about one automation.
    JzkRequest::ParamList idAndLanguage(int automationId) const;
    // The JSON text of a POST body: indented, keys sorted, as the back end reads it.
    static QString postBodyText(const QVariantMap &body);

    // --- answers ---
    void parseWebClientAnswer(const QString &text, const QString &msgId, const QString &msgId2);
    bool processWebClientAnswer(const QVariantMap &answer, const QString &msgId, const QString &msgId2);
    // The answer kinds of the board users, PIN, clock, timers and firmware continue the dispatch
    // here: true when msgId was one of theirs (success then holds the flag).
    bool processMoreAnswers(const QVariantMap &answer, const QString &msgId, bool &success);
    bool fillSettingListModel(SettingListModel *model, const QVariantMap &answer, const QString &key);
    // The answer of an export of the settings (its own message id, see webClientGetAutomationProperties).
    void exportPropertiesAnswer(const QVariantMap &answer, bool ok);
    // Sends the settings read whose answer is written as the board's exported configuration.
    void sendExportPropertiesRequest(int automationId, const QString &fileName, const QString &board);
    // A request that failed in transport: a batch step or a board read then counts as failed.
    void onRequestTransportError(const QString &msgId);
    // Whether a reboot after the last firmware upload may still be asked for (only once).
    bool mayRequestFwReboot();
    // The copy of a chosen firmware file made for the back end goes once its upload has ended:
    // the load refused or lost, or a state after the load that is no longer sending.
    void firmwareLoadEnded(bool loaded);
    void firmwareStateAnswered(int status);
    void removeFirmwareCopy();
    void addUserAnswer(const QVariantMap &answer, bool ok, bool &success);
    void acquireUserAnswer(const QVariantMap &answer, const QString &msgId, bool ok, bool &success);
    void passwordReadAnswer(const QVariantMap &answer, bool ok, bool &success);
    void createBoardUsersSearchModel();
    void createBoardPasswordManModel();
    void createExportConfigModel();
    void refreshSerialPortSetting();
    void resetPendingBoardUserModify();
    void finishAddBoardUsersToDevice(bool ok);
    // Refuses a request before it is sent: its answer signal comes with false once the caller returned.
    void refuseRequest(const char *why, std::function<void()> answer);
    // A POST to "/jzks.json" of a category with "&id=" and "&lang="; actionId (when given) goes
    // into the body as "action_id".
    void sendJzksPost(const QString &category, int automationId, const char *actionId, QVariantMap body,
                      const char *msgId);
    void sendBoardUsersPost(int automationId, const char *actionId, QVariantMap body, const char *msgId);
    bool applyProperties(const QVariantMap &answer, bool markToBeSaved);

    // Ends a running board-user batch add (the back end is going away under it); emits its end
    // with false when one was running.
    void abortBoardUserBatch();

private:
    void createModels();
    void deleteModels();
    void createTimers();
    QTimer *createPollTimer(void (JZKConnect::*tick)());
    // what: the request's name in the log lines.
    void startPolling(QTimer *timer, int automationId, int period, void (JZKConnect::*tick)(), const char *what);
    void stopPolling(QTimer *timer, const char *what);
    // The timer's automation; negative (and a warning) when it has none.
    int polledAutomation(QTimer *timer, const char *what) const;
    // Whether a request may go out now: only while the client aims at the back end this facade
    // runs. Otherwise the request is answered at once with a connection-refused error.
    bool mayReachBackend(const QString &msgId, const QString &msgId2);
    // The one place that decides where the client sends: the loopback address and the port the
    // back end started here listens on (listeningPort), or nowhere (0) while none listens. The
    // client settings' address and port never choose: another program may listen there.
    void aimClientAtBackend(quint16 listeningPort);
    void versionCheck(const QString &version);
    bool answerIsForOtherAutomation(const QString &msgId, const QString &msgId2) const;

protected:
    // --- folders (set before anything else) ---
    QString m_dataDir;
    QString m_filesDir;
    QString m_exportedConfigsDir;
    QStringList m_extraSerialPorts;
    QString m_usersListsDir;
    QString m_docsDir;
    QString m_firmwaresDir;

    OrbilinkServicesClient *m_cloudClient = nullptr;
    WebServer *m_webServer = nullptr;
    WebServices *m_webServices = nullptr;
    WebClient *m_webClient = nullptr;
    QTimer *m_stateRequestTimer = nullptr;
    QTimer *m_maneveursRequestTimer = nullptr;
    QTimer *m_errorRequestTimer = nullptr;
    QTimer *m_fwUpgradeStateRequestTimer = nullptr;
    SerialDeviceWatcher *m_serialEnumerator = nullptr;

    // --- properties ---
    int m_currAutomationId = -1;
    int m_currRealSupportedAutomationIndex = -1;
    QString m_currNewUsersListName;
    int m_currBoardUserIndex = -1;
    int m_currTimerIndex = -1;
    int m_currTimerSDIndex = -1;

    // --- board-user batch add ---
    int m_batchAddIndex = -1;
    bool m_batchAddRunning = false;
    bool m_batchAddQrCodes = false;
    QVariantMap m_batchAddValues;
    BoardUserListModel *m_batchAddSourceModel = nullptr;
    QString m_batchAddPendingCode;
    // The add request a batch had under way when the batch was ended from outside (a stop of
    // the back end): its answer belongs to no batch and must not end one a second time.
    bool m_batchAddAnswerAbandoned = false;

    int m_currAutomationPasswordEnabled = -1;
    int m_currAutomationPassword = -1;

    // --- pending export of a configuration ---
    bool m_exportResponse = false;
    QString m_exportResponseFileName;
    QString m_exportResponseBoard;

    // --- values of the last modify requests, applied on their answers ---
    int m_pendingBoardUserPosition = -1;
    int m_pendingBoardUserState = -1;
    int m_pendingBoardUserCodeType = -1;
    QString m_pendingBoardUserCodeTypeDescr;
    int m_pendingBoardUserMode = -1;
    QString m_pendingBoardUserCode;
    QString m_pendingBoardUserName;
    int m_pendingTimerModify[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int m_pendingSDModify[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool m_ghostAcquirePending = false;
    // Set once a reboot was asked for after the last firmware upload.
    bool m_fwRebootRequested = false;
    QString m_firmwareCopy;          // the copy made of the chosen file, "" none
    bool m_firmwareCopyLoaded = false; // its load was taken: the state polls tell its end

    bool m_activatedOnce = false;
    bool m_shutDown = false;

    // --- models, in the order they are made ---
    AutomationListModel *m_automationListModel = nullptr;
    AutomationListModel *m_jzkSupportedAutomationClassListModel = nullptr;
    QSortFilterProxyModel *m_jzkSupportedAutomationClassListProxyModel = nullptr;
    SupportedAutomationListModel *m_supportedAutomationListModel = nullptr;
    QSortFilterProxyModel *m_supportedAutomationListProxyModel = nullptr;
    SettingCategoryListModel *m_settingCategoryListModel = nullptr;
    BoardUserListModel *m_boardUserListModel = nullptr;
    BoardUserListProxyModel *m_boardUserListProxyModel = nullptr;
    BoardUserListModel *m_qrcTmpBoardUserListModel = nullptr;
    BoardUserListModel *m_qrcBoardUserListModel = nullptr;
    SettingListModel *m_boardUsersAddModifyListModel = nullptr;
    TimerListModel *m_timersListModel = nullptr;
    SettingListModel *m_timersAddModifyListModel = nullptr;
    TimerSDListModel *m_timersSDListModel = nullptr;
    SettingListModel *m_timersSDAddModifyListModel = nullptr;
    SettingListModel *m_courseSettingListModel = nullptr;
    SettingListModel *m_timesSettingListModel = nullptr;
    SettingListModel *m_settingsSettingListModel = nullptr;
    SettingListModel *m_serviceSettingListModel = nullptr;
    SettingListModel *m_modeSettingListModel = nullptr;
    SettingListModel *m_outputsSettingListModel = nullptr;
    SettingListModel *m_safetySettingListModel = nullptr;
    SettingListModel *m_commandInputsSettingListModel = nullptr;
    SettingListModel *m_lightSignalsSettingListModel = nullptr;
    SettingListModel *m_appSettingsListModel = nullptr;
    CommandListModel *m_commandListModel = nullptr;
    SettingListModel *m_exportConfigListModel = nullptr;
    SettingListModel *m_importConfigListModel = nullptr;
    SettingListModel *m_boardUsersListListModel = nullptr;
    SettingListModel *m_boardPasswordManListModel = nullptr;
    SettingListModel *m_boardUsersSearchListModel = nullptr;
    FeatureListModel *m_featuresListModel = nullptr;
    UpgradeFileListModel *m_upgradeFilesListModel = nullptr;
    InputListModel *m_safetyInputsListModel = nullptr;
    InputListModel *m_commandInputsListModel = nullptr;
    ErrorListModel *m_errorsListModel = nullptr;
    ManeveurListModel *m_maneveursListModel = nullptr;

    AppSettings *m_appSettings = nullptr;
};

// Registers the C++ types the pages use: the QR-code library's, the models (known to the engine,
// not creatable), and the uncreatable types whose enumerations the pages name.
void registerQmlTypes();
