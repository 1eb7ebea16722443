// The program quit while it is busy: a firmware upload running on its own thread, requests of
// other clients waiting for a slow board, and its own polling. Asked to quit (as a closed window,
// Ctrl-C or a stop request does), it ends those, stops its back end and exits normally: no
// crash, no line after the log's end, the services configuration whole.
#include "boardsimprocess.h"
#include "childprocess.h"
#include "httpclient.h"
#include "programrun.h"
#include "servicesharness.h"

#include <QDomDocument>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <thread>

class TestProgramQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitWhileBusy_data();
    void quitWhileBusy();
};

void TestProgramQuit::quitWhileBusy_data()
{
    QTest::addColumn<bool>("logToFile");
    QTest::newRow("log to a file") << true;
    QTest::newRow("log to the console") << false;
}

void TestProgramQuit::quitWhileBusy()
{
    QFETCH(bool, logToFile);

    // Every answer of the boards comes late, so that the upload and the requests are still
    // under way when the quit comes.
    BoardSimProcess sim;
    QVERIFY2(sim.start({"80:pelix:1", "1:kora4:1"}, QString(), {"--fault", "delay 150"}), qPrintable(sim.error()));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString dataDir = home.filePath("data/Zantor/JZKConnectApp");
    const quint16 port = freeLoopbackPort();
    {
        ServicesHarness services;
        QVERIFY(services.setLoopbackPorts(port, sim.tcpPort()));
        QVERIFY(services.setDevices(R"(<Device Id="1" Class="80" Type="pelix" PhysicalAddr="1" LogicAddr="1" Name="Automation"/>)"
                                    R"(<Device Id="2" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"));
        QVERIFY(QDir().mkpath(dataDir + "/files"));
        QVERIFY(QFile::copy(services.path("config.xml"), dataDir + "/files/config.xml"));
    }
    QFile settings(dataDir + "/appSettings.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[JZKServices]\nAddress=127.0.0.1\nPort=" + QByteArray::number(port) + "\n");
    settings.close();

    const QString logPath = home.filePath("run.log");
    QStringList arguments{"-d", "-t"};
    if (logToFile)
        arguments << "-l" << "-f" << logPath;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(home.filePath("stdout.log"));
    program.setStandardErrorFile(home.filePath("stderr.log"));
    program.start(QStringLiteral(JZK_BIN_DIR "/jzkconnect"), arguments);
    QVERIFY(program.waitForStarted());
    const auto outputs = [&] {
        return fileContent(home.filePath("stdout.log")) + fileContent(home.filePath("stderr.log"))
            + (logToFile ? fileContent(logPath) : QByteArray());
    };

    ApiReply reply = waitForBackEnd(port, program);
    HttpClient http(port, 10000);
    QVERIFY2(reply.respcode() == "ok", outputs().right(3000).constData());

    // The installed firmware file, where the back end takes firmware files from.
    QVERIFY(QFile::copy(dataDir + "/firmwares/pelix/PELIX_2.2.0.upd", dataDir + "/firmwares/PELIX_2.2.0.upd"));
    reply = http.call(apiTarget("jzks.json", "cat=jzk_upgrd&id=1&lang=en-us&action_id=1"), R"({"file": "PELIX_2.2.0.upd"})");
    QCOMPARE(reply.respcode(), QString("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(http.call(apiTarget("jzks.json", "cat=jzk_upgrd&id=1&lang=en-us&action_id=0"))
                                     .json.value("progress").toString().toInt() > 0,
                             20000);

    // Clients waiting for the board while the quit comes: each must get its answer or see the
    // connection closed, never be left hanging.
    std::atomic<int> ended{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([port, i, &ended] {
            HttpClient client(port, 20000);
            client.call(apiTarget("jzks.json", i % 2 ? "cat=jzk_getproperties&id=2" : "cat=jzk_state&id=2&state_id=18"));
            ++ended;
        });
    }
    QTest::qWait(300);
    program.terminate();
    const bool finished = program.waitForFinished(30000);
    for (std::thread &t : clients)
        t.join();
    if (!finished) {
        program.kill();
        program.waitForFinished(5000);
    }
    const QByteArray all = outputs();
    QVERIFY2(finished, all.right(3000).constData());
    QCOMPARE(ended.load(), 4);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, all.right(3000).constData());
    for (const char *bad : {"QThread: Destroyed while thread", "ASSERT", "Segmentation", "runtime error", "ERROR: AddressSanitizer",
                            "QObject::killTimer", "QSocketNotifier: Socket notifiers cannot", "Cannot send events to objects owned"})
        QVERIFY2(!all.contains(bad), bad);
    QVERIFY(all.contains("Signal 15 received, quitting"));
    QVERIFY2(all.contains("Stopping JZKServices"), all.right(3000).constData());
    if (logToFile) {
        // Everything reached the file, nothing went to the console after the log's handler went.
        const QByteArray log = fileContent(logPath);
        QVERIFY(log.endsWith('\n'));
        QVERIFY2(log.contains("Stopping JZKServices"), log.right(2000).constData());
        QVERIFY2(!fileContent(home.filePath("stderr.log")).contains("JZK"), fileContent(home.filePath("stderr.log")).constData());
    }

    // The services configuration is whole: it parses and keeps its devices and link settings.
    QDomDocument doc;
    QString error;
    QVERIFY2(doc.setContent(fileContent(dataDir + "/files/config.xml"), &error), qPrintable(error));
    QCOMPARE(doc.documentElement().tagName(), QString("JZKServices"));
    QVERIFY(fileContent(dataDir + "/files/config.xml").contains(QByteArray("Port=\"") + QByteArray::number(sim.tcpPort()) + '"'));
    QVERIFY(QDir(dataDir + "/files").entryList({"*.tmp", ".*"}, QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestProgramQuit)
#include "tst_programquit.moc"
