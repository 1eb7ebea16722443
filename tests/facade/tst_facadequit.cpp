// The facade ended while a batch of board users is being sent: quitting (the end of the event
// loop) or a restart of the back end ends the batch once, with a failure the page can show, and
// nothing more is sent to the board.
#include "boardsimprocess.h"
#include "boarduserlistmodel.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "servicesharness.h"
#include "webclient.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

class TestFacadeQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchEnded_data();
    void batchEnded();
};

void TestFacadeQuit::initTestCase()
{
    QCoreApplication::setOrganizationName("Zantor");
    QCoreApplication::setApplicationName("JZKConnectApp");
}

void TestFacadeQuit::batchEnded_data()
{
    QTest::addColumn<bool>("quit"); // else the back end is restarted
    QTest::newRow("quit") << true;
    QTest::newRow("back end restarted") << false;
}

void TestFacadeQuit::batchEnded()
{
    QFETCH(bool, quit);

    // Each answer comes late, so that the batch is under way when it is ended.
    BoardSimProcess sim;
    QVERIFY2(sim.start({"1:kora4:1,users=100"}, QString(), {"--fault", "delay 150"}), qPrintable(sim.error()));
    ServicesHarness services;
    FacadeEnv env;
    QVERIFY(services.isValid() && env.isValid());
    const quint16 port = freeLoopbackPort();
    QVERIFY(services.setLoopbackPorts(port, sim.tcpPort()));
    QVERIFY(services.setDevices(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"));
    QVERIFY(env.writeSettings(port));
    QFile config(services.path("config.xml"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(env.seedFile("config.xml", config.readAll()));

    JZKConnect facade(nullptr);
    QVERIFY(facade.startJZKServices());
    facade.setCurrAutomationId(1);
    // Twenty codes of a QR batch, to be stored one after the other.
    BoardUserListModel *codes = facade.qrcBoardUserListModel();
    for (int i = 0; i < 20; ++i)
        QVERIFY(codes->insertSorted(-1 - i, 0, 1, 1, QStringLiteral("code"), QStringLiteral("a1b2c3d4e5f6%1").arg(i, 6, 10, QLatin1Char('0')),
                                    QStringLiteral("user %1").arg(i), QString()) >= 0);
    QSignalSpy ended(&facade, SIGNAL(automationBuAddAllUsersResponse(bool)));
    QSignalSpy added(&facade, SIGNAL(automationBuAddUserResponse(bool, QString, int)));

    const qint64 start = sim.mark();
    QVERIFY(facade.startAddQRCodesBoardUsersToDevice());
    // A few users are stored, the next one is on its way.
    QTRY_VERIFY_WITH_TIMEOUT(added.count() >= 2, 20000);
    QVERIFY(ended.isEmpty());

    if (quit)
        facade.shutdown();
    else
        facade.restartJZKServices();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().value(0).toBool(), false);
    QCOMPARE(facade.jzkServicesRunning(), !quit);
    if (quit)
        QCOMPARE(facade.webClient()->pendingCount(), 0);

    // Nothing more goes to the board, and the batch does not end a second time.
    QTest::qWait(300);
    const qint64 after = sim.mark();
    QTest::qWait(1500);
    const QStringList late = sim.requests(after);
    QVERIFY2(late.isEmpty(), qPrintable(late.join('\n')));
    QCOMPARE(ended.count(), 1);
    QVERIFY(sim.requests(start).size() >= 2);

    // The configuration the back end keeps is whole.
    QDomDocument doc;
    QFile kept(facade.filesDir() + "/config.xml");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(doc.setContent(&kept));
}

QTEST_GUILESS_MAIN(TestFacadeQuit)
#include "tst_facadequit.moc"
