// Registers and register groups: access masks by level, attributes and their defaults,
// the setting descriptor, lookups, deep copies and the register lock.
#include "jzkcontrolitem.h"
#include "jzkregister.h"
#include "tst_class_fixture.h"

#include <QJsonDocument>
#include <QThread>
#include <QtTest>
#include <atomic>

// The registers under test are built from short XML snippets. Rows that name a ControlItem get
// their type, bounds and default value from the catalogue that the fixture loads, so their
// expected numbers hold only for that data.
class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void accessMasks_data();
    void accessMasks();
    void levels_data();
    void levels();
    void attributes_data();
    void attributes();
    void descriptor_data();
    void descriptor();
    void groups_data();
    void groups();
    void groupLookups();
    void cloneSharesNothing();
    void descriptorSeesOneAnswer();

private:
    // Created once and kept until the test object goes, because the registers in the test
    // functions look up their control items and texts while it is loaded.
    std::unique_ptr<CatalogueFixture> m_fixture;
};

// Qt Test runs this before the other slots. If the check fails, none of them is run, which spares
// a row of misleading failures about missing control items.
void TestRegister::initTestCase()
{
    m_fixture.reset(new CatalogueFixture(fixtureControlItems()));
    QVERIFY(m_fixture->isLoaded());
}

// The low byte of UserLevel is the read mask and the high byte the write mask: 0x0507 gives read
// 0x07 and write 0x05. The text is hexadecimal with or without the 0x prefix.
void TestRegister::accessMasks_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("write");
    QTest::newRow("0x0507") << QByteArray("UserLevel='0x0507'") << 0x07 << 0x05;
    QTest::newRow("without prefix") << QByteArray("UserLevel='0507'") << 0x07 << 0x05;
    QTest::newRow("read only") << QByteArray("UserLevel='0x00ff'") << 0xFF << 0x00;
    QTest::newRow("everything") << QByteArray("UserLevel='0xffff'") << 0xFF << 0xFF;
    QTest::newRow("0x0F0F") << QByteArray("UserLevel='0x0F0F'") << 0x0F << 0x0F;
    // The low byte is 0 here, yet 0x04 is expected for reading, since the write bits are added to
    // the read mask: 0x00 | 0x04 = 0x04.
    QTest::newRow("write implies read") << QByteArray("UserLevel='0x0400'") << 0x04 << 0x04;
    // An attribute that is absent, empty or not a number opens the register to all levels instead
    // of closing it.
    QTest::newRow("absent allows all") << QByteArray() << 0xFF << 0xFF;
    QTest::newRow("malformed allows all") << QByteArray("UserLevel='zz'") << 0xFF << 0xFF;
    QTest::newRow("empty allows all") << QByteArray("UserLevel=''") << 0xFF << 0xFF;
}

void TestRegister::accessMasks()
{
    QFETCH(QByteArray, attribute);
    const JZKRegister reg(xmlElement("<Register Id='1' " + attribute + "/>"));
    // QTEST compares with the column of the same name in the current row. The cast matches the int
    // type of that column.
    QTEST(int(reg.readMask()), "read");
    QTEST(int(reg.writeMask()), "write");
}

// A level is a single bit: 1 admin, 2 service, 4 installer, 8 user. For 0x0507 the service level
// may read, as 0x07 & 2 is not zero, but may not write, as 0x05 & 2 is 0.
void TestRegister::levels_data()
{
    QTest::addColumn<QByteArray>("userLevel");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("canRead");
    QTest::addColumn<bool>("canWrite");
    QTest::newRow("0x0507 admin") << QByteArray("0x0507") << 1 << true << true;
    QTest::newRow("0x0507 service") << QByteArray("0x0507") << 2 << true << false;
    QTest::newRow("0x0507 installer") << QByteArray("0x0507") << 4 << true << true;
    QTest::newRow("0x0507 user") << QByteArray("0x0507") << 8 << false << false;
    QTest::newRow("0x00ff user") << QByteArray("0x00ff") << 8 << true << false;
    QTest::newRow("0x00ff admin") << QByteArray("0x00ff") << 1 << true << false;
    QTest::newRow("zz user") << QByteArray("zz") << 8 << true << true;
}

void TestRegister::levels()
{
    QFETCH(QByteArray, userLevel);
    QFETCH(int, mask);
    const JZKRegister reg(xmlElement("<Register Id='1' UserLevel='" + userLevel + "'/>"));
    QTEST(reg.canRead(quint8(mask)), "canRead");
    QTEST(reg.canWrite(quint8(mask)), "canWrite");
}

// In the type column 0 stands for combo and 1 for slider; any other number is expected to be
// described as a label. The max column is the highest value that the register accepts.
void TestRegister::attributes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mapTo");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    // Without a ControlItem the register is a combo with 1 as its highest value and 0 as its
    // value. A mapTo of -1 means that the attribute is absent.
    QTest::newRow("bare") << QByteArray("<Register/>") << 0 << -1 << 1 << int(JZKControlItem::TYPE_COMBO) << 1 << 0;
    // Text that is not a number becomes 0, which differs from the -1 of an absent attribute.
    QTest::newRow("MapTo text reads 0") << QByteArray("<Register Id='4' MapTo='x'/>") << 4 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("MapTo") << QByteArray("<Register Id='4' MapTo='2'/>") << 4 << 2 << 1 << 0 << 1 << 0;
    // An id that the catalogue does not know gives a label that goes up to 255, not the combo that
    // a register without ControlItem gets.
    QTest::newRow("unknown control item") << QByteArray("<Register Id='5' ControlItem='9999'/>")
                                          << 5 << -1 << 1 << int(JZKControlItem::TYPE_NUMERIC) << 255 << 0;
    QTest::newRow("slider") << QByteArray("<Register Id='6' ControlItem='10'/>") << 6 << -1 << 1 << 1 << 120 << 25;
    // Where the catalogue defines an id twice, the first definition counts, here with 7 as both
    // highest and default value.
    QTest::newRow("first of a twice defined item") << QByteArray("<Register ControlItem='229'/>") << 0 << -1 << 1 << 0 << 7 << 7;
    QTest::newRow("Size 2") << QByteArray("<Register ControlItem='10' Size='2'/>") << 0 << -1 << 2 << 1 << 120 << 25;
    // A size of 9 falls back to 1, while the 0 of the next row is kept as it is.
    QTest::newRow("Size 9 gives 1") << QByteArray("<Register ControlItem='10' Size='9'/>") << 0 << -1 << 1 << 1 << 120 << 25;
    QTest::newRow("Size 0") << QByteArray("<Register ControlItem='10' Size='0'/>") << 0 << -1 << 0 << 1 << 120 << 25;
}

void TestRegister::attributes()
{
    QFETCH(QByteArray, xml);
    const JZKRegister reg(xmlElement(xml));
    QTEST(reg.id(), "id");
    QTEST(reg.mapTo(), "mapTo");
    QTEST(reg.size(), "size");
    QTEST(reg.value(), "value");
    QFETCH(int, type);
    QFETCH(int, max);
    const QJsonObject json = reg.toJson(1, false);
    QCOMPARE(json.value("type").toString(), type == 0 ? QString("combo") : type == 1 ? QString("slider") : QString("label"));
    // The upper bound is tested from both sides: for the slider 120 must be accepted and 121
    // refused.
    QVERIFY(reg.inRange(max));
    QVERIFY(!reg.inRange(max + 1));
}

// The expected texts are compared byte for byte. QJsonObject keeps its keys sorted, so they stand
// in alphabetical order, and numbers and flags are written as strings.
void TestRegister::descriptor_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("json");
    // A description in the form {Text050} is looked up in the catalogue texts; the slider row
    // shows that other text passes through unchanged.
    QTest::newRow("switch")
        << QByteArray("<Register Id='42' Name='kora1_light' Description='{Text050}' Info='F3' ControlItem='1'/>") << 1
        << QByteArray(R"({"descr":"Courtesy light","edit":"true","id":"42","info":"F3","name":"kora1_light","off":"0","on":"1","type":"switch","value":"1"})");
    QTest::newRow("slider")
        << QByteArray("<Register Id='1' Name='w' Description='plain' ControlItem='10'/>") << 60
        << QByteArray(R"({"descr":"plain","edit":"true","id":"1","info":"","max":"120","min":"5","name":"w","type":"slider","value":"60"})");
    // This combo has the same name as the scaled label below, but its value stays 5: the name
    // alone does not cause scaling.
    QTest::newRow("combo")
        << QByteArray("<Register Id='3' Name='barro1_totalrun' ControlItem='20'/>") << 5
        << QByteArray(R"({"descr":"","edit":"true","id":"3","info":"","items":[{"id":"2","name":"Open"},{"id":"5","name":"Close"},{"id":"9","name":"Plain"}],"name":"barro1_totalrun","type":"combo","value":"5"})");
    // For a label of this name the value is multiplied by 4000, so 3 is shown as 12000. The next
    // row differs in the case of the name and keeps its 3.
    QTest::newRow("scaled total run")
        << QByteArray("<Register Id='60' Name='barro1_totalrun' ControlItem='4'/>") << 3
        << QByteArray(R"({"descr":"","edit":"true","id":"60","info":"","name":"barro1_totalrun","type":"label","value":"12000"})");
    QTest::newRow("scaling compares case")
        << QByteArray("<Register Id='60' Name='Barro1_TotalRun' ControlItem='4'/>") << 3
        << QByteArray(R"({"descr":"","edit":"true","id":"60","info":"","name":"Barro1_TotalRun","type":"label","value":"3"})");
    QTest::newRow("default item is a label")
        << QByteArray("<Register Id='9' ControlItem='9999'/>") << 0
        << QByteArray(R"({"descr":"","edit":"true","id":"9","info":"","name":"","type":"label","value":"0"})");
}

void TestRegister::descriptor()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, value);
    JZKRegister reg(xmlElement(xml));
    // Values outside the bounds come from board answers, which set them directly.
    reg.setParams(QByteArray::fromHex("0000000000") + QByteArray::fromHex("04")
                  + QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value));
    // Confirms that the four value bytes, high byte first, were read back as the same number (60
    // is sent as 00 00 00 3C), so a later JSON mismatch lies in the descriptor and not in the
    // message.
    QCOMPARE(reg.value(), value);
    QTEST(QJsonDocument(reg.toJson(1, true)).toJson(QJsonDocument::Compact), "json");
    // The second argument alone decides the edit flag here; the register carries no UserLevel that
    // could forbid writing.
    QCOMPARE(reg.toJson(1, false).value("edit").toString(), QString("false"));
}

// The mask of a group is the OR of the read masks of its registers: 0x01 | 0x02 = 0x03 in the
// first row. Write bits count too, since they imply reading.
void TestRegister::groups_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("accessMask");
    QTest::newRow("or of read masks")
        << QByteArray("<RegisterGroup Name='a'><Register Id='1' UserLevel='0x0101'/><Register Id='2' UserLevel='0x0002'/></RegisterGroup>")
        << 2 << 0x03;
    QTest::newRow("admin only") << QByteArray("<RegisterGroup><Register UserLevel='0x0101'/><Register UserLevel='0x0101'/></RegisterGroup>")
                                << 2 << 0x01;
    // A group with no registers is open to all levels; a plain OR over nothing would give 0 and
    // hide it.
    QTest::newRow("no registers") << QByteArray("<RegisterGroup Name='empty'/>") << 0 << 0xFF;
    // Registers are found below nested elements as well, so both are counted and the mask is 0x04
    // | 0x08 = 0x0C.
    QTest::newRow("registers at any depth")
        << QByteArray("<RegisterGroup><Sub><Register Id='7' UserLevel='0x0004'/></Sub><Register Id='8' UserLevel='0x0008'/></RegisterGroup>")
        << 2 << 0x0C;
}

void TestRegister::groups()
{
    QFETCH(QByteArray, xml);
    const JZKRegisterGroup group(xmlElement(xml));
    QTEST(group.count(), "count");
    QTEST(int(group.accessMask()), "accessMask");
    // An index one past the end or below zero gives null, so callers can test the pointer instead
    // of the range.
    QVERIFY(!group.at(group.count()));
    QVERIFY(!group.at(-1));
}

void TestRegister::groupLookups()
{
    // Two registers share the id 20, and the last one has no UserLevel. The first fact tests which
    // of them a lookup returns, the second opens the whole group.
    const JZKRegisterGroup group(xmlElement(
        "<RegisterGroup Name='safety' Description='{Text328}'>"
        "<Register Id='20' Name='kora1_safety1' UserLevel='0x0101'/>"
        "<Register Id='21' Name='kora1_photocell' UserLevel='0x0404'/>"
        "<Register Id='20' Name='kora1_again'/>"
        "</RegisterGroup>"));
    QCOMPARE(group.name(), QString("safety"));
    QCOMPARE(group.description(1), QString("Safety devices"));
    QVERIFY(group.canAccess(4));
    QVERIFY(group.canAccess(8)); // the register without UserLevel is readable by every level
    QVERIFY(group.hasRegisterId(21));
    // With equal ids the first in document order is returned.
    QCOMPARE(group.registerById(20), group.at(0));
    QCOMPARE(group.registerByName("kora1_photocell"), group.at(1));
    // Names are compared with case, in the yes-or-no question and in the lookup alike.
    QVERIFY(!group.hasRegisterName("KORA1_PHOTOCELL"));
    QVERIFY(!group.registerByName("KORA1_PHOTOCELL"));
    QVERIFY(!group.registerById(99));
}

void TestRegister::cloneSharesNothing()
{
    // Held by a plain pointer because the test deletes it halfway, while the copy has to live on.
    auto *source = new JZKRegisterGroup(xmlElement(
        "<RegisterGroup Name='times' Description='{Text326}'>"
        "<Register Id='1' Name='w' Description='{Text030}' Info='F1' UserLevel='0x0507' MapTo='2' ControlItem='10' Size='2'/>"
        "</RegisterGroup>"));
    std::unique_ptr<JZKRegisterGroup> copy(source->clone());
    JZKRegister *original = source->at(0);
    JZKRegister *cloned = copy->at(0);
    QVERIFY(original != cloned);
    // The name lookup of the copy must lead to the copy's own register, not back into the source.
    QCOMPARE(copy->registerByName("w"), cloned);
    QCOMPARE(int(copy->accessMask()), 0x07);
    QCOMPARE(cloned->mapTo(), 2);
    QCOMPARE(cloned->size(), 2);
    QCOMPARE(QJsonDocument(cloned->toJson(1, true)).toJson(), QJsonDocument(original->toJson(1, true)).toJson());

    // 100 lies within the slider's 5 to 120. The message after it then replaces bounds and value
    // together: 0001, 00C8 and 0096 are 1, 200 and 150.
    cloned->setValue(100);
    cloned->setParams(QByteArray::fromHex("000000001802000100C80096"));
    QCOMPARE(original->value(), 25);
    QCOMPARE(original->toJson(1, true).value("max").toString(), QString("120"));
    // From here on, anything the copy still shared with the source would be freed memory. The
    // checks that follow read the value and the bounds once more for that reason.
    delete source;
    QCOMPARE(cloned->value(), 150);
    QCOMPARE(cloned->toJson(1, true).value("max").toString(), QString("200"));
}

// A reader of the descriptor sees bounds and value of one answer together, never a mix.
void TestRegister::descriptorSeesOneAnswer()
{
    // Before the first message the slider has its catalogue state, 5 to 120 with value 25. The
    // reader may still see it, so it counts as a third valid combination.
    JZKRegister reg(xmlElement("<Register Id='1' ControlItem='10'/>"));
    const QByteArray low = QByteArray::fromHex("0000000018010105" "03");             // 1..5, value 3
    const QByteArray wide = QByteArray::fromHex("000000001802" "0064" "00C8" "0096"); // 100..200, value 150
    std::atomic<bool> stop{false};
    // The thread works on local variables by reference, so the function must not return before
    // wait(). That is why the loop below counts mismatches instead of using a check that returns
    // early.
    QThread *writer = QThread::create([&] {
        // Even rounds send the wide answer and odd rounds the low one, so neighbouring writes
        // differ in all three numbers and a torn read is noticeable.
        for (int i = 0; i < 20000 && !stop; ++i)
            reg.setParams(i % 2 ? low : wide);
        stop = true;
    });
    writer->start();
    int mixed = 0;
    while (!stop) {
        const QJsonObject o = reg.toJson(1, false);
        const int min = o.value("min").toString().toInt();
        const int max = o.value("max").toString().toInt();
        const int value = o.value("value").toString().toInt();
        // The three numbers must belong to one state. Bounds 1 to 5 with value 150, for instance,
        // would mean that the descriptor was built across two answers.
        if (!((min == 1 && max == 5 && value == 3) || (min == 100 && max == 200 && value == 150)
              || (min == 5 && max == 120 && value == 25)))
            ++mixed;
    }
    // Must come before delete, since destroying a QThread that is still running aborts the
    // program.
    writer->wait();
    delete writer;
    QCOMPARE(mixed, 0);
}

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
