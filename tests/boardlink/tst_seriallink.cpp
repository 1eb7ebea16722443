/*
 * Exercises the serial link over a pseudo-terminal pair, where the test opens one end as the board
 * and the link opens the other. It covers a port that is not there, a port that appears after the
 * driver was created, and bytes in both directions. PtyPair::start() decides when the port exists,
 * so its place in each test matters.
 */
#include "tst_drivercore_peer.h"

#include "jzkdriver.h"
#include "portlistener.h"
#include "shareddata.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void portNotPresent_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::newRow("missing path") << "nothing";
        QTest::newRow("name differing in case") << "HOST";
    }

    void portNotPresent()
    {
        QFETCH(QString, configured);
        QTemporaryDir dir;
        PtyPair pty(dir.path());
        QVERIFY(pty.start());
        const QString name = QDir(dir.path()).filePath(configured);
        // Must come before the link is created, since the constructor logs the message. The test
        // also fails if the message never arrives.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QString("[PortListener]: cannot open, port %1 is not available").arg(name)));
        // The wanted name is itself in the list of extra ports, so being listed must not be enough
        // to open it.
        portlistener link(name, 38400, {pty.hostPath, name});
        QVERIFY(!link.isOpen());
        QCOMPARE(link.write("x"), 0);
    }

    void arrivalOpensThePortThroughTheDriver()
    {
        QTemporaryDir dir;
        // Not started yet, so the driver is created while its configured port is still absent.
        PtyPair pty(dir.path());
        SharedData data;
        SharedData::Scope scope(&data);
        data.setDriverType("serial");
        data.setSerialPort(pty.hostPath);
        JZKLinkOptions options;
        options.extraSerialPorts = QStringList{pty.hostPath};
        options.serialWatchIntervalMs = 20;
        JZKDriver driver(true, options);
        QVERIFY(!driver.isLinkUp());

        QVERIFY(pty.start());
        QTRY_VERIFY_WITH_TIMEOUT(driver.isLinkUp(), 5000);
    }

    void bytesBothWays()
    {
        QTemporaryDir dir;
        PtyPair pty(dir.path());
        QVERIFY(pty.start());
        portlistener link(pty.hostPath, 38400, {pty.hostPath});
        QVERIFY(link.isOpen());
        QSerialPort board(pty.boardPath);
        QVERIFY(board.open(QIODevice::ReadWrite));

        // From a request thread the write is handed to the port's thread.
        qint64 written = -1;
        // This thread is blocked in join() meanwhile, so the write has to finish without this
        // thread's event loop.
        std::thread([&] { written = link.write("frame"); }).join();
        QCOMPARE(written, 5);
        QTRY_COMPARE_WITH_TIMEOUT(board.bytesAvailable(), qint64(5), 5000);
        QCOMPARE(board.readAll(), QByteArray("frame"));

        QList<QByteArray> chunks;
        connect(&link, &portlistener::dataReady, this, [&chunks](const QByteArray &c) { chunks.append(c); });
        board.write("ab");
        // Waits for the first chunk before sending more; otherwise both writes could arrive as one
        // chunk.
        QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 1, 5000);
        board.write("cd");
        QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 2, 5000);
        QCOMPARE(chunks, (QList<QByteArray>{"ab", "cd"}));

        link.closePort();
        QCOMPARE(link.write("x"), 0);
    }
};

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
