// Sixteen request threads drive mixed operations on four devices (one of them an automation
// behind an I/O board) while another thread removes, adds and re-types devices. Nothing may
// crash, race (build with -DSANITIZE=thread) or answer outside the JZK result codes.
//
// Each run (over TCP, then over a pty) lasts JZK_STRESS_SECONDS seconds (default 3; the
// sanitizer run uses 30).

#include "tst_driverops_rig.h"

#include "jzkclass.h"
#include "jzkregister.h"

#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Swallows log output while the threads run. Whatever the test itself wants to print must wait
// until the previous handler is back.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Fixed ids, passed explicitly to addDevice, so a device that was removed comes back under the id
// the request threads keep drawing.
enum DeviceId { Kora4 = 1, Kora1 = 2, Pelix = 3, IoBoard = 4, Automation = 5 };

} // namespace

class TestDriverOpsStress : public QObject
{
    Q_OBJECT

private:
    // One random operation; its result.
    static int operation(JZKDriver &d, QRandomGenerator &rng)
    {
        // IoBoard is not drawn here; requests name Automation, which is mapped to it.
        static const int devices[] = {Kora4, Kora1, Pelix, Automation};
        const int id = devices[rng.bounded(4)];
        // bounded(14) yields 0 to 13, so 13 alone reaches the default branch.
        switch (rng.bounded(14)) {
        case 0: return d.executeAction(id, rng.bounded(2) ? 2 : 5, UserLevel);
        case 1: return d.sendStateRequest(id, {0, 1, 16});
        case 2: return d.readRegisters(id, AdminLevel);
        case 3: return d.readRegister(id, 1, AdminLevel);
        // Values run from 20 to 69. The id may belong to a device of another model, and even then
        // the result has to stay within 0 to 3.
        case 4: return d.writeRegisterByName(id, "kora4_worktime", 20 + rng.bounded(50), AdminLevel);
        case 5: {
            // The shared pointer keeps the device alive if the other thread removes it now. cls
            // stays in scope until writeRegisters has returned, as the register pointers in pairs
            // were looked up through it.
            const QSharedPointer<JZKDevice> device = d.getDevice(id);
            const JZKClassPtr cls = device ? device->jzkClass() : JZKClassPtr();
            if (!cls)
                return d.writeRegisters(device, {}, AdminLevel);
            QList<JZKDriver::RegisterWrite> pairs;
            // The names belong to different models, so a lookup can give null and is skipped;
            // pairs may end up short or empty.
            for (const char *name : {"kora4_worktime", "kora4_pausetime", "kora1_worktime"}) {
                if (JZKRegister *r = cls->findRegisterByName(name))
                    pairs << JZKDriver::RegisterWrite(r, 30);
            }
            return d.writeRegisters(device, pairs, AdminLevel);
        }
        case 6: return d.setOperatingMode(id, rng.bounded(2) ? 3 : 0, AdminLevel);
        case 7: return d.readInOutState(id);
        case 8: return d.boardUsersAction(id, rng.bounded(2) ? 0 : 9, 0, 0, 0, 0, QString(), AdminLevel);
        case 9: return d.timerAction(id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, AdminLevel);
        case 10: return d.passwordAction(id, 0, 0, 0, AdminLevel);
        case 11: return d.setOutputState(id, 1, 1 + rng.bounded(2), 0);
        case 12: return d.readOperatingModes(id, AdminLevel);
        default: {
            // Readers of the device itself, as the web handlers use them.
            const QSharedPointer<JZKDevice> device = d.getDevice(id);
            if (!device)
                return 1;
            if (!device->isStatusFresh(1))
                device->dropExpiredOfflineMark(1);
            // Both values lie in the accepted range, so this branch cannot count as a bad result;
            // it is there for the concurrent reads.
            return device->gateStateId() == 255 ? 1 : 0;
        }
        }
    }

private slots:
    void mixedOperationsWhileDevicesChange_data()
    {
        QTest::addColumn<int>("link");
        QTest::newRow("tcp") << int(DriverRig::Tcp);
        QTest::newRow("pty") << int(DriverRig::Pty);
    }
    void mixedOperationsWhileDevicesChange()
    {
        QFETCH(int, link);
        // A value that is not a number reads as 0: the deadline has then expired at once, no
        // operation runs and the check on the operation count fails.
        const int seconds = qEnvironmentVariableIsSet("JZK_STRESS_SECONDS")
                                ? qEnvironmentVariableIntValue("JZK_STRESS_SECONDS") : 3;
        DriverRig rig;
        QVERIFY(rig.start({"1:kora4:4", "1:kora1:1", "80:pelix:1", "80:iobus1:2"}, DriverRig::Link(link)));
        rig.services.data().statusTimeout = 50;
        rig.services.data().settingTimeout = 50;
        JZKDriver &d = *rig.driver;
        // IoBoard comes before Automation, which refers to it by id. Called again after the run,
        // since Kora1 may have been left removed.
        auto addAll = [&] {
            rig.addDevice(1, "kora4", 4, -1, Kora4);
            rig.addDevice(1, "kora1", 1, -1, Kora1);
            rig.addDevice(80, "pelix", 1, -1, Pelix);
            rig.addDevice(80, "iobus1", 2, -1, IoBoard);
            rig.addDevice(80, "iobus1", 3, IoBoard, Automation);
        };
        addAll();

        const QDeadlineTimer deadline(seconds * 1000);
        std::atomic<int> operations{0};
        std::atomic<int> badResults{0};
        // Must equal the number of threads started, 16 plus 1. Set higher, the wait loop below
        // would never end; set lower, it could end while operations still need the link.
        std::atomic<int> running{17};
        std::vector<std::thread> threads;
        const QtMessageHandler previous = qInstallMessageHandler(quiet);
        for (int t = 0; t < 16; ++t) {
            // t is copied because the loop changes it. The rest is held by reference, which works
            // because the threads are joined before these locals go.
            threads.emplace_back([&, t] {
                QRandomGenerator rng(quint32(t + 1));
                while (!deadline.hasExpired()) {
                    const int result = operation(d, rng);
                    // Failures are only counted here and compared on the main thread after the
                    // join.
                    if (result < 0 || result > 3)
                        ++badResults;
                    ++operations;
                }
                --running;
            });
        }
        // Devices come and go, and change their board type, under the running operations.
        threads.emplace_back([&] {
            QRandomGenerator rng(99);
            while (!deadline.hasExpired()) {
                switch (rng.bounded(5)) {
                case 0: d.removeDevice(Kora1); break;
                case 1: rig.addDevice(1, "kora1", 1, -1, Kora1); break;
                // Between the two calls Automation is mapped to an id that has no device.
                case 2: d.removeDevice(IoBoard); rig.addDevice(80, "iobus1", 2, -1, IoBoard); break;
                case 3:
                    if (const QSharedPointer<JZKDevice> device = d.getDevice(Kora4))
                        device->setClass(1, rng.bounded(2) ? "kora4" : "kora5");
                    break;
                default:
                    // Pelix is never removed, so this inserts a new object under an id already in
                    // use. 0x5001 is 80 * 256 + 1, the word addDevice computes for it.
                    d.insertDevice(QSharedPointer<JZKDevice>(
                        new JZKDevice(Pelix, 0x5001, 0x5001, 80, "pelix", QString(), "pelix")));
                    break;
                }
                QThread::msleep(rng.bounded(1, 5));
            }
            --running;
        });

        // This thread serves the link meanwhile; every exchange is bounded in time.
        while (running > 0)
            QTest::qWait(5);
        // Joining blocks this thread and stops it serving the link, so it waits until running has
        // reached 0.
        for (std::thread &thread : threads)
            thread.join();
        qInstallMessageHandler(previous);
        qInfo("%d operations in %d s", operations.load(), seconds);

        QCOMPARE(badResults.load(), 0);
        QVERIFY(operations.load() > 16);
        // The driver still works afterwards.
        addAll();
        d.getDevice(Kora1)->invalidateAllStatuses();
        QCOMPARE(rig.run([&] { return d.sendStateRequest(Kora1, {1}); }), 0);
        QVERIFY(d.getDevice(Kora1)->gateStateId() != 255);
    }
};

QTEST_GUILESS_MAIN(TestDriverOpsStress)
#include "tst_driverops_stress.moc"
