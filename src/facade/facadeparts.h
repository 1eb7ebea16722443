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

// The parts of the facade, made in this order (the models first) and each holding its own
// state; JZKConnect keeps them behind its private pointer.
class FacadeParts
{
public:
    explicit FacadeParts(JZKConnect &q);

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
