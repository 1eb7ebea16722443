// Register reads and writes of the driver against the board simulator: eight per request,
// the cache, the result of multi-packet operations, operating-mode registers and the
// registers of an automation driven through an I/O board.

#include "tst_driverops_rig.h"

#include "jzkclass.h"
#include "jzkregister.h"
#include "logcapture.h"

#include <QtTest>

namespace {

// Each entry gives the high address byte, the board type and the low address byte, in decimal:
// 80:iobus1:2 answers at 0x5002, since 80 is 0x50, and 1:kora1:1 at 0x0101. The requests and the
// fault commands below use the hex form.
const QStringList Boards{"1:kora1:1", "80:pelix:1", "80:iobus1:2"};

// The 19 registers of kora1 in class order, all readable by the administrator, as the read
// requests carry them: three packets of 8, 8 and 3.
const QStringList KoraReads{
    "0101:200001 200002 200003 200005 20000b 20000f 200014 200015",
    "0101:200016 200017 20001e 20001f 200020 200032 200028 200029",
    "0101:20002a 20003c 20003d 200006"};

// kora1's "mode" group, with the operating-mode register 6, gets a second register, 7.
bool addModeRegister(const QString &dir)
{
    // The search text must match the catalogue character for character. It is put back in front of
    // the new element, so register 6 keeps its place and 7 follows it, the order in which the mode
    // read is expected to ask for them.
    const QString opMode = QStringLiteral("<Register Id=\"6\" Name=\"kora1_opmode\" Description=\"{Text078}\" Info=\"M\" "
                                          "UserLevel=\"0x0F0F\" ControlItem=\"220\"/>");
    return editFile(dir, "data.xml", opMode,
                    opMode + QStringLiteral("<Register Id=\"7\" Name=\"kora1_opmode2\" UserLevel=\"0x0101\" ControlItem=\"11\"/>"));
}

// kora1 without its "mode" group.
bool removeModeGroup(const QString &dir)
{
    // Only the group's name changes: its registers stay in the catalogue, but nothing is found any
    // more under the group name "mode".
    return editFile(dir, "data.xml", "<RegisterGroup Name=\"mode\"", "<RegisterGroup Name=\"unread\"");
}

// Looks the register up in the driver's own device, so value() shows what the driver holds, not
// what the board holds. The device number has to come from addDevice; the register may be null,
// which writeRegister allows for.
JZKRegister *reg(DriverRig &rig, int device, const QString &name)
{
    return rig.driver->getDevice(device)->registerByName(name);
}

} // namespace

// Each test builds its own rig, so faults, catalogue edits and cached values do not reach the next
// one. The usual pattern is to take a mark, run one driver call and compare its result code and
// the requests sent since the mark. In the rows below 0 goes with success, 1 among others with a
// silent board or an unknown device, and 3 with a refusal by the board or by the driver's own
// checks.
class TestDriverRegisters : public QObject
{
    Q_OBJECT

private slots:
    void readRegistersEightPerRequest()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        QVERIFY(rig.sim.control("set 0x0101 register 1 30").startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(id, AdminLevel); }), 0);
        QCOMPARE(rig.sim.requests(mark), KoraReads);
        QCOMPARE(reg(rig, id, "kora1_worktime")->value(), 30);
        // Register 61 is 3d in the third packet, so its freshness shows that the answer to the
        // last packet was stored too.
        QVERIFY(rig.driver->getDevice(id)->isRegisterFresh(61));

        // Fresh values are not asked again; a user reads only what his level may.
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(id, AdminLevel); }), 0);
        QVERIFY(rig.sim.requests(mark).isEmpty());
    }

    // A multi-packet read reports the worst of its packets, never 0 when a later one failed.
    void readRegistersWorstResult_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("simLacksRegister61");
        QTest::addColumn<int>("result");
        // Of the three packets the second gets no answer. The result has to be its 1, not the 0 of
        // the good packet that follows.
        QTest::newRow("second packet unanswered") << "drop-every 2" << false << 1;
        QTest::newRow("every read refused") << "refuse 0x20" << false << 3;
        // Only the third packet meets a refusal; the two good ones before it must not hide the 3.
        QTest::newRow("last read refused") << QString() << true << 3;
    }
    void readRegistersWorstResult()
    {
        QFETCH(QString, fault);
        QFETCH(bool, simLacksRegister61);
        QFETCH(int, result);
        DriverRig rig;
        if (simLacksRegister61) {
            // Only the simulator's catalogue changes. The driver still knows register 61 and asks
            // for it, while the board has the same entry as 62.
            rig.editSimCatalogue = [](const QString &dir) {
                return editFile(dir, "data.xml", "<Register Id=\"61\" Name=\"kora1_partialrun\"",
                                "<Register Id=\"62\" Name=\"kora1_partialrun\"");
            };
        }
        QVERIFY(rig.start(Boards));
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(id, AdminLevel); }), result);
        // The three packets are expected whatever the fault: a failed packet neither ends the read
        // nor is sent again.
        QCOMPARE(rig.sim.requests(mark), KoraReads);
    }

    // The peer's answers make both calls return 2. Its count of four is the three packets of
    // readRegisters plus the one of readRegister, so a 2 neither cuts the long read short nor
    // causes a repeat.
    void readRegistersEndOfList()
    {
        FixedAnswerBoard peer;
        DriverRig rig;
        QVERIFY(rig.startWithPeer(peer));
        const int id = rig.addDevice(1, "kora1", 1);
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(id, AdminLevel); }), 2);
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(id, 1, AdminLevel); }), 2);
        QCOMPARE(peer.requests, 4);
    }

    void readRegister_data()
    {
        QTest::addColumn<int>("registerId");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        // A 0 here means that the value is not compared; -1 is what the register is expected to
        // hold after a failed read.
        QTest::addColumn<int>("value");
        QTest::newRow("done") << 5 << int(AdminLevel) << QString() << 0 << QStringList{"0101:200005"} << 250;
        QTest::newRow("refused by the board") << 5 << int(AdminLevel) << "refuse 0x20" << 3
                                              << QStringList{"0101:200005"} << -1;
        QTest::newRow("unanswered") << 5 << int(AdminLevel) << "silent 0x0101" << 1
                                    << QStringList{"0101:200005"} << -1;
        QTest::newRow("unknown register") << 99 << int(AdminLevel) << QString() << 3 << QStringList() << 0;
        // Register 32 exists, as 0x20 in the administrator's read list, but the installer level
        // may not read it. The empty request list shows that the driver decides this itself, as it
        // does for the unknown register 99.
        QTest::newRow("not readable at the level") << 32 << int(InstallerLevel) << QString() << 3
                                                   << QStringList() << 0;
    }
    void readRegister()
    {
        QFETCH(int, registerId);
        QFETCH(int, level);
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        QFETCH(int, value);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        // The board holds 250 in all rows, so the -1 expected after a refusal or a silence shows
        // that nothing was taken over.
        QVERIFY(rig.sim.control("set 0x0101 register 5 250").startsWith("ok"));
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(id, quint16(registerId), quint8(level)); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
        // The lookup may find nothing, as for register 99, and then there is no value to compare.
        // With an expected value of 0 the register is compared with itself, which passes.
        if (JZKRegister *r = rig.driver->getDevice(id)->registerById(registerId))
            QCOMPARE(r->value(), value == 0 ? r->value() : value);
        // A fresh value is answered from the cache.
        if (result == 0) {
            const qint64 mark2 = rig.sim.mark();
            QCOMPARE(rig.run([&] { return rig.driver->readRegister(id, quint16(registerId), quint8(level)); }), 0);
            QVERIFY(rig.sim.requests(mark2).isEmpty());
        }
    }

    void writeRegister_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("requests");
        // kora1_lighttime: register 5, two bytes, 0..300; kora1_direction: written by
        // admin and service only.
        QTest::newRow("two-byte value") << "kora1_lighttime" << 300 << int(InstallerLevel) << QString()
                                        << 0 << QStringList{"0101:210005012c"};
        QTest::newRow("one-byte value") << "kora1_worktime" << 100 << int(AdminLevel) << QString()
                                        << 0 << QStringList{"0101:21000164"};
        QTest::newRow("refused by the board") << "kora1_lighttime" << 200 << int(AdminLevel)
                                              << "refuse 0x21" << 3 << QStringList{"0101:21000500c8"};
        QTest::newRow("unanswered") << "kora1_lighttime" << 200 << int(AdminLevel) << "silent 0x0101"
                                    << 1 << QStringList{"0101:21000500c8"};
        // One above the upper bound of 300. Like the two rows after it, it ends with 3 before any
        // request goes out.
        QTest::newRow("out of bounds") << "kora1_lighttime" << 301 << int(AdminLevel) << QString() << 3
                                       << QStringList();
        QTest::newRow("not writable at the level") << "kora1_direction" << 1 << int(InstallerLevel)
                                                   << QString() << 3 << QStringList();
        QTest::newRow("no such register") << "kora1_nothing" << 1 << int(AdminLevel) << QString() << 3
                                          << QStringList();
    }
    void writeRegister()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(int, level);
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(QStringList, requests);
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        JZKRegister *r = reg(rig, id, name);
        const int before = r ? r->value() : 0;
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByName(id, name, value, quint8(level)); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
        // Without a register there is neither a value to check nor an address for the second
        // write.
        if (!r)
            return;
        // The driver's copy changes only when the board has taken the write; after a refusal or a
        // silence the old value stays.
        QCOMPARE(r->value(), result == 0 ? value : before);
        // Asks the simulator for its own register, so a write noted only on the driver's side
        // would fail here.
        if (result == 0)
            QCOMPARE(rig.sim.show("0x0101").value("registers").toObject().value(QString::number(r->id())).toInt(), value);

        // By address: the same write.
        mark = rig.sim.mark();
        // In the successful rows the register already holds this value, yet the full request is
        // expected again: an unchanged value is not skipped.
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByAddress(id, quint16(r->id()), value, quint8(level)); }), result);
        QCOMPARE(rig.sim.requests(mark), requests);
    }

    // An unknown number or a null device gives 1 in all five calls. For writeRegisters the missing
    // device counts before the empty list, which gives 0 on an existing device.
    void writeRegisterUnknownDevice()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByName(42, "kora1_worktime", 30, AdminLevel); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByAddress(42, 1, 30, AdminLevel); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisters(QSharedPointer<JZKDevice>(), {}, AdminLevel); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(42, AdminLevel); }), 1);
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(42, 1, AdminLevel); }), 1);
    }

    // Nine writes: checked first, then sent as 8 and 1. The simulated board takes 0, 2 and 3
    // for kora1_safety1 (the host anything from 0 to 3), so it refuses the third write of 1.
    void writeRegisters_data()
    {
        QTest::addColumn<int>("eighthLevel"); // write mask of the eighth register's level
        QTest::addColumn<int>("thirdValue");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("packets");
        QTest::newRow("all taken") << int(AdminLevel) << 2 << QString() << 0 << 2;
        QTest::newRow("third refused by the board") << int(AdminLevel) << 1 << QString() << 2 << 2;
        // The dropped second packet carries just the ninth write, so the first eight still count
        // as done.
        QTest::newRow("second packet unanswered") << int(AdminLevel) << 2 << "drop-every 2" << 1 << 2;
        // The level holds for the whole call: one register it may not write stops all nine writes,
        // also the seven listed before it.
        QTest::newRow("eighth not writable: nothing sent") << int(InstallerLevel) << 2 << QString() << 3 << 0;
    }
    void writeRegisters()
    {
        QFETCH(int, eighthLevel);
        QFETCH(int, thirdValue);
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(int, packets);
        DriverRig rig;
        rig.editSimCatalogue = [](const QString &dir) {
            // The choice of value 1 disappears from the simulator's catalogue alone. The driver's
            // check still lets 1 through, so the refusal has to come from the board.
            return editFile(dir, "data.xml", "<item Value=\"1\" Description=\"{Text133}\"/>", QString());
        };
        QVERIFY(rig.start(Boards));
        // A frozen clock keeps the values read first fresh.
        JZKDevice::TimeSourceScope clock([] { return qint64(1000000); });
        const int id = rig.addDevice(1, "kora1", 1);
        const QSharedPointer<JZKDevice> device = rig.driver->getDevice(id);
        // Gives the registers a known value and makes them fresh, which the comparisons at the end
        // rely on. The fault is set only afterwards, because it would otherwise strike this read.
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(id, AdminLevel); }), 0);
        if (!fault.isEmpty())
            QVERIFY(rig.sim.control("fault " + fault).startsWith("ok"));
        // kora1_direction (write mask 0x03) stands eighth: installers may not write it.
        const QStringList names{"kora1_worktime", "kora1_pausetime", "kora1_safety1", "kora1_partial",
                                "kora1_force", "kora1_obstacle", "kora1_photocell", "kora1_direction",
                                "kora1_lighttime"};
        // The order matters: thirdValue stands at index 2, and 120 at index 8, which is 78 in hex
        // and travels alone in the second packet.
        const QList<int> values{20, 40, thirdValue, 50, 30, 3, 2, 1, 120};
        QList<JZKDriver::RegisterWrite> pairs;
        QList<int> before;
        for (int i = 0; i < names.size(); ++i) {
            JZKRegister *r = device->registerByName(names[i]);
            QVERIFY2(r, qPrintable(names[i]));
            pairs << JZKDriver::RegisterWrite(r, values[i]);
            before << r->value();
        }
        const quint8 level = quint8(eighthLevel == int(AdminLevel) ? AdminLevel : InstallerLevel);
        const qint64 mark = rig.sim.mark();
        LogCapture log;
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisters(device, pairs, level); }), result);
        const QStringList requests = rig.sim.requests(mark);
        QCOMPARE(requests.size(), packets);
        // Nothing was sent, so the list of requests is empty and the indexing further down must
        // not be reached.
        if (packets == 0) {
            QVERIFY(log.contains(QtWarningMsg, "[JZKDriver]: writeRegisters: register not handled by this user level!"));
            for (int i = 0; i < pairs.size(); ++i)
                QCOMPARE(pairs[i].first->value(), before[i]);
            return;
        }
        // A write begins with 21, so counting that text counts the writes in the first packet.
        QCOMPARE(requests[0].count("21"), 8);
        QCOMPARE(requests[1], QString("0101:2100050078"));
        for (int i = 0; i < pairs.size(); ++i) {
            // Result 2 stands for the refused write at index 2, result 1 for the unanswered one at
            // index 8. The other eight writes keep their new values: a refusal inside a packet
            // does not undo its neighbours.
            const bool refused = (result == 2 && i == 2) || (result == 1 && i == 8);
            QCOMPARE(pairs[i].first->value(), refused ? before[i] : values[i]);
            // A written register is read from the board next time.
            QCOMPARE(device->isRegisterFresh(pairs[i].first->id()), refused);
        }
    }

    // An empty list on an existing device is a success without traffic.
    void writeRegistersEmpty()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisters(rig.driver->getDevice(id), {}, AdminLevel); }), 0);
        QVERIFY(rig.sim.requests(mark).isEmpty());
    }

    void operatingModeRegisters()
    {
        DriverRig rig;
        rig.editCatalogue = addModeRegister;
        QVERIFY(rig.start(Boards));
        QVERIFY(rig.sim.control("set 0x0101 mode 4").startsWith("ok"));
        const int id = rig.addDevice(1, "kora1", 1);
        const int pelix = rig.addDevice(80, "pelix", 1);
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingModes(id, AdminLevel); }), 0);
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingModes(id, UserLevel); }), 0);
        // The administrator gets both registers in one packet, while the mask 0x0101 keeps
        // register 7 from the user. Register 6 is asked for again right after it was read, so
        // readOperatingModes does not answer from the cache.
        QCOMPARE(rig.sim.requests(mark), (QStringList{"0101:200006 200007", "0101:200006"}));
        QCOMPARE(rig.driver->getDevice(id)->currentOpMode(), quint8(4));

        QVERIFY(rig.sim.control("set 0x0101 mode 7").startsWith("ok"));
        // Drops the read time of register 6, so that the new mode is fetched from the board even
        // if the value read just before would still pass as fresh.
        rig.driver->getDevice(id)->forgetRegisterTime(6);
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingMode(id); }), 0);
        QCOMPARE(rig.sim.requests(mark), QStringList{"0101:200006"});
        QCOMPARE(rig.driver->getDevice(id)->currentOpMode(), quint8(7));

        // A board type without operating modes is refused without traffic.
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingModes(pelix, AdminLevel); }), 3);
        QVERIFY(rig.sim.requests(mark).isEmpty());
        QVERIFY(rig.sim.control("fault silent 0x0101").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingModes(id, AdminLevel); }), 1);
    }

    // The board type has operating modes, but its catalogue lacks the group that lists them. This
    // gives 1, where pelix, a type without such modes, gives 3; neither case sends anything.
    void operatingModesWithoutModeGroup()
    {
        DriverRig rig;
        rig.editCatalogue = removeModeGroup;
        QVERIFY(rig.start(Boards));
        const int id = rig.addDevice(1, "kora1", 1);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readOperatingModes(id, AdminLevel); }), 1);
        QVERIFY(rig.sim.requests(mark).isEmpty());
    }

    // The automation at 80:3 has no board: its registers live on the I/O board at 80:2.
    // iobus1_input1 (70) reads input 1; iobus1_light (42) reads and writes output 3.
    void mappedRegisters()
    {
        DriverRig rig;
        QVERIFY(rig.start(Boards, DriverRig::Tcp, {"--output-unit-ms", "60000"}));
        const int io = rig.addDevice(80, "iobus1", 2);
        // The I/O board's number is passed as the last argument, so that board has to be added
        // first. Its address is 0x5002; the automation's own is 0x5003.
        const int automation = rig.addDevice(80, "iobus1", 3, io);
        QVERIFY(rig.sim.control("set 0x5002 input 1 1").startsWith("ok"));
        QVERIFY(rig.sim.control("set 0x5002 output 3 1").startsWith("ok"));
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(automation, 70, AdminLevel); }), 0);
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(automation, 42, AdminLevel); }), 0);
        // The same packet to the I/O board serves an input register and an output register, and it
        // is sent once for each call.
        QCOMPARE(rig.sim.requests(mark), (QStringList{"5002:0a00 0b0000", "5002:0a00 0b0000"}));
        QCOMPARE(reg(rig, automation, "iobus1_input1")->value(), 1);
        QCOMPARE(reg(rig, automation, "iobus1_light")->value(), 1);

        // Writes switch the I/O board's output; nothing goes to the automation's address.
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByName(automation, "iobus1_light", 0, AdminLevel); }), 0);
        // The I/O board's state is asked for before the output is switched. In the switching
        // request 03 is the output and the last byte its state: 00 for the register value 0, ff
        // for 1.
        QCOMPARE(rig.sim.requests(mark), (QStringList{"5002:0a00 0b0000", "5002:0b0300"}));
        // Outputs are numbered from 1 and the array from 0, so output 3 is at index 2.
        QCOMPARE(rig.sim.show("0x5002").value("outputs").toArray().at(2).toInt(), 0);
        mark = rig.sim.mark();
        const QList<JZKDriver::RegisterWrite> pairs{{reg(rig, automation, "iobus1_light"), 1}};
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisters(rig.driver->getDevice(automation), pairs, AdminLevel); }), 0);
        QCOMPARE(rig.sim.requests(mark), (QStringList{"5002:0a00 0b0000", "5002:0b03ff"}));

        // Mixed with registers of the readRegisters queue: mapped ones read at once.
        mark = rig.sim.mark();
        // Two mapped registers are read through 0x5002 and answered. Register 60, 3c in the
        // request, is not mapped and goes to 0x5003, where no board answers, so the worst result
        // is 1.
        QCOMPARE(rig.run([&] { return rig.driver->readRegisters(automation, AdminLevel); }), 1);
        QCOMPARE(rig.sim.requests(mark), (QStringList{"5002:0a00 0b0000", "5002:0a00 0b0000", "5003:20003c"}));

        QVERIFY(rig.sim.control("fault silent 0x5002").startsWith("ok"));
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByName(automation, "iobus1_light", 1, AdminLevel); }), 1);
    }

    // A mapped register whose map is missing is refused, single or among several writes,
    // and nothing is sent for it anywhere.
    void mappedRegisterWithoutMap()
    {
        DriverRig rig;
        rig.editCatalogue = [](const QString &dir) {
            // Map 2 gets another number: iobus1_light still refers to a map, but it can no longer
            // be found.
            return editFile(dir, "mapping.xml", "<RegisterMap Id=\"2\">", "<RegisterMap Id=\"22\">");
        };
        QVERIFY(rig.start(Boards));
        const int io = rig.addDevice(80, "iobus1", 2);
        const int automation = rig.addDevice(80, "iobus1", 3, io);
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisterByName(automation, "iobus1_light", 1, AdminLevel); }), 3);
        const QList<JZKDriver::RegisterWrite> pairs{{reg(rig, automation, "iobus1_light"), 1}};
        QCOMPARE(rig.run([&] { return rig.driver->writeRegisters(rig.driver->getDevice(automation), pairs, AdminLevel); }), 3);
        QCOMPARE(rig.run([&] { return rig.driver->readRegister(automation, 42, AdminLevel); }), 3);
        // Some traffic is tolerated, such as the state request 0a00 0b0000. What must not appear
        // is a switching of output 3 (0b03) or a request to the automation's own address (5003).
        for (const QString &request : rig.sim.requests(mark))
            QVERIFY2(!request.contains("0b03") && !request.startsWith("5003"), qPrintable(request));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include below it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDriverRegisters)
#include "tst_driverregisters.moc"
