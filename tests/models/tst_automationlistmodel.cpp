/*
 * Checks the list model of automations: its two kinds of fill, the updates that polling answers
 * make to a row, and the lookup by id. Answers are built by hand as the maps and lists of texts
 * the model receives, and results are read through the roles. A signal log beside the model shows
 * that a fill comes as one reset and an update as at most one change of its row. Most update tests
 * start from the same three-row fixture, whose ids 1, 2 and 7 differ from their rows 0, 1 and 2.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

#include "automationlistmodel.h"
#include "logcapture.h"
#include "modeltestsupport.h"

namespace {

// One element of the configured list, with its numbers as texts. The addresses follow from the id,
// so id 3 gives logicaddr 13 and physicaladdr 23, and a mix-up of the three fields would show.
QVariantMap configured(int id, int aclass, const QString &name, const QString &type = QStringLiteral("kora1"))
{
    return {{"id", QString::number(id)}, {"logicaddr", QString::number(id + 10)},
            {"physicaladdr", QString::number(id + 20)}, {"class", QString::number(aclass)},
            {"name", name}, {"videostream", "rtsp://127.0.0.1/" + name}, {"type", type}};
}

// One element of the list of supported types. It has no id, name or addresses, and its type serves
// as the type's description too.
QVariantMap supported(int aclass, const QString &descr, const QString &type)
{
    return {{"class", QString::number(aclass)}, {"class_descr", descr}, {"type", type}, {"type_descr", type}};
}


// A model of three configured automations: a sliding gate (id 1), a gateway (id 2, class 80)
// and a barrier (id 7).
struct Fixture
{
    // The item-model tester is attached before the fill, so the fill itself is checked as well.
    // The log is emptied at the end, so a test sees only the signals of its own calls.
    Fixture()
    {
        watchModel(&model);
        model.setAutomations({configured(1, 1, "Front"), configured(2, 80, "Gateway", "pelix"),
                              configured(7, 4, "Car park", "barro1")}, false);
        log.take();
    }
    // Must stand before log: members are built in this order, and the log connects to the model
    // when it is made.
    AutomationListModel model;
    ModelSignalLog log{&model};
};


} // namespace

// Each _data slot fills the table for the test of the same name, which Qt Test then runs once per
// row. Every run makes its own model, so no row depends on the one before it.
class TestAutomationListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void configuredFill_data();
    void configuredFill();
    void classesFill();
    void refillResetsLiveFields();
    void classIcon_data();
    void classIcon();

    void states_data();
    void states();
    void ioOutputs();
    void error_data();
    void error();
    void maneuvers_data();
    void maneuvers();
    void firmwareVersion_data();
    void firmwareVersion();
    void repeatedAnswer_data();
    void repeatedAnswer();
    void unknownId_data();
    void unknownId();
    void getById();

private:
    // A member, so that it lives through all the tests: the application keeps only a pointer to
    // it.
    TableTranslator m_translator;
};

void TestAutomationListModel::initTestCase()
{
    // The connection texts go through the catalogue under the model's name.
    m_translator.add("AutomationListModel", "Connesso", "Connected");
    m_translator.add("AutomationListModel", "Disconnesso", "Disconnected");
    // The gateway rows of states_data expect these English texts; without the translator the
    // Italian source texts would come back.
    QCoreApplication::installTranslator(&m_translator);
}

// Each row gives one element and the roles it must lead to. Only the roles listed in expected are
// compared, so a row names just what it is about.
void TestAutomationListModel::configuredFill_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("every key") << configured(3, 2, "Side", "vinta1")
        << QVariantMap{{"el_id", 3}, {"el_logicaddr", 13}, {"el_physicaladdr", 23}, {"el_class", 2},
                       {"el_name", "Side"}, {"el_videostream", "rtsp://127.0.0.1/Side"}, {"el_type", "vinta1"},
                       {"el_class_descr", ""}, {"el_type_descr", ""},
                       {"el_class_icon", "Orbilink/device-swinggate.png"}};
    // A missing address reads as 0, unlike the -1 that the rows of a class list hold.
    QVariantMap noLogic = configured(4, 1, "Back");
    noLogic.remove("logicaddr");
    QTest::newRow("no logicaddr") << noLogic << QVariantMap{{"el_logicaddr", 0}, {"el_id", 4}};
    // Numbers given as doubles must be read like texts: 51.0 gives class 51. The keys left out
    // here give an empty name and address 0.
    QTest::newRow("numbers as numbers") << QVariantMap{{"id", 5.0}, {"class", 51.0}}
        << QVariantMap{{"el_id", 5}, {"el_class", 51}, {"el_name", ""}, {"el_physicaladdr", 0}};
    // A text that is not wholly a number gives 0, so "x5" does not become 5. Class 0 has no icon.
    QTest::newRow("not a number") << QVariantMap{{"id", "x5"}, {"class", "gate"}}
        << QVariantMap{{"el_id", 0}, {"el_class", 0}, {"el_class_icon", ""}};
    QTest::newRow("descriptions kept") << QVariantMap{{"class_descr", "Gate"}, {"type_descr", "Kora"}}
        << QVariantMap{{"el_class_descr", "Gate"}, {"el_type_descr", "Kora"}};
    // Before any answer has come, the state fields and the opening hold -1, while the error fields
    // and the maneuver count hold 0. A reader can thus tell a state not yet known from a state 0.
    QTest::newRow("live fields at defaults") << configured(6, 1, "New")
        << QVariantMap{{"el_maneveurs", 0}, {"el_state_id", -1}, {"el_state_category", -1},
                       {"el_state_descr", ""}, {"el_state_errorlevel", -1}, {"el_opening_percentage", -1},
                       {"el_error_code", 0}, {"el_error_level", 0}, {"el_error_descr", ""},
                       {"el_fw_version", ""}, {"el_outputs", QVariantList()}};
}

// The element under test goes second, behind an ordinary one, so a bad element is also shown to
// keep its own row and leave its neighbour alone.
void TestAutomationListModel::configuredFill()
{
    QFETCH(QVariantMap, element);
    QFETCH(QVariantMap, expected);

    AutomationListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setAutomations({configured(1, 1, "First"), element}, false);

    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), 2);
    QCOMPARE(role(model, 0, "el_name").toString(), QStringLiteral("First"));
    const QVariantMap row = model.get(1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(row.value(it.key()), it.value());
}

// The second argument true fills the list by class instead of by automation. The four elements
// have classes 1, 2, 1 and 80, which give three rows in the order of first appearance.
void TestAutomationListModel::classesFill()
{
    AutomationListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setAutomations({supported(1, "Sliding", "kora1"), supported(2, "Swing", "vinta1"),
                          supported(1, "Sliding again", "kora2"), supported(80, "I/O", "pelix")}, true);

    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), 3);
    QList<int> classes;
    for (int row = 0; row < model.count(); ++row)
        classes << role(model, row, "el_class").toInt();
    QCOMPARE(classes, (QList<int>{1, 2, 80}));
    // The first element of a class makes its row; a class row is no configured automation.
    const QVariantMap first = model.get(0);
    QCOMPARE(first.value("el_class_descr").toString(), QStringLiteral("Sliding"));
    QCOMPARE(first.value("el_id").toInt(), -1);
    QCOMPARE(first.value("el_logicaddr").toInt(), -1);
    QCOMPARE(first.value("el_physicaladdr").toInt(), -1);
    QCOMPARE(first.value("el_type").toString(), QString());
    QCOMPARE(first.value("el_type_descr").toString(), QString());
    // Every row here holds id -1, yet a lookup of -1 must find nothing.
    QCOMPARE(model.getById(-1), nullptr);
}

// A fill makes new Automation objects even for an id that was already listed. The QPointer turns
// null once the old object is destroyed, so a pointer from itemAt or getById must not be kept
// across a fill. The count of 7 (3 + 4) and version 4.2.1 set before the refill must be gone too.
void TestAutomationListModel::refillResetsLiveFields()
{
    Fixture f;
    QPointer<Automation> before = f.model.itemAt(0);
    f.model.updateManeveursCount(1, texts({"3", "4"}));
    f.model.updateFwVersion(1, texts({"0", "0", "0", "0", "4", "2", "1", "0"}));
    f.log.take();

    f.model.setAutomations({configured(1, 1, "Front")}, false);
    QCOMPARE(f.log.take(), fillSignals());
    QVERIFY(before.isNull());
    QCOMPARE(role(f.model, 0, "el_maneveurs").toLongLong(), 0);
    QCOMPARE(role(f.model, 0, "el_fw_version").toString(), QString());
}

void TestAutomationListModel::classIcon_data()
{
    QTest::addColumn<int>("aclass");
    QTest::addColumn<QString>("icon");
    QTest::newRow("1") << 1 << "Orbilink/device-slidinggate.png";
    QTest::newRow("2") << 2 << "Orbilink/device-swinggate.png";
    QTest::newRow("3") << 3 << "Orbilink/device-garage.png";
    QTest::newRow("4") << 4 << "Orbilink/device-barrier.png";
    QTest::newRow("11") << 11 << "Orbilink/device-automaticdoor.png";
    QTest::newRow("32") << 32 << "Orbilink/device-turnstile.png";
    QTest::newRow("51") << 51 << "Orbilink/device-shutter.png";
    QTest::newRow("80") << 80 << "Orbilink/device-io.png";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("0") << 0 << "";
}

// The icon is read both through the role and from classIconPath, so the two cannot drift apart. A
// class without an icon, such as 5, gives an empty text and not a stand-by image.
void TestAutomationListModel::classIcon()
{
    QFETCH(int, aclass);
    QFETCH(QString, icon);
    AutomationListModel model;
    model.setAutomations({configured(1, aclass, "A")}, false);
    QCOMPARE(role(model, 0, "el_class_icon").toString(), icon);
    QCOMPARE(Automation::classIconPath(aclass), icon);
}

// The id chooses the fixture's row and with it the rule: 1 and 7 are gates, whose state is copied
// from the answer's fields, while 2 is a gateway of class 80, whose state follows from respcode
// alone.
void TestAutomationListModel::states_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<QVariantMap>("expected");

    const QVariantMap gateAnswer{{"respcode", "ok"}, {"category", "2"}, {"descr", "Opening"},
                                 {"errlevel", "1"}, {"state_id", "17"}, {"value", "40"}};
    QTest::newRow("gate") << 1 << gateAnswer
        << QVariantMap{{"el_state_category", 2}, {"el_state_descr", "Opening"}, {"el_state_errorlevel", 1},
                       {"el_state_id", 17}, {"el_opening_percentage", 40}};
    // A failed poll of a gate still writes every field, from what the answer carries.
    QTest::newRow("gate, keys missing") << 1 << QVariantMap{{"respcode", "fail"}}
        << QVariantMap{{"el_state_category", 0}, {"el_state_descr", ""}, {"el_state_errorlevel", 0},
                       {"el_state_id", 0}, {"el_opening_percentage", 0}};
    QTest::newRow("gate, respcode not looked at") << 7 << QVariantMap{{"respcode", "fail"}, {"category", "3"}}
        << QVariantMap{{"el_state_category", 3}};

    // The answer's category 2 is not used: a gateway that answers shows category 3, one that does
    // not shows 1. Its state id, error level and opening stay at -1.
    QTest::newRow("io connected") << 2 << QVariantMap{{"respcode", "ok"}, {"category", "2"}}
        << QVariantMap{{"el_state_category", 3}, {"el_state_descr", "Connected"}, {"el_state_id", -1},
                       {"el_state_errorlevel", -1}, {"el_opening_percentage", -1}};
    // The comparison minds the case: only a lower-case ok counts as connected.
    QTest::newRow("io OK in capitals") << 2 << QVariantMap{{"respcode", "OK"}}
        << QVariantMap{{"el_state_category", 1}, {"el_state_descr", "Disconnected"}};
    QTest::newRow("io failed") << 2 << QVariantMap{{"respcode", "fail"}}
        << QVariantMap{{"el_state_category", 1}, {"el_state_descr", "Disconnected"}};
    // A missing respcode counts as disconnected, and the gate fields in the answer are not taken
    // over.
    QTest::newRow("io no respcode") << 2 << QVariantMap{{"state_id", "16"}, {"value", "100"}}
        << QVariantMap{{"el_state_category", 1}, {"el_state_id", -1}, {"el_opening_percentage", -1}};
}

void TestAutomationListModel::states()
{
    QFETCH(int, id);
    QFETCH(QVariantMap, answer);
    QFETCH(QVariantMap, expected);

    Fixture f;
    const int row = f.model.updateStates(id, answer);
    // An update returns the row, not the id: id 7 gives 2.
    QCOMPARE(row, (QList<int>{1, 2, 7}.indexOf(id)));
    // One signal covers the whole answer, also when five fields change at once.
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(row)});
    const QVariantMap values = f.model.get(row);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(values.value(it.key()), it.value());
}

void TestAutomationListModel::ioOutputs()
{
    Fixture f;
    f.model.updateStates(2, {{"respcode", "ok"}, {"outputs", texts({"1", "0", "1"})}});
    QCOMPARE(role(f.model, 1, "el_outputs"), QVariant(QVariantList{1, 0, 1}));

    // An answer without outputs keeps the last states, also when the board stopped answering.
    f.model.updateStates(2, {{"respcode", "fail"}});
    QCOMPARE(role(f.model, 1, "el_outputs"), QVariant(QVariantList{1, 0, 1}));
    // A new list replaces the old one whole: three states become two, and "x" reads as 0.
    f.model.updateStates(2, {{"respcode", "ok"}, {"outputs", texts({"0", "x"})}});
    QCOMPARE(role(f.model, 1, "el_outputs"), QVariant(QVariantList{0, 0}));

    // Only a gateway has outputs to show.
    f.model.updateStates(1, {{"respcode", "ok"}, {"outputs", texts({"1"})}});
    QCOMPARE(role(f.model, 0, "el_outputs"), QVariant(QVariantList()));
}

// Only the first code of the list is kept, so 12 and 3 give 12. An empty list, a missing one or a
// first entry that is not a number gives code 0, while level and text are still read from the
// answer.
void TestAutomationListModel::error_data()
{
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("descr");
    QTest::newRow("two codes") << QVariantMap{{"errors", texts({"12", "3"})}, {"errlevel", "2"}, {"descr", "Motor"}}
                               << 12 << 2 << "Motor";
    QTest::newRow("empty list") << QVariantMap{{"errors", QVariantList()}, {"errlevel", "1"}} << 0 << 1 << "";
    QTest::newRow("no list") << QVariantMap{{"descr", "None"}} << 0 << 0 << "None";
    QTest::newRow("not a number") << QVariantMap{{"errors", texts({"E4"})}} << 0 << 0 << "";
}

// The row first holds code 99, level 3 and the text Old. A key that the answer lacks must fall
// back to 0 or an empty text, so any value left over from the first error fails the comparison.
void TestAutomationListModel::error()
{
    QFETCH(QVariantMap, answer);
    QFETCH(int, code);
    QFETCH(int, level);
    QFETCH(QString, descr);

    Fixture f;
    // An earlier error is replaced whole.
    f.model.updateError(7, {{"errors", texts({"99"})}, {"errlevel", "3"}, {"descr", "Old"}});
    f.log.take();
    QCOMPARE(f.model.updateError(7, answer), 2);
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(2)});
    QCOMPARE(role(f.model, 2, "el_error_code").toInt(), code);
    QCOMPARE(role(f.model, 2, "el_error_level").toInt(), level);
    QCOMPARE(role(f.model, 2, "el_error_descr").toString(), descr);
}

// The count is the sum of the first two counters: 10, 5 and 7 give 15. A missing counter or one
// that is not a number adds 0. Each counter may use the full unsigned 32-bit range, so the sum
// needs 64 bits: twice 4294967295 is 8589934590.
void TestAutomationListModel::maneuvers_data()
{
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<qint64>("count");
    QTest::newRow("third ignored") << QStringList{"10", "5", "7"} << qint64(15);
    QTest::newRow("one counter") << QStringList{"7"} << qint64(7);
    QTest::newRow("none") << QStringList{} << qint64(0);
    QTest::newRow("not a number") << QStringList{"abc", "3"} << qint64(3);
    QTest::newRow("largest counter") << QStringList{"4294967295", "0"} << qint64(4294967295LL);
    QTest::newRow("sum beyond 32 bits") << QStringList{"4294967295", "4294967295"} << qint64(8589934590LL);
    QTest::newRow("beyond int") << QStringList{"2147483648", "1"} << qint64(2147483649LL);
}

void TestAutomationListModel::maneuvers()
{
    QFETCH(QStringList, counters);
    QFETCH(qint64, count);

    Fixture f;
    QCOMPARE(f.model.updateManeveursCount(1, texts(counters)), 0);
    // The count starts at 0: a sum of 0 changes nothing and signals nothing.
    QCOMPARE(f.log.take(), count == 0 ? QStringList() : QStringList{rowChangedSignal(0)});
    QCOMPARE(f.model.itemAt(0)->maneveurs(), count);
    // Read as a 64-bit value, since the role must carry counts such as 2147483649 that do not fit
    // an int.
    QCOMPARE(role(f.model, 0, "el_maneveurs").toLongLong(), count);
}

// The version is made of the fifth, sixth and seventh entries, so 0, 0, 0, 0, 4, 2, 1, 0 gives
// 4.2.1. At least eight entries are required although the eighth is not shown: a list of seven is
// refused with -1 and the earlier version stays.
void TestAutomationListModel::firmwareVersion_data()
{
    QTest::addColumn<QStringList>("info");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("version");
    QTest::newRow("eight") << QStringList{"0", "0", "0", "0", "4", "2", "1", "0"} << 2 << "4.2.1";
    QTest::newRow("more than eight") << QStringList{"9", "9", "9", "9", "10", "3", "0", "9", "9"} << 2 << "10.3.0";
    QTest::newRow("seven") << QStringList{"0", "0", "0", "0", "4", "2", "1"} << -1 << "1.0.0";
    QTest::newRow("empty") << QStringList{} << -1 << "1.0.0";
}

void TestAutomationListModel::firmwareVersion()
{
    QFETCH(QStringList, info);
    QFETCH(int, row);
    QFETCH(QString, version);

    Fixture f;
    // Sets 1.0.0 first, so that a refused list can be seen to leave the old version in place.
    f.model.updateFwVersion(7, texts({"0", "0", "0", "0", "1", "0", "0", "0"}));
    f.log.take();
    LogCapture capture;
    QCOMPARE(f.model.updateFwVersion(7, texts(info)), row);
    QCOMPARE(f.log.take(), row < 0 ? QStringList() : QStringList{rowChangedSignal(row)});
    QCOMPARE(f.model.getById(7)->fwVersion(), version);
    // The warning must come exactly when the list is refused. Its text is shared by an unknown id
    // and a short list.
    QCOMPARE(capture.contains(QtWarningMsg, "[AutomationListModel]: ID 7 NOT found or bad data, cannot update fw version!"),
             row < 0);
}

// In each row answer and changed differ in a single value, such as an opening of 40 against 41, so
// one changed field must be enough for a signal.
void TestAutomationListModel::repeatedAnswer_data()
{
    QTest::addColumn<QString>("update");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QVariant>("changed");
    const QVariantMap gate{{"respcode", "ok"}, {"category", "2"}, {"descr", "Opening"}, {"errlevel", "0"},
                           {"state_id", "17"}, {"value", "40"}};
    QVariantMap moved = gate;
    moved.insert("value", "41");
    QTest::newRow("gate state") << "states" << 1 << QVariant(gate) << QVariant(moved);
    QTest::newRow("gateway outputs") << "states" << 2
        << QVariant(QVariantMap{{"respcode", "ok"}, {"outputs", texts({"1", "0"})}})
        << QVariant(QVariantMap{{"respcode", "ok"}, {"outputs", texts({"1", "1"})}});
    // The fixture's gateway starts with category -1, so even the first failed answer changes the
    // row, to category 1.
    QTest::newRow("gateway lost") << "states" << 2 << QVariant(QVariantMap{{"respcode", "fail"}})
                                  << QVariant(QVariantMap{{"respcode", "ok"}});
    QTest::newRow("error") << "error" << 7
        << QVariant(QVariantMap{{"errors", texts({"12"})}, {"errlevel", "2"}, {"descr", "Motor"}})
        << QVariant(QVariantMap{{"errors", texts({"12"})}, {"errlevel", "3"}, {"descr", "Motor"}});
    QTest::newRow("maneuvers") << "maneuvers" << 1 << QVariant(texts({"10", "5"})) << QVariant(texts({"10", "6"}));
    QTest::newRow("firmware") << "firmware" << 7 << QVariant(texts({"0", "0", "0", "0", "2", "1", "0", "0"}))
                              << QVariant(texts({"0", "0", "0", "0", "2", "2", "0", "0"}));
}

// The polling brings the same answers every few seconds: only an answer that changes a value
// of the row signals it.
void TestAutomationListModel::repeatedAnswer()
{
    QFETCH(QString, update);
    QFETCH(int, id);
    QFETCH(QVariant, answer);
    QFETCH(QVariant, changed);
    Fixture f;
    const int row = QList<int>{1, 2, 7}.indexOf(id);
    // Turns the update's name into the matching call, with the answer as a map or as a list. A
    // name other than the first three goes to the firmware update.
    auto apply = [&](const QVariant &value) {
        if (update == "states")
            return f.model.updateStates(id, value.toMap());
        if (update == "error")
            return f.model.updateError(id, value.toMap());
        if (update == "maneuvers")
            return f.model.updateManeveursCount(id, value.toList());
        return f.model.updateFwVersion(id, value.toList());
    };
    QCOMPARE(apply(answer), row);
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(row)});
    const QVariantMap shown = f.model.get(row);
    // A repeated answer still returns the row: the return value says that the id was found, not
    // that something changed.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(apply(answer), row);
        QCOMPARE(f.log.take(), QStringList());
    }
    QCOMPARE(f.model.get(row), shown);
    QCOMPARE(apply(changed), row);
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(row)});
    QVERIFY(f.model.get(row) != shown);
    // The repeated new answer is silent as well, so the comparison is made with what the row holds
    // now, not with the first answer.
    QCOMPARE(apply(changed), row);
    QCOMPARE(f.log.take(), QStringList());
}

// Two ids with four updates each give eight rows. The update number is the index into warnings and
// also the case in unknownId, so both must keep the same order. Id -1 is tried because the rows of
// a class list hold it.
void TestAutomationListModel::unknownId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("update");
    QTest::addColumn<QString>("warning");
    const QStringList warnings{"cannot update states!", "cannot update error!", "cannot update maneveurs count!",
                               "NOT found or bad data, cannot update fw version!"};
    for (int id : {3, -1}) {
        for (int update = 0; update < warnings.size(); ++update)
            QTest::addRow("id %d, update %d", id, update) << id << update << warnings.at(update);
    }
}

void TestAutomationListModel::unknownId()
{
    QFETCH(int, id);
    QFETCH(int, update);
    QFETCH(QString, warning);

    Fixture f;
    // Eight entries are enough for the firmware update, so only the unknown id can be the reason
    // for its refusal.
    const QVariantList eight = texts({"1", "1", "1", "1", "1", "1", "1", "1"});
    LogCapture capture;
    // Starts at 0, a valid row, so that -1 can only come from the update called.
    int row = 0;
    switch (update) {
    case 0: row = f.model.updateStates(id, {{"respcode", "ok"}, {"category", "2"}}); break;
    case 1: row = f.model.updateError(id, {{"errors", texts({"5"})}}); break;
    case 2: row = f.model.updateManeveursCount(id, eight); break;
    case 3: row = f.model.updateFwVersion(id, eight); break;
    }
    QCOMPARE(row, -1);
    QCOMPARE(f.log.take(), QStringList());
    // The filter looks for the text anywhere in a message, and exactly one message must hold it.
    // On failure all captured messages are printed.
    QVERIFY2(capture.texts().filter(warning).size() == 1, qPrintable(capture.texts().join('\n')));
    // No other row may have taken the answer: all three must still hold the values they had after
    // the fill.
    for (int r = 0; r < f.model.count(); ++r) {
        const Automation *a = f.model.itemAt(r);
        QCOMPARE(a->stateCategory(), -1);
        QCOMPARE(a->errorCode(), 0);
        QCOMPARE(a->maneveurs(), qint64(0));
        QCOMPARE(a->fwVersion(), QString());
    }
}

// The object found is the model's own, the same pointer that itemAt gives for the row. An unknown
// id gives null with a warning in the log, so a caller has to test the result before using it.
void TestAutomationListModel::getById()
{
    Fixture f;
    QCOMPARE(f.model.getById(7), f.model.itemAt(2));
    QCOMPARE(f.model.getById(2)->name(), QStringLiteral("Gateway"));
    LogCapture capture;
    QCOMPARE(f.model.getById(8), nullptr);
    QVERIFY(capture.contains(QtWarningMsg, "[AutomationListModel]: ID 8 NOT found, cannot get obj!"));
}

// A core application is enough here, since icons are compared as path texts. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAutomationListModel)
#include "tst_automationlistmodel.moc"
