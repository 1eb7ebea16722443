// The firmware-upgrade API ("jzk_upgrd") end to end: an upload started through backend-host,
// followed by polling its state, aborted, or finished with the board's reboot into the new
// firmware; the frames the board simulator received.

#include "../boardlink/tst_upload_files.h"
#include "offthread.h"
#include "tst_api_features_support.h"
#include "jzkdriver.h"
#include "webserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// What the upload sent to the board, from the frames of the simulator's log.
struct Traffic
{
    QStringList subCodes; // of every firmware command, in order
    QString openedName;
    QByteArray written;
    int writes = 0;
};

Traffic traffic(const QStringList &frames)
{
    Traffic t;
    for (const QString &frame : frames) {
        for (const QString &hex : frame.mid(frame.indexOf(QLatin1String(": ")) + 2).split(QLatin1Char(' '))) {
            const QByteArray c = QByteArray::fromHex(hex.toLatin1());
            if (c.size() < 2 || quint8(c.at(0)) != 0x60)
                continue;
            t.subCodes << hex.mid(2, 2);
            if (c.at(1) == 0x06) {
                t.openedName = QString::fromLatin1(c.mid(2, c.indexOf('\0', 2) - 2));
            } else if (c.at(1) == 0x09) {
                ++t.writes;
                t.written += c.mid(4);
            }
        }
    }
    return t;
}

QByteArray state(int status, int progress, int errorCode)
{
    return ApiRig::answer("ok", QByteArray(R"({"respcode": "ok", "status": ")") + QByteArray::number(status)
                                    + R"(", "progress": ")" + QByteArray::number(progress) + R"(", "error_code": ")"
                                    + QByteArray::number(errorCode) + "\"}");
}

QByteArray respcode(const char *text)
{
    return ApiRig::answer("ok", QByteArray(R"({"respcode": ")") + text + "\"}");
}

} // namespace

class TestApiUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void refusals_data();
    void refusals();
    void failedUploadWaitsForAbort();
    void abortMidway();
    void serverGoesDuringUpload();
    void upgradeToReboot();

private:
    QByteArray upgrade(int action, int device = 1, const char *session = SessionLevel0)
    {
        return m_rig.get("/jzks.json?sessionid=" + QByteArray(session) + "&cat=jzk_upgrd&id=" + QByteArray::number(device)
                         + "&action_id=" + QByteArray::number(action));
    }
    QByteArray load(const QByteArray &body, int device = 1, const char *session = SessionLevel0)
    {
        return post(m_rig, "jzk_upgrd", session, body, "&id=" + QByteArray::number(device) + "&action_id=1");
    }
    // Polls the state of device 1 until it leaves "loading" (or the limit passes); the last answer.
    QByteArray settledState(int limitMs = 20000);
    bool writeFirmware(const QString &name, const QByteArray &bytes)
    {
        return TestUpd::write(m_firmwares.filePath(name), bytes);
    }

    QTemporaryDir m_outer;
    QDir m_firmwares;
    ApiRig m_rig;
};

void TestApiUpgrade::initTestCase()
{
    // The back end looks for firmware files in "firmwares" beside its data folder: the rig's
    // data folder is made inside a folder of this test's own, so that one is ours as well.
    QVERIFY(m_outer.isValid());
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_outer.path().toLocal8Bit());
    const bool started = m_rig.start(FeatureBoards, FeatureDevices);
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    QVERIFY2(started, qPrintable(m_rig.error()));
    QVERIFY(QDir(m_outer.path()).mkpath(QStringLiteral("firmwares")));
    m_firmwares = QDir(m_outer.filePath(QStringLiteral("firmwares")));
    QVERIFY(QFileInfo(m_rig.services().dir()).absolutePath() == QFileInfo(m_outer.path()).absoluteFilePath());
    QVERIFY(writeFirmware("gate-2.3.4.upd", TestUpd::build(TestUpd::payload(1000), 0x00020304)));
}

void TestApiUpgrade::cleanup()
{
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    // No upload is left behind for the next test.
    QCOMPARE(upgrade(3), respcode("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(upgrade(0), state(0, 0, 0), 10000);
    m_rig.frames();
}

QByteArray TestApiUpgrade::settledState(int limitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray answer = upgrade(0);
    while (answer.contains(R"("status": "1")") && elapsed.elapsed() < limitMs) {
        QTest::qWait(50);
        answer = upgrade(0);
    }
    return answer;
}

void TestApiUpgrade::refusals_data()
{
    QTest::addColumn<QByteArray>("body");    // a load's body; empty: a GET of the action
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray admin = SessionLevel0;
    const QByteArray deny = respcode("deny");
    for (int action : {0, 1, 2, 3})
        QTest::newRow(qPrintable(QStringLiteral("unknown device, action %1").arg(action)))
            << QByteArray(action == 1 ? R"({"file": "gate-2.3.4.upd"})" : "") << action << 9 << admin << deny;
    QTest::newRow("action 7") << QByteArray() << 7 << 1 << admin << deny;
    QTest::newRow("bad member: no file") << QByteArray(R"({"downloadAddress": "127.0.0.1"})") << 1 << 1 << admin << deny;
    QTest::newRow("bad member: a path") << QByteArray(R"({"file": "../gate-2.3.4.upd"})") << 1 << 1 << admin << deny;
    QTest::newRow("bad member: an absolute path") << QByteArray(R"({"file": "/tmp/gate-2.3.4.upd"})") << 1 << 1 << admin << deny;
    QTest::newRow("bad member: not an upd name") << QByteArray(R"({"file": "gate.bin"})") << 1 << 1 << admin << deny;
    QTest::newRow("bad member: file a number") << QByteArray(R"({"file": 7})") << 1 << 1 << admin << deny;
    QTest::newRow("level: an installer may not load") << QByteArray(R"({"file": "gate-2.3.4.upd"})") << 1 << 1
                                                      << QByteArray(SessionLevel2) << deny;
    QTest::newRow("level: an installer may not abort") << QByteArray() << 3 << 1 << QByteArray(SessionLevel2) << deny;
    QTest::newRow("level: an installer may not reboot") << QByteArray() << 2 << 1 << QByteArray(SessionLevel2) << deny;
    QTest::newRow("reboot without an upload") << QByteArray() << 2 << 1 << admin << deny;
    QTest::newRow("abort without an upload") << QByteArray() << 3 << 1 << admin << respcode("ok");
    QTest::newRow("state without an upload") << QByteArray() << 0 << 1 << admin << state(0, 0, 0);
    // The action comes from the query: one given only in the body is not read.
    QTest::newRow("action only in the body") << QByteArray(R"({"action_id": "1", "file": "gate-2.3.4.upd"})") << 0 << 1
                                             << admin << state(0, 0, 0);
}

void TestApiUpgrade::refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(int, action);
    QFETCH(int, device);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, answer);
    const QByteArray query = "&id=" + QByteArray::number(device) + "&action_id=" + QByteArray::number(action);
    const QByteArray got = body.isEmpty() ? upgrade(action, device, session.constData())
                                          : post(m_rig, "jzk_upgrd", session.constData(), body, query);
    QCOMPARE(got, answer);
    // Nothing was started and nothing reached the board.
    QCOMPARE(upgrade(0), state(0, 0, 0));
    QCOMPARE(m_rig.frames(), QStringList());
}

void TestApiUpgrade::failedUploadWaitsForAbort()
{
    // The board refuses to open the file, then a board that does not answer: each ends the
    // upload in its error state, which stays until an abort.
    for (const char *fault : {"refuse 0x60", "silent 1:1"}) {
        QVERIFY(m_rig.control(QStringLiteral("fault ") + fault).startsWith("ok"));
        QCOMPARE(load(R"({"file": "gate-2.3.4.upd"})"), respcode("ok"));
        QCOMPARE(settledState(), state(-1, 0, -3));
        QCOMPARE(traffic(m_rig.frames()).subCodes, QStringList{"06"});
        QCOMPARE(load(R"({"file": "gate-2.3.4.upd"})"), respcode("deny"));
        QCOMPARE(upgrade(3), respcode("ok"));
        QCOMPARE(upgrade(0), state(0, 0, 0));
        QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    }
    // A file that does not verify never reaches the board.
    QVERIFY(writeFirmware("broken.upd", TestUpd::build(TestUpd::payload(300), 0x00020304, false, TestUpd::CorruptPayload)));
    QCOMPARE(load(R"({"file": "broken.upd"})"), respcode("ok"));
    QCOMPARE(settledState(), state(-1, 0, -4));
    QCOMPARE(m_rig.frames(), QStringList());
}

void TestApiUpgrade::abortMidway()
{
    // Slow answers keep the upload of 200 pieces running while it is polled, refused a second
    // start and a reboot, and aborted.
    QVERIFY(writeFirmware("slow.upd", TestUpd::build(TestUpd::payload(200 * 128 - 256))));
    QVERIFY(m_rig.control("fault delay 20").startsWith("ok"));
    QCOMPARE(load(R"({"file": "slow.upd"})"), respcode("ok"));
    QByteArray polled;
    QTRY_VERIFY_WITH_TIMEOUT((polled = upgrade(0)).contains(R"("status": "1")") && !polled.contains(R"("progress": "0")"), 10000);
    QCOMPARE(load(R"({"file": "slow.upd"})"), respcode("deny"));
    QCOMPARE(upgrade(2), respcode("deny"));
    // Another device sees the upgrade busy, and may neither abort nor reboot it.
    QCOMPARE(upgrade(0, 3), state(3, 0, 0));
    QCOMPARE(upgrade(3, 3), respcode("deny"));
    QCOMPARE(upgrade(2, 3), respcode("deny"));

    // While the aborted run ends, its device sees the upgrade busy, never ready: a load asked
    // as soon as the state reads ready must be accepted.
    QCOMPARE(upgrade(3), respcode("ok"));
    QElapsedTimer ending;
    ending.start();
    while ((polled = upgrade(0)) == state(3, 0, 0) && ending.elapsed() < 5000)
        QTest::qWait(10);
    QCOMPARE(polled, state(0, 0, 0));
    const Traffic sent = traffic(m_rig.frames());
    QCOMPARE(sent.subCodes.first(), QStringLiteral("06"));
    QVERIFY2(sent.writes > 0 && sent.writes < 200, qPrintable(QString::number(sent.writes)));
    QVERIFY(!sent.subCodes.contains(QStringLiteral("10")));

    // Once the aborted run has ended, the next upload may start.
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));
    QCOMPARE(load(R"({"file": "gate-2.3.4.upd"})"), respcode("ok"));
    QCOMPARE(settledState(), state(2, 100, 0));
}

void TestApiUpgrade::serverGoesDuringUpload()
{
    // A web server of this process, on the same simulator; its services stop (as for a restart)
    // while its upload runs.
    ServicesHarness services;
    QVERIFY(services.isValid());
    QVERIFY(services.setLoopbackPorts(freeLoopbackPort(), m_rig.sim().tcpPort(), QStringLiteral("net")));
    QVERIFY(services.setDevices(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"));
    QVERIFY(services.initialize());
    services.data().setUpgradePath(m_firmwares.path());
    QVERIFY(writeFirmware("slow.upd", TestUpd::build(TestUpd::payload(200 * 128 - 256))));
    auto server = std::make_unique<WebServer>(services.dir(), QStringLiteral("config.xml"), true);

    // Each request on a thread of its own while this one carries the link's bytes.
    const auto request = [&](const char *action, const QJsonObject &body) {
        RequestParams params;
        params.insert(QStringLiteral("sessionid"), QLatin1String(SessionLevel0));
        params.insert(QStringLiteral("cat"), QStringLiteral("jzk_upgrd"));
        params.insert(QStringLiteral("id"), QStringLiteral("1"));
        params.insert(QStringLiteral("action_id"), QLatin1String(action));
        return runOffThread([&] { return server->handleJzksJson(params, body); }, 20000);
    };
    QTRY_VERIFY_WITH_TIMEOUT(server->driver()->isLinkUp(), 10000);
    QVERIFY(m_rig.control("fault delay 20").startsWith("ok"));
    QCOMPARE(request("1", {{"file", "slow.upd"}}), respcode("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!request("0", {}).contains(R"("progress": "0")"), 10000);

    const QPointer<JZKDriver> driver = server->driver();
    QElapsedTimer elapsed;
    elapsed.start();
    server.reset();
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    // The driver went with the server, on this thread, not later by a thread of the upload.
    QVERIFY(driver.isNull());
    const Traffic sent = traffic(m_rig.frames());
    QVERIFY(sent.writes > 0 && sent.writes < 200);
    // The upload ended with the server: nothing follows.
    QTest::qWait(300);
    QCOMPARE(traffic(m_rig.frames()).writes, 0);
}

void TestApiUpgrade::upgradeToReboot()
{
    const QByteArray file = TestUpd::build(TestUpd::payload(1000), 0x00020304);
    QCOMPARE(upgrade(0), state(0, 0, 0));
    QCOMPARE(load(R"({"file": "gate-2.3.4.upd", "downloadUser": "fw", "downloadPwd": "secret"})"), respcode("ok"));
    QCOMPARE(settledState(), state(2, 100, 0));
    // Complete, the upload waits for the reboot: no second start, busy for another device.
    QCOMPARE(load(R"({"file": "gate-2.3.4.upd"})"), respcode("deny"));
    QCOMPARE(upgrade(0, 3), state(3, 0, 0));
    QCOMPARE(upgrade(2, 3), respcode("deny"));

    // Open with the bare name, every piece in order, close.
    const Traffic sent = traffic(m_rig.frames());
    QCOMPARE(sent.openedName, QStringLiteral("gate-2.3.4.upd"));
    QCOMPARE(sent.writes, 10);
    QCOMPARE(sent.written, file);
    QCOMPARE(sent.subCodes.first(), QStringLiteral("06"));
    QCOMPARE(sent.subCodes.last(), QStringLiteral("0a"));

    // A reboot the board refuses leaves the upload complete, to be asked again.
    QVERIFY(m_rig.control("fault refuse 0x60:0x10").startsWith("ok"));
    QCOMPARE(upgrade(2), respcode("deny"));
    QCOMPARE(upgrade(0), state(2, 100, 0));
    QVERIFY(m_rig.control("fault clear").startsWith("ok"));

    // The reboot ends the upgrade: the next state is "no upload", the board runs the new version.
    QCOMPARE(upgrade(2), respcode("ok"));
    QCOMPARE(traffic(m_rig.frames()).subCodes, (QStringList{"10", "10"}));
    QCOMPARE(upgrade(0), state(0, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.get("/jzks.json?sessionid=" + QByteArray(SessionLevel0) + "&cat=jzk_version&id=1")
                                 .contains(R"("version": "2.3.4")"),
                             10000);
}

QTEST_GUILESS_MAIN(TestApiUpgrade)
#include "tst_api_upgrade.moc"
