// A firmware file chosen on the pages reaches the back end as a bare name in its firmware
// folder: a stored or picked file is copied there whole, one already there is not copied, and
// a name that is no firmware file name sends nothing.
#include "facadetest.h"
#include "jzkconnect.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

private:
    QString sentFile() const;

    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<JZKConnect> m_facade;
    QTemporaryDir m_elsewhere;
};

void TestFirmwareChoice::initTestCase()
{
    m_env.reset(new FacadeEnv);
    QVERIFY(m_env->isValid());
    m_backend.reset(new FakeBackend);
    QVERIFY(m_env->writeSettings(m_backend->port()));
    m_facade.reset(new JZKConnect(nullptr));
    m_backend->serve(*m_facade);
    QVERIFY(m_elsewhere.isValid());
}

void TestFirmwareChoice::cleanupTestCase()
{
    m_facade.reset();
    m_backend.reset();
    m_env.reset();
}

QString TestFirmwareChoice::sentFile() const
{
    const QList<FakeBackend::Request> requests = m_backend->requests();
    if (requests.isEmpty())
        return QStringLiteral("<nothing sent>");
    return QJsonDocument::fromJson(requests.last().body).object().value(QStringLiteral("file")).toString();
}

void TestFirmwareChoice::chosenFileLoadedByName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    const QString firmwares = m_facade->firmwaresDir();
    QTest::newRow("stored for the board") << firmwares + QStringLiteral("/pelix") << QStringLiteral("PELIX_3.0.0.upd");
    QTest::newRow("picked elsewhere") << m_elsewhere.path() << QStringLiteral("custom-build_1.upd");
    QTest::newRow("already in the back end's folder") << firmwares << QStringLiteral("PELIX_3.1.0.upd");
}

void TestFirmwareChoice::chosenFileLoadedByName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const QByteArray content = QByteArray("firmware of ") + name.toUtf8();
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    m_backend->clear();
    QVERIFY(m_facade->webClientFWUpgrLoadChosenFile(1, file.fileName()));
    QTRY_COMPARE(m_backend->requests().size(), 1);
    QCOMPARE(sentFile(), name);
    QVERIFY(m_backend->requests().first().target.contains("cat=jzk_upgrd"));
    QFile staged(m_facade->firmwaresDir() + QLatin1Char('/') + name);
    QVERIFY(staged.open(QIODevice::ReadOnly));
    QCOMPARE(staged.readAll(), content);
}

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
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    m_backend->clear();
    QVERIFY(!m_facade->webClientFWUpgrLoadChosenFile(1, path));
    QTest::qWait(100);
    QCOMPARE(m_backend->requests().size(), 0);
    QVERIFY(!QFile::exists(m_facade->firmwaresDir() + QLatin1Char('/') + QFileInfo(path).fileName()));
}

QTEST_MAIN(TestFirmwareChoice)
#include "tst_firmwarechoice.moc"
