#include "boardsimprocess.h"
#include "ftpserver.h"
#include "jzkdriver.h"
#include "jzkupload.h"
#include "logcapture.h"
#include "offthread.h"
#include "servicesharness.h"
#include "jzkdevice.h"
#include "tst_upload_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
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

const quint16 BoardAddress = 0x0101; // class 1, logic address 1
const int DeviceId = 1;
const quint8 Installer = 0x01;       // level 0: may upgrade firmware

// Runs the upload's thread to its end while this thread keeps serving the link;
// the progress values seen on the way go to *seen.
bool runToEnd(JZKUpload &upload, int boundMs = 30000, QList<int> *seen = nullptr)
{
    upload.startUpload();
    QDeadlineTimer deadline(boundMs);
    while (!upload.isFinished()) {
        if (deadline.hasExpired())
            return false;
        if (seen && (seen->isEmpty() || seen->last() != upload.progress()))
            *seen << upload.progress();
        QTest::qWait(1);
    }
    return upload.wait(5000);
}

// Driver operations block and must not run on the driver's own thread.

// The firmware service commands (opcode 0x60) among the requests, as sub-codes.
struct FirmwareTraffic {
    QList<int> subCodes;
    QString openedName;
    QByteArray written;
    int writes = 0;
};

FirmwareTraffic firmwareTraffic(const QList<LoggedFrame> &frames)
{
    FirmwareTraffic t;
    for (const LoggedFrame &frame : frames) {
        if (frame.direction != QLatin1String("rx"))
            continue;
        for (const QString &hex : frame.commands) {
            const QByteArray c = QByteArray::fromHex(hex.toLatin1());
            if (c.size() < 2 || quint8(c.at(0)) != 0x60)
                continue;
            const int sub = quint8(c.at(1));
            t.subCodes << sub;
            if (sub == 0x06) {
                t.openedName = QString::fromUtf8(c.mid(2, c.indexOf('\0', 2) - 2));
            } else if (sub == 0x09) {
                ++t.writes;
                t.written += c.mid(4);
            }
        }
    }
    return t;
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

    void wholeUpgrade_data();
    void wholeUpgrade();
    void upgradeFromFtp();
    void boardRefusals_data();
    void boardRefusals();
    void abortMidTransfer();
    void boardGoesSilent();
    void restartDuringUpload_data();
    void restartDuringUpload();

private:
    // A simulated board of class 1 behind the gateway, the services talking to it
    // over loopback TCP, and device DeviceId in the driver's table.
    bool startBoard(const QStringList &extra = QStringList());
    QString writeFirmware(const QString &name, const QByteArray &bytes)
    {
        const QString path = firmwareDir->filePath(name);
        return TestUpd::write(path, bytes) ? path : QString();
    }

    // Services with the firmware folder and a driver of the given link type.
    bool startServices(quint16 boardPort, const QString &driverType);
    QStringList firmwareFiles() const
    {
        return QDir(firmwareDir->path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<BoardSimProcess> sim;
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
    sim.reset();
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

bool TestUpload::startBoard(const QStringList &extra)
{
    sim.reset(new BoardSimProcess);
    if (!sim->start({"1:kora1:1,firmware=1.9.0"}, QString(), QStringList{"--reboot-ms", "300"} + extra))
        return false;
    if (!startServices(sim->tcpPort(), QStringLiteral("net")))
        return false;
    driver->addDevice(DeviceId, 0, BoardAddress, 1, QStringLiteral("gate"), QString(), QStringLiteral("kora1"), -1, -1);
    QDeadlineTimer deadline(10000);
    while (!driver->isLinkUp() && !deadline.hasExpired())
        QTest::qWait(10);
    return driver->isLinkUp();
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

    // From its start the upload reads as loading or as failed, never as idle: a client polling
    // right after the start would take idle for an upload that ended.
    upload.startUpload();
    QVERIFY(upload.state() != int(JZKUpload::UPGRADE_STATUS_READY));
    QVERIFY(upload.wait(30000));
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
    FtpServer ftp;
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
    QElapsedTimer clock;
    clock.start();
    upload.start();
    QTRY_VERIFY(logged(log, QStringLiteral("wait for download...")) == 1);
    upload.abort(true);
    // Polled rather than spied: a spy on the thread's own finished signal is written on that
    // thread while this one waits on it.
    QTRY_VERIFY_WITH_TIMEOUT(upload.isFinished(), 10000);
    QVERIFY(upload.wait(5000));
    QVERIFY(clock.elapsed() < 30000);
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_READY));
    QCOMPARE(upload.errorCode(), 0);
    QCOMPARE(firmwareFiles(), QStringList());
}

void TestUpload::wholeUpgrade_data()
{
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("pieces");

    QTest::newRow("header only: two pieces") << 0 << false << 2;
    QTest::newRow("short last piece") << 1000 << false << 10;
    QTest::newRow("shipped size, big-endian") << 50460 - 256 << true << 395;
}

void TestUpload::wholeUpgrade()
{
    QFETCH(int, payloadSize);
    QFETCH(bool, bigEndian);
    QFETCH(int, pieces);

    QVERIFY(startBoard());
    const QByteArray file = TestUpd::build(TestUpd::payload(payloadSize), 0x00020304, bigEndian);
    QVERIFY(!writeFirmware("gate-2.3.4.upd", file).isEmpty());

    JZKUpload upload(QStringLiteral("gate-2.3.4.upd"), driver, DeviceId);
    upload.setUserLevel(Installer);
    QList<int> seen;
    QVERIFY(runToEnd(upload, 60000, &seen));
    QCOMPARE(upload.errorCode(), 0);
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_COMPLETE));
    QCOMPARE(upload.progress(), 100);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));

    // Open with the bare name, every piece in order, then close.
    const FirmwareTraffic traffic = firmwareTraffic(sim->frames(0));
    QCOMPARE(traffic.openedName, QStringLiteral("gate-2.3.4.upd"));
    QCOMPARE(traffic.writes, pieces);
    QCOMPARE(traffic.written, file);
    QCOMPARE(traffic.subCodes.first(), 0x06);
    QCOMPARE(traffic.subCodes.last(), 0x0A);

    // The board reboots into the new firmware and reports its version.
    QCOMPARE(runOffThread([&] { return driver->upgradeReboot(DeviceId, Installer); }, 30000), 0);
    QTest::qWait(400);
    driver->addDevice(2, 0, BoardAddress, 1, QStringLiteral("gate again"), QString(), QStringLiteral("kora1"), -1, -1);
    QCOMPARE(runOffThread([&] { return driver->readGeneralState(2, false, false, true); }, 30000), 0);
    QCOMPARE(driver->getDevice(2)->firmwareVersionText(), QStringLiteral("2.3.4"));
}

void TestUpload::upgradeFromFtp()
{
    QTemporaryDir serverDir;
    const QByteArray file = TestUpd::build(TestUpd::payload(3000), 0x00020000);
    QVERIFY(TestUpd::write(serverDir.filePath("gate.upd"), file));
    FtpServer ftp;
    QVERIFY(ftp.start(serverDir.path(), FtpUser, FtpPassword));
    QVERIFY(startBoard());

    JZKUpload upload(QStringLiteral("gate.upd"), driver, DeviceId);
    upload.setUserLevel(Installer);
    upload.setDownloadAddress(ftp.address());
    upload.setDownloadUser(FtpUser);
    upload.setDownloadPassword(FtpPassword);
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.errorCode(), 0);
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_COMPLETE));

    QFile fetched(firmwareDir->filePath("gate.upd"));
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    QCOMPARE(fetched.readAll(), file);
    QCOMPARE(firmwareFiles(), QStringList{"gate.upd"});
    QCOMPARE(firmwareTraffic(sim->frames(0)).written, file);
}

void TestUpload::boardRefusals_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<int>("levelMask");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<int>>("subCodes"); // firmware commands the board received

    const QList<int> none;
    QTest::newRow("no such device") << 7 << int(Installer) << QString() << -3 << none;
    QTest::newRow("level may not upgrade") << DeviceId << 0x08 << QString() << -3 << none;
    QTest::newRow("open refused") << DeviceId << int(Installer) << "refuse 0x60:0x06" << -3
                                  << QList<int>{0x06};
    QTest::newRow("first piece refused") << DeviceId << int(Installer) << "refuse 0x60:0x09" << -5
                                         << QList<int>{0x06, 0x09, 0x0A};
    QTest::newRow("close refused") << DeviceId << int(Installer) << "refuse 0x60:0x0A" << -6
                                   << QList<int>{0x06, 0x09, 0x09, 0x09, 0x09, 0x09, 0x0A};
}

void TestUpload::boardRefusals()
{
    QFETCH(int, deviceId);
    QFETCH(int, levelMask);
    QFETCH(QString, fault);
    QFETCH(int, error);
    QFETCH(QList<int>, subCodes);

    QVERIFY(startBoard());
    if (!fault.isEmpty())
        QVERIFY(sim->control("fault " + fault).startsWith("ok"));
    QVERIFY(!writeFirmware("gate.upd", TestUpd::build(TestUpd::payload(300))).isEmpty());

    JZKUpload upload(QStringLiteral("gate.upd"), driver, deviceId);
    upload.setUserLevel(quint8(levelMask));
    QVERIFY(runToEnd(upload));
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), error);
    QCOMPARE(firmwareTraffic(sim->frames(0)).subCodes, subCodes);
}

void TestUpload::abortMidTransfer()
{
    QVERIFY(startBoard({"--fault", "delay 10"}));
    const QByteArray file = TestUpd::build(TestUpd::payload(200 * 128 - 256));
    QVERIFY(!writeFirmware("gate.upd", file).isEmpty());

    JZKUpload upload(QStringLiteral("gate.upd"), driver, DeviceId);
    upload.setUserLevel(Installer);
    upload.start();
    QTRY_VERIFY_WITH_TIMEOUT(upload.progress() >= 5, 20000);
    upload.abort(true);
    QTRY_VERIFY_WITH_TIMEOUT(upload.isFinished(), 20000);
    upload.wait();

    // The board's file is still closed; the board refuses to close an image it
    // did not receive whole, which the upload reports as a failed close.
    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), int(JZKUpload::UPGRADE_ERROR_CLOSE));
    QCOMPARE(upload.progress(), 0);
    const FirmwareTraffic traffic = firmwareTraffic(sim->frames(0));
    QVERIFY(traffic.writes > 0 && traffic.writes < 200);
    QCOMPARE(traffic.subCodes.last(), 0x0A);
}

void TestUpload::boardGoesSilent()
{
    QVERIFY(startBoard({"--fault", "delay 5"}));
    // One short attempt per request; the close keeps its own 5 s wait.
    services->data().jzkTimeoutNet = 150;
    services->data().jzkRetries = 1;
    services->data().jzkMainRetries = 1;
    QVERIFY(!writeFirmware("gate.upd", TestUpd::build(TestUpd::payload(200 * 128 - 256))).isEmpty());

    JZKUpload upload(QStringLiteral("gate.upd"), driver, DeviceId);
    upload.setUserLevel(Installer);
    upload.start();
    QTRY_VERIFY_WITH_TIMEOUT(upload.progress() >= 5, 20000);
    QVERIFY(sim->control(QStringLiteral("fault silent 0x%1").arg(BoardAddress, 4, 16, QChar('0'))).startsWith("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(upload.isFinished(), 20000);
    upload.wait();

    QCOMPARE(upload.state(), int(JZKUpload::UPGRADE_STATUS_ERROR));
    QCOMPARE(upload.errorCode(), int(JZKUpload::UPGRADE_ERROR_WRITE));
    QVERIFY(upload.progress() < 100);
}

void TestUpload::restartDuringUpload_data()
{
    QTest::addColumn<bool>("abortFirst");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    // The restart's own order: abort the upload, wait for it, then delete the
    // driver. The board refuses to close the partial image (-6).
    QTest::newRow("abort, wait, delete") << true << -1 << -6;
    // A driver deleted under a running upload: the next step fails, nothing crashes.
    QTest::newRow("driver deleted meanwhile") << false << -1 << -5;
}

void TestUpload::restartDuringUpload()
{
    QFETCH(bool, abortFirst);
    QFETCH(int, state);
    QFETCH(int, error);

    QVERIFY(startBoard({"--fault", "delay 5"}));
    QVERIFY(!writeFirmware("gate.upd", TestUpd::build(TestUpd::payload(200 * 128 - 256))).isEmpty());
    JZKUpload upload(QStringLiteral("gate.upd"), driver, DeviceId);
    upload.setUserLevel(Installer);
    upload.start();
    QTRY_VERIFY_WITH_TIMEOUT(upload.progress() >= 5, 20000);

    QPointer<JZKDriver> watch(driver.data());
    if (abortFirst) {
        upload.abort(true);
        QTRY_VERIFY_WITH_TIMEOUT(upload.isFinished(), 20000);
    }
    driver.reset(); // the back end's restart lets go of its driver
    QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), 20000);
    // A new back end with a driver of its own does not revive the old upload.
    driver = makeDriver();
    driver->addDevice(DeviceId, 0, BoardAddress, 1, QStringLiteral("gate"), QString(), QStringLiteral("kora1"), -1, -1);
    QTRY_VERIFY_WITH_TIMEOUT(upload.isFinished(), 20000);
    upload.wait();

    QCOMPARE(upload.state(), state);
    QCOMPARE(upload.errorCode(), error);
}

QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
