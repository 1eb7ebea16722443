// The facade's watch of serial devices: the ports present at the start are read without being
// announced (and not while the program starts: at the first poll or the first question), then
// a port that comes or goes is announced once.

#include "serialdevicewatcher.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSerialDeviceWatcher : public QObject
{
    Q_OBJECT

private slots:
    void arrivalsAndRemovals();
};

namespace {

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

void TestSerialDeviceWatcher::arrivalsAndRemovals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("ttyFirst"));
    const QString second = dir.filePath(QStringLiteral("ttySecond"));
    QVERIFY(touch(first));

    SerialDeviceWatcher watcher({first, second}, 3600000);
    watcher.setEnabled(true);
    QSignalSpy discovered(&watcher, &SerialDeviceWatcher::deviceDiscovered);
    QSignalSpy removed(&watcher, &SerialDeviceWatcher::deviceRemoved);
    QSignalSpy read(&watcher, &SerialDeviceWatcher::portsRead);
    QVERIFY(watcher.knownPorts().isEmpty());

    // The first poll only reads what is there, and says so once (the forms take the list then).
    watcher.poll();
    QCOMPARE(read.count(), 1);
    QCOMPARE(discovered.count(), 0);
    QCOMPARE(removed.count(), 0);
    QVERIFY(watcher.ports().contains(first));
    QVERIFY(!watcher.ports().contains(second));

    QVERIFY(touch(second));
    watcher.poll();
    QCOMPARE(discovered.count(), 1);
    QCOMPARE(discovered.first().first().toString(), second);
    QCOMPARE(read.count(), 1);
    watcher.poll();
    QCOMPARE(discovered.count(), 1);

    QVERIFY(QFile::remove(first));
    watcher.poll();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), first);
    QCOMPARE(discovered.count(), 1);
    QVERIFY(!watcher.ports().contains(first));

    // Asked before its first poll, it reads the list then, and the poll announces nothing.
    SerialDeviceWatcher asked({second}, 3600000);
    asked.setEnabled(true);
    QSignalSpy askedDiscovered(&asked, &SerialDeviceWatcher::deviceDiscovered);
    QVERIFY(asked.ports().contains(second));
    asked.poll();
    QCOMPARE(askedDiscovered.count(), 0);
}

QTEST_GUILESS_MAIN(TestSerialDeviceWatcher)
#include "tst_serialdevicewatcher.moc"
