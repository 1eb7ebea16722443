#include "jzkdriver.h"
#include "jzkupload.h"
#include "logcapture.h"
#include "servicesharness.h"
#include "tst_filedownload_ftpserver.h"
#include "tst_upload_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const char *FtpUser = "service";
const char *FtpPassword = "fw-Pa55word";

// The driver as the web server holds it: shared, deleted in its own thread.
QSharedPointer<JZKDriver> makeDriver()
{
    JZKLinkOptions options;
    options.reconnectIntervalMs = 200;
    return QSharedPointer<JZKDriver>(JZKDriver::create(true, options).release(), &QObject::deleteLater);
}

int logged(const LogCapture &log, const QString &text)
{
    return log.texts().filter(text).size();
}

// Runs the upload's thread to its end while this thread keeps serving the link.
bool runToEnd(JZKUpload &upload, int boundMs = 30000)
{
    QSignalSpy finished(&upload, &QThread::finished);
    upload.start();
    return finished.wait(boundMs);
}

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void localChecksComeFirst_data();
    void localChecksComeFirst();
    void noDriver();
    void abortBeforeStartIsKept();
    void downloadFailureLeavesNothing_data();
    void downloadFailureLeavesNothing();
    void abortDuringDownload();

private:
    // Services with the firmware folder and a driver of the given link type.
    bool startServices(quint16 boardPort, const QString &driverType);
    QStringList firmwareFiles() const
    {
        return QDir(firmwareDir->path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<ServicesHarness> services;
    std::unique_ptr<QTemporaryDir> firmwareDir;
    QSharedPointer<JZKDriver> driver;
};

void TestUpload::init()
{
    firmwareDir.reset(new QTemporaryDir);
    QVERIFY(firmwareDir->isValid());
}

void TestUpload::cleanup()
{
    driver.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services.reset();
    firmwareDir.reset();
}

bool TestUpload::startServices(quint16 boardPort, const QString &driverType)
{
    services.reset(new ServicesHarness);
    if (!services->start(freeLoopbackPort(), boardPort, driverType))
        return false;
    services->data().setUpgradePath(firmwareDir->path());
    driver = makeDriver();
    return !driver.isNull();
}

void TestUpload::localChecksComeFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<int>("error");

    using namespace JZKFirmware;
    const QByteArray body = TestUpd::payload(5000);
    QTest::newRow("path in the name") << "../board.upd" << TestUpd::build(body) << -4;
    QTest::newRow("not an upd name") << "board.bin" << TestUpd::build(body) << -4;
    QTest::newRow("255 bytes") << "board.upd" << TestUpd::build(QByteArray()).left(255) << -4;
    QTest::newRow("one byte over the limit")
        << "board.upd" << TestUpd::build(TestUpd::payload(int(MaxFileSize) - HeaderSize + 1)) << -4;
    QTest::newRow("wrong file id") << "board.upd" << TestUpd::build(body, 0x10000, false, TestUpd::WrongId) << -4;
    QTest::newRow("size word wrong")
        << "board.upd" << TestUpd::build(body, 0x10000, false, TestUpd::WrongSizeWord) << -4;
    QTest::newRow("bad crc") << "board.upd" << TestUpd::build(body, 0x10000, true, TestUpd::CorruptPayload) << -4;
    QTest::newRow("folder in place of the file") << "board.upd" << QByteArray("folder") << -2;
    QTest::newRow("missing, no server") << "board.upd" << QByteArray() << -9;
    // The one row that passes the local checks reaches the board, which a driver
    // without a link cannot open.
    QTest::newRow("good file, no link") << "board.upd" << TestUpd::build(body) << -3;
}

void TestUpload::localChecksComeFirst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, error);

    QVERIFY(startServices(freeLoopbackPort(), QStringLiteral("none")));
    const QString stored = QFileInfo(name).fileName();
    if (file == "folder")
        QVERIFY(QDir(firmwareDir->path()).mkdir(stored));
    else if (!file.isNull())
        QVERIFY(TestUpd::write(firmwareDir->filePath(stored), file));
    const QStringList before = firmwareFiles();

    LogCapture log;
    JZKUpload upload(name, driver, 1);
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), error);
    QCOMPARE(firmwareFiles(), before);
    // Only a file that passed every check makes the board open one.
    QCOMPARE(logged(log, QStringLiteral("device file opening error")), error == -3 ? 1 : 0);
}

void TestUpload::noDriver()
{
    QVERIFY(startServices(freeLoopbackPort(), QStringLiteral("none")));
    QVERIFY(TestUpd::write(firmwareDir->filePath("board.upd"), TestUpd::build(TestUpd::payload(500))));
    JZKUpload upload(QStringLiteral("board.upd"), driver, 1);
    driver.reset(); // the back end went away before the run
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), int(JZKUpload::UPGRADE_ERROR_DEVICE_OPEN));
    QCOMPARE(upload.progress(), 0);
}

void TestUpload::abortBeforeStartIsKept()
{
    QVERIFY(startServices(freeLoopbackPort(), QStringLiteral("none")));
    QVERIFY(TestUpd::write(firmwareDir->filePath("board.upd"), TestUpd::build(TestUpd::payload(500))));
    LogCapture log;
    JZKUpload upload(QStringLiteral("board.upd"), driver, 1);
    upload.abort(true);
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_READY));
    QCOMPARE(upload.errorCode(), 0);
    QCOMPARE(logged(log, QStringLiteral("device file opening error")), 0);

    // The abort belonged to that run; the next one goes to the board.
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.errorCode(), int(JZKUpload::UPGRADE_ERROR_DEVICE_OPEN));
}

void TestUpload::downloadFailureLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong credentials") << "board.upd" << "wrong";
    QTest::newRow("not on the server") << "other.upd" << FtpPassword;
}

void TestUpload::downloadFailureLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, password);

    QTemporaryDir serverDir;
    QVERIFY(TestUpd::write(serverDir.filePath("board.upd"), TestUpd::build(TestUpd::payload(3000))));
    LocalFtpServer ftp;
    QVERIFY(ftp.start(serverDir.path(), FtpUser, FtpPassword));
    QVERIFY(startServices(freeLoopbackPort(), QStringLiteral("none")));

    LogCapture log;
    JZKUpload upload(name, driver, 1);
    upload.setDownloadAddress(ftp.address());
    upload.setDownloadUser(FtpUser);
    upload.setDownloadPassword(password);
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), int(JZKUpload::UPGRADE_ERROR_DOWNLOAD));
    QCOMPARE(firmwareFiles(), QStringList());
    for (const QString &line : log.texts())
        QVERIFY2(!line.contains(password), qPrintable(line));
}

void TestUpload::abortDuringDownload()
{
    QTcpServer silent; // an FTP server that never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    QVERIFY(startServices(freeLoopbackPort(), QStringLiteral("none")));

    LogCapture log;
    JZKUpload upload(QStringLiteral("board.upd"), driver, 1);
    upload.setDownloadAddress(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    upload.setDownloadTimeout(60000); // only the abort can end this wait soon
    QSignalSpy finished(&upload, &QThread::finished);
    QElapsedTimer clock;
    clock.start();
    upload.start();
    QTRY_VERIFY(logged(log, QStringLiteral("wait for download...")) == 1);
    upload.abort(true);
    QVERIFY(finished.wait(10000));
    QVERIFY(clock.elapsed() < 30000);
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_READY));
    QCOMPARE(upload.errorCode(), 0);
    QCOMPARE(firmwareFiles(), QStringList());
}

QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
