// The data folder as the installer leaves it: first and later runs, older and newer shipped
// files, files that cannot be replaced, and the services configuration carried over an update.
#include "datainstaller.h"
#include "filemode.h"
#include "logcapture.h"

#include <QDomDocument>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The Version attribute of a file's root element.
QString rootVersion(const QString &path)
{
    // attribute() gives an empty string when the root has no Version, so a file without one never
    // matches a numbered version in the comparisons below.
    QDomDocument doc;
    doc.setContent(readFile(path));
    return doc.documentElement().attribute("Version");
}

// Works on a copy, so the caller's bytes stay as they are. The text must match exactly: with from
// "1.0.4" and to "1.0.3", Version="1.0.4" becomes Version="1.0.3", and an empty to cuts the
// attribute out. If from is not the version in the file, nothing changes and no error is reported,
// so the versions written in the tests have to follow the shipped files when those are raised.
QByteArray withVersion(QByteArray xml, const QByteArray &from, const QByteArray &to)
{
    return xml.replace("Version=\"" + from + "\"", to.isEmpty() ? QByteArray() : "Version=\"" + to + "\"");
}

// Compared after masking with 0x7077, which keeps the owner, group and other bits and drops Qt's
// separate User bits (0x0700), since those describe the current user's access. A file of mode 0600
// reads as 0x6600, and 0x6600 & 0x7077 is 0x6000, the value here.
const QFileDevice::Permissions OwnerRW = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

// The tests share no state: init() runs before every function and every data row and gives it a
// new pair of folders. A slot whose name ends in _data fills the table for the slot of the same
// name without it.
class TestDataInstaller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstRun();
    void secondRunKeepsFiles();
    void shippedVersions_data();
    void shippedVersions();
    void fileThatCannotBeReplaced();
    void missingResource();
    void configUpdateCarriesInstallation();
    void filesFolderCannotBeMade();
    void foreignEntriesAreReplaced_data();
    void foreignEntriesAreReplaced();
    void foldersAreTheOwners();
    void mergeConfigRefusesBadInput_data();
    void mergeConfigRefusesBadInput();

private:
    QString local(const QString &name) const { return m_data->filePath("files/" + name); }
    QString shipped(const QString &name) const { return m_resources->filePath("files/" + name); }
    // Builds a new DataInstaller per call, so a second call in a test knows about the first
    // through the folder on disk alone, as a later start of the program would.
    bool install() { return DataInstaller(m_data->path(), m_resources->path()).install(); }

    // The folder the installer fills, and the tree it copies from. Both are deleted with their
    // contents when init() assigns the next pair.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_resources;
};

// A resource tree like the program's: the shipped files, a manual and a firmware seed.
void TestDataInstaller::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_resources = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid() && m_resources->isValid());
    // The files come from the source tree, so the tests meet the real content and versions.
    // Copying them lets a test delete or change a shipped file without touching the sources.
    for (const QString &name : DataInstaller::xmlFileNames())
        QVERIFY(writeFile(shipped(name), readFile(QStringLiteral(JZK_SOURCE_FILES_DIR "/") + name)));
    // The manual and the firmware seed follow different rules on a later run:
    // secondRunKeepsFiles() expects a changed manual to be copied again but an existing firmware
    // file to be left alone.
    QVERIFY(writeFile(m_resources->filePath("docs/AppManual.pdf"), "%PDF manual v2"));
    QVERIFY(writeFile(m_resources->filePath("firmwares/pelix/PELIX_2.2.0.upd"), "seed"));
}

void TestDataInstaller::firstRun()
{
    LogCapture log;
    QVERIFY(install());
    // exportedConfigs and usersLists have no counterpart in the resource tree made by init(), so
    // the installer has to create them itself and not merely copy folders.
    for (const char *dir : {"files", "exportedConfigs", "usersLists", "docs", "firmwares"})
        QVERIFY2(QFileInfo(m_data->filePath(dir)).isDir(), dir);
    for (const QString &name : DataInstaller::xmlFileNames()) {
        QCOMPARE(readFile(local(name)), readFile(shipped(name)));
        QCOMPARE(QFile::permissions(local(name)) & 0x7077, OwnerRW);
        QVERIFY(log.contains(QtDebugMsg, QString("[JZKConnect]: File %1 does not exist! Must copy it from resources...")
                                             .arg(local(name))));
    }
    QCOMPARE(readFile(m_data->filePath("docs/AppManual.pdf")), QByteArray("%PDF manual v2"));
    QCOMPARE(readFile(m_data->filePath("firmwares/pelix/PELIX_2.2.0.upd")), QByteArray("seed"));
    // A backup belongs to the replacement of an existing configuration; on a first run there was
    // none to keep.
    QVERIFY(!QFile::exists(local("config.xml.bak")));
}

void TestDataInstaller::secondRunKeepsFiles()
{
    QVERIFY(install());
    // The user's own changes in files of the same version, and a replaced firmware file.
    const QByteArray data = readFile(local("data.xml")) + "<!-- mine -->";
    // The comment is appended after the root element, so the Version stays equal while the bytes
    // differ. A file that was wrongly copied again would lose it and fail the comparison below.
    QVERIFY(writeFile(local("data.xml"), data));
    QVERIFY(writeFile(m_data->filePath("firmwares/pelix/PELIX_2.2.0.upd"), "user's own"));
    QVERIFY(writeFile(m_resources->filePath("docs/AppManual.pdf"), "%PDF manual v3"));

    LogCapture log;
    QVERIFY(install());
    QCOMPARE(readFile(local("data.xml")), data);
    QCOMPARE(readFile(m_data->filePath("firmwares/pelix/PELIX_2.2.0.upd")), QByteArray("user's own"));
    // The manual is refreshed although a copy was already there, unlike the firmware file checked
    // just above.
    QCOMPARE(readFile(m_data->filePath("docs/AppManual.pdf")), QByteArray("%PDF manual v3"));
    // This text pins the version of the shipped data.xml; raising it there means changing it here
    // and in the rows of shippedVersions_data().
    QVERIFY(log.contains(QtDebugMsg, "[JZKConnect]: data.xml: local file version = 1.7.2, resource file version = "
                                     "1.7.2, comparison = 0"));
    QVERIFY(log.contains(QtDebugMsg, QString("[JZKConnect]: File %1 is OK").arg(local("mapping.xml"))));
}

void TestDataInstaller::shippedVersions_data()
{
    // shippedVersion must be the version the shipped file really has: it is both the text that
    // withVersion() looks for and the version expected after a replacement.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("shippedVersion");
    QTest::addColumn<QByteArray>("localVersion"); // empty: no Version attribute
    QTest::addColumn<bool>("replaced");
    QTest::newRow("older config") << "config.xml" << QByteArray("1.0.4") << QByteArray("1.0.3") << true;
    QTest::newRow("newer config") << "config.xml" << QByteArray("1.0.4") << QByteArray("2.0.0") << false;
    QTest::newRow("same config") << "config.xml" << QByteArray("1.0.4") << QByteArray("1.0.4") << false;
    // Versions are ordered part by part from the left: 1.6.9 is older than 1.7.2 because 6 < 7,
    // though its last part is larger.
    QTest::newRow("older catalogue") << "data.xml" << QByteArray("1.7.2") << QByteArray("1.6.9") << true;
    // A file with no version at all counts as older than any shipped one, so it is replaced.
    QTest::newRow("catalogue without version") << "data.xml" << QByteArray("1.7.2") << QByteArray() << true;
    QTest::newRow("newer mapping") << "mapping.xml" << QByteArray("1.0.0") << QByteArray("1.0.1") << false;
    QTest::newRow("older language") << "lang_it-it.xml" << QByteArray("1.2.3") << QByteArray("1.1.9") << true;
    // The previous release's language files lack the firmware version's caption.
    QTest::newRow("previous language") << "lang_en-us.xml" << QByteArray("1.2.3") << QByteArray("1.2.2") << true;
    QTest::newRow("same language") << "lang_de-de.xml" << QByteArray("1.2.3") << QByteArray("1.2.3") << false;
}

void TestDataInstaller::shippedVersions()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, shippedVersion);
    QFETCH(QByteArray, localVersion);
    QFETCH(bool, replaced);
    // The first run puts the complete set in place, so that in the second run the doctored file is
    // the one thing that differs from a normal folder.
    QVERIFY(install());
    // The trailing comment marks the local copy. In the rows where both versions are equal, the
    // version cannot tell a kept file from a replaced one, but the marker can.
    const QByteArray installed = withVersion(readFile(shipped(file)), shippedVersion, localVersion) + "<!-- local -->";
    QVERIFY(writeFile(local(file), installed));

    QVERIFY(install());
    QCOMPARE(rootVersion(local(file)), QString(replaced ? shippedVersion : localVersion));
    QCOMPARE(readFile(local(file)).endsWith("<!-- local -->"), !replaced);
    // The mode is checked where the installer wrote the file last; a kept file was last written by
    // the test itself.
    if (replaced)
        QCOMPARE(QFile::permissions(local(file)) & 0x7077, OwnerRW);
}

// A local copy that cannot be replaced stays as it was, and the other files are installed.
void TestDataInstaller::fileThatCannotBeReplaced()
{
    // Makes data.xml a folder with something in it, which can be neither overwritten by a file nor
    // removed as an empty folder. It is also why the count at the end is one short: QDir::Files
    // does not list folders.
    QVERIFY(QDir().mkpath(local("data.xml") + "/in-the-way"));
    LogCapture log;
    // One file that fails costs a warning, not the run: install() still returns true.
    QVERIFY(install());
    QVERIFY(QFileInfo(local("data.xml") + "/in-the-way").isDir());
    QVERIFY(log.contains(QtWarningMsg, QString("[JZKConnect]: WARNING: Unable to copy file %1 to %2 !!!!")
                                           .arg(shipped("data.xml"), local("data.xml"))));
    QCOMPARE(readFile(local("mapping.xml")), readFile(shipped("mapping.xml")));
    // No temporary file left behind.
    QCOMPARE(QDir(m_data->filePath("files")).entryList(QDir::Files).size(), DataInstaller::xmlFileNames().size() - 1);
}

void TestDataInstaller::missingResource()
{
    // Removed from the temporary resource tree, not from the sources. As with a failed copy, the
    // run succeeds with a warning and the remaining languages are installed.
    QVERIFY(QFile::remove(shipped("lang_nl-nl.xml")));
    LogCapture log;
    QVERIFY(install());
    QVERIFY(!QFile::exists(local("lang_nl-nl.xml")));
    QVERIFY(log.contains(QtWarningMsg, QString("[JZKConnect]: WARNING: File %1 in resources does not exist!")
                                           .arg(shipped("lang_nl-nl.xml"))));
    QVERIFY(QFile::exists(local("lang_ru-ru.xml")));
}

// A newer shipped configuration keeps the installation's users, sessions, devices and link.
void TestDataInstaller::configUpdateCarriesInstallation()
{
    QVERIFY(install());
    // The lower version is what makes the update due; with 1.0.4 the installer would keep the file
    // and no merge would take place.
    QByteArray installed = withVersion(readFile(shipped("config.xml")), "1.0.4", "1.0.3");
    // These replacements do nothing if the shipped text is written differently, even by a space.
    // The checks below would then find the shipped value, such as port 9000 where 9123 is
    // expected, so a change in the shipped file's layout has to be repeated here.
    installed.replace("<Property Name=\"WebServicePort\" Value=\"9000\"/>", "<Property Name=\"WebServicePort\" Value=\"9123\"/>");
    installed.replace("Address=\"192.168.1.200\" Port=\"2000\"", "Address=\"127.0.0.1\" Port=\"4100\"");
    installed.replace("<Property Name=\"JZKDriverType\" Value=\"serial\"/>", "<Property Name=\"JZKDriverType\" Value=\"net\"/>");
    // The counterexample: this setting is changed too, but the merge must drop it and return to
    // 200.
    installed.replace("<Property Name=\"JZKTimeout\" Value=\"200\"/>", "<Property Name=\"JZKTimeout\" Value=\"999\"/>");
    installed.replace("<Devices/>", "<Devices><Device Id=\"1\" Name=\"Gate\" Class=\"1\" Type=\"kora1\"/></Devices>");
    installed.replace("</Users>", "<User Username=\"mario\" Password=\"digest\" Name=\"Mario\" Language=\"it-it\" "
                                  "UserLevel=\"2\"/></Users>");
    installed.replace("<Session Id=\"Qm7xRt2w\"", "<Session Id=\"Own0Sess\"");
    QVERIFY(writeFile(local("config.xml"), installed));

    QVERIFY(install());
    // The backup is the old file byte for byte, so what the merge leaves out, such as the timeout
    // of 999, can still be found there.
    QCOMPARE(readFile(local("config.xml.bak")), installed);
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(local("config.xml"))));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.attribute("Version"), QString("1.0.4"));
    // Gives the first Property of that name, or a null element when there is none. attribute() on
    // a null element is an empty string, so a missing property fails its comparison and does not
    // crash the test.
    auto property = [&root](const QString &name) {
        for (QDomElement e = root.firstChildElement("Properties").firstChildElement("Property"); !e.isNull();
             e = e.nextSiblingElement("Property"))
            if (e.attribute("Name") == name)
                return e;
        return QDomElement();
    };
    QCOMPARE(property("WebServicePort").attribute("Value"), QString("9123"));
    QCOMPARE(property("JZKDriverType").attribute("Value"), QString("net"));
    // This property keeps its values in attributes of its own and not in Value, so the merge has
    // to carry the whole element.
    QCOMPARE(property("JZKDriverNetConfig").attribute("Port"), QString("4100"));
    // Not part of the installation: the shipped value.
    QCOMPARE(property("JZKTimeout").attribute("Value"), QString("200"));
    const QDomElement device = root.firstChildElement("Devices").firstChildElement("Device");
    QCOMPARE(device.attribute("Name"), QString("Gate"));
    QStringList users;
    for (QDomElement e = root.firstChildElement("Users").firstChildElement("User"); !e.isNull();
         e = e.nextSiblingElement("User"))
        users << e.attribute("Username");
    // The order counts as well: the five shipped users once each, then the added one. A merge that
    // appended the installed users to the shipped ones would list the five twice.
    QCOMPARE(users, (QStringList{"system", "root", "service", "admin", "user", "mario"}));
    QCOMPARE(root.firstChildElement("Sessions").firstChildElement("Session").attribute("Id"), QString("Own0Sess"));
}

void TestDataInstaller::filesFolderCannotBeMade()
{
    // A regular file with the folder's name makes creating the folder fail, whatever the rights of
    // the user who runs the tests.
    QVERIFY(writeFile(m_data->filePath("files"), "a file where the folder belongs"));
    LogCapture log;
    QVERIFY(!install());
    QVERIFY(log.contains(QtCriticalMsg, QString("[JZKConnect]: FATAL ERROR!! Cannot create path %1")
                                            .arg(m_data->filePath("files"))));
    // Without its files folder the installer stops at once: the manual, which could still have
    // been copied, is not there.
    QVERIFY(!QFile::exists(m_data->filePath("docs/AppManual.pdf")));
}

// An installed file that is a link or not a regular file is none of ours: the shipped copy takes
// its name, and what the link points to is neither written nor changed in mode.
void TestDataInstaller::foreignEntriesAreReplaced_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("catalogue linked to a user's file") << "data.xml"
                                                       << "link";
    QTest::newRow("configuration linked to a user's file") << "config.xml"
                                                           << "link";
    QTest::newRow("mapping linked to nothing") << "mapping.xml"
                                               << "dangling";
    QTest::newRow("catalogue as a fifo") << "data.xml"
                                         << "fifo";
}

void TestDataInstaller::foreignEntriesAreReplaced()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QVERIFY(install());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("users-own.xml");
    // Of an older version, so that a installer reading through the link would replace it.
    const QByteArray own = withVersion(readFile(shipped(file)), rootVersion(shipped(file)).toUtf8(), "0.0.1");
    QVERIFY(writeFile(target, own));
    // Mode 0644 differs from the 0600 given to installed files, so a change of mode made through
    // the link would show.
    QVERIFY(QFile::setPermissions(target, OwnerRW | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The name must be free first, as neither a link nor a fifo can be created over an existing
    // file.
    QVERIFY(QFile::remove(local(file)));
    // Opening a fifo for reading waits until someone opens it for writing, so an installer that
    // tried to read the version from it would hang here and not just fail.
    if (kind == "link")
        QVERIFY(QFile::link(target, local(file)));
    else if (kind == "dangling")
        QVERIFY(QFile::link(elsewhere.filePath("nothing.xml"), local(file)));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(local(file)).constData(), 0600), 0);

    LogCapture log;
    QVERIFY(install());
    QCOMPARE(readFile(target), own);
    QCOMPARE(modeOf(target) & 07777, mode_t(0644));
    // Writing through the dangling link would create the file it points to.
    QVERIFY(!QFile::exists(elsewhere.filePath("nothing.xml")));
    QVERIFY(S_ISREG(modeOf(local(file))));
    QCOMPARE(modeOf(local(file)) & 07777, mode_t(0600));
    QCOMPARE(readFile(local(file)), readFile(shipped(file)));
    // No backup even for config.xml: the content behind a link is not the installation's, so there
    // is nothing to merge or keep.
    QVERIFY(!QFile::exists(local(file) + ".bak"));
    // The count that follows asks for System and Hidden entries too, because QDir leaves out
    // fifos, broken links and dot files otherwise, and a leftover of that kind would go unseen.
    QVERIFY(
        log.contains(QtWarningMsg, QString("[JZKConnect]: WARNING: %1 is a link or not a regular file: the "
                                           "shipped copy takes its place")
                                       .arg(local(file))));
    // Nothing left beside it.
    QCOMPARE(QDir(m_data->filePath("files")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             DataInstaller::xmlFileNames().size());
}

// The data folder and its folders are the owner's alone, also those an older run left open.
void TestDataInstaller::foldersAreTheOwners()
{
    // Under a mask of 022, folders created with default modes end up as 0755 and files as 0644, so
    // the 0700 and 0600 expected below must come from the installer itself.
    const Umask permissive(022);
    QVERIFY(QDir().mkpath(m_data->filePath("usersLists")));
    // QTemporaryDir creates its folder as 0700, so it has to be opened up first for the check to
    // mean anything.
    for (const QString &dir : {m_data->path(), m_data->filePath("usersLists")})
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
    QVERIFY(install());
    // The empty name stands for the data folder itself.
    for (const char *dir :
         {"", "files", "exportedConfigs", "usersLists", "docs", "firmwares", "firmwares/pelix"})
        QVERIFY2((modeOf(m_data->filePath(dir)) & 07777) == 0700, dir);
    QCOMPARE(modeOf(m_data->filePath("docs/AppManual.pdf")) & 07777, mode_t(0600));
    QCOMPARE(modeOf(m_data->filePath("firmwares/pelix/PELIX_2.2.0.upd")) & 07777, mode_t(0600));
}

void TestDataInstaller::mergeConfigRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("shippedConfig");
    // Each row pairs this with one bad side, so a refusal can be put down to that side.
    const QByteArray good = "<JZKServices Version=\"1\"><Properties/></JZKServices>";
    QTest::newRow("installed not XML") << QByteArray("<JZKServices") << good;
    QTest::newRow("shipped not XML") << good << QByteArray("nothing");
    QTest::newRow("other root") << QByteArray("<JZKMapping/>") << good;
}

// An installed configuration that cannot be read is kept as it is rather than replaced blindly.
void TestDataInstaller::mergeConfigRefusesBadInput()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, shippedConfig);
    // An empty result is how mergeConfig() refuses. It works on bytes alone, so this test does not
    // run the installer.
    QVERIFY(DataInstaller::mergeConfig(installed, shippedConfig).isEmpty());
}

QTEST_GUILESS_MAIN(TestDataInstaller)
#include "tst_datainstaller.moc"
