#pragma once

#include <QString>

class FacadeCore;

// The automations, their commands, state, version, link configuration and features: the GET
// requests of the back end's API (and the automation add), with the answers that fill the
// automation, command, input, error, maneuver and feature models.
class AutomationPart
{
public:
    // The state reads of the back end's "jzk_state" by their "state_id"; without one, the
    // automation's plain state.
    enum StateId {
        StateErrors = 3,
        StateCommandInputs = 5,
        StateSafetyInputs = 6,
        StateInformation = 16,
        StateManeveurs = 18,
        StateErrorsList = 19,
    };

    explicit AutomationPart(FacadeCore &core);

    void getAutomations();
    void getSupportedAutomations();
    void getCommands(int automationId);
    void getDetail(int automationId);
    void deleteAutomation(int automationId);
    void deleteAllAutomations();
    void action(int automationId, int actionId, int outputId, int outputDuration);
    // stateId: negative for the plain state; else the state read of that id.
    void getState(int automationId, int stateId);
    void getJzkVersion(int automationId);
    bool setSerialConfig(const QString &propsStr);
    bool setDriverConfig(const QString &propsStr);
    void getFeatures(int automationId);
    void addAutomation(const QString &name, int aclass, const QString &type, int logicAddr,
                       const QString &videostream, bool single);

private:
    void addRoutes();
    // Only a back end inside this program takes link settings.
    bool isLocalBackend(const char *what) const;

    FacadeCore &m_core;
};
