#include "facadeparts.h"

#include "appsettings.h"
#include "datainstaller.h"
#include "orbilinkservicesclient.h"
#include "supportedautomationlistmodel.h"
#include "webclient.h"

#include <QQmlContext>
#include <QStandardPaths>

static const char *TAG = "JZKConnect";

FacadeParts::FacadeParts(QObject &owner)
    : core(owner), settings(core), automation(core), boardUsers(core), batch(core, boardUsers),
      userLists(core, batch.listToSend()), configFiles(core, settings), timers(core), pinClock(core),
      firmware(core), polling(core,
                              [this](PollingPart::Poll poll, int automationId) {
                                  switch (poll) {
                                  case PollingPart::State:
                                      automation.getState(automationId, -1);
                                      break;
                                  case PollingPart::Maneveurs:
                                      automation.getState(automationId, AutomationPart::StateManeveurs);
                                      break;
                                  case PollingPart::Errors:
                                      automation.getState(automationId, AutomationPart::StateErrors);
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

void FacadeParts::setUp(QQmlContext *context, QObject *parent)
{
    // 1. The models, the parts with their initial values and the polling timers, stopped: made
    // with the parts. 2. The data folder.
    core.folders.setRoot(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    qDebug("[%s]: JZK config dir path = %s, config file name = %s, data file name = %s", TAG,
           qPrintable(core.folders.filesDir), "config.xml", "data.xml");

    // 3. The client settings (the first load writes the defaults).
    core.appSettings = new AppSettings(core.folders.dataDir, nullptr);
    if (context)
        context->setContextProperty(QStringLiteral("appSettings"), core.appSettings);
    core.appSettings->load();

    // 4. The installed files.
    DataInstaller(core.folders.dataDir).install();

    // 5. The catalogue of supported automations.
    if (!core.models.supportedAutomations->loadFromResource())
        qWarning("[%s]: WARNING: Cannot get supported automations list!", TAG);

    // 6. The HTTP client to the back end (the face takes its answers); its errors go out as
    // the facade's, naming the request's automation.
    core.webClient = new WebClient(QStringLiteral("JZKServicesClient"), QString());
    QObject::connect(core.webClient, &WebClient::replyError, &core.events,
                     [this](const QString &error, uint code, const QString &msgId, const QString &msgId2) {
                         emit core.events.webClientReplyError(error, code, msgId,
                                                              AnswerTable::automationOf(msgId2));
                     });
    // Aimed at the back end once it listens.
    core.aimClientAtBackend(0);

    // 7. The cloud login client.
    cloudClient = new OrbilinkServicesClient(core.appSettings->orbilinkServicesAddress(), parent);

    // 8. Serial devices coming and going.
    appSettingsForm.watchSerialDevices();
}

FacadeParts::~FacadeParts()
{
    polling.stopAll();
    core.shutDown = true;
    delete core.webClient;
    core.webClient = nullptr;
    backend.stop();
    delete core.appSettings;
    core.appSettings = nullptr;
    delete cloudClient;
    cloudClient = nullptr;
    // Then the parts, the models last.
}

void FacadeParts::shutdown()
{
    if (core.shutDown)
        return;
    core.shutDown = true;
    polling.stopAll();
    batch.abort();
    firmware.removeCopy();
    if (core.webClient)
        core.webClient->abortAllRequests();
    if (backend.isRunning())
        backend.stop();
    else
        backend.waitForPreparation();
}
