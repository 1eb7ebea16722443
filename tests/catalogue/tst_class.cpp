// Board types: parsing of the class element, access tests by level mask, inputs and outputs,
// register lookups, gate-state order and deep copies.
#include "jzkclass.h"
#include "jzkcontrolitem.h"
#include "jzkfeatures.h"
#include "jzkregister.h"
#include "logcapture.h"
#include "tst_class_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks JZKClass by building it from short inline XML and comparing what its accessors answer.
// classFrom wraps the given children and attributes in a root element, parses it through
// xmlElement and returns an owned object, so a test spells out just the elements it is about.
// initTestCase must have loaded the fixture catalogue first, because texts such as {Text000} and
// control item ids resolve through it. In the level masks used here bit 1 is admin, 2 service, 4
// installer and 8 user, and 0xFF asks for any level.
std::unique_ptr<JZKClass> classFrom(const QByteArray &children,
                                    const QByteArray &attributes = "Id='1' Name='Kora1' Description='{Text000}'")
{
    return std::unique_ptr<JZKClass>(new JZKClass(xmlElement("<JZKClass " + attributes + ">" + children + "</JZKClass>")));
}

// Id 1 appears in both lists with different MapTo values, 4 and 7, so a lookup in the wrong list
// shows up. The other entries cover an absent level, a level wider than one byte, a level that is
// no number and an id above 255.
const QByteArray Commands =
    "<AllowedCommands>"
    "<Command Id='2' UserLevel='0x0F' Description='{Text101}'/>"
    "<Command Id='1' UserLevel='0x07' MapTo='4'/>"
    "<Command Id='133' UserLevel='0x01'/>"
    "<Command Id='135'/>"
    "<Command Id='9' UserLevel='0x0507'/>"
    "<Command Id='130' UserLevel='zz'/>"
    "<!-- a comment is no command -->"
    "<Command Id='300' UserLevel='0x02'/>"
    "</AllowedCommands>"
    "<AllowedGenericCommands><Command Id='1' UserLevel='0x04' MapTo='7'/><Command Id='3' UserLevel='0x01'/></AllowedGenericCommands>";

} // namespace

// Qt Test finds the tests through the private slots and pairs each name with the slot of the same
// name ending in _data, so a test function has to be declared here to run.
class TestClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void invalidDefinition_data();
    void invalidDefinition();
    void definition();
    void commands_data();
    void commands();
    void commandMapTo();
    void elementWithoutIdReusesLastId();
    void hasCommands();
    void opModes_data();
    void opModes();
    void repeatedFeatureIsIgnored();
    void featureAccess_data();
    void featureAccess();
    void digitalInputs();
    void analogInputs();
    void outputs();
    void gateStatesAscending();
    void registerLookups();
    void anyRegisterReadable_data();
    void anyRegisterReadable();
    void imageName();
    void cloneSharesNothing();

private:
    // Has to stay alive while tests run, since the control items and translated texts come from
    // its SharedData.
    std::unique_ptr<CatalogueFixture> m_fixture;
};

void TestClass::initTestCase()
{
    // Loaded in initTestCase so that a failure stops the run: Qt Test executes no test function
    // after a failed initTestCase.
    m_fixture.reset(new CatalogueFixture(fixtureControlItems()));
    QVERIFY(m_fixture->isLoaded());
}

// Each row leaves out one of Description, Id and Name, which shows that the three are required
// independently of each other.
void TestClass::invalidDefinition_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::newRow("no Description") << QByteArray("Id='4' Name='barro1'");
    QTest::newRow("no Id") << QByteArray("Name='barro1' Description='{Text003}'");
    QTest::newRow("no Name") << QByteArray("Id='4' Description='{Text003}'");
}

void TestClass::invalidDefinition()
{
    QFETCH(QByteArray, attributes);
    // The capture must exist before the object does, because the message is logged while the
    // constructor parses.
    LogCapture log;
    // The children are well formed on purpose: commands or a register group in the result would
    // mean that parsing went on after the attributes were refused.
    const auto c = classFrom(Commands + "<RegisterGroup Name='a'><Register Id='1'/></RegisterGroup>", attributes);
    const QStringList texts = log.texts();
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &t) {
        return t.startsWith("[JZKClass]: Invalid class definition: ");
    }));
    // A refused definition still yields a usable object, with id 0, placeholder texts and empty
    // lists, so callers get no null to handle.
    QCOMPARE(c->id(), 0);
    QCOMPARE(c->name(), QString("undefined"));
    QCOMPARE(c->description(1), QString("Undefined class"));
    QVERIFY(!c->hasCommands(0xFF));
    QCOMPARE(c->registerGroupCount(), 0);
    QCOMPARE(c->versionMax(), 255);
}

void TestClass::definition()
{
    // VersionMax is present but not a number, and BoardId is a child element that must not disturb
    // the attributes.
    const auto c = classFrom("<BoardId>ignored</BoardId>", "Id='32' Name='Ruota2' Description='{Text005}' VersionMin='2' VersionMax='x'");
    QCOMPARE(c->id(), 32);
    QCOMPARE(c->name(), QString("Ruota2"));
    QCOMPARE(c->lowerName(), QString("ruota2"));
    QCOMPARE(c->description(1), QString("Turnstiles"));
    // The argument is a language id of the fixture catalogue, where 1 is en-us and 5 is de-de.
    QCOMPARE(c->description(5), QString("Drehkreuze"));
    QCOMPARE(c->versionMin(), 2);
    // An unreadable VersionMax becomes 0, while an absent one becomes 255 as invalidDefinition
    // shows.
    QCOMPARE(c->versionMax(), 0);
    QVERIFY(!c->hasIODevices());
    QVERIFY(!c->boardUsers() && !c->password() && !c->timers() && !c->fwUpgrade() && !c->safetyInputs() && !c->commandInputs());
}

// A command is allowed when its level and the mask share a bit: 0x07 & 4 is 4, so the installer
// passes, while 0x07 & 8 is 0 and the user is refused.
void TestClass::commands_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("0x07 admin") << 1 << 1 << true;
    QTest::newRow("0x07 service") << 1 << 2 << true;
    QTest::newRow("0x07 installer") << 1 << 4 << true;
    QTest::newRow("0x07 user") << 1 << 8 << false;
    // A command listed without UserLevel is open, which is the opposite of one whose level cannot
    // be read.
    QTest::newRow("absent level, user") << 135 << 8 << true;
    QTest::newRow("admin only, service") << 133 << 2 << false;
    // Just the low byte counts: 0x0507 becomes 0x07, which has the admin bit but not the user bit.
    QTest::newRow("0x0507 keeps low byte, admin") << 9 << 1 << true;
    QTest::newRow("0x0507 keeps low byte, user") << 9 << 8 << false;
    QTest::newRow("malformed level refuses") << 130 << 1 << false;
    // A level that does not parse refuses even the any-level mask, so a typing error in the
    // catalogue closes the command.
    QTest::newRow("malformed level refuses any") << 130 << 0xFF << false;
    // The entry has Id 300, and 300 - 256 = 44 is the id it is found under.
    QTest::newRow("id keeps low 8 bits") << 44 << 2 << true;
    QTest::newRow("unlisted") << 5 << 1 << false;
}

void TestClass::commands()
{
    QFETCH(int, id);
    QFETCH(int, mask);
    const auto c = classFrom(Commands);
    QTEST(c->commandAllowed(quint8(id), quint8(mask)), "allowed");
}

void TestClass::commandMapTo()
{
    const auto c = classFrom(Commands);
    // The result tells three cases apart: the mapped id, -1 for a command listed without MapTo,
    // and 0 for one that is not listed.
    QCOMPARE(c->commandMapTo(1), 4);
    QCOMPARE(c->commandMapTo(2), -1);  // listed without MapTo
    QCOMPARE(c->commandMapTo(5), 0);   // not listed
    QCOMPARE(c->commandDescription(2, 1), QString("Open"));
    QCOMPARE(c->commandDescription(2, 0), QString("Apertura"));
    QCOMPARE(c->commandDescription(5, 1), QString());
    // Unlike commandMapTo, the generic lookup also takes a mask and gives -1 for each kind of
    // miss: unlisted, listed without MapTo, or refused by level, as with 0x04 & 1.
    QCOMPARE(c->genericCommandMapTo(1, 0xFF), 7);
    QCOMPARE(c->genericCommandMapTo(1, 4), 7);
    QCOMPARE(c->genericCommandMapTo(1, 1), -1);
    QCOMPARE(c->genericCommandMapTo(3, 0xFF), -1); // listed without MapTo
    QCOMPARE(c->genericCommandMapTo(2, 0xFF), -1); // not a generic command
}

void TestClass::elementWithoutIdReusesLastId()
{
    // The id carries over from element to element and starts at 0. The first command is therefore
    // stored as 0, the second as 5, and the third falls on 5 again, replacing level 0x01 with 0x04
    // and adding MapTo 3. The operating modes follow the same rule with id 6.
    const auto c = classFrom("<AllowedCommands><Command UserLevel='0x08'/><Command Id='5' UserLevel='0x01'/>"
                             "<Command UserLevel='0x04' MapTo='3'/></AllowedCommands>"
                             "<AllowedOpModes><OpMode Id='6' UserLevel='0x01'/><OpMode UserLevel='0x08'/></AllowedOpModes>");
    QCOMPARE(c->allowedCommandIds(), QList<quint8>({0, 5}));
    QVERIFY(c->commandAllowed(0, 8));
    QVERIFY(!c->commandAllowed(5, 1));
    QVERIFY(c->commandAllowed(5, 4));
    QCOMPARE(c->commandMapTo(5), 3);
    QVERIFY(c->opModeAllowed(6, 8));
    QVERIFY(!c->opModeAllowed(6, 1));
}

void TestClass::hasCommands()
{
    QVERIFY(!classFrom(QByteArray())->hasCommands(0xFF));
    // The mask 0xFF means any level and succeeds as soon as the list has an entry, even one with
    // level 0x00 that no single level can use. The next line asks for admin and gets false.
    QVERIFY(classFrom("<AllowedCommands><Command Id='2' UserLevel='0x00'/></AllowedCommands>")->hasCommands(0xFF));
    QVERIFY(!classFrom("<AllowedCommands><Command Id='2' UserLevel='0x00'/></AllowedCommands>")->hasCommands(1));
    const auto c = classFrom("<AllowedCommands><Command Id='2' UserLevel='0x03'/></AllowedCommands>"
                             "<AllowedCommands><Command Id='4' UserLevel='0x04'/></AllowedCommands>");
    QVERIFY(c->hasCommands(4));      // a second list adds to the first
    QVERIFY(c->commandAllowed(2, 2));
    QVERIFY(!c->hasCommands(8));
}

void TestClass::opModes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("allowed");
    // Mode 0 stands in the first list alone. A second AllowedOpModes replaces the first, whereas a
    // second AllowedCommands adds to it.
    QTest::newRow("replaced list drops earlier mode") << 0 << 1 << false;
    QTest::newRow("installer") << 6 << 4 << true;
    QTest::newRow("user refused") << 6 << 8 << false;
    QTest::newRow("absent level") << 9 << 8 << true;
    QTest::newRow("malformed level") << 3 << 0xFF << false;
}

void TestClass::opModes()
{
    QFETCH(int, id);
    QFETCH(int, mask);
    const auto c = classFrom("<AllowedOpModes><OpMode Id='0' UserLevel='0x0F'/></AllowedOpModes>"
                             "<AllowedOpModes><OpMode Id='6' UserLevel='0x07'/><OpMode Id='9'/><OpMode Id='3' UserLevel='q'/></AllowedOpModes>");
    QTEST(c->opModeAllowed(quint8(id), quint8(mask)), "allowed");
    QVERIFY(c->anyOpModeAllowed(0xFF));
    // Mode 9 has no level and is open to the user, which is why any mode at all is allowed for
    // mask 8.
    QVERIFY(c->anyOpModeAllowed(8));
    QVERIFY(!classFrom(QByteArray())->anyOpModeAllowed(0xFF));
    QVERIFY(!classFrom("<AllowedOpModes><OpMode Id='1' UserLevel='0x01'/></AllowedOpModes>")->anyOpModeAllowed(2));
}

void TestClass::repeatedFeatureIsIgnored()
{
    LogCapture log;
    // The second BoardUsers would admit the user level, so the refusal for mask 8 below proves
    // that the first element stayed in force.
    const auto c = classFrom("<BoardUsers UserLevel='0x0101' ControlItem='0'/><BoardUsers UserLevel='0x0F0F'/>"
                             "<SafetyInputs EnableMask='0x07'/><SafetyInputs EnableMask='0x0F'/>", "Id='1' Name='kora2' Description='x'");
    QVERIFY(log.contains(QtWarningMsg, "[JZKClass]: WARNING! BoardUsers already initialized for kora2!"));
    QVERIFY(log.contains(QtWarningMsg, "[JZKClass]: WARNING! SafetyInput already initialized for kora2!"));
    QVERIFY(c->boardUsersAccess(1, 1));
    QVERIFY(!c->boardUsersAccess(1, 8));
    QCOMPARE(c->safetyInputs()->enableMask(), QString("0x07"));
}

void TestClass::featureAccess_data()
{
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("expected");
    // The class of this test: board users 0x070f, password admin only, timers read by all,
    // firmware 0x0303, safety inputs read by installers, no command inputs.
    QTest::newRow("board users, user") << "boardusers" << 8 << true;
    QTest::newRow("password, service") << "password" << 2 << false;
    QTest::newRow("password, admin") << "password" << 1 << true;
    QTest::newRow("timers, user") << "timers" << 8 << true;
    QTest::newRow("firmware, installer") << "firmware" << 4 << false;
    QTest::newRow("firmware, service") << "firmware" << 2 << true;
    QTest::newRow("safety inputs, installer") << "safety" << 4 << true;
    QTest::newRow("safety inputs, user") << "safety" << 8 << false;
    QTest::newRow("command inputs absent") << "command" << 0xFF << false;
}

void TestClass::featureAccess()
{
    QFETCH(QString, feature);
    QFETCH(int, mask);
    const auto c = classFrom("<BoardUsers UserLevel='0x070f'/><Password UserLevel='0x0101'/><Timers UserLevel='0x000f'/>"
                             "<FWUpgrade UserLevel='0x0303'/><SafetyInputs UserLevel='0x0004'/>");
    const quint8 m = quint8(mask);
    // The timers row checks more than one answer: level 0x000f grants the clock for argument 0 and
    // refuses it for argument 1. A feature name that matches none of the comparisons ends up at
    // the command inputs, so new rows need a branch of their own.
    const bool got = feature == "boardusers" ? c->hasBoardUsersAccess(m)
                   : feature == "password"   ? c->hasPasswordAccess(m)
                   : feature == "timers"     ? c->hasTimersAccess(m) && c->clockAccess(0, m) && !c->clockAccess(1, m)
                   : feature == "firmware"   ? c->hasFwUpgradeAccess(m)
                   : feature == "safety"     ? c->safetyInputsAccess(m)
                                             : c->commandInputsAccess(m);
    QTEST(got, "expected");
    const auto bare = classFrom(QByteArray());
    // A feature that was not defined refuses even the any-level mask.
    QVERIFY(!bare->hasBoardUsersAccess(0xFF) && !bare->hasPasswordAccess(0xFF) && !bare->hasTimersAccess(0xFF));
    QVERIFY(!bare->hasFwUpgradeAccess(0xFF) && !bare->clockAccess(0, 0xFF) && !bare->boardUsersAccess(100, 0xFF));
}

void TestClass::digitalInputs()
{
    // Ten inputs are more than the eight bits of the status byte, so inputs 8 and 9 exist but have
    // no bit.
    const auto c = classFrom("<IODevices Inputs='10' Outputs='4'/>");
    QVERIFY(c->hasIODevices());
    QVERIFY(!c->hasAnalogInputs());
    QCOMPARE(int(c->inputCount()), 10);
    c->setInputBits(0x08);
    QCOMPARE(c->getInputValue(3), 1);
    QCOMPARE(c->getInputValue(2), 0);
    QCOMPARE(c->getInputValue(8), 0);   // inputs from the ninth on have no bit
    QCOMPARE(c->getInputValue(10), 0);  // beyond the count
    // Digital inputs keep just on or off: 700 sets bit 1, and 0x08 | 0x02 gives 0x0A.
    c->setInputValue(1, 700);
    QCOMPARE(c->inputBits(), quint8(0x0A));
    c->setInputValue(3, 0);
    QCOMPARE(c->inputBits(), quint8(0x02));
    // Input 12 lies beyond the count of ten, and the write is dropped without touching a bit.
    c->setInputValue(12, 1);
    QCOMPARE(c->inputBits(), quint8(0x02));
}

void TestClass::analogInputs()
{
    // The attribute counts as set by any non-empty text, so even 'no' turns analog inputs on.
    const auto c = classFrom("<IODevices Inputs='4' Outputs='2' AnalogInputs='no'/>");
    QVERIFY(c->hasAnalogInputs());
    // An analog input stores the value itself and also keeps the bit in step: 700 on input 2 gives
    // 0x04, and writing 0 clears both.
    c->setInputValue(2, 700);
    QCOMPARE(c->getInputValue(2), 700);
    QCOMPARE(c->inputBits(), quint8(0x04));
    c->setInputValue(2, 0);
    QCOMPARE(c->getInputValue(2), 0);
    QCOMPARE(c->inputBits(), quint8(0x00));
    // Valid indexes run from 0 to 3 here, so index 4 is the first one to be ignored.
    c->setInputValue(4, 1);
    QCOMPARE(c->inputBits(), quint8(0x00));
    QCOMPARE(c->getInputValue(4), 0);
    // A later element overwrites counts and analog values.
    const auto again = classFrom("<IODevices Inputs='4' AnalogInputs=''/><IODevices Outputs='3'/>");
    // The empty AnalogInputs text counts as absent. The second element names no Inputs, and the
    // count of 4 stays.
    QVERIFY(!again->hasAnalogInputs());
    QCOMPARE(int(again->inputCount()), 4);
    QCOMPARE(int(again->outputCount()), 3);
    QVERIFY(!classFrom("<IODevices Inputs='0' AnalogInputs='1'/>")->hasAnalogInputs());
}

void TestClass::outputs()
{
    const auto c = classFrom("<IODevices Inputs='0' Outputs='9'/>");
    QVERIFY(c->hasIODevices());
    // 0x81 has bits 0 and 7 set. Output 8 exists, as nine are declared, but reads 0 for want of a
    // bit.
    c->setOutputBits(0x81);
    QCOMPARE(c->getOutputValue(0), 1);
    QCOMPARE(c->getOutputValue(1), 0);
    QCOMPARE(c->getOutputValue(7), 1);
    QCOMPARE(c->getOutputValue(8), 0);
    QCOMPARE(c->getOutputValue(9), 0);
    QCOMPARE(classFrom("<IODevices Outputs='2'/>")->getOutputValue(7), 0);
}

// Maps are handed out ascending by state id, whatever the file order, so a caller trying them
// in order always settles on the same state when several hold.
void TestClass::gateStatesAscending()
{
    // State 17 is written three times: 17 from its own element, 5 from the element without Id that
    // reuses the last id, and 99 from the second list, which wins. State 32 has no MapTo and gets
    // -1, and state 18 stands under AllowedGateStates, which does not feed this map.
    const auto c = classFrom("<GateStates><GateState Id='100' MapTo='100'/><GateState Id='17' MapTo='17'/>"
                             "<GateState MapTo='5'/><GateState Id='32'/></GateStates>"
                             "<GateStates><GateState Id='16' MapTo='16'/><GateState Id='17' MapTo='99'/></GateStates>"
                             "<AllowedGateStates><GateState Id='18' Notify='1'/></AllowedGateStates>");
    const QMap<int, int> states = c->gateStates();
    QCOMPARE(states.keys(), QList<int>({16, 17, 32, 100}));
    QCOMPARE(states.values(), QList<int>({16, 99, -1, 100}));
}

void TestClass::registerLookups()
{
    const auto c = classFrom("<RegisterGroup Name='Times'><Register Id='1' Name='kora1_worktime'/></RegisterGroup>"
                             "<RegisterGroup Name='safety'><Register Id='20' Name='kora1_safety1'/>"
                             "<Register Id='1' Name='kora1_again'/></RegisterGroup>");
    QCOMPARE(c->registerGroupCount(), 2);
    // Group names are matched without regard to case, while register names must match exactly, as
    // the KORA1_AGAIN lookup shows.
    QCOMPARE(c->registerGroupByName("times"), c->registerGroupAt(0));
    QCOMPARE(c->registerGroupByName("SAFETY"), c->registerGroupAt(1));
    QVERIFY(!c->registerGroupAt(2));
    QVERIFY(!c->registerGroupByName("radio"));
    // Id 1 occurs in both groups, and the search by id returns the first in file order. The second
    // one can still be reached by name.
    QCOMPARE(c->findRegisterById(1)->name(), QString("kora1_worktime"));
    QCOMPARE(c->findRegisterById(20), c->registerGroupAt(1)->at(0));
    QCOMPARE(c->findRegisterByName("kora1_again")->id(), 1);
    QVERIFY(!c->findRegisterByName("KORA1_AGAIN"));
    QVERIFY(!c->findRegisterById(3));
}

void TestClass::anyRegisterReadable_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("expected");
    const QByteArray adminOnly = "<RegisterGroup><Register UserLevel='0x0101'/></RegisterGroup>";
    QTest::newRow("no groups") << QByteArray() << 0xFF << false;
    // With 0xFF the presence of a group is enough, even an empty one. A single level needs a
    // register whose low byte holds its bit, as in 0x00ff & 8.
    QTest::newRow("any level, empty group") << QByteArray("<RegisterGroup/>") << 0xFF << true;
    QTest::newRow("empty group, user") << QByteArray("<RegisterGroup/>") << 8 << false;
    QTest::newRow("admin register, admin") << adminOnly << 1 << true;
    QTest::newRow("admin register, user") << adminOnly << 8 << false;
    QTest::newRow("read-only register, user") << QByteArray("<RegisterGroup><Register UserLevel='0x00ff'/></RegisterGroup>") << 8 << true;
}

void TestClass::anyRegisterReadable()
{
    QFETCH(QByteArray, groups);
    QFETCH(int, mask);
    QTEST(classFrom(groups)->anyRegisterReadable(quint8(mask)), "expected");
}

void TestClass::imageName()
{
    QTemporaryDir icons;
    const QString prefix = icons.path() + "/";
    const auto c = classFrom(QByteArray(), "Id='1' Name='Kora1' Description='x'");
    QCOMPARE(c->imageName(), QString("Kora1")); // until checked
    c->checkImage(prefix);
    QCOMPARE(c->imageName(), QString("fast"));
    // Opening for writing creates an empty file, and its existence alone decides the image name.
    // The lower-case name must not match, which relies on a file system that tells case apart.
    QFile(prefix + "kora1_0.png").open(QIODevice::WriteOnly);
    c->checkImage(prefix);
    QCOMPARE(c->imageName(), QString("fast")); // the name as written, not lower-cased
    QFile(prefix + "Kora1_0.png").open(QIODevice::WriteOnly);
    c->checkImage(prefix);
    QCOMPARE(c->imageName(), QString("Kora1"));
}

void TestClass::cloneSharesNothing()
{
    // The source fills each kind of member that is copied, so a member forgotten in clone shows up
    // below as an empty or shared one.
    auto source = classFrom(Commands +
        "<AllowedOpModes><OpMode Id='6' UserLevel='0x07'/></AllowedOpModes>"
        "<GateStates><GateState Id='16' MapTo='16'/></GateStates>"
        "<IODevices Inputs='4' Outputs='2' AnalogInputs='1'/>"
        "<BoardUsers UserLevel='0x070f' ControlItem='20'/><Password/><Timers/><FWUpgrade UserLevel='0x0303'/>"
        "<SafetyInputs EnableMask='0x07'/><CommandInputs EnableMask='0x1f'/>"
        "<RegisterGroup Name='times'><Register Id='1' Name='w' ControlItem='10'/></RegisterGroup>",
        "Id='1' Name='kora4' Description='{Text000}' VersionMin='3'");
    // These values are set after parsing, so a clone that merely read the XML again would lose
    // them.
    source->setInputValue(1, 500);
    source->setOutputBits(0x02);
    source->setServiceStatus(7);
    source->boardUsers()->setMaxUsersNum(100);
    std::unique_ptr<JZKClass> copy(source->clone());

    QCOMPARE(copy->id(), 1);
    QCOMPARE(copy->name(), QString("kora4"));
    QCOMPARE(copy->versionMin(), 3);
    QCOMPARE(copy->gateStates(), source->gateStates());
    QVERIFY(copy->commandAllowed(1, 4) && !copy->commandAllowed(1, 8));
    QCOMPARE(copy->genericCommandMapTo(1, 0xFF), 7);
    QVERIFY(copy->opModeAllowed(6, 4));
    QCOMPARE(copy->getInputValue(1), 500);
    QCOMPARE(copy->getOutputValue(1), 1);
    QCOMPARE(int(copy->serviceStatus()), 7);
    QCOMPARE(copy->boardUsers()->maxUsersNum(), 100);
    QCOMPARE(copy->safetyInputs()->enableMask(), QString("0x07"));
    QCOMPARE(copy->commandInputs()->enableMask(), QString("0x1f"));
    QVERIFY(copy->fwUpgrade()->access(6, 2) && !copy->fwUpgrade()->access(6, 4));
    QVERIFY(copy->boardUsers() != source->boardUsers());
    QVERIFY(copy->boardUsers()->controlItem() != source->boardUsers()->controlItem());
    QVERIFY(copy->findRegisterById(1) != source->findRegisterById(1));

    // The writes go to the copy, and the source must still show its old values. 25 is the Value of
    // slider 10, which the register takes as its start value.
    copy->findRegisterById(1)->setValue(60);
    copy->setInputValue(1, 0);
    copy->boardUsers()->addUser(BoardUserEntry(1, 2, 3, 170, "code"));
    copy->timers()->setMaxTimers(8);
    copy->password()->setPassword(1234);
    QCOMPARE(source->findRegisterById(1)->value(), 25);
    QCOMPARE(source->getInputValue(1), 500);
    QCOMPARE(source->boardUsers()->userCount(), 0);
    QCOMPARE(source->timers()->maxTimers(), -1);
    QCOMPARE(source->password()->password(), -1);

    // Destroying the source before the last reads would expose a pointer that the copy still
    // borrowed from it.
    source.reset();
    QCOMPARE(copy->findRegisterById(1)->value(), 60);
    QCOMPARE(copy->boardUsers()->controlItem()->entryCount(), 3);
    QCOMPARE(copy->boardUsers()->userAt(0).code(), QByteArray("code"));
}

QTEST_GUILESS_MAIN(TestClass)
#include "tst_class.moc"
