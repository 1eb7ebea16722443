// Every GET request of the facade as the back end receives it (path, query, message ids), the
// host check of the configuration requests, and the polling timers.
#include "facaderig.h"
#include "facadetest.h"
#include "appsettings.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "webclient.h"

#include <QtTest>

#include <functional>

using Invoke = std::function<void(JZKConnect &)>;
// Lets a std::function travel through QTest's data table: addColumn and QFETCH keep each cell as a
// meta-type value. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Invoke)

namespace {

// As macros these call route() afresh wherever a row uses them, inside the data functions.
// Constants at this place would call it during static initialisation, before main has started.
#define S route("/jzks.json")
#define A route("/automation.json")
#define P route("/pages.json")

} // namespace

// Each test calls the facade in m_rig and compares what the fake back end received with the
// expected target. In this rig a finished request shows up as a webClientReplyError, so waiting
// for the error also waits for the request to have arrived. The message ids carried by that error
// tell which kind of request it was and for which automation.
class TestFacadeRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void getRequests_data();
    void getRequests();
    void configRequestsOnlyToTheLocalBackend_data();
    void configRequestsOnlyToTheLocalBackend();
    void pollingTimers_data();
    void pollingTimers();
    void pollingChangeOfAutomationAndStop();
    void pollingWithoutAutomation();

private:
    // The message ids of the requests that came back as errors, in order: "msgId/msgId2".
    QStringList errorIds() const;

    FacadeRig m_rig;
};

void TestFacadeRequests::initTestCase()
{
    FacadeRig::nameApplication();
}

// Runs before every data row as well as before every plain test, so the exact comparisons of
// targets and ids see the requests of one row. If the QVERIFY fails, QTest does not run the test
// function.
void TestFacadeRequests::init()
{
    QVERIFY(m_rig.start(true));
}

// Also runs after the configuration test, which has by then released the rig's recorder and facade
// itself.
void TestFacadeRequests::cleanup()
{
    m_rig.stop();
}

// Arguments 2 and 3 of webClientReplyError are the two message ids; the error text and code before
// them are left out. A request without an automation has an empty second id, which still leaves
// the slash: "automations_list/".
QStringList TestFacadeRequests::errorIds() const
{
    QStringList ids;
    for (const SignalRecorder::Emission &e : m_rig.recorder->emissions()) {
        if (e.name == "webClientReplyError")
            ids << e.args.at(2).toString() + "/" + e.args.at(3).toString();
    }
    return ids;
}

// QTest calls this once, before init has run for the first row. No facade of a row exists yet, so
// every lambda takes the facade as an argument and getRequests passes in the current one.
void TestFacadeRequests::getRequests_data()
{
    QTest::addColumn<Invoke>("invoke");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("ids"); // message id / second message id (the automation)

    // Passing the lambda through a parameter of type Invoke converts it. Streamed directly, it
    // would keep its own closure type and not match the column declared above.
    auto row = [](const char *tag, Invoke invoke, const QString &target, const QString &ids) {
        QTest::newRow(tag) << invoke << target << ids;
    };
    row("automations", [](JZKConnect &f) { f.webClientGetAutomations(); },
        A + "&cat=read_automations&lang=en-us", "automations_list/");
    row("supported automations", [](JZKConnect &f) { f.webClientGetSupportedAutomations(); },
        A + "&cat=supported_automations&lang=en-us", "supported_automations_list/");
    row("settings list", [](JZKConnect &f) { f.webClientGetAutomationSettingsList(3); },
        P + "&cat=jzk_menu&id=3&lang=en-us", "automation_settings_list/3");
    row("commands", [](JZKConnect &f) { f.webClientGetAutomationJZK(3); }, P + "&cat=jzk&id=3&lang=en-us",
        "automation_jzk/3");
    row("detail", [](JZKConnect &f) { f.webClientGetAutomationDetail(3); }, S + "&cat=jzk_detail&id=3&lang=en-us",
        "automation_detail/3");
    // The prepared string begins with its own ampersand, and its pairs follow the id in the order
    // given. Unlike the reading requests around it, this one carries no lang.
    row("set properties", [](JZKConnect &f) { f.webClientSetAutomationProperties(3, "&kora1_worktime=20&kora1_partial=5"); },
        S + "&cat=jzk_setproperties&id=3&kora1_worktime=20&kora1_partial=5", "automation_set_properties/3");
    row("set properties, no changes", [](JZKConnect &f) { f.webClientSetAutomationProperties(3, ""); },
        S + "&cat=jzk_setproperties&id=3", "automation_set_properties/3");
    // The string is taken apart into pairs first, then each value is encoded, so 9#x goes out as
    // 9%23x. A raw # would start a URL fragment and cut off the rest of the query.
    row("set properties, injected value", [](JZKConnect &f) { f.webClientSetAutomationProperties(3, "&a=1&id=9#x"); },
        S + "&cat=jzk_setproperties&id=3&a=1&id=9%23x", "automation_set_properties/3");
    row("get properties", [](JZKConnect &f) { f.webClientGetAutomationProperties(3); },
        S + "&cat=jzk_getproperties&id=3", "automation_get_properties/3");
    // The export sends the same query as the plain read. The two texts do not appear in it; only
    // the message id tells the answer's handler that it is for an export.
    row("get properties for export", [](JZKConnect &f) { f.webClientGetAutomationProperties(3, true, "mine", "pelix"); },
        S + "&cat=jzk_getproperties&id=3", "automation_export_properties/3");
    row("delete", [](JZKConnect &f) { f.webClientDeleteAutomation(3); }, A + "&cat=delete_automation&id=3",
        "automation_delete/3");
    row("delete all", [](JZKConnect &f) { f.webClientDeleteAllAutomations(); }, A + "&cat=delete_all_automations",
        "automation_delete_all/");
    // The first argument becomes id and the second action_id. The numbers differ so that a swap
    // would show, and the second message id must be the automation, 7.
    row("action", [](JZKConnect &f) { f.webClientAutomationAction(7, 3); }, S + "&cat=jzk_action&id=7&action_id=3",
        "automation_action/7");
    row("action on an output", [](JZKConnect &f) { f.webClientAutomationAction(7, 3, 1); },
        S + "&cat=jzk_action&id=7&action_id=3&output=1", "automation_action/7");
    row("action on an output with duration", [](JZKConnect &f) { f.webClientAutomationAction(7, 3, 1, 5); },
        S + "&cat=jzk_action&id=7&action_id=3&output=1&duration=5", "automation_action/7");
    // A duration counts only together with an output: with output -1 both parameters are dropped,
    // so the 5 does not reach the query.
    row("action with duration and no output", [](JZKConnect &f) { f.webClientAutomationAction(7, 3, -1, 5); },
        S + "&cat=jzk_action&id=7&action_id=3", "automation_action/7");
    row("state", [](JZKConnect &f) { f.webClientGetAutomationState(5); }, S + "&cat=jzk_state&id=5&lang=en-us",
        "automation_state/5");
    // The state id is appended last and only when one is given; the row before shows the query
    // without it.
    row("state 4", [](JZKConnect &f) { f.webClientGetAutomationState(5, 4); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=4", "automation_state/5");
    // This request and the ones below, down to the errors list, are all jzk_state queries that
    // differ in state_id. Each has a message id of its own, so its answer can be told from that of
    // a plain state request.
    row("error", [](JZKConnect &f) { f.webClientGetAutomationError(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=3", "automation_error/5");
    row("command inputs", [](JZKConnect &f) { f.webClientGetAutomationCommandInputs(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=5", "automation_command_inputs/5");
    row("safety inputs", [](JZKConnect &f) { f.webClientGetAutomationSafety(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=6", "automation_safety_inputs/5");
    row("information", [](JZKConnect &f) { f.webClientGetAutomationInformation(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=16", "automation_information/5");
    row("maneuvers", [](JZKConnect &f) { f.webClientGetAutomationManeveurs(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=18", "automation_maneveurs/5");
    // The general call picks the message id from the state id: 18 gives the maneuvers id, just as
    // the dedicated method does, while 4 above keeps automation_state.
    row("maneuvers by state id", [](JZKConnect &f) { f.webClientGetAutomationState(5, 18); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=18", "automation_maneveurs/5");
    row("errors list", [](JZKConnect &f) { f.webClientGetAutomationErrorsList(5); },
        S + "&cat=jzk_state&id=5&lang=en-us&state_id=19", "automation_errors_list/5");
    row("version", [](JZKConnect &f) { f.webClientGetJzkVersion(); }, S + "&cat=jzk_version", "jzk_version/");
    row("board version", [](JZKConnect &f) { f.webClientGetJzkVersion(2); }, S + "&cat=jzk_version&id=2",
        "jzk_version/2");
    // The QVERIFY returns from the lambda only, yet its failure is still recorded for the row. The
    // slashes of the device path stay unencoded in the query.
    row("serial config", [](JZKConnect &f) { QVERIFY(f.webClientSetSerialConfig("&Port=/dev/ttyUSB0&Baudrate=38400")); },
        A + "&cat=set_serialconfig&Port=/dev/ttyUSB0&Baudrate=38400", "serial_set_config/");
    row("driver config", [](JZKConnect &f) { QVERIFY(f.webClientSetDriverConfig("&Value=net")); },
        A + "&cat=set_driverconfig&Value=net", "driver_set_config/");
    row("features", [](JZKConnect &f) { f.webClientGetAutomationFeatures(4); },
        S + "&cat=jzk_getfeatures&id=4&lang=en-us", "jzk_getfeatures/4");
    // The three upgrade requests share one category and are told apart by action_id: 0 reads the
    // state, 2 reboots and 3 aborts.
    row("upgrade state", [](JZKConnect &f) { f.webClientFWUpgrGetState(4); },
        S + "&cat=jzk_upgrd&id=4&lang=en-us&action_id=0", "automation_fwupgr_get_state/4");
    row("upgrade reboot", [](JZKConnect &f) { f.webClientFWUpgrRebootDevice(4); },
        S + "&cat=jzk_upgrd&id=4&lang=en-us&action_id=2", "automation_fwupgr_reboot_device/4");
    row("upgrade abort", [](JZKConnect &f) { f.webClientFWUpgrAbort(4); },
        S + "&cat=jzk_upgrd&id=4&lang=en-us&action_id=3", "automation_fwupgr_abort/4");
    // An id of -1 is still written into the query, but the second message id becomes empty instead
    // of "-1".
    row("no automation", [](JZKConnect &f) { f.webClientGetAutomationDetail(-1); },
        S + "&cat=jzk_detail&id=-1&lang=en-us", "automation_detail/");
}

void TestFacadeRequests::getRequests()
{
    QFETCH(Invoke, invoke);
    QFETCH(QString, target);
    QFETCH(QString, ids);
    invoke(*m_rig.facade);
    // Runs the event loop until the reply has come back. By then the back end has stored the
    // request, so the checks below need no wait of their own.
    QTRY_COMPARE(errorIds().size(), 1);
    // Compares the whole list, so a second, unexpected request fails the row too. It also guards
    // the first() below, since a failed QCOMPARE leaves the function.
    QCOMPARE(m_rig.backend->targets(), QStringList{target});
    QCOMPARE(m_rig.backend->requests().first().method, QByteArray("GET"));
    QCOMPARE(errorIds(), QStringList{ids});
}

// The address is compared as written in the settings: the numeric loopback address passes, while
// the name localhost is refused although it usually means the same machine.
void TestFacadeRequests::configRequestsOnlyToTheLocalBackend_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("sent");
    QTest::newRow("loopback address") << "127.0.0.1" << true;
    QTest::newRow("localhost") << "localhost" << false;
    QTest::newRow("other host") << "192.0.2.1" << false;
}

void TestFacadeRequests::configRequestsOnlyToTheLocalBackend()
{
    QFETCH(QString, address);
    QFETCH(bool, sent);
    // The rig's recorder and facade go first, so that the facade built below is the only one at
    // work. It is created after writeSettings, when the address under test is already stored.
    m_rig.recorder.reset();
    m_rig.facade.reset();
    QVERIFY(m_rig.env->writeSettings(m_rig.backend->port(), address));
    JZKConnect facade(nullptr);
    // Nothing may leave for another address in a test.
    facade.webClient()->setBaseUrl(QString("http://127.0.0.1:%1").arg(m_rig.backend->port()));
    LogCapture log;
    QCOMPARE(facade.webClientSetSerialConfig("&Port=COM2"), sent);
    QCOMPARE(facade.webClientSetDriverConfig("&Value=net"), sent);
    // Nothing has run the event loop since the calls, so accepted requests are still pending: one
    // for the serial and one for the driver configuration. A refused call must not even create a
    // request.
    QCOMPARE(facade.webClient()->pendingCount(), sent ? 2 : 0);
    QCOMPARE(log.contains(QtWarningMsg, "[JZKConnect]: WARNING, cannot set serial config on a remote JZKServices!"), !sent);
    QCOMPARE(log.contains(QtWarningMsg, "[JZKConnect]: WARNING, cannot set driver config on a remote JZKServices!"), !sent);
}

// The periods are in milliseconds. The tick is the name of the facade's method as text, because
// pollingTimers calls it through the meta-object system.
void TestFacadeRequests::pollingTimers_data()
{
    QTest::addColumn<Invoke>("start");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QByteArray>("tick");
    QTest::newRow("state") << Invoke([](JZKConnect &f) { f.startAutomationStateRequest(5); }) << 2000
                           << S + "&cat=jzk_state&id=5&lang=en-us" << "automation_state/5" << QByteArray("sendAutomationStateRequest");
    QTest::newRow("maneuvers") << Invoke([](JZKConnect &f) { f.startAutomationManeveursRequest(5); }) << 4000
                               << S + "&cat=jzk_state&id=5&lang=en-us&state_id=18" << "automation_maneveurs/5" << QByteArray("sendAutomationManeveursRequest");
    QTest::newRow("error") << Invoke([](JZKConnect &f) { f.startAutomationErrorRequest(5); }) << 5000
                           << S + "&cat=jzk_state&id=5&lang=en-us&state_id=3" << "automation_error/5" << QByteArray("sendAutomationErrorRequest");
    QTest::newRow("upgrade") << Invoke([](JZKConnect &f) { f.startFwUpgradeStateRequest(5); }) << 2000
                             << S + "&cat=jzk_upgrd&id=5&lang=en-us&action_id=0" << "automation_fwupgr_get_state/5" << QByteArray("sendFwUpgradeStateRequest");
}

// A start sends at once, then the timer repeats with its period; its tick sends the same again.
void TestFacadeRequests::pollingTimers()
{
    QFETCH(Invoke, start);
    QFETCH(int, period);
    QFETCH(QString, target);
    QFETCH(QString, ids);
    QFETCH(QByteArray, tick);
    start(*m_rig.facade);
    // Checked before the event loop runs, so this one request comes from the start call itself and
    // not from a timer.
    QCOMPARE(m_rig.facade->webClient()->pendingCount(), 1);
    QTimer *running = nullptr;
    // The facade may own other timers; those used for polling are recognised by their dynamic
    // property automation_id, and only an active one counts.
    for (QTimer *timer : m_rig.facade->findChildren<QTimer *>()) {
        if (timer->property("automation_id").isValid() && timer->isActive())
            running = timer;
    }
    QVERIFY(running);
    QCOMPARE(running->interval(), period);
    QVERIFY(!running->isSingleShot());
    QCOMPARE(running->property("automation_id").toInt(), 5);
    QTRY_COMPARE(errorIds().size(), 1);
    QCOMPARE(m_rig.backend->targets(), QStringList{target});
    QCOMPARE(errorIds(), QStringList{ids});

    // Each period's tick sends the same request again (run here at once, not waited for).
    QVERIFY(QMetaObject::invokeMethod(m_rig.facade.get(), tick.constData()));
    // errorIds() keeps growing over the test, so two means one more reply than before. The tick
    // was called without arguments, so the id 5 in its target comes from what the facade kept at
    // the start.
    QTRY_COMPARE(errorIds().size(), 2);
    QCOMPARE(m_rig.backend->targets(), (QStringList{target, target}));
}

void TestFacadeRequests::pollingChangeOfAutomationAndStop()
{
    m_rig.facade->startAutomationManeveursRequest(5);
    // A second start without a stop moves the polling to automation 6. The request already sent
    // for 5 is not cancelled, so both replies are expected below, in the order of the starts.
    m_rig.facade->startAutomationManeveursRequest(6);
    QTimer *timer = nullptr;
    for (QTimer *t : m_rig.facade->findChildren<QTimer *>()) {
        if (t->isActive() && t->property("automation_id").isValid())
            timer = t;
    }
    QVERIFY(timer);
    QCOMPARE(timer->property("automation_id").toInt(), 6);
    QTRY_COMPARE(errorIds().size(), 2);
    QCOMPARE(errorIds(), (QStringList{"automation_maneveurs/5", "automation_maneveurs/6"}));

    LogCapture log;
    m_rig.facade->stopAutomationManeveursRequest();
    QVERIFY(!timer->isActive());
    // Stopping also resets the stored id to -1, so the timer no longer names automation 6.
    QCOMPARE(timer->property("automation_id").toInt(), -1);
    QVERIFY(log.contains(QtDebugMsg, "[JZKConnect]: STOP automation maneveurs request"));
    // Stopping a stopped timer only logs.
    m_rig.facade->stopAutomationManeveursRequest();
    // The capture covers both stops, so the count is two: the second call logs again although the
    // timer was already inactive.
    QCOMPARE(log.count("[JZKConnect]: STOP automation maneveurs request"), 2);
    QCOMPARE(m_rig.facade->webClient()->pendingCount(), 0);
}

// An id of -1 means no automation: the start logs a warning and creates no request. The stop at
// the end shows that it may follow a start that was refused.
void TestFacadeRequests::pollingWithoutAutomation()
{
    LogCapture log;
    m_rig.facade->startAutomationErrorRequest(-1);
    QVERIFY(log.contains(QtWarningMsg, "[JZKConnect]: Cannot send automation errors request as ID = -1"));
    QCOMPARE(m_rig.facade->webClient()->pendingCount(), 0);
    m_rig.facade->stopAutomationErrorRequest();
}

// The network replies and QTRY_COMPARE need an event loop, which a QCoreApplication provides
// without a display.
QTEST_GUILESS_MAIN(TestFacadeRequests)
#include "tst_facaderequests.moc"
