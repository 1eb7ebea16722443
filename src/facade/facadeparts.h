#pragma once

#include "appsettingsform.h"
#include "automationpart.h"
#include "backendcontrol.h"
#include "boarduserbatch.h"
#include "boarduserspart.h"
#include "configfiles.h"
#include "facadecore.h"
#include "facadeforms.h"
#include "firmwarepart.h"
#include "languageqr.h"
#include "pinclock.h"
#include "pollingpart.h"
#include "settingspart.h"
#include "timerspart.h"
#include "userlistfiles.h"

class OrbilinkServicesClient;
class QObject;
class QQmlContext;

// The parts of the facade, made in this order (the models first) and each holding its own
// state; the face keeps them behind its private pointer, and passes on the signals they emit.
class FacadeParts
{
public:
    // owner: the face, as the object the parts' timers and models live with.
    explicit FacadeParts(QObject &owner);
    // Ends the polling, the requests under way and the back end, then the parts.
    ~FacadeParts();

    // The rest of the construction, in order: the data folder, the client settings (published
    // as "appSettings" in context, when given), the installed files, the supported automations,
    // the HTTP client, the cloud client (child of parent), the serial-device watcher.
    void setUp(QQmlContext *context, QObject *parent);
    // Ends everything that must not outlive the event loop.
    void shutdown();

    FacadeCore core;
    SettingsPart settings;
    AutomationPart automation;
    BoardUsersPart boardUsers;
    BoardUserBatch batch;
    UserListFiles userLists;
    ConfigFiles configFiles;
    TimersPart timers;
    PinClock pinClock;
    FirmwarePart firmware;
    PollingPart polling;
    FacadeForms forms;
    AppSettingsForm appSettingsForm;
    LanguageQr language;
    BackendControl backend;
    OrbilinkServicesClient *cloudClient = nullptr;
};
