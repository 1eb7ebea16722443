// Board features: access tests of every operation kind by level, control items and texts,
// runtime counts and entries, copies, and entries read while the answer parser refills them.
#include "jzkcontrolitem.h"
#include "jzkfeatures.h"
#include "logcapture.h"
#include "tst_class_fixture.h"

#include <QThread>
#include <QtTest>
#include <atomic>

namespace {

// The values index the kind tables and PartNames below, and access_data loops from the first to
// the last of them. A new part needs a row at the same position in each table and, if it is added
// at the end, a new loop limit.
enum Part { BOARD_USERS, TIMERS, CLOCK, PASSWORD, FIRMWARE };

// Operation kinds allowed to whoever may read the part, one row per Part. The numbers are private
// to a part: 1 is a read for timers but a write for board users.
const QList<int> ReadKinds[] = {
    {0, 5, 6, 9, 10},
    {0, 1, 6, 7, 12, 13, 14, 15},
    {0},
    {0},
    {0},
};
// Kinds that need the write permission. Kind 100 of the board users stands apart from the rest,
// and for that reason 99 and 101 are among the refused ones.
const QList<int> WriteKinds[] = {
    {1, 2, 3, 4, 7, 8, 100},
    {2, 3, 4, 5, 8, 9, 10, 11},
    {1},
    {1},
    {6, 9, 10, 11, 16},
};
// Kinds that belong to neither table. They must be refused whatever the level says, even with no
// UserLevel at all, where known kinds are open to everybody. Most are neighbours of valid numbers,
// to catch a range test that reaches too far.
const QList<int> RefusedKinds[] = {
    {-1, 11, 99, 101},
    {-1, 16, 100},
    {-1, 2},
    {-1, 2},
    {-1, 1, 2, 5, 7, 8, 12, 15, 17, 100},
};
const char *PartNames[] = {"board users", "timers", "clock", "password", "firmware"};

// Builds a fresh part from the element for each question, so no state passes from one row to the
// next. The clock has no class of its own: it is asked through TimersFeature, with its own table
// of kinds.
bool access(Part part, const QDomElement &element, int kind, quint8 mask)
{
    switch (part) {
    case BOARD_USERS: return BoardUsers(element).access(kind, mask);
    case TIMERS: return TimersFeature(element).access(kind, mask);
    case CLOCK: return TimersFeature(element).clockAccess(kind, mask);
    case PASSWORD: return PasswordFeature(element).access(kind, mask);
    case FIRMWARE: return FWUpgradeFeature(element).access(kind, mask);
    }
    // Reached when the number cast to Part matches no enumerator; refusing is then the answer.
    return false;
}

} // namespace

// Exercises the parts a board can have: who may read or write them, which control item and texts
// they carry, and the counts and entries filled in at run time. Parts are built from XML, and
// their ControlItem ids and {Text...} keys are resolved through the catalogue that initTestCase
// loads, so that fixture must outlive the slots. After construction the setters and add calls play
// the role of the answer parser, clear returns a part to its unknown state, and clones must keep
// what they had. The last slot does the filling from a second thread while this one reads.
class TestFeatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void access_data();
    void access();
    void inputs_data();
    void inputs();
    void controlItems();
    void texts();
    void countsAndClear();
    void entriesOutOfRange();
    void cloneSharesNothing();
    void readersNeverSeeDeletedEntries();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
};

void TestFeatures::initTestCase()
{
    // The control items must include ids 0, 10 and 20, which later slots look up by number.
    m_fixture.reset(new CatalogueFixture(fixtureControlItems()));
    QVERIFY(m_fixture->isLoaded());
}

// Every kind of every part, for each level, against three masks: read by all and written by
// admin, service and installer; no UserLevel; a malformed one.
void TestFeatures::access_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("userLevel");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("expected");
    // In 0x070f the low byte holds the masks that may read and the high byte those that may write:
    // 0f admits 1, 2, 4 and 8, while 07 admits 1, 2 and 4.
    const QList<QByteArray> levels = {"UserLevel='0x070f'", "", "UserLevel='0xq7'"};
    for (int part = BOARD_USERS; part <= FIRMWARE; ++part) {
        for (const QByteArray &level : levels) {
            // An absent and a malformed UserLevel behave alike and open the part to every mask.
            const bool everyLevel = level != "UserLevel='0x070f'";
            for (int mask : {1, 2, 4, 8}) {
                // The row name spells out part, level, kind and mask, so a failure among the 708
                // combinations can be read without a debugger. The values must be streamed in the
                // order of the columns.
                auto row = [&](int kind, bool expected) {
                    QTest::addRow("%s %s kind %d mask %d", PartNames[part], level.isEmpty() ? "absent" : level.constData(),
                                  kind, mask)
                        << part << level << kind << mask << expected;
                };
                for (int kind : ReadKinds[part])
                    row(kind, true);
                // 0x07 & 8 is 0, so mask 8 is the one turned away from writing when the level is
                // valid.
                for (int kind : WriteKinds[part])
                    row(kind, everyLevel || mask != 8);
                for (int kind : RefusedKinds[part])
                    row(kind, false);
            }
        }
    }
}

void TestFeatures::access()
{
    QFETCH(int, part);
    QFETCH(QByteArray, userLevel);
    QFETCH(int, kind);
    QFETCH(int, mask);
    // An empty userLevel gives an element without the attribute, which is the "absent" case.
    const QDomElement element = xmlElement("<Feature " + userLevel + "/>");
    // The leading :: is needed because inside the class the plain name finds the test slot, not
    // the helper above.
    QTEST(::access(Part(part), element, kind, quint8(mask)), "expected");
}

// Inputs are asked for reading and writing directly instead of by kind. With 0x000f the write byte
// is zero, so not even mask 1 may write.
void TestFeatures::inputs_data()
{
    QTest::addColumn<QByteArray>("userLevel");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");
    QTest::newRow("0x000f user") << QByteArray("0x000f") << 8 << true << false;
    QTest::newRow("0x000f admin") << QByteArray("0x000f") << 1 << true << false;
    QTest::newRow("installer only") << QByteArray("0x0004") << 4 << true << false;
    QTest::newRow("installer only, service") << QByteArray("0x0004") << 2 << false << false;
    QTest::newRow("malformed") << QByteArray("0xZZ") << 8 << true << true;
}

void TestFeatures::inputs()
{
    QFETCH(QByteArray, userLevel);
    QFETCH(int, mask);
    const InputsFeature inputs(xmlElement("<SafetyInputs UserLevel='" + userLevel + "' MinFwVer='1.9.0' EnableMask='0x00ff07'/>"));
    QTEST(inputs.readable(quint8(mask)), "readable");
    QTEST(inputs.canWrite(quint8(mask)), "writable");
    // The mask is handed out as the text of the attribute, with its leading zeros, not as a
    // number.
    QCOMPARE(inputs.enableMask(), QString("0x00ff07"));
    QCOMPARE(inputs.minFwVer(), QString("1.9.0"));
}

// Board users tell two failures apart. A missing or empty ControlItem logs a message, while an id
// the catalogue does not know gives null silently. The separate blocks end one capture before the
// next starts, so every count begins at zero.
void TestFeatures::controlItems()
{
    {
        LogCapture log;
        const BoardUsers none(xmlElement("<BoardUsers/>"));
        QVERIFY(!none.controlItem());
        QCOMPARE(log.count("[BoardUsers]: Control item not found!"), 1);
    }
    {
        LogCapture log;
        const BoardUsers empty(xmlElement("<BoardUsers ControlItem=''/>"));
        QVERIFY(!empty.controlItem());
        QCOMPARE(log.count("[BoardUsers]: Control item not found!"), 1);
    }
    {
        LogCapture log;
        const BoardUsers unknown(xmlElement("<BoardUsers ControlItem='9999'/>"));
        QVERIFY(!unknown.controlItem());
        QCOMPARE(log.count("[BoardUsers]: Control item not found!"), 0);
    }
    const BoardUsers users(xmlElement("<BoardUsers ControlItem='20'/>"));
    QCOMPARE(users.controlItem()->entryCount(), 3);
    // Timers have no emptiness test: an absent attribute names item 0.
    const TimersFeature timers(xmlElement("<Timers/>"));
    QVERIFY(timers.controlItem());
    QCOMPARE(timers.controlItem()->id(), 0);
    // The pointer is tested within the same expression, while the temporary part still exists.
    QVERIFY(!TimersFeature(xmlElement("<Timers ControlItem='9999'/>")).controlItem());
}

void TestFeatures::texts()
{
    const BoardUsers users(xmlElement("<BoardUsers Description='{Text208}' MinFwVer='1.0.0'/>"));
    QCOMPARE(users.description(1), QString("Remote control function"));
    QCOMPARE(users.minFwVer(), QString("1.0.0"));
    const TimersFeature timers(xmlElement("<Timers Description='plain'/>"));
    QCOMPARE(timers.description(3), QString("plain"));
    // An absent MinFwVer is an empty text, not a default version.
    QCOMPARE(timers.minFwVer(), QString());
    QCOMPARE(FWUpgradeFeature(xmlElement("<FWUpgrade MinFwVer='2.0.0'/>")).minFwVer(), QString("2.0.0"));
    QCOMPARE(PasswordFeature(xmlElement("<Password MinFwVer='1.9.0'/>")).minFwVer(), QString("1.9.0"));
}

// -1 means "not known yet" for the counts and the password, which keeps it apart from a real 0.
// The first clear runs on a part that holds nothing and must do no harm.
void TestFeatures::countsAndClear()
{
    BoardUsers users(xmlElement("<BoardUsers/>"));
    users.clear();
    QCOMPARE(users.maxUsersNum(), -1);
    QCOMPARE(users.userCount(), 0);
    users.setMaxUsersNum(200);
    // The used count is a number reported from outside and is not derived from the list: it is 3
    // here although a single user gets added.
    users.setUsedUsersNum(3);
    users.setCodeFound(1);
    // The type comes first, the position third and the state fourth. TimerEntry below starts with
    // the position instead, so the arguments cannot be carried over from one to the other.
    users.addUser(BoardUserEntry(1, 2, 3, 170, QByteArray::fromHex("010203040506070809")));
    QCOMPARE(users.usedUsersNum(), 3);
    QCOMPARE(users.codeFound(), 1);
    users.clear();
    QCOMPARE(users.maxUsersNum(), -1);
    QCOMPARE(users.usedUsersNum(), -1);
    QCOMPARE(users.codeFound(), -1);
    QVERIFY(users.users().isEmpty());

    TimersFeature timers(xmlElement("<Timers/>"));
    timers.setMaxTimers(16);
    timers.setUsedTimers(2);
    timers.setMaxSD(8);
    timers.setUsedSD(1);
    timers.addTimer(TimerEntry(0, 170, 2, 7, 30, 19, 0, 0x1F));
    timers.addTimerSD(TimerSDEntry(0, 1, 2026, 12, 25, 0, 0, 23, 59));
    const TimerEntry t = timers.timerAt(0);
    QCOMPARE(t.state(), 170);   // the constructor takes state before mode
    QCOMPARE(t.mode(), 2);
    QCOMPARE(t.weekdayMask(), 0x1F);
    QCOMPARE(timers.timerSDAt(0).day(), 25);
    timers.clear();
    QCOMPARE(timers.maxTimers() + timers.usedTimers() + timers.maxSD() + timers.usedSD(), -4);
    QCOMPARE(timers.timerCount() + timers.timerSDCount(), 0);

    PasswordFeature password(xmlElement("<Password/>"));
    password.setPassword(4321);
    password.setEnabled(1);
    password.clear();
    QCOMPARE(password.password(), -1);
    QCOMPARE(password.enabled(), -1);
}

// An index past the end or below zero gives an entry whose fields are -1 and whose code is empty.
// Callers that take the count and the entry in two steps rely on this when the list shrinks in
// between.
void TestFeatures::entriesOutOfRange()
{
    BoardUsers users(xmlElement("<BoardUsers/>"));
    users.addUser(BoardUserEntry(1, 2, 3, 170, "x"));
    const BoardUserEntry beyond = users.userAt(1);
    QCOMPARE(beyond.position(), -1);
    QCOMPARE(beyond.type(), -1);
    QVERIFY(beyond.code().isEmpty());
    QCOMPARE(users.userAt(-1).state(), -1);
    TimersFeature timers(xmlElement("<Timers/>"));
    QCOMPARE(timers.timerAt(0).position(), -1);
    QCOMPARE(timers.timerSDAt(0).year(), -1);
}

void TestFeatures::cloneSharesNothing()
{
    auto *users = new BoardUsers(xmlElement("<BoardUsers UserLevel='0x0101' ControlItem='20' Description='{Text208}'/>"));
    users->setMaxUsersNum(100);
    // Each user gets a code of nine equal letters, aaaaaaaaa to ccccccccc, so a clone that mixed
    // up its entries would show it.
    for (int i = 0; i < 3; ++i)
        users->addUser(BoardUserEntry(1, 0, i, 170, QByteArray(9, char('a' + i))));
    std::unique_ptr<BoardUsers> copy(users->clone());
    // Clearing the source first shows that the lists are separate; deleting it later shows that
    // nothing else was borrowed.
    users->clear();
    QCOMPARE(copy->userCount(), 3);
    QCOMPARE(copy->userAt(2).code(), QByteArray(9, 'c'));
    QCOMPARE(copy->maxUsersNum(), 100);
    // Kind 1 is a write and 0x0101 grants it to mask 1 alone, so the clone must have taken over
    // the level too.
    QVERIFY(copy->access(1, 1) && !copy->access(1, 2));
    // Each copy has its own control item, which is why the clone's can still be read after the
    // source is gone.
    QVERIFY(copy->controlItem() != users->controlItem());
    delete users;
    QCOMPARE(copy->controlItem()->entryCount(), 3);
    QCOMPARE(copy->description(1), QString("Remote control function"));

    auto *timers = new TimersFeature(xmlElement("<Timers ControlItem='10'/>"));
    timers->addTimer(TimerEntry(1, 170, 1, 8, 0, 9, 0, 0x7F));
    timers->addTimerSD(TimerSDEntry(0, 2, 2027, 1, 1, 0, 0, 12, 0));
    timers->setUsedSD(1);
    std::unique_ptr<TimersFeature> timersCopy(timers->clone());
    // Deleted without a clear, so weekly timers, special days, counts and control item must all
    // survive the destructor.
    delete timers;
    QCOMPARE(timersCopy->timers().size(), 1);
    QCOMPARE(timersCopy->specialDays().at(0).year(), 2027);
    QCOMPARE(timersCopy->usedSD(), 1);
    QCOMPARE(timersCopy->controlItem()->max(), 120);

    PasswordFeature password(xmlElement("<Password UserLevel='0x0101'/>"));
    password.setPassword(77);
    std::unique_ptr<PasswordFeature> passwordCopy(password.clone());
    password.clear();
    QCOMPARE(passwordCopy->password(), 77);
    QVERIFY(!passwordCopy->access(1, 2));
}

// The answer parser clears and refills a part while request threads list it: every snapshot a
// reader gets is whole (entries intact, in order), never an entry of a list already cleared.
void TestFeatures::readersNeverSeeDeletedEntries()
{
    BoardUsers users(xmlElement("<BoardUsers/>"));
    TimersFeature timers(xmlElement("<Timers/>"));
    std::atomic<bool> stop{false};
    // QThread::create hands over a thread that is not yet running and that the caller must delete.
    // The lambda refers to locals of this function, so the function may not return before the
    // thread has ended.
    QThread *parser = QThread::create([&] {
        for (int round = 0; round < 3000; ++round) {
            users.clear();
            timers.clear();
            for (int i = 0; i < 4; ++i) {
                // The round number is stored as the type. A snapshot mixing users of two rounds
                // would therefore hold different types, which the reader looks for.
                users.addUser(BoardUserEntry(round, 0, i, 170, QByteArray(9, char(i))));
                timers.addTimer(TimerEntry(i, 170, round, 0, 0, 0, 0, 0));
            }
        }
        stop = true;
    });
    parser->start();
    // Faults are counted, not checked on the spot: a failing QCOMPARE would return at once and
    // destroy the parts while the thread still writes to them.
    int broken = 0;
    while (!stop) {
        // The loop works on its own copy of the list. It may hold fewer than four users if taken
        // in mid-refill, so its length is not checked.
        const QList<BoardUserEntry> list = users.users();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).position() != i || list.at(i).code() != QByteArray(9, char(i)) || list.at(i).type() != list.at(0).type())
                ++broken;
        }
        const QList<TimerEntry> weekly = timers.timers();
        for (int i = 0; i < weekly.size(); ++i) {
            if (weekly.at(i).position() != i)
                ++broken;
        }
        // Count and entry taken apart may straddle a refill: the entry is then whole or empty.
        const int count = users.userCount();
        // With a count of 0 there is no entry to ask for, and 170 lets the check below pass. If
        // the list is cleared after the count was taken, userAt finds nothing at that index and
        // the state is -1.
        const int state = count > 0 ? users.userAt(count - 1).state() : 170;
        if (state != 170 && state != -1)
            ++broken;
    }
    // Destroying a QThread that still runs aborts the program, so the wait must come before the
    // delete.
    parser->wait();
    delete parser;
    QCOMPARE(broken, 0);
    // The last round always completes, leaving its four users in place.
    QCOMPARE(users.userCount(), 4);
}

QTEST_GUILESS_MAIN(TestFeatures)
#include "tst_features.moc"
