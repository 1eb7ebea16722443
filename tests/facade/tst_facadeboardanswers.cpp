// The answers of the board-user, PIN, clock, timer and firmware requests: what reaches the
// models, the values kept for them, and the signals in their order.
#include "boarduserlistmodel.h"
#include "facaderig.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "settinglistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>

using Invoke = std::function<void(JZKConnect &)>;
// Test data columns hold QVariants, so a setup function can stand in a table only once its type is
// known to QMetaType. The macro specializes a global template and therefore stays outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(Invoke)

namespace {

using ModelOf = std::function<QAbstractItemModel *(JZKConnect &)>;

// Maps the first part of a probe name to a getter, not to a model, so the map holds no pointer
// into a facade that a later row replaces. init() also walks this map: an entry added here can be
// probed and gets a model tester as well.
const QMap<QString, ModelOf> &models()
{
    // Built on the first call and shared by all rows; the lambdas capture nothing, so they stay
    // valid from one facade to the next.
    static const QMap<QString, ModelOf> map = {
        {"users", [](JZKConnect &f) { return f.boardUserListModel(); }},
        {"qr", [](JZKConnect &f) { return f.qrcBoardUserListModel(); }},
        {"timers", [](JZKConnect &f) { return f.timersListModel(); }},
        {"sds", [](JZKConnect &f) { return f.timersSDListModel(); }},
        {"userForm", [](JZKConnect &f) { return f.boardUsersAddModifyListModel(); }},
        {"timerForm", [](JZKConnect &f) { return f.timersAddModifyListModel(); }},
        {"pinForm", [](JZKConnect &f) { return f.boardPasswordManListModel(); }},
    };
    return map;
}

// "model.count", "model#row.role", or a facade value: "max", "used", "timersMax", "sdMax",
// "pin", "pinEnabled".
QString probe(JZKConnect &f, const QString &what)
{
    if (what == "max")
        return QString::number(f.boardUserListModel()->maxUsers());
    if (what == "used")
        return QString::number(f.boardUserListModel()->usedUsers());
    // Two numbers share one probe, joined with a slash: a maximum of 16 with 2 used reads "16/2",
    // and "-1/-1" means that neither was set.
    if (what == "timersMax")
        return QString::number(f.timersListModel()->maxTimers()) + "/" +
               QString::number(f.timersListModel()->usedTimers());
    if (what == "sdMax")
        return QString::number(f.timersSDListModel()->maxSD()) + "/" +
               QString::number(f.timersSDListModel()->usedSD());
    if (what == "pin")
        return QString::number(f.currAutomationPassword());
    if (what == "pinEnabled")
        return QString::number(f.currAutomationPasswordEnabled());
    // The key is the text before '#' and then before '.', so "users#1.el_name" and "users.count"
    // both select "users". A name that is not in the map yields an empty std::function, and
    // calling that throws.
    return probeModel(models().value(what.section('#', 0, 0).section('.', 0, 0))(f), what);
}

// State 170, mode 1 and type 1 are the same for each user made here, so the modify rows send other
// values (0, 2, 18) to make a change visible.
QVariantMap user(int position, const char *code, const char *name = "")
{
    return {{"position", position}, {"state", 170}, {"mode", 1}, {"type", 1}, {"code", code}, {"name", name}};
}

// The positions differ from the rows (5 is row 0, 8 is row 1), so mixing up the two shows. The gap
// between them lets a user acquired at position 6 land in the middle.
void twoUsers(JZKConnect &f)
{
    f.boardUserListModel()->setBoardUsers({user(5, "0005", "Anna"), user(8, "0008", "Bruno")}, false, false);
}

// Position 3 sits in row 1. Its start hour 9 is the value the checks look for when a modify must
// not have touched it.
void twoTimers(JZKConnect &f)
{
    f.timersListModel()->setTimers({QVariantMap{{"position", 0}, {"state", 1}, {"mode", 0}, {"s_hour", 7}},
                                    QVariantMap{{"position", 3}, {"state", 1}, {"mode", 0}, {"s_hour", 9}}});
}

// The model keeps the year as two digits: 26 here, and 27 after a modify that names 2027.
void oneSD(JZKConnect &f)
{
    f.timersSDListModel()->setSD(
        {QVariantMap{{"position", 2}, {"mode", 1}, {"year", 26}, {"month", 3}, {"day", 5}}});
}

// The PIN rows check fields 0 to 2 of the PIN form, so the fixed forms have to be filled before
// the answer arrives.
void pinForm(JZKConnect &f)
{
    f.initStaticModels();
}

} // namespace

// QtTest runs init() and cleanup() around each data row, so no row sees the lists or kept values
// of the one before. answers() hands a payload straight to the facade, while modifies() and the
// lost-request test go through a loopback back end, because there the answer has to be matched to
// its request.
class TestFacadeBoardAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void modifies_data();
    void modifies();
    void modifyAnswerOfNoRequest();
    void lostModifiesNameTheirAutomation();

private:
    FacadeRig m_rig;
    // The testers have no parent and belong to this list; cleanup() deletes them while the models
    // they watch still exist.
    QList<QAbstractItemModelTester *> m_testers;
};

void TestFacadeBoardAnswers::initTestCase()
{
    FacadeRig::nameApplication();
}

void TestFacadeBoardAnswers::init()
{
    QVERIFY(m_rig.start(false)); // the requests of a setup go nowhere
    // Each model is watched for the whole row. A wrong signal order or index while an answer is
    // applied fails the running test, even where no check looks at that model.
    for (const ModelOf &model : models())
        m_testers << new QAbstractItemModelTester(model(*m_rig.facade),
                                                  QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Signals recorded while the rig was starting must not count as part of a test.
    m_rig.recorder->clear();
}

void TestFacadeBoardAnswers::cleanup()
{
    // The testers go before the rig because they refer to the facade's models. The list is cleared
    // since qDeleteAll leaves the old pointers in it, and the next cleanup() would delete them
    // again. Some tests call cleanup() themselves, so it has to work twice within one row.
    qDeleteAll(m_testers);
    m_testers.clear();
    m_rig.stop();
}

void TestFacadeBoardAnswers::answers_data()
{
    // The setup brings the facade into the state the answer meets, and the payload is the bare
    // answer, which answers() wraps in an envelope. "emitted" is the complete signal list in
    // order, each check reads "probe=expected text", and an empty warning means that the log is
    // not examined.
    QTest::addColumn<Invoke>("setup");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("warning");

    const Invoke none = [](JZKConnect &) {};
    auto row = [](const char *tag, Invoke setup, const QByteArray &payload, const char *msgId,
                  const QStringList &emitted, const QStringList &checks, const char *warning = "") {
        QTest::newRow(tag) << setup << payload << QString(msgId) << emitted << checks << QString(warning);
    };

    // The second user has position 7 but is read as row 1: rows follow the list, not the board's
    // places.
    row("all users", none,
        R"({"respcode":"ok","boardusers":[{"position":"2","state":"170","mode":"1","type":"1","code":"00aa"},
                                          {"position":"7","state":"0","mode":"2","type":"18","code":"00bb"}]})",
        "automation_bu_get_all_users", {"automationBuGetAllUsersResponse(true)"},
        {"users.count=2", "users#1.el_mem_pos=7", "users#1.el_code=00bb"});
    // A positive answer without a user array means an empty board. The setup puts two users in the
    // list first, so a count of 0 proves that they were cleared and not merely never added.
    row("all users of an empty board", twoUsers, R"({"respcode":"ok"})", "automation_bu_get_all_users",
        {"automationBuGetAllUsersResponse(true)"}, {"users.count=0"});
    // The respcode decides before the array does: the empty array of a refusal must not wipe the
    // two users already shown.
    row("all users refused", twoUsers, R"({"respcode":"fail","boardusers":[]})",
        "automation_bu_get_all_users", {"automationBuGetAllUsersResponse(false)"}, {"users.count=2"});
    row("users info", none,
        R"({"respcode":"ok","boardusers_max":"100","boardusers_used":"3",
            "control_items":[{"id":"0","name":"mode","type":"combo","descr":"Mode","edit":"true","value":"1",
                              "items":[{"id":"1","name":"Step"},{"id":"2","name":"Pulse"}]}]})",
        "automation_bu_get_users_info", {"automationBuGetUsersInfoResponse(true)"},
        {"max=100", "used=3", "userForm.count=1", "userForm#0.el_name=mode"});
    // The maximum is kept although the answer as a whole fails: max becomes 100, used stays -1 and
    // the response says false.
    row("users info without the used count", none, R"({"respcode":"ok","boardusers_max":"100"})",
        "automation_bu_get_users_info", {"automationBuGetUsersInfoResponse(false)"}, {"max=100", "used=-1"},
        "[JZKConnect]: WARNING Cannot parse BU get users info (used)");
    row("remove all", none, R"({"respcode":"ok"})", "automation_bu_remove_all_users",
        {"automationBuRemoveAllUsersResponse(true)"}, {});
    // "deny" is treated as a refusal just like "fail".
    row("remove selected", none, R"({"respcode":"deny"})", "automation_bu_remove_selected_users",
        {"automationBuRemoveSelectedUsersResponse(false)"}, {});
    row("remove one", none, R"({"respcode":"ok"})", "automation_bu_remove_user",
        {"automationBuRemoveUserResponse(true)"}, {});
    // The answer brings no name; "Carla" comes from the request and is joined to the user that
    // arrives. Position 6 sorts between 5 and 8, so the signal reports row 1 as its last argument,
    // and -1 in the middle says that no stored place was found.
    row("acquire into a free place",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUAcquireUser(1, 1, "Carla");
        },
        R"({"respcode":"ok","boardusers":[{"position":"6","state":"170","mode":"1","type":"1","code":"0006"}]})",
        "automation_bu_acquire_user", {"automationBuAcquireUserResponse(true,-1,1)"},
        {"users.count=3", "users#1.el_mem_pos=6", "users#1.el_name=Carla"});
    // Code 0005 is already listed at position 5, so nothing is added and Anna keeps her name. The
    // signal names the stored position 5 and gives -1 for the new row.
    row("acquire a stored code",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUAcquireUser(1, 1, "Carla");
        },
        R"({"respcode":"ok","boardusers":[{"position":"5","state":"170","mode":"1","type":"1","code":"0005"}]})",
        "automation_bu_acquire_user", {"automationBuAcquireUserResponse(true,5,-1)"},
        {"users.count=2", "users#0.el_name=Anna"});
    // A positive respcode is not enough for an acquire: without a user in the array it ends as a
    // failure.
    row("acquire, empty list", none, R"({"respcode":"ok","boardusers":[]})", "automation_bu_acquire_user",
        {"automationBuAcquireUserResponse(false,-1,-1)"}, {},
        "[JZKConnect]: WARNING Boardusers array is empty!");
    // A board that holds the code already refuses it with its position alone; a refusal
    // without a board answer lists what an earlier answer left, which names no stored code.
    row("acquire of a stored code",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUAcquireUser(1, 1, "Carla");
        },
        R"({"respcode":"fail","boardusers":[{"position":"8"}]})", "automation_bu_acquire_user",
        {"automationBuAcquireUserResponse(false,8,-1)"}, {"users.count=2", "users#1.el_name=Bruno"});
    row("acquire refused, earlier users listed", none,
        R"({"respcode":"fail","boardusers":[{"position":"2","state":"170","mode":"1","type":"1","code":"00aa"}]})",
        "automation_bu_acquire_user", {"automationBuAcquireUserResponse(false,-1,-1)"}, {"users.count=0"});
    // The ghost acquire and the acquire at a position share one message id. What selects the
    // signal is the request made before, so the setup call is needed here. A refusal with a
    // position gives type -1, an empty code and the stored place 8.
    row("ghost acquire of a stored code", [](JZKConnect &f) { f.webClientBUAcquireGhostUser(1); },
        R"({"respcode":"fail","boardusers":[{"position":"8"}]})", "automation_bu_acquire_user_at_pos",
        {"automationBuAcquireGhostUserResponse(false,-1,,8)"}, {"users.count=0"});
    // A ghost acquire only reports what was received: type 3, code 00ff and position 40 go out in
    // the signal, and the list stays empty.
    row("ghost acquire", [](JZKConnect &f) { f.webClientBUAcquireGhostUser(1); },
        R"({"respcode":"ok","boardusers":[{"position":"40","type":"3","code":"00ff"}]})",
        "automation_bu_acquire_user_at_pos", {"automationBuAcquireGhostUserResponse(true,3,00ff,40)"},
        {"users.count=0"});
    row("ghost acquire refused", [](JZKConnect &f) { f.webClientBUAcquireGhostUser(1); },
        R"({"respcode":"fail"})", "automation_bu_acquire_user_at_pos",
        {"automationBuAcquireGhostUserResponse(false,-1,,-1)"}, {});
    // This has the same message id as the ghost rows, but after this request the user does enter
    // the list, with the requested name, and the signal gives its row 0.
    row("acquire at a position", [](JZKConnect &f) { f.webClientBUAcquireUserAtPosition(1, 9, 2, "Dino"); },
        R"({"respcode":"ok","boardusers":[{"position":"9","state":"170","mode":"2","type":"1","code":"0009"}]})",
        "automation_bu_acquire_user_at_pos", {"automationBuAcquireUserResponse(true,-1,0)"},
        {"users#0.el_name=Dino"});
    // The answer says only "ok", so the new values are those kept from the request. They are
    // applied to the user at position 8, which is row 1.
    row("modify",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUModifyUser(1, 8, 0, 2, 18, "NIV", "0008", "Bea");
        },
        R"({"respcode":"ok"})", "automation_bu_modify_user", {"automationBuModifyUserResponse(true)"},
        {"users#1.el_name=Bea", "users#1.el_state=0", "users#1.el_mode=2", "users#1.el_type=18"});
    // The board agreed, but the list has no user at position 9. The response turns false and no
    // user is added in its place.
    row(
        "modify a missing place",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUModifyUser(1, 9, 0, 2, 18, "", "9", "X");
        },
        R"({"respcode":"ok"})", "automation_bu_modify_user", {"automationBuModifyUserResponse(false)"},
        {"users.count=2"}, "[JZKConnect]: Cannot update user in local model at mem position 9");
    row("modify refused",
        [](JZKConnect &f) {
            twoUsers(f);
            f.webClientBUModifyUser(1, 8, 0, 2, 18, "", "0008", "Bea");
        },
        R"({"respcode":"fail"})", "automation_bu_modify_user", {"automationBuModifyUserResponse(false)"},
        {"users#1.el_name=Bruno"});
    // The change signals precede the response, so a page that reacts to the response already reads
    // the new PIN. The enabled flag fills field 0 and decides whether fields 1 and 2 can be
    // edited.
    row("PIN read", pinForm, R"({"respcode":"ok","password":"1234","enabled":"1"})", "automation_passwd_read",
        {"currAutomationPasswordChanged()", "currAutomationPasswordEnabledChanged()",
         "automationPasswordReadResponse(true)"},
        {"pin=1234", "pinEnabled=1", "pinForm#0.el_value=1", "pinForm#1.el_edit=true",
         "pinForm#2.el_edit=true"});
    // The flag is taken even though the PIN is missing: the two fields are locked and both change
    // signals are sent, yet the response is false and the PIN reads -1.
    row("PIN read, off and no PIN", pinForm, R"({"respcode":"ok","enabled":"0"})", "automation_passwd_read",
        {"currAutomationPasswordChanged()", "currAutomationPasswordEnabledChanged()",
         "automationPasswordReadResponse(false)"},
        {"pin=-1", "pinEnabled=0", "pinForm#1.el_edit=false", "pinForm#2.el_edit=false"},
        "[JZKConnect]: WARNING Cannot parse password");
    // A refusal that carries a password must not store it, and no change signal is sent.
    row("PIN read refused", pinForm, R"({"respcode":"fail","password":"1234"})", "automation_passwd_read",
        {"automationPasswordReadResponse(false)"}, {"pin=-1"});
    row("PIN write", none, R"({"respcode":"ok"})", "automation_passwd_write",
        {"automationPasswordWriteResponse(true)"}, {});
    row("clock write", none, R"({"respcode":"fail"})", "automation_clock_write",
        {"automationClockWriteResponse(false)"}, {});
    // Here control_items is a single object, where the users info has an array; it still has to
    // give one form row.
    row("timers info", none,
        R"({"respcode":"ok","timers_max":"16","timers_used":"2","control_items":{"id":"0","name":"mode","type":"combo",
            "descr":"Out","edit":"true","value":"0","items":[{"id":"0","name":"A"}]}})",
        "automation_timers_get_timers_info", {"automationTimersGetTimersInfoResponse(true)"},
        {"timersMax=16/2", "timerForm.count=1", "timerForm#0.el_name=mode"});
    row("timers info without counts", none, R"({"respcode":"ok"})", "automation_timers_get_timers_info",
        {"automationTimersGetTimersInfoResponse(false)"}, {"timersMax=-1/-1"},
        "[JZKConnect]: WARNING Cannot parse timers control items");
    // As with the users, a positive answer without the array empties the list, here of two timers.
    row("no timers on the board", twoTimers, R"({"respcode":"ok"})", "automation_timers_get_all_timers",
        {"automationTimersGetAllTimersResponse(true)"}, {"timers.count=0"});
    row("no special days on the board", oneSD, R"({"respcode":"ok"})", "automation_timers_get_all_sd",
        {"automationTimersGetAllSDResponse(true)"}, {"sds.count=0"});
    row("all timers refused", twoTimers, R"({"respcode":"fail"})", "automation_timers_get_all_timers",
        {"automationTimersGetAllTimersResponse(false)"}, {"timers.count=2"});
    row("all timers", none,
        R"({"respcode":"ok","timers":[{"position":"1","state":"1","mode":"0","s_hour":"7"}]})",
        "automation_timers_get_all_timers", {"automationTimersGetAllTimersResponse(true)"},
        {"timers.count=1", "timers#0.el_shour=7"});
    row("add timer", none, R"({"respcode":"ok","timers":[{"position":"11"}]})", "automation_timers_add_timer",
        {"automationTimersAddTimerResponse(true,11)"}, {});
    row("add timer, empty list", none, R"({"respcode":"ok","timers":[]})", "automation_timers_add_timer",
        {"automationTimersAddTimerResponse(false,-1)"}, {}, "[JZKConnect]: WARNING Timers array is empty!");
    // The position in a refusal is ignored: the signal carries -1 and not 11.
    row("add timer refused", none, R"({"respcode":"fail","timers":[{"position":"11"}]})",
        "automation_timers_add_timer", {"automationTimersAddTimerResponse(false,-1)"}, {});
    row("remove all timers", none, R"({"respcode":"ok"})", "automation_timers_remove_all_timers",
        {"automationTimersRemoveAllTimersResponse(true)"}, {});
    row("remove timer", none, R"({"respcode":"ok"})", "automation_timers_remove_timer",
        {"automationTimersRemoveTimerResponse(true)"}, {});
    // Unlike the timers info, this answer succeeds without control items.
    row("SD info", none, R"({"respcode":"ok","sd_max":"16","sd_used":"1"})", "automation_timers_get_sd_info",
        {"automationTimersGetSDInfoResponse(true)"}, {"sdMax=16/1"});
    row("all SD", none,
        R"({"respcode":"ok","sds":[{"position":"2","mode":"1","year":"26","month":"3","day":"5"}]})",
        "automation_timers_get_all_sd", {"automationTimersGetAllSDResponse(true)"},
        {"sds.count=1", "sds#0.el_year=26"});
    row("add SD", none, R"({"respcode":"ok","sds":[{"position":"4"}]})", "automation_timers_add_sd",
        {"automationTimersAddSDResponse(true,4)"}, {});
    row("add SD without list", none, R"({"respcode":"ok"})", "automation_timers_add_sd",
        {"automationTimersAddSDResponse(false,-1)"}, {}, "[JZKConnect]: WARNING Cannot parse SD add timer");
    row("remove all SD", none, R"({"respcode":"ok"})", "automation_timers_remove_all_sd",
        {"automationTimersRemoveAllSDResponse(true)"}, {});
    row("remove SD", none, R"({"respcode":"ok"})", "automation_timers_remove_sd",
        {"automationTimersRemoveSDResponse(true)"}, {});
    row("upgrade state", none, R"({"respcode":"ok","status":"1","progress":"40","error_code":"0"})",
        "automation_fwupgr_get_state", {"automationFwUpgrGetStateResponse(true,1,40,0)"}, {});
    // The status and progress of a refusal are not passed on; the signal carries -20, -1 and -20
    // in place of 1, 40 and an error code.
    row("upgrade state refused", none, R"({"respcode":"fail","status":"1","progress":"40"})",
        "automation_fwupgr_get_state", {"automationFwUpgrGetStateResponse(false,-20,-1,-20)"}, {});
    row("upgrade load", none, R"({"respcode":"ok"})", "automation_fwupgr_load_file",
        {"automationFwUpgrLoadFileResponse(true)"}, {});
    row("upgrade reboot", none, R"({"respcode":"ok"})", "automation_fwupgr_reboot_device",
        {"automationFwUpgrRebootDeviceResponse(true)"}, {});
    row("upgrade abort", none, R"({"respcode":"deny"})", "automation_fwupgr_abort",
        {"automationFwUpgrAbortResponse(false)"}, {});
    row("get user: no signal", none, R"({"respcode":"ok"})", "automation_bu_get_user", {}, {});
    // An add answer always counts as a batch step. With no batch running there is no user to take
    // a code from, so the code is empty, and the attempt to go on finds no list and ends the batch
    // with false.
    row("add user outside a batch", none, R"({"respcode":"ok","boardusers":[{"position":"3"}]})",
        "automation_bu_add_user",
        {"automationBuAddUserResponse(true,,3)", "automationBuAddAllUsersResponse(false)"}, {},
        "[JZKConnect]: addNextBoardUserToDevice, NULL model!");
    // A failed add sends its own response first, with position -1, and the end of the batch
    // follows it.
    row("failed add outside a batch", none, R"({"respcode":"fail"})", "automation_bu_add_user",
        {"automationBuAddUserResponse(false,,-1)", "automationBuAddAllUsersResponse(false)"}, {});
}

void TestFacadeBoardAnswers::answers()
{
    QFETCH(Invoke, setup);
    QFETCH(QByteArray, payload);
    QFETCH(QString, msgId);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, checks);
    QFETCH(QString, warning);
    setup(*m_rig.facade);
    // The requests made by the setup are dropped so that their own replies cannot mix with the
    // answer under test. The values kept for user acquires and modifies survive this, which the
    // rows above rely on; those of timer and special day modifies do not, so these are tested in
    // modifies().
    m_rig.facade->webClientAbortAllRequests();
    m_rig.recorder->clear();
    // Capturing starts after the setup, so a warning found below comes from handling the answer.
    LogCapture log;
    // The answer enters where a network reply would, with its message id and the automation as
    // text, so no back end takes part.
    m_rig.facade->webClientDataReady(FakeBackend::envelope(payload), msgId, "1");
    // A batch step follows its answer once the event loop runs.
    QTRY_COMPARE(m_rig.recorder->texts({"webClientReplyError"}), emitted);
    // The text is split at its first '=': "users#1.el_name=Carla" probes "users#1.el_name" and
    // expects "Carla".
    for (const QString &check : checks)
        QCOMPARE(probe(*m_rig.facade, check.section('=', 0, 0)), check.section('=', 1));
    if (!warning.isEmpty())
        QVERIFY2(log.contains(QtWarningMsg, warning), qPrintable(log.texts().join('\n')));
}

// Modifies answered by a back end that takes them: each answer applies the values of its own
// request to the place it names, also with two sent before the first answer came.
void TestFacadeBoardAnswers::modifies_data()
{
    // There is no payload column: the back end answers each request with the same "ok", so the
    // values that reach a model can come only from the request.
    QTest::addColumn<Invoke>("setup");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("warning");

    const QString timerOk = "automationTimersModifyTimerResponse(true)";
    // The times are split into numbers, so "07:05" is checked as hour 7 and minute 5, without the
    // leading zeros. Position 3 is row 1.
    QTest::newRow("timer") << Invoke([](JZKConnect &f) {
        twoTimers(f);
        f.webClientTimersModifyTimer(1, 3, 0, 2, "07:05", "18:30", 129);
    }) << QStringList{timerOk}
       << QStringList{"timers#1.el_shour=7", "timers#1.el_smin=5", "timers#1.el_emin=30",
                      "timers#1.el_wmask=129", "timers#1.el_mode=2"}
       << QString();
    // No timer has position 4, so the board's "ok" still ends in a false response, and row 1 keeps
    // hour 9.
    QTest::newRow("missing timer") << Invoke([](JZKConnect &f) {
        twoTimers(f);
        f.webClientTimersModifyTimer(1, 4, 0, 2, "07:05", "18:30", 129);
    }) << QStringList{"automationTimersModifyTimerResponse(false)"} << QStringList{"timers#1.el_shour=9"}
       << "[JZKConnect]: Cannot update timer in local model at mem position 4";
    // Both requests leave before the event loop can deliver an answer, and the two answers are
    // alike. Had the second request replaced the kept values of the first, position 0 would end up
    // with hour 8 instead of 6.
    QTest::newRow("two timers in flight") << Invoke([](JZKConnect &f) {
        twoTimers(f);
        f.webClientTimersModifyTimer(1, 0, 1, 2, "06:10", "07:20", 3);
        f.webClientTimersModifyTimer(1, 3, 0, 1, "08:30", "09:40", 5);
    }) << QStringList{timerOk, timerOk}
       << QStringList{"timers#0.el_shour=6", "timers#0.el_smin=10", "timers#0.el_mode=2", "timers#0.el_wmask=3",
                      "timers#1.el_shour=8", "timers#1.el_smin=30", "timers#1.el_mode=1", "timers#1.el_wmask=5"}
       << QString();

    const QString sdOk = "automationTimersModifySDResponse(true)";
    // The date is read as day/month/year and the year is reduced to two digits: "24/12/2027" gives
    // 24, 12 and 27.
    QTest::newRow("special day") << Invoke([](JZKConnect &f) {
        oneSD(f);
        f.webClientTimersModifySD(1, 2, 2, "24/12/2027", "08:00", "12:15");
    }) << QStringList{sdOk}
       << QStringList{"sds#0.el_year=27", "sds#0.el_month=12", "sds#0.el_day=24", "sds#0.el_mode=2",
                      "sds#0.el_emin=15"}
       << QString();
    QTest::newRow("missing special day") << Invoke([](JZKConnect &f) {
        oneSD(f);
        f.webClientTimersModifySD(1, 3, 2, "24/12/2027", "08:00", "12:15");
    }) << QStringList{"automationTimersModifySDResponse(false)"} << QStringList{"sds#0.el_year=26"}
       << "[JZKConnect]: Cannot update SD in local model at mem position 3";
    // The same overlap for special days, with a date that has no leading zeros: "1/1/2028" gives
    // 1, 1 and 28.
    QTest::newRow("two special days in flight") << Invoke([](JZKConnect &f) {
        f.timersSDListModel()->setSD(
            {QVariantMap{{"position", 2}, {"mode", 1}, {"year", 26}, {"month", 3}, {"day", 5}},
             QVariantMap{{"position", 6}, {"mode", 1}, {"year", 26}, {"month", 4}, {"day", 7}}});
        f.webClientTimersModifySD(1, 2, 2, "24/12/2027", "08:00", "12:15");
        f.webClientTimersModifySD(1, 6, 0, "1/1/2028", "09:00", "10:45");
    }) << QStringList{sdOk, sdOk}
       << QStringList{"sds#0.el_year=27", "sds#0.el_month=12", "sds#0.el_day=24", "sds#0.el_mode=2",
                      "sds#1.el_year=28", "sds#1.el_month=1", "sds#1.el_day=1", "sds#1.el_mode=0",
                      "sds#1.el_emin=45"}
       << QString();
}

void TestFacadeBoardAnswers::modifies()
{
    QFETCH(Invoke, setup);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, checks);
    QFETCH(QString, warning);
    // init() started a rig whose requests go nowhere, so it is replaced by one with a back end.
    // Going through cleanup() also removes the testers, which watch the models of the facade being
    // replaced.
    cleanup();
    QVERIFY(m_rig.start(true));
    // The handler captures nothing, so it stays valid after this function returns, for as long as
    // the back end keeps it.
    m_rig.backend->setAnswer([](const FakeBackend::Request &) {
        return FakeBackend::Answer{200, FakeBackend::envelope(R"({"respcode":"ok"})")};
    });
    LogCapture log;
    setup(*m_rig.facade);
    // No signal is left out of this comparison, so a lost request, which would add
    // webClientReplyError, fails the row.
    QTRY_COMPARE(m_rig.recorder->texts(), emitted);
    // One request per expected response: a modify of a missing place is sent as well, and only its
    // answer finds that the place is not there.
    QCOMPARE(m_rig.backend->requests().size(), emitted.size());
    for (const QString &check : checks)
        QCOMPARE(probe(*m_rig.facade, check.section('=', 0, 0)), check.section('=', 1));
    if (!warning.isEmpty())
        QVERIFY2(log.contains(QtWarningMsg, warning), qPrintable(log.texts().join('\n')));
}

// An answer that names no request of ours (a request the facade did not send, or one whose kept
// values were dropped) updates no place.
void TestFacadeBoardAnswers::modifyAnswerOfNoRequest()
{
    twoTimers(*m_rig.facade);
    m_rig.facade->webClientTimersModifyTimer(1, 3, 0, 2, "07:05", "18:30", 129);
    // Aborting drops the values kept for this modify, so the answer delivered next belongs to no
    // request.
    m_rig.facade->webClientAbortAllRequests();
    m_rig.recorder->clear();
    m_rig.facade->webClientDataReady(FakeBackend::envelope(R"({"respcode":"ok"})"),
                                     "automation_timers_modify_timer", "1");
    QTRY_COMPARE(m_rig.recorder->texts({"webClientReplyError"}),
                 QStringList{"automationTimersModifyTimerResponse(false)"});
    // Hour 9 is the value from twoTimers(); 7 would mean that the dropped request was applied
    // after all.
    QCOMPARE(probe(*m_rig.facade, "timers#1.el_shour"), QString("9"));
}

// The number a modify's request carries for its answer stays inside the facade: the pages hear
// of a lost one with its automation alone, as of any other request.
void TestFacadeBoardAnswers::lostModifiesNameTheirAutomation()
{
    cleanup();
    QVERIFY(m_rig.start(true)); // the stand-in answers 404 to everything
    // Automation 4 differs from the positions 3 and 6 and from the automation 1 of the other
    // tests, so the number in the signal can only be the one passed here.
    m_rig.facade->webClientTimersModifyTimer(4, 3, 0, 1, "08:30", "09:40", 5);
    m_rig.facade->webClientTimersModifySD(4, 6, 0, "1/1/2028", "09:00", "10:45");
    // Exactly two emissions: each lost modify gives one error signal and no modify response
    // besides.
    QTRY_COMPARE(m_rig.recorder->emissions().size(), 2);
    QStringList lost;
    for (const SignalRecorder::Emission &e : m_rig.recorder->emissions())
        lost << e.name + ":" + e.args.at(2).toString() + "/" + e.args.at(3).toString();
    // The two failures may arrive in either order, so the texts are sorted before comparing;
    // "..._sd" comes before "..._timer".
    lost.sort();
    QCOMPARE(lost, (QStringList{"webClientReplyError:automation_timers_modify_sd/4",
                                "webClientReplyError:automation_timers_modify_timer/4"}));
}

// The models and the facade are tested without a GUI application, so the test runs where there is
// no display.
QTEST_GUILESS_MAIN(TestFacadeBoardAnswers)
#include "tst_facadeboardanswers.moc"
