// Gate commands, outputs, operating modes, inputs and outputs, state requests and the device
// table of the driver, against the board simulator; automations driven through an I/O board.

#include "tst_driverops_rig.h"

#include "jzkclass.h"
#include "logcapture.h"

#include <QtTest>

namespace {

// kora1 at 1:1 (0x0101), the pelix gateway at 80:1 (0x5001), an I/O board at 80:2 (0x5002).
const QStringList Boards{"1:kora1:1", "80:pelix:1", "80:iobus1:2"};

// An automation of class iobus1 at 80:3, which has no board of its own: the I/O board at
// 80:2 drives it. Returns (automation id, I/O board id).
QPair<int, int> addMappedAutomation(DriverRig &rig)
{
    // The I/O board goes in first because the automation is created with its id.
    const int io = rig.addDevice(80, "iobus1", 2);
    const int automation = rig.addDevice(80, "iobus1", 3, io);
    return {automation, io};
}

} // namespace

// Two roads are tested here. A device with its own board gets the command or state request at its
// own address; a mapped automation has its commands turned into output commands, and its gate
// state worked out from the inputs and outputs of its I/O board. Results are 0 done, 1 no answer
// or unknown device, 2 answered 0xF0 and 3 refused. Tests start a DriverRig of their own, take
// sim.mark() before a call and compare sim.requests(mark) after it.
class TestDriverOps : public QObject
{
    Q_OBJECT

private slots:
    void directCommands_data()
    {
        // The command is a catalogue number, not the byte that goes on the wire. Requests are
        // written as board address, colon and payload in hex.
        QTest::addColumn<int>("cmdId");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("warning");
        const QString none;
        // A gate command goes out as code 10 with the catalogue number behind it, so 2 gives 1002.
        // The rows from 129 on have codes of their own instead: 130 gives 0200 and 133 gives 0500.
        QTest::newRow("gate command open") << 2 << int(UserLevel) << 0 << QStringList{"0101:1002"} << none;
        QTest::newRow("stop") << 129 << int(UserLevel) << 0 << QStringList{"0101:01"} << none;
        QTest::newRow("software reset") << 130 << int(AdminLevel) << 0 << QStringList{"0101:0200"} << none;
        QTest::newRow("hardware reset") << 131 << int(AdminLevel) << 0 << QStringList{"0101:0201"} << none;
        QTest::newRow("factory reset") << 133 << int(AdminLevel) << 0 << QStringList{"0101:0500"} << none;
        QTest::newRow("counters reset") << 134 << int(AdminLevel) << 0 << QStringList{"0101:0202"} << none;
        QTest::newRow("errors reset") << 135 << int(AdminLevel) << 0 << QStringList{"0101:0203"} << none;
        // This row and the two after it all give 3 with nothing sent; the warning is what tells
        // the checks apart. Number 200 fails the catalogue check, 128 passes it and fails at the
        // class.
        QTest::newRow("not in the catalogue") << 200 << int(AdminLevel) << 3 << QStringList()
                                              << "executeAction: gateCommandExists failed!";
        QTest::newRow("not listed by the class") << 128 << int(AdminLevel) << 3 << QStringList()
                                                 << "executeAction: handlesCommand failed!";
        // Command 131 is done at AdminLevel in a row above, so the level alone makes the
        // difference. It gives the same warning as a command the class doesn't list.
        QTest::newRow("level too low") << 131 << int(InstallerLevel) << 3 << QStringList()
                                       << "executeAction: handlesCommand failed!";
    }
    void directCommands()
    {
        QFETCH(int, cmdId);
        QFETCH(int, level);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        QFETCH(QString, warning);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        // Opened after the rig has started and the device is in, so the capture covers this call
        // and not the set-up.
        LogCapture log;
        const int actual = rig.run([&] { return rig.driver->executeAction(id, cmdId, quint8(level)); });
        // The escape sequences that colour the trace are part of the logged text, so the expected
        // string has to carry them too.
        QVERIFY(log.contains(QtDebugMsg, QString("\x1b[34m[JZKDriver]: executeAction devId = %1, cmdId = %2\x1b[0m")
                                             .arg(id).arg(cmdId)));
        // Rows without a warning text leave the warnings unchecked; they don't claim that none was
        // logged.
        if (!warning.isEmpty())
            QVERIFY(log.contains(QtWarningMsg, "[JZKDriver]: " + warning));
        QCOMPARE(rig.sim.requests(mark), requests);
        QCOMPARE(actual, result);
    }

    // The same exchange, answered done, refused, 0xF0 or not at all.
    void commandResults_data()
    {
        // The words after "fault" in a simulator command: refuse takes a command code, silent a
        // board address. An empty text means no fault is set.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::newRow("done") << QString() << 0;
        QTest::newRow("refused") << "refuse 0x10" << 3;
        QTest::newRow("unanswered") << "silent 0x0101" << 1;
    }
    void commandResults()
    {
        QFETCH(QString, fault);
        QFETCH(int, result);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        // The gate starts closed, state 17, and command 2 opens it. Any other state afterwards
        // counts as moved, since the gate may be on its way.
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(id, 2, UserLevel); }), result);
        // A refused or unanswered command leaves the gate where it was.
        QCOMPARE(rig.sim.show("0x0101").value("gate").toInt() != 17, result == 0);
    }

    // A peer that answers 0xF0 to everything: the 2 must come through unchanged from gate
    // commands, outputs and operating modes alike.
    void endOfListAnswers()
    {
        FixedAnswerBoard peer;
        DriverRig rig;
        QVERIFY(rig.startWithPeer(peer));
        const int kora = rig.addDevice(1, "kora1", 1);
        const int pelix = rig.addDevice(80, "pelix", 1);
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(kora, 129, UserLevel); }), 2);
        QCOMPARE(rig.run([&] { return rig.driver->setOutputState(pelix, 1, 1, 0); }), 2);
        QCOMPARE(rig.run([&] { return rig.driver->setOperatingMode(kora, 3, AdminLevel); }), 2);
        // The mode asked for was 3. It must not be kept in the device when the board did not
        // answer done.
        QCOMPARE(rig.driver->getDevice(kora)->currentOpMode(), quint8(0));
        // Three calls, three requests: 0xF0 counts as an answer, so the driver doesn't send the
        // request again.
        QCOMPARE(peer.requests, 3);
    }

    // Id 42 was not added, so each call has to stop at the table look-up. The result is 1, the
    // same as for a silent board, and only the empty request list shows that the link was not
    // used.
    void unknownDevice()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const qint64 mark = rig.sim.mark();
        LogCapture log;
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(42, 129, AdminLevel); }), 1);
        QVERIFY(log.contains(QtWarningMsg, "[JZKDriver]: executeAction: device not found!"));
        QCOMPARE(rig.run([&] { return rig.driver->setOutputState(42, 1, 1, 0); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->setOperatingMode(42, 0, AdminLevel); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->readInOutState(42); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(42, {1}); }), 1);
        QVERIFY(rig.sim.requests(mark).isEmpty());
    }

    void commandsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        // A name must end in the same frame as its number in directCommands_data: stop is 129 and
        // gives 01, resetsw is 130 and gives 0200.
        QTest::newRow("stop") << "stop" << 0 << QStringList{"0101:01"};
        QTest::newRow("resetsw") << "resetsw" << 0 << QStringList{"0101:0200"};
        QTest::newRow("catalogue name") << "close" << 0 << QStringList{"0101:1005"};
        // An unknown name is refused with 3 before anything is sent, like an unknown number.
        QTest::newRow("names are case-sensitive") << "Stop" << 3 << QStringList();
    }
    void commandsByName()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        const int actual = rig.run([&] { return rig.driver->executeActionByName(id, name, AdminLevel); });
        QCOMPARE(rig.sim.requests(mark), requests);
        QCOMPARE(actual, result);
    }

    void outputs_data()
    {
        // The command is 0 for off, 1 for on and 2 for on for a time; the duration counts only
        // with 2. In the frame 0b is followed by the output and a value: 00 off, ff on, or the
        // duration itself, so 5 goes as 05.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("output1"); // the board's output 1 afterwards; -1: not looked at
        QTest::newRow("on") << 1 << 1 << 0 << 0 << QStringList{"5001:0b01ff"} << 1;
        QTest::newRow("off") << 0 << 1 << 0 << 0 << QStringList{"5001:0b0100"} << 0;
        QTest::newRow("on for a time") << 2 << 1 << 5 << 0 << QStringList{"5001:0b0105"} << 1;
        QTest::newRow("output 0 goes as 255") << 1 << 0 << 0 << 0 << QStringList{"5001:0bffff"} << -1;
        // Code 0 in the value byte already means off, so a timed command with no duration cannot
        // be sent as such and is refused.
        QTest::newRow("timed without duration") << 2 << 1 << 0 << 3 << QStringList() << 0;
        QTest::newRow("duration 241") << 2 << 1 << 241 << 3 << QStringList() << 0;
        // The output has a single byte in the frame, and 256 would not fit in it.
        QTest::newRow("output 256") << 1 << 256 << 0 << 3 << QStringList() << 0;
        QTest::newRow("command 3") << 3 << 1 << 0 << 3 << QStringList() << 0;
        QTest::newRow("negative command") << -1 << 1 << 0 << 3 << QStringList() << 0;
    }
    void outputs()
    {
        QFETCH(int, command);
        QFETCH(int, output);
        QFETCH(int, duration);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        QFETCH(int, output1);
        DriverRig rig;
        // Makes a time unit a minute long, so the output switched on for 5 units is still on when
        // the board is looked at.
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--output-unit-ms", "60000"}));
        const int id = rig.addDevice(80, "pelix", 1);
        // Outputs start off. The off row first switches output 1 on, or it would pass even if the
        // command did nothing.
        if (command == 0)
            QVERIFY(rig.sim.control("set 0x5001 output 1 1").startsWith("ok"));
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->setOutputState(id, command, output, duration); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
        // The simulator's array counts from 0, so output 1 is element 0. For the refused rows the
        // expected 0 shows that the output was left alone.
        if (output1 >= 0)
            QCOMPARE(rig.sim.show("0x5001").value("outputs").toArray().at(0).toInt(), output1);
    }

    void operatingMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("current"); // the device's mode afterwards
        // Code 30 with the mode behind it. The refused and unanswered rows expect this frame too,
        // since there the request does go out.
        const QStringList sent{"0101:3003"};
        QTest::newRow("done") << 3 << int(AdminLevel) << QString() << 0 << sent << 3;
        QTest::newRow("refused by the board") << 3 << int(AdminLevel) << "refuse 0x30" << 3 << sent << 1;
        QTest::newRow("unanswered") << 3 << int(AdminLevel) << "silent 0x0101" << 1 << sent << 1;
        // Mode 5 and the low level are stopped in the driver, so no frame is expected and the
        // current mode stays 1.
        QTest::newRow("mode not in the class") << 5 << int(AdminLevel) << QString() << 3 << QStringList() << 1;
        QTest::newRow("level too low") << 3 << int(UserLevel) << QString() << 3 << QStringList() << 1;
    }
    void operatingMode()
    {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        QFETCH(int, current);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        // Mode 6 first, then 1 known as the current one: a failed change must come back to it.
        QCOMPARE(rig.run([&] { return rig.driver->setOperatingMode(id, 6, AdminLevel); }), 0);
        // Changes only the driver's copy; the board stays in mode 6. After a failed change the
        // copy must read 1 again: 3 would mean the new mode was kept without a done answer.
        rig.driver->getDevice(id)->setCurrentOpMode(1);
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->setOperatingMode(id, quint8(mode), quint8(level)); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
        QCOMPARE(int(rig.driver->getDevice(id)->currentOpMode()), current);
        // The board is asked only after a done change. In the other rows it still has mode 6 while
        // the driver holds 1, so the two would not agree.
        if (result == 0)
            QCOMPARE(rig.sim.show("0x0101").value("mode").toInt(), mode);
    }

    // One read brings in both inputs and outputs, as two commands in a single frame. The pelix
    // inputs are analog and those of iobus1 digital, and the driver has to pick the right selector
    // from the board's class.
    void inOutState()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int pelix = rig.addDevice(80, "pelix", 1);
        const int io = rig.addDevice(80, "iobus1", 2);
        // 400 is more than one byte can hold, so the value read back also shows that analog inputs
        // are not cut to eight bits.
        QVERIFY(rig.sim.control("set 0x5001 input 2 400").startsWith("ok"));
        QVERIFY(rig.sim.control("set 0x5001 output 2 1").startsWith("ok"));
        QVERIFY(rig.sim.control("set 0x5002 input 3 1").startsWith("ok"));
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readInOutState(pelix); }), 0);
        QCOMPARE(rig.run([&] { return rig.driver->readInOutState(io); }), 0);
        // Analog inputs are asked for with selector 255, digital ones with 0.
        QCOMPARE(rig.sim.requests(mark), (QStringList{"5001:0aff 0b0000", "5002:0a00 0b0000"}));
        const JZKClassPtr pelixClass = rig.driver->getDevice(pelix)->jzkClass();
        // The class counts from 0 and the simulator from 1: input 2, set to 400 above, is
        // getInputValue(1), and the untouched input 1 is getInputValue(0).
        QCOMPARE(pelixClass->getInputValue(1), 400);
        QCOMPARE(pelixClass->getInputValue(0), 0);
        QCOMPARE(pelixClass->getOutputValue(1), 1);
        const JZKClassPtr ioClass = rig.driver->getDevice(io)->jzkClass();
        QCOMPARE(ioClass->getInputValue(2), 1);
        QCOMPARE(ioClass->getInputValue(1), 0);

        QVERIFY(rig.sim.control("fault silent 0x5001").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->readInOutState(pelix); }), 1);
    }

    void stateRequests()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        // Held for the whole test: the checks below rely on the driver updating this same device
        // object after each read.
        const QSharedPointer<JZKDevice> device = rig.driver->getDevice(id);
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readGeneralState(id, true, true, true); }), 0);
        // The three flags become status codes 00, 01 and 10, each behind 03, and travel together
        // in one frame.
        QCOMPARE(rig.sim.requests(mark), QStringList{"0101:0300 0301 0310"});
        QCOMPARE(device->gateStateId(), quint8(17));
        QCOMPARE(device->firmwareVersionText(), QString("1.0.0"));

        // Within the cache time nothing is asked again.
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1}); }), 0);
        QVERIFY(rig.sim.requests(mark).isEmpty());

        // An unanswered automation status marks the device offline.
        QVERIFY(rig.sim.control("fault silent 0x0101").startsWith("ok"));
        LogCapture log;
        // The board is already silent, yet this gives 0: the status was read a moment ago and is
        // served from the cache.
        QCOMPARE(rig.run([&] { return rig.driver->readGeneralState(id, false, false, true); }), 0);
        // Drops the cached statuses, so the next request has to go to the silent board. Without
        // this it would be served from the cache like the one before.
        rig.driver->getDevice(id)->invalidateAllStatuses();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {1}); }), 1);
        QVERIFY(log.contains(QtCriticalMsg, "[JZKDriver]: eAutomation no response!"));
        // Going offline clears what was known: the gate state turns from 17 to 255 and the board
        // information is gone.
        QCOMPARE(device->gateStateId(), quint8(255));
        QVERIFY(!device->hasBoardInfo());
    }

    void mappedCommands_data()
    {
        QTest::addColumn<int>("cmdId");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        // Command maps of the shipped tables: open switches output 1, close output 2, each on
        // for one unit; the automation's own address never sees a frame.
        QTest::newRow("open") << 2 << 0 << QStringList{"5002:0b0101"};
        QTest::newRow("close") << 5 << 0 << QStringList{"5002:0b0201"};
        // Both rows must stop before the I/O board is reached, so not even a part of a command map
        // may be sent.
        QTest::newRow("not a command of the class") << 9 << 3 << QStringList();
        QTest::newRow("generic command without catalogue entry") << -1 << 3 << QStringList();
    }
    void mappedCommands()
    {
        QFETCH(int, cmdId);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const QPair<int, int> ids = addMappedAutomation(rig);
        const qint64 mark = rig.sim.mark();
        // The call names the automation, while the frame is expected at 5002, the address of its
        // I/O board.
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(ids.first, cmdId, UserLevel); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
    }

    // A map of three outputs whose second cannot be switched: the third is never tried and
    // the second's result is the command's; a MapTo naming no map is refused.
    void mappedCommandFailures()
    {
        DriverRig rig;
        // Has to be set before rig.start, which applies it to the catalogue the driver loads. The
        // first edit gives open the outputs 1, 300 and 3, the second renames map 2 to 12, so that
        // close points to a map that is no longer there. It gives true only if both edits worked.
        rig.editCatalogue = [](const QString &dir) {
            return editFile(dir, "mapping.xml", "<Output Id=\"1\" Value=\"1\" Timing=\"1\"/>",
                            "<Output Id=\"1\" Value=\"1\"/><Output Id=\"300\" Value=\"1\"/>"
                            "<Output Id=\"3\" Value=\"1\"/>")
                && editFile(dir, "mapping.xml", "<CommandMap Id=\"2\">", "<CommandMap Id=\"12\">");
        };
        QVERIFY(rig.start(Boards));
        const QPair<int, int> ids = addMappedAutomation(rig);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(ids.first, 2, UserLevel); }), 3);
        // Output 1 was already switched when 300 failed, and no frame takes it back: a command map
        // can end half done. The value is ff because the edited entry has no Timing.
        QCOMPARE(rig.sim.requests(mark), QStringList{"5002:0b01ff"});
        const qint64 mark2 = rig.sim.mark();
        // Close is refused as a whole, since its map cannot be found. No output is touched, unlike
        // in the half-done open above.
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(ids.first, 5, UserLevel); }), 3);
        QVERIFY(rig.sim.requests(mark2).isEmpty());
        // The I/O board silent: no answer, not a refusal.
        QVERIFY(rig.sim.control("fault silent 0x5002").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(ids.first, 2, UserLevel); }), 1);
    }

    void mappedGateState_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("gateState");
        QTest::newRow("input 1: opened") << QStringList{"input 1 1"} << 16;
        QTest::newRow("input 2: closed") << QStringList{"input 2 1"} << 17;
        // This state needs both outputs on. A map holds only when all its conditions do, so one
        // output alone is not what this row tests.
        QTest::newRow("outputs 1 and 2: opening") << QStringList{"output 1 1", "output 2 1"} << 32;
        // 100 is what the device gets when the I/O board answers but none of the maps holds. A
        // silent board gives 255 instead, as in mappedGateStateOffline().
        QTest::newRow("nothing on") << QStringList() << 100;
        // Inputs 1 and 2 fit the opened and the closed map at once. The result is 16, so the order
        // of the maps in the catalogue decides.
        QTest::newRow("first map that holds") << QStringList{"input 1 1", "input 2 1"} << 16;
    }
    void mappedGateState()
    {
        QFETCH(QStringList, settings);
        QFETCH(int, gateState);
        DriverRig rig;
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--output-unit-ms", "60000"}));
        const QPair<int, int> ids = addMappedAutomation(rig);
        for (const QString &s : settings)
            QVERIFY(rig.sim.control("set 0x5002 " + s).startsWith("ok"));
        // The set commands above go over the simulator's control side; the mark keeps the
        // comparison to what the driver sends for the state request.
        const qint64 mark = rig.sim.mark();
        // The status list plays no part for a mapped automation.
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(ids.first, {0, 16}); }), 0);
        // Codes 0 and 16 were asked for, yet the one frame is an input and output read of the I/O
        // board. Nothing goes to the automation's own address.
        QCOMPARE(rig.sim.requests(mark), QStringList{"5002:0a00 0b0000"});
        QCOMPARE(int(rig.driver->getDevice(ids.first)->gateStateId()), gateState);
    }

    void mappedGateStateOffline()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const QPair<int, int> ids = addMappedAutomation(rig);
        QVERIFY(rig.sim.control("set 0x5002 input 2 1").startsWith("ok"));
        // Gives the automation a known state first, closed from input 2, so that the 255 below is
        // a real change and not a starting value.
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(ids.first, {1}); }), 0);
        QVERIFY(rig.sim.control("fault silent 0x5002").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(ids.first, {1}); }), 1);
        QCOMPARE(rig.driver->getDevice(ids.first)->gateStateId(), quint8(255));
        // Without its I/O board in the table the automation has no answer at all.
        QVERIFY(rig.driver->removeDevice(ids.second));
        // With the I/O board gone from the table, both calls give 1, as for an unknown device, and
        // not the 3 of a refused command.
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(ids.first, {1}); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(ids.first, 2, UserLevel); }), 1);
    }

    void deviceTable()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        JZKDriver &driver = *rig.driver;
        const int first = rig.addDevice(1, "kora1", 1);
        QVERIFY(first > 0);
        // A second holder of the device, used below to show that replacing a table entry doesn't
        // destroy the object for those who still have it.
        const QSharedPointer<JZKDevice> old = driver.getDevice(first);
        // The same id again replaces the device; a holder of the old one keeps it.
        QCOMPARE(rig.addDevice(80, "pelix", 1, -1, first), first);
        // The entry is now the pelix of class 80, while the old pointer still shows class 1.
        QCOMPARE(driver.getDevice(first)->classId(), 80);
        QCOMPARE(old->classId(), 1);

        // Insertion refuses a device whose class and addresses, or whose id, are taken.
        const QSharedPointer<JZKDevice> twin(new JZKDevice(0, 0x5001, 0x5001, 80, "twin", QString(), "pelix"));
        QCOMPARE(driver.insertDevice(twin), -1);
        // The other way round: its address 0x0101 is free since kora1 was replaced, so only the id
        // can be the reason for the -1.
        const QSharedPointer<JZKDevice> sameId(new JZKDevice(first, 0x0101, 0x0101, 1, "x", QString(), "kora1"));
        QCOMPARE(driver.insertDevice(sameId), -1);
        const QSharedPointer<JZKDevice> fresh(new JZKDevice(0, 0x0101, 0x0101, 1, "kora", QString(), "kora1"));
        // The driver writes the id it chose into the device, which came in with 0, and returns the
        // same number.
        QCOMPARE(driver.insertDevice(fresh), fresh->id());
        // Compares the pointers: the table holds the very object that was inserted, not a copy.
        QCOMPARE(driver.getDevice(fresh->id()), fresh);

        QVERIFY(driver.removeDevice(fresh->id()));
        QVERIFY(!driver.removeDevice(fresh->id()));
        QVERIFY(driver.getDevice(fresh->id()).isNull());
        // Only the first id is left, so the two refused insertions left nothing behind in the
        // table.
        QCOMPARE(driver.devices().keys(), QList<int>{first});
    }

    void startUpStateRead_data()
    {
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("already initialized") << true << QStringList();
        // The second board is not there but is still expected in the list: the read goes on
        // through the devices and asks each for the same three statuses.
        QTest::newRow("first read") << false
                                    << QStringList{"0101:0300 0301 0310", "0109:0300 0301 0310"};
    }
    void startUpStateRead()
    {
        QFETCH(bool, initialized);
        QFETCH(QStringList, requests);
        DriverRig rig;
        // Set before rig.start, so that the driver already has the value when it comes up.
        rig.initialized = initialized;
        QVERIFY(rig.start(Boards));
        rig.addDevice(1, "kora1", 1);
        rig.addDevice(1, "kora1", 9); // no board there
        const qint64 mark = rig.sim.mark();
        LogCapture log;
        // readAllDevicesState gives no result to check; the 0 is only there because rig.run hands
        // back a value.
        rig.run([&] { rig.driver->readAllDevicesState(); return 0; });
        QCOMPARE(rig.sim.requests(mark), requests);
        // The warning comes from the device at 1:9, which doesn't answer. When the driver was
        // already initialized nothing is read, so there must be no warning either.
        QCOMPARE(log.contains(QtWarningMsg, "[JZKDriver]: One or more devices not responding!"), !initialized);
        // A missing board doesn't hold this back: the driver counts as initialized after the first
        // read even if a device stayed silent, and the second call below sends nothing.
        QVERIFY(rig.driver->isInitialized());
        // Only the first call reads.
        const qint64 mark2 = rig.sim.mark();
        rig.run([&] { rig.driver->readAllDevicesState(); return 0; });
        QVERIFY(rig.sim.requests(mark2).isEmpty());
    }

    // The main road over a serial line: a command and a state read.
    void overPty()
    {
        DriverRig rig;
        // The same boards and calls as over TCP; only the transport differs, so the expected
        // frames are the same as in the tests above.
        QVERIFY(rig.start(Boards, DriverRig::Pty));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1, 16}); }), 0);
        QCOMPARE(rig.run([&] { return rig.driver->executeAction(id, 2, UserLevel); }), 0);
        QCOMPARE(rig.sim.requests(mark), (QStringList{"0101:0300 0301 0310", "0101:1002"}));
        // Still 17, the state read before the command: executeAction doesn't refresh it. The board
        // itself has moved on, as the next check shows, so a caller needs a new state request to
        // see the change.
        QCOMPARE(rig.driver->getDevice(id)->gateStateId(), quint8(17));
        QVERIFY(rig.sim.show("0x0101").value("gate").toInt() != 17);
        QVERIFY(rig.sim.control("fault silent 0x0101").startsWith("ok"));
        // The gate state was read just before, so without this the request could be met from the
        // cache and the silent board would go unnoticed.
        rig.driver->getDevice(id)->invalidateAllStatuses();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {1}); }), 1);
        QCOMPARE(rig.driver->getDevice(id)->gateStateId(), quint8(255));
    }
};

// Runs the slots under a QCoreApplication, enough for sockets, serial port and timers. The moc
// output is included below as the Q_OBJECT class lives in this source file and has no header.
QTEST_GUILESS_MAIN(TestDriverOps)
#include "tst_driverops.moc"
