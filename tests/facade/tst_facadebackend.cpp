// The facade with the real back end inside the process, talking to the board simulator: start,
// version, supported automations, an automation added and polled, a restart after the link
// settings changed, and starts that cannot succeed.
#include "automationlistmodel.h"
#include "boardsimprocess.h"
#include "facadecore.h"
#include "featurelistmodel.h"
#include "facadetest.h"
#include "httpclient.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "servicesharness.h"
#include "shareddata.h"
#include "tst_upload_files.h"
#include "webclient.h"

#include <QDir>
#include <QDomDocument>
#include <QTcpServer>
#include <QtTest>

namespace {

// A POST through the request envelope of the facade's parts, on the facade's client and
// session: its answer comes back to the facade as any of its own would.
void sendPost(JZKConnect &facade, const QString &path, const QString &category,
              const JzkRequest::ParamList &params, const QVariantMap &body, const QString &msgId,
              int automationId = -1)
{
    QObject owner;
    FacadeCore core(owner);
    core.webClient = facade.webClient();
    core.appSettings = facade.appSettings();
    core.sendPost(path, category, params, body, msgId, automationId);
}

QStringList names(const SignalRecorder &recorder)
{
    QStringList list;
    for (const SignalRecorder::Emission &e : recorder.emissions())
        list << e.name;
    return list;
}

} // namespace

class TestFacadeBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startAndVersion();
    void supportedAutomations();
    void automationAddedAndPolled();
    void firmwareVersionGatesFeatures_data();
    void firmwareVersionGatesFeatures();
    void restartAfterLinkChange();
    void startOnTakenPort();
    void startWithUnreadableConfiguration();
    void foreignListenerGetsNothing_data();
    void foreignListenerGetsNothing();
    void stopAndShutdown();
    void restartDuringFirmwareUpload();
    void firmwareLoadFileRequests_data();
    void firmwareLoadFileRequests();
    void startAfterConfigurationUpdate();
    void startTakesReadBegunAhead_data();
    void startTakesReadBegunAhead();
    void unreadableConfigurationReadAhead();

private:
    // The configuration of the harness into the facade's data folder, then the facade.
    void makeFacade();
    // The first argument of the last emission of a signal, once it came.
    bool waitFor(const QString &signal, int timeoutMs = 20000);
    bool lastResult(const QString &signal) const;

    BoardSimProcess m_sim;
    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<JZKConnect> m_facade;
    std::unique_ptr<SignalRecorder> m_signals;
    quint16 m_port = 0;
};

void TestFacadeBackend::initTestCase()
{
    QCoreApplication::setOrganizationName("Zantor");
    QCoreApplication::setApplicationName("JZKConnectApp");
    QVERIFY2(m_sim.start({"1:kora1:1", "1:kora1:2"}), qPrintable(m_sim.error()));
}

void TestFacadeBackend::init()
{
    m_services = std::make_unique<ServicesHarness>();
    m_env = std::make_unique<FacadeEnv>();
    QVERIFY(m_services->isValid() && m_env->isValid());
    m_port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(m_port, m_sim.tcpPort()));
    QVERIFY(m_services->setDevices(R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Left"/>)"));
    QVERIFY(m_env->writeSettings(m_port));
}

void TestFacadeBackend::makeFacade()
{
    QFile config(m_services->path("config.xml"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(m_env->seedFile("config.xml", config.readAll()));
    m_facade = std::make_unique<JZKConnect>(nullptr);
    m_signals = std::make_unique<SignalRecorder>(m_facade.get());
}

void TestFacadeBackend::cleanup()
{
    m_signals.reset();
    m_facade.reset();
    m_env.reset();
    m_services.reset();
}

bool TestFacadeBackend::waitFor(const QString &signal, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!names(*m_signals).contains(signal)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool TestFacadeBackend::lastResult(const QString &signal) const
{
    const auto emissions = m_signals->emissions();
    for (int i = emissions.size() - 1; i >= 0; --i) {
        if (emissions.at(i).name == signal)
            return emissions.at(i).args.value(0).toBool();
    }
    return false;
}

void TestFacadeBackend::startAndVersion()
{
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    QVERIFY(m_facade->jzkServicesRunning());
    LogCapture log;
    QVERIFY(!m_facade->startJZKServices());
    QVERIFY(log.contains(QtWarningMsg, "[JZKConnect]: WARNING, cannot start JZKServices, service seems to be already running!"));

    m_facade->webClientGetJzkVersion();
    QVERIFY(waitFor("jzkVersionResponse"));
    QVERIFY(lastResult("jzkVersionResponse"));
    QVERIFY(!names(*m_signals).contains("notCompatibleJzkVersion"));
}

void TestFacadeBackend::supportedAutomations()
{
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    m_facade->webClientGetSupportedAutomations();
    QVERIFY(waitFor("supportedAutomationsListResponse"));
    QVERIFY(lastResult("supportedAutomationsListResponse"));
    QAbstractItemModel *classes = m_facade->jzkSupportedAutomationClassListProxyModel();
    QVERIFY(classes->rowCount() > 0);
    // One row per class, ascending.
    const int role = classes->roleNames().key("el_class");
    for (int row = 1; row < classes->rowCount(); ++row)
        QVERIFY(classes->index(row - 1, 0).data(role).toInt() < classes->index(row, 0).data(role).toInt());
}

void TestFacadeBackend::automationAddedAndPolled()
{
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    sendPost(*m_facade, "/automation.json", "add_automation", {},
             {{"name", "Right"}, {"class", "1"}, {"type", "kora1"}, {"physicaladdr", "2"},
              {"logicaddr", "2"}, {"videostream", ""}},
             "automation_add");
    QVERIFY(waitFor("automationAddedResponse"));
    QVERIFY(lastResult("automationAddedResponse"));

    m_facade->webClientGetAutomations();
    QVERIFY(waitFor("automationsListResponse"));
    QVERIFY(lastResult("automationsListResponse"));
    AutomationListModel *automations = m_facade->automationListModel();
    QCOMPARE(automations->rowCount(), 2);
    const int nameRole = automations->roleNames().key("el_name");
    const int idRole = automations->roleNames().key("el_id");
    QCOMPARE(automations->index(1, 0).data(nameRole).toString(), QString("Right"));
    const int id = automations->index(1, 0).data(idRole).toInt();

    m_facade->setCurrAutomationId(id);
    m_facade->startAutomationStateRequest(id);
    QVERIFY(waitFor("automationStateResponse"));
    m_facade->stopAutomationStateRequest();
    QVERIFY(lastResult("automationStateResponse"));
    const int categoryRole = automations->roleNames().key("el_state_category");
    QVERIFY(automations->index(1, 0).data(categoryRole).toInt() >= 0);
    QCOMPARE(automations->index(0, 0).data(categoryRole).toInt(), -1);
}

void TestFacadeBackend::firmwareVersionGatesFeatures_data()
{
    // The gate's features need 1.0.0 (board users) and 1.9.0 (firmware upgrade); versions
    // whose major and minor differ show any swap of the two.
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("users");
    QTest::addColumn<bool>("fwUpgrade");
    QTest::newRow("default board") << "1.0.0" << true << false;
    QTest::newRow("major 2, minor 13") << "2.13.4" << true << true;
    QTest::newRow("major 0, minor 13") << "0.13.4" << false << false;
    QTest::newRow("minor above the needed one") << "1.10.0" << true << true;
}

// The board's version from the simulator through the back end's information answer to the
// automation's version and the features it enables.
void TestFacadeBackend::firmwareVersionGatesFeatures()
{
    QFETCH(QString, version);
    QFETCH(bool, users);
    QFETCH(bool, fwUpgrade);
    QVERIFY(m_sim.control("set 1:1 firmware " + version).startsWith("ok"));
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    m_facade->webClientGetAutomations();
    QVERIFY(waitFor("automationsListResponse"));
    m_facade->setCurrAutomationId(1);
    m_facade->webClientGetAutomationFeatures(1);
    QVERIFY(waitFor("automationGetFeaturesResponse"));
    QVERIFY(lastResult("automationGetFeaturesResponse"));
    m_facade->webClientGetAutomationState(1, 16);
    QVERIFY(waitFor("automationInformationResponse"));
    QVERIFY(lastResult("automationInformationResponse"));

    QCOMPARE(m_facade->automationListModel()->getById(1)->fwVersion(), version);
    QCOMPARE(m_facade->featuresListModel()->isFeatureSupported("users"), users);
    QCOMPARE(m_facade->featuresListModel()->isFeatureSupported("fwUpgrade"), fwUpgrade);
    QVERIFY(m_sim.control("set 1:1 firmware 1.0.0").startsWith("ok"));
}

// The link settings change through the API and take effect at the restart.
void TestFacadeBackend::restartAfterLinkChange()
{
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    m_facade->setCurrAutomationId(1);
    m_facade->webClientGetAutomationState(1);
    QVERIFY(waitFor("automationStateResponse"));
    QVERIFY(lastResult("automationStateResponse"));

    QVERIFY(m_facade->webClientSetSerialConfig("&Port=/dev/ttyJZKabsent97&Baudrate=38400"));
    QVERIFY(waitFor("setSerialConfigResponse"));
    QVERIFY(lastResult("setSerialConfigResponse"));
    QVERIFY(m_facade->webClientSetDriverConfig("&Value=serial"));
    QVERIFY(waitFor("setDriverConfigResponse"));
    QVERIFY(lastResult("setDriverConfigResponse"));
    m_facade->restartJZKServices();
    QVERIFY(m_facade->jzkServicesRunning());

    m_signals->clear();
    m_facade->webClientGetAutomationState(1);
    QVERIFY(waitFor("automationStateResponse"));
    QVERIFY(!lastResult("automationStateResponse"));

    m_signals->clear();
    QVERIFY(m_facade->webClientSetDriverConfig("&Value=net"));
    QVERIFY(waitFor("setDriverConfigResponse"));
    m_facade->restartJZKServices();
    m_facade->webClientGetAutomationState(1);
    QVERIFY(waitFor("automationStateResponse"));
    QVERIFY(lastResult("automationStateResponse"));
}

// Something else holds the port: the start fails, and nothing is sent to that listener.
void TestFacadeBackend::startOnTakenPort()
{
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost, m_port));
    makeFacade();
    LogCapture log;
    QVERIFY(!m_facade->startJZKServices());
    QVERIFY(!m_facade->jzkServicesRunning());
    QVERIFY(names(*m_signals).contains("jzkServicesStartFailed"));
    // The user is told which port and which files to check.
    const QString told = m_facade->startFailureText("port");
    QVERIFY2(told.contains(QString::number(m_port)) && told.contains("appSettings.ini")
                 && told.contains(QDir::toNativeSeparators(m_facade->filesDir() + "/config.xml")),
             qPrintable(told));

    m_signals->clear();
    m_facade->webClientGetJzkVersion();
    QVERIFY(waitFor("webClientReplyError"));
    const SignalRecorder::Emission error = m_signals->emissions().first();
    QCOMPARE(error.args.at(1).toUInt(), 1u); // connection refused
    QCOMPARE(error.args.at(2).toString(), QString("jzk_version"));
    QTest::qWait(100);
    QVERIFY(!squatter.hasPendingConnections());

    // Once the port is free the back end starts and is reached again.
    squatter.close();
    QVERIFY(m_facade->startJZKServices());
    m_signals->clear();
    m_facade->webClientGetJzkVersion();
    QVERIFY(waitFor("jzkVersionResponse"));
}

void TestFacadeBackend::startWithUnreadableConfiguration()
{
    QVERIFY(m_env->seedFile("config.xml", "<JZKServices Version=\"1.0.3\"><Properties>"));
    m_facade = std::make_unique<JZKConnect>(nullptr);
    m_signals = std::make_unique<SignalRecorder>(m_facade.get());
    LogCapture log;
    QVERIFY(!m_facade->startJZKServices());
    QVERIFY(!m_facade->jzkServicesRunning());
    QVERIFY(log.contains(QtWarningMsg, "[JZKConnect]: WARNING, cannot initialize JZKServices shared data!!"));
    QCOMPARE(m_signals->texts(), QStringList{"jzkServicesStartFailed(config)"});
    QVERIFY(m_facade->startFailureText("config").contains(QDir::toNativeSeparators(m_facade->filesDir() + "/config.xml")));
}

void TestFacadeBackend::foreignListenerGetsNothing_data()
{
    QTest::addColumn<bool>("configReadable");
    QTest::addColumn<QByteArray>("settings"); // appSettings.ini; "%1" stands for the foreign port
    QTest::addColumn<int>("foreignPort");     // where another program listens; 0: the back end's
    QTest::addColumn<bool>("starts");

    QTest::newRow("unreadable config.xml")
        << false << QByteArray("[JZKServices]\nAddress=127.0.0.1\nPort=%1\n") << 0 << false;
    // A damaged file reads as the defaults: port 9000.
    QTest::newRow("random bytes in appSettings.ini")
        << true << QByteArray::fromHex("8f3a00ff5b4a5a4b5d0d0a50ef72743dfe00c3a80a1b") << 9000 << true;
    QTest::newRow("address 127") << true << QByteArray("[JZKServices]\nAddress=127\nPort=%1\n") << -1 << true;
}

// The client talks only to the back end it runs, on the loopback address and the port that
// back end listens on, and sends nothing while none runs, whatever the client settings say.
void TestFacadeBackend::foreignListenerGetsNothing()
{
    QFETCH(bool, configReadable);
    QFETCH(QByteArray, settings);
    QFETCH(int, foreignPort);
    QFETCH(bool, starts);
    QTcpServer foreign;
    const quint16 port = foreignPort == 0 ? m_port : foreignPort < 0 ? freeLoopbackPort() : quint16(foreignPort);
    if (!foreign.listen(QHostAddress::LocalHost, port))
        QSKIP(qPrintable(QString("port %1 is taken here").arg(port)));
    QFile ini(m_env->dataDir() + "/appSettings.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QString::fromLatin1(settings).arg(port).toLatin1());
    ini.close();
    if (configReadable) {
        makeFacade();
    } else {
        QVERIFY(m_env->seedFile("config.xml", "<JZKServices Version=\"1.0.3\"><Properties>"));
        m_facade = std::make_unique<JZKConnect>(nullptr);
        m_signals = std::make_unique<SignalRecorder>(m_facade.get());
    }
    // Nothing may leave for another address in a test: the client aims nowhere, or at loopback.
    const QString host = QUrl(m_facade->webClient()->baseUrl()).host();
    QVERIFY2(host.isEmpty() || host == "127.0.0.1", qPrintable(m_facade->webClient()->baseUrl()));

    // What the program asks first, with the level-0 session id, once the start has run.
    m_facade->webClientGetJzkVersion();
    QCOMPARE(m_facade->startJZKServices(), starts);
    m_facade->webClientGetJzkVersion();
    m_facade->webClientGetAutomationState(1);
    QVERIFY(waitFor(starts ? "jzkVersionResponse" : "webClientReplyError"));
    if (starts)
        QVERIFY(lastResult("jzkVersionResponse")); // its own back end answered
    QTest::qWait(200);
    QVERIFY(!foreign.hasPendingConnections());
}

void TestFacadeBackend::stopAndShutdown()
{
    makeFacade();
    QVERIFY(m_facade->startJZKServices());
    QVERIFY(m_facade->stopJZKServices());
    LogCapture log;
    QVERIFY(!m_facade->stopJZKServices());
    QVERIFY(log.contains(QtWarningMsg, "[JZKConnect]: WARNING, cannot stop JZKServices, service already not running!"));
    m_facade->webClientGetJzkVersion();
    QVERIFY(waitFor("webClientReplyError"));

    QVERIFY(m_facade->startJZKServices());
    m_facade->startAutomationStateRequest(1);
    m_facade->shutdown();
    QVERIFY(!m_facade->jzkServicesRunning());
    QCOMPARE(m_facade->webClient()->pendingCount(), 0);
    for (QTimer *timer : m_facade->findChildren<QTimer *>()) {
        if (timer->property("automation_id").isValid())
            QVERIFY(!timer->isActive());
    }
    // After the quit nothing starts again.
    QVERIFY(!m_facade->startJZKServices());
}

// A restart while a firmware upload runs ends the upload first: the back end comes back and takes
// a new upload at once.
void TestFacadeBackend::restartDuringFirmwareUpload()
{
    makeFacade();
    QVERIFY(QDir().mkpath(m_env->dataDir() + "/firmwares"));
    QVERIFY(TestUpd::write(m_env->dataDir() + "/firmwares/gate-2.3.4.upd",
                           TestUpd::build(TestUpd::payload(60000), 0x00020304)));
    QVERIFY(m_facade->startJZKServices());
    QStringList answers;
    connect(m_facade->webClient(), &WebClient::dataReady, this,
            [&answers](const QByteArray &data, const QString &msgId) {
                if (msgId == "automation_fwupgr_load_file")
                    answers << ApiAnswer::parse(data).respcode();
            });
    auto load = [this] {
        sendPost(*m_facade, "/jzks.json", "jzk_upgrd", {{"id", "1"}, {"lang", "en-us"}, {"action_id", "1"}},
                 {{"file", "gate-2.3.4.upd"}}, "automation_fwupgr_load_file", 1);
    };
    load();
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
    QCOMPARE(answers.last(), QString("ok"));
    // The upload runs on: a second one is refused.
    load();
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 20000);
    QCOMPARE(answers.last(), QString("deny"));

    m_facade->restartJZKServices();
    QVERIFY(m_facade->jzkServicesRunning());
    load();
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3, 20000);
    QCOMPARE(answers.last(), QString("ok"));
    m_facade->stopJZKServices();
}

// The load requests that take a path or a board folder and a file name: a firmware file that
// lies in the firmware folder or one of its board folders is uploaded to the board; any other
// path, however it is spelled, sends nothing and says why.
void TestFacadeBackend::firmwareLoadFileRequests_data()
{
    QTest::addColumn<QString>("path");  // under the data folder; empty: the folder and name form
    QTest::addColumn<QString>("board"); // the board folder of that form
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("full path in the folder") << "firmwares/gate-2.3.4.upd" << "" << "" << true;
    QTest::newRow("full path in a board folder") << "firmwares/kora1/gate-2.4.0.upd" << "" << "" << true;
    QTest::newRow("board folder and name") << "" << "kora1" << "gate-2.4.0.upd" << true;
    QTest::newRow("link to a file of the folder") << "firmwares/kora1/link-in.upd" << "" << "" << true;
    QTest::newRow("path outside") << "elsewhere/gate-9.9.9.upd" << "" << "" << false;
    QTest::newRow("'..' out of the folder") << "firmwares/kora1/../../elsewhere/gate-9.9.9.upd" << "" << ""
                                            << false;
    QTest::newRow("'..' as the board folder") << "" << ".." << "gate-9.9.9.upd" << false;
    QTest::newRow("'..' in the name") << "" << "kora1" << "../../gate-9.9.9.upd" << false;
    QTest::newRow("path in the board folder") << "" << "kora1/../../elsewhere" << "gate-9.9.9.upd" << false;
    QTest::newRow("link pointing outside") << "firmwares/kora1/link-out.upd" << "" << "" << false;
    QTest::newRow("board folder linked outside") << "" << "linked" << "gate-9.9.9.upd" << false;
    QTest::newRow("no firmware file") << "firmwares/notes.txt" << "" << "" << false;
    QTest::newRow("missing file") << "" << "kora1" << "gate-0.0.1.upd" << false;
}

void TestFacadeBackend::firmwareLoadFileRequests()
{
    QFETCH(QString, path);
    QFETCH(QString, board);
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    makeFacade();
    const QString data = m_env->dataDir();
    const QByteArray firmware = TestUpd::build(TestUpd::payload(600), 0x00020304);
    QVERIFY(QDir().mkpath(data + "/firmwares/kora1") && QDir().mkpath(data + "/elsewhere"));
    for (const char *file : {"/firmwares/gate-2.3.4.upd", "/firmwares/kora1/gate-2.4.0.upd", "/firmwares/notes.txt",
                             "/elsewhere/gate-9.9.9.upd", "/gate-9.9.9.upd"})
        QVERIFY(TestUpd::write(data + file, firmware));
    QVERIFY(QFile::link(data + "/firmwares/gate-2.3.4.upd", data + "/firmwares/kora1/link-in.upd"));
    QVERIFY(QFile::link(data + "/elsewhere/gate-9.9.9.upd", data + "/firmwares/kora1/link-out.upd"));
    QVERIFY(QFile::link(data + "/elsewhere", data + "/firmwares/linked"));
    QVERIFY(m_facade->startJZKServices());

    LogCapture log;
    if (board.isEmpty())
        m_facade->webClientFWUpgrLoadFile(1, data + "/" + path);
    else
        m_facade->webClientFWUpgrLoadFile(1, board, name);
    if (!loaded) {
        QVERIFY2(!log.texts().filter("firmware file not loaded").isEmpty(), qPrintable(log.texts().join('\n')));
        QTest::qWait(200);
        QVERIFY(!names(*m_signals).contains("automationFwUpgrLoadFileResponse"));
        m_facade->stopJZKServices();
        return;
    }
    QVERIFY(waitFor("automationFwUpgrLoadFileResponse"));
    QVERIFY(lastResult("automationFwUpgrLoadFileResponse"));
    // The board receives the file whole.
    int status = 0;
    for (int i = 0; i < 500 && status != 2; ++i) {
        m_signals->clear();
        m_facade->webClientFWUpgrGetState(1);
        QVERIFY(waitFor("automationFwUpgrGetStateResponse"));
        const QVariantList args = m_signals->emissions().last().args;
        status = args.value(1).toInt();
        QVERIFY2(status == 1 || status == 2, qPrintable(QString("status %1, error %2").arg(status).arg(args.value(3).toInt())));
        if (status != 2)
            QTest::qWait(20);
    }
    QCOMPARE(status, 2);
    m_facade->stopJZKServices();
}

// An installed configuration older than the shipped one is updated at start-up: the test's
// port, link and automation come through, and the copy kept of the old file is never served.
void TestFacadeBackend::startAfterConfigurationUpdate()
{
    QVERIFY(m_services->replaceInFile("config.xml", "Version=\"1.0.4\"", "Version=\"1.0.3\""));
    makeFacade();
    QVERIFY(QFile::exists(m_facade->filesDir() + "/config.xml.bak"));
    QVERIFY(m_facade->startJZKServices());
    m_facade->webClientGetAutomations();
    QVERIFY(waitFor("automationsListResponse"));
    QVERIFY(lastResult("automationsListResponse"));
    QCOMPARE(m_facade->automationListModel()->rowCount(), 1);

    // The back end answers a file it does not serve with an empty body.
    QStringList outcomes;
    connect(m_facade->webClient(), &WebClient::dataReady, this, [&outcomes](const QByteArray &data, const QString &msgId) {
        outcomes << msgId + (data.isEmpty() ? " refused" : " served");
    });
    connect(m_facade->webClient(), &WebClient::replyError, this,
            [&outcomes](const QString &, uint, const QString &msgId) { outcomes << msgId + " refused"; });
    m_facade->webClient()->get("/config.xml.bak", "backup", "");
    m_facade->webClient()->get("/lang_en-us.xml", "language", "");
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 2, 20000);
    QVERIFY(outcomes.contains("backup refused"));
    QVERIFY(outcomes.contains("language served"));
}

void TestFacadeBackend::startTakesReadBegunAhead_data()
{
    QTest::addColumn<QString>("change"); // of config.xml, after the read begun ahead has ended
    QTest::addColumn<bool>("starts");

    QTest::newRow("files unchanged") << QString() << true;
    QTest::newRow("web-service port changed meanwhile") << QStringLiteral("port") << true;
    QTest::newRow("broken meanwhile") << QStringLiteral("broken") << false;
}

// The program reads the catalogue while its window loads; a start then serves what the folder
// holds at that moment, also when the files changed after that read.
void TestFacadeBackend::startTakesReadBegunAhead()
{
    QFETCH(QString, change);
    QFETCH(bool, starts);
    makeFacade();
    m_facade->prepareJZKServices();
    // The read ahead first stores the seed's passwords as digests, then reads; the file is
    // changed once it has read, as a window's load leaves it the time to.
    const auto clearPasswordsLeft = [this] {
        QFile file(m_facade->filesDir() + "/config.xml");
        QDomDocument config;
        return !file.open(QIODevice::ReadOnly) || !config.setContent(&file) || SharedData::hasClearPasswords(config);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!clearPasswordsLeft(), 20000);
    QTest::qWait(300);
    const quint16 port = change == QLatin1String("port") ? freeLoopbackPort() : m_port;
    if (!change.isEmpty()) {
        QFile file(m_facade->filesDir() + "/config.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray listening = "Name=\"WebServicePort\" Value=\"" + QByteArray::number(m_port) + '"';
        QVERIFY(text.contains(listening));
        text.replace(listening, change == QLatin1String("port")
                                    ? "Name=\"WebServicePort\" Value=\"" + QByteArray::number(port) + '"'
                                    : QByteArray("Name=\"WebServicePort"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        file.close();
    }
    QCOMPARE(m_facade->startJZKServices(), starts);
    if (!starts) {
        QCOMPARE(m_signals->texts(), QStringList{"jzkServicesStartFailed(config)"});
        return;
    }
    // The back end listens where the file says now.
    QCOMPARE(SharedData::instance().webServicePort(), int(port));
    m_facade->webClientGetJzkVersion();
    QVERIFY(waitFor("jzkVersionResponse"));
    QVERIFY(lastResult("jzkVersionResponse"));
}

// A configuration that cannot be read is refused by the read begun ahead: the start fails as
// without it, and the failure is reported once, by that read.
void TestFacadeBackend::unreadableConfigurationReadAhead()
{
    QVERIFY(m_env->seedFile("config.xml", "<JZKServices Version=\"1.0.3\"><Properties>"));
    m_facade = std::make_unique<JZKConnect>(nullptr);
    m_signals = std::make_unique<SignalRecorder>(m_facade.get());
    LogCapture log;
    m_facade->prepareJZKServices();
    QVERIFY(!m_facade->startJZKServices());
    QVERIFY(!m_facade->jzkServicesRunning());
    QCOMPARE(log.count("[JZKConnect]: WARNING, cannot initialize JZKServices shared data!!"), 1);
    QCOMPARE(m_signals->texts(), QStringList{"jzkServicesStartFailed(config)"});
}

QTEST_GUILESS_MAIN(TestFacadeBackend)
#include "tst_facadebackend.moc"
