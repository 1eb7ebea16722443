#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The signals the parts of the facade emit for the pages: each has the name and the arguments
// of the face's signal it stands for, and the face passes each one on as its own. The parts
// emit here and never reach the face itself.
class FacadeSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Connects each signal to the face's signal of the same name and arguments; the names of
    // those the face lacks (none, while the two lists agree).
    QStringList passOnTo(QObject &face);

signals:
    void automationsListResponse(bool responseOk);
    void supportedAutomationsListResponse(bool responseOk);
    void automationJZKResponse(bool responseOk);
    void automationDetailResponse(bool responseOk);
    void automationSettingsListResponse(bool responseOk);
    void automationExportGetPropertiesResult(bool exportOk);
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
    void currBoardUserIndexChanged();
    void currAutomationPasswordEnabledChanged();
    void currAutomationPasswordChanged();
    void currTimerIndexChanged();
    void currTimerSDIndexChanged();
    void jzkServicesRestartNeeded();
    void jzkServicesStartFailed(QString reason);
    void jzkServicesRunningChanged();
};
