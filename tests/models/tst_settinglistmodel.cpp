/*
 * Drives a SettingListModel and checks what a call returns, how the rows end up, which signals
 * were sent and which changes wait to be saved. Fixture holds a fresh model with two recorders,
 * one for item-model signals and one for toBeSavedChanged; reading them through take() or
 * savedTexts() empties them, so a later check sees only what came since. Rows and waiting changes
 * are separate states: page edits fill the map and leave the rows alone, plain updates alter the
 * rows and leave the map alone, and updates marked to be saved do both. Functions ending in _data
 * supply the cases for the test of the same name.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "logcapture.h"
#include "modeltestsupport.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "settingtestdata.h"

namespace {

// The numbers and flags go in as text, so rows built here also exercise the model's conversion to
// int and bool. The fixed edit, min and max are the baseline {1, 0, 10} that dependencies()
// expects of a row no rule has touched. Sliders carry an items count too, which rowOperations()
// uses to show that a slider still gets no entry model.
QVariantMap setting(int id, const QString &name, const QString &value, const QString &type = QStringLiteral("slider"))
{
    return {{"type", type}, {"id", QString::number(id)}, {"name", name}, {"value", value}, {"edit", "true"},
            {"min", "0"}, {"max", "10"}, {"items", "4"}};
}

// Gives the first match, or -1 when no row has the name. dependencies() counts on the -1: its
// cases without a dependent pass an empty name, and the negative row then means that no signal is
// expected.
int rowNamed(const SettingListModel &model, const QString &name)
{
    for (int row = 0; row < model.count(); ++row)
        if (model.settings().at(row)->name() == name)
            return row;
    return -1;
}

// Row order is kept, so one comparison covers both the values and the positions of the rows.
QStringList values(const SettingListModel &model)
{
    QStringList list;
    for (const Setting *s : model.settings())
        list << s->value();
    return list;
}

// The board pages' rule for one user change: to be saved when it differs from the board's value
// (the row's), else no longer.
void pageEdit(SettingListModel &model, const QString &name, const QString &value)
{
    // The name must belong to a row: for an unknown one rowNamed() gives -1, which is out of range
    // for at().
    const Setting *s = model.settings().at(rowNamed(model, name));
    // The row still holds the board's value during page edits, so comparing with it is enough to
    // notice a return to the start. With 25 on the board, an edit to 40 enters the map and a later
    // edit to 25 takes it out again.
    if (s->value() != value)
        model.toBeSaved(name, value);
    else
        model.notToBeSaved(name);
}

// A model under the item-model checks, with its signals and to-be-saved notices recorded.
struct Fixture
{
    // The fill is optional because some tests need an empty model or add their rows one by one.
    // The checks are attached before the fill so that the fill itself runs under them.
    explicit Fixture(const QVariantList &settings = QVariantList(), const QString &type = QString())
    {
        watchModel(&model);
        if (!settings.isEmpty())
            model.setSettings(settings, type);
        // The recorder is a member and so already listening while the constructor body runs.
        // Dropping the fill's signals here lets a test compare take() with the signals of its own
        // calls alone.
        log.take();
    }
    // The model has to be declared before the two recorders: members are built in declaration
    // order, and both recorders take its address and connect to it. They are destroyed in reverse
    // order, so both are gone before the model is.
    SettingListModel model;
    ModelSignalLog log{&model};
    QSignalSpy saved{&model, &SettingListModel::toBeSavedChanged};

    // Gives the string carried by each notice since the last call, oldest first, then forgets
    // them. Some tests call it only for that second effect, to drop the notices of their
    // preparation.
    QStringList savedTexts()
    {
        QStringList texts;
        for (const QList<QVariant> &args : saved)
            texts << args.at(0).toString();
        saved.clear();
        return texts;
    }
};

// Output modes, their time rows and the decoding type with its self-learning row.
QVariantList dependencyRows()
{
    // Two gaps matter here: output 3 has a mode but no time row, and output 2 has a time row but
    // no mode. The latter sits beside output 12, so a rule that read only the last digit of 12
    // would change row 4 instead of row 3 and be noticed.
    return {setting(1, "pelix_output1mode", "1", "combo"),  setting(2, "pelix_output1time", "5"),
            setting(3, "pelix_output12mode", "3", "combo"), setting(4, "pelix_output12time", "5"),
            setting(5, "pelix_output2time", "5"),           setting(6, "pelix_output3mode", "2", "combo"),
            setting(7, "pelix_decodetype", "1", "combo"),   setting(8, "pelix_enableselflearning", "0", "switch"),
            setting(9, "pelix_outputmode", "2", "combo"),   setting(10, "pelix_busspeed", "2", "combo")};
}

} // namespace

// QtTest runs the private slots in the order they are declared, and once per case where a _data
// function exists. Each run builds its own model, so the tests do not depend on that order.
class TestSettingListModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndGet();
    void fillFromAnswer_data();
    void fillFromAnswer();
    void update_data();
    void update();
    void updateSkipsEqualRows();
    void maskedValuesStayOutOfTheLog();
    void toBeSavedString_data();
    void toBeSavedString();
    void refusedToBeSaved_data();
    void refusedToBeSaved();
    void textValuesModel();
    void updateFromList();
    void dependencies_data();
    void dependencies();
    void dependenciesOnFill_data();
    void dependenciesOnFill();
    void handleAllDependsNotices();
    void limitsForValues_data();
    void limitsForValues();
    void rowOperations();
    void removalDefersDeletion();
};

void TestSettingListModel::rolesAndGet()
{
    Fixture f({QVariantMap{{"type", "textedit"}, {"id", 3}, {"name", "pin"}, {"descr", "PIN"}, {"info", "i"},
                           {"edit", true}, {"masked", true}, {"numeric", true}, {"value", "12"}, {"max", 9},
                           {"min", 1}, {"on", 7}, {"off", 6}, {"separator", ":"}, {"maxlen", 4}}});
    // The order is the order of the role numbers, from el_id at 257 to el_maxlen at 271. Adding a
    // role in the middle shifts the ones after it and fails the loop below.
    const QStringList names{"el_id",   "el_name",  "el_type",    "el_descr", "el_info",
                            "el_edit", "el_masked", "el_numeric", "el_value", "el_max",
                            "el_min",  "el_on",    "el_off",     "el_separator", "el_maxlen"};
    const QHash<int, QByteArray> roles = f.model.roleNames();
    QCOMPARE(roles.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(roles.value(257 + i), names.at(i).toLatin1());

    QCOMPARE(f.model.get(0), (QVariantMap{{"el_id", 3}, {"el_name", "pin"}, {"el_type", int(Setting::TEXTEDIT)},
                                          {"el_descr", "PIN"}, {"el_info", "i"}, {"el_edit", true},
                                          {"el_masked", true}, {"el_numeric", true}, {"el_value", "12"},
                                          {"el_max", 9}, {"el_min", 1}, {"el_on", 7}, {"el_off", 6},
                                          {"el_separator", ":"}, {"el_maxlen", 4}}));
    // A row just before the first or just past the last still gives a map with all fifteen keys,
    // each holding an invalid value, so a page reading a field finds the key present. The names
    // are sorted because QVariantMap returns its keys in sorted order.
    for (int row : {-1, 1}) {
        const QVariantMap empty = f.model.get(row);
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(empty.keys(), sorted);
        for (const QVariant &v : empty)
            QVERIFY(!v.isValid());
    }
    // 256 is Qt::UserRole itself and 272 is one past the last role. Both neighbours of the valid
    // range 257 to 271 must give an invalid value.
    QCOMPARE(f.model.data(f.model.index(0), 256), QVariant());
    QCOMPARE(f.model.data(f.model.index(0), 272), QVariant());
    QCOMPARE(f.model.getById(3).value("el_name"), QVariant("pin"));
    // Unlike get() with a bad row, a lookup by an unknown id gives a map without any keys.
    QVERIFY(f.model.getById(4).isEmpty());
}

void TestSettingListModel::fillFromAnswer_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("kora5 settings") << "kora5" << "settings"
                                    << QStringList{"kora5_autoclose", "kora5_stepmode", "kora5_direction",
                                                   "kora5_quickclose", "kora5_radiotype"};
    QTest::newRow("kora5 course") << "kora5" << "course"
                                  << QStringList{"kora5_force", "kora5_slowdown", "kora5_obstacle", "kora5_speed",
                                                 "kora5_softstart", "kora5_motortype", "kora5_reversal"};
    QTest::newRow("kora5 mode") << "kora5" << "mode" << QStringList{"kora5_opmode"};
    QTest::newRow("kora5 outputs") << "kora5" << "outputs"
                                   << QStringList{"kora5_auxout", "kora5_flashmode", "kora5_light"};
    QTest::newRow("kora5 service") << "kora5" << "service"
                                   << QStringList{"jzk_version", "kora5_totalrun", "kora5_partialrun", "kora5_maintenance"};
    QTest::newRow("iobus1 command inputs") << "iobus1" << "command_inputs" << QStringList{"iobus1_input1"};
    QTest::newRow("iobus1 outputs") << "iobus1" << "outputs" << QStringList{"iobus1_light"};
    // A missing section reads as an empty list. The model is then emptied with the same signals as
    // any other fill, and still takes over the board type.
    QTest::newRow("section the answer lacks") << "iobus1" << "course" << QStringList();
}

void TestSettingListModel::fillFromAnswer()
{
    QFETCH(QString, board);
    QFETCH(QString, section);
    QFETCH(QStringList, names);

    // The model starts with a row that no answer contains, so the comparison of names also proves
    // that a fill replaces the old rows and does not add to them.
    Fixture f({setting(99, "old", "1")});
    f.model.toBeSaved("kora5_autoclose", "1");
    // Drops the notice of the edit just made. The later check that nothing was recorded then
    // speaks for the refill alone.
    f.savedTexts();
    const QVariantMap answer = settingsAnswer(board);
    f.model.setSettings(answer.value(section).toList(), answer.value("type").toString());
    QCOMPARE(f.log.take(), fillSignals());
    QCOMPARE(f.model.sectionType(), board);
    QStringList got;
    for (const Setting *s : f.model.settings())
        got << s->name();
    QCOMPARE(got, names);
    // A refill keeps the values the user changed.
    QCOMPARE(f.model.getToBeSavedStr(), QString("&kora5_autoclose=1"));
    QVERIFY(f.saved.isEmpty());

    // The pages reach each combo's entries by row and by id.
    for (int row = 0; row < f.model.count(); ++row) {
        // Pointers are compared, not contents: both ways in must lead to the very entry model the
        // setting holds. Asking for a second entry model gives null for each row of these
        // sections.
        const Setting *s = f.model.settings().at(row);
        QCOMPARE(f.model.items(row, 0), s->itemModel(0));
        QCOMPARE(f.model.itemsById(s->id(), 0), s->itemModel(0));
        QCOMPARE(f.model.items(row, 1), nullptr);
    }
}

void TestSettingListModel::update_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("newValue");
    // Index of the piece to replace once the value is split at the separator, counted from 0; -1
    // replaces the whole value.
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");

    QTest::newRow("whole value") << "5" << "" << "7" << -1 << true << "7";
    QTest::newRow("same value") << "5" << "" << "5" << -1 << false << "5";
    QTest::newRow("minutes of a time") << "08:30" << ":" << "45" << 1 << true << "08:45";
    QTest::newRow("hours of a time") << "08:30" << ":" << "09" << 0 << true << "09:30";
    // Counts as a change although the text ends up the same: \"08:30\" with part 1 set to \"30\"
    // still sends the row signal and enters the map. Only the cases where the new text equals the
    // entire old value report no change.
    QTest::newRow("part equal to the old part") << "08:30" << ":" << "30" << 1 << true << "08:30";
    // Missing pieces are added up to the index asked for. \"08\" has only part 0, so part 1 is
    // appended and gives \"08:15\"; the empty value of the next case keeps an empty part 0 and
    // gives \":15\".
    QTest::newRow("part the value lacks") << "08" << ":" << "15" << 1 << true << "08:15";
    QTest::newRow("part of an empty value") << "" << ":" << "15" << 1 << true << ":15";
    // Splitting \"::\" gives three empty pieces. Replacing the middle one and joining again must
    // keep the outer two, hence \":1:\" and not \"1\".
    QTest::newRow("empty parts kept") << "::" << ":" << "1" << 1 << true << ":1:";
    QTest::newRow("part without a separator") << "5" << "" << "7" << 1 << true << "7";
    QTest::newRow("part without a separator, same value") << "5" << "" << "5" << 0 << false << "5";
}

void TestSettingListModel::update()
{
    QFETCH(QString, value);
    QFETCH(QString, separator);
    QFETCH(QString, newValue);
    QFETCH(int, part);
    QFETCH(bool, changed);
    QFETCH(QString, result);

    QVariantMap map{{"type", "textedit"}, {"id", 4}, {"name", "start_time"}, {"value", value}, {"separator", separator}};
    // The setting under test has id 4 but stands at row 1, so a mix-up of id and row shows in the
    // expected signal.
    Fixture f({setting(1, "other", "1"), map});
    // Values such as \"08:45\" are not integers and would be refused when marked to be saved, so
    // texts have to be allowed first.
    f.model.setTextValuesAllowed(true);
    LogCapture log;
    QCOMPARE(f.model.update(4, newValue, true, part), changed);
    QCOMPARE(f.model.settings().at(1)->value(), result);
    if (changed) {
        QCOMPARE(f.log.take(), QStringList{rowChangedSignal(1)});
        // The row and the log hold the plain value while the string to be saved holds it
        // percent-encoded: \"08:45\" appears there as \"08%3A45\".
        QCOMPARE(f.savedTexts(), QStringList{"&start_time=" + QString::fromLatin1(QUrl::toPercentEncoding(result))});
        QVERIFY(log.contains(QtDebugMsg, QStringLiteral("[SettingListModel]: Update setting \"start_time\" value from %1 to %2")
                                             .arg(value, result)));
    } else {
        // A call without effect leaves no trace at all: no row signal, no to-be-saved notice and
        // no log line.
        QVERIFY(f.log.take().isEmpty());
        QVERIFY(f.saved.isEmpty());
        QVERIFY(log.texts().isEmpty());
    }
}

void TestSettingListModel::updateSkipsEqualRows()
{
    // Two rows share id 5, and an update by id reaches both. The first already holds \"1\", so
    // just row 1 is written and announced, yet the call returns true because one row changed.
    Fixture f({setting(5, "first", "1"), setting(5, "second", "2")});
    QVERIFY(f.model.update(5, "1"));
    QCOMPARE(values(f.model), (QStringList{"1", "1"}));
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(1)});
    QVERIFY(!f.model.update(5, "1"));
    // An unknown id is answered with false, the same as a value that is already there.
    QVERIFY(!f.model.update(6, "1"));
    QVERIFY(f.log.take().isEmpty());
    // Without the third argument an update is not marked to be saved, so the map stays empty
    // although a row changed.
    QVERIFY(f.model.getToBeSavedStr().isEmpty());
}

void TestSettingListModel::maskedValuesStayOutOfTheLog()
{
    Fixture f({QVariantMap{{"type", "textedit"}, {"id", 1}, {"name", "pin"}, {"masked", true}, {"value", "1234"}}});
    LogCapture log;
    QVERIFY(f.model.update(1, "9876"));
    // The second way to set a value, together with the entries, is included because it must keep
    // the value out of the log as well. The texts are searched for the old value and for both new
    // ones.
    QVERIFY(f.model.updateItems(1, "5555", QVariantList(), 0));
    QCOMPARE(f.model.settings().at(0)->value(), QString("5555"));
    for (const QString &text : log.texts())
        QVERIFY2(!text.contains("1234") && !text.contains("9876") && !text.contains("5555"), qPrintable(text));
    QCOMPARE(log.count("[SettingListModel]: Update setting \"pin\" value from *** to ***"), 1);
}

void TestSettingListModel::toBeSavedString_data()
{
    QTest::addColumn<QStringList>("edits");
    // One string per edit, since each edit sends a notice, even one that leaves the string as it
    // was.
    QTest::addColumn<QStringList>("strings");

    QTest::newRow("one change") << QStringList{"kora5_worktime=40"} << QStringList{"&kora5_worktime=40"};
    QTest::newRow("name order, not edit order")
        << QStringList{"kora5_worktime=40", "kora5_partial=50"}
        << QStringList{"&kora5_worktime=40", "&kora5_partial=50&kora5_worktime=40"};
    QTest::newRow("changed twice") << QStringList{"kora5_worktime=40", "kora5_worktime=60"}
                                   << QStringList{"&kora5_worktime=40", "&kora5_worktime=60"};
    QTest::newRow("back to the board's value")
        << QStringList{"kora5_worktime=40", "kora5_pausetime=0", "kora5_worktime=25"}
        << QStringList{"&kora5_worktime=40", "&kora5_pausetime=0&kora5_worktime=40", "&kora5_pausetime=0"};
    // The last edit sets a value the board already has, for a name that was never in the map.
    // Taking out an absent name still sends a notice, which is why the empty string appears twice.
    QTest::newRow("everything back") << QStringList{"kora5_worktime=40", "kora5_worktime=25", "kora5_locktime=1"}
                                     << QStringList{"&kora5_worktime=40", "", ""};
    // A leading minus belongs to an integer and is accepted, while the plus sign among the refused
    // values is not.
    QTest::newRow("negative value") << QStringList{"kora5_preflash=-1"} << QStringList{"&kora5_preflash=-1"};
}

// The board page's edits on the captured times section, and the string after each.
void TestSettingListModel::toBeSavedString()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, strings);

    Fixture f(sectionSettings("kora5", "times"), "kora5");
    QCOMPARE(f.model.count(), 6);
    for (const QString &edit : edits) {
        // An edit is written as name=value with a single equals sign; the pieces at 0 and 1 are
        // the two arguments of pageEdit().
        const QStringList parts = edit.split('=');
        pageEdit(f.model, parts.at(0), parts.at(1));
    }
    // Comparing the whole list also fixes the number of notices, so a missing or a doubled one
    // fails here.
    QCOMPARE(f.savedTexts(), strings);
    QCOMPARE(f.model.getToBeSavedStr(), strings.last());
    // Pages read the string as a property, so it is checked by its property name beside the
    // getter.
    QCOMPARE(f.model.property("toBeSavedStr").toString(), strings.last());
    // The page's edits never touch the rows: their values stay the board's until the save.
    QCOMPARE(values(f.model), (QStringList{"25", "30", "30", "0", "90", "1"}));
    QVERIFY(f.log.take().isEmpty());

    f.model.clearToBeSavedMap();
    // Emptying the map is announced once, with an empty string.
    QCOMPARE(f.savedTexts(), QStringList{""});
    QVERIFY(f.model.toBeSavedMap().isEmpty());
}

void TestSettingListModel::refusedToBeSaved_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("value adds a parameter") << "kora5_worktime" << "40&action_id=2";
    QTest::newRow("value retargets") << "kora5_worktime" << "40&id=7";
    QTest::newRow("name adds a parameter") << "kora5_worktime=1&cat" << "40";
    QTest::newRow("name with a blank") << "kora5 worktime" << "40";
    QTest::newRow("empty name") << "" << "40";
    QTest::newRow("name begins with a digit") << "5kora" << "40";
    QTest::newRow("empty value") << "kora5_worktime" << "";
    QTest::newRow("hexadecimal value") << "kora5_worktime" << "0x10";
    QTest::newRow("decimal point") << "kora5_worktime" << "1.5";
    QTest::newRow("blank after the number") << "kora5_worktime" << "40 ";
    QTest::newRow("plus sign") << "kora5_worktime" << "+4";
    // Kept apart from the blank because a pattern ending in $ also matches just before a final
    // line break, and would let this value through.
    QTest::newRow("line break after the number") << "kora5_worktime" << "40\n";
    QTest::newRow("encoded separator") << "kora5_worktime" << "40%26id%3D7";
    // These characters are decimal digits to Unicode, so a check built on QChar::isDigit() would
    // accept them. Only 0 to 9 may pass.
    QTest::newRow("non-ASCII digits") << "kora5_worktime" << QString::fromUtf8("٤٠");
}

// What could change a request beyond one register's value never enters the map.
void TestSettingListModel::refusedToBeSaved()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    Fixture f(sectionSettings("kora5", "times"), "kora5");
    // One good entry is put in first. It shows that a refusal leaves the map as it was, neither
    // emptied nor extended, and the cleared recorder shows that it sends no notice.
    f.model.toBeSaved("kora5_partial", "50");
    f.savedTexts();
    LogCapture log;
    f.model.toBeSaved(key, value);
    QCOMPARE(f.model.getToBeSavedStr(), QString("&kora5_partial=50"));
    QVERIFY(f.saved.isEmpty());
    QCOMPARE(log.texts().filter(QRegularExpression("^\\[SettingListModel\\]: .* not to be saved: ")).size(), 1);

    // Nor through a value change marked to be saved: the row keeps its value too.
    QVariantMap map = setting(77, key, "1");
    // The refill brings a row with the case's name and the value \"1\", and keeps the waiting
    // entry. The update must then fail as a whole: changing the row but not the map would show a
    // value that is never saved.
    f.model.setSettings({map}, "kora5");
    QVERIFY(!f.model.update(77, value, true));
    QCOMPARE(f.model.settings().at(0)->value(), QString("1"));
    QCOMPARE(f.model.getToBeSavedStr(), QString("&kora5_partial=50"));
}

// The serial-port form saves texts: any value, percent-encoded, but never another name.
void TestSettingListModel::textValuesModel()
{
    Fixture f;
    f.model.setTextValuesAllowed(true);
    f.model.toBeSaved("Port", "ttyUSB0");
    f.model.toBeSaved("Baudrate", "38400");
    // The map is ordered by name, so Baudrate comes before Port although it was entered second.
    QCOMPARE(f.model.getToBeSavedStr(), QString("&Baudrate=38400&Port=ttyUSB0"));
    f.model.toBeSaved("Port", "COM7 (x)&Value=net");
    // The new text replaces the old entry for Port. Its & and = become %26 and %3D, so they stay
    // inside the value and cannot start another parameter.
    QCOMPARE(f.model.getToBeSavedStr(), QString("&Baudrate=38400&Port=COM7%20%28x%29%26Value%3Dnet"));
    // Allowing texts loosens the rule for values only. A name holding & is still refused, and the
    // keys stay the two known ones.
    f.model.toBeSaved("Port&Value", "net");
    QCOMPARE(f.model.toBeSavedMap().keys(), (QStringList{"Baudrate", "Port"}));
    f.model.notToBeSaved("Absent");
    // Three accepted entries and the removal of an absent name make four notices; the refused name
    // adds none.
    QCOMPARE(f.saved.size(), 4);
    QCOMPARE(f.saved.last().at(0).toString(), f.model.getToBeSavedStr());
}

void TestSettingListModel::updateFromList()
{
    Fixture empty;
    empty.model.toBeSaved("kora5_worktime", "40");
    {
        LogCapture log;
        // With no rows to update the call gives up before it touches the map. The entry made above
        // survives, although a marked update on a filled model would begin by emptying it.
        QVERIFY(!empty.model.updateFromList({QVariantMap{{"id", "1"}, {"value", "3"}}}, true));
        QVERIFY(log.contains(QtWarningMsg, "[SettingListModel]: Cannot update setting, model is empty!"));
    }
    QCOMPARE(empty.model.getToBeSavedStr(), QString("&kora5_worktime=40"));

    Fixture f(sectionSettings("kora5", "times"), "kora5");
    f.model.toBeSaved("kora5_partial", "50");
    f.savedTexts();

    // The board's values: applied, nothing marked.
    QVERIFY(f.model.updateFromList({QVariantMap{{"id", "1"}, {"value", "30"}}, QVariantMap{{"id", "99"}, {"value", "1"}},
                                    QVariantMap{{"id", "2"}, {"value", "30"}}},
                                   false));
    // Only id 1 changes, from 25 to 30. Id 99 has no row and is passed over, and id 2 already
    // holds 30, so a single row signal is expected.
    QCOMPARE(values(f.model), (QStringList{"30", "30", "30", "0", "90", "1"}));
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(0)});
    QCOMPARE(f.model.getToBeSavedStr(), QString("&kora5_partial=50"));
    QVERIFY(f.saved.isEmpty());

    // An import that changes nothing still empties the map first.
    QVERIFY(f.model.updateFromList({QVariantMap{{"id", "1"}, {"value", "30"}}}, true));
    QCOMPARE(f.savedTexts(), QStringList{""});

    // An imported configuration: what changes is marked, a value that could alter the request
    // is refused and its row left as the board has it.
    LogCapture log;
    QVERIFY(f.model.updateFromList({QVariantMap{{"id", "1"}, {"value", "45"}},
                                    QVariantMap{{"id", "3"}, {"value", "30"}},
                                    QVariantMap{{"id", "4"}, {"value", "2&cat=jzk_action&action_id=2"}},
                                    QVariantMap{{"id", "5"}, {"value", "120"}}, QVariantMap{{"value", "7"}}},
                                   true));
    // Ids 1 and 5 take their new values, id 3 already had its own, id 4 is refused and the entry
    // without an id reaches no row. The call still returns true: one bad entry does not stop those
    // after it.
    QCOMPARE(values(f.model), (QStringList{"45", "30", "30", "0", "120", "1"}));
    QCOMPARE(f.model.getToBeSavedStr(), QString("&kora5_lighttime=120&kora5_worktime=45"));
    // The first notice is the emptying of the map, then one follows for each value marked, in the
    // order of the list.
    QCOMPARE(f.savedTexts(), (QStringList{"", "&kora5_worktime=45", "&kora5_lighttime=120&kora5_worktime=45"}));
    QCOMPARE(log.count("[SettingListModel]: Setting \"kora5_preflash\" not changed: the value is not an integer"), 1);
}

void TestSettingListModel::dependencies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // False means that the row asked for does not exist or that its dependent row is missing. A
    // setting without any rule gives true, although nothing changes.
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("dependent");
    // edit, min, max of the dependent after the rule
    QTest::addColumn<QList<int>>("fields");

    QTest::newRow("seconds mode") << "pelix_output1mode" << "2" << true << "pelix_output1time" << QList<int>{1, 1, 60};
    QTest::newRow("minutes mode") << "pelix_output1mode" << "3" << true << "pelix_output1time" << QList<int>{1, 1, 180};
    // Neither seconds nor minutes: the time cannot be edited and shows the bounds it was declared
    // with, 0 to 10 here. Text that is no number ends the same way.
    QTest::newRow("step mode") << "pelix_output1mode" << "1" << true << "pelix_output1time" << QList<int>{0, 0, 10};
    QTest::newRow("no number") << "pelix_output1mode" << "x" << true << "pelix_output1time" << QList<int>{0, 0, 10};
    // An empty value stands for the one the row holds. Output 12 holds mode 3, so the limits are
    // those of minutes, 1 to 180.
    QTest::newRow("own value when empty") << "pelix_output12mode" << "" << true << "pelix_output12time"
                                          << QList<int>{1, 1, 180};
    QTest::newRow("output 12, not output 2") << "pelix_output12mode" << "2" << true << "pelix_output12time"
                                             << QList<int>{1, 1, 60};
    QTest::newRow("output without a time row") << "pelix_output3mode" << "2" << false << "" << QList<int>();
    // The fields equal the untouched baseline, yet the row signal is still expected: applying the
    // rule is announced whether or not it altered anything. This rule sets the edit flag only and
    // leaves the bounds alone.
    QTest::newRow("self-learning allowed") << "pelix_decodetype" << "2" << true << "pelix_enableselflearning"
                                           << QList<int>{1, 0, 10};
    QTest::newRow("self-learning refused") << "pelix_decodetype" << "5" << true << "pelix_enableselflearning"
                                           << QList<int>{0, 0, 10};
    QTest::newRow("mode without an output number") << "pelix_outputmode" << "2" << true << "" << QList<int>();
    QTest::newRow("other setting") << "pelix_busspeed" << "2" << true << "" << QList<int>();
}

void TestSettingListModel::dependencies()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, result);
    QFETCH(QString, dependent);
    QFETCH(QList<int>, fields);

    Fixture f;
    // Filled with no dependency effects yet: every mode row starts at a value that sets nothing.
    for (const QVariant &row : dependencyRows())
        f.model.appendSetting(row.toMap(), true);
    const QStringList before = values(f.model);
    f.log.take();

    const int row = rowNamed(f.model, name);
    QVERIFY(f.model.handleDepend(row, value) == result);
    // The value handed over is only judged by the rule. Not even the mode row takes it.
    QCOMPARE(values(f.model), before);
    const int target = rowNamed(f.model, dependent);
    QCOMPARE(f.log.take(), target < 0 ? QStringList() : QStringList{rowChangedSignal(target)});
    for (int r = 0; r < f.model.count(); ++r) {
        const Setting *s = f.model.settings().at(r);
        const QList<int> got{int(s->edit()), s->min(), s->max()};
        // Every row is compared, so a rule that reached a wrong row, such as output 2 instead of
        // 12, fails here even if the right one was set.
        QCOMPARE(got, (r == target ? fields : QList<int>{1, 0, 10}));
    }
    QVERIFY(!f.model.handleDepend(-1, "2"));
    // The row count is the first index past the end, and -1 is what a failed lookup gives; both
    // must be turned down.
    QVERIFY(!f.model.handleDepend(f.model.count(), "2"));
}

void TestSettingListModel::dependenciesOnFill_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("fields");

    QTest::newRow("minutes") << "3" << QList<int>{1, 1, 180};
    QTest::newRow("seconds") << "2" << QList<int>{1, 1, 60};
    QTest::newRow("step") << "1" << QList<int>{0, 4, 8};
}

// A fill sets the dependent rows before any view sees them.
void TestSettingListModel::dependenciesOnFill()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, fields);

    // Declared bounds of 4 to 8 differ both from the rule's 1 to 60 or 180 and from the usual 0 to
    // 10, so each result shows where it came from.
    QVariantMap time = setting(2, "pelix_output2time", "5");
    time["min"] = "4";
    time["max"] = "8";
    QList<int> seen; // before the fixture: the model's destruction resets it too
    Fixture f;
    // Views read the rows again when modelReset arrives, so reading a row inside the handler sees
    // what a view would see. Limits set after the reset would be missed here.
    connect(&f.model, &QAbstractItemModel::modelReset, &f.model, [&] {
        const QVariantMap row = f.model.get(1);
        seen = {row.value("el_edit").toInt(), row.value("el_min").toInt(), row.value("el_max").toInt()};
    });
    f.model.setSettings({setting(1, "pelix_output2mode", mode, "combo"), time}, "pelix");
    QCOMPARE(seen, fields);
    QCOMPARE(f.log.take(), fillSignals());
    QCOMPARE(f.model.settings().at(1)->value(), QString("5"));

    // Without the time row the rule changes nothing.
    f.model.setSettings({setting(1, "pelix_output2mode", mode, "combo"), setting(3, "pelix_output1time", "5")}, "pelix");
    // The mode belongs to output 2 and the only time row to output 1. That row must stay editable,
    // even in the step case, where a matching one would be locked.
    QCOMPARE(f.model.settings().at(1)->edit(), true);
}

void TestSettingListModel::handleAllDependsNotices()
{
    Fixture f;
    for (const QVariant &row : dependencyRows())
        f.model.appendSetting(row.toMap(), true);
    f.log.take();
    // Without the argument the rules run silently; the caller has to ask for row signals.
    f.model.handleAllDepends();
    QVERIFY(f.log.take().isEmpty());
    // Rows 0, 2, 6 have a dependent at 1, 3, 7; output 3 has none.
    f.model.handleAllDepends(true);
    // The time row of output 2, at row 4, is not announced either, since no mode row refers to it.
    QCOMPARE(f.log.take(), (QStringList{rowChangedSignal(1), rowChangedSignal(3), rowChangedSignal(7)}));
}

void TestSettingListModel::limitsForValues_data()
{
    QTest::addColumn<QString>("mode");      // the output's mode given, empty for none
    QTest::addColumn<bool>("timeWritable"); // whether the back end let the session write the time
    QTest::addColumn<QList<int>>("limits"); // edit, min, max of the time row were it to hold the mode

    QTest::newRow("the board's mode") << "" << true << QList<int>{1, 1, 60};
    QTest::newRow("minutes") << "3" << true << QList<int>{1, 1, 180};
    QTest::newRow("toggle") << "0" << true << QList<int>{0, 4, 180};
    QTest::newRow("minutes, time read-only") << "3" << false << QList<int>{0, 1, 180};
}

// The rules run on given values over what the back end declared, and leave the rows as they
// stand: a time row bounded by its output's mode keeps the register's own bounds declared.
void TestSettingListModel::limitsForValues()
{
    QFETCH(QString, mode);
    QFETCH(bool, timeWritable);
    QFETCH(QList<int>, limits);

    QVariantMap time = setting(2, "pelix_output1time", "90");
    time["min"] = "4";
    time["max"] = "180";
    time["edit"] = timeWritable;
    Fixture f({setting(1, "pelix_output1mode", "2", "combo"), time}, "pelix");
    // Takes a row, here the time row, and gives the limits as they were delivered, although the
    // fill has already put the rule's 1 to 60 on that row.
    const SettingListModel::Limits declared = f.model.declaredLimits(1);
    QCOMPARE((QList<int>{int(declared.edit), declared.min, declared.max}),
             (QList<int>{int(timeWritable), 4, 180}));
    QHash<int, QString> given;
    // The key is the id of a setting, not its row: 1 is the id of the mode, which stands at row 0.
    // An empty mode gives no entry, and the model then falls back on the value its own row holds.
    if (!mode.isEmpty())
        given.insert(1, mode);
    const QList<SettingListModel::Limits> got = f.model.limitsFor(given);
    QCOMPARE(got.size(), 2);
    // The result has one entry per row, in row order. A mode can lock a time that was declared
    // writable, as 0 does, but cannot open one declared read-only: mode 3 gives that one 1 to 180
    // with edit still 0.
    QCOMPARE((QList<int>{int(got.at(1).edit), got.at(1).min, got.at(1).max}), limits);
    // The rows are as the fill left them, with the board's mode.
    const Setting *row = f.model.settings().at(1);
    QCOMPARE((QList<int>{int(row->edit()), row->min(), row->max()}), (QList<int>{1, 1, 60}));
    QCOMPARE(values(f.model), (QStringList{"2", "90"}));
    QVERIFY(f.log.take().isEmpty());
}

void TestSettingListModel::rowOperations()
{
    Fixture f;
    LogCapture log;
    f.model.appendSetting(setting(1, "a", "1"), true);
    f.model.appendSetting(setting(2, "b", "2"), false);
    f.model.prependSetting(setting(3, "c", "3"), true);
    QVERIFY(log.contains(QtDebugMsg, "[SettingListModel]: Prepend setting \"c\""));
    // The first two go to the end, at rows 0 and 1, and the third to the front, at row 0. The
    // values therefore read 3, 1, 2, and the count is announced after each insertion.
    QCOMPARE(f.log.take(), (QStringList{"inserted< 0", "inserted> 0", "count", "inserted< 1", "inserted> 1", "count",
                                        "inserted< 0", "inserted> 0", "count"}));
    QCOMPARE(values(f.model), (QStringList{"3", "1", "2"}));

    QVERIFY(f.model.setEditable(0, true));
    QVERIFY(f.model.setValue(1, "9"));
    // These calls go by row. With three rows, 3 is the first one past the end; it is refused
    // without a signal, as is -1.
    QVERIFY(!f.model.setEditable(3, true));
    QVERIFY(!f.model.setValue(-1, "9"));
    QCOMPARE(f.log.take(), (QStringList{rowChangedSignal(0), rowChangedSignal(1)}));
    // Setting a value by row is not a user change, so nothing waits to be saved.
    QVERIFY(f.model.getToBeSavedStr().isEmpty());

    QVERIFY(f.model.updateDescr(2, "B&#232;"));
    // The text is stored as given and the character reference is not decoded. Setting the same
    // text again reports no change and sends no signal.
    QCOMPARE(f.model.settings().at(2)->descr(), QString("B&#232;"));
    QVERIFY(!f.model.updateDescr(2, "B&#232;"));
    QCOMPARE(f.log.take(), QStringList{rowChangedSignal(2)});

    const QVariantMap combo{{"type", "combo"}, {"id", 4}, {"name", "port"}, {"value", "0"},
                            {"items_list", QVariantList{QVariantMap{{"items", QVariantList{QVariantMap{{"id", 0}, {"name", "COM1"}}}},
                                                                    {"descr", "Porta"}}}}};
    f.model.appendSetting(combo, true);
    f.log.take();
    QCOMPARE(f.model.itemsDescr(3, 0), QString("Porta"));
    // A missing description and a missing row both read as an empty string, so a page needs no
    // check of its own.
    QCOMPARE(f.model.itemsDescr(3, 1), QString());
    QCOMPARE(f.model.itemsDescr(9, 0), QString());
    SettingItemListModel *ports = f.model.itemsById(4, 0);
    QVERIFY(ports);
    QVERIFY(f.model.updateItems(4, "1", {QVariantMap{{"id", 0}, {"name", "COM3"}}, QVariantMap{{"id", 1}, {"name", "COM7"}}}, 0));
    // The entries are replaced inside the same model object. A view that already holds the pointer
    // goes on working and finds the new names.
    QCOMPARE(f.model.itemsById(4, 0), ports);
    QCOMPARE(ports->getNameById(1), QString("COM7"));
    QCOMPARE(f.model.settings().at(3)->value(), QString("1"));
    // There is no second entry model to fill, so the entries stay at two. The call still returns
    // true and announces the row, which gives the second of the two signals expected below.
    QVERIFY(f.model.updateItems(4, "1", QVariantList(), 1));
    QCOMPARE(ports->count(), 2);
    QVERIFY(!f.model.updateItems(5, "1", QVariantList(), 0));
    QCOMPARE(f.log.take(), (QStringList{rowChangedSignal(3), rowChangedSignal(3)}));
    QCOMPARE(f.model.itemsById(5, 0), nullptr);
    // Row 0 is a slider. Its items count does not give it an entry model.
    QCOMPARE(f.model.items(0, 0), nullptr);

    f.model.clear();
    QCOMPARE(f.log.take(), fillSignals());
    // Clearing a model that is already empty sends the full set of signals again.
    f.model.clear();
    QCOMPARE(f.log.take(), fillSignals());
}

void TestSettingListModel::removalDefersDeletion()
{
    Fixture f({QVariantMap{{"type", "combo"}, {"id", 1}, {"items", "3"}}, setting(2, "b", "2")});
    // A QPointer turns null when its object is destroyed, so it can be asked later whether the
    // object is still alive.
    QPointer<Setting> removed = f.model.settings().at(0);
    QPointer<SettingItemListModel> entries = removed->itemModel(0);
    QVERIFY(f.model.removeSettingAt(0));
    QVERIFY(!f.model.removeSettingAt(1));
    QCOMPARE(f.log.take(), (QStringList{"removed< 0", "removed> 0", "count"}));
    QCOMPARE(f.model.count(), 1);
    // The row is gone from the model, but the setting and its entries must outlive the call, since
    // a page may still be using them.
    QVERIFY(removed && entries);
    // Runs the pending deletions at once, for all objects. The test does not return to an event
    // loop that would do it, so without this call both pointers would stay set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed && !entries);
}

// The class is declared in a .cpp, so the moc output has to be included below it; without that the
// meta object would be missing when linking.
QTEST_MAIN(TestSettingListModel)
#include "tst_settinglistmodel.moc"
