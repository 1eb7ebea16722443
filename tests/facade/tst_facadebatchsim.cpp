// The batch add of board users through the back end inside the process to the board simulator:
// all users taken, a user refused in the middle, the link lost in the middle, and the kept list
// sent after the back end was restarted or stopped and started. Afterwards the board's users as
// the facade reads them back are the ones the board holds. And an acquisition of a transmitter
// whose code the board holds already names the position where it is stored.
#include "boardsimprocess.h"
#include "boarduserlistmodel.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "servicesharness.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

QString codeOf(int n)
{
    return QStringLiteral("0a%1c3d4e5f6071829").arg(n, 2, 16, QLatin1Char('0'));
}

QVariantList usersOf(int count)
{
    QVariantList users;
    for (int n = 1; n <= count; ++n)
        users << QVariantMap{{"position", n - 1}, {"state", 170},      {"mode", 1},
                             {"type", 1},         {"code", codeOf(n)}, {"name", QString("User %1").arg(n)}};
    return users;
}

} // namespace

class TestFacadeBatchSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batch_data();
    void batch();
    void acquireStoredCode_data();
    void acquireStoredCode();

private:
    bool waitFor(const QString &signal, int timeoutMs = 30000);
    // The codes of the board's users as the facade reads them into its list.
    QStringList readBoardUsers();

    BoardSimProcess m_sim;
    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<JZKConnect> m_facade;
    std::unique_ptr<SignalRecorder> m_signals;
};

void TestFacadeBatchSim::initTestCase()
{
    QCoreApplication::setOrganizationName("Zantor");
    QCoreApplication::setApplicationName("JZKConnectApp");
    QVERIFY2(m_sim.start({"1:kora4:1"}), qPrintable(m_sim.error()));
}

void TestFacadeBatchSim::init()
{
    QVERIFY(m_sim.control("fault clear").startsWith("ok"));
    m_services = std::make_unique<ServicesHarness>();
    m_env = std::make_unique<FacadeEnv>();
    QVERIFY(m_services->isValid() && m_env->isValid());
    const quint16 port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(port, m_sim.tcpPort()));
    QVERIFY(m_services->setDevices(
        R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"));
    QVERIFY(m_env->writeSettings(port));
    QFile config(m_services->path("config.xml"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(m_env->seedFile("config.xml", config.readAll()));
    m_facade = std::make_unique<JZKConnect>(nullptr);
    m_signals = std::make_unique<SignalRecorder>(m_facade.get());
    QVERIFY(m_facade->startJZKServices());
    m_facade->setCurrAutomationId(1);

    // The board starts without users.
    m_facade->webClientBURemoveAllUsers(1);
    QVERIFY(waitFor("automationBuRemoveAllUsersResponse"));
    QCOMPARE(readBoardUsers(), QStringList());
}

void TestFacadeBatchSim::cleanup()
{
    m_signals.reset();
    m_facade.reset();
    m_env.reset();
    m_services.reset();
}

bool TestFacadeBatchSim::waitFor(const QString &signal, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    auto seen = [&] {
        for (const SignalRecorder::Emission &e : m_signals->emissions()) {
            if (e.name == signal)
                return true;
        }
        return false;
    };
    while (!seen()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

QStringList TestFacadeBatchSim::readBoardUsers()
{
    m_signals->clear();
    m_facade->webClientBUGetAllUsers(1);
    if (!waitFor("automationBuGetAllUsersResponse"))
        return {"no answer"};
    QStringList codes;
    for (int row = 0; row < m_facade->boardUserListModel()->rowCount(); ++row)
        codes << m_facade->boardUserListModel()->getItem(row)->code();
    return codes;
}

void TestFacadeBatchSim::batch_data()
{
    QTest::addColumn<bool>("qr");
    QTest::addColumn<QString>("fault"); // switched on once the first user is answered
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("onBoard");
    // What happens to the back end between the merge and the start: "", "restart", "stop".
    QTest::addColumn<QString>("between");

    const QStringList all{codeOf(1), codeOf(2), codeOf(3)};
    QTest::newRow("list, all taken") << false << "" << true << all << "";
    QTest::newRow("list, user refused") << false << "refuse 0x07 1:1" << false << QStringList{codeOf(1)} << "";
    QTest::newRow("list, link lost") << false << "silent 1:1" << false << QStringList{codeOf(1)} << "";
    QTest::newRow("QR, user refused") << true << "refuse 0x07 1:1" << true << QStringList{codeOf(1)} << "";
    // Saving the application settings restarts the back end while the merge page is open.
    QTest::newRow("list, back end restarted") << false << "" << true << all << "restart";
    QTest::newRow("list, back end stopped and started") << false << "" << true << all << "stop";
}

void TestFacadeBatchSim::batch()
{
    QFETCH(bool, qr);
    QFETCH(QString, fault);
    QFETCH(bool, result);
    QFETCH(QStringList, onBoard);
    QFETCH(QString, between);

    if (qr) {
        m_facade->qrcBoardUserListModel()->setBoardUsers(usersOf(3), true, false);
    } else {
        const QString dir = m_facade->usersListsDir() + "/kora4";
        QVERIFY(QDir().mkpath(dir));
        QFile file(dir + "/site.usr");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument::fromVariant(QVariantMap{{"boardusers", usersOf(3)}}).toJson());
        file.close();
        m_facade->setCurrRealSupportedAutomationIndex(
            m_facade->getRealSupportedAutomationIndexByBoardAlias("kora4"));
        QVERIFY(m_facade->currRealSupportedAutomationIndex() >= 0);
        m_facade->setCurrNewUsersListName("site");
        QCOMPARE(m_facade->mergeBoardUsersList(), int(JZKConnect::BU_MERGE_DONE_LISTS_DIFFER));
        QVERIFY(m_facade->canStartAddAllBoardUsersToDevice());
    }
    if (between == "restart") {
        m_facade->restartJZKServices();
    } else if (between == "stop") {
        QVERIFY(m_facade->stopJZKServices());
        QVERIFY(m_facade->startJZKServices());
    }
    QVERIFY(m_facade->jzkServicesRunning());
    // The kept list outlives the back end it was read beside.
    QCOMPARE(m_facade->canStartAddAllBoardUsersToDevice(), !qr);

    // The fault comes between the first answer and the next request.
    bool faulted = false;
    connect(m_facade.get(), &JZKConnect::automationBuAddUserResponse, this, [&] {
        if (!faulted && !fault.isEmpty())
            QVERIFY(m_sim.control("fault " + fault).startsWith("ok"));
        faulted = true;
    });
    m_signals->clear();
    QVERIFY(qr ? m_facade->startAddQRCodesBoardUsersToDevice() : m_facade->startAddAllBoardUsersToDevice());
    QVERIFY(waitFor("automationBuAddAllUsersResponse", 60000));
    QCOMPARE(m_signals->texts().filter("automationBuAddAllUsersResponse"),
             QStringList{QString("automationBuAddAllUsersResponse(%1)").arg(result ? "true" : "false")});

    QVERIFY(m_sim.control("fault clear").startsWith("ok"));
    QCOMPARE(readBoardUsers(), onBoard);
    QCOMPARE(m_sim.show("1:1").value("users").toInt(), onBoard.size());
}

void TestFacadeBatchSim::acquireStoredCode_data()
{
    QTest::addColumn<bool>("ghost");
    QTest::addColumn<QString>("expected");
    // The board stores the first user at position 0 and the second at 1: the second is pressed.
    QTest::newRow("acquire") << false << "automationBuAcquireUserResponse(false,1,-1)";
    QTest::newRow("acquire for a search") << true << "automationBuAcquireGhostUserResponse(false,-1,,1)";
}

void TestFacadeBatchSim::acquireStoredCode()
{
    QFETCH(bool, ghost);
    QFETCH(QString, expected);

    for (int n = 1; n <= 2; ++n) {
        m_signals->clear();
        m_facade->webClientBUAddUser(1, 170, 1, 1, codeOf(n));
        QVERIFY(waitFor("automationBuAddUserResponse"));
    }
    QCOMPARE(readBoardUsers(), (QStringList{codeOf(1), codeOf(2)}));

    m_signals->clear();
    if (ghost)
        m_facade->webClientBUAcquireGhostUser(1);
    else
        m_facade->webClientBUAcquireUser(1);
    QElapsedTimer clock;
    clock.start();
    while (!m_sim.show("1:1").value("acquiring").toBool()) {
        QVERIFY2(clock.elapsed() < 10000, "the board waits for a transmitter");
        QTest::qWait(20);
    }
    QVERIFY(m_sim.control("press 1:1 " + codeOf(2) + " 1").startsWith("ok"));
    const QString signal = expected.section('(', 0, 0);
    QVERIFY(waitFor(signal));
    QCOMPARE(m_signals->texts().filter(signal), QStringList{expected});
    // Nothing was stored twice.
    QCOMPARE(m_sim.show("1:1").value("users").toInt(), 2);
}

QTEST_GUILESS_MAIN(TestFacadeBatchSim)
#include "tst_facadebatchsim.moc"
