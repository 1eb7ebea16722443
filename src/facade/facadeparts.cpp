#include "facadeparts.h"

FacadeParts::FacadeParts(JZKConnect &q)
    : core(q), settings(core), automation(core), boardUsers(core), batch(core, boardUsers),
      userLists(core, batch.listToSend()), configFiles(core, settings), timers(core), pinClock(core),
      firmware(core),
      polling(core,
              [this](PollingPart::Poll poll, int automationId) {
                  switch (poll) {
                  case PollingPart::State:
                      automation.getState(automationId, -1);
                      break;
                  case PollingPart::Maneveurs:
                      automation.getState(automationId, 18);
                      break;
                  case PollingPart::Errors:
                      automation.getState(automationId, 3);
                      break;
                  default:
                      firmware.getState(automationId);
                      break;
                  }
              }),
      forms(core, boardUsers, configFiles), appSettingsForm(core), language(core, boardUsers),
      backend(
          core, [this] { appSettingsForm.create(); }, [this] { batch.abort(); })
{
}
