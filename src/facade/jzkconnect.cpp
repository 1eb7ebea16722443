// Construction and teardown of the facade, its models and their sections.
#include "jzkconnect.h"

#include "appsettings.h"
#include "automationlistmodel.h"
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "commandlistmodel.h"
#include "datainstaller.h"
#include "errorlistmodel.h"
#include "featurelistmodel.h"
#include "genericutils.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"
#include "orbilinkservicesclient.h"
#include "serialdevicewatcher.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"
#include "supportedautomationlistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"
#include "upgradefilelistmodel.h"
#include "webclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTimer>

static const char *TAG = "JZKConnect";

// The shipped data files live in this library's resources.
static void initFacadeResources()
{
    Q_INIT_RESOURCE(facade_files);
}

JZKConnect::JZKConnect(QQmlContext *context, QObject *parent) : QObject(parent)
{
    initFacadeResources();

    // 1. Property values, batch-add state, PIN, export and pending values: their initialisers.
    // 2. The models.
    createModels();

    // 3. The data folder.
    m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString sep = QDir::separator();
    m_filesDir = m_dataDir + sep + QStringLiteral("files");
    m_exportedConfigsDir = m_dataDir + sep + QStringLiteral("exportedConfigs");
    m_usersListsDir = m_dataDir + sep + QStringLiteral("usersLists");
    m_firmwaresDir = m_dataDir + sep + QStringLiteral("firmwares");
    m_docsDir = m_dataDir + sep + QStringLiteral("docs");
    qDebug("[%s]: JZK config dir path = %s, config file name = %s, data file name = %s", TAG,
           qPrintable(m_filesDir), "config.xml", "data.xml");

    // 4. The client settings (the first load writes the defaults).
    m_appSettings = new AppSettings(m_dataDir, nullptr);
    if (context)
        context->setContextProperty(QStringLiteral("appSettings"), m_appSettings);
    m_appSettings->load();

    // 5. The installed files.
    DataInstaller(m_dataDir).install();

    // 6. The catalogue of supported automations.
    if (!m_supportedAutomationListModel->loadFromResource())
        qWarning("[%s]: WARNING: Cannot get supported automations list!", TAG);

    // 7. The HTTP client to the back end.
    m_webClient = new WebClient(QStringLiteral("JZKServicesClient"), QString());
    connect(m_webClient, &WebClient::dataReady, this, &JZKConnect::webClientDataReady);
    connect(m_webClient, &WebClient::replyError, this, &JZKConnect::webClientReplyError);
    // Aimed at the back end once it listens.
    aimClientAtBackend(0);

    // 8. The cloud login client.
    m_cloudClient = new OrbilinkServicesClient(m_appSettings->orbilinkServicesAddress(), parent);

    // 9. The polling timers, stopped.
    createTimers();

    // 10. The batch add of board users: each answer sends the next user; a request lost in
    // transport counts as a failed step.
    // Queued, so that whoever follows the answers sees each one before the next step.
    connect(this, &JZKConnect::automationBuAddUserResponse, this, &JZKConnect::addNextBoardUserToDevice,
            Qt::QueuedConnection);
    connect(this, &JZKConnect::webClientReplyError, this,
            [this](const QString &, uint, const QString &msgId, const QString &) { onRequestTransportError(msgId); });

    // 11. Serial devices coming and going.
    m_serialEnumerator = new SerialDeviceWatcher();
    m_serialEnumerator->setEnabled(true);
    connect(m_serialEnumerator, &SerialDeviceWatcher::deviceDiscovered, this, &JZKConnect::onSerialDeviceDiscovered);
    connect(m_serialEnumerator, &SerialDeviceWatcher::deviceRemoved, this, &JZKConnect::onSerialDeviceRemoved);
    connect(m_serialEnumerator, &SerialDeviceWatcher::portsRead, this, &JZKConnect::refreshSerialPortSetting);

    // The facade lives until the process ends: the back end's threads and the requests under way
    // must end while the event loop's objects and the process's globals still exist.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &JZKConnect::shutdown);
}

JZKConnect::~JZKConnect()
{
    for (QTimer *timer : {m_stateRequestTimer, m_maneveursRequestTimer, m_errorRequestTimer,
                          m_fwUpgradeStateRequestTimer})
        timer->stop();
    m_shutDown = true;
    delete m_webClient;
    m_webClient = nullptr;
    stopJZKServices();
    delete m_appSettings;
    m_appSettings = nullptr;
    delete m_cloudClient;
    m_cloudClient = nullptr;
    deleteModels();
    delete m_stateRequestTimer;
    delete m_maneveursRequestTimer;
    delete m_errorRequestTimer;
    delete m_fwUpgradeStateRequestTimer;
    delete m_serialEnumerator;
}

void JZKConnect::createModels()
{
    m_automationListModel = new AutomationListModel();
    m_jzkSupportedAutomationClassListModel = new AutomationListModel();
    m_jzkSupportedAutomationClassListProxyModel = new QSortFilterProxyModel(this);
    m_jzkSupportedAutomationClassListProxyModel->setSourceModel(m_jzkSupportedAutomationClassListModel);
    m_jzkSupportedAutomationClassListProxyModel->setSortRole(Qt::UserRole + 1);
    m_jzkSupportedAutomationClassListProxyModel->setDynamicSortFilter(true);
    m_jzkSupportedAutomationClassListProxyModel->sort(0, Qt::AscendingOrder);
    m_supportedAutomationListModel = new SupportedAutomationListModel();
    m_supportedAutomationListProxyModel = new QSortFilterProxyModel(this);
    m_supportedAutomationListProxyModel->setSourceModel(m_supportedAutomationListModel);
    m_supportedAutomationListProxyModel->setFilterRole(Qt::UserRole + 1);
    m_supportedAutomationListProxyModel->setDynamicSortFilter(true);
    m_settingCategoryListModel = new SettingCategoryListModel();
    m_boardUserListModel = new BoardUserListModel();
    m_boardUserListProxyModel = new BoardUserListProxyModel(m_boardUserListModel);
    m_qrcTmpBoardUserListModel = new BoardUserListModel();
    m_qrcBoardUserListModel = new BoardUserListModel();
    m_boardUsersAddModifyListModel = new SettingListModel();
    m_timersListModel = new TimerListModel();
    m_timersAddModifyListModel = new SettingListModel();
    m_timersSDListModel = new TimerSDListModel();
    m_timersSDAddModifyListModel = new SettingListModel();
    m_courseSettingListModel = new SettingListModel();
    m_timesSettingListModel = new SettingListModel();
    m_settingsSettingListModel = new SettingListModel();
    m_serviceSettingListModel = new SettingListModel();
    m_modeSettingListModel = new SettingListModel();
    m_outputsSettingListModel = new SettingListModel();
    m_safetySettingListModel = new SettingListModel();
    m_commandInputsSettingListModel = new SettingListModel();
    m_lightSignalsSettingListModel = new SettingListModel();
    m_appSettingsListModel = new SettingListModel();
    m_commandListModel = new CommandListModel();
    m_exportConfigListModel = new SettingListModel();
    m_importConfigListModel = new SettingListModel();
    m_boardUsersListListModel = new SettingListModel();
    m_boardPasswordManListModel = new SettingListModel();
    m_boardUsersSearchListModel = new SettingListModel();
    m_featuresListModel = new FeatureListModel();
    m_upgradeFilesListModel = new UpgradeFileListModel();
    m_safetyInputsListModel = new InputListModel(InputListModel::SAFETY_INPUTS);
    m_commandInputsListModel = new InputListModel(InputListModel::COMMAND_INPUTS);
    m_errorsListModel = new ErrorListModel();
    m_maneveursListModel = new ManeveurListModel();

    const QList<QObject *> models = {
        m_automationListModel,          m_jzkSupportedAutomationClassListModel,
        m_jzkSupportedAutomationClassListProxyModel,
        m_supportedAutomationListModel, m_supportedAutomationListProxyModel,
        m_settingCategoryListModel,     m_boardUserListModel,
        m_boardUserListProxyModel,      m_qrcTmpBoardUserListModel,
        m_qrcBoardUserListModel,        m_boardUsersAddModifyListModel,
        m_timersListModel,              m_timersAddModifyListModel,
        m_timersSDListModel,            m_timersSDAddModifyListModel,
        m_courseSettingListModel,       m_timesSettingListModel,
        m_settingsSettingListModel,     m_serviceSettingListModel,
        m_modeSettingListModel,         m_outputsSettingListModel,
        m_safetySettingListModel,       m_commandInputsSettingListModel,
        m_lightSignalsSettingListModel, m_appSettingsListModel,
        m_commandListModel,             m_exportConfigListModel,
        m_importConfigListModel,        m_boardUsersListListModel,
        m_boardPasswordManListModel,    m_boardUsersSearchListModel,
        m_featuresListModel,            m_upgradeFilesListModel,
        m_safetyInputsListModel,        m_commandInputsListModel,
        m_errorsListModel,              m_maneveursListModel,
    };
    for (QObject *model : models)
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

void JZKConnect::deleteModels()
{
    // A proxy goes before its source model.
    delete m_automationListModel;
    delete m_jzkSupportedAutomationClassListProxyModel;
    delete m_jzkSupportedAutomationClassListModel;
    delete m_supportedAutomationListProxyModel;
    delete m_supportedAutomationListModel;
    delete m_settingCategoryListModel;
    delete m_qrcTmpBoardUserListModel;
    delete m_qrcBoardUserListModel;
    delete m_boardUserListProxyModel;
    delete m_boardUserListModel;
    delete m_timersListModel;
    delete m_timersSDListModel;
    delete m_commandListModel;
    delete m_settingsSettingListModel;
    delete m_serviceSettingListModel;
    delete m_timesSettingListModel;
    delete m_timersAddModifyListModel;
    delete m_timersSDAddModifyListModel;
    delete m_featuresListModel;
    delete m_upgradeFilesListModel;
    delete m_courseSettingListModel;
    delete m_modeSettingListModel;
    delete m_outputsSettingListModel;
    delete m_safetySettingListModel;
    delete m_commandInputsSettingListModel;
    delete m_lightSignalsSettingListModel;
    delete m_appSettingsListModel;
    delete m_exportConfigListModel;
    delete m_importConfigListModel;
    delete m_boardPasswordManListModel;
    delete m_boardUsersListListModel;
    delete m_boardUsersAddModifyListModel;
    delete m_boardUsersSearchListModel;
    delete m_safetyInputsListModel;
    delete m_commandInputsListModel;
    delete m_errorsListModel;
    delete m_maneveursListModel;
}

QList<SettingListModel *> JZKConnect::sectionModels() const
{
    return {m_courseSettingListModel, m_timesSettingListModel,  m_settingsSettingListModel,
            m_serviceSettingListModel, m_modeSettingListModel,   m_outputsSettingListModel,
            m_safetySettingListModel, m_commandInputsSettingListModel, m_lightSignalsSettingListModel};
}

const QStringList &JZKConnect::sectionKeys()
{
    static const QStringList keys = {
        QStringLiteral("course"), QStringLiteral("times"),  QStringLiteral("settings"),
        QStringLiteral("service"), QStringLiteral("mode"),  QStringLiteral("outputs"),
        QStringLiteral("safety"), QStringLiteral("command_inputs"), QStringLiteral("light_signals"),
    };
    return keys;
}
