/*
 * Runs fileDownload against a local FTP server and checks what is left in the target folder, which
 * signals were sent and what was logged. initTestCase sets up the server, its file and a port that
 * refuses connections, and only then starts capturing log messages. The transfer tests go through
 * runDownload, which turns one transfer into an Outcome. The captured lines are shared by the
 * tests and emptied before each row, so a check sees only the messages of its own transfer.
 */
#include "filedownload.h"
#include "filemode.h"
#include "ftpserver.h"
#include "servicesharness.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *FtpUser = "tech";
const char *FtpPassword = "s3cret-Pa55";

// Guards logLines, because Qt calls the message handler in whichever thread logs.
QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    {
        // The inner block releases the mutex before the earlier handler is called, so logMutex is
        // not held while foreign code runs.
        QMutexLocker locker(&logMutex);
        logLines << msg;
    }
    if (previousHandler)
        previousHandler(type, context, msg);
}

QByteArray sampleBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The pattern starts 7, 138, 13 and goes through all 256 byte values before it repeats, since
    // 131 is odd. It therefore holds carriage returns and line feeds, and a transfer that altered
    // line ends would not match.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xFF);
    return bytes;
}

// downloadOk marks the end of the wait, not success: a failed transfer is expected to give okCount
// 1 as well. Only failCount tells the two apart.
struct Outcome {
    bool started = false;
    int okCount = 0;
    int failCount = 0;
};

// Runs one transfer the way the upload thread does; bounded in time.
Outcome runDownload(fileDownload &download, int boundMs = 15000)
{
    Outcome outcome;
    // The spies exist before startDownload, so signals sent during that call are counted; the row
    // with the empty host relies on this.
    QSignalSpy ok(&download, &fileDownload::downloadOk);
    QSignalSpy fails(&download, &fileDownload::downloadFails);
    QObject::connect(&download, &fileDownload::downloadOk, &download, &QEventLoop::quit);
    outcome.started = download.startDownload();
    if (outcome.started) {
        // If downloadOk never comes, this ends the loop with okCount still 0, and the test fails
        // instead of hanging.
        QTimer::singleShot(boundMs, &download, [&download] { download.exit(1); });
        download.exec();
    }
    outcome.okCount = ok.count();
    outcome.failCount = fails.count();
    return outcome;
}

} // namespace

class TestFileDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void requestUrl_data();
    void requestUrl();

    void downloadsWholeFile_data();
    void downloadsWholeFile();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void failureKeepsExistingFile();
    void silentServerTimesOut();
    void tooLargeLeavesNothing();
    void abortBeforeDataLeavesNothing();

private:
    QStringList filesIn(const QString &dir) const
    {
        // Hidden files are listed too, so a temporary file left beside the target would be
        // noticed.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir serverDir;
    FtpServer server;
    // A loopback port bound and never listened on, held for the whole test: a connection to it
    // is refused, and no other test can take the port meanwhile (a port found free may be).
    int m_refusingSocket = -1;
    quint16 m_refusingPort = 0;
    QByteArray served;
};

void TestFileDownload::initTestCase()
{
    QVERIFY(serverDir.isValid());
    // 307217 bytes, not a multiple of 1024, so the end of the file does not fall on a round block
    // boundary.
    served = sampleBytes(300 * 1024 + 17);
    QFile file(serverDir.filePath("board.upd"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(served);
    file.close();
    QVERIFY2(server.start(serverDir.path(), FtpUser, FtpPassword), server.output().constData());
    m_refusingSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(m_refusingSocket >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in the zeroed address is 0, so the system picks one, and getsockname then tells
    // which. Without a call to listen, connections to it are refused.
    QCOMPARE(::bind(m_refusingSocket, reinterpret_cast<sockaddr *>(&address), length), 0);
    QCOMPARE(::getsockname(m_refusingSocket, reinterpret_cast<sockaddr *>(&address), &length), 0);
    m_refusingPort = ntohs(address.sin_port);
    previousHandler = qInstallMessageHandler(captureMessages);
}

void TestFileDownload::cleanupTestCase()
{
    if (m_refusingSocket >= 0)
        ::close(m_refusingSocket);
    // Also right when initTestCase ended early: previousHandler is then null, which brings back
    // Qt's default handler.
    qInstallMessageHandler(previousHandler);
    server.stop();
}

void TestFileDownload::init()
{
    QMutexLocker locker(&logMutex);
    logLines.clear();
}

void TestFileDownload::requestUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<QString>("expected"); // empty: invalid

    QTest::newRow("default port") << "127.0.0.1" << "/data/firmwares/a.upd" << "ftp://127.0.0.1:21/a.upd";
    QTest::newRow("host and port") << "127.0.0.1:2121" << "/x/b_1.upd" << "ftp://127.0.0.1:2121/b_1.upd";
    QTest::newRow("name only") << "localhost" << "c.upd" << "ftp://localhost:21/c.upd";
    // The colons of an IPv6 address must not be taken for a port separator: the host gets brackets
    // and the default port 21.
    QTest::newRow("ipv6 loopback") << "::1" << "/x/d.upd" << "ftp://[::1]:21/d.upd";
    QTest::newRow("empty host") << "" << "/x/a.upd" << "";
    QTest::newRow("port only") << ":2121" << "/x/a.upd" << "";
    QTest::newRow("port zero") << "127.0.0.1:0" << "/x/a.upd" << "";
    // One above 65535, the highest port a 16-bit number can hold.
    QTest::newRow("port too big") << "127.0.0.1:65536" << "/x/a.upd" << "";
    QTest::newRow("port not a number") << "127.0.0.1:ftp" << "/x/a.upd" << "";
    QTest::newRow("user info smuggled in") << "u@127.0.0.1" << "/x/a.upd" << "";
    QTest::newRow("path smuggled in") << "127.0.0.1/other" << "/x/a.upd" << "";
    QTest::newRow("no file name") << "127.0.0.1" << "/x/" << "";
}

void TestFileDownload::requestUrl()
{
    QFETCH(QString, host);
    QFETCH(QString, localPath);
    QFETCH(QString, expected);
    const QUrl url = fileDownload::requestUrl(host, localPath);
    if (expected.isEmpty()) {
        QVERIFY2(!url.isValid(), qPrintable(url.toString()));
    } else {
        QCOMPARE(url.toString(), expected);
        // The credentials are passed to fileDownload separately and must not show up in the
        // address.
        QVERIFY(url.userInfo().isEmpty());
    }
}

// The download lands in the data folder: a file the owner alone may read, and a link standing at
// its name is replaced, never written through.
void TestFileDownload::downloadsWholeFile_data()
{
    QTest::addColumn<bool>("linked"); // a link to another's file stands at the name
    QTest::newRow("new file") << false;
    QTest::newRow("a link at its name") << true;
}

void TestFileDownload::downloadsWholeFile()
{
    QFETCH(bool, linked);
    // Under this mask a file created in the ordinary way would be 0644, so the 0600 checked below
    // has to come from the download itself.
    const Umask permissive(022);
    QTemporaryDir target;
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("theirs.upd");
    const QString path = target.filePath("board.upd");
    if (linked) {
        QVERIFY(writeFile(theirs, "not ours"));
        QVERIFY(QFile::link(theirs, path));
    }
    fileDownload download(path, server.address(), FtpUser, FtpPassword);
    const Outcome outcome = runDownload(download);

    QVERIFY(outcome.started);
    QCOMPARE(outcome.okCount, 1);
    QCOMPARE(outcome.failCount, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), served);
    // The name alone may remain: neither a partial file nor a second copy is allowed beside it.
    QCOMPARE(filesIn(target.path()), QStringList{"board.upd"});
    QVERIFY(S_ISREG(modeOf(path)));
    QCOMPARE(modeOf(path) & 07777, mode_t(0600));
    if (linked)
        QCOMPARE(readFile(theirs), QByteArray("not ours"));

    QMutexLocker locker(&logMutex);
    for (const QString &line : qAsConst(logLines))
        QVERIFY2(!line.contains(FtpPassword), qPrintable(line));
}

void TestFileDownload::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("starts");

    // Qt Test calls this after initTestCase, so the server's address and the refusing port are
    // already known.
    const QString address = server.address();
    QTest::newRow("wrong password") << address << FtpUser << "wrong" << "board.upd" << true;
    QTest::newRow("no credentials") << address << "" << "" << "board.upd" << true;
    QTest::newRow("missing remote file") << address << FtpUser << FtpPassword << "other.upd" << true;
    QTest::newRow("nobody listening")
        << QStringLiteral("127.0.0.1:%1").arg(m_refusingPort) << FtpUser << FtpPassword
        << "board.upd" << true;
    QTest::newRow("empty host") << "" << FtpUser << FtpPassword << "board.upd" << false;
}

void TestFileDownload::failureLeavesNothing()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, name);
    QFETCH(bool, starts);

    QTemporaryDir target;
    fileDownload download(target.filePath(name), host, user, password);
    const Outcome outcome = runDownload(download);

    QCOMPARE(outcome.started, starts);
    QCOMPARE(outcome.okCount, starts ? 1 : 0); // the wait ends once, not never
    QVERIFY(outcome.failCount >= 1);
    QCOMPARE(filesIn(target.path()), QStringList());
    QMutexLocker locker(&logMutex);
    QVERIFY(!logLines.filter("ftp downloading error").isEmpty());
    QVERIFY(logLines.filter("ftp authentication").size() <= 1); // refused once, not asked again
    // contains() is true for an empty text, so the check applies only to rows that have a
    // password.
    for (const QString &line : qAsConst(logLines))
        QVERIFY2(password.isEmpty() || !line.contains(password), qPrintable(line));
}

// The server has no file of this name. The old content must survive, so the target may not be
// emptied or removed before a transfer has succeeded.
void TestFileDownload::failureKeepsExistingFile()
{
    QTemporaryDir target;
    const QString path = target.filePath("notonserver.upd");
    QVERIFY(writeFile(path, "previous"));

    fileDownload download(path, server.address(), FtpUser, FtpPassword);
    const Outcome outcome = runDownload(download);
    QCOMPARE(outcome.okCount, 1);
    QVERIFY(outcome.failCount >= 1);
    QCOMPARE(readFile(path), QByteArray("previous"));
    QCOMPARE(filesIn(target.path()), QStringList{"notonserver.upd"});
}

void TestFileDownload::silentServerTimesOut()
{
    QTcpServer silent; // accepts and never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    QTemporaryDir target;
    fileDownload download(target.filePath("board.upd"),
                          QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), FtpUser, FtpPassword);
    download.setTimeout(300);
    const Outcome outcome = runDownload(download, 10000);

    QVERIFY(outcome.started);
    // A count of 1 shows that the download's own time-out ended the wait; the bound in runDownload
    // would have left it at 0.
    QCOMPARE(outcome.okCount, 1);
    QVERIFY(outcome.failCount >= 1);
    QCOMPARE(filesIn(target.path()), QStringList());
    QMutexLocker locker(&logMutex);
    QVERIFY(!logLines.filter("ftp time-out").isEmpty());
}

void TestFileDownload::tooLargeLeavesNothing()
{
    QTemporaryDir target;
    fileDownload download(target.filePath("board.upd"), server.address(), FtpUser, FtpPassword);
    // The limit is one byte below the served size, the smallest excess there can be.
    download.setMaxSize(served.size() - 1);
    const Outcome outcome = runDownload(download);

    QCOMPARE(outcome.okCount, 1);
    QVERIFY(outcome.failCount >= 1);
    QCOMPARE(filesIn(target.path()), QStringList());
    QMutexLocker locker(&logMutex);
    QVERIFY(!logLines.filter("ftp file larger than").isEmpty());
}

void TestFileDownload::abortBeforeDataLeavesNothing()
{
    QTemporaryDir target;
    fileDownload download(target.filePath("board.upd"), server.address(), FtpUser, FtpPassword);
    // Queued like the upload's abort: it runs once the loop is waiting.
    QMetaObject::invokeMethod(&download, "remoteDownloadAbort", Qt::QueuedConnection);
    const Outcome outcome = runDownload(download);

    QVERIFY(outcome.started);
    QCOMPARE(outcome.okCount, 1);
    QVERIFY(outcome.failCount >= 1);
    QCOMPARE(filesIn(target.path()), QStringList());
}

// The transfers need an event loop but no display, which this main provides.
QTEST_GUILESS_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
