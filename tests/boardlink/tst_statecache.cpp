// The state requests of the driver and the device's status cache, on a clock the test moves:
// which statuses go to the board, and how many frames.

#include "tst_driverops_rig.h"

#include <QtTest>

namespace {

qint64 fakeNow = 0;
qint64 fakeClock() { return fakeNow; }

} // namespace

class TestStateCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { fakeNow = 1000000; }

    void freshAndStale_data()
    {
        QTest::addColumn<int>("statusTimeout");
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QStringList>("requests");
        const QList<int> all{0, 1, 16};
        // The automation status lives 500 ms, the others 3000 ms (the seed's settings).
        QTest::newRow("automation fresh") << 500 << 400 << QList<int>{1} << QStringList();
        QTest::newRow("automation at its time-out") << 500 << 500 << QList<int>{1} << QStringList();
        QTest::newRow("automation stale") << 500 << 501 << QList<int>{1} << QStringList{"0101:0301"};
        QTest::newRow("only the stale one is asked") << 500 << 600 << all << QStringList{"0101:0301"};
        QTest::newRow("all stale") << 500 << 3001 << all << QStringList{"0101:0300 0301 0310"};
        QTest::newRow("list order kept") << 500 << 3001 << QList<int>{16, 0} << QStringList{"0101:0310 0300"};
        QTest::newRow("time-out 0: no cache") << 0 << 0 << QList<int>{0, 1} << QStringList{"0101:0300 0301"};
    }
    void freshAndStale()
    {
        QFETCH(int, statusTimeout);
        QFETCH(int, ageMs);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, requests);
        JZKDevice::TimeSourceScope clock(fakeClock);
        DriverRig rig;
        QVERIFY(rig.start({"1:kora1:1"}));
        rig.services.data().statusTimeout = statusTimeout;
        const int id = rig.addDevice(1, "kora1", 1);
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1, 16}); }), 0);

        fakeNow += ageMs;
        const qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, statuses); }), 0);
        QCOMPARE(rig.sim.requests(mark), requests);
        QCOMPARE(rig.driver->getDevice(id)->gateStateId(), quint8(17));
    }

    // An offline device answers "no answer" from its cache only within the millisecond it
    // went offline; after that every status is asked again.
    void offline()
    {
        JZKDevice::TimeSourceScope clock(fakeClock);
        DriverRig rig;
        QVERIFY(rig.start({"1:kora1:1"}));
        const int id = rig.addDevice(1, "kora1", 1);
        const QSharedPointer<JZKDevice> device = rig.driver->getDevice(id);
        QVERIFY(rig.sim.control("fault silent 0x0101").startsWith("ok"));
        qint64 mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1}); }), 1);
        QCOMPARE(rig.sim.requests(mark).size(), 1);
        QCOMPARE(device->gateStateId(), quint8(255));

        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1}); }), 1);
        QVERIFY(rig.sim.requests(mark).isEmpty());

        QVERIFY(rig.sim.control("fault clear").startsWith("ok"));
        fakeNow += 1;
        mark = rig.sim.mark();
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {0, 1}); }), 0);
        QCOMPARE(rig.sim.requests(mark), QStringList{"0101:0300 0301"});
        QCOMPARE(device->gateStateId(), quint8(17));
    }

    // A refused status answer is not cached: the next request asks again.
    void refusedStatusNotCached()
    {
        JZKDevice::TimeSourceScope clock(fakeClock);
        DriverRig rig;
        QVERIFY(rig.start({"1:kora1:1"}));
        const int id = rig.addDevice(1, "kora1", 1);
        QVERIFY(rig.sim.control("fault refuse 0x03").startsWith("ok"));
        const qint64 mark = rig.sim.mark();
        // A status the board refused is a failed read, and is asked again the next time.
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {1}); }), int(JZKDriver::JZKResultNoAnswer));
        QCOMPARE(rig.run([&] { return rig.driver->sendStateRequest(id, {1}); }), int(JZKDriver::JZKResultNoAnswer));
        QCOMPARE(rig.sim.requests(mark), (QStringList{"0101:0301", "0101:0301"}));
        QCOMPARE(rig.driver->getDevice(id)->gateStateId(), quint8(0));
    }
};

QTEST_GUILESS_MAIN(TestStateCache)
#include "tst_statecache.moc"
