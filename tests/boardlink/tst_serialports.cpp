// The system's serial ports as the watchers read them once a second: the enumerator runs only
// when the device folder changed (and for a while after), or when its last reading is old; a
// folder that cannot be read makes every reading enumerate. On a clock and a folder stamp the
// test moves.

#include "serialportwatcher.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSerialPorts : public QObject
{
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void listFollowsEnumerator();
    void folderStamp();
};

namespace {

// One reading: at this time, with this folder stamp, and whether the enumerator must run.
struct Reading
{
    qint64 atMs;
    qint64 stamp;
    bool enumerates;
};

} // namespace

Q_DECLARE_METATYPE(QList<Reading>)

void TestSerialPorts::readings_data()
{
    QTest::addColumn<QList<Reading>>("readings");
    const qint64 settle = SerialPortInventory::SettleMs;
    const qint64 maxAge = SerialPortInventory::MaxAgeMs;

    QTest::newRow("unchanged folder: the first reading only")
        << QList<Reading>{{0, 7, true}, {1000, 7, false}, {2000, 7, false}, {30000, 7, false}};
    QTest::newRow("a device added: read again, and while it settles")
        << QList<Reading>{{0, 7, true}, {1000, 7, false}, {2000, 8, true}, {2000 + settle - 1, 8, true},
                          {2000 + settle, 8, false}, {2000 + settle + 1000, 8, false}};
    QTest::newRow("a second change restarts the settling")
        << QList<Reading>{{0, 7, true}, {1000, 8, true}, {2000, 9, true}, {1000 + settle, 9, true},
                          {2000 + settle, 9, false}};
    QTest::newRow("an old reading is read again")
        << QList<Reading>{{0, 7, true}, {maxAge - 1, 7, false}, {maxAge, 7, true}, {maxAge + 1000, 7, false}};
    QTest::newRow("folder unreadable: every reading")
        << QList<Reading>{{0, -1, true}, {1000, -1, true}, {2000, -1, true}};
    QTest::newRow("folder readable again")
        << QList<Reading>{{0, -1, true}, {1000, 5, true}, {1000 + settle - 1, 5, true}, {1000 + settle, 5, false}};
}

void TestSerialPorts::readings()
{
    QFETCH(QList<Reading>, readings);
    qint64 now = 0;
    qint64 stamp = 0;
    int enumerations = 0;
    SerialPortInventory inventory(
        QStringLiteral("/nowhere"),
        [&] {
            ++enumerations;
            return QStringList{QStringLiteral("ttyUSB0")};
        },
        [&] { return now; }, [&](const QString &) { return stamp; });
    for (const Reading &reading : readings) {
        now = reading.atMs;
        stamp = reading.stamp;
        const int before = enumerations;
        QCOMPARE(inventory.ports(), QStringList{QStringLiteral("ttyUSB0")});
        QVERIFY2(enumerations - before == (reading.enumerates ? 1 : 0),
                 qPrintable(QStringLiteral("reading at %1 ms, stamp %2").arg(reading.atMs).arg(reading.stamp)));
    }
}

void TestSerialPorts::listFollowsEnumerator()
{
    // The list read at a change is the one handed out until the next reading.
    qint64 now = 0;
    qint64 stamp = 1;
    QStringList present{QStringLiteral("ttyS0")};
    SerialPortInventory inventory(
        QStringLiteral("/nowhere"), [&] { return present; }, [&] { return now; },
        [&](const QString &) { return stamp; });
    QCOMPARE(inventory.ports(), QStringList{QStringLiteral("ttyS0")});
    present << QStringLiteral("ttyUSB0");
    now = 1000;
    QCOMPARE(inventory.ports(), QStringList{QStringLiteral("ttyS0")});
    stamp = 2;
    QCOMPARE(inventory.ports(), (QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")}));
    present.removeFirst();
    now = 1000 + SerialPortInventory::SettleMs / 2;
    QCOMPARE(inventory.ports(), QStringList{QStringLiteral("ttyUSB0")});
}

void TestSerialPorts::folderStamp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(SerialPortInventory::folderStamp(dir.path()) >= 0);
    QCOMPARE(SerialPortInventory::folderStamp(dir.filePath(QStringLiteral("missing"))), qint64(-1));
    // The system's device folder is readable here, so the watchers do not enumerate every second.
    QVERIFY(SerialPortInventory::folderStamp(QStringLiteral("/dev")) >= 0);
}

QTEST_GUILESS_MAIN(TestSerialPorts)
#include "tst_serialports.moc"
