// Fifty HTTP clients at once on the back end as its own process (backend-host) with four
// boards behind the simulator: state polling, gate commands, register writes, board-user pages
// and web-user administration, mixed, for JZK_LOAD_SECONDS (12 s by default; scripts/soak.sh
// runs it longer under the sanitizers). Every request is answered "ok" in time; the services
// configuration is whole, and holds the change, after every write; at the end the users table
// and the file agree, no request thread is left and the back end stops cleanly.

#include "backendhostprocess.h"
#include "boardsimprocess.h"
#include "childprocess.h"
#include "httpclient.h"
#include "servicesharness.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const int Clients = 50;
const int Devices = 4;
const int SeedUsers = 5;

enum Kind { StatePoll, Command, RegisterWrite, BoardUsers, UserAdmin, KindCount };
const char *const KindNames[] = {"state", "command", "register", "boardusers", "useradmin"};
// Each client's rounds, in turn (from its own starting point): mostly polling, as the front
// end does, with commands and settings, now and then a board-user list and a user edit.
const Kind Rounds[] = {StatePoll, Command, StatePoll, RegisterWrite, StatePoll, BoardUsers,
                       StatePoll, Command, RegisterWrite, UserAdmin};
const int RoundCount = int(sizeof(Rounds) / sizeof(Rounds[0]));
// A request's limit: the front end's own time-out; the longest wait of each kind is printed.
const int RequestLimitMs = 150000;

struct Tally
{
    std::atomic<int> ok[KindCount] = {};
    std::atomic<int> failed[KindCount] = {};
    std::atomic<int> torn{0};
    std::atomic<qint64> longestMs[KindCount] = {};
    void took(Kind kind, qint64 ms)
    {
        qint64 seen = longestMs[kind];
        while (ms > seen && !longestMs[kind].compare_exchange_weak(seen, ms)) {
        }
    }
    std::mutex faultsLock;
    QStringList faults; // guarded by faultsLock; the first few only
    void fault(const QString &text)
    {
        std::lock_guard<std::mutex> lock(faultsLock);
        if (faults.size() < 10)
            faults << text;
    }
};

// Seconds the test runs: JZK_LOAD_SECONDS, else fallback.
int loadSeconds(int fallback)
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("JZK_LOAD_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : fallback;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestFaultLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fiftyClients();

private:
    void runClient(int client, const QDeadlineTimer &deadline, Tally &tally);
    // One board request of the given kind; true when it was answered as that kind may be.
    bool boardRequest(Kind kind, int device, int round, Tally &tally);
    bool adminRound(int client, int round, Tally &tally);

    std::unique_ptr<ServicesHarness> m_services;
    BoardSimProcess m_sim;
    BackendHostProcess m_host;
    HttpClient m_http;
    quint16 m_port = 0;
};

void TestFaultLoad::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    QStringList boards;
    QString devices;
    for (int d = 1; d <= Devices; ++d) {
        boards << QStringLiteral("1:kora4:%1").arg(d);
        devices += QStringLiteral(R"(<Device Id="%1" Class="1" Type="kora4" PhysicalAddr="%1" LogicAddr="%1" Name="kora4"/>)").arg(d);
    }
    QVERIFY2(m_sim.start(boards, m_services->dir(), {"--move-ms", "300", "--reboot-ms", "300"}), qPrintable(m_sim.error()));
    m_port = freeLoopbackPort();
    m_http = HttpClient(m_port, RequestLimitMs);
    QVERIFY(m_services->setLoopbackPorts(m_port, m_sim.tcpPort()));
    QVERIFY(m_services->setConfigProperty("MaxIncomingConnections", "64"));
    QVERIFY(m_services->setDevices(devices));
    QVERIFY2(m_host.start(m_services->dir(), m_port), m_host.output().right(4000).constData());
}

void TestFaultLoad::cleanupTestCase()
{
    QVERIFY2(m_host.stop(), m_host.output().right(4000).constData());
    QVERIFY2(!hasSanitizerReport(m_host.output()), m_host.output().right(8000).constData());
    m_sim.stop();
}

bool TestFaultLoad::boardRequest(Kind kind, int device, int round, Tally &tally)
{
    const QByteArray id = QByteArray::number(device);
    ApiReply reply;
    switch (kind) {
    case StatePoll:
        reply = m_http.call(apiTarget("jzks.json", "cat=jzk_state&id=" + id));
        break;
    case Command:
        reply = m_http.call(apiTarget("jzks.json", "cat=jzk_action&id=" + id + "&action_id=" + (round % 2 ? "2" : "5")));
        break;
    case RegisterWrite:
        reply = m_http.call(apiTarget("jzks.json", "cat=jzk_setproperty&id=" + id + "&name=kora4_pausetime&value="
                                                       + QByteArray::number(10 + round % 200)));
        break;
    default:
        reply = m_http.call(apiTarget("jzks.json", "cat=jzk_boardusers&id=" + id), json({{"action_id", "9"}}));
        break;
    }
    tally.took(kind, reply.elapsedMs);
    if (!reply.complete) {
        ++tally.torn;
        tally.fault(QStringLiteral("%1: no whole answer after %2 ms").arg(KindNames[kind]).arg(reply.elapsedMs));
        return false;
    }
    // The boards are sound and the link carries far more than this load: every request is done.
    if (reply.state == "ok" && reply.respcode() == "ok") {
        ++tally.ok[kind];
        return true;
    }
    ++tally.failed[kind];
    tally.fault(QStringLiteral("%1: %2 after %3 ms: %4").arg(KindNames[kind], QString::fromLatin1(reply.state))
                    .arg(reply.elapsedMs).arg(QString::fromLatin1(reply.payload.left(200))));
    return false;
}

bool TestFaultLoad::adminRound(int client, int round, Tally &tally)
{
    const QString name = QStringLiteral("load%1_%2").arg(client).arg(round);
    const QByteArray steps[] = {
        json({{"username", name}, {"password", "pw" + name}, {"name", name}, {"userlevel", "3"}, {"lang", "en-us"}}),
        QByteArray(),
        json({{"username", name}}),
    };
    const char *const categories[] = {"cat=add_user", "cat=read_users", "cat=delete_user"};
    for (int step = 0; step < 3; ++step) {
        const ApiReply reply = m_http.call(apiTarget("automation.json", categories[step]), steps[step]);
        tally.took(UserAdmin, reply.elapsedMs);
        if (!reply.complete || reply.respcode() != "ok") {
            ++tally.failed[UserAdmin];
            tally.fault(QStringLiteral("%1 %2: %3").arg(categories[step], name, QString::fromLatin1(reply.payload.left(200))));
            return false;
        }
        if (step == 1)
            continue;
        // Whole, and holding this client's change whatever the others wrote meanwhile.
        QString why;
        if (!m_services->configComplete(SeedUsers, Devices, &why) || m_services->configUsers().contains(name) != (step == 0)) {
            tally.fault(QStringLiteral("configuration after %1 %2: %3")
                            .arg(categories[step], name, why.isEmpty() ? QStringLiteral("change lost") : why));
            return false;
        }
    }
    ++tally.ok[UserAdmin];
    return true;
}

void TestFaultLoad::runClient(int client, const QDeadlineTimer &deadline, Tally &tally)
{
    for (int round = 0; !deadline.hasExpired(); ++round) {
        const Kind kind = Rounds[(client + round) % RoundCount];
        const bool fine = kind == UserAdmin ? adminRound(client, round, tally)
                                            : boardRequest(kind, 1 + (client + round / RoundCount) % Devices, round, tally);
        if (!fine)
            return;
    }
}

void TestFaultLoad::fiftyClients()
{
    const int seconds = loadSeconds(12);
    // Request threads are Qt threads: count those, since a sanitizer may start helper threads
    // of its own in the back end while it is under load.
    const int idleThreads = threadCount(m_host.pid(), "QThread");
    Tally tally;
    const QDeadlineTimer deadline(seconds * 1000);
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([this, c, &deadline, &tally] { runClient(c, deadline, tally); });
    for (std::thread &t : clients)
        t.join();

    QString counts;
    for (int k = 0; k < KindCount; ++k)
        counts += QStringLiteral(" %1 %2/%3 (%4 ms)").arg(KindNames[k]).arg(tally.ok[k].load())
                      .arg(tally.failed[k].load()).arg(tally.longestMs[k].load());
    qInfo("%d s, ok/failed (longest):%s", seconds, qPrintable(counts));
    QVERIFY2(tally.faults.isEmpty(), qPrintable(tally.faults.join('\n')));
    for (int k = 0; k < KindCount; ++k)
        QVERIFY2(tally.ok[k] > 0, KindNames[k]);

    // Every user the clients added is gone again, from the table and from the file.
    const ApiReply users = HttpClient(m_port, 30000).call(apiTarget("automation.json", "cat=read_users"));
    QCOMPARE(users.json.value("users").toArray().size(), SeedUsers);
    QString why;
    QVERIFY2(m_services->configComplete(SeedUsers, Devices, &why), qPrintable(why));
    QCOMPARE(m_services->configUsers().size(), SeedUsers);
    QTRY_VERIFY_WITH_TIMEOUT(threadCount(m_host.pid(), "QThread") <= idleThreads, 15000);
    QVERIFY2(!hasSanitizerReport(m_host.output()), m_host.output().right(8000).constData());
}

QTEST_GUILESS_MAIN(TestFaultLoad)
#include "tst_fault_load.moc"
