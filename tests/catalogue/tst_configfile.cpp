// The services configuration: the property pass with its defaults and legacy sources, the
// write-back of initialize, and the two writers with their file format.
#include "filemode.h"
#include "logcapture.h"
#include "passworddigest.h"
#include "servicesharness.h"
#include "shareddata.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// Runs SharedData on a set of service files and reads config.xml back from disk, so the values in
// memory and the bytes written are both checked. A test usually edits the files through
// ServicesHarness, then calls initialize, which reads them, and then the writers updateConfigFile
// or setConfigProperties. The helpers change the file as plain text and read it through a fresh
// parse, independent of the document SharedData may be keeping. OnMessage and replaceFile together
// put a change by another program into the middle of a store.
const QString Fixture = QStringLiteral(JZK_TEST_DATA_DIR "/basic");
// The UTF-8 byte-order mark. The two writers put it in front of the file, while the write-back of
// initialize leaves it out, as defaultsWrittenBack expects.
const QByteArray Bom("\xEF\xBB\xBF");

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves a function by a plain return. A failure here marks the test
// as failed, but the calling function carries on with its next line.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The Property element of that name, as its line of the fixture, with `replacement`.
void replaceProperty(const QString &path, const QString &name, const QByteArray &replacement)
{
    // Works on the text and not on a parsed document, so the rest of the file keeps its exact
    // bytes. Name must be the first attribute of the element, and an empty replacement removes it.
    QByteArray bytes = readAll(path);
    const int at = bytes.indexOf("<Property Name=\"" + name.toUtf8() + "\"");
    QVERIFY2(at >= 0, qPrintable(name));
    // The length runs from the start of the element through its closing "/>". With the element at
    // 100 and "/>" at 140 that is 140 + 2 - 100 = 42 bytes. The element must be self-closing.
    bytes.replace(at, bytes.indexOf("/>", at) + 2 - at, replacement);
    writeAll(path, bytes);
}

// A file that is missing or malformed gives an empty document, so searches in it find nothing
// instead of failing.
QDomDocument parse(const QString &path)
{
    QDomDocument doc;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// The elements with the tag; detached from their document (only their own subtree is kept).
QList<QDomElement> elements(const QString &path, const QString &tag)
{
    const QDomDocument doc = parse(path);
    QList<QDomElement> out;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        out << nodes.at(i).toElement();
    return out;
}

// Returns the first match, or a null element. Attributes of a null element read as empty strings,
// so a test that needs the element to exist has to check isNull or compare with a non-empty value.
QDomElement elementWith(const QString &path, const QString &tag, const QString &attribute,
                        const QString &value)
{
    for (const QDomElement &e : elements(path, tag))
        if (e.attribute(attribute) == value)
            return e;
    return QDomElement();
}

// The settings by their property name, as text.
QString setting(const SharedData &d, const QString &field)
{
    // Numbers are turned into text so that one string column of the test tables can serve every
    // setting. A new field needs an entry here before a row can name it.
    const QMap<QString, QString> values{
        {"appTitle", d.appTitle()},
        {"iconsPath", d.iconsPath()},
        {"upgradePath", d.upgradePath()},
        {"driverType", d.driverType()},
        {"serialPort", d.serialPort()},
        {"baudRate", QString::number(d.baudRate())},
        {"netAddress", d.netAddress()},
        {"netPort", QString::number(d.netPort())},
        {"webServicePort", QString::number(d.webServicePort())},
        {"statusTimeout", QString::number(d.statusTimeout)},
        {"genericStatusTimeout", QString::number(d.genericStatusTimeout)},
        {"offlineStatusTimeout", QString::number(d.offlineStatusTimeout)},
        {"settingTimeout", QString::number(d.settingTimeout)},
        {"jzkRetries", QString::number(d.jzkRetries)},
        {"jzkMainRetries", QString::number(d.jzkMainRetries)},
        {"jzkTimeout", QString::number(d.jzkTimeout)},
        {"jzkTimeoutNet", QString::number(d.jzkTimeoutNet)},
        {"maxIncomingConnections", QString::number(d.maxIncomingConnections)},
    };
    // Stops a debug build on a misspelt field name. Where asserts are compiled out, such a name
    // yields an empty string and the comparison fails instead.
    Q_ASSERT(values.contains(field));
    return values.value(field);
}

// The default mask and language come out differently in the file: mask 0x04 is written as
// UserLevel 2, the number of its bit, and language 1 as its name en-us. userActions checks both.
ConfigUser user(const QString &userName, const QString &name = "New", quint8 language = 1, quint8 mask = 0x04)
{
    ConfigUser u;
    u.userName = userName;
    u.name = name;
    u.password = QStringLiteral("pw");
    u.language = language;
    u.levelMask = mask;
    return u;
}

// The address words hold the class in the high byte and the address in the low byte, so 0x0207 is
// address 7 of class 2 and is written to the file as 7. The caller has to keep classId and the
// high byte in agreement.
ConfigDevice device(int id, int classId, int physicalWord, int logicWord)
{
    ConfigDevice d;
    d.id = id;
    d.hasClass = true;
    d.classId = classId;
    d.type = QStringLiteral("swing1");
    d.physicalAddr = physicalWord;
    d.logicAddr = logicWord;
    d.name = QStringLiteral("Changed");
    d.videoStream = QStringLiteral("rtsp://127.0.0.1/x");
    return d;
}

// Runs the action, once, when the message is logged: a seam at a point the code itself names.
class OnMessage
{
public:
    // The state is static, because Qt takes a plain function as message handler. Two objects alive
    // at the same time would overwrite each other's text and action.
    OnMessage(const QString &text, std::function<void()> action)
    {
        s_text = text;
        s_action = std::move(action);
        // Installed last, after the text and the action are set, since a message may arrive as
        // soon as the handler is in place.
        s_previous = qInstallMessageHandler(handler);
    }
    // Puts the earlier handler back, so the object must be destroyed before whatever installed
    // that handler is.
    ~OnMessage()
    {
        qInstallMessageHandler(s_previous);
        s_action = nullptr;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The whole text has to be equal, so a change to the wording in SharedData means the
        // action no longer runs.
        if (text == s_text && s_action) {
            // The action is moved out and cleared before it runs. A message logged by the action
            // itself comes back through this handler and would otherwise start it again.
            const std::function<void()> action = std::move(s_action);
            s_action = nullptr;
            action();
        }
        // The message is passed on after the action, so a handler installed earlier still receives
        // it.
        if (s_previous)
            s_previous(type, context, text);
    }
    static QString s_text;
    static std::function<void()> s_action;
    static QtMessageHandler s_previous;
};
QString OnMessage::s_text;
std::function<void()> OnMessage::s_action;
QtMessageHandler OnMessage::s_previous = nullptr;

// Replaces the file by one with these bytes, as an editor does (a new file renamed over it).
void replaceFile(const QString &path, const QByteArray &bytes)
{
    // The new file is written beside the old one, so the rename stays within one file system and
    // swaps the file in a single step.
    writeAll(path + ".new", bytes);
    // The C function is used because it replaces an existing file, while QFile::rename refuses
    // when the target exists.
    QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
}

} // namespace

// The first group of slots covers what initialize reads and adds by itself, the second the digests
// and the writers that run after it.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void propertyValues_data();
    void propertyValues();
    void defaults_data();
    void defaults();
    void defaultsWrittenBack();
    void legacySources_data();
    void legacySources();
    void noPropertiesElement();
    void shippedSeed();

    void passwordDigests_data();
    void passwordDigests();
    void userActions_data();
    void userActions();
    void deviceActions_data();
    void deviceActions();
    void changedTypeIsWritten();
    void writerFormat();
    void missingGroupsAreCreated();
    void setConfigProperties_data();
    void setConfigProperties();
    void writerFailures();
    void keptDocumentFollowsInitialize();
    void concurrentEditsAllLand();
    void storeKeepsAFileReplacedMeanwhile_data();
    void storeKeepsAFileReplacedMeanwhile();
    void writtenFileIsTheOwners_data();
    void writtenFileIsTheOwners();
};

void TestConfigFile::propertyValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The value is cut to eight bits: 258 - 256 = 2. The next row does the same with 259 and gets
    // 3.
    QTest::newRow("retries keep 8 bits")
        << "JZKRetries" << QByteArray("<Property Name=\"JZKRetries\" Value=\"258\"/>") << "jzkRetries"
        << "2";
    QTest::newRow("main retries keep 8 bits")
        << "JZKMainRetries" << QByteArray("<Property Name=\"JZKMainRetries\" Value=\"259\"/>")
        << "jzkMainRetries"
        << "3";
    // A property that is present but unreadable becomes 0. The default of 200 applies just when
    // the element is absent.
    QTest::newRow("timeout not a number")
        << "JZKTimeout" << QByteArray("<Property Name=\"JZKTimeout\" Value=\"fast\"/>") << "jzkTimeout"
        << "0";
    // Giving the port alone does not bring in the default rate of 38400; the missing attribute
    // reads as 0.
    QTest::newRow("serial port without baud rate")
        << "JZKDriverSerialConfig" << QByteArray("<Property Name=\"JZKDriverSerialConfig\" Port=\"COM7\"/>")
        << "baudRate"
        << "0";
    QTest::newRow("serial port text")
        << "JZKDriverSerialConfig" << QByteArray("<Property Name=\"JZKDriverSerialConfig\" Port=\"COM7\"/>")
        << "serialPort"
        << "COM7";
    QTest::newRow("serial baud rate not a number")
        << "JZKDriverSerialConfig"
        << QByteArray("<Property Name=\"JZKDriverSerialConfig\" Port=\"COM7\" Baudrate=\"fast\"/>")
        << "baudRate"
        << "0";
    QTest::newRow("net port not a number")
        << "JZKDriverNetConfig"
        << QByteArray("<Property Name=\"JZKDriverNetConfig\" Address=\"127.0.0.2\" Port=\"x\"/>") << "netPort"
        << "0";
    QTest::newRow("net address") << "JZKDriverNetConfig"
                                 << QByteArray(
                                        "<Property Name=\"JZKDriverNetConfig\" Address=\"127.0.0.2\"/>")
                                 << "netAddress"
                                 << "127.0.0.2";
    // Whatever the file says, this timeout is forced to 0, and the test below expects the message
    // about it once in each row.
    QTest::newRow("offline timeout ignored")
        << "GetOfflineStatusTimeout"
        << QByteArray("<Property Name=\"GetOfflineStatusTimeout\" Value=\"20000\"/>")
        << "offlineStatusTimeout"
        << "0";
    // Elements are applied in file order, so a repeated property overwrites the earlier one. In
    // the catalogue it is the first that wins, as legacySources shows.
    QTest::newRow("later element wins")
        << "AppTitle"
        << QByteArray(
               "<Property Name=\"AppTitle\" Value=\"one\"/><Property Name=\"AppTitle\" Value=\"two\"/>")
        << "appTitle"
        << "two";
    QTest::newRow("web port") << "WebServicePort"
                              << QByteArray("<Property Name=\"WebServicePort\" Value=\"9300\"/>")
                              << "webServicePort"
                              << "9300";
    // The web port is an exception to the rule that unreadable numbers become 0: it falls back to
    // 9000.
    QTest::newRow("web port not a number")
        << "WebServicePort" << QByteArray("<Property Name=\"WebServicePort\" Value=\"\"/>")
        << "webServicePort"
        << "9000";
}

void TestConfigFile::propertyValues()
{
    QFETCH(QString, property);
    QFETCH(QByteArray, element);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    ServicesHarness services(Fixture);
    // The edit has to come before initialize, as the settings are taken from the file during that
    // call.
    replaceProperty(services.path("config.xml"), property, element);
    LogCapture log;
    QVERIFY(services.initialize(true));
    QCOMPARE(setting(services.data(), field), expected);
    QCOMPARE(
        log.count("[SharedData]: SharedData.initialize(): Get offline status timeout is DISABLED, setting "
                  "timeout to 0."),
        1);
}

void TestConfigFile::defaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("appended");

    // The name in the message is not always the property name: IconsPath is reported as IconPath,
    // and GetStatusTimeout as StatusTimeout. That is why each row states its own warning.
    const QString w = "[SharedData]: SharedData.initialize(): set %1 to default";
    QTest::newRow("AppTitle") << "AppTitle" << w.arg("AppTitle") << "appTitle"
                              << "JZKServices"
                              << QByteArray("<Property Name=\"AppTitle\" Value=\"JZKServices\"/>");
    QTest::newRow("IconsPath") << "IconsPath" << w.arg("IconPath") << "iconsPath"
                               << "images/zantor1/jzk/"
                               << QByteArray("<Property Name=\"IconsPath\" Value=\"images/zantor1/jzk/\"/>");
    QTest::newRow("UpgradePath") << "UpgradePath" << w.arg("UpgradePath") << "upgradePath"
                                 << "/media/writable/"
                                 << QByteArray("<Property Name=\"UpgradePath\" Value=\"/media/writable/\"/>");
    QTest::newRow("GetStatusTimeout")
        << "GetStatusTimeout" << w.arg("StatusTimeout") << "statusTimeout"
        << "500" << QByteArray("<Property Name=\"GetStatusTimeout\" Value=\"500\"/>");
    QTest::newRow("GetGenericStatusTimeout")
        << "GetGenericStatusTimeout" << w.arg("GenericStatusTimeout") << "genericStatusTimeout"
        << "3000" << QByteArray("<Property Name=\"GetGenericStatusTimeout\" Value=\"3000\"/>");
    // The one default that is also logged in a second message, which the test counts separately.
    QTest::newRow("GetOfflineStatusTimeout")
        << "GetOfflineStatusTimeout" << w.arg("OfflineStatusTimeout") << "offlineStatusTimeout"
        << "0" << QByteArray("<Property Name=\"GetOfflineStatusTimeout\" Value=\"0\"/>");
    QTest::newRow("GetSettingTimeout")
        << "GetSettingTimeout" << w.arg("SettingTimeout") << "settingTimeout"
        << "1000" << QByteArray("<Property Name=\"GetSettingTimeout\" Value=\"1000\"/>");
    QTest::newRow("JZKRetries") << "JZKRetries" << w.arg("JZKRetries") << "jzkRetries"
                                << "2" << QByteArray("<Property Name=\"JZKRetries\" Value=\"2\"/>");
    QTest::newRow("JZKMainRetries") << "JZKMainRetries" << w.arg("JZKMainRetries") << "jzkMainRetries"
                                    << "3" << QByteArray("<Property Name=\"JZKMainRetries\" Value=\"3\"/>");
    QTest::newRow("JZKTimeout") << "JZKTimeout" << w.arg("JZKTimeout") << "jzkTimeout"
                                << "200" << QByteArray("<Property Name=\"JZKTimeout\" Value=\"200\"/>");
    QTest::newRow("JZKTimeoutNet") << "JZKTimeoutNet" << w.arg("JZKTimeoutNet") << "jzkTimeoutNet"
                                   << "1000"
                                   << QByteArray("<Property Name=\"JZKTimeoutNet\" Value=\"1000\"/>");
    QTest::newRow("MaxIncomingConnections")
        << "MaxIncomingConnections" << w.arg("MaxIncomingConnections") << "maxIncomingConnections"
        << "50" << QByteArray("<Property Name=\"MaxIncomingConnections\" Value=\"50\"/>");
    QTest::newRow("JZKDriverType") << "JZKDriverType" << w.arg("JzkDriverType") << "driverType"
                                   << "serial"
                                   << QByteArray("<Property Name=\"JZKDriverType\" Value=\"serial\"/>");
    // The attributes are expected in alphabetical order, Baudrate, Name, Port, because the text is
    // compared as written to the file.
    QTest::newRow("serial port") << "JZKDriverSerialConfig" << w.arg("serialPort") << "serialPort"
                                 << "/dev/ttyAPP0"
                                 << QByteArray("<Property Baudrate=\"38400\" Name=\"JZKDriverSerialConfig\" "
                                               "Port=\"/dev/ttyAPP0\"/>");
    // Removes the same element as the row above but looks at the other setting in it, so a
    // fragment is enough for the file check.
    QTest::newRow("serial baud rate") << "JZKDriverSerialConfig" << w.arg("serialPort") << "baudRate"
                                      << "38400" << QByteArray("Name=\"JZKDriverSerialConfig\"");
    // The network message does not follow the common pattern and is written out in full. It still
    // ends in "to default", which the count at the end of the test relies on.
    QTest::newRow("net port") << "JZKDriverNetConfig"
                              << "[SharedData]: SharedData.initialize(): set net configuration to default"
                              << "netPort"
                              << "2000" << QByteArray("Name=\"JZKDriverNetConfig\" Port=\"2000\"/>");
}

void TestConfigFile::defaults()
{
    QFETCH(QString, property);
    QFETCH(QString, warning);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(QByteArray, appended);

    ServicesHarness services(Fixture);
    // An empty replacement removes the element, which is what makes the start fall back on the
    // default.
    replaceProperty(services.path("config.xml"), property, "");
    LogCapture log;
    QVERIFY(services.initialize(true));
    // The order matters: first the notice that something is missing, then the warning for the
    // property that was filled in.
    QVERIFY(log.inOrder({"[SharedData]: SharedData.initialize(): basic elements not found", warning}));
    QCOMPARE(setting(services.data(), field), expected);
    const QByteArray file = readAll(services.path("config.xml"));
    QVERIFY2(file.contains(appended), file.constData());
    // The default must be added exactly once; a count of 2 would mean that the element was written
    // twice.
    QCOMPARE(file.count("Name=\"" + property.toUtf8() + "\""), 1);
    const bool offline = property == "GetOfflineStatusTimeout";
    // With the property absent the message says "setting default timeout"; with the property
    // present it says "setting timeout", the form propertyValues looks for. So this text is
    // expected in one row alone.
    QCOMPARE(
        log.count(
            "[SharedData]: SharedData.initialize(): Get offline status timeout is DISABLED, setting default "
            "timeout to 0."),
        offline ? 1 : 0);
    // every other property came from the file, not from its default
    QCOMPARE(log.texts().filter(QRegularExpression("to default$")).size(), 1);
}

// A configuration with an empty Properties element gets every default, in the defaults' order,
// written back behind a declaration of its own; what stood outside the root is gone.
void TestConfigFile::defaultsWrittenBack()
{
    ServicesHarness services(Fixture);
    // The input carries a byte-order mark, single-quoted declaration and an outside comment, none
    // of which come back in the output. The comment inside Properties does, ahead of the added
    // elements.
    writeAll(services.path("config.xml"),
             "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n<!-- outside -->\n"
             "<JZKServices Version=\"1.0.4\"><Properties><!-- kept --></Properties>"
             "</JZKServices>\n");
    QVERIFY(services.initialize(false));
    QCOMPARE(
        readAll(services.path("config.xml")),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<JZKServices Version=\"1.0.4\">\n"
                   " <Properties>\n"
                   "  <!-- kept -->\n"
                   "  <Property Name=\"AppTitle\" Value=\"JZKServices\"/>\n"
                   "  <Property Name=\"IconsPath\" Value=\"images/zantor1/jzk/\"/>\n"
                   "  <Property Name=\"UpgradePath\" Value=\"/media/writable/\"/>\n"
                   "  <Property Name=\"GetStatusTimeout\" Value=\"500\"/>\n"
                   "  <Property Name=\"GetGenericStatusTimeout\" Value=\"3000\"/>\n"
                   "  <Property Name=\"GetOfflineStatusTimeout\" Value=\"0\"/>\n"
                   "  <Property Name=\"GetSettingTimeout\" Value=\"1000\"/>\n"
                   "  <Property Name=\"JZKRetries\" Value=\"2\"/>\n"
                   "  <Property Name=\"JZKMainRetries\" Value=\"3\"/>\n"
                   "  <Property Name=\"JZKTimeout\" Value=\"200\"/>\n"
                   "  <Property Name=\"JZKTimeoutNet\" Value=\"1000\"/>\n"
                   "  <Property Name=\"MaxIncomingConnections\" Value=\"50\"/>\n"
                   "  <Property Name=\"JZKDriverType\" Value=\"serial\"/>\n"
                   "  <Property Baudrate=\"38400\" Name=\"JZKDriverSerialConfig\" Port=\"/dev/ttyAPP0\"/>\n"
                   "  <Property Address=\"192.168.1.200\" Name=\"JZKDriverNetConfig\" Port=\"2000\"/>\n"
                   " </Properties>\n"
                   "</JZKServices>\n"));

    // all present now: a second start leaves the file alone
    const QByteArray written = readAll(services.path("config.xml"));
    // Compared byte for byte, so a second start that merely reformatted the file would also be
    // noticed.
    QVERIFY(services.initialize(false));
    QCOMPARE(readAll(services.path("config.xml")), written);
}

void TestConfigFile::legacySources_data()
{
    QTest::addColumn<QString>("missing");   // property removed from the configuration
    QTest::addColumn<QByteArray>("legacy"); // Property elements of the catalogue
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("appended"); // empty: nothing from the catalogue
    QTest::addColumn<bool>("defaultWarning");

    // The old element is called JZKDriverPort and holds the port in Value. It is carried over
    // under the new name, with the port moved to the Port attribute.
    QTest::newRow("serial port of the old name")
        << "JZKDriverSerialConfig"
        << QByteArray("<Property Name=\"JZKDriverPort\" Value=\"COM3\" Baudrate=\"9600\"/>") << "serialPort"
        << "COM3" << QByteArray("<Property Baudrate=\"9600\" Name=\"JZKDriverSerialConfig\" Port=\"COM3\"/>")
        << false;
    QTest::newRow("baud rate of the old name")
        << "JZKDriverSerialConfig"
        << QByteArray("<Property Name=\"JZKDriverPort\" Value=\"COM3\" Baudrate=\"9600\"/>") << "baudRate"
        << "9600" << QByteArray("Port=\"COM3\"") << false;
    QTest::newRow("timeout") << "JZKTimeout" << QByteArray("<Property Name=\"JZKTimeout\" Value=\"321\"/>")
                             << "jzkTimeout"
                             << "321" << QByteArray("<Property Name=\"JZKTimeout\" Value=\"321\"/>") << false;
    QTest::newRow("title") << "AppTitle" << QByteArray("<Property Name=\"AppTitle\" Value=\"Old title\"/>")
                           << "appTitle"
                           << "Old title" << QByteArray("<Property Name=\"AppTitle\" Value=\"Old title\"/>")
                           << false;
    // Among catalogue elements the first counts, so 700 is taken and 800 ignored.
    QTest::newRow("first catalogue element wins")
        << "GetStatusTimeout"
        << QByteArray("<Property Name=\"GetStatusTimeout\" Value=\"700\"/><Property "
                      "Name=\"GetStatusTimeout\" Value=\"800\"/>")
        << "statusTimeout"
        << "700" << QByteArray("<Property Name=\"GetStatusTimeout\" Value=\"700\"/>") << false;
    // The catalogue offers a timeout of 321, but the configuration has its own 210, which stays.
    // The missing title is not in the catalogue and gets its default, hence the one warning.
    QTest::newRow("configuration value kept")
        << "AppTitle" << QByteArray("<Property Name=\"JZKTimeout\" Value=\"321\"/>") << "jzkTimeout"
        << "210" << QByteArray() << true;
    // The catalogue value is passed over for this property, and the built-in default is used and
    // reported.
    QTest::newRow("no legacy source for the upgrade path")
        << "UpgradePath" << QByteArray("<Property Name=\"UpgradePath\" Value=\"/old/\"/>") << "upgradePath"
        << "/media/writable/" << QByteArray() << true;
}

void TestConfigFile::legacySources()
{
    QFETCH(QString, missing);
    QFETCH(QByteArray, legacy);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(QByteArray, appended);
    QFETCH(bool, defaultWarning);

    ServicesHarness services(Fixture);
    replaceProperty(services.path("config.xml"), missing, "");
    QByteArray catalogue = readAll(services.path("data.xml"));
    // The Properties go in at the end of the catalogue root, leaving the rest of data.xml as it
    // was.
    catalogue.replace("</JZKServices>", "<Properties>" + legacy + "</Properties></JZKServices>");
    writeAll(services.path("data.xml"), catalogue);

    LogCapture log;
    // Called with false because the legacy values stand in data.xml, which this start has to read
    // as well.
    QVERIFY(services.initialize(false));
    QCOMPARE(setting(services.data(), field), expected);
    const QByteArray file = readAll(services.path("config.xml"));
    if (!appended.isEmpty())
        QVERIFY2(file.contains(appended), file.constData());
    // A value carried over from the catalogue is not a default, so it must not be reported as one.
    QCOMPARE(log.texts().filter(QRegularExpression("to default$")).size(), defaultWarning ? 1 : 0);
    // one element removed, exactly one added back
    QCOMPARE(elements(services.path("config.xml"), "Property").size(), 17);
}

void TestConfigFile::noPropertiesElement()
{
    ServicesHarness services(Fixture);
    replaceProperty(services.path("config.xml"), "JZKTimeoutNet", "");
    QByteArray bytes = readAll(services.path("config.xml"));
    // Both the opening and the closing tag end in "Properties>", so this one replacement renames
    // the pair and keeps the XML well formed. The Property elements remain, now under Settings.
    writeAll(services.path("config.xml"), bytes.replace("Properties>", "Settings>"));
    QVERIFY(services.initialize(false));
    // The default is used in memory even though there is no place in the file to add it.
    QCOMPARE(services.data().jzkTimeoutNet, 1000);
    // One less than the 17 elements of the complete fixture: one was removed and none added back.
    QCOMPARE(elements(services.path("config.xml"), "Property").size(), 16);
    QVERIFY(!readAll(services.path("config.xml")).contains("JZKTimeoutNet"));
}

void TestConfigFile::shippedSeed()
{
    ServicesHarness services;
    // The ports are picked at run time and written to the configuration before the start, so the
    // values read back below cannot come from the seed or from a default.
    const quint16 web = freeLoopbackPort();
    const quint16 board = freeLoopbackPort();
    QVERIFY(services.setLoopbackPorts(web, board));
    // the seed holds every tracked property: only the configuration is read
    LogCapture log;
    QVERIFY(services.initialize(true));
    // Confirms that the start took the short way, which is possible because no property was
    // missing.
    QVERIFY(log.contains(QtWarningMsg, "[SharedData]: SharedData.initialize(): parsing only config.xml"));
    const SharedData &d = services.data();
    QCOMPARE(d.appTitle(), QString("JZKServices"));
    QCOMPARE(d.webServicePort(), int(web));
    QCOMPARE(d.netAddress(), QString("127.0.0.1"));
    QCOMPARE(d.netPort(), int(board));
    QCOMPARE(d.driverType(), QString("net"));
    QCOMPARE(d.serialPort(), QString("COM1"));
    QCOMPARE(d.baudRate(), 38400);
    QCOMPARE(d.offlineStatusTimeout, 0);
    QCOMPARE(d.maxIncomingConnections, 50);
    QCOMPARE(elements(services.path("config.xml"), "Session").size(), 4);
    QCOMPARE(elementWith(services.path("config.xml"), "Session", "UserLevel", "0").attribute("Id"),
             QString("Qm7xRt2w"));

    // the first write turns the seed's clear passwords into digests
    QVERIFY(services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "serial"}}));
    const QMap<QString, QString> seedPasswords{{"system", "tulipbox"},
                                               {"root", "kelp"},
                                               {"service", "mangoes"},
                                               {"admin", "quilt"},
                                               {"user", "brim"}};
    // The write above concerned a single property, but the passwords of all the users are expected
    // to be converted along with it.
    for (auto it = seedPasswords.begin(); it != seedPasswords.end(); ++it) {
        const QString stored =
            elementWith(services.path("config.xml"), "User", "Username", it.key()).attribute("Password");
        QVERIFY2(PasswordDigest::isDigest(stored), qPrintable(it.key()));
        QVERIFY(PasswordDigest::verify(stored, it.value()));
        // The search includes the quotation marks, so it finds the word as a complete attribute
        // value and not as part of other text.
        QVERIFY(!readAll(services.path("config.xml")).contains("\"" + it.value().toUtf8() + "\""));
    }
}

void TestConfigFile::passwordDigests_data()
{
    QTest::addColumn<QString>("stored"); // %1: a digest of "kelp"
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("isDigest");
    QTest::addColumn<bool>("matches");

    QTest::newRow("right password") << "%1"
                                    << "kelp" << true << true;
    QTest::newRow("wrong password") << "%1"
                                    << "Kelp" << true << false;
    QTest::newRow("empty password") << "%1"
                                    << "" << true << false;
    // A stored clear text does not match even when the given password is equal to it. The stored
    // side has to be converted to a digest before verify can succeed.
    QTest::newRow("clear text stored") << "kelp"
                                       << "kelp" << false << false;
    // Two empty strings do not match either, so an account without a stored password cannot be
    // opened with an empty one.
    QTest::newRow("empty stored") << ""
                                  << "" << false << false;
    QTest::newRow("other marker") << "pbkdf2-sha1$1000$AAAAAAAAAAAAAAAAAAAAAA==$AAAA"
                                  << "kelp" << false << false;
    QTest::newRow("iterations not a number") << "pbkdf2-sha256$many$AAAAAAAAAAAAAAAAAAAAAA==$"
                                                "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="
                                             << "kelp" << false << false;
    // The fields are separated by $ and hold a marker, the iteration count, the salt and the key.
    // This row and those around it spoil one field each, and isDigest must refuse the text as a
    // whole.
    QTest::newRow("key of the wrong size") << "pbkdf2-sha256$1000$AAAAAAAAAAAAAAAAAAAAAA==$AAAA"
                                           << "kelp" << false << false;
    QTest::newRow("bad base64") << "pbkdf2-sha256$1000$!!!!$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="
                                << "kelp" << false << false;
    // A complete digest followed by one field more is refused, so the number of fields is checked
    // and not merely the first four.
    QTest::newRow("extra field") << "%1$x"
                                 << "kelp" << false << false;
}

void TestConfigFile::passwordDigests()
{
    QFETCH(QString, stored);
    QFETCH(QString, password);
    QFETCH(bool, isDigest);
    QFETCH(bool, matches);

    const QString digest = PasswordDigest::make("kelp", 1000);
    QVERIFY(digest.startsWith("pbkdf2-sha256$1000$"));
    // The same password gives a different text each time, so digests cannot be compared as
    // strings; verify has to be used.
    QVERIFY(PasswordDigest::make("kelp", 1000) != digest); // salted
    // Rows with %1 get the digest made above, as it is not known when the table is built.
    if (stored.contains("%1"))
        stored = stored.arg(digest);
    QCOMPARE(PasswordDigest::isDigest(stored), isDigest);
    QCOMPARE(PasswordDigest::verify(stored, password), matches);
}

void TestConfigFile::userActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("userName"); // empty: no user given
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("users"); // User elements with the name afterwards

    // The actions are plain numbers here: 0 deletes, 1 adds and 2 changes a user, and 7 stands for
    // no known action.
    QTest::newRow("delete") << 0 << "alice" << 0 << true << 0;
    // Deleting a user who is not there succeeds without a write, while changing one gives -1.
    QTest::newRow("delete unknown") << 0 << "nobody" << 0 << false << 0;
    QTest::newRow("delete, no user") << 0 << "" << 0 << false << 0;
    QTest::newRow("add") << 1 << "carol" << 0 << true << 1;
    QTest::newRow("add existing") << 1 << "alice" << -1 << false << 1;
    // A user action without a user returns 0 and does nothing. The device actions treat a missing
    // device as an error and return -1.
    QTest::newRow("add, no user") << 1 << "" << 0 << false << 0;
    QTest::newRow("change") << 2 << "bob" << 0 << true << 1;
    QTest::newRow("change unknown") << 2 << "nobody" << -1 << false << 0;
    QTest::newRow("change, no user") << 2 << "" << 0 << false << 0;
    QTest::newRow("unknown action") << 7 << "carol" << 0 << false << 0;
}

void TestConfigFile::userActions()
{
    QFETCH(int, action);
    QFETCH(QString, userName);
    QFETCH(int, result);
    QFETCH(bool, written);
    QFETCH(int, users);

    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    const QByteArray before = readAll(path);
    const ConfigUser u = user(userName);
    // An empty name in the row means that no user is passed at all, not a user with an empty name.
    QCOMPARE(services.data().updateConfigFile(action, userName.isEmpty() ? nullptr : &u, nullptr), result);
    // The two reads are compared as bytes, so this also catches a rewrite that leaves the meaning
    // unchanged.
    QCOMPARE(readAll(path) != before, written);
    if (userName.isEmpty())
        return;
    QList<QDomElement> named;
    for (const QDomElement &e : elements(path, "User"))
        if (e.attribute("Username") == userName)
            named << e;
    // Counted by name, so an add that stored a second entry beside an existing one would give 2.
    QCOMPARE(named.size(), users);
    if (written && users == 1) {
        const QDomElement e = named.first();
        QCOMPARE(e.attribute("Name"), QString("New"));
        QCOMPARE(e.attribute("Language"), QString("en-us"));
        // Mask 0x04 has bit 2 set, and the file stores that bit number.
        QCOMPARE(e.attribute("UserLevel"), QString("2"));
        QVERIFY(PasswordDigest::verify(e.attribute("Password"), "pw"));
    }
    if (written) { // every rewrite leaves only digests behind
        // The entry is missing after the delete row, and its password then reads as empty, which
        // the next line accepts. In the other rows it must have become a digest of the same
        // password.
        const QString alice = elementWith(path, "User", "Username", "alice").attribute("Password");
        QVERIFY(alice.isEmpty() || PasswordDigest::verify(alice, "secret"));
        // This user is changed by action 2 alone; in every other written row the digest must still
        // match the password he had before.
        QVERIFY(PasswordDigest::verify(elementWith(path, "User", "Username", "bob").attribute("Password"),
                                       action == 2 ? "pw" : "hunter2"));
    }
}

void TestConfigFile::deviceActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("id");      // -2: no device given
    QTest::addColumn<int>("classId"); // -1: the device has no class
    QTest::addColumn<int>("physical");
    QTest::addColumn<int>("logic");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("devices"); // Id:Class:PhysicalAddr:LogicAddr of every Device afterwards

    // Both devices belong to class 2, with addresses 5 and 6, and the conflict rows below collide
    // with one of them.
    const QString initial = "7:2:5:5 9:2:6:6";
    QTest::newRow("delete") << 3 << 7 << 2 << 0 << 0 << 0 << "9:2:6:6";
    QTest::newRow("delete unknown") << 3 << 42 << 2 << 0 << 0 << 0 << initial;
    // Without a device or without a class the device actions give -1 and leave the file alone.
    // Deleting all, action 4, is the one that needs no device.
    QTest::newRow("delete, no device") << 3 << -2 << 0 << 0 << 0 << -1 << initial;
    QTest::newRow("delete, no class") << 3 << 7 << -1 << 0 << 0 << -1 << initial;
    QTest::newRow("delete all") << 4 << -2 << 0 << 0 << 0 << 0 << "";
    // 0x0207 is address 7 of class 2, and the file receives the bare 7 because the class has its
    // own attribute.
    QTest::newRow("add") << 5 << 11 << 2 << 0x0207 << 0x0208 << 0 << initial + " 11:2:7:8";
    // 0x0205 is the physical address of device 7, so the add is refused although the logic address
    // is free.
    QTest::newRow("add, physical address taken") << 5 << 11 << 2 << 0x0205 << 0x0208 << -1 << initial;
    // Addresses are unique within a class: 0x0305 and 0x0205 share the low byte 5 but belong to
    // classes 3 and 2.
    QTest::newRow("add, same address other class")
        << 5 << 11 << 3 << 0x0305 << 0x0305 << 0 << initial + " 11:3:5:5";
    QTest::newRow("add, no class") << 5 << 11 << -1 << 0x0207 << 0x0207 << -1 << initial;
    QTest::newRow("add, no device") << 5 << -2 << 0 << 0 << 0 << -1 << initial;
    QTest::newRow("change") << 6 << 7 << 2 << 0x0209 << 0x0208 << 0 << "7:2:9:8 9:2:6:6";
    // Here the logic address 6 belongs to device 9, and the whole change is refused, including the
    // physical address that was free.
    QTest::newRow("change, logic address taken") << 6 << 7 << 2 << 0x0209 << 0x0206 << -1 << initial;
    // The device being changed is left out of the conflict check; otherwise it would collide with
    // its own entry.
    QTest::newRow("change keeping own address") << 6 << 9 << 2 << 0x0206 << 0x0206 << 0 << initial;
    QTest::newRow("change unknown") << 6 << 42 << 2 << 0x0209 << 0x0209 << -1 << initial;
    QTest::newRow("change, no class") << 6 << 7 << -1 << 0x0209 << 0x0209 << -1 << initial;
}

void TestConfigFile::deviceActions()
{
    QFETCH(int, action);
    QFETCH(int, id);
    QFETCH(int, classId);
    QFETCH(int, physical);
    QFETCH(int, logic);
    QFETCH(int, result);
    QFETCH(QString, devices);

    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    ConfigDevice d = device(id, classId, physical, logic);
    // device() marks a class as present, so the rows with classId -1 have to take that back.
    d.hasClass = classId >= 0;
    QCOMPARE(services.data().updateConfigFile(action, nullptr, id == -2 ? nullptr : &d), result);

    QStringList found;
    for (const QDomElement &e : elements(path, "Device"))
        found << QStringList{e.attribute("Id"), e.attribute("Class"), e.attribute("PhysicalAddr"),
                             e.attribute("LogicAddr")}
                     .join(':');
    // The entries are joined in document order, so a device that moved or was written twice fails
    // as well.
    QCOMPARE(found.join(' '), devices);

    if (action == 6 && result == 0 && id == 7) {
        const QDomElement e = elementWith(path, "Device", "Id", "7");
        QCOMPARE(e.attribute("Name"), QString("Changed"));
        QCOMPARE(e.attribute("Type"), QString("swing1"));
        QCOMPARE(e.attribute("VideoStream"), QString()); // kept, not taken from the device
        QCOMPARE(e.attribute("MappedBy"), QString("-1"));
        // The neighbouring device must keep its name, which shows that the change was applied to
        // the matching id alone.
        QCOMPARE(elementWith(path, "Device", "Id", "9").attribute("Name"), QString("Side"));
    }
    // An added device brings its own video stream, while a change keeps the one already in the
    // file.
    if (action == 5 && result == 0)
        QCOMPARE(elementWith(path, "Device", "Id", "11").attribute("VideoStream"),
                 QString("rtsp://127.0.0.1/x"));
}

// A device given another board type must come back with it after a restart, so a change writes
// the type along with the class and addresses.
void TestConfigFile::changedTypeIsWritten()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // The addresses are the ones device 7 already has, so the change cannot fail on a conflict.
    ConfigDevice d = device(7, 2, 0x0205, 0x0205);
    d.type = QStringLiteral("swing2");
    QCOMPARE(services.data().updateConfigFile(SharedData::ChangeDevice, nullptr, &d), 0);
    const QDomElement e = elementWith(services.path("config.xml"), "Device", "Id", "7");
    QCOMPARE(e.attribute("Type"), QString("swing2"));
    QCOMPARE(e.attribute("VideoStream"), QString()); // kept, not taken from the device
}

// What the writers write: a byte-order mark, the document's own declaration, one space per level.
void TestConfigFile::writerFormat()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    // Overwritten after initialize, so the expected text holds only if the writer loads what is on
    // disk at the time of the edit. The declaration uses single quotes, which must come back as
    // they are.
    writeAll(path, "<?xml version='1.0' encoding='UTF-8'?>\n<JZKServices Version=\"1.0.4\">\n"
                   " <Properties><Property Name=\"JZKDriverType\" Value=\"net\"/></Properties>\n"
                   " <Devices>\n  <!-- none yet -->\n </Devices>\n</JZKServices>\n");
    ConfigDevice d = device(3, 2, 0x0205, 0x0206);
    d.name = "Gate & yard";
    // An empty stream is still written, as an empty attribute and not left out.
    d.videoStream.clear();
    QCOMPARE(services.data().updateConfigFile(SharedData::AddDevice, nullptr, &d), 0);
    // A second writer follows on the same file, and the expected text contains both edits. This
    // shows that the two do not overwrite each other's work.
    QVERIFY(services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "serial"}}));
    QCOMPARE(readAll(path), Bom + "<?xml version='1.0' encoding='UTF-8'?>\n"
                                  "<JZKServices Version=\"1.0.4\">\n"
                                  " <Properties>\n"
                                  "  <Property Name=\"JZKDriverType\" Value=\"serial\"/>\n"
                                  " </Properties>\n"
                                  " <Devices>\n"
                                  "  <!-- none yet -->\n"
                                  "  <Device Class=\"2\" Id=\"3\" LogicAddr=\"6\" Name=\"Gate &amp; yard\" "
                                  "PhysicalAddr=\"5\" Type=\"swing1\" VideoStream=\"\"/>\n"
                                  " </Devices>\n"
                                  "</JZKServices>\n");
}

void TestConfigFile::missingGroupsAreCreated()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    // The root has neither Users nor Devices, so each add has to create its group first.
    writeAll(path, "<JZKServices><Properties/></JZKServices>");
    const ConfigUser u = user("carol");
    const ConfigDevice d = device(3, 2, 0x0205, 0x0205);
    QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &u, nullptr), 0);
    QCOMPARE(services.data().updateConfigFile(SharedData::AddDevice, nullptr, &d), 0);
    const QDomDocument doc = parse(path);
    QCOMPARE(doc.elementsByTagName("Users").size(), 1);
    // Checks the parent too, since an entry placed directly under the root would still be found by
    // its tag name.
    QCOMPARE(doc.elementsByTagName("User").at(0).parentNode().nodeName(), QString("Users"));
    QCOMPARE(doc.elementsByTagName("Device").at(0).parentNode().nodeName(), QString("Devices"));
}

void TestConfigFile::setConfigProperties_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");

    QTest::newRow("serial settings") << "Property"
                                     << "JZKDriverSerialConfig" << true;
    QTest::newRow("unknown name") << "Property"
                                  << "NoSuchProperty" << false;
    // The name exists, but on a Property element. Tag and name must both match before anything is
    // changed.
    QTest::newRow("name of another tag") << "Device"
                                         << "JZKDriverSerialConfig" << false;
}

void TestConfigFile::setConfigProperties()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(bool, written);

    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    const QByteArray before = readAll(path);
    // Returns true even when no element matches, so the result reports the state of the file and
    // not whether a property was found. The comparison below tells the two apart.
    QVERIFY(services.data().setConfigProperties(tag, name, {{"Port", "/dev/ttyUSB0"}, {"Baudrate", "9600"}}));
    QCOMPARE(readAll(path) != before, written);
    if (written) {
        const QDomElement e = elementWith(path, tag, "Name", name);
        QCOMPARE(e.attribute("Port"), QString("/dev/ttyUSB0"));
        QCOMPARE(e.attribute("Baudrate"), QString("9600"));
        // The value in memory is still the one read at the start; the writer changes the file
        // alone.
        QCOMPARE(services.data().serialPort(), QString("/dev/ttyS9")); // takes effect at the next start
    }
}

void TestConfigFile::writerFailures()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    const QByteArray original = readAll(path);
    const ConfigUser carol = user("carol");
    const ConfigUser dave = user("dave");

    // no file to load: failure, and the next call loads again
    QVERIFY(QFile::rename(path, path + ".away"));
    LogCapture log;
    QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &carol, nullptr), -1);
    QVERIFY(!services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "net"}}));
    QVERIFY(log.contains(QtCriticalMsg, "[SharedData]: Cannot open " +
                                            QDir::toNativeSeparators(services.dir()) + "/config.xml"));
    // An element that is never closed: the file opens but does not parse, and that has to be
    // reported like a missing file.
    writeAll(path, "<JZKServices><Users>");
    QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &carol, nullptr), -1);
    // The broken file is removed first because QFile::rename does not replace an existing one.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + ".away", path));

    // loaded, but the file cannot be replaced: failure reported, nothing half written
    QCOMPARE(services.data().updateConfigFile(SharedData::DeleteUser, &dave, nullptr), 0); // loads
    QVERIFY(QFile::rename(path, path + ".away"));
    // A directory in place of the file makes the replacement fail whatever rights the test runs
    // with, which permission bits would not guarantee for root.
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &carol, nullptr), -1);
    QVERIFY(!services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "net"}}));
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(QFile::rename(path + ".away", path));
    // The file that was set aside must be unchanged, so the failed writes touched nothing through
    // another path.
    QCOMPARE(readAll(path), original);

    // the failed edit is not carried into the next write
    QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &dave, nullptr), 0);
    QVERIFY(!elementWith(path, "User", "Username", "dave").isNull());
    // The add of this user failed earlier. If the writers had kept the edited document, the
    // successful write for the other user would bring this one along.
    QVERIFY(elementWith(path, "User", "Username", "carol").isNull());
}

// initialize may add properties after a writer has loaded its copy: the next edit keeps them.
void TestConfigFile::keptDocumentFollowsInitialize()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const QString path = services.path("config.xml");
    // Makes the writers load the configuration, so that a kept copy exists before the file changes
    // underneath it.
    QVERIFY(services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "serial"}}));
    replaceProperty(path, "JZKTimeout", "");
    // The start finds the timeout missing and writes the default of 200 into the file, behind the
    // back of the copy loaded above.
    QVERIFY(services.initialize(true));
    QVERIFY(!elementWith(path, "Property", "Name", "JZKTimeout").isNull());
    // Written from the old copy, the file would still hold the timeout of the fixture; 200 shows
    // that the edit began from the current file.
    QVERIFY(services.data().setConfigProperties("Property", "JZKDriverType", {{"Value", "net"}}));
    QCOMPARE(elementWith(path, "Property", "Name", "JZKTimeout").attribute("Value"), QString("200"));
    QCOMPARE(elementWith(path, "Property", "Name", "JZKDriverType").attribute("Value"), QString("net"));
}

void TestConfigFile::concurrentEditsAllLand()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // Made once with a single iteration and shared by the threads, so deriving keys takes next to
    // no time.
    const QString digest = PasswordDigest::make("pw", 1);
    std::vector<std::thread> threads;
    QAtomicInt failures;
    for (int t = 0; t < 8; ++t) {
        // The index t is captured by value because the loop goes on changing it while the threads
        // start; everything else is shared by reference.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                ConfigUser u = user(QString("u%1_%2").arg(t).arg(i));
                u.password = digest;
                // Failures are counted in an atomic and compared after the join, since a QCOMPARE
                // inside a thread would return from the lambda alone.
                if (services.data().updateConfigFile(SharedData::AddUser, &u, nullptr) != 0)
                    failures.ref();
            }
        });
    }
    // All threads must have ended before the counter and the file are read, and before services
    // goes out of scope.
    for (auto &t : threads)
        t.join();
    QCOMPARE(failures.loadRelaxed(), 0);
    // Two users come from the fixture and 8 * 5 = 40 are added under distinct names. An edit based
    // on an outdated copy would lose one and lower the count.
    QCOMPARE(elements(services.path("config.xml"), "User").size(), 2 + 40);
}

// The file replaced between the store's read and its write (while the digests are made): the
// replacement is what the store writes over, never the file it read first.
void TestConfigFile::storeKeepsAFileReplacedMeanwhile_data()
{
    // Covers both ways of holding an outdated document: one read during the store itself, and one
    // left from an earlier call of a writer.
    QTest::addColumn<bool>("keptBefore"); // a writer had read the file before it was replaced
    QTest::newRow("read by the store") << false;
    QTest::newRow("kept from an earlier edit") << true;
}

void TestConfigFile::storeKeepsAFileReplacedMeanwhile()
{
    QFETCH(bool, keptBefore);
    ServicesHarness services;
    QVERIFY(services.initialize(true));
    const QString path = services.path("config.xml");
    QByteArray replacement = readAll(path);
    // The added user has a clear password, so it can be checked both that the entry survived and
    // that it was converted.
    replacement.replace("</Users>", "<User Username=\"mario\" Password=\"oregano\" Name=\"Mario\" "
                                    "Language=\"it-it\" UserLevel=\"2\"/></Users>");
    // Guards the setup: without a Users element to match, the replacement would equal the present
    // file and the test would prove nothing.
    QVERIFY(replacement.contains("mario"));
    if (keptBefore) {
        // Loads the writers' copy without writing (no such property).
        QVERIFY(services.data().setConfigProperties("Property", "NoSuchProperty", {{"Value", "x"}}));
        // The file is already a different one when the store begins, so the kept copy is out of
        // date from the start.
        replaceFile(path, replacement);
    }

    LogCapture log;
    {
        // The message marks the point after the read and before the write. The inner block ends
        // the object's life, and with it the hook, before the results are checked.
        const OnMessage meanwhile("[SharedData]: Storing the users' passwords in digest form",
                                  [&] { replaceFile(path, replacement); });
        QVERIFY(services.data().storePasswordDigests());
    }
    const QDomElement mario = elementWith(path, "User", "Username", "mario");
    QVERIFY(!mario.isNull());
    // Succeeds only if the replacement was read again and its new user converted; a store from the
    // first read would have dropped him.
    QVERIFY(PasswordDigest::verify(mario.attribute("Password"), "oregano"));
    QVERIFY(
        PasswordDigest::verify(elementWith(path, "User", "Username", "root").attribute("Password"), "kelp"));
    QVERIFY(!readAll(path).contains("\"oregano\""));
    QVERIFY(!readAll(path).contains("\"kelp\""));
    // The warning proves that the change was noticed and that the result is not owed to lucky
    // timing.
    QVERIFY(log.contains(QtWarningMsg, QString("[SharedData]: %1 changed since it was read: it is read again")
                                           .arg(QDir::toNativeSeparators(path))));
}

// What the start writes into the configuration (digests, session ids, added properties) is the
// owner's alone, and a link in its place is replaced, its target left as it was.
void TestConfigFile::writtenFileIsTheOwners_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("linked");
    QTest::newRow("digests stored, file open to others") << "store" << false;
    QTest::newRow("digests stored, file a link") << "store" << true;
    QTest::newRow("properties added, file open to others") << "initialize" << false;
    QTest::newRow("properties added, file a link") << "initialize" << true;
    QTest::newRow("user added, file open to others") << "edit" << false;
}

void TestConfigFile::writtenFileIsTheOwners()
{
    QFETCH(QString, writer);
    QFETCH(bool, linked);
    // With umask 022 a newly created file would normally get mode 0644, so the 0600 expected at
    // the end has to be set by the writer itself.
    const Umask permissive(022);
    ServicesHarness services;
    const QString path = services.path("config.xml");
    // The missing property gives the start something to write; in the other rows initialize must
    // leave the file untouched.
    if (writer == "initialize")
        replaceProperty(path, "JZKTimeout", ""); // added back by the start
    // Taken after the property was removed, so it is the exact content that a link target must
    // still have at the end.
    const QByteArray original = readAll(path);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("shared-config.xml");
    if (linked) {
        writeAll(target, original);
        // The file must go before the link is made, because QFile::link does not replace an
        // existing file.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(target, path));
    }
    // chmod follows a link, so the mode is set on the real file in either case. That gives the
    // writer a file readable by others as its starting point.
    QVERIFY(::chmod(QFile::encodeName(linked ? target : path).constData(), 0644) == 0);

    QVERIFY(services.initialize(true));
    // Separates the start from the writers: the content may differ here in the initialize rows
    // alone, so a later change is the writer's doing.
    QCOMPARE(readAll(path) == original, writer != "initialize");
    if (writer == "store") {
        QVERIFY(services.data().storePasswordDigests());
    } else if (writer == "edit") {
        const ConfigUser carol = user("carol");
        QCOMPARE(services.data().updateConfigFile(SharedData::AddUser, &carol, nullptr), 0);
    }
    if (linked) {
        // Writing through the link would change the target, and tightening the mode through it
        // would show in the line below.
        QCOMPARE(readAll(target), original);
        QCOMPARE(modeOf(target) & 07777, mode_t(0644));
    }
    // Expects a regular file in place of the link, readable and writable by its owner alone.
    QVERIFY(S_ISREG(modeOf(path)));
    QCOMPARE(modeOf(path) & 07777, mode_t(0600));
    QVERIFY(readAll(path) != original);
    // The listing includes hidden and system entries, so a temporary file left beside the
    // configuration would be found.
    QCOMPARE(QDir(services.dir()).entryList({"config.xml*"}, QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"config.xml"});
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
