/*
 * Drives the JSON device API against simulated boards and checks both the answer and the frames
 * that reach the boards. One rig, started once, serves the whole run: a table of requests goes
 * through it first, and two further tests then put their own web server on a copy of the rig's
 * configuration, so they talk to the same simulator. Board settings made by one row stay for the
 * later ones, so the order of the rows is part of the test. Bad parameters or sessions give the
 * outer state "fail", while most device refusals give "ok" with a respcode of "deny" or "fail"
 * inside.
 */
#include "apitestsupport.h"
#include "offthread.h"

#include "jzkdriver.h"
#include "servicesharness.h"
#include "webserver.h"

#include <QtTest>

#include <functional>

namespace {

// Each entry is class:type:address, with options after it. The serial number 300 does not fit in
// one byte, so the board information rows also cover how it is put together from two. Class 99 has
// no entry here, which is what makes device 3 a device without a board.
const QStringList Boards{"1:kora1:1,firmware=2.13.0,serial=300", "11:sesto1:1", "80:iobus1:2", "80:pelix:1"};

// A kora1 gate, a sesto1 door, a device of a class the catalogue lacks with no board behind
// it, an I/O board that another device drives, and a pelix gateway.
const char *const Devices =
    R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate" VideoStream="rtsp://127.0.0.1/gate"/>)"
    R"(<Device Id="2" Class="11" Type="sesto1" PhysicalAddr="1" LogicAddr="1" Name="Door"/>)"
    R"(<Device Id="3" Class="99" Type="none" PhysicalAddr="1" LogicAddr="1" Name="Ghost"/>)"
    R"(<Device Id="4" Class="80" Type="iobus1" PhysicalAddr="2" LogicAddr="2" Name="IO" MappedBy="1"/>)"
    R"(<Device Id="5" Class="80" Type="pelix" PhysicalAddr="1" LogicAddr="1" Name="Gateway"/>)";

// The query is appended after the session as it stands, so it must already be in URL form.
// Requests go out at level 0 unless a row passes another session.
QByteArray jzks(const QByteArray &query, const char *session = SessionLevel0)
{
    return "/jzks.json?sessionid=" + QByteArray(session) + "&" + query;
}

// A /jzks.json request handled off the driver's thread, which receives the answers meanwhile;
// whileWaiting runs once on this thread while the request is under way.
QByteArray jzksOffThread(WebServer &server, const RequestParams &params,
                         const std::function<void()> &whileWaiting = std::function<void()>())
{
    // The lambda holds server and params by reference, so the request has to be over before this
    // function returns. The JSON body is empty because these requests carry their parameters in
    // the query.
    return runOffThread([&] { return server.handleJzksJson(params, QJsonObject()); }, 20000, whileWaiting);
}

// The back end in this process, with a copy of the rig's configuration (so the same boards).
struct InProcessServices
{
    // The rig must have been started before this is built, since its configuration file is what
    // gets copied.
    explicit InProcessServices(ApiRig &rig)
    {
        // QFile::copy does not overwrite an existing file, so the harness's own config.xml has to
        // be removed first. The chain stops at the first failure and leaves valid false, and
        // initialize comes last so that it works on the copied configuration.
        valid = services.isValid() && QFile::remove(services.path(QStringLiteral("config.xml")))
                && QFile::copy(rig.services().path(QStringLiteral("config.xml")),
                               services.path(QStringLiteral("config.xml")))
                && services.initialize();
    }
    // Owns the folder the web server is given, so it must outlive that server; the tests declare
    // this struct before the server, which is then destroyed first.
    ServicesHarness services;
    // To be checked before anything else is used, as the constructor has no other way to report a
    // failure.
    bool valid = false;
};

} // namespace

// The automation API of /jzks.json through backend-host, against the board simulator.
class TestApiAutomation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and runs those in the order they are declared. The
    // table must come before the two tests below it, because its first rows expect boards nobody
    // has touched yet.
    void initTestCase();
    // Qt Test pairs this with answers() by the _data suffix and runs answers() once for each row
    // added here.
    void answers_data();
    void answers();
    void stateReadOnlyAfterSessionCheck();
    void deviceRemovedWhileInUse();

private:
    // Shared by all the tests, together with the simulator's state: modes, inputs and errors set
    // on a board remain until something changes them.
    ApiRig m_rig;
};

void TestApiAutomation::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so none of them has to check the rig
    // again.
    QVERIFY2(m_rig.start(Boards, QString::fromLatin1(Devices)), qPrintable(m_rig.error()));
}

// The five values of a row are the simulator commands to give first, the request, the outer state,
// the payload and the frames expected at the boards. A frame reads as class and address in hex,
// then its commands: "0101: 3006" is class 1, address 1, command 30 with mode 06, and class 99
// shows as 63. Faults last for their own row, but "set" commands and accepted modes carry over, so
// moving or removing a row can break later ones.
void TestApiAutomation::answers_data()
{
    // The columns must exist before the first row is added, and the values streamed into each row
    // must follow their order.
    ApiRig::addExchangeColumns();

    // Stands both for no simulator commands and for no frames, so a row ending in it also requires
    // that the request is settled without asking a board.
    const QStringList none;
    const QByteArray invalid = "Invalid parameters";

    // Refusals of the route.
    QTest::newRow("unknown category") << none << jzks("cat=jzk_lists") << QByteArray("fail") << invalid << none;
    QTest::newRow("empty category") << none << jzks("cat=") << QByteArray("fail") << invalid << none;
    // Written out in full because jzks() would add an "&" and a query after the session.
    QTest::newRow("no category") << none << QByteArray("/jzks.json?sessionid=Qm7xRt2w") << QByteArray("fail")
                                 << invalid << none;
    // The query carries a device, a mode and an action, so none of these categories can be refused
    // for a missing parameter. What remains is the session, which differs from a valid one in its
    // last letter.
    for (const char *cat : {"jzk_list", "jzk_detail", "jzk_getmode", "jzk_setmode", "jzk_version", "jzk_state", "jzk_action"})
        QTest::addRow("%s, unknown session", cat)
            << none << jzks("cat=" + QByteArray(cat) + "&id=1&mode_id=0&action_id=2", "Qm7xRt2x") << QByteArray("fail")
            << QByteArray("Invalid session") << none;

    // jzk_list: no board traffic; mapped devices left out; "enabled" false for gate state 0.
    const QByteArray allDevices =
        R"({"respcode":"ok","elements":[)"
        R"({"id":"1","class":"1","type_id":"kora1","descr":"Gate","enabled":"false","videostream":"rtsp://127.0.0.1/gate"},)"
        R"({"id":"2","class":"11","type_id":"sesto1","descr":"Door","enabled":"false","videostream":""},)"
        R"({"id":"3","class":"-1","type_id":"none","descr":"Ghost","enabled":"true","videostream":""},)"
        R"({"id":"5","class":"80","type_id":"pelix","descr":"Gateway","enabled":"false","videostream":""}]})";
    QTest::newRow("list") << none << jzks("cat=jzk_list") << QByteArray("ok") << allDevices << none;
    QTest::newRow("list, filter all") << none << jzks("cat=jzk_list&filter=all") << QByteArray("ok") << allDevices << none;
    QTest::newRow("list, filter sesto1")
        << none << jzks("cat=jzk_list&filter=sesto1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","elements":[{"id":"2","class":"11","type_id":"sesto1","descr":"Door","enabled":"false","videostream":""}]})")
        << none;
    // The filter compares the type with its case: "sesto1" finds the door, "Sesto1" finds nothing,
    // and an empty list is still an "ok".
    QTest::newRow("list, filter in capitals") << none << jzks("cat=jzk_list&filter=Sesto1") << QByteArray("ok")
                                              << QByteArray(R"({"respcode":"ok","elements":[]})") << none;

    // jzk_detail: no board traffic; every command and mode of the class, enabled for the caller.
    QTest::newRow("detail, level 0")
        << none << jzks("cat=jzk_detail&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","class":"1","type_id":"kora1","inputs":"8","outputs":"4","actions":[)"
                      R"({"id":"1","enabled":"true"},{"id":"2","enabled":"true"},{"id":"4","enabled":"true"},)"
                      R"({"id":"5","enabled":"true"},{"id":"9","enabled":"true"},{"id":"129","enabled":"true"},)"
                      R"({"id":"130","enabled":"true"},{"id":"131","enabled":"true"},{"id":"133","enabled":"true"},)"
                      R"({"id":"134","enabled":"true"},{"id":"135","enabled":"true"}],"modes":[)"
                      R"({"id":"0","enabled":"true","selected":"true"},{"id":"3","enabled":"true","selected":"false"},)"
                      R"({"id":"4","enabled":"true","selected":"false"},{"id":"6","enabled":"true","selected":"false"},)"
                      R"({"id":"7","enabled":"true","selected":"false"}]})")
        << none;
    // At level 3 the lists hold just what this caller may use, not the whole class with "enabled"
    // set to false. Mode 4 and action 131 are missing here, and the rows below that try them at
    // this level are denied.
    QTest::newRow("detail, level 3")
        << none << jzks("cat=jzk_detail&id=1", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","class":"1","type_id":"kora1","inputs":"8","outputs":"4","actions":[)"
                      R"({"id":"2","enabled":"true"},{"id":"4","enabled":"true"},{"id":"5","enabled":"true"},)"
                      R"({"id":"9","enabled":"true"},{"id":"129","enabled":"true"}],"modes":[)"
                      R"({"id":"0","enabled":"true","selected":"true"},{"id":"6","enabled":"true","selected":"false"}]})")
        << none;
    // A class the catalogue lacks gives -1 and 255 inputs and outputs, and the actions and modes
    // fields are left out altogether instead of being empty.
    QTest::newRow("detail, no class") << none << jzks("cat=jzk_detail&id=3") << QByteArray("ok")
                                      << QByteArray(R"({"respcode":"ok","class":"-1","type_id":"none","inputs":"255","outputs":"255"})")
                                      << none;
    QTest::newRow("detail, no id") << none << jzks("cat=jzk_detail") << QByteArray("fail") << invalid << none;
    QTest::newRow("detail, id x") << none << jzks("cat=jzk_detail&id=x") << QByteArray("fail") << invalid << none;
    QTest::newRow("detail, id of no device") << none << jzks("cat=jzk_detail&id=999") << QByteArray("fail") << invalid << none;
    // 4294967297 is 2^32 + 1, so an id cut to 32 bits would become 1 and answer for the gate.
    QTest::newRow("detail, id over 32 bits") << none << jzks("cat=jzk_detail&id=4294967297") << QByteArray("fail")
                                             << invalid << none;

    // jzk_setmode and jzk_getmode.
    QTest::newRow("getmode, first") << none << jzks("cat=jzk_getmode&id=1") << QByteArray("ok")
                                    << QByteArray(R"({"respcode":"ok","mode_id":"0"})") << none;
    QTest::newRow("setmode") << none << jzks("cat=jzk_setmode&id=1&mode_id=6") << QByteArray("ok")
                             << QByteArray(R"({"respcode":"ok"})") << QStringList{"0101: 3006"};
    // Depends on the row before, and expects no frame: the mode comes from what the driver has
    // stored.
    QTest::newRow("getmode, after setmode") << none << jzks("cat=jzk_getmode&id=1") << QByteArray("ok")
                                            << QByteArray(R"({"respcode":"ok","mode_id":"6"})") << none;
    QTest::newRow("setmode, level too low") << none << jzks("cat=jzk_setmode&id=1&mode_id=4", SessionLevel3)
                                            << QByteArray("ok") << QByteArray(R"({"respcode":"deny"})") << none;
    // The class has modes 0, 3, 4, 6 and 7. Mode 1 is denied even at level 0, and before any frame
    // is sent.
    QTest::newRow("setmode, mode not of the class") << none << jzks("cat=jzk_setmode&id=1&mode_id=1") << QByteArray("ok")
                                                    << QByteArray(R"({"respcode":"deny"})") << none;
    // The mode itself is allowed, so the command does reach the board and its refusal comes back
    // as "deny". The next row shows that the stored mode is 6 again, not the refused 0.
    QTest::newRow("setmode, board refuses")
        << QStringList{"fault refuse 0x30"} << jzks("cat=jzk_setmode&id=1&mode_id=0") << QByteArray("ok")
        << QByteArray(R"({"respcode":"deny"})") << QStringList{"0101: 3000"};
    QTest::newRow("getmode, refused mode restored") << none << jzks("cat=jzk_getmode&id=1") << QByteArray("ok")
                                                    << QByteArray(R"({"respcode":"ok","mode_id":"6"})") << none;
    // A board that does not answer gives "fail", unlike one that refuses, which gives "deny".
    QTest::newRow("setmode, board silent")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_setmode&id=1&mode_id=0") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail"})") << QStringList{"0101: 3000"};
    // 262 is 256 + 6, so a mode cut to one byte would pass as the valid mode 6.
    QTest::newRow("setmode, mode over 255") << none << jzks("cat=jzk_setmode&id=1&mode_id=262") << QByteArray("fail")
                                            << invalid << none;
    QTest::newRow("setmode, negative mode") << none << jzks("cat=jzk_setmode&id=1&mode_id=-1") << QByteArray("fail")
                                            << invalid << none;
    QTest::newRow("setmode, mode abc") << none << jzks("cat=jzk_setmode&id=1&mode_id=abc") << QByteArray("fail")
                                       << invalid << none;
    QTest::newRow("setmode, no mode") << none << jzks("cat=jzk_setmode&id=1") << QByteArray("fail") << invalid << none;
    QTest::newRow("setmode, no device") << none << jzks("cat=jzk_setmode&id=999&mode_id=0") << QByteArray("fail")
                                        << invalid << none;
    QTest::newRow("getmode, no device") << none << jzks("cat=jzk_getmode") << QByteArray("fail") << invalid << none;

    // jzk_version: one request for the board information.
    QTest::newRow("version of the services") << none << jzks("cat=jzk_version") << QByteArray("ok")
                                             << QByteArray(R"({"respcode":"ok","version":"2.3.2"})") << none;
    // Version and serial number are the ones given to the simulator in Boards. The answer also
    // leaves them stored in the driver, which the next row relies on.
    QTest::newRow("version of a board")
        << none << jzks("cat=jzk_version&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","class":"1","version":"2.13.0","serial_number":"300"})")
        << QStringList{"0101: 0310"};
    // The respcode tells that this read failed; the values are those of the previous row.
    QTest::newRow("version, silent board keeps the last")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_version&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","class":"1","version":"2.13.0","serial_number":"300"})")
        << QStringList{"0101: 0310"};
    // Device 3 has no board, yet the request is still sent. With nothing stored from an earlier
    // answer the fields are zeros, and the class is "0" here where jzk_detail gives "-1".
    QTest::newRow("version, never answered")
        << none << jzks("cat=jzk_version&id=3") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","class":"0","version":"0.0.0","serial_number":"0"})")
        << QStringList{"6301: 0310"};
    QTest::newRow("version, id of no device") << none << jzks("cat=jzk_version&id=999") << QByteArray("fail")
                                              << invalid << none;

    // jzk_action: gate and special commands, and outputs.
    QTest::newRow("action, open") << none << jzks("cat=jzk_action&id=1&action_id=2") << QByteArray("ok")
                                  << QByteArray(R"({"respcode":"ok"})") << QStringList{"0101: 1002"};
    // Action 129 is 0x81 and goes out as the single byte 01, while action 2 above goes out as
    // command 10 followed by 02.
    QTest::newRow("action, stop") << none << jzks("cat=jzk_action&id=1&action_id=129") << QByteArray("ok")
                                  << QByteArray(R"({"respcode":"ok"})") << QStringList{"0101: 01"};
    QTest::newRow("action, level too low") << none << jzks("cat=jzk_action&id=1&action_id=131", SessionLevel3)
                                           << QByteArray("ok") << QByteArray(R"({"respcode":"deny"})") << none;
    QTest::newRow("action, not in the catalogue") << none << jzks("cat=jzk_action&id=1&action_id=200")
                                                  << QByteArray("ok") << QByteArray(R"({"respcode":"deny"})") << none;
    QTest::newRow("action, board silent")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_action&id=1&action_id=5") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail"})") << QStringList{"0101: 1005"};
    // 258 is 256 + 2, so an action cut to one byte would open the gate.
    QTest::newRow("action, id over a byte") << none << jzks("cat=jzk_action&id=1&action_id=258") << QByteArray("fail")
                                            << invalid << none;
    QTest::newRow("action, no device") << none << jzks("cat=jzk_action&action_id=2") << QByteArray("fail")
                                       << invalid << none;
    // With an output in the query, action_id is about that output and not the gate. Action 1 gives
    // 0b, output 01 and ff; the next row's action 2 with a duration of 10 ends in 0a instead.
    QTest::newRow("output on") << none << jzks("cat=jzk_action&id=5&output=1&action_id=1", SessionLevel1)
                               << QByteArray("ok") << QByteArray(R"({"respcode":"ok"})") << QStringList{"5001: 0b01ff"};
    QTest::newRow("output for a time") << none << jzks("cat=jzk_action&id=5&output=2&action_id=2&duration=10")
                                       << QByteArray("ok") << QByteArray(R"({"respcode":"ok"})")
                                       << QStringList{"5001: 0b020a"};
    // An output that is present but empty still counts as an output command: it goes out as ff,
    // and the missing action as 00.
    QTest::newRow("output, empty output") << none << jzks("cat=jzk_action&id=5&output=") << QByteArray("ok")
                                          << QByteArray(R"({"respcode":"ok"})") << QStringList{"5001: 0bff00"};
    QTest::newRow("output, level that may command nothing")
        << none << jzks("cat=jzk_action&id=5&output=1&action_id=1", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"deny"})") << none;
    // 257 would become output 1 if cut to one byte. Unlike an action id over a byte, it is
    // answered with "deny" inside an "ok".
    QTest::newRow("output, number over a byte") << none << jzks("cat=jzk_action&id=5&output=257&action_id=1")
                                                << QByteArray("ok") << QByteArray(R"({"respcode":"deny"})") << none;

    // jzk_state, one device.
    QTest::newRow("state, general")
        << QStringList{"set 1:1 gate closed", "set 1:1 input 1 1"} << jzks("cat=jzk_state&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","state_id":"17","inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]})")
        << QStringList{"0101: 0301", "0101: 0a00 0b0000"};
    // The closed gate and input 1 come from the row before. A language adds descr, errlevel and
    // category to the same state.
    QTest::newRow("state, general with texts")
        << none << jzks("cat=jzk_state&id=1&lang=en-us") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","state_id":"17","descr":"Closed","errlevel":"0","category":"1",)"
                      R"("inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]})")
        << QStringList{"0101: 0301", "0101: 0a00 0b0000"};
    // An unknown language loses just the text; errlevel and category are still given.
    QTest::newRow("state, general, unknown language")
        << none << jzks("cat=jzk_state&id=1&lang=xx-xx") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","state_id":"17","errlevel":"0","category":"1",)"
                      R"("inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]})")
        << QStringList{"0101: 0301", "0101: 0a00 0b0000"};
    // When the gate state gets no answer, the second frame for inputs and outputs is not sent, and
    // the answer has no such lists.
    QTest::newRow("state, general, no board")
        << none << jzks("cat=jzk_state&id=3&lang=en-us") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","state_id":"255","descr":"Offline","errlevel":"3","category":"0","value":"0"})")
        << QStringList{"6301: 0301"};
    // The values are the bytes of the board's answer: class 1, then a serial number ending in 1
    // and 44, which is 1 * 256 + 44 = 300, then firmware 2, 13, 0.
    QTest::newRow("state, board information")
        << none << jzks("cat=jzk_state&id=1&state_id=16") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":["1","0","1","44","2","13","0","0"]})") << QStringList{"0101: 0310"};
    // Error 7 stays on the board after this row and is part of the history expected further down.
    QTest::newRow("state, errors with texts")
        << QStringList{"set 1:1 error 7"} << jzks("cat=jzk_state&id=1&state_id=3&lang=en-us") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","errors":["7"],"descr":"Motor overheating","errlevel":"3"})") << QStringList{"0101: 0303"};
    QTest::newRow("state, safety inputs")
        << none << jzks("cat=jzk_state&id=1&state_id=6") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":["0","0","0"],"enableMask":"0x00ff07"})") << QStringList{"0101: 0306"};
    // The inputs and errors pages: the command inputs' bits and the error history.
    QTest::newRow("state, command inputs")
        << QStringList{"set 1:1 input 1 1"} << jzks("cat=jzk_state&id=1&state_id=5") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":["1","0"],"enableMask":"0x001f"})") << QStringList{"0101: 0305"};
    // Three entries from two commands: the extra 7 was set by the row for errors with texts.
    QTest::newRow("state, error history")
        << QStringList{"set 1:1 error 9", "set 1:1 error 7"} << jzks("cat=jzk_state&id=1&state_id=19") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","errors":["7","9","7"]})") << QStringList{"0101: 0313"};
    // Asks device 2, on which no row has set an error.
    QTest::newRow("state, empty error history")
        << none << jzks("cat=jzk_state&id=2&state_id=19") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","errors":[]})") << QStringList{"0b01: 0313"};
    QTest::newRow("state id 17 asks for status 0")
        << none << jzks("cat=jzk_state&id=1&state_id=17") << QByteArray("ok") << QByteArray(R"({"respcode":"ok"})")
        << QStringList{"0101: 0300"};
    // Text that is no number is taken as 0 here, while jzk_setmode refuses it. The 6 and 7 match
    // the mode the board last accepted and the error last set on it.
    QTest::newRow("state id abc asks for status 0")
        << none << jzks("cat=jzk_state&id=1&state_id=abc") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":["6","7"]})") << QStringList{"0101: 0300"};
    // Denied without a frame, though the neighbouring id 6 is a valid status.
    QTest::newRow("state id 7 selects nothing") << none << jzks("cat=jzk_state&id=1&state_id=7") << QByteArray("ok")
                                                << QByteArray(R"({"respcode":"deny"})") << none;
    QTest::newRow("state id -5 selects nothing") << none << jzks("cat=jzk_state&id=1&state_id=-5") << QByteArray("ok")
                                                 << QByteArray(R"({"respcode":"deny"})") << none;
    // The fault names the command byte 03, so it refuses a status read whatever status is asked
    // for; here that is 02.
    QTest::newRow("state, status the board refuses")
        << QStringList{"fault refuse 0x03"} << jzks("cat=jzk_state&id=1&state_id=2") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail"})") << QStringList{"0101: 0302"};
    // A read the board did not do is a failure; the stored values stay as they were.
    QTest::newRow("state, general, inputs the board refuses")
        << QStringList{"set 1:1 input 2 1", "fault refuse 0x0a"} << jzks("cat=jzk_state&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","state_id":"17","inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]})")
        << QStringList{"0101: 0301", "0101: 0a00 0b0000"};
    // Setting input 2 back to 0 undoes the previous row, which the general state of all devices
    // below counts on. The refused gate state also ends the read: the inputs and outputs are not
    // asked for.
    QTest::newRow("state, general, gate state the board refuses")
        << QStringList{"set 1:1 input 2 0", "fault refuse 0x03"} << jzks("cat=jzk_state&id=1") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","state_id":"17","inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]})")
        << QStringList{"0101: 0301"};
    // Unlike the other categories, an unknown device is answered here with an outer "ok" and a
    // respcode of "fail".
    QTest::newRow("state, id of no device") << none << jzks("cat=jzk_state&id=999") << QByteArray("ok")
                                            << QByteArray(R"({"respcode":"fail"})") << none;

    // jzk_state, every device: the mapped I/O board is left out of the general form only.
    QTest::newRow("state, general of all")
        << none << jzks("cat=jzk_state") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":[)"
                      R"({"id":"1","respcode":"ok","state_id":"17","inputs":["1","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]},)"
                      R"({"id":"2","respcode":"ok","state_id":"17","inputs":["0","0","0","0","0","0","0","0","0","0"],"outputs":["0","0","0","0"]},)"
                      R"({"id":"3","respcode":"fail","state_id":"255"},)"
                      R"({"id":"5","respcode":"ok","state_id":"17","inputs":["0","0"],"outputs":["0","0"]}]})")
        << QStringList{"0101: 0301", "0101: 0a00 0b0000", "0b01: 0301", "0b01: 0a00 0b0000", "6301: 0301", "5002: 0301",
                       "5002: 0a00 0b0000", "5001: 0301", "5001: 0aff 0b0000"};
    // Every device gets an entry, the mapped one included, and the one without a board fails on
    // its own without spoiling the outer "ok". In the general form above, device 4 has no entry
    // although its board is asked, as the 5002 frames show.
    QTest::newRow("state, board information of all")
        << none << jzks("cat=jzk_state&state_id=16") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","states":[)"
                      R"({"id":"1","respcode":"ok","states":["1","0","1","44","2","13","0","0"]},)"
                      R"({"id":"2","respcode":"ok","states":["11","0","0","1","1","0","0","0"]},)"
                      R"({"id":"3","respcode":"fail"},)"
                      R"({"id":"4","respcode":"ok","states":["80","0","0","1","1","0","0","0"]},)"
                      R"({"id":"5","respcode":"ok","states":["80","0","0","1","1","0","0","0"]}]})")
        << QStringList{"0101: 0310", "0b01: 0310", "6301: 0310", "5002: 0310", "5001: 0310"};
}

void TestApiAutomation::answers()
{
    // Runs the current row's exchange; all expectations are in the table.
    m_rig.checkExchange();
}

// With a driver that has not read its boards yet, a request without a valid session makes it
// send nothing; the first one with a session makes it read every board.
void TestApiAutomation::stateReadOnlyAfterSessionCheck()
{
    // Must stay above the server, which works in this struct's folder and has to be destroyed
    // before it.
    InProcessServices local(m_rig);
    QVERIFY(local.valid);
    WebServer server(local.services.dir(), QStringLiteral("config.xml"), false);
    QVERIFY(server.driver());
    // The wait runs this thread's event loop, which the driver needs to bring its link up.
    QTRY_VERIFY_WITH_TIMEOUT(server.driver()->isLinkUp(), 10000);
    // Reading the frames also empties the record. This drops whatever came before, so the empty
    // list expected below speaks for the two refused requests alone.
    m_rig.frames();

    const auto request = [&server](const RequestParams &params) { return jzksOffThread(server, params); };
    // An unknown session and a missing one are told apart: the first gives "Invalid session", the
    // second "Invalid parameters".
    QCOMPARE(request({{"sessionid", "Qm7xRt2x"}, {"cat", "jzk_list"}}), ApiRig::answer("fail", "Invalid session"));
    QCOMPARE(request({{"cat", "jzk_list"}}), ApiRig::answer("fail", "Invalid parameters"));
    QVERIFY(!server.driver()->isInitialized());
    QCOMPARE(m_rig.frames(), QStringList());

    // Looks for the field and not its value, which depends on the mode the table left on the
    // board.
    QVERIFY(request({{"sessionid", SessionLevel3}, {"cat", "jzk_getmode"}, {"id", "1"}}).contains("\"mode_id\""));
    QVERIFY(server.driver()->isInitialized());
    // Statuses 0, 1 and 10 hex are read from all five devices in the order of their ids, including
    // the one without a board and the mapped one. The getmode request itself adds no frame.
    QCOMPARE(m_rig.frames(), (QStringList{"0101: 0300 0301 0310", "0b01: 0300 0301 0310", "6301: 0300 0301 0310",
                                          "5002: 0300 0301 0310", "5001: 0300 0301 0310"}));
}

// A device removed from the table while a handler waits for its board still takes the answer
// and gives the handler its values; the table no longer knows it afterwards.
void TestApiAutomation::deviceRemovedWhileInUse()
{
    InProcessServices local(m_rig);
    QVERIFY(local.valid);
    WebServer server(local.services.dir(), QStringLiteral("config.xml"), true);
    QTRY_VERIFY_WITH_TIMEOUT(server.driver()->isLinkUp(), 10000);
    // Slows the boards' answers so that the request is still waiting when the device is removed.
    QVERIFY(m_rig.control(QStringLiteral("fault delay 200")).startsWith(QLatin1String("ok")));
    // Drops older frames, so the first one seen below belongs to the request.
    m_rig.frames();

    const QByteArray answer =
        jzksOffThread(server, {{"sessionid", SessionLevel0}, {"cat", "jzk_version"}, {"id", "1"}}, [&] {
            // QTRY_VERIFY evaluates its condition more than once and frames() empties the record,
            // so the frames are gathered here; otherwise a later evaluation could find nothing and
            // fail. A failed check inside this lambda leaves just the lambda, and the test goes
            // on.
            QStringList seen; // the request is with the board
            QTRY_VERIFY_WITH_TIMEOUT(!(seen += m_rig.frames()).isEmpty(), 5000);
            // Runs on the driver's own thread while the handler on the other one still uses the
            // device.
            QVERIFY(server.driver()->removeDevice(1));
        });
    // Comes before the comparisons because a failed one returns at once, which would leave the
    // delay on the shared simulator.
    m_rig.control(QStringLiteral("fault clear"));
    QCOMPARE(answer, ApiRig::answer("ok", R"({"respcode":"ok","class":"1","version":"2.13.0","serial_number":"300"})"));
    // The handler could finish with the device, but the table must have let go of it: the next
    // request for id 1 is refused like one for an id that never existed.
    QVERIFY(!server.driver()->getDevice(1));
    QCOMPARE(jzksOffThread(server, {{"sessionid", SessionLevel0}, {"cat", "jzk_version"}, {"id", "1"}}),
             ApiRig::answer("fail", "Invalid parameters"));
}

// Provides a main without a GUI, so no display is needed, but with the event loop the driver
// relies on. The moc include after it is required because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestApiAutomation)
#include "tst_api_automation.moc"
