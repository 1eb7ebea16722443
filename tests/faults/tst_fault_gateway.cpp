// The back end as its own process (backend-host) against a board simulator on TCP whose link
// misbehaves: lost, late, stale, corrupt and refused answers, a silent board, and a gateway
// that drops off the network and comes back. Every API call must end with the result code the
// fault calls for, within the driver's retry budget, and no request thread may stay behind.

#include "backendhostprocess.h"
#include "boardsimprocess.h"
#include "childprocess.h"
#include "httpclient.h"
#include "servicesharness.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// The base wait of one attempt, and the answer delay that outlasts one attempt but not two.
const int BaseWaitMs = 300;
const int LateAnswerMs = 450;
const int RequestLimitMs = 30000;
// Board movements and reboots short enough for a test.
const QStringList SimulatorTimings{"--move-ms", "300", "--reboot-ms", "300"};

// One status of the board: one request frame per call.
QByteArray stateTarget() { return apiTarget("jzks.json", "cat=jzk_state&id=1&state_id=1"); }

QByteArray targetOf(const QByteArray &kind)
{
    if (kind == "action")
        return apiTarget("jzks.json", "cat=jzk_action&id=1&action_id=2");
    if (kind == "register")
        return apiTarget("jzks.json", "cat=jzk_setproperty&id=1&name=kora4_pausetime&value=40");
    return stateTarget();
}

} // namespace

class TestFaultGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void faultyAnswers_data();
    void faultyAnswers();
    void gatewayGoneAndBack();

private:
    bool setFaults(const QStringList &switches);
    int boardRequests() const;

    std::unique_ptr<ServicesHarness> m_services;
    BoardSimProcess m_sim;
    BackendHostProcess m_host;
    HttpClient m_http;
    quint16 m_port = 0;
    qint64 m_callBudgetMs = 0;
    int m_idleThreads = 0;
};

void TestFaultGateway::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    QVERIFY2(m_sim.start({"1:kora4:1"}, m_services->dir(), SimulatorTimings), qPrintable(m_sim.error()));
    m_port = freeLoopbackPort();
    m_http = HttpClient(m_port, RequestLimitMs);
    QVERIFY(m_services->setLoopbackPorts(m_port, m_sim.tcpPort()));
    // A status time-out of 0 keeps no status fresh: every call asks the board.
    for (const auto &property : QList<QPair<QString, QString>>{{"JZKTimeoutNet", QString::number(BaseWaitMs)},
                                                               {"GetStatusTimeout", "0"},
                                                               {"JZKRetries", "2"},
                                                               {"JZKMainRetries", "3"}})
        QVERIFY(m_services->setConfigProperty(property.first, property.second));
    QVERIFY(m_services->setDevices(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="kora4"/>)"));
    QVERIFY2(m_host.start(m_services->dir(), m_port), m_host.output().right(4000).constData());

    QTRY_COMPARE_WITH_TIMEOUT(m_http.call(stateTarget()).respcode(), QStringLiteral("ok"), 10000);
    m_idleThreads = threadCount(m_host.pid());

    // The longest a call may take: one that no board answers, with some room.
    QVERIFY(setFaults({"silent 0x0101"}));
    const ApiReply silent = m_http.call(stateTarget());
    QCOMPARE(silent.respcode(), QStringLiteral("fail"));
    m_callBudgetMs = 2 * silent.elapsedMs + 1000;
    QVERIFY(setFaults({}));
}

void TestFaultGateway::cleanupTestCase()
{
    QVERIFY2(m_host.stop(), m_host.output().right(4000).constData());
    QVERIFY2(!hasSanitizerReport(m_host.output()), m_host.output().right(8000).constData());
    m_sim.stop();
}

bool TestFaultGateway::setFaults(const QStringList &switches)
{
    if (!m_sim.control("fault clear").startsWith("ok"))
        return false;
    for (const QString &s : switches)
        if (!m_sim.control("fault " + s).startsWith("ok"))
            return false;
    return true;
}

// Requests the simulator has received so far.
int TestFaultGateway::boardRequests() const
{
    const QString stats = m_sim.control("stats");
    const int at = stats.indexOf("requests=");
    return at < 0 ? -1 : stats.mid(at + 9).split(' ').value(0).toInt();
}

void TestFaultGateway::faultyAnswers_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("respcode"); // empty: "ok" or "fail", as the losses fall
    QTest::addColumn<bool>("retries");     // whether the fault makes the driver send again

    const QString late = QStringLiteral("delay %1").arg(LateAnswerMs);
    QTest::newRow("every third answer lost") << QStringList{"drop-every 3"} << QByteArray("state") << "ok" << true;
    QTest::newRow("answers past one attempt") << QStringList{late} << QByteArray("state") << "ok" << true;
    QTest::newRow("old sequence numbers") << QStringList{"stale-seq 2"} << QByteArray("state") << "ok" << true;
    QTest::newRow("bad checksum") << QStringList{"bad-crc 2"} << QByteArray("register") << "ok" << true;
    QTest::newRow("noise, split and glued") << QStringList{"garbage 7", "split 4 5", "glue on"}
                                            << QByteArray("action") << "ok" << false;
    QTest::newRow("command refused") << QStringList{"refuse 0x10"} << QByteArray("action") << "deny" << false;
    QTest::newRow("register write refused") << QStringList{"refuse 0x21"} << QByteArray("register") << "deny" << false;
    QTest::newRow("silent board") << QStringList{"silent 0x0101"} << QByteArray("state") << "fail" << true;
    QTest::newRow("30% lost, late and stale") << QStringList{"drop-rate 0.3", "seed 5", late, "stale-seq 1"}
                                              << QByteArray("state") << QString() << true;
}

void TestFaultGateway::faultyAnswers()
{
    QFETCH(QStringList, faults);
    QFETCH(QByteArray, kind);
    QFETCH(QString, respcode);
    QFETCH(bool, retries);

    // How many requests one such call sends to a sound board.
    const QByteArray target = targetOf(kind);
    int before = boardRequests();
    QVERIFY(m_http.call(target).complete);
    const int perCall = boardRequests() - before;
    QVERIFY(perCall > 0);

    QVERIFY(setFaults(faults));
    const int calls = 4;
    before = boardRequests();
    for (int call = 0; call < calls; ++call) {
        const ApiReply reply = m_http.call(target);
        QVERIFY2(reply.complete, reply.payload.constData());
        QCOMPARE(reply.state, QByteArray("ok"));
        if (respcode.isEmpty())
            QVERIFY2(reply.respcode() == "ok" || reply.respcode() == "fail", qPrintable(reply.respcode()));
        else
            QCOMPARE(reply.respcode(), respcode);
        QVERIFY2(reply.elapsedMs <= m_callBudgetMs, qPrintable(QString::number(reply.elapsedMs)));
    }
    const int sent = boardRequests() - before;
    if (retries)
        QVERIFY2(sent > calls * perCall, qPrintable(QString::number(sent)));
    else
        QCOMPARE(sent, calls * perCall);

    // Once the link is sound again the next call succeeds: nothing of the fault lingers.
    QVERIFY(setFaults({}));
    QCOMPARE(m_http.call(stateTarget()).respcode(), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(threadCount(m_host.pid()) <= m_idleThreads, 10000);
}

void TestFaultGateway::gatewayGoneAndBack()
{
    m_sim.stop();

    // Once the link has seen the gateway go, a call fails at once: nothing is sent, nothing
    // is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(m_http.call(stateTarget()).elapsedMs < BaseWaitMs, 5000);
    const ApiReply down = m_http.call(stateTarget());
    QCOMPARE(down.respcode(), QStringLiteral("fail"));
    QVERIFY2(down.elapsedMs < BaseWaitMs, qPrintable(QString::number(down.elapsedMs)));

    // It comes back on the same address; the link's next attempt (every 20 s) reconnects.
    QVERIFY2(m_sim.restart(), qPrintable(m_sim.error()));
    QElapsedTimer elapsed;
    elapsed.start();
    QString result;
    while (result != "ok" && elapsed.elapsed() < 30000) {
        const ApiReply reply = m_http.call(stateTarget());
        result = reply.respcode();
        QVERIFY2(result == "ok" || reply.elapsedMs < BaseWaitMs, qPrintable(QString::number(reply.elapsedMs)));
        if (result != "ok")
            QTest::qWait(250);
    }
    QCOMPARE(result, QStringLiteral("ok"));
    QCOMPARE(m_http.call(targetOf("action")).respcode(), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(threadCount(m_host.pid()) <= m_idleThreads, 10000);
}

QTEST_GUILESS_MAIN(TestFaultGateway)
#include "tst_fault_gateway.moc"
