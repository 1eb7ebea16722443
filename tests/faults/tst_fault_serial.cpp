// The back end on a serial line (a socat pseudo-terminal pair, the board simulator at the far
// end) that disappears, as an unplugged USB adapter does, and comes back: calls fail at once
// while it is gone, and the driver reopens the line by itself once it is there again.

#include "inprocesshost.h"
#include "servicesharness.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

const int SerialWaitMs = 200;

QByteArray stateTarget() { return apiTarget("jzks.json", "cat=jzk_state&id=1&state_id=1"); }

} // namespace

class TestFaultSerial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lineGoneAndBack();

private:
    bool plugIn();
    void unplug();
    QString hostEnd() const { return m_services->path("host-tty"); }
    QString boardEnd() const { return m_services->path("board-tty"); }

    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<InProcessBackend> m_backend;
    QProcess m_socat;
    BoardSim m_sim;
    quint16 m_port = 0;
};

// The pty pair and the simulator on its far end.
bool TestFaultSerial::plugIn()
{
    m_socat.start(QStringLiteral("socat"), {"pty,raw,echo=0,link=" + hostEnd(), "pty,raw,echo=0,link=" + boardEnd()});
    if (!m_socat.waitForStarted(5000))
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!(QFileInfo::exists(hostEnd()) && QFileInfo::exists(boardEnd())) && elapsed.elapsed() < 5000)
        QTest::qWait(20);
    return QFileInfo::exists(hostEnd())
           && m_sim.start({"--serial", boardEnd(), "--baud", "38400", "--board", "1:kora4:1"}, m_services->dir());
}

void TestFaultSerial::unplug()
{
    m_sim.stop();
    m_socat.terminate();
    m_socat.waitForFinished(5000);
}

void TestFaultSerial::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is not installed");
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    QVERIFY(plugIn());
    m_port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(m_port, 0, QStringLiteral("serial")));
    QVERIFY(editConfig(m_services->path("config.xml"),
                       {{"JZKDriverSerialConfig/Port", hostEnd()}, {"JZKDriverSerialConfig/Baudrate", "38400"},
                        {"JZKTimeout", QString::number(SerialWaitMs)}, {"GetStatusTimeout", "0"}},
                       {{1, 1, "kora4", 1}}));
    JZKLinkOptions link;
    link.serialWatchIntervalMs = 100;
    link.extraSerialPorts = QStringList{hostEnd()};
    m_backend = std::make_unique<InProcessBackend>(*m_services, m_port, link);
    QVERIFY(m_backend->start(false));
}

void TestFaultSerial::cleanupTestCase()
{
    m_backend.reset();
    unplug();
}

void TestFaultSerial::lineGoneAndBack()
{
    QCOMPARE(requestWhileServing(m_port, stateTarget()).respcode(), QStringLiteral("ok"));
    const int idleThreads = threadCount();

    unplug();
    // Once the driver has seen the line go, a call fails without waiting for any answer.
    QTRY_VERIFY_WITH_TIMEOUT(requestWhileServing(m_port, stateTarget()).elapsedMs < SerialWaitMs, 10000);
    const HttpReply gone = requestWhileServing(m_port, stateTarget());
    QCOMPARE(gone.respcode(), QStringLiteral("fail"));
    QVERIFY2(gone.elapsedMs < SerialWaitMs, qPrintable(QString::number(gone.elapsedMs)));

    QVERIFY(plugIn());
    QTRY_COMPARE_WITH_TIMEOUT(requestWhileServing(m_port, stateTarget()).respcode(), QStringLiteral("ok"), 10000);
    QCOMPARE(requestWhileServing(m_port, apiTarget("jzks.json", "cat=jzk_action&id=1&action_id=2")).respcode(),
             QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idleThreads, 10000);
}

QTEST_GUILESS_MAIN(TestFaultSerial)
#include "tst_fault_serial.moc"
