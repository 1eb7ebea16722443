// The I/O mapping tables: loading (missing, malformed, repeated), the entries of each table,
// range and gate-state conditions against an I/O board's values, and stable entries.
#include "jzkclass.h"
#include "jzkmapping.h"
#include "tst_class_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps a mapping and the temporary directory it reads from together, so the file vanishes with
// the helper. Loading is left to the test, which can look at the result or write new content and
// load again.
class MappingFile
{
public:
    // A null array means that no file is created, while an empty but non-null one creates a file
    // of zero bytes. The "missing" and "empty" rows depend on this difference.
    explicit MappingFile(const QByteArray &content)
    {
        m_mapping.setDir(m_dir.path());
        m_mapping.setFileName("mapping.xml");
        if (!content.isNull())
            write(content);
    }
    void write(const QByteArray &content)
    {
        // Truncating makes a second write replace the first. The file is closed when f goes out of
        // scope, so the content is on disk before the test calls load.
        QFile f(m_dir.filePath("mapping.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    JZKMapping &mapping() { return m_mapping; }

private:
    QTemporaryDir m_dir;
    JZKMapping m_mapping;
};

// Writes each range as id:min..max, so one comparison covers the count, the order and all three
// numbers. An input 2 that must be off reads 2:0..0.
QString rangesText(const QList<const SignalRange *> &ranges)
{
    QStringList parts;
    for (const SignalRange *r : ranges)
        parts << QStringLiteral("%1:%2..%3").arg(r->id()).arg(r->min()).arg(r->max());
    return parts.join(' ');
}

// Same idea for commands, as id=value/timing: 3=1/5 is output 3 set to 1 with timing 5.
QString outputsText(const CommandMap *map)
{
    QStringList parts;
    for (const CommandMapOutput *o : map->outputs())
        parts << QStringLiteral("%1=%2/%3").arg(o->id()).arg(o->value()).arg(o->timing());
    return parts.join(' ');
}

// An I/O board type with 4 inputs and 3 outputs.
std::unique_ptr<JZKClass> ioBoard(quint8 inputs, quint8 outputs)
{
    std::unique_ptr<JZKClass> c(new JZKClass(xmlElement(
        "<JZKClass Id='80' Name='iobus1' Description='x'><IODevices Inputs='4' Outputs='3'/></JZKClass>")));
    // Bit 0 belongs to signal 1, so 0x1 switches on input 1 and 0x4 switches on output 3.
    c->setInputBits(inputs);
    c->setOutputBits(outputs);
    return c;
}

} // namespace

// Loads mapping tables from XML and checks what the lookups by id return and when their conditions
// hold. Hand-written files go through MappingFile, while the shipped tables are read from the
// source directory. The maps list signals by ids that count from 1, mappingSignalIndex turns an id
// into a bit position, and a gate-state map then tests its ranges against the bits of an I/O
// board. A map obtained from a lookup is a pointer into the mapping, so the mapping has to outlive
// it.
class TestMapping : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFile_data();
    void unreadableFile();
    void shippedTables();
    void laterIdWinsAndEarlierStaysValid();
    void defaultsAndDepth();
    void signalIndex_data();
    void signalIndex();
    void rangeHolds_data();
    void rangeHolds();
    void gateStateMaps_data();
    void gateStateMaps();
};

void TestMapping::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("malformed") << QByteArray("<JZKMapping><CommandsMap><CommandMap Id='1'>");
    QTest::newRow("empty") << QByteArray("");
}

// After a failed load the lookups give null for every kind of map instead of an entry with
// defaults, so callers must test the pointer.
void TestMapping::unreadableFile()
{
    QFETCH(QByteArray, content);
    MappingFile file(content);
    QVERIFY(!file.mapping().load());
    QVERIFY(!file.mapping().commandMap(1));
    QVERIFY(!file.mapping().gateStateMap(16));
    QVERIFY(!file.mapping().registerMap(1));
}

void TestMapping::shippedTables()
{
    JZKMapping mapping;
    mapping.setDir(JZK_SOURCE_FILES_DIR);
    mapping.setFileName("mapping.xml");
    QVERIFY(mapping.load());
    QCOMPARE(outputsText(mapping.commandMap(1)), QString("1=1/1"));
    QCOMPARE(outputsText(mapping.commandMap(2)), QString("2=1/1"));
    QCOMPARE(rangesText(mapping.gateStateMap(16)->inputs()), QString("1:1..1"));
    QCOMPARE(rangesText(mapping.gateStateMap(17)->inputs()), QString("2:1..1"));
    // Both inputs are listed with 0..0, so the state needs input 1 and input 2 off together.
    QCOMPARE(rangesText(mapping.gateStateMap(100)->inputs()), QString("1:0..0 2:0..0"));
    QCOMPARE(rangesText(mapping.gateStateMap(18)->outputs()), QString("3:0..0"));
    // -1..-1 is also what an entry without Min and Max gives. These signals stand in the separate
    // list of values and not among the conditions.
    QCOMPARE(rangesText(mapping.gateStateMap(18)->values()), QString("3:-1..-1 4:-1..-1"));
    QCOMPARE(rangesText(mapping.gateStateMap(32)->outputs()), QString("1:1..1 2:1..1"));
    QCOMPARE(rangesText(mapping.registerMap(1)->inputs()), QString("1:-1..-1"));
    QVERIFY(mapping.registerMap(1)->outputs().isEmpty());
    QCOMPARE(rangesText(mapping.registerMap(2)->outputs()), QString("3:-1..-1"));
    // Commands without a map are normal, and null is how a caller learns of it.
    QVERIFY(!mapping.commandMap(3));
}

void TestMapping::laterIdWinsAndEarlierStaysValid()
{
    MappingFile file("<JZKMapping><CommandsMap><CommandMap Id='5'><Output Id='1' Value='1'/></CommandMap>"
                     "<CommandMap Id='5'><Output Id='2' Value='0'/></CommandMap><CommandMap Id='6'/></CommandsMap></JZKMapping>");
    QVERIFY(file.mapping().load());
    // The pointer is kept on purpose across the second load below. It already shows the later of
    // the two definitions of id 5.
    const CommandMap *first = file.mapping().commandMap(5);
    QCOMPARE(outputsText(first), QString("2=0/0"));
    QVERIFY(file.mapping().commandMap(6)->outputs().isEmpty());
    // Loading again adds and replaces equal ids; a map handed out before stays readable.
    file.write("<JZKMapping><CommandsMap><CommandMap Id='5'><Output Id='3' Value='1' Timing='5'/></CommandMap></CommandsMap>"
               "<RegistersMap><RegisterMap Id='9'><Outputs><Output Id='1'/></Outputs></RegisterMap></RegistersMap></JZKMapping>");
    QVERIFY(file.mapping().load());
    QCOMPARE(outputsText(file.mapping().commandMap(5)), QString("3=1/5"));
    // The replaced map must still hold its old output 2, while a new lookup gives output 3.
    QCOMPARE(outputsText(first), QString("2=0/0"));
    // Id 6 is not in the second file, so finding it shows that loading adds to the tables and does
    // not empty them first.
    QVERIFY(file.mapping().commandMap(6));
    QVERIFY(file.mapping().registerMap(9));
}

// Absent and malformed bounds differ: Min='x' becomes 0, while a missing Min or Max becomes -1.
// Missing and malformed ids both become 0, which is why the maps are looked up under 0. Elements
// are also found below extra levels such as Wrapper and Group.
void TestMapping::defaultsAndDepth()
{
    MappingFile file("<JZKMapping><Wrapper><GateStatesMap><GateStateMap>"
                     "<Inputs><Group><Input Id='2' Min='x'/></Group></Inputs><Input Id='7'/>"
                     "<Outputs><Output Max='1'/></Outputs></GateStateMap></GateStatesMap></Wrapper>"
                     "<CommandsMap><CommandMap Id='q'><Output/></CommandMap></CommandsMap></JZKMapping>");
    QVERIFY(file.mapping().load());
    const GateStateMap *map = file.mapping().gateStateMap(0);
    QVERIFY(map);
    // An Input outside any Inputs element is not a condition.
    QCOMPARE(rangesText(map->inputs()), QString("2:0..-1"));
    QCOMPARE(rangesText(map->outputs()), QString("0:-1..1"));
    QCOMPARE(outputsText(file.mapping().commandMap(0)), QString("0=0/0"));
}

// The index is the id minus one, kept to 8 bits: 258 - 1 is 257, or 0x101, which leaves 1, and 0 -
// 1 wraps to 255.
void TestMapping::signalIndex_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 1 << 0;
    QTest::newRow("eighth") << 8 << 7;
    QTest::newRow("zero wraps") << 0 << 255;
    QTest::newRow("low 8 bits") << 258 << 1;
}

void TestMapping::signalIndex()
{
    QFETCH(int, id);
    QTEST(int(mappingSignalIndex(id)), "index");
}

// Both bounds are inclusive and compared as signed numbers.
void TestMapping::rangeHolds_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("holds");
    QTest::newRow("inside") << QByteArray("Min='1' Max='3'") << 2 << true;
    QTest::newRow("upper bound") << QByteArray("Min='1' Max='3'") << 3 << true;
    QTest::newRow("above") << QByteArray("Min='1' Max='3'") << 4 << false;
    QTest::newRow("below") << QByteArray("Min='1' Max='3'") << 0 << false;
    // The missing Min counts as -1, so 0 is inside -1..1.
    QTest::newRow("without Min") << QByteArray("Max='1'") << 0 << true;
    // A missing Max also counts as -1, which turns the range into 0..-1. A forgotten Max thus does
    // not mean "no upper limit": neither 0 nor 1000 gets through.
    QTest::newRow("without Max never holds") << QByteArray("Min='0'") << 0 << false;
    QTest::newRow("without Max, large value") << QByteArray("Min='0'") << 1000 << false;
    QTest::newRow("signed compare") << QByteArray("Min='-5' Max='-2'") << -3 << true;
}

void TestMapping::rangeHolds()
{
    QFETCH(QByteArray, range);
    QFETCH(int, value);
    const SignalRange r(xmlElement("<Input Id='1' " + range + "/>"));
    QTEST(r.holds(value), "holds");
}

// The columns inputs and outputs are bit masks, bit 0 for signal 1. A state holds when all its
// conditions do: map 100 wants inputs 1 and 2 off, so 0x1 alone is enough to fail it.
void TestMapping::gateStateMaps_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<bool>("holds");
    QTest::newRow("16 open limit") << 16 << 0x1 << 0 << true;
    QTest::newRow("16 without limit") << 16 << 0x2 << 0 << false;
    QTest::newRow("17 closed limit") << 17 << 0x2 << 0 << true;
    QTest::newRow("100 between limits") << 100 << 0x0 << 0 << true;
    QTest::newRow("100 with a limit") << 100 << 0x1 << 0 << false;
    // Id 0 turns into index 255, beyond the inputs of the board, so setting all four of them
    // changes nothing. Outputs 0x3 leave output 3 off, as the map asks.
    QTest::newRow("18 input 0 always reads 0") << 18 << 0xF << 0x3 << true;
    QTest::newRow("18 output 3 on") << 18 << 0x0 << 0x4 << false;
    QTest::newRow("32 both outputs") << 32 << 0x0 << 0x3 << true;
    // Map 32 needs outputs 1 and 2 on; 0x1 lacks the second.
    QTest::newRow("32 one output") << 32 << 0x0 << 0x1 << false;
    QTest::newRow("32 values are not conditions") << 32 << 0xC << 0x3 << true;
}

void TestMapping::gateStateMaps()
{
    QFETCH(int, map);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    JZKMapping mapping;
    mapping.setDir(JZK_SOURCE_FILES_DIR);
    mapping.setFileName("mapping.xml");
    QVERIFY(mapping.load());
    // The board is a temporary that lives until holds has returned, which is enough because the
    // result is a plain bool.
    QTEST(mapping.gateStateMap(map)->holds(*ioBoard(quint8(inputs), quint8(outputs))), "holds");
}

QTEST_GUILESS_MAIN(TestMapping)
#include "tst_mapping.moc"
