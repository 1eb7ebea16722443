#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkpacket.h"
#include "jzkregister.h"
#include "tst_device_catalogue.h"

#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

qint64 g_now = 0;
qint64 fakeNow() { return g_now; }

void advance(qint64 ms) { g_now += ms; }

JZKDevice *kora(int id = 0)
{
    return new JZKDevice(id, 0x0101, 0x0102, 1, QStringLiteral("gate"), QString(),
                         QStringLiteral("kora1"));
}

} // namespace

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void automaticIds();
    void newDeviceHasNothingCached();
    void statusFreshness_data();
    void statusFreshness();
    void offlineMarkExpiresIntoEmptyCache();
    void defaultClockCountsMilliseconds();
    void registerFreshness();
    void opModeRestore();
    void withoutClass();
    void requestBuilding();
    void handledRegisters_data();
    void handledRegisters();
    void gateStateAndErrorFromCatalogue();
    void copiesAreIndependent();
    void replacedClassStaysAliveForReaders();
    void answersRaceReaders();

private:
    std::unique_ptr<DeviceCatalogue> m_cat;
    std::unique_ptr<JZKDevice::TimeSourceScope> m_clock;
};

void TestDevice::init()
{
    m_cat.reset(new DeviceCatalogue);
    QVERIFY(m_cat->ok);
    g_now = 1000000;
    m_clock.reset(new JZKDevice::TimeSourceScope(&fakeNow));
}

void TestDevice::cleanup()
{
    m_clock.reset();
    m_cat.reset();
}

void TestDevice::automaticIds()
{
    JZKDevice::setNextDeviceId(1);
    QScopedPointer<JZKDevice> a(kora(0));
    QCOMPARE(a->id(), 1);
    QCOMPARE(JZKDevice::nextDeviceId(), 2);
    QScopedPointer<JZKDevice> b(kora(7));
    QCOMPARE(b->id(), 7);
    QCOMPARE(JZKDevice::nextDeviceId(), 8);
    QScopedPointer<JZKDevice> c(kora(3));
    QCOMPARE(c->id(), 3);
    QCOMPARE(JZKDevice::nextDeviceId(), 8);
    QScopedPointer<JZKDevice> d(kora(-4));
    QCOMPARE(d->id(), 8);
    QCOMPARE(JZKDevice::nextDeviceId(), 9);
}

void TestDevice::newDeviceHasNothingCached()
{
    QScopedPointer<JZKDevice> dev(kora());
    QVERIFY(!dev->hasBoardInfo());
    QCOMPARE(dev->firmwareVersionText(), QStringLiteral("0.0.0"));
    QCOMPARE(dev->serialNumber(), 0);
    QCOMPARE(dev->currentOpMode(), quint8(0));
    QCOMPARE(dev->previousOpMode(), quint8(255));
    for (int s = 0; s < JZKDevice::StatusCount; ++s)
        QVERIFY2(!dev->isStatusFresh(s), qPrintable(QString::number(s)));
}

// Status 1 uses statusTimeout, the others genericStatusTimeout; a cached gate
// state that the catalogue does not know switches to offlineStatusTimeout.
void TestDevice::statusFreshness_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("statusTimeout");
    QTest::addColumn<int>("gateState");
    QTest::addColumn<int>("ageMs");
    QTest::addColumn<bool>("fresh");

    QTest::newRow("automation young") << 1 << 500 << 5 << 400 << true;
    QTest::newRow("automation at limit") << 1 << 500 << 5 << 500 << true;
    QTest::newRow("automation old") << 1 << 500 << 5 << 600 << false;
    QTest::newRow("generic within its own timeout") << 2 << 500 << 5 << 2000 << true;
    QTest::newRow("generic old") << 2 << 500 << 5 << 3001 << false;
    QTest::newRow("clock went back") << 1 << 500 << 5 << -1 << false;
    QTest::newRow("cache disabled") << 1 << 0 << 5 << 0 << false;
    QTest::newRow("unknown state, same ms") << 1 << 500 << 9 << 0 << true;
    QTest::newRow("unknown state, 1 ms") << 1 << 500 << 9 << 1 << false;
    QTest::newRow("status id out of range") << 20 << 500 << 5 << 0 << false;
    QTest::newRow("negative status id") << -1 << 500 << 5 << 0 << false;
}

void TestDevice::statusFreshness()
{
    QFETCH(int, status);
    QFETCH(int, statusTimeout);
    QFETCH(int, gateState);
    QFETCH(int, ageMs);
    QFETCH(bool, fresh);

    m_cat->data->statusTimeout = statusTimeout;
    m_cat->data->genericStatusTimeout = 3000;
    m_cat->data->offlineStatusTimeout = 0;
    QScopedPointer<JZKDevice> dev(kora());
    dev->setStatus(1, QByteArray(1, char(gateState)));
    dev->stampAllStatuses();
    advance(ageMs);
    QCOMPARE(dev->isStatusFresh(status), fresh);
}

void TestDevice::offlineMarkExpiresIntoEmptyCache()
{
    QScopedPointer<JZKDevice> dev(kora());
    dev->setStatus(1, QByteArray("\x05\x07", 2));
    dev->setOffline();
    QCOMPARE(dev->gateStateId(), quint8(255));
    QCOMPARE(dev->gateStateValue(), quint8(0));
    QCOMPARE(dev->gateStateText(1), QStringLiteral("Offline"));
    QVERIFY(!dev->hasBoardInfo());
    QVERIFY(dev->isStatusFresh(2)); // the offline mark itself counts as cached

    const qint64 markedAt = g_now;
    advance(1);
    QVERIFY(!dev->isStatusFresh(1));
    QVERIFY(dev->dropExpiredOfflineMark(1));
    QCOMPARE(dev->statusByte(1, 0), quint8(0));
    // Back at the moment of the mark: had any time stamp survived the reset,
    // this check would answer from the cache.
    g_now = markedAt;
    for (int s = 0; s < JZKDevice::StatusCount; ++s)
        QVERIFY2(!dev->isStatusFresh(s), qPrintable(QString::number(s)));
}

// The clock the services run with: a stamp is fresh at once and stale once more
// milliseconds than the time-out have passed.
void TestDevice::defaultClockCountsMilliseconds()
{
    const JZKDevice::TimeSourceScope systemClock(nullptr);
    m_cat->data->genericStatusTimeout = 5000;
    m_cat->data->statusTimeout = 5000;
    QScopedPointer<JZKDevice> dev(kora());
    dev->setStatus(1, QByteArray(1, char(5)));
    dev->stampAllStatuses();
    QVERIFY(dev->isStatusFresh(2));
    QTest::qSleep(30);
    m_cat->data->genericStatusTimeout = 10;
    QVERIFY(!dev->isStatusFresh(2));
}

void TestDevice::registerFreshness()
{
    m_cat->data->settingTimeout = 1000;
    QScopedPointer<JZKDevice> dev(kora());
    QVERIFY(!dev->isRegisterFresh(6));
    QVERIFY(dev->markRegisterRead(6));
    QVERIFY(dev->isRegisterFresh(6));
    advance(1000);
    QVERIFY(dev->isRegisterFresh(6));
    advance(1);
    QVERIFY(!dev->isRegisterFresh(6));
    QVERIFY(dev->markRegisterRead(6)); // a later answer replaces the time
    QVERIFY(dev->isRegisterFresh(6));
    QVERIFY(dev->forgetRegisterTime(6));
    QVERIFY(!dev->isRegisterFresh(6));
    QVERIFY(dev->markRegisterRead(6));
    dev->setClass(1, QStringLiteral("kora1")); // a new copy with catalogue values
    QVERIFY(!dev->isRegisterFresh(6));

    QVERIFY(!dev->markRegisterRead(999));
    QVERIFY(!dev->forgetRegisterTime(999));
    QVERIFY(!dev->isRegisterFresh(999));
}

void TestDevice::opModeRestore()
{
    QScopedPointer<JZKDevice> dev(kora());
    dev->setCurrentOpMode(2);
    dev->setCurrentOpMode(3);
    QCOMPARE(dev->previousOpMode(), quint8(2));
    dev->restoreOpMode();
    QCOMPARE(dev->currentOpMode(), quint8(2));
    QCOMPARE(dev->previousOpMode(), quint8(255));
}

void TestDevice::withoutClass()
{
    JZKDevice dev(0, 1, 2, 42, QStringLiteral("ghost"), QString(), QStringLiteral("nothing"));
    QVERIFY(dev.jzkClass().isNull());
    QCOMPARE(dev.classId(), -1);
    QCOMPARE(dev.inputCount(), -1);
    QCOMPARE(dev.outputCount(), -1);
    QCOMPARE(dev.iconFile(), QString());
    QCOMPARE(dev.gateStateIconFile(), QStringLiteral("fast_4.png"));
    QVERIFY(!dev.hasCommands(0xFF));
    QVERIFY(!dev.isNotIoBoard());
    QVERIFY(!dev.boardUsersAllowed(0, 0xFF));
    QVERIFY(!dev.registerById(6));
    QVERIFY(!dev.markRegisterRead(6));
    JZKPacket packet(0x0102);
    QTest::ignoreMessage(QtWarningMsg, "[JZKDevice]: enqueueInOutStateRequests, NULL class!");
    QCOMPARE(dev.enqueueInOutStateRequests(packet), -1);
    QTest::ignoreMessage(QtWarningMsg, "[JZKDevice]: getHandledRegisters, NULL class!");
    QVERIFY(dev.getHandledRegisters(0xFF).isEmpty());
    QCOMPARE(packet.commandCount(), 0);
}

void TestDevice::requestBuilding()
{
    QScopedPointer<JZKDevice> dev(kora());
    JZKPacket io(dev->logicAddr());
    QCOMPARE(dev->enqueueInOutStateRequests(io), 2);
    QCOMPARE(io.CommandAt(0), QByteArray("\x0A\xFF", 2));
    QCOMPARE(io.CommandAt(1), QByteArray("\x0B\x00\x00", 3));

    JZKPacket modes(dev->logicAddr());
    QCOMPARE(dev->enqueueEnabledOpModeRequests(modes, 0x08), 2);
    QCOMPARE(modes.CommandAt(0), QByteArray("\x20\x00\x28", 3));
    QCOMPARE(modes.CommandAt(1), QByteArray("\x20\x00\x2A", 3));

    JZKDevice plain(0, 1, 2, 3, QString(), QString(), QStringLiteral("bare"));
    JZKPacket none(2);
    QCOMPARE(plain.enqueueInOutStateRequests(none), 0);
    QCOMPARE(plain.enqueueEnabledOpModeRequests(none, 0xFF), 0);
    QCOMPARE(none.commandCount(), 0);
}

void TestDevice::handledRegisters_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("admin") << 0x01 << QList<int>{6, 160, 40, 42, 300, 301};
    QTest::newRow("user") << 0x08 << QList<int>{6, 160, 40, 42};
    QTest::newRow("no level") << 0x10 << QList<int>{};
}

void TestDevice::handledRegisters()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, ids);
    QScopedPointer<JZKDevice> dev(kora());
    QList<int> got;
    for (const JZKRegister *r : dev->getHandledRegisters(quint8(mask)))
        got.append(r->id());
    QCOMPARE(got, ids);
}

void TestDevice::gateStateAndErrorFromCatalogue()
{
    QScopedPointer<JZKDevice> dev(kora());
    int level = -1, category = -1;
    dev->setStatus(1, QByteArray("\x05\x03", 2));
    QCOMPARE(dev->gateStateId(), quint8(5));
    QCOMPARE(dev->gateStateValue(), quint8(3));
    QCOMPARE(dev->gateStateAttributes(level, category), 0);
    QCOMPARE(level, 1);
    QCOMPARE(category, 2);
    QCOMPARE(dev->gateStateText(1), QStringLiteral("Closed"));

    dev->setStatus(1, QByteArray(1, char(9)));
    QCOMPARE(dev->gateStateId(), quint8(255));
    QCOMPARE(dev->gateStateAttributes(level, category), -1);
    QCOMPARE(level, 0);
    QCOMPARE(category, 0);
    QCOMPARE(dev->gateStateText(1), QStringLiteral("Offline"));

    QString text;
    QCOMPARE(dev->errorText(1, text, level), -1);
    QCOMPARE(text, QStringLiteral("0"));
    dev->parseCommand(QByteArray("\x03\x00\x03\x0C", 4));
    QCOMPARE(dev->errorText(1, text, level), 0);
    QCOMPARE(text, QStringLiteral("Motor fault"));
    QCOMPARE(level, 2);
}

void TestDevice::copiesAreIndependent()
{
    QScopedPointer<JZKDevice> a(kora());
    QScopedPointer<JZKDevice> b(kora());
    QVERIFY(a->jzkClass() != b->jzkClass());
    a->jzkClass()->setInputValue(1, 700);
    a->registerById(6)->setValue(42);
    a->jzkClass()->setServiceStatus(5);
    QCOMPARE(b->jzkClass()->getInputValue(1), 0);
    QCOMPARE(b->registerById(6)->value(), 0);
    QCOMPARE(b->jzkClass()->serviceStatus(), quint8(0));
    QScopedPointer<JZKClass> fresh(m_cat->data->cloneClass(1, QStringLiteral("kora1")));
    QCOMPARE(fresh->getInputValue(1), 0);
    QCOMPARE(fresh->findRegisterById(6)->value(), 0);
}

void TestDevice::replacedClassStaysAliveForReaders()
{
    QScopedPointer<JZKDevice> dev(kora());
    const JZKClassPtr held = dev->jzkClass();
    dev->setClass(3, QStringLiteral("bare"));
    QCOMPARE(dev->classId(), 3);
    QCOMPARE(dev->type(), QStringLiteral("bare"));
    QCOMPARE(held->id(), 1); // the reader's copy is still whole
    QVERIFY(held->findRegisterById(6));

    // Readers racing a writer that swaps the board type back and forth.
    std::atomic<bool> stop(false);
    std::atomic<int> broken(0);
    std::thread reader([&] {
        while (!stop.load()) {
            const JZKClassPtr c = dev->jzkClass();
            if (c && c->id() == 1 && !c->findRegisterById(6))
                ++broken;
            dev->getHandledRegisters(0x01);
        }
    });
    for (int i = 0; i < 500; ++i)
        dev->setClass(i % 2 ? 1 : 3, i % 2 ? QStringLiteral("kora1") : QStringLiteral("bare"));
    stop = true;
    reader.join();
    QCOMPARE(broken.load(), 0);
    QCOMPARE(dev->classId(), 1);
}

// One thread stores answers while another reads what they store and marks
// the device offline: the thread-sanitizer build checks the device's locks.
void TestDevice::answersRaceReaders()
{
    QScopedPointer<JZKDevice> dev(kora());
    const QList<QByteArray> answers{
        QByteArray::fromHex("0300010500"), QByteArray::fromHex("030010070001 2c020d0000"),
        QByteArray::fromHex("030012" "0000010011223344"), QByteArray::fromHex("0a00ff0001019000ff0000"),
        QByteArray::fromHex("0b0005"), QByteArray::fromHex("300002"), QByteArray::fromHex("030101")};
    std::atomic<bool> stop(false);
    std::thread writer([&] {
        for (int i = 0; i < 300; ++i)
            for (const QByteArray &a : answers)
                dev->parseCommand(a);
        stop = true;
    });
    int reads = 0;
    while (!stop.load()) {
        QJsonObject o;
        dev->appendStatusJSON(18, o);
        dev->appendInOutStateJSON_JZKS(o);
        dev->appendPropertiesJSON_JZKS(o, 0xFF);
        dev->appendOpModesJSON_JZKS(o, 0xFF);
        if (!dev->isStatusFresh(1))
            dev->dropExpiredOfflineMark(1);
        dev->gateStateText(1);
        dev->firmwareVersionText();
        if (++reads % 50 == 0)
            dev->setOffline();
    }
    writer.join();
    QVERIFY(reads > 0);
}

QTEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
