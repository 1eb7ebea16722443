// The services data object: start-up order and failure paths, the catalogue lists and
// lookups, the XML file routines, time stamps and the current-instance guard.
#include "jzkclass.h"
#include "jzkitem.h"
#include "jzkmapping.h"
#include "jzkstateitem.h"
#include "logcapture.h"
#include "servicesharness.h"
#include "shareddata.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

namespace {

// The macro has to be a string literal, as it is joined with the folder name at compile time.
const QString Fixture = QStringLiteral(JZK_TEST_DATA_DIR "/basic");

// A missing file and an empty one both give an empty array. The comparison before and after a
// start relies on this when the configuration was removed.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open ends only this helper, with the calling test marked as failed. The file is flushed
// and closed when f goes out of scope.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Drops the Property element of that name from a configuration file.
void removeProperty(const QString &path, const QString &name)
{
    QByteArray bytes = readAll(path);
    // The search works on the text, not on a parsed document, so the rest of the file stays byte
    // for byte the same. It needs Name as the first attribute, in double quotes, and an element
    // that closes with "/>".
    const int at = bytes.indexOf("<Property Name=\"" + name.toUtf8() + "\"");
    // Stops before the removal when the property is not there; a position of -1 would cut out the
    // wrong bytes.
    QVERIFY(at >= 0);
    // The length runs from the start of the element to the end of its "/>", whose two characters
    // are the + 2.
    bytes.remove(at, bytes.indexOf("/>", at) + 2 - at);
    writeAll(path, bytes);
}

} // namespace

// The tests that start the services build their own harness, so a configuration damaged in one
// does not reach the next.
class TestSharedData : public QObject
{
    Q_OBJECT

private slots:
    void initializeOutcomes_data();
    void initializeOutcomes();
    void initializeOrder();
    void nonNumericWebPortKeepsValue();

    void lookups_data();
    void lookups();
    void listCopies();
    void classTable();
    void firstGateStatesOnly();
    void controlItems();
    void mappingForwards();
    void secondReadKeepsHandedOutItems();

    void xmlRoundTrip();
    void readXmlRootFailures_data();
    void readXmlRootFailures();
    void fileTimestamp();
    void version();
    void scopeInstallsAndRestores();
};

// The rows combine the state of the configuration with that of the catalogue. Besides the result
// they say how far the start got: whether the catalogue was loaded, whether the configuration was
// written back, and which timeout was in force at the end.
void TestSharedData::initializeOutcomes_data()
{
    QTest::addColumn<QString>("config");    // complete, missingOne, absent, broken
    QTest::addColumn<QString>("catalogue"); // ok, absent, broken
    QTest::addColumn<bool>("initOnly");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("catalogueLoaded");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<int>("settingTimeout");
    QTest::addColumn<QString>("message");

    // With a complete configuration and initOnly set, the catalogue is not read at all, and the
    // timeout is the 1010 of the file.
    QTest::newRow("complete, config only")
        << "complete"
        << "ok" << true << true << false << false << 1010
        << "[SharedData]: SharedData.initialize(): parsing only config.xml";
    QTest::newRow("complete, full") << "complete"
                                    << "ok" << false << true << true << false << 1010
                                    << "[SharedData]: Init ENDED";
    // A missing property needs its default from the catalogue, so the catalogue is loaded although
    // only the configuration was asked for. The timeout becomes 1000 and the configuration is
    // rewritten.
    QTest::newRow("one missing, config only asked")
        << "missingOne"
        << "ok" << true << true << true << true << 1000
        << "[SharedData]: SharedData.initialize(): basic elements not found";
    QTest::newRow("one missing, full")
        << "missingOne"
        << "ok" << false << true << true << true << 1000
        << "[SharedData]: SharedData.initialize(): set SettingTimeout to default";
    // Without a readable configuration the start fails at once: the timeout stays 0 and the
    // catalogue is not loaded, although it is in order.
    QTest::newRow("no configuration")
        << "absent"
        << "ok" << false << false << false << false << 0 << "[SharedData]: Cannot open %1/config.xml";
    QTest::newRow("broken configuration") << "broken"
                                          << "ok" << false << false << false << false << 0
                                          << "[SharedData]: Cannot get dom element for %1/config.xml";
    // The properties are read before the catalogue, so the 1010 is already in place when the start
    // fails.
    QTest::newRow("complete, no catalogue")
        << "complete"
        << "absent" << false << false << false << false << 1010 << "[SharedData]: Cannot open %1/data.xml";
    // Here even a start with initOnly fails, because the default for the missing property cannot
    // be fetched. The timeout stays 0 and the configuration is left as it was.
    QTest::newRow("one missing, no catalogue")
        << "missingOne"
        << "absent" << true << false << false << false << 0 << "[SharedData]: Cannot open %1/data.xml";
    QTest::newRow("one missing, broken catalogue") << "missingOne"
                                                   << "broken" << false << false << false << false << 0
                                                   << "[SharedData]: Cannot get dom element for %1/data.xml";
}

void TestSharedData::initializeOutcomes()
{
    QFETCH(QString, config);
    QFETCH(QString, catalogue);
    QFETCH(bool, initOnly);
    QFETCH(bool, result);
    QFETCH(bool, catalogueLoaded);
    QFETCH(bool, rewritten);
    QFETCH(int, settingTimeout);
    QFETCH(QString, message);

    ServicesHarness services(Fixture);
    QVERIFY(services.isValid());
    const QString configPath = services.path("config.xml");
    // The property removed is the one behind settingTimeout, so that the row can tell a value from
    // the file (1010) from the default (1000).
    if (config == "missingOne")
        removeProperty(configPath, "GetSettingTimeout");
    else if (config == "absent")
        QFile::remove(configPath);
    else if (config == "broken")
        writeAll(configPath, "<JZKServices><Properties>");
    if (catalogue == "absent")
        QFile::remove(services.path("data.xml"));
    else if (catalogue == "broken")
        writeAll(services.path("data.xml"), "<JZKServices><GateCommands></JZKServices>");
    // Taken after the damage was done, so that a difference later on can only come from
    // initialize().
    const QByteArray before = readAll(configPath);

    // Started after the preparation, because the first captured text must be the start message of
    // initialize().
    LogCapture log;
    QCOMPARE(services.initialize(initOnly), result);
    QCOMPARE(log.texts().value(0), QString("[SharedData]: Init STARTED"));
    // The %1 of a row stands for the folder of this harness, which is known only now. The message
    // must occur exactly once; on failure the whole log is printed.
    QVERIFY2(log.count(message.arg(services.dir())) == 1, qPrintable(log.texts().join('\n')));
    // The end message belongs to a full load. A start that read only the configuration succeeds
    // without it.
    QCOMPARE(log.count("[SharedData]: Init ENDED"), result && catalogueLoaded ? 1 : 0);
    QCOMPARE(services.data().commands().size(), catalogueLoaded ? 4 : 0);
    // The command map comes from the catalogue as well, so it must be present exactly when the
    // commands are.
    QCOMPARE(services.data().commandMap(2) != nullptr, catalogueLoaded);
    QCOMPARE(readAll(configPath) != before, rewritten);
    QCOMPARE(services.data().settingTimeout, settingTimeout);
    // The default has to reach the file too, or the next start would find the property missing
    // again.
    if (rewritten)
        QVERIFY(readAll(configPath).contains("<Property Name=\"GetSettingTimeout\" Value=\"1000\"/>"));
}

void TestSharedData::initializeOrder()
{
    ServicesHarness services(Fixture);
    // One property is taken out so that the search for defaults takes part in the order as well.
    removeProperty(services.path("config.xml"), "AppTitle");
    LogCapture log;
    QVERIFY(services.initialize(false));
    // The defaults must be settled before the lists are filled, and the mapping comes last, after
    // commands, states and classes.
    QVERIFY2(log.inOrder({"[SharedData]: Init STARTED", "[SharedData]: Initializing properties",
                          "[SharedData]: SharedData.initialize(): basic elements not found",
                          "[SharedData]: SharedData.initialize(): try look for in data.xml...",
                          "[SharedData]: SharedData.initialize(): set AppTitle to default",
                          "[SharedData]: Initializing commands", "[SharedData]: Initializing Operating Modes",
                          "[SharedData]: Initializing automations states",
                          "[SharedData]: Initializing automations errors",
                          "[SharedData]: Initializing allowed languages",
                          "[SharedData]: Initializing automations classes",
                          "[SharedData]: Initializing mapping", "[SharedData]: Init ENDED"}),
             qPrintable(log.texts().join('\n')));
}

void TestSharedData::nonNumericWebPortKeepsValue()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(true));
    QCOMPARE(services.data().webServicePort(), 9100);
    QByteArray bytes = readAll(services.path("config.xml"));
    // "90a0" begins with digits but is not a number as a whole. It must be refused entirely, not
    // read as 90.
    bytes.replace("Value=\"9100\"", "Value=\"90a0\"");
    writeAll(services.path("config.xml"), bytes);
    QVERIFY(services.initialize(true));
    // The start still succeeds, and the object keeps the 9100 from its first read.
    QCOMPARE(services.data().webServicePort(), 9100);

    // A new object has no earlier port to keep, so the same file leaves it at its initial 9000. No
    // catalogue name is set, as a complete configuration with initOnly does not need one.
    SharedData fresh;
    fresh.setDir(services.dir());
    fresh.setConfigFileName("config.xml");
    QVERIFY(fresh.initialize(true));
    QCOMPARE(fresh.webServicePort(), 9000);
}

// Keys are held as text so that lookups by id and by name fit into one table. An empty expected
// name means that nothing may be found.
void TestSharedData::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // name of the item found, empty for none

    QTest::newRow("command by id") << "command"
                                   << "2"
                                   << "open";
    // The catalogue has more than one command with id 128; the lookup returns the first.
    QTest::newRow("first of equal command ids") << "command"
                                                << "128"
                                                << "nop";
    QTest::newRow("unknown command") << "command"
                                     << "200"
                                     << "";
    QTest::newRow("command by name") << "commandByName"
                                     << "close"
                                     << "close";
    QTest::newRow("command names are case-sensitive") << "commandByName"
                                                      << "Open"
                                                      << "";
    // An empty name must find nothing rather than match some item that lacks a name.
    QTest::newRow("empty command name") << "commandByName"
                                        << ""
                                        << "";
    QTest::newRow("op mode by id") << "opMode"
                                   << "6"
                                   << "manual";
    QTest::newRow("op mode by name") << "opModeByName"
                                     << "automatic"
                                     << "automatic";
    QTest::newRow("gate state") << "gateState"
                                << "1"
                                << "opened";
    // The id 99 belongs to a state defined inside a class, and such states must not appear in the
    // general list.
    QTest::newRow("class-level gate state") << "gateState"
                                            << "99"
                                            << "";
    QTest::newRow("gate state by name") << "gateStateByName"
                                        << "closed"
                                        << "closed";
    QTest::newRow("gate error") << "gateError"
                                << "1"
                                << "motor";
    // Id 0 is a gate state, so this row would fail if states and errors shared one list.
    QTest::newRow("state id is not an error id") << "gateError"
                                                 << "0"
                                                 << "";
    QTest::newRow("language") << "language"
                              << "5"
                              << "de-de";
    QTest::newRow("language by code") << "languageByCode"
                                      << "de-de"
                                      << "de-de";
    QTest::newRow("language code") << "languageCode"
                                   << "3"
                                   << "ru-ru";
    QTest::newRow("language code of unknown id") << "languageCode"
                                                 << "9"
                                                 << "";
}

void TestSharedData::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const SharedData &d = services.data();
    // For lookups by name this conversion gives 0, which is harmless because those branches do not
    // use id.
    const quint8 id = static_cast<quint8>(key.toInt());
    // Turns a null result into an empty name, the same form in which the rows say that nothing is
    // expected.
    const auto nameOf = [](const JZKItem *item) { return item ? item->name() : QString(); };
    QString found;
    bool exists = false;
    if (lookup == "command") {
        found = nameOf(d.command(id));
        // Where the data object also has a yes-or-no question for the id, it is asked separately,
        // so that the two answers are checked against each other. The other branches derive exists
        // from the name found.
        exists = d.gateCommandExists(id);
    } else if (lookup == "commandByName") {
        found = nameOf(d.commandByName(key));
        exists = !found.isEmpty();
    } else if (lookup == "opMode") {
        found = nameOf(d.opMode(id));
        exists = d.opModeExists(id);
    } else if (lookup == "opModeByName") {
        found = nameOf(d.opModeByName(key));
        exists = !found.isEmpty();
    } else if (lookup == "gateState") {
        found = nameOf(d.gateState(id));
        exists = d.gateStateExists(id);
    } else if (lookup == "gateStateByName") {
        found = nameOf(d.gateStateByName(key));
        exists = !found.isEmpty();
    } else if (lookup == "gateError") {
        found = nameOf(d.gateError(id));
        exists = !found.isEmpty();
    } else if (lookup == "language") {
        found = nameOf(d.language(id));
        exists = d.languageExists(id);
    } else if (lookup == "languageByCode") {
        found = nameOf(d.languageByCode(key));
        exists = !found.isEmpty();
    } else {
        // This lookup returns the code itself and not an item. An unknown id gives an empty
        // string.
        found = d.languageCode(id);
        exists = !found.isEmpty();
    }
    QCOMPARE(found, expected);
    QCOMPARE(exists, !expected.isEmpty());
}

void TestSharedData::listCopies()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // The list is the caller's own, but the pointers in it are the catalogue's items: the first is
    // the same object that command(2) returns.
    QList<JZKItem *> commands = services.data().commands();
    QCOMPARE(commands.size(), 4);
    QCOMPARE(commands.first(), services.data().command(2));
    // Clearing the returned list must not empty the catalogue, which still has its four commands
    // afterwards.
    commands.clear();
    QCOMPARE(services.data().commands().size(), 4);
    QCOMPARE(services.data().opModes().size(), 2);
    QCOMPARE(services.data().gateStates().size(), 2);
    QCOMPARE(services.data().languageByCode("de-de")->id(), 5);
}

void TestSharedData::classTable()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const SharedData &d = services.data();

    QList<SharedData::ClassKey> keys;
    d.classKeys(keys);
    // Sorted first, so that the test does not depend on the order in which the table hands out its
    // keys.
    std::sort(keys.begin(), keys.end());
    // the class without a description is filed under id 0 and "undefined"
    const QList<SharedData::ClassKey> expected{{0, "undefined"}, {1, "kora1"}, {1, "kora2"}};
    QCOMPARE(keys, expected);

    // The caller owns the clone, hence the smart pointer.
    std::unique_ptr<JZKClass> kora1(d.cloneClass(1, "kora1"));
    QVERIFY(kora1);
    // The key is "kora1" while the class is named "Kora1". The two checks below show that a key in
    // another case, or one with another id, gives null.
    QCOMPARE(kora1->name(), QString("Kora1"));
    QVERIFY(!d.cloneClass(1, "Kora1"));
    QVERIFY(!d.cloneClass(2, "kora1"));

    // This class shares the id 1 with the one before, so the second part of the key has to tell
    // them apart.
    std::unique_ptr<JZKClass> kora2(d.cloneClass(1, "kora2"));
    QCOMPARE(kora2->descriptionText(), QString("second"));
    std::unique_ptr<JZKClass> again(d.cloneClass(1, "kora2"));
    // Two requests for one key give two objects. A caller can change or delete its own without
    // touching another's.
    QVERIFY(again.get() != kora2.get());
}

void TestSharedData::firstGateStatesOnly()
{
    ServicesHarness services(Fixture);
    // The first GateStates element is empty and the second has an entry. If the entries of all
    // such elements were gathered, state 1 would turn up below.
    writeAll(services.path("states.xml"),
             "<JZKServices><GateStates/><GateStates><GateState Id=\"1\" Name=\"opened\"/></GateStates>"
             "<GateErrors><GateError Id=\"4\" Name=\"late\"/></GateErrors></JZKServices>");
    // The names are set on the data object directly, to put states.xml in the place of the usual
    // catalogue.
    services.data().setDir(services.dir());
    services.data().setConfigFileName("config.xml");
    services.data().setDataFileName("states.xml");
    QVERIFY(services.data().initialize(false));
    QVERIFY(services.data().gateStates().isEmpty());
    QVERIFY(!services.data().gateStateExists(1));
    // The empty states element does not stop the rest: the errors after it are still read.
    QCOMPARE(services.data().gateError(4)->name(), QString("late"));
    // Sections that the catalogue lacks leave empty lists and do not make the start fail.
    QVERIFY(services.data().commands().isEmpty());
}

void TestSharedData::controlItems()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    const SharedData &d = services.data();
    QCOMPARE(d.controlItemElement(229).attribute("Type"), QString("combo"));
    QCOMPARE(d.controlItemElement(1).attribute("Type"), QString("switch"));
    // An id without a definition gives a null element, which callers can test with isNull().
    QVERIFY(d.controlItemElement(4).isNull());
    QCOMPARE(d.controlItemElements().size(), 3);
}

void TestSharedData::mappingForwards()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    QVERIFY(services.data().commandMap(2));
    QCOMPARE(services.data().commandMap(2)->outputs().size(), 1);
    // Ids without a mapping give null for commands, gate states and registers alike.
    QVERIFY(!services.data().commandMap(3));
    QVERIFY(!services.data().gateStateMap(1));
    QVERIFY(!services.data().registerMap(1));
}

// A restart whose configuration lacks a property reads the catalogue again; the items handed
// out by the first read must stay usable (request threads may still hold them).
void TestSharedData::secondReadKeepsHandedOutItems()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // These pointers are kept across the second read on purpose; the checks at the end use them
    // again.
    JZKItem *open = services.data().command(2);
    JZKStateItem *closed = services.data().gateState(0);
    QList<JZKItem *> modes = services.data().opModes();

    // The missing property makes the next start read the catalogue although it asks for the
    // configuration only.
    removeProperty(services.path("config.xml"), "JZKTimeout");
    QVERIFY(services.initialize(true));
    QCOMPARE(services.data().commands().size(), 4); // emptied before the second fill
    // Each of these calls goes through a pointer from the first read. If the second fill deleted
    // the old items, they would touch freed memory.
    QCOMPARE(open->name(), QString("open"));
    QCOMPARE(closed->statusCategory(), 1);
    QCOMPARE(modes.at(1)->name(), QString("manual"));
    QVERIFY(services.data().command(2));
}

void TestSharedData::xmlRoundTrip()
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.xml");
    const QString out = dir.filePath("out.xml");
    // The input has what a round trip could lose or change: a byte order mark, a comment before
    // the root, attributes out of order, escaped characters, an empty element and nested ones. The
    // "<" after \xBF also ends that hex escape.
    writeAll(in,
             "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- outside -->\n<Root b=\"2\" a=\"x &amp; &quot;y&quot;\">"
             "<!-- inside --><Empty/><Text>a &lt; b</Text><Group><Leaf/></Group></Root>\n");
    QDomElement root;
    QVERIFY(SharedData::readXmlRoot(in, root));
    QCOMPARE(root.tagName(), QString("Root"));
    QVERIFY(SharedData::writeXmlRoot(out, root));
    // The file starts with a fresh declaration and has no byte order mark. The comment outside the
    // root is gone, since only the root is passed on. Attributes are sorted by name, each level is
    // indented by one space, and an element that holds text stays on one line so that its text
    // does not change.
    QCOMPARE(readAll(out), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<Root a=\"x &amp; &quot;y&quot;\" b=\"2\">\n"
                                      " <!-- inside -->\n"
                                      " <Empty/>\n"
                                      " <Text>a &lt; b</Text>\n"
                                      " <Group>\n"
                                      "  <Leaf/>\n"
                                      " </Group>\n"
                                      "</Root>\n"));

    LogCapture log;
    // Missing folders are not created on the way; the write returns false and logs a critical
    // message with the path.
    QVERIFY(!SharedData::writeXmlRoot(dir.filePath("no/such/dir/out.xml"), root));
    QVERIFY(log.contains(QtCriticalMsg, "[SharedData]: Cannot open " + dir.filePath("no/such/dir/out.xml")));
}

void TestSharedData::readXmlRootFailures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "[SharedData]: Cannot open %1";
    QTest::newRow("not closed") << QByteArray("<a><b></a>") << "[SharedData]: Cannot get dom element for %1";
    // A declaration alone is not enough, as there is no root element to return.
    QTest::newRow("no element") << QByteArray("<?xml version='1.0'?>")
                                << "[SharedData]: Cannot get dom element for %1";
    // The length is given because the text starts with a zero byte, at which the array would
    // otherwise end: two control bytes and seven letters make 9. An empty array would mean "no
    // file" in this table.
    QTest::newRow("not xml") << QByteArray("\x00\x01garbage", 9)
                             << "[SharedData]: Cannot get dom element for %1";
}

void TestSharedData::readXmlRootFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.xml");
    if (!content.isEmpty())
        writeAll(path, content);
    LogCapture log;
    QDomElement root;
    QVERIFY(!SharedData::readXmlRoot(path, root));
    // After a failure the caller's element must still be null, so nothing half read can be used by
    // mistake.
    QVERIFY(root.isNull());
    QVERIFY(log.contains(QtCriticalMsg, message.arg(path)));
}

void TestSharedData::fileTimestamp()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("images"));
    const QString file = dir.filePath("images/kora1_0.png");
    writeAll(file, "png");
    // The 123 milliseconds at the end show that the stamp is not cut to whole seconds.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1500000000123, Qt::UTC);
    QFile f(file);
    // setFileTime() works only on an open file. It is closed before the stamp is read, so that
    // nothing later changes the time.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();

    SharedData data;
    data.setDir(dir.path());
    QCOMPARE(data.fileTimestamp("images/kora1_0.png"), QString("1500000000123"));
    // A leading slash still means a path below the data folder, not one from the root of the file
    // system.
    QCOMPARE(data.fileTimestamp("/images/kora1_0.png"), QString("1500000000123"));
    // A missing file gives a string of zeros, not an empty one, so the caller gets digits in
    // either case.
    QCOMPARE(data.fileTimestamp("images/none.png"), QString("000000000000000000"));
}

void TestSharedData::version()
{
    QCOMPARE(SharedData::versionString(), QString("2.3.2"));
    // The number holds one byte for each part, the major one highest: 2 * 65536 + 3 * 256 + 2 =
    // 0x020302. Later versions therefore compare as larger numbers.
    QCOMPARE(SharedData::versionNumber(), 0x020302u);
}

void TestSharedData::scopeInstallsAndRestores()
{
    // Remembered before any scope is opened, to check at the end that the same object is back in
    // place.
    SharedData *program = &SharedData::instance();
    // Both objects are declared outside the blocks, so they outlive the scopes that install them.
    SharedData outer;
    SharedData inner;
    {
        SharedData::Scope a(&outer);
        QCOMPARE(&SharedData::instance(), &outer);
        {
            SharedData::Scope b(&inner);
            QCOMPARE(&SharedData::instance(), &inner);
        }
        // Leaving the inner block brings back the object that was current before it, not the
        // program's own. Nested scopes thus have to end in reverse order, which the braces ensure.
        QCOMPARE(&SharedData::instance(), &outer);
    }
    QCOMPARE(&SharedData::instance(), program);
}

QTEST_GUILESS_MAIN(TestSharedData)
#include "tst_shareddata.moc"
