// The client settings file in a data folder of the test's own: first run, round trip, a partial
// file, a file that cannot be written, the stored password and the deployment values.

#include "appsettings.h"
#include "filemode.h"
#include "logcapture.h"
#include "stringcipher.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
// Returns the Id of the first Session element whose UserLevel is "0". A file that cannot be opened
// and a file without such an element both give an empty string, which is why firstRun() also
// checks that the built-in id is not empty: two empty strings would compare equal.
QString shippedLevel0SessionId()
{
    QFile file(QStringLiteral(JZK_SOURCE_FILES_DIR "/config.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    // readNextStartElement() returns false at each closing tag, not just at the end, so atEnd()
    // decides when the search is over. It also turns true after a parse error, so malformed XML
    // ends the loop.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("Session") &&
            xml.attributes().value(QLatin1String("UserLevel")) == QLatin1String("0"))
            return xml.attributes().value(QLatin1String("Id")).toString();
        if (!xml.isStartElement())
            xml.readNext();
    }
    return QString();
}

// What is on disk now (another settings object of this process could still see unwritten values).
QByteArray diskText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a test that expects some text in it fails at its
    // contains() check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests share one settings path, and init()
// empties it between them, so none depends on what another wrote.
class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstRun();
    void partialFile_data();
    void partialFile();
    void roundTrip();
    void unsavedValuesStayOutOfTheFile();
    void deviceIdProperty();
    void storedPasswordThatDoesNotDecipher_data();
    void storedPasswordThatDoesNotDecipher();
    void unwritableFile();
    void fileIsTheOwners_data();
    void fileIsTheOwners();

private:
    QString m_dataFolder;
    QString m_filePath;
    // Root of everything written under the two XDG folders; the directory is deleted together with
    // the test object.
    QTemporaryDir m_home;
};

// Runs once before the other slots. The environment and both application names must be set before
// writableLocation() is asked, because the answer is built from XDG_DATA_HOME followed by the
// organization and application names.
void TestAppSettings::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("Zantor"));
    QCoreApplication::setApplicationName(QStringLiteral("JZKConnectApp"));
    m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // init() deletes m_filePath before every test, so the path must lie inside the temporary
    // folder. If it does not, this check fails and the tests are skipped, leaving the user's real
    // settings alone.
    QVERIFY(m_dataFolder.startsWith(m_home.path()));
    m_filePath = m_dataFolder + "/appSettings.ini";
}

// Runs before each test function and again before each data row. The result of remove() is ignored
// since there may be no file yet. A link left by a fileIsTheOwners() row is removed itself, not
// what it points to.
void TestAppSettings::init()
{
    QFile::remove(m_filePath);
}

void TestAppSettings::firstRun()
{
    const AppSettings::Deployment deployment = AppSettings::builtInDeployment();
    // Ties the value built into the program to the one in the shipped config.xml: changing one
    // without the other fails here.
    QCOMPARE(deployment.sessionId, shippedLevel0SessionId());
    QVERIFY(!deployment.sessionId.isEmpty());

    LogCapture log;
    AppSettings settings(m_dataFolder);
    QCOMPARE(settings.filePath(), m_filePath);
    // The port is -1 until load() runs, so the 9000 checked further down must have been set by
    // load().
    QCOMPARE(settings.jzkServicesPort(), -1);
    // Both spies are connected before load() so that they count the signals load() itself emits.
    QSignalSpy deviceId(&settings, &AppSettings::jzkDeviceIdChanged);
    QSignalSpy password(&settings, &AppSettings::savedPasswordChanged);
    QVERIFY(settings.load());

    QCOMPARE(settings.jzkServicesAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.jzkServicesPort(), 9000);
    QCOMPARE(settings.jzkDeviceId(), 1);
    QCOMPARE(settings.sessionId(), deployment.sessionId);
    QCOMPARE(settings.lang(), QString());
    QCOMPARE(settings.proxyAddress(), deployment.cloudHost);
    QCOMPARE(settings.proxyPort(), 80);
    QCOMPARE(settings.proxyAltPort(), 8080);
    QCOMPARE(settings.orbilinkServicesAddress(), deployment.cloudHost);
    QCOMPARE(settings.savedPassword(), QString());
    QCOMPARE(settings.lastBoardAlias(), QStringLiteral("pelix"));
    QCOMPARE(deviceId.count(), 1);
    // With no password stored there is nothing to announce. When one is stored, load() emits
    // exactly one signal, as roundTrip() and storedPasswordThatDoesNotDecipher() check.
    QCOMPARE(password.count(), 0);

    // Written at once, every key, while the object still lives.
    QVERIFY(diskText(m_filePath).contains("Port=9000"));
    QSettings file(m_filePath, QSettings::IniFormat);
    QStringList keys = file.allKeys();
    keys.sort();
    // The list stands in its own parentheses because the QCOMPARE macro would otherwise split it
    // at the commas.
    QCOMPARE(keys, (QStringList{"JZKServices/Address", "JZKServices/DeviceId", "JZKServices/Port",
                                "OrbilinkServices/Address", "Proxy/Address", "Proxy/AltPort", "Proxy/Port",
                                "UI/Lang", "UI/LastBoard", "User/AutoLogin", "User/Password",
                                "User/RememberMe", "User/Username"}));
    QCOMPARE(file.value("JZKServices/Port").toInt(), 9000);
    QCOMPARE(file.value("OrbilinkServices/Address").toString(), deployment.cloudHost);

    const QString all = log.texts().join(QLatin1Char('\n'));
    QVERIFY(all.contains("[AppSettings]: Initialize app settings file"));
    // The first run must be logged, but without the session id or the cloud host in the text.
    QVERIFY(!all.contains(deployment.sessionId));
    QVERIFY(!all.contains(deployment.cloudHost));
}

void TestAppSettings::partialFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("port");

    QTest::newRow("port only") << QByteArray("[JZKServices]\nPort=9100\n") << 9100;
    // A key that is present wins over the default even when its text is no number: "abc" becomes
    // 0, not 9000.
    QTest::newRow("port not a number") << QByteArray("[JZKServices]\nPort=abc\n") << 0;
}

void TestAppSettings::partialFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, port);
    QVERIFY(writeFile(m_filePath, content));

    {
        // The inner block destroys the settings object before the keys are listed, so anything
        // written as late as its destructor would show up as an extra key.
        AppSettings settings(m_dataFolder);
        QVERIFY(settings.load());
        QCOMPARE(settings.jzkServicesPort(), port);
        QCOMPARE(settings.jzkServicesAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(settings.jzkDeviceId(), 1);
        QCOMPARE(settings.proxyAltPort(), 8080);
        QCOMPARE(settings.orbilinkServicesAddress(), AppSettings::builtInDeployment().cloudHost);
    }
    // Read, never completed.
    QSettings file(m_filePath, QSettings::IniFormat);
    QCOMPARE(file.allKeys(), QStringList{"JZKServices/Port"});
}

void TestAppSettings::roundTrip()
{
    AppSettings first(m_dataFolder);
    QVERIFY(first.load());
    // The second argument asks for the value to be stored at once; with false it stays in the
    // object, as unsavedValuesStayOutOfTheFile() shows. Every value here differs from its
    // first-run default, so a setter that stored nothing cannot go unnoticed.
    QVERIFY(first.setJzkServicesAddress("127.0.0.2", true));
    QVERIFY(first.setJzkServicesPort(9200, true));
    QVERIFY(first.setJzkDeviceId(7, true));
    QVERIFY(first.setLang("it-it", true));
    QVERIFY(first.setProxyAddress("127.0.0.3", true));
    QVERIFY(first.setProxyPort(3128, true));
    QVERIFY(first.setProxyAltPort(3129, true));
    QVERIFY(first.setOrbilinkServicesAddress("127.0.0.4", true));
    QVERIFY(first.setSavedUsername(QString::fromUtf8("anna & bò"), true));
    QVERIFY(first.setSavedPassword(QString::fromUtf8("pässw0rd!"), true));
    QVERIFY(first.setRememberMe(1, true));
    QVERIFY(first.setAutoLogin(1, true));

    // On disk while the object still lives: nothing waits for a destructor.
    const QByteArray text = diskText(m_filePath);
    for (const char *line : {"Address=127.0.0.2", "Port=9200", "DeviceId=7", "Lang=it-it", "AltPort=3129",
                             "RememberMe=1", "AutoLogin=1"})
        QVERIFY2(text.contains(line), line);
    // Only the ASCII tail of the password is searched for. It would appear in a plain-text entry
    // however the "ä" was encoded, whereas a search for the whole word could miss it.
    QVERIFY(!text.contains("w0rd"));

    AppSettings second(m_dataFolder);
    QSignalSpy password(&second, &AppSettings::savedPasswordChanged);
    QVERIFY(second.load());
    QCOMPARE(second.jzkServicesAddress(), QStringLiteral("127.0.0.2"));
    QCOMPARE(second.jzkServicesPort(), 9200);
    QCOMPARE(second.jzkDeviceId(), 7);
    QCOMPARE(second.lang(), QStringLiteral("it-it"));
    QCOMPARE(second.proxyAddress(), QStringLiteral("127.0.0.3"));
    QCOMPARE(second.proxyPort(), 3128);
    QCOMPARE(second.proxyAltPort(), 3129);
    QCOMPARE(second.orbilinkServicesAddress(), QStringLiteral("127.0.0.4"));
    QCOMPARE(second.savedUsername(), QString::fromUtf8("anna & bò"));
    QCOMPARE(second.savedPassword(), QString::fromUtf8("pässw0rd!"));
    QCOMPARE(second.rememberMe(), 1);
    QCOMPARE(second.autoLogin(), 1);
    QCOMPARE(password.count(), 1);

    // The password is on disk as cipher text under the deployment key.
    QSettings file(m_filePath, QSettings::IniFormat);
    // Deciphers the raw entry without going through AppSettings, which proves the stored format
    // and key and not merely that the class can read back what it wrote.
    StringCipher cipher(AppSettings::builtInDeployment().cipherKey);
    QCOMPARE(cipher.decipherBase64ToText(file.value("User/Password").toString()),
             QString::fromUtf8("pässw0rd!"));
}

void TestAppSettings::unsavedValuesStayOutOfTheFile()
{
    AppSettings settings(m_dataFolder);
    QVERIFY(settings.load());
    // The setter reports success although nothing is written, since no write was asked for.
    QVERIFY(settings.setLang("fr-fr", false));
    QVERIFY(settings.setJzkServicesPort(9300, false));
    QCOMPARE(settings.lang(), QStringLiteral("fr-fr"));
    QCOMPARE(settings.jzkServicesPort(), 9300);

    // Created while the first object still lives. It must see the first-run values from the file,
    // an empty language and port 9000, and not "fr-fr" and 9300 from the other object.
    AppSettings again(m_dataFolder);
    QVERIFY(again.load());
    QCOMPARE(again.lang(), QString());
    QCOMPARE(again.jzkServicesPort(), 9000);
}

void TestAppSettings::deviceIdProperty()
{
    AppSettings settings(m_dataFolder);
    QVERIFY(settings.load());
    QSignalSpy changed(&settings, &AppSettings::jzkDeviceIdChanged);
    // setProperty() returns true only for a declared property that accepts the value. Writing
    // through it also stores the value, as the disk check below shows, so it acts like
    // setJzkDeviceId() with true.
    QVERIFY(settings.setProperty("jzkDeviceId", 5));
    QCOMPARE(changed.count(), 1);
    QVERIFY(diskText(m_filePath).contains("DeviceId=5"));
    // The same value again still notifies.
    settings.setJzkDeviceId(5, false);
    QCOMPARE(changed.count(), 2);

    QSignalSpy alias(&settings, &AppSettings::lastBoardAliasChanged);
    // The alias cannot be changed through the property system: it keeps its first-run value and no
    // signal is sent.
    settings.setProperty("lastBoardAlias", QStringLiteral("other"));
    QCOMPARE(settings.property("lastBoardAlias").toString(), QStringLiteral("pelix"));
    QCOMPARE(alias.count(), 0);
}

void TestAppSettings::storedPasswordThatDoesNotDecipher_data()
{
    QTest::addColumn<QString>("stored");

    // Well-formed cipher text made with a key other than the deployment's, so the failure comes
    // from the key and not from the format.
    StringCipher otherKey(0x1111111111111111ULL);
    QTest::newRow("another key") << otherKey.cipherTextToBase64(QStringLiteral("secret"));
    QTest::newRow("not a cipher text") << QStringLiteral("bm90IGEgY2lwaGVy");
}

void TestAppSettings::storedPasswordThatDoesNotDecipher()
{
    QFETCH(QString, stored);
    QVERIFY(writeFile(m_filePath, "[User]\nPassword=" + stored.toLatin1() + "\n"));

    AppSettings settings(m_dataFolder);
    QSignalSpy password(&settings, &AppSettings::savedPasswordChanged);
    LogCapture log;
    QVERIFY(settings.load());
    QCOMPARE(settings.savedPassword(), QString());
    // The signal is sent although the password ends up empty: a stored entry is announced whether
    // or not it deciphers. load() succeeds too, so a bad entry does not block the other settings.
    QCOMPARE(password.count(), 1);
    QVERIFY(!log.texts().join('\n').contains(stored));
}

void TestAppSettings::unwritableFile()
{
    // The data folder would lie under a plain file: nothing can be created there, even as root.
    const QString blocker = m_home.filePath("blocker");
    QVERIFY(writeFile(blocker, "x"));
    const QString folder = blocker + "/data";

    LogCapture log;
    AppSettings settings(folder);
    // load() still returns true when the first-run file cannot be written. The defaults are in
    // place in memory and the failure is just logged.
    QVERIFY(settings.load());
    QCOMPARE(settings.jzkServicesPort(), 9000);
    QCOMPARE(settings.jzkDeviceId(), 1);
    QVERIFY(log.texts().join('\n').contains("[AppSettings]: Cannot write the first-run settings"));

    // False means the value was not stored, not that it was refused: the object holds 5
    // afterwards.
    QVERIFY(!settings.setJzkDeviceId(5, true));
    QCOMPARE(settings.jzkDeviceId(), 5);
    QVERIFY(!QFileInfo::exists(folder + "/appSettings.ini"));
}

// The file remembers the login: the owner's alone from its creation on, an older one open to
// others narrowed, and a link replaced by a file of its own (what it points to left alone).
void TestAppSettings::fileIsTheOwners_data()
{
    QTest::addColumn<QString>("before"); // what stands at the file's name
    QTest::newRow("nothing") << "";
    QTest::newRow("a file open to others") << "file";
    QTest::newRow("a link to a user's file") << "link";
    QTest::newRow("a fifo") << "fifo";
}

void TestAppSettings::fileIsTheOwners()
{
    QFETCH(QString, before);
    // Port 9123 differs from the default 9000, so the port read later tells whether this content
    // was used. The same bytes are compared with the link's target at the end.
    const QByteArray kept("[JZKServices]\nPort=9123\n");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("shared.ini");
    if (before == "file" || before == "link") {
        QVERIFY(writeFile(before == "file" ? m_filePath : target, kept));
        // The mode is set explicitly so that the row starts from 0644, readable by everyone,
        // whatever mode writeFile() gave the file.
        QVERIFY(::chmod(QFile::encodeName(before == "file" ? m_filePath : target).constData(), 0644) == 0);
        if (before == "link")
            QVERIFY(QFile::link(target, m_filePath));
    } else if (before == "fifo") {
        QVERIFY(QDir().mkpath(m_dataFolder));
        // Opening a fifo for reading normally blocks until a writer appears, so load() has to
        // recognize it instead of simply opening it. The row expects the defaults, as if no file
        // were there.
        QCOMPARE(::mkfifo(QFile::encodeName(m_filePath).constData(), 0600), 0);
    }

    {
        // With mask 022 a file created with mode 0666 comes out as 0644. The 0600 checked below
        // therefore has to come from AppSettings, not from a strict mask of the environment.
        const Umask permissive(022);
        AppSettings settings(m_dataFolder);
        QVERIFY(settings.load());
        // The content behind a link is still read, giving 9123, even though saving then replaces
        // the link.
        QCOMPARE(settings.jzkServicesPort(), before == "file" || before == "link" ? 9123 : 9000);
        QVERIFY(settings.setSavedUsername("mario", true));
    }
    if (before == "link") {
        QCOMPARE(diskText(target), kept);
        // The mask keeps the permission, set-id and sticky bits and drops the file type, which
        // S_ISREG tests separately below.
        QCOMPARE(modeOf(target) & 07777, mode_t(0644));
    }
    QVERIFY(S_ISREG(modeOf(m_filePath)));
    QCOMPARE(modeOf(m_filePath) & 07777, mode_t(0600));
    QVERIFY(diskText(m_filePath).contains("Username=mario"));
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
