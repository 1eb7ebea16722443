// Control items (bounds, defaults, board answers, JSON entries, copies) and the catalogue
// items and state items they and the lists are made of.
#include "jzkcontrolitem.h"
#include "jzkitem.h"
#include "jzkstateitem.h"
#include "logcapture.h"
#include "tst_class_fixture.h"

#include <QJsonDocument>
#include <QtTest>

// Builds control items, catalogue items and state items from small XML fragments and checks what
// their getters return afterwards. The slots ending in _data lay out rows of input and expected
// values, and QtTest runs the slot of the same name once per row. Values then change through
// setValue, setSize or a board answer given to setParams, and clones are compared with their
// source. The one shared object is the fixture made in initTestCase, which has to stay alive while
// texts such as {Text101} are translated. Items are created afresh inside each slot, so no order
// between the slots is needed.
class TestControlItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fromElement_data();
    void fromElement();
    void defaultItem();
    void setValue_data();
    void setValue();
    void setSize_data();
    void setSize();
    void setParams_data();
    void setParams();
    void shortAnswerWarns();
    void itemsJson();
    void cloneSharesNothing();

    void items_data();
    void items();
    void stateItems_data();
    void stateItems();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
};

void TestControlItem::initTestCase()
{
    // Only for the translations of the shipped language files.
    m_fixture.reset(new CatalogueFixture(QByteArray()));
    // A failure here makes QtTest skip the remaining slots, so a catalogue that did not load shows
    // up as one failure instead of many wrong texts.
    QVERIFY(m_fixture->isLoaded());
}

// The rows pin how each Type picks its bounds and its starting value. Without a Value attribute an
// item starts at its lower bound, except a combo, whose bounds and value come from its entries.
// Type 3 and type 4 both report the name "label", so typeName alone does not tell them apart.
void TestControlItem::fromElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("entries");

    // The entries 0, 13, 7, 8 are not sorted: the bounds are the smallest and largest value, 0 and
    // 13, wherever they stand in the list.
    QTest::newRow("combo bounds over entries")
        << QByteArray("<ControlItem Id='7' Type='combo'><item Value='0'/><item Value='13'/><item Value='7'/><item Value='8'/></ControlItem>")
        << 0 << "combo" << 0 << 13 << 0 << 4;
    QTest::newRow("combo single entry") << QByteArray("<ControlItem Type='combo'><item Value='5'/></ControlItem>")
                                        << 0 << "combo" << 5 << 5 << 5 << 1;
    // The starting value follows the smallest entry, not the first: 5 then 3 gives bounds 3..5 and
    // value 3.
    QTest::newRow("combo descending") << QByteArray("<ControlItem Type='combo'><item Value='5'/><item Value='3'/></ControlItem>")
                                      << 0 << "combo" << 3 << 5 << 3 << 2;
    // With no entry to narrow them the bounds stay inverted, 65535 down to 0, and the value takes
    // the lower bound, 65535. The range test in defaultItem depends on this.
    QTest::newRow("combo without entries") << QByteArray("<ControlItem Type='combo'/>")
                                           << 0 << "combo" << 65535 << 0 << 65535 << 0;
    // Child nodes are counted without looking at their kind. The comment becomes an entry of value
    // 0, which pulls the lower bound from 4 down to 0 and raises the count to 2.
    QTest::newRow("combo comment is an entry of value 0")
        << QByteArray("<ControlItem Type='combo'><!-- old --><item Value='4'/></ControlItem>")
        << 0 << "combo" << 0 << 4 << 0 << 2;
    QTest::newRow("slider without value") << QByteArray("<ControlItem Type='slider' Min='10' Max='50'/>")
                                          << 1 << "slider" << 10 << 50 << 10 << 0;
    // An empty Max is treated like an absent one and leaves the slider's default of 100, rather
    // than being read as the number 0.
    QTest::newRow("slider empty max keeps 100") << QByteArray("<ControlItem Type='slider' Min='10' Max=''/>")
                                                << 1 << "slider" << 10 << 100 << 10 << 0;
    QTest::newRow("slider with value") << QByteArray("<ControlItem Type='slider' Value='42'/>")
                                       << 1 << "slider" << 0 << 100 << 42 << 0;
    QTest::newRow("slider malformed min") << QByteArray("<ControlItem Type='slider' Min='x' Max='9'/>")
                                          << 1 << "slider" << 0 << 9 << 0 << 0;
    QTest::newRow("switch defaults") << QByteArray("<ControlItem Type='switch'/>") << 2 << "switch" << 0 << 1 << 0 << 0;
    // Off supplies the lower bound and On the upper, so a switch need not run from 0 to 1.
    QTest::newRow("switch off on") << QByteArray("<ControlItem Type='switch' Off='2' On='8' Value='8'/>")
                                   << 2 << "switch" << 2 << 8 << 8 << 0;
    QTest::newRow("label ignores its text value") << QByteArray("<ControlItem Type='label' Value='12'/>")
                                                  << 3 << "label" << 0 << 255 << 0 << 0;
    // Same type number as an item without Type, but with bounds 0..1 instead of 0..255. Code that
    // needs the range has to ask for min and max, not derive it from the type.
    QTest::newRow("numeric is bounded 0..1") << QByteArray("<ControlItem Type='numeric'/>")
                                             << 4 << "label" << 0 << 1 << 0 << 0;
    QTest::newRow("numeric with value") << QByteArray("<ControlItem Type='numeric' Value='1'/>")
                                        << 4 << "label" << 0 << 1 << 1 << 0;
    QTest::newRow("type absent") << QByteArray("<ControlItem Id='3'/>") << 4 << "label" << 0 << 255 << 0 << 0;
    // "Combo" is not recognised, so the item ends up exactly like one without a Type: its entry is
    // not loaded and the bounds are 0..255.
    QTest::newRow("type compared with case") << QByteArray("<ControlItem Type='Combo'><item Value='5'/></ControlItem>")
                                             << 4 << "label" << 0 << 255 << 0 << 0;
}

void TestControlItem::fromElement()
{
    // QFETCH and QTEST find a column by its name and require the declared type, so a column
    // renamed or retyped in the _data slot has to be changed here too.
    QFETCH(QByteArray, xml);
    const JZKControlItem item(xmlElement(xml));
    QTEST(item.type(), "type");
    QTEST(item.typeName(), "typeName");
    QTEST(item.min(), "min");
    QTEST(item.max(), "max");
    QTEST(item.value(), "value");
    QTEST(item.entryCount(), "entries");
    // No fragment in the table carries a size, so every row must show the default of one byte.
    QCOMPARE(int(item.size()), 1);
}

// The default constructor must agree with the "type absent" row above: bounds 0..255 and value 0.
// Both bounds count as inside, so 255 passes and 256 does not.
void TestControlItem::defaultItem()
{
    const JZKControlItem item;
    QCOMPARE(item.id(), 0);
    QCOMPARE(item.type(), int(JZKControlItem::TYPE_NUMERIC));
    QCOMPARE(item.min(), 0);
    QCOMPARE(item.max(), 255);
    QCOMPARE(item.value(), 0);
    QCOMPARE(int(item.size()), 1);
    QVERIFY(item.inRange(255));
    QVERIFY(!item.inRange(256));
    // An empty combo holds nothing.
    const JZKControlItem empty(xmlElement("<ControlItem Type='combo'/>"));
    // With bounds 65535..0 no number can satisfy both: 0 fails the lower bound and 65535 fails the
    // upper.
    QVERIFY(!empty.inRange(0));
    QVERIFY(!empty.inRange(65535));
}

// The item under test runs from 10 to 50 and holds 20. A value outside is dropped and not clamped:
// 9 leaves 20, not 10.
void TestControlItem::setValue_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 30 << 30;
    QTest::newRow("lower bound") << 10 << 10;
    QTest::newRow("upper bound") << 50 << 50;
    QTest::newRow("below ignored") << 9 << 20;
    QTest::newRow("above ignored") << 51 << 20;
    // -1 lies below the lower bound of 10 and is stored all the same, so a reader of value() must
    // be ready for a number outside min..max.
    QTest::newRow("-1 always stored") << -1 << -1;
}

void TestControlItem::setValue()
{
    QFETCH(int, v);
    JZKControlItem item(xmlElement("<ControlItem Type='slider' Min='10' Max='50' Value='20'/>"));
    item.setValue(v);
    QTEST(item.value(), "expected");
}

// Sizes 0 to 8 are taken as given. A larger or negative one ends as 1, so 9 is not cut down to 8.
void TestControlItem::setSize_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 kept") << 0 << 0;
    QTest::newRow("2 kept") << 2 << 2;
    QTest::newRow("8 kept") << 8 << 8;
    QTest::newRow("9 gives 1") << 9 << 1;
    QTest::newRow("negative gives 1") << -1 << 1;
}

void TestControlItem::setSize()
{
    QFETCH(int, n);
    JZKControlItem item;
    item.setSize(n);
    QTEST(int(item.size()), "expected");
}

// The payload is a flag byte, a width byte, the announced bounds and then the value. Flag 0x10
// announces a lower bound and 0x08 an upper one, in that order, and each number takes as many
// bytes as the width says, high byte first. Thus 18 01 05 0A 07 reads as both bounds, width 1,
// minimum 5, maximum 10, value 7.
void TestControlItem::setParams_data()
{
    // Bytes from 4 on; bytes 0-3 (result and register id) are not read here.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    // The item starts as a slider 10..50 with value 20, size 1.
    QTest::newRow("both bounds and value") << QByteArray::fromHex("1801050A07") << 1 << 5 << 10 << 7;
    // 01 2C is 300, far above the upper bound of 50, and is still stored: a value from the board
    // does not pass the range check that setValue makes.
    QTest::newRow("value only, two bytes") << QByteArray::fromHex("0002012C") << 2 << 10 << 50 << 300;
    // Two bounds of two bytes need four bytes and two are left. Bounds and value keep their old
    // numbers, yet the size has already changed to 2.
    QTest::newRow("announced bounds missing") << QByteArray::fromHex("18020005") << 2 << 10 << 50 << 20;
    QTest::newRow("upper bound only") << QByteArray::fromHex("08010F0C") << 1 << 10 << 15 << 12;
    QTest::newRow("lower bound only") << QByteArray::fromHex("1001020C") << 1 << 2 << 50 << 12;
    // Four bytes fill the whole int, so FFFFFFFE becomes -2, while the two-byte FF00 further down
    // stays 65280.
    QTest::newRow("four bytes, high bit set") << QByteArray::fromHex("0004FFFFFFFE") << 4 << 10 << 50 << -2;
    QTest::newRow("no value bytes") << QByteArray::fromHex("0001") << 1 << 10 << 50 << 20;
    QTest::newRow("unsigned bytes, no sign extension") << QByteArray::fromHex("0002FF00") << 2 << 10 << 50 << 0xFF00;
    // Bytes 01 02 00 00 00 FF are shifted in one after another and the first two drop out at the
    // top, leaving 255. The size still reports 6.
    QTest::newRow("six bytes keep the low 32 bits") << QByteArray::fromHex("00060102000000FF") << 6 << 10 << 50 << 0xFF;
}

void TestControlItem::setParams()
{
    QFETCH(QByteArray, payload);
    JZKControlItem item(xmlElement("<ControlItem Type='slider' Min='10' Max='50' Value='20'/>"));
    // The four leading bytes bring the row's payload to offset 4, where the flag byte is expected.
    item.setParams(QByteArray::fromHex("00000102") + payload);
    QTEST(int(item.size()), "size");
    QTEST(item.min(), "min");
    QTEST(item.max(), "max");
    QTEST(item.value(), "value");
}

// An answer of five bytes ends after the flag byte, before the width. It is refused as a whole: a
// warning is logged and size and value stay as they were. The "no value bytes" row above is one
// byte longer and is accepted.
void TestControlItem::shortAnswerWarns()
{
    LogCapture log;
    JZKControlItem item(xmlElement("<ControlItem Type='slider' Min='10' Max='50' Value='20'/>"));
    item.setParams(QByteArray::fromHex("0000010218"));
    // The text has to match the logged message letter for letter, spelling included, so the two
    // must be changed together.
    QVERIFY(log.contains(QtWarningMsg, "[JZKControlItem]: setParams, invalid lenght!"));
    QCOMPARE(int(item.size()), 1);
    QCOMPARE(item.value(), 20);
}

void TestControlItem::itemsJson()
{
    const JZKControlItem combo(xmlElement(
        "<ControlItem Type='combo'><item Value='2' Description='{Text101}'/><item Value='9' Description='Plain'/></ControlItem>"));
    // The entry's value goes out as the string "2", not as a number. Comparing bytes works because
    // QJsonObject keeps its keys sorted, so id always comes before name.
    QCOMPARE(QJsonDocument(combo.itemsJson(1)).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"id":"2","name":"Open"},{"id":"9","name":"Plain"}])"));
    // The same item answers in another language without being rebuilt, since the text is looked up
    // when the JSON is made.
    QCOMPARE(combo.itemsJson(0).at(0).toObject().value("name").toString(), QString("Apertura"));
    const JZKControlItem slider(xmlElement("<ControlItem Type='slider'/>"));
    QVERIFY(slider.itemsJson(1).isEmpty());
}

void TestControlItem::cloneSharesNothing()
{
    // The source lives on the heap so that it can be destroyed halfway through. Had the clone kept
    // pointers into it, the checks after the delete would read freed memory.
    auto *source = new JZKControlItem(xmlElement(
        "<ControlItem Id='12' Type='combo'><item Value='1' Description='{Text101}'/><item Value='3'/></ControlItem>"));
    // Set after construction, so the clone has to copy the current state and cannot simply be
    // built again from the XML.
    source->setSize(2);
    std::unique_ptr<JZKControlItem> copy(source->clone());
    QCOMPARE(copy->id(), 12);
    QCOMPARE(int(copy->size()), 2);
    QVERIFY(copy->entryAt(0) != source->entryAt(0));
    copy->setValue(3);
    QCOMPARE(source->value(), 1);
    delete source;
    QCOMPARE(copy->value(), 3);
    QCOMPARE(copy->entryCount(), 2);
    QCOMPARE(copy->itemsJson(1).at(0).toObject().value("name").toString(), QString("Open"));
}

// These rows use the plain item type that commands and combo entries share. An absent or malformed
// number reads as 0, an absent text as empty, and an unknown key such as {Text999} comes back
// without its braces.
void TestControlItem::items_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::newRow("command") << QByteArray("<GateCommand Id='2' Name='open' Description='{Text101}'/>") << 2 << 0 << "open" << "Open";
    QTest::newRow("plain description") << QByteArray("<GateCommand Id='128' Name='nop' Description='NOP'/>") << 128 << 0 << "nop" << "NOP";
    QTest::newRow("combo entry") << QByteArray("<item Value='13' Description='{Text104}'/>") << 0 << 13 << "" << "Close";
    QTest::newRow("malformed id") << QByteArray("<X Id='two'/>") << 0 << 0 << "" << "";
    QTest::newRow("missing key shows bare") << QByteArray("<X Description='{Text999}'/>") << 0 << 0 << "" << "Text999";
}

void TestControlItem::items()
{
    QFETCH(QByteArray, xml);
    const JZKItem item(xmlElement(xml));
    QTEST(item.id(), "id");
    QTEST(item.value(), "value");
    QTEST(item.name(), "name");
    QTEST(item.description(1), "english");
    std::unique_ptr<JZKItem> copy(item.clone());
    QCOMPARE(copy->id(), item.id());
    QCOMPARE(copy->descriptionText(), item.descriptionText());
}

// Absent and malformed levels both read as 0. Larger numbers lose their upper bits: 259 is 0x103,
// of which 3 remains.
void TestControlItem::stateItems_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("errorLevel");
    QTest::addColumn<int>("statusCategory");
    QTest::newRow("absent") << QByteArray("<GateState Id='16' Name='opened'/>") << 0 << 0;
    QTest::newRow("both") << QByteArray("<GateState Id='255' ErrorLevel='3' StatusCategory='0'/>") << 3 << 0;
    QTest::newRow("low 8 bits") << QByteArray("<GateState ErrorLevel='259' StatusCategory='x'/>") << 3 << 0;
}

void TestControlItem::stateItems()
{
    QFETCH(QByteArray, xml);
    const JZKStateItem item(xmlElement(xml));
    QTEST(item.errorLevel(), "errorLevel");
    QTEST(item.statusCategory(), "statusCategory");
}

// Supplies a main with a QCoreApplication and no GUI. The moc output is included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestControlItem)
#include "tst_controlitem.moc"
