// The back end on a serial line (a socat pseudo-terminal pair, the board simulator at the far
// end) that disappears, as an unplugged USB adapter does, and comes back: calls fail at once
// while it is gone, and the driver reopens the line by itself once it is there again.

#include "boardsimprocess.h"
#include "childprocess.h"
#include "httpclient.h"
#include "inprocesshost.h"
#include "offthread.h"
#include "ptypair.h"
#include "servicesharness.h"

#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

const int SerialWaitMs = 200;

QByteArray stateTarget() { return apiTarget("jzks.json", "cat=jzk_state&id=1&state_id=1"); }

// One request on another thread while this thread serves the driver's line.
ApiReply callWhileServing(quint16 port, const QByteArray &target)
{
    return runOffThread([&] { return HttpClient(port, 30000).call(target); });
}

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

    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<InProcessBackend> m_backend;
    std::unique_ptr<PtyPair> m_line;
    BoardSimProcess m_sim;
    quint16 m_port = 0;
};

// The pty pair and the simulator on its far end.
bool TestFaultSerial::plugIn()
{
    return m_line->start()
           && m_sim.start({"1:kora4:1"}, m_services->dir(), {"--baud", "38400", "--move-ms", "300", "--reboot-ms", "300"},
                          m_line->boardPath);
}

void TestFaultSerial::unplug()
{
    m_sim.stop();
    if (m_line)
        m_line->stop();
}

void TestFaultSerial::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is not installed");
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    m_line = std::make_unique<PtyPair>(m_services->dir());
    QVERIFY2(plugIn(), qPrintable(m_sim.error()));
    m_port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(m_port, 0, QStringLiteral("serial")));
    QVERIFY(m_services->setConfigProperty("JZKDriverSerialConfig", m_line->hostPath, "Port"));
    QVERIFY(m_services->setConfigProperty("JZKDriverSerialConfig", "38400", "Baudrate"));
    QVERIFY(m_services->setConfigProperty("JZKTimeout", QString::number(SerialWaitMs)));
    QVERIFY(m_services->setConfigProperty("GetStatusTimeout", "0"));
    QVERIFY(m_services->setDevices(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="kora4"/>)"));
    JZKLinkOptions link;
    link.serialWatchIntervalMs = 100;
    link.extraSerialPorts = QStringList{m_line->hostPath};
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
    QCOMPARE(callWhileServing(m_port, stateTarget()).respcode(), QStringLiteral("ok"));
    const int idleThreads = threadCount();

    unplug();
    // Once the driver has seen the line go, a call fails without waiting for any answer.
    QTRY_VERIFY_WITH_TIMEOUT(callWhileServing(m_port, stateTarget()).elapsedMs < SerialWaitMs, 10000);
    const ApiReply gone = callWhileServing(m_port, stateTarget());
    QCOMPARE(gone.respcode(), QStringLiteral("fail"));
    QVERIFY2(gone.elapsedMs < SerialWaitMs, qPrintable(QString::number(gone.elapsedMs)));

    QVERIFY2(plugIn(), qPrintable(m_sim.error()));
    QTRY_COMPARE_WITH_TIMEOUT(callWhileServing(m_port, stateTarget()).respcode(), QStringLiteral("ok"), 10000);
    QCOMPARE(callWhileServing(m_port, apiTarget("jzks.json", "cat=jzk_action&id=1&action_id=2")).respcode(),
             QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idleThreads, 10000);
}

QTEST_GUILESS_MAIN(TestFaultSerial)
#include "tst_fault_serial.moc"
