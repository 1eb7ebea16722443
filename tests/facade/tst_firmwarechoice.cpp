// A firmware file chosen on the pages reaches the back end as a bare name in its firmware
// folder: a stored or picked file is copied there whole, one already there is not copied, and
// a name that is no firmware file name sends nothing; the copy goes when its upload has ended.
#include "facadetest.h"
#include "jzkconnect.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The environment, back end and facade are created once and shared by all rows, unlike files and
// requests, which belong to a row. Each test therefore clears the recorded requests before it acts
// and uses file names or clean-up that keep its rows apart.
class TestFirmwareChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chosenFileLoadedByName_data();
    void chosenFileLoadedByName();
    void refusedChoiceSendsNothing_data();
    void refusedChoiceSendsNothing();
    void copyRemovedWhenTheUploadEnds_data();
    void copyRemovedWhenTheUploadEnds();

private:
    QString sentFile() const;

    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<JZKConnect> m_facade;
    // Stands for any place outside the firmware folder from which a user may pick a file; the
    // folder is deleted with the test object.
    QTemporaryDir m_elsewhere;
};

// The order matters: the back end must exist before its port can be written to the settings, and
// the settings must be stored before the facade is created.
void TestFirmwareChoice::initTestCase()
{
    m_env.reset(new FacadeEnv);
    QVERIFY(m_env->isValid());
    m_backend.reset(new FakeBackend);
    // An answer that is no JSON object reaches no handler: each test gives the answers itself.
    m_backend->setAnswer([](const FakeBackend::Request &) { return FakeBackend::Answer{200, "no answer"}; });
    QVERIFY(m_env->writeSettings(m_backend->port()));
    m_facade.reset(new JZKConnect(nullptr));
    m_backend->serve(*m_facade);
    QVERIFY(m_elsewhere.isValid());
}

void TestFirmwareChoice::cleanupTestCase()
{
    // Taken down in reverse order of creation, so the facade goes while its back end and settings
    // environment still exist.
    m_facade.reset();
    m_backend.reset();
    m_env.reset();
}

QString TestFirmwareChoice::sentFile() const
{
    const QList<FakeBackend::Request> requests = m_backend->requests();
    // last() must not be called on an empty list. The placeholder makes a missing request fail the
    // comparison with a readable text instead.
    if (requests.isEmpty())
        return QStringLiteral("<nothing sent>");
    return QJsonDocument::fromJson(requests.last().body).object().value(QStringLiteral("file")).toString();
}

void TestFirmwareChoice::chosenFileLoadedByName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // The facade can be used here because QTest runs initTestCase before any data function.
    const QString firmwares = m_facade->firmwaresDir();
    // A board's subfolder counts as outside: the file has to be copied one level up, into the
    // firmware folder itself.
    QTest::newRow("stored for the board") << firmwares + QStringLiteral("/pelix") << QStringLiteral("PELIX_3.0.0.upd");
    QTest::newRow("picked elsewhere") << m_elsewhere.path() << QStringLiteral("custom-build_1.upd");
    // Source and destination are the same path here, so reading the file back shows that it was
    // not emptied or altered.
    QTest::newRow("already in the back end's folder") << firmwares << QStringLiteral("PELIX_3.1.0.upd");
}

void TestFirmwareChoice::chosenFileLoadedByName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // The content includes the name, so a file left by another row could not pass for this one.
    const QByteArray content = QByteArray("firmware of ") + name.toUtf8();
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes; without it the facade could copy an incomplete file.
    file.close();

    m_backend->clear();
    QVERIFY(m_facade->webClientFWUpgrLoadChosenFile(1, file.fileName()));
    QTRY_COMPARE(m_backend->requests().size(), 1);
    // The back end gets the bare name, without the folder the file was chosen from.
    QCOMPARE(sentFile(), name);
    QVERIFY(m_backend->requests().first().target.contains("cat=jzk_upgrd"));
    QFile staged(m_facade->firmwaresDir() + QLatin1Char('/') + name);
    QVERIFY(staged.open(QIODevice::ReadOnly));
    QCOMPARE(staged.readAll(), content);
}

// Each row breaks one condition: the ending is wrong, the name holds a blank though the ending is
// right, or the name is valid but no such file exists.
void TestFirmwareChoice::refusedChoiceSendsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("create");
    QTest::newRow("not a firmware file") << m_elsewhere.filePath(QStringLiteral("notes.txt")) << true;
    QTest::newRow("blank in the name") << m_elsewhere.filePath(QStringLiteral("new fw.upd")) << true;
    QTest::newRow("missing file") << m_elsewhere.filePath(QStringLiteral("gone.upd")) << false;
}

void TestFirmwareChoice::refusedChoiceSendsNothing()
{
    QFETCH(QString, path);
    QFETCH(bool, create);
    if (create) {
        // The file object ends with this block, which closes the file before the facade looks at
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    m_backend->clear();
    QVERIFY(!m_facade->webClientFWUpgrLoadChosenFile(1, path));
    // A request would leave only once the event loop runs, so an immediate count of zero would
    // prove nothing. The 100 ms give an unwanted one time to arrive.
    QTest::qWait(100);
    QCOMPARE(m_backend->requests().size(), 0);
    QVERIFY(!QFile::exists(m_facade->firmwaresDir() + QLatin1Char('/') + QFileInfo(path).fileName()));
}

// How the upload of a copied file went: the load answer, or no answer at all, then the state
// polls. The copy stays while the upload sends; a file that was in the folder already stays.
void TestFirmwareChoice::copyRemovedWhenTheUploadEnds_data()
{
    QTest::addColumn<bool>("inFolderAlready");
    QTest::addColumn<QByteArray>("loadAnswer"); // empty: the request failed in transport
    QTest::addColumn<QList<int>>("states");     // the statuses the polls report afterwards
    QTest::addColumn<bool>("kept");
    const QByteArray ok = R"({"respcode":"ok"})";
    QTest::newRow("refused") << false << QByteArray(R"({"respcode":"fail"})") << QList<int>() << false;
    QTest::newRow("lost in transport") << false << QByteArray() << QList<int>() << false;
    // Status 1 means still sending, so the copy must survive any number of such polls. In the rows
    // below a final status follows: 2 complete, -1 failed, 0 aborted.
    QTest::newRow("sending") << false << ok << QList<int>{1, 1} << true;
    QTest::newRow("complete") << false << ok << QList<int>{1, 2} << false;
    QTest::newRow("failed on the board") << false << ok << QList<int>{1, -1} << false;
    QTest::newRow("aborted") << false << ok << QList<int>{1, 0} << false;
    // Even a completed upload leaves this file alone, since the facade did not put it there.
    QTest::newRow("the user's own file in the folder") << true << ok << QList<int>{2} << true;
    QTest::newRow("the user's own file, refused") << true << QByteArray(R"({"respcode":"fail"})") << QList<int>()
                                                  << true;
}

// The upload's course is played by hand: the test hands the facade the load answer or the
// transport error, then one state answer per entry in states. An empty list means that no poll
// follows.
void TestFirmwareChoice::copyRemovedWhenTheUploadEnds()
{
    QFETCH(bool, inFolderAlready);
    QFETCH(QByteArray, loadAnswer);
    QFETCH(QList<int>, states);
    QFETCH(bool, kept);
    const QString folder = inFolderAlready ? m_facade->firmwaresDir() : m_elsewhere.path();
    QFile file(folder + QStringLiteral("/PELIX_4.0.0.upd"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("firmware");
    file.close();
    const QString staged = m_facade->firmwaresDir() + QStringLiteral("/PELIX_4.0.0.upd");

    m_backend->clear();
    QVERIFY(m_facade->webClientFWUpgrLoadChosenFile(1, file.fileName()));
    QTRY_COMPARE(m_backend->requests().size(), 1);
    QVERIFY(QFile::exists(staged));
    // The facade is given this id with the answer or error, and it marks the reply as belonging to
    // the load request rather than to a state poll.
    const QString loadId = QStringLiteral("automation_fwupgr_load_file");
    if (loadAnswer.isEmpty())
        emit m_facade->webClientReplyError(QStringLiteral("Connection refused"), 1u, loadId, QString());
    else
        m_facade->webClientDataReady(FakeBackend::envelope(loadAnswer), loadId, QString());
    for (int status : states) {
        const QByteArray state =
            QByteArray(R"({"respcode":"ok","status":)") + QByteArray::number(status) + R"(,"progress":50,"error_code":0})";
        m_facade->webClientDataReady(FakeBackend::envelope(state), QStringLiteral("automation_fwupgr_get_state"),
                                     QString());
    }
    QCOMPARE(QFile::exists(staged), kept);
    // All rows use the same file name, so whatever is left must go before the next one. For a file
    // that was in the folder already both paths are the same, and the second removal finds
    // nothing.
    QFile::remove(staged);
    QFile::remove(file.fileName());
}

QTEST_MAIN(TestFirmwareChoice)
#include "tst_firmwarechoice.moc"
