// The program started headless on a fresh data folder: it installs its files and serves the
// back end's API on the configured port.
#include "childprocess.h"
#include "httpclient.h"
#include "programrun.h"
#include "servicesharness.h"

#include <QProcess>
#include <QtTest>

class TestProgramApi : public QObject
{
    Q_OBJECT

private slots:
    void servesTheApi();
};

void TestProgramApi::servesTheApi()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString dataDir = home.filePath("data/Zantor/JZKConnectApp");
    const quint16 port = freeLoopbackPort();

    // Only the port differs from a fresh installation: the shipped configuration with it moved.
    QFile shipped(QStringLiteral(JZK_SOURCE_FILES_DIR "/config.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray config = shipped.readAll();
    const QByteArray from = "<Property Name=\"WebServicePort\" Value=\"9000\"/>";
    QVERIFY(config.contains(from));
    config.replace(from, "<Property Name=\"WebServicePort\" Value=\"" + QByteArray::number(port) + "\"/>");
    QVERIFY(QDir().mkpath(dataDir + "/files"));
    QFile seeded(dataDir + "/files/config.xml");
    QVERIFY(seeded.open(QIODevice::WriteOnly) && seeded.write(config) == config.size());
    seeded.close();
    QFile settings(dataDir + "/appSettings.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[JZKServices]\nAddress=127.0.0.1\nPort=" + QByteArray::number(port) + "\n");
    settings.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    program.setProcessEnvironment(env);
    sendOutputToFile(program, home.filePath("output.log"));
    program.start(QStringLiteral(JZK_BIN_DIR "/jzkconnect"), QStringList());
    QVERIFY(program.waitForStarted());

    ApiReply reply = waitForBackEnd(port, program);

    stopProcess(program, 10000);
    QVERIFY2(reply.respcode() == "ok", fileContent(home.filePath("output.log")).right(3000).constData());
    QCOMPARE(reply.json.value("version").toString(), QString("2.3.2"));
    // The data folder it made for itself.
    for (const char *name : {"files/data.xml", "files/mapping.xml", "files/lang_it-it.xml", "docs", "firmwares",
                             "usersLists", "exportedConfigs"})
        QVERIFY2(QFileInfo::exists(dataDir + "/" + name), name);
}

QTEST_GUILESS_MAIN(TestProgramApi)
#include "tst_programapi.moc"
