// The back end stopped and started again, over and over, as the facade restarts it after the
// link settings change, while clients keep sending requests: every request gets a whole
// answer or is refused by a closed port, never a hang; the port is listened on again at once;
// no request thread outlives a restart. Leaks show up in the address-sanitizer build.

#include "boardsimprocess.h"
#include "childprocess.h"
#include "httpclient.h"
#include "inprocesshost.h"
#include "offthread.h"
#include "servicesharness.h"

#include <QTcpServer>
#include <QtTest>

#include <algorithm>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

const int Clients = 6;
const int Restarts = 8;

// What the clients see: answers, refusals and anything that took too long or came torn.
struct ClientTally
{
    std::atomic<int> answered{0};
    std::atomic<int> refused{0};
    std::atomic<int> torn{0};
    std::atomic<qint64> longestMs{0};
};

QByteArray clientTarget(int client, int round)
{
    switch ((client + round) % 4) {
    case 0:
        return apiTarget("jzks.json", "cat=jzk_state&id=" + QByteArray::number(1 + round % 2));
    case 1:
        return apiTarget("jzks.json", "cat=jzk_list");
    case 2:
        return apiTarget("jzks.json", "cat=jzk_action&id=2&action_id=5");
    default:
        return apiTarget("pages.json", "cat=jzk&id=1");
    }
}

} // namespace

class TestFaultRestart : public QObject
{
    Q_OBJECT

private slots:
    void restartsUnderRequests();
};

void TestFaultRestart::restartsUnderRequests()
{
    ServicesHarness services;
    QVERIFY(services.isValid());
    BoardSimProcess sim;
    QVERIFY2(sim.start({"1:kora4:1", "1:kora2:2"}, services.dir(), {"--move-ms", "300", "--reboot-ms", "300"}),
             qPrintable(sim.error()));
    const quint16 port = freeLoopbackPort();
    QVERIFY(services.setLoopbackPorts(port, sim.tcpPort()));
    QVERIFY(services.setConfigProperty("JZKTimeoutNet", "150"));
    QVERIFY(services.setDevices(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="kora4"/>)"
                                R"(<Device Id="2" Class="1" Type="kora2" PhysicalAddr="2" LogicAddr="2" Name="kora2"/>)"));

    const int idleThreads = threadCount();
    InProcessBackend backend(services, port);
    QVERIFY(backend.start(false));
    // The first answer while this thread serves the board's bytes.
    const auto firstState = [port] {
        return runOffThread([port] { return HttpClient(port, 30000).call(apiTarget("jzks.json", "cat=jzk_state&id=1")); });
    };
    QTRY_COMPARE_WITH_TIMEOUT(firstState().respcode(), QStringLiteral("ok"), 10000);

    const HttpClient http(port, 20000);

    ClientTally tally;
    std::atomic<bool> stopping{false};
    std::atomic<int> finished{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        clients.emplace_back([&, c] {
            for (int round = 0; !stopping; ++round) {
                const ApiReply reply = http.call(clientTarget(c, round));
                if (reply.complete)
                    ++tally.answered;
                else if (reply.elapsedMs < 5000)
                    ++tally.refused; // the port was closed for the restart
                else
                    ++tally.torn;
                tally.longestMs = std::max<qint64>(tally.longestMs, reply.elapsedMs);
                if (!reply.complete)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ++finished;
        });
    }

    qint64 longestStopMs = 0;
    for (int restart = 0; restart < Restarts; ++restart) {
        const int before = tally.answered;
        QTRY_VERIFY_WITH_TIMEOUT(tally.answered > before + Clients, 20000);
        QElapsedTimer stopping;
        stopping.start();
        backend.stop();
        longestStopMs = std::max(longestStopMs, stopping.elapsed());
        // The port is free again at once: the new listener takes it on the first try.
        QVERIFY2(backend.start(true), qPrintable(QStringLiteral("restart %1").arg(restart)));
    }
    const int beforeEnd = tally.answered;
    QTRY_VERIFY_WITH_TIMEOUT(tally.answered > beforeEnd + Clients, 20000);

    // The clients finish their last requests while this thread serves the board's answers.
    stopping = true;
    QTRY_COMPARE_WITH_TIMEOUT(finished.load(), Clients, 30000);
    for (std::thread &t : clients)
        t.join();
    qInfo("answered %d, refused %d, longest request %lld ms, longest stop %lld ms", tally.answered.load(),
          tally.refused.load(), qlonglong(tally.longestMs.load()), qlonglong(longestStopMs));
    QCOMPARE(tally.torn.load(), 0);
    QVERIFY2(tally.longestMs < 15000, qPrintable(QString::number(tally.longestMs)));
    // A stop ends the board exchanges under way rather than waiting out their time-outs on the
    // thread that would have to deliver their answers: it takes less than one shipped base wait.
    QVERIFY2(longestStopMs < 1000, qPrintable(QString::number(longestStopMs)));

    backend.stop();
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idleThreads, 10000);
    // And the port is free once the back end is gone.
    QTcpServer again;
    QVERIFY(again.listen(QHostAddress::LocalHost, port));
}

QTEST_GUILESS_MAIN(TestFaultRestart)
#include "tst_fault_restart.moc"
