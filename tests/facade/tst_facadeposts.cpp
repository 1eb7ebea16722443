// The POST requests of the facade as the back end receives them (target, JSON body, message
// id): board users, PIN, clock, automation add, timers and the firmware file; the requests the
// facade refuses before sending; the clock write of a given moment in winter and summer time.
#include "appsettings.h"
#include "boarduserlistmodel.h"
#include "facaderig.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "upgradefilelistmodel.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QtTest>

#include <functional>

using Invoke = std::function<void(JZKConnect &)>;
// Makes the callable a type that a test table can store, so that a row can hold a facade call and
// QFETCH can hand it back to the test.
Q_DECLARE_METATYPE(Invoke)

namespace {

// The tests append further parameters that start with an ampersand, so the text from route() is
// used as the front part of a longer target.
#define S route("/jzks.json")
#define A route("/automation.json")

// Rows at positions 3, 5 and 10 of the board's list; the given ones selected.
void boardUsers(JZKConnect &f, QList<int> selected)
{
    // The rows differ in position, code and selection alone. With {3, 10} given, positions 3 and
    // 10 are selected and 5 is not, which is what the removal of selected users has to reproduce.
    QVariantList users;
    for (int position : {3, 5, 10})
        users << QVariantMap{{"position", position},
                             {"state", 170},
                             {"mode", 1},
                             {"type", 1},
                             {"code", QString("c%1").arg(position)},
                             {"selected", selected.contains(position)}};
    f.boardUserListModel()->setBoardUsers(users, false, false);
}

// A firmware file at that place under the facade's firmware folder; its full path.
QString firmwareFile(JZKConnect &f, const QString &relative)
{
    const QString path = f.firmwaresDir() + "/" + relative;
    // The relative place may name a subfolder, as "pelix/update.upd" does, and a file cannot be
    // created in a folder that does not exist. mkpath also succeeds when the folder is already
    // there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing creates the file and leaves it empty; the tests look at its name and
    // place, not at its content. It is closed when the QFile goes out of scope.
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

// Qt Test pairs a slot with the table of the same name plus "_data", and runs init() and cleanup()
// around every row. The request counts in the tests are absolute, so they depend on this fresh
// start: a request left over from an earlier row would break them.
class TestFacadePosts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void posts_data();
    void posts();
    void refused_data();
    void refused();
    void clockOfAMoment_data();
    void clockOfAMoment();
    void pinNeverLogged();
    void rebootOncePerUpload();
    void firmwareFiles();

private:
    // One rig serves all the tests, but its facade, back end and recorder are to be used between
    // start() and stop(). The data functions run before init(), so they must not touch it.
    FacadeRig m_rig;
};

void TestFacadePosts::initTestCase()
{
    // Runs once, ahead of the first init(), so the application already has its name when a facade
    // is first started.
    FacadeRig::nameApplication();
}

void TestFacadePosts::init()
{
    // When this check fails, Qt Test does not run the test function, which is why the tests use
    // the facade pointer without checking it.
    QVERIFY(m_rig.start(true));
}

void TestFacadePosts::cleanup()
{
    m_rig.stop();
}

void TestFacadePosts::posts_data()
{
    QTest::addColumn<Invoke>("invoke");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("msgId");

    // The Invoke parameter turns each lambda into the std::function type of the first column; a
    // bare lambda streamed into the row would not match it. The lambdas take the facade as an
    // argument because none is running while the table is built.
    auto row = [](const char *tag, Invoke invoke, const QString &target, const char *body,
                  const char *msgId) {
        QTest::newRow(tag) << invoke << target << QString(body) << QString(msgId);
    };
    // The board user requests share this target, with the first argument of the call as id. They
    // are told apart by action_id in the body, so a wrong action would show up there and not in
    // the target.
    const QString bu = S + "&cat=jzk_boardusers&id=1&lang=en-us";
    row(
        "users info", [](JZKConnect &f) { f.webClientBUGetUsersInfo(1); }, bu, R"({"action_id":"0"})",
        "automation_bu_get_users_info");
    row(
        "remove all users", [](JZKConnect &f) { f.webClientBURemoveAllUsers(1); }, bu, R"({"action_id":"1"})",
        "automation_bu_remove_all_users");
    // The list is filled inside the call because the model belongs to the facade that init()
    // starts later. The positions go out as JSON numbers, unlike the other values, which are
    // strings.
    row(
        "remove selected users",
        [](JZKConnect &f) {
            boardUsers(f, {3, 10});
            f.webClientBURemoveSelectedUsers(1);
        },
        bu, R"({"action_id":"100","positions":[3,10]})", "automation_bu_remove_selected_users");
    // An empty selection is still sent, with an empty array, and is not refused or turned into the
    // removal of all users.
    row(
        "remove selected, none selected",
        [](JZKConnect &f) {
            boardUsers(f, {});
            f.webClientBURemoveSelectedUsers(1);
        },
        bu, R"({"action_id":"100","positions":[]})", "automation_bu_remove_selected_users");
    row(
        "remove user", [](JZKConnect &f) { f.webClientBURemoveUser(1, 7); }, bu,
        R"({"action_id":"2","position":"7"})", "automation_bu_remove_user");
    // The order of the arguments here is state, type, mode: 170, 2, 3 become state 170, type 2,
    // mode 3. webClientBUModifyUser takes mode before type, so values must not be copied from one
    // call to the other.
    row(
        "add user", [](JZKConnect &f) { f.webClientBUAddUser(1, 170, 2, 3, "0a1b"); }, bu,
        R"({"action_id":"3","state":"170","type":"2","mode":"3","code":"0a1b"})", "automation_bu_add_user");
    // Shares action 4 and the message id with the acquisition at a position; what sets it apart is
    // the fixed position 65535 with mode 0.
    row(
        "ghost acquire", [](JZKConnect &f) { f.webClientBUAcquireGhostUser(1); }, bu,
        R"({"action_id":"4","position":"65535","mode":"0"})", "automation_bu_acquire_user_at_pos");
    row(
        "acquire at position", [](JZKConnect &f) { f.webClientBUAcquireUserAtPosition(1, 12, 2); }, bu,
        R"({"action_id":"4","position":"12","mode":"2"})", "automation_bu_acquire_user_at_pos");
    row(
        "get user", [](JZKConnect &f) { f.webClientBUGetUser(1, 5); }, bu,
        R"({"action_id":"5","position":"5"})", "automation_bu_get_user");
    row(
        "search by code", [](JZKConnect &f) { f.webClientBUSearchUserByCode(1, 18, "00ff"); }, bu,
        R"({"action_id":"6","type":"18","code":"00ff"})", "automation_bu_search_user_by_code");
    // After the position and state come mode 2 and type 1, in that order. The texts "ARDEN" and
    // "Anna" must not appear in the body: the whole object is compared, so an extra key fails the
    // row.
    row(
        "modify user",
        [](JZKConnect &f) { f.webClientBUModifyUser(1, 4, 170, 2, 1, "ARDEN", "0a1b", "Anna"); }, bu,
        R"({"action_id":"7","position":"4","state":"170","type":"1","mode":"2","code":"0a1b"})",
        "automation_bu_modify_user");
    row(
        "acquire", [](JZKConnect &f) { f.webClientBUAcquireUser(1); }, bu, R"({"action_id":"8","mode":"0"})",
        "automation_bu_acquire_user");
    row(
        "all users", [](JZKConnect &f) { f.webClientBUGetAllUsers(1); }, bu, R"({"action_id":"9"})",
        "automation_bu_get_all_users");

    // The last argument, true, selects the category add_single_automation and its own message id.
    // The keys of the body stay the same as without it.
    row(
        "add single automation",
        [](JZKConnect &f) { f.webClientAddAutomation("Automation", 3, "pelix", 1, "", true); },
        A + "&cat=add_single_automation",
        R"({"class":"3","logicaddr":"1","name":"Automation","physicaladdr":"1","type":"pelix","videostream":""})",
        "automation_add_single");
    // The 7 shows which address the argument fills: it goes to logicaddr, while physicaladdr is 1.
    // The row above cannot show this, since both are 1 there.
    row(
        "add automation", [](JZKConnect &f) { f.webClientAddAutomation("Gate", 1, "kora1", 7, "rtsp://x"); },
        A + "&cat=add_automation",
        R"({"class":"1","logicaddr":"7","name":"Gate","physicaladdr":"1","type":"kora1","videostream":"rtsp://x"})",
        "automation_add");
    row(
        "PIN read", [](JZKConnect &f) { f.webClientPasswordRead(2); },
        S + "&cat=jzk_password&id=2&lang=en-us", R"({"action_id":"0"})", "automation_passwd_read");
    // The PIN travels as the plain number in text form, "42" and not "0042".
    row(
        "PIN write unpadded", [](JZKConnect &f) { f.webClientPasswordWrite(2, 42, 1); },
        S + "&cat=jzk_password&id=2&lang=en-us", R"({"action_id":"1","password":"42","enabled":"1"})",
        "automation_passwd_write");
    // 9999 is the highest PIN accepted; 10000 is refused in the other table. The 0 is the enabled
    // flag, not a PIN.
    row(
        "PIN write 0 and 9999", [](JZKConnect &f) { f.webClientPasswordWrite(2, 9999, 0); },
        S + "&cat=jzk_password&id=2&lang=en-us", R"({"action_id":"1","password":"9999","enabled":"0"})",
        "automation_passwd_write");
    // The ten values pass through in the order of the keys, after the id. 31 December 2026 is a
    // Thursday, hence 4 with Monday as 1.
    row(
        "clock", [](JZKConnect &f) { f.webClientClockWrite(2, 1, 0, 26, 12, 31, 4, 23, 59, 58); },
        S + "&cat=jzk_clock&id=2&lang=en-us",
        R"({"use_dst":"1","in_dst":"0","year":"26","month":"12","day":"31","dow":"4","hour":"23","min":"59","sec":"58"})",
        "automation_clock_write");

    const QString tm = S + "&cat=jzk_timers&id=3&lang=en-us";
    row(
        "timers info", [](JZKConnect &f) { f.webClientTimersGetTimersInfo(3); }, tm, R"({"action_id":"0"})",
        "automation_timers_get_timers_info");
    row(
        "add timer", [](JZKConnect &f) { f.webClientTimersAddTimer(3, 1, 2, 7, 30, 18, 5, 129); }, tm,
        R"({"action_id":"2","state":"1","mode":"2","s_hour":"7","s_min":"30","e_hour":"18","e_min":"5","w_mask":"129"})",
        "automation_timers_add_timer");
    // A text with the hour alone gives minute 0, so "7" becomes 7 and 0. An empty text gives 0 and
    // 0 and the timer is still sent.
    row(
        "add timer from texts",
        [](JZKConnect &f) { f.webClientTimersAddTimer(3, 1, 0, QString("7"), QString(""), 1); }, tm,
        R"({"action_id":"2","state":"1","mode":"0","s_hour":"7","s_min":"0","e_hour":"0","e_min":"0","w_mask":"1"})",
        "automation_timers_add_timer");
    // The texts are turned into numbers before sending, so the leading zeros go: "07:30" becomes 7
    // and 30, "18:05" becomes 18 and 5.
    row(
        "modify timer from texts",
        [](JZKConnect &f) {
            f.webClientTimersModifyTimer(3, 4, 1, 2, QString("07:30"), QString("18:05"), 3);
        },
        tm,
        R"({"action_id":"3","position":"4","state":"1","mode":"2","s_hour":"7","s_min":"30","e_hour":"18","e_min":"5","w_mask":"3"})",
        "automation_timers_modify_timer");
    // The hour and minute are taken and the 45 is dropped. Text that is no number counts as 0, so
    // "x:y" is sent as 0 and 0; a time that cannot be read does not stop the request, unlike a
    // date.
    row(
        "modify timer, seconds ignored",
        [](JZKConnect &f) {
            f.webClientTimersModifyTimer(3, 4, 1, 2, QString("12:30:45"), QString("x:y"), 3);
        },
        tm,
        R"({"action_id":"3","position":"4","state":"1","mode":"2","s_hour":"12","s_min":"30","e_hour":"0","e_min":"0","w_mask":"3"})",
        "automation_timers_modify_timer");
    row(
        "remove timer", [](JZKConnect &f) { f.webClientTimersRemoveTimer(3, 6); }, tm,
        R"({"action_id":"4","position":"6"})", "automation_timers_remove_timer");
    row(
        "remove all timers", [](JZKConnect &f) { f.webClientTimersRemoveAllTimers(3); }, tm,
        R"({"action_id":"5"})", "automation_timers_remove_all_timers");
    row(
        "SD info", [](JZKConnect &f) { f.webClientTimersGetSDInfo(3); }, tm, R"({"action_id":"6"})",
        "automation_timers_get_sd_info");
    // The date text is read as day, month, year, and the year is sent within its century:
    // "24/12/2026" becomes day 24, month 12, year 26.
    row(
        "add SD from texts",
        [](JZKConnect &f) {
            f.webClientTimersAddSD(3, 2, QString("24/12/2026"), QString("08:00"), QString("12:15"));
        },
        tm,
        R"({"action_id":"8","mode":"2","year":"26","month":"12","day":"24","s_hour":"8","s_min":"0","e_hour":"12","e_min":"15"})",
        "automation_timers_add_sd");
    // The check of the date knows leap years: year 28 stands for 2028, which has a 29 February.
    row(
        "add SD, leap day", [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, 28, 2, 29, 0, 0, 0, 0); }, tm,
        R"({"action_id":"8","mode":"1","year":"28","month":"2","day":"29","s_hour":"0","s_min":"0","e_hour":"0","e_min":"0"})",
        "automation_timers_add_sd");
    // 2099 is the last year that fits, sent as 99; 2100 is refused in the other table. The two
    // empty times are sent as zeros.
    row(
        "modify SD from texts",
        [](JZKConnect &f) {
            f.webClientTimersModifySD(3, 9, 0, QString("5/3/2099"), QString(""), QString(""));
        },
        tm,
        R"({"action_id":"9","position":"9","mode":"0","year":"99","month":"3","day":"5","s_hour":"0","s_min":"0","e_hour":"0","e_min":"0"})",
        "automation_timers_modify_sd");
    row(
        "remove SD", [](JZKConnect &f) { f.webClientTimersRemoveSD(3, 2); }, tm,
        R"({"action_id":"10","position":"2"})", "automation_timers_remove_sd");
    row(
        "remove all SD", [](JZKConnect &f) { f.webClientTimersRemoveAllSD(3); }, tm, R"({"action_id":"11"})",
        "automation_timers_remove_all_sd");
    row(
        "all timers", [](JZKConnect &f) { f.webClientTimersGetAllTimers(3); }, tm, R"({"action_id":"12"})",
        "automation_timers_get_all_timers");
    row(
        "all SD", [](JZKConnect &f) { f.webClientTimersGetAllSD(3); }, tm, R"({"action_id":"14"})",
        "automation_timers_get_all_sd");

    // Here action_id is part of the target and the body holds the file name without its folder.
    // The file is created as the argument is evaluated, so it exists before the facade is called.
    row(
        "firmware file", [](JZKConnect &f) { f.webClientFWUpgrLoadFile(1, firmwareFile(f, "y.upd")); },
        S + "&cat=jzk_upgrd&id=1&lang=en-us&action_id=1", R"({"file":"y.upd"})",
        "automation_fwupgr_load_file");
}

void TestFacadePosts::posts()
{
    QFETCH(Invoke, invoke);
    QFETCH(QString, target);
    QFETCH(QString, body);
    QFETCH(QString, msgId);
    invoke(*m_rig.facade);
    // Sending is asynchronous, so this wait runs the event loop until the message id is reported.
    // The count of requests is then read without a further wait.
    QTRY_COMPARE(m_rig.errorIds().size(), 1);
    QCOMPARE(m_rig.errorIds(), QStringList{msgId});
    QCOMPARE(m_rig.backend->requests().size(), 1);
    const FakeBackend::Request request = m_rig.backend->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(QString::fromLatin1(request.target), target);
    QJsonParseError error;
    const QJsonDocument sent = QJsonDocument::fromJson(request.body, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, request.body.constData());
    // Comparing parsed objects ignores the order of keys and the spacing, but not the type of a
    // value: "0" as text differs from the number 0, and an additional or absent key fails.
    QCOMPARE(sent.object(), QJsonDocument::fromJson(body.toUtf8()).object());
}

// What the facade refuses before anything is sent, and the answer the page gets instead.
void TestFacadePosts::refused_data()
{
    QTest::addColumn<Invoke>("invoke");
    QTest::addColumn<QString>("answer");

    auto row = [](const char *tag, Invoke invoke, const char *answer) {
        QTest::newRow(tag) << invoke << QString(answer);
    };
    row(
        "PIN above 9999", [](JZKConnect &f) { f.webClientPasswordWrite(2, 10000, 1); },
        "automationPasswordWriteResponse(false)");
    // A negative number is refused even though the enabled flag is 0, so the range holds for
    // switching the PIN off as well.
    row(
        "negative PIN", [](JZKConnect &f) { f.webClientPasswordWrite(2, -1, 0); },
        "automationPasswordWriteResponse(false)");
    row(
        "SD on 31 February",
        [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, QString("31/2/2026"), "", ""); },
        "automationTimersAddSDResponse(false,-1)");
    // The year is not filled in from the current date; a text with two parts is no date.
    row(
        "SD without a year", [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, QString("24/12"), "", ""); },
        "automationTimersAddSDResponse(false,-1)");
    row(
        "SD in 2100", [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, QString("1/1/2100"), "", ""); },
        "automationTimersAddSDResponse(false,-1)");
    row(
        "SD no date", [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, QString("x"), "", ""); },
        "automationTimersAddSDResponse(false,-1)");
    // The overload that takes numbers checks the date too, so a caller cannot get around the check
    // by not using text.
    row(
        "SD month 13, numbers", [](JZKConnect &f) { f.webClientTimersAddSD(3, 1, 26, 13, 1, 0, 0, 0, 0); },
        "automationTimersAddSDResponse(false,-1)");
    row(
        "modify SD on day 0",
        [](JZKConnect &f) { f.webClientTimersModifySD(3, 1, 1, QString("0/3/2026"), "", ""); },
        "automationTimersModifySDResponse(false)");
    // The numeric overload takes the year of the century, where 100 would stand for 2100. It is
    // refused just as the text "1/1/2100" is.
    row(
        "modify SD, year of century 100",
        [](JZKConnect &f) { f.webClientTimersModifySD(3, 1, 1, 100, 1, 1, 0, 0, 0, 0); },
        "automationTimersModifySDResponse(false)");
    row(
        "export under a path",
        [](JZKConnect &f) { f.webClientGetAutomationProperties(3, true, "../x", "pelix"); },
        "automationExportGetPropertiesResult(false)");
    // The board folder is checked as well as the export name in the row above: a step to a parent
    // folder in either one is refused.
    row(
        "export to another board folder",
        [](JZKConnect &f) { f.webClientGetAutomationProperties(3, true, "x", "../pelix"); },
        "automationExportGetPropertiesResult(false)");
}

void TestFacadePosts::refused()
{
    QFETCH(Invoke, invoke);
    QFETCH(QString, answer);
    LogCapture log;
    invoke(*m_rig.facade);
    QTRY_COMPARE(m_rig.recorder->texts(), QStringList{answer});
    // A request sent by mistake would arrive a little later, so checking for none at once would
    // prove nothing. The answers are compared again afterwards to catch a second one.
    QTest::qWait(50);
    QCOMPARE(m_rig.backend->requests().size(), 0);
    QCOMPARE(m_rig.recorder->texts(), QStringList{answer});
}

// The board's clock from a moment of a zone: the year of the century, Monday as 1, and the
// summer-time flags of that zone at that moment.
void TestFacadePosts::clockOfAMoment_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("body");

    const QByteArray rome = "Europe/Rome";
    // The two flags are independent: the zone has summer time, so use_dst is 1, but the moment
    // lies outside it, so in_dst is 0.
    QTest::newRow("winter, zone with summer time")
        << QString(rome) << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), QTimeZone(rome))
        << R"({"use_dst":"1","in_dst":"0","year":"26","month":"12","day":"31","dow":"4","hour":"23","min":"59","sec":"58"})";
    // 13 July 2026 is a Monday, which gives dow 1, the lower end of the count. The minute 5 and
    // second 0 go out without padding.
    QTest::newRow("summer, zone with summer time")
        << QString(rome) << QDateTime(QDate(2026, 7, 13), QTime(8, 5, 0), QTimeZone(rome))
        << R"({"use_dst":"1","in_dst":"1","year":"26","month":"7","day":"13","dow":"1","hour":"8","min":"5","sec":"0"})";
    QTest::newRow("zone without summer time")
        << QString("UTC") << QDateTime(QDate(2026, 7, 13), QTime(8, 5, 0), QTimeZone("UTC"))
        << R"({"use_dst":"0","in_dst":"0","year":"26","month":"7","day":"13","dow":"1","hour":"8","min":"5","sec":"0"})";
    // A year before 2000 becomes 0, not 99 or a negative number. The rest of the moment is kept,
    // including the weekday: 31 December 1999 was a Friday, so dow is 5.
    QTest::newRow("before 2000")
        << QString(rome) << QDateTime(QDate(1999, 12, 31), QTime(10, 0, 0), QTimeZone(rome))
        << R"({"use_dst":"1","in_dst":"0","year":"0","month":"12","day":"31","dow":"5","hour":"10","min":"0","sec":"0"})";
}

void TestFacadePosts::clockOfAMoment()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, moment);
    QFETCH(QString, body);
    const QTimeZone timeZone(zone.toLatin1());
    // Zone data comes from the system. If the zone is not known there, the test stops here and not
    // at a puzzling difference in the body.
    QVERIFY(timeZone.isValid());
    // Moment and zone are passed in, so the result does not depend on the clock or the zone of the
    // machine that runs the test.
    m_rig.facade->clockWriteAt(5, moment, timeZone);
    QTRY_COMPARE(m_rig.backend->requests().size(), 1);
    QCOMPARE(QString::fromLatin1(m_rig.backend->requests().first().target),
             S + "&cat=jzk_clock&id=5&lang=en-us");
    QCOMPARE(QJsonDocument::fromJson(m_rig.backend->requests().first().body).object(),
             QJsonDocument::fromJson(body.toUtf8()).object());
}

// The PIN read from the board is compared in the facade and reaches no log line.
void TestFacadePosts::pinNeverLogged()
{
    // Capturing starts before the PIN is first handed over, so the lines of both the read and the
    // write are covered.
    LogCapture log;
    // The answer is handed straight to the facade with no request behind it, so the single request
    // counted below is the write.
    m_rig.facade->webClientDataReady(
        FakeBackend::envelope(R"({"respcode":"ok","password":"4711","enabled":"1"})"),
        "automation_passwd_read", "2");
    m_rig.facade->webClientPasswordWrite(2, 4711, 1);
    QTRY_COMPARE(m_rig.backend->requests().size(), 1);
    // Waiting for the failure of the write brings the lines logged on that path into the capture
    // before it is searched.
    QTRY_VERIFY(!m_rig.errorIds().isEmpty());
    QVERIFY(m_rig.facade->checkAutomationPassword("4711"));
    // Spaces around the typed text are ignored, but the rest must match in full: "47110" begins
    // with the PIN and is still rejected.
    QVERIFY(m_rig.facade->checkAutomationPassword(" 4711 "));
    QVERIFY(!m_rig.facade->checkAutomationPassword("4712"));
    QVERIFY(!m_rig.facade->checkAutomationPassword("47110"));
    QVERIFY(!m_rig.facade->checkAutomationPassword(""));
    for (const QString &line : log.texts())
        QVERIFY2(!line.contains("4711"), qPrintable(line));

    // Before any read, no text matches.
    m_rig.facade->setCurrAutomationPassword(-1);
    // With -1 stored, a plain comparison of numbers would accept the text "-1". The facade must
    // turn it down, or that text would pass whenever no PIN has been read.
    QVERIFY(!m_rig.facade->checkAutomationPassword("-1"));
}

// However many state answers report the upload complete, the board is rebooted once; the next
// upload may reboot it again.
void TestFacadePosts::rebootOncePerUpload()
{
    // Counts by the target, where this group of requests carries its action: 2 for the reboot, 1
    // for loading the file.
    auto reboots = [this] { return m_rig.backend->targets().filter("action_id=2").size(); };
    firmwareFile(*m_rig.facade, "pelix/update.upd");
    m_rig.facade->webClientFWUpgrLoadFile(1, QString("pelix"), QString("update.upd"));
    QTRY_COMPARE(m_rig.backend->requests().size(), 1);
    // The folder given as a separate argument serves to find the file; the board is sent the bare
    // name "update.upd".
    QCOMPARE(
        QJsonDocument::fromJson(m_rig.backend->requests().first().body).object().value("file").toString(),
        QString("update.upd"));
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        m_rig.facade->webClientFWUpgrRebootDevice(1);
    // Two requests in all: the upload and one reboot for the three calls. The pause that follows
    // gives a surplus reboot time to arrive before they are counted.
    QTRY_COMPARE(m_rig.backend->requests().size(), 2);
    QTest::qWait(50);
    QCOMPARE(reboots(), 1);
    // A new upload allows one more reboot from the moment of the call: the reboot is asked for
    // right after it, with no wait for an answer. The total becomes 4, two uploads and two
    // reboots.
    m_rig.facade->webClientFWUpgrLoadFile(1, firmwareFile(*m_rig.facade, "other.upd"));
    m_rig.facade->webClientFWUpgrRebootDevice(1);
    m_rig.facade->webClientFWUpgrRebootDevice(1);
    QTRY_COMPARE(m_rig.backend->requests().size(), 4);
    QTest::qWait(50);
    QCOMPARE(reboots(), 2);
}

void TestFacadePosts::firmwareFiles()
{
    const QString dir = m_rig.facade->firmwaresDir() + "/kora1";
    // A folder whose name ends in the right suffix, to show that the suffix alone does not get an
    // entry into the list.
    QVERIFY(QDir().mkpath(dir + "/folder.upd"));
    for (const char *name : {"b.upd", "a.UPD", "notes.txt"}) {
        QFile file(dir + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Counted are "b.upd" and "a.UPD"; "notes.txt" and the folder "folder.upd" are left out.
    QCOMPARE(m_rig.facade->createUpgradeFilesModel("kora1"), 2); // files only, any case of the suffix
    QCOMPARE(m_rig.facade->createUpgradeFilesModel("nothing"), 0);
    // The model must be emptied for a folder that does not exist. Otherwise the two files of
    // "kora1" would still be listed under another board.
    QCOMPARE(m_rig.facade->upgradeFilesListModel()->rowCount(), 0);
}

// The generated main creates a core application without a display, whose event loop the waits in
// these tests run on.
QTEST_GUILESS_MAIN(TestFacadePosts)
#include "tst_facadeposts.moc"
