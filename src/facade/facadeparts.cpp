#include "facadeparts.h"

#include "appsettings.h"
#include "datainstaller.h"
#include "jzkconnect.h"
#include "orbilinkservicesclient.h"
#include "supportedautomationlistmodel.h"
#include "webclient.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QStandardPaths>

static const char *TAG = "JZKConnect";

FacadeParts::FacadeParts(JZKConnect &q)
    : core(q), settings(core), automation(core), boardUsers(core), batch(core, boardUsers),
      userLists(core, batch.listToSend()), configFiles(core, settings), timers(core), pinClock(core),
      firmware(core), polling(core,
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

void FacadeParts::setUp(QQmlContext *context, QObject *parent)
{
    JZKConnect &q = core.q;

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

    // 6. The HTTP client to the back end.
    core.webClient = new WebClient(QStringLiteral("JZKServicesClient"), QString());
    QObject::connect(core.webClient, &WebClient::dataReady, &q, &JZKConnect::webClientDataReady);
    QObject::connect(core.webClient, &WebClient::replyError, &q, &JZKConnect::webClientReplyError);
    // Aimed at the back end once it listens.
    core.aimClientAtBackend(0);

    // 7. The cloud login client.
    cloudClient = new OrbilinkServicesClient(core.appSettings->orbilinkServicesAddress(), parent);

    // 8. The batch add of board users: each answer sends the next user; a request lost in
    // transport ends what waits for its answer (a batch step then counts as failed).
    // Queued, so that whoever follows the answers sees each one before the next step.
    QObject::connect(&q, &JZKConnect::automationBuAddUserResponse, &q, &JZKConnect::addNextBoardUserToDevice,
                     Qt::QueuedConnection);
    QObject::connect(&q, &JZKConnect::webClientReplyError, &q,
                     [this](const QString &, uint, const QString &msgId, const QString &) {
                         core.answers.dispatchFailure(msgId);
                     });

    // 9. Serial devices coming and going.
    appSettingsForm.watchSerialDevices();

    // The facade lives until the process ends: the back end's threads and the requests under way
    // must end while the event loop's objects and the process's globals still exist.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &q,
                         &JZKConnect::shutdown);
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
