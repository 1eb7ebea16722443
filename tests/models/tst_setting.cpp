/*
 * Checks how SettingListModel::createSetting turns a loosely typed map into a Setting, with
 * hand-written maps first and captured board answers after them. Most tests are table driven: a
 * data function lists maps with the expected results, and the slot of the same name builds the
 * setting and compares. The item models inside a setting are read through the helpers below, which
 * turn a model into plain lists of counts, names or ids. LogCapture is set up before a setting is
 * built, so that warnings logged while building can be counted. ModelSignalLog and watchModel
 * cover the item model on its own.
 */
#include <QtTest>

#include "logcapture.h"
#include "modeltestsupport.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "settingtestdata.h"

#include <limits>
#include <memory>

namespace {

// Has to match the logged text, since itemLists counts the messages by it.
const char *const ItemsWarning = "[SettingListModel]: WARNING! Items list not handled correctly!!";

// The id is a QVariant because maps may carry it as text or as a number.
QVariantMap item(const QVariant &id, const QString &name)
{
    return {{"id", id}, {"name", name}};
}

// The row counts of a setting's item models, in part order.
QList<int> itemCounts(const Setting &setting)
{
    // An empty result means the setting has no item model, while {0} means it has one without
    // entries. itemLists relies on that difference.
    QList<int> counts;
    for (const SettingItemListModel *model : setting.itemModels())
        counts << model->count();
    return counts;
}

// A null model gives an empty list, so a setting without items can be compared with an empty
// QStringList.
QStringList itemNames(const SettingItemListModel *model)
{
    QStringList names;
    for (int row = 0; model && row < model->count(); ++row)
        names << model->get(row).value("el_name").toString();
    return names;
}

// Reads through idAt rather than the el_id role, so that accessor is covered as well.
QList<int> itemIds(const SettingItemListModel *model)
{
    QList<int> ids;
    for (int row = 0; model && row < model->count(); ++row)
        ids << model->idAt(row);
    return ids;
}

} // namespace

// Building a setting from a setting map: types, fields, item lists and decoded texts.
class TestSetting : public QObject
{
    Q_OBJECT

private slots:
    void typeFromString_data();
    void typeFromString();
    void build_data();
    void build();
    void itemLists_data();
    void itemLists();
    void generatedItems_data();
    void generatedItems();
    void itemModel();
    void capturedSettings_data();
    void capturedSettings();
    void capturedSettingsAll();
};

void TestSetting::typeFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("label") << "label" << int(Setting::LABEL);
    QTest::newRow("label_no_value") << "label_no_value" << int(Setting::LABEL_NO_VALUE);
    QTest::newRow("slider") << "slider" << int(Setting::SLIDER);
    QTest::newRow("combo") << "combo" << int(Setting::COMBO);
    QTest::newRow("button") << "button" << int(Setting::BUTTON);
    QTest::newRow("textedit") << "textedit" << int(Setting::TEXTEDIT);
    QTest::newRow("switch") << "switch" << int(Setting::SWITCH);
    QTest::newRow("multi_select") << "multi_select" << int(Setting::MULTI_SELECT);
    // Matching is exact: neither case nor surrounding blanks are forgiven, and any other text
    // gives -1.
    QTest::newRow("capital letter") << "Combo" << -1;
    QTest::newRow("blank around") << " combo" << -1;
    QTest::newRow("empty") << "" << -1;
    // "numeric" is a flag key of the setting map, not a type.
    QTest::newRow("numeric") << "numeric" << -1;
}

void TestSetting::typeFromString()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    // Unknown texts do not survive the round trip below: "Combo" gives -1, and typeName of -1
    // gives an empty text, not "Combo".
    QCOMPARE(Setting::typeFromString(text), type);
    // The forms name their types with typeName: it gives back the text of every type.
    QCOMPARE(Setting::typeName(Setting::SettingType(type)), type >= 0 ? text : QString());
}

void TestSetting::build_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("descr");
    QTest::addColumn<QString>("info");
    // The value is compared as text, whatever type the map held; the number 1234 is expected as
    // "1234".
    QTest::addColumn<QString>("value");
    // edit, masked, numeric
    QTest::addColumn<QList<bool>>("flags");
    // max, min, on, off, maxlen
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("separator");

    // Flags missing from the map read as false.
    const QList<bool> none{false, false, false};
    // Every field arrives as text here and is converted: id "7" to 7, edit "true" to true, and the
    // reference 224 in the caption to à. Absent numbers are 0, except maxlen, which is -1.
    QTest::newRow("board combo")
        << QVariantMap{{"type", "combo"}, {"id", "7"}, {"name", "kora5_stepmode"}, {"descr", "Modalit&#224;"},
                       {"info", "F2"}, {"edit", "true"}, {"value", "2"},
                       {"items", QVariantList{item("1", "Uno"), item("2", "Due")}}}
        << int(Setting::COMBO) << 7 << "Modalità" << "F2" << "2" << QList<bool>{true, false, false}
        << QList<int>{0, 0, 0, 0, -1} << "";
    // The expected numbers start with max, so min 5 and max 120 appear as 120, 5.
    QTest::newRow("board slider")
        << QVariantMap{{"type", "slider"}, {"id", "1"}, {"descr", "Tempo"}, {"min", "5"}, {"max", "120"},
                       {"value", "25"}, {"edit", "false"}}
        << int(Setting::SLIDER) << 1 << "Tempo" << "" << "25" << none << QList<int>{120, 5, 0, 0, -1} << "";
    QTest::newRow("switch keeps on and off apart")
        << QVariantMap{{"type", "switch"}, {"on", "1"}, {"off", "0"}}
        << int(Setting::SWITCH) << 0 << "" << "" << "" << none << QList<int>{0, 0, 1, 0, -1} << "";
    // Needed beside the row above: there off is 0, which is also the value of a missing key, so
    // only this row shows that off is read at all.
    QTest::newRow("switch with on 0 and off 1")
        << QVariantMap{{"type", "switch"}, {"on", 0}, {"off", 1}}
        << int(Setting::SWITCH) << 0 << "" << "" << "" << none << QList<int>{0, 0, 0, 1, -1} << "";
    // Native values have to work like texts: numeric 1 counts as true and maxlen 4 stays 4.
    QTest::newRow("form field with ints and bools")
        << QVariantMap{{"type", "textedit"}, {"id", 3}, {"edit", true}, {"masked", true}, {"numeric", 1},
                       {"maxlen", 4}, {"value", 1234}, {"separator", ""}}
        << int(Setting::TEXTEDIT) << 3 << "" << "" << "1234" << QList<bool>{true, true, true}
        << QList<int>{0, 0, 0, 0, 4} << "";
    // A maxlen of "0" stays 0 and so can be told from a missing one, which is -1.
    QTest::newRow("time with a separator")
        << QVariantMap{{"type", "textedit"}, {"id", 2}, {"value", "08:30"}, {"separator", ":"}, {"maxlen", "0"}}
        << int(Setting::TEXTEDIT) << 2 << "" << "" << "08:30" << none << QList<int>{0, 0, 0, 0, 0} << ":";
    // Tags are removed and references decoded, so 937 becomes Ω. The info text loses its tags in
    // the same way.
    QTest::newRow("markup and references dropped")
        << QVariantMap{{"type", "label"}, {"descr", "<b>Costa</b> 8,2 k&#937;"}, {"info", "<i>F1</i>"}}
        << int(Setting::LABEL) << 0 << "Costa 8,2 kΩ" << "F1" << "" << none << QList<int>{0, 0, 0, 0, -1} << "";
    // Follows QVariant's text to bool rule: empty, "0" and "false" in any case are false, and
    // everything else is true, even "no".
    QTest::newRow("edit texts")
        << QVariantMap{{"type", "label"}, {"edit", "no"}, {"masked", "FALSE"}, {"numeric", "0"}}
        << int(Setting::LABEL) << 0 << "" << "" << "" << QList<bool>{true, false, false}
        << QList<int>{0, 0, 0, 0, -1} << "";
    // Text that does not parse gives 0 and not a partial number: "x7" is 0, not 7.
    QTest::newRow("texts that are no numbers")
        << QVariantMap{{"type", "slider"}, {"id", "x7"}, {"min", "low"}, {"max", ""}}
        << int(Setting::SLIDER) << 0 << "" << "" << "" << none << QList<int>{0, 0, 0, 0, -1} << "";
    // An unknown type still gives a setting, with type -1 and its id and value filled in, so
    // callers get an object and not null.
    QTest::newRow("unknown type") << QVariantMap{{"type", "knob"}, {"id", "9"}, {"value", "1"}} << -1 << 9 << ""
                                  << "" << "1" << none << QList<int>{0, 0, 0, 0, -1} << "";
    QTest::newRow("empty map") << QVariantMap() << -1 << 0 << "" << "" << "" << none << QList<int>{0, 0, 0, 0, -1}
                               << "";
}

void TestSetting::build()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, descr);
    QFETCH(QString, info);
    QFETCH(QString, value);
    QFETCH(QList<bool>, flags);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, separator);

    // createSetting gets the map itself, so this copy shows whether the call changed it.
    const QVariantMap original = map;
    std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
    QCOMPARE(map, original);
    QCOMPARE(s->type(), type);
    QCOMPARE(s->id(), id);
    QCOMPARE(s->name(), map.value("name").toString());
    QCOMPARE(s->descr(), descr);
    QCOMPARE(s->info(), info);
    QCOMPARE(s->value(), value);
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE((QList<bool>{s->edit(), s->masked(), s->numeric()}), flags);
    QCOMPARE((QList<int>{s->max(), s->min(), s->on(), s->off(), s->maxlen()}), numbers);
    QCOMPARE(s->separator(), separator);
    // Without a parent the caller is the owner, which lets unique_ptr delete the setting without a
    // second owner.
    QVERIFY(s->parent() == nullptr);
}

void TestSetting::itemLists_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("descrs");
    QTest::addColumn<int>("warnings");

    // Used by many rows, so an expected count of 2 means these entries were taken and not
    // generated ones.
    const QVariantList two{item("1", "Uno"), item("2", "Due")};
    QTest::newRow("combo with items") << QVariantMap{{"type", "combo"}, {"items", two}} << QList<int>{2}
                                      << QStringList() << 0;
    // The type decides whether items are looked at. "Combo" is unknown, so there is no item model
    // and no warning either.
    QTest::newRow("capital Combo ignores items")
        << QVariantMap{{"type", "Combo"}, {"items", two}} << QList<int>() << QStringList() << 0;
    // A combo keeps one item model even when its items are missing; it is empty, and the problem
    // is logged once.
    QTest::newRow("combo without items") << QVariantMap{{"type", "combo"}} << QList<int>{0} << QStringList() << 1;
    QTest::newRow("combo with items of another kind")
        << QVariantMap{{"type", "combo"}, {"items", QVariantMap{{"id", "1"}}}} << QList<int>{0} << QStringList() << 1;
    QTest::newRow("items no number") << QVariantMap{{"type", "combo"}, {"items", "many"}} << QList<int>{0}
                                     << QStringList() << 1;
    // Zero and negative numbers are valid counts that give an empty model without a warning,
    // unlike "many" above.
    QTest::newRow("items 0") << QVariantMap{{"type", "combo"}, {"items", "0"}} << QList<int>{0} << QStringList() << 0;
    QTest::newRow("items negative") << QVariantMap{{"type", "combo"}, {"items", -3}} << QList<int>{0}
                                    << QStringList() << 0;
    // The number fits an int but is refused, so a bad count gives one warning and an empty model
    // and not two billion entries.
    QTest::newRow("items beyond any choice list")
        << QVariantMap{{"type", "combo"}, {"items", 2000000000}} << QList<int>{0} << QStringList() << 1;
    // The offset is 2147483642, so the tenth id would be 2147483651, above the largest int
    // 2147483647. The whole range is refused, not just its tail.
    QTest::newRow("range past the largest int")
        << QVariantMap{{"type", "combo"}, {"items", 10}, {"offset", std::numeric_limits<int>::max() - 5}}
        << QList<int>{0} << QStringList() << 1;
    // The presence of items_list is enough to set items aside: an empty one gives no models,
    // although items holds two entries.
    QTest::newRow("empty items_list") << QVariantMap{{"type", "combo"}, {"items_list", QVariantList()}, {"items", two}}
                                      << QList<int>() << QStringList() << 0;
    // Captions are collected only from parts that have one, so caption 0 belongs to model 1 here.
    // A caption index is therefore not a model index. The caption also keeps its character
    // reference.
    QTest::newRow("items_list, first without descr")
        << QVariantMap{{"type", "combo"},
                       {"items_list", QVariantList{QVariantMap{{"items", "24"}, {"digits", "2"}},
                                                   QVariantMap{{"items", 60}, {"descr", "Min&#224;"}}}}}
        << QList<int>{24, 60} << QStringList{"Min&#224;"} << 0;
    // Each part is judged by itself: the first gives 2 entries, the second an empty model and the
    // one warning, and both captions stay.
    QTest::newRow("items_list, one part falls to the warning")
        << QVariantMap{{"type", "multi_select"},
                       {"items_list", QVariantList{QVariantMap{{"items", two}, {"descr", "A"}},
                                                   QVariantMap{{"descr", "B"}}}}}
        << QList<int>{2, 0} << QStringList{"A", "B"} << 1;
    QTest::newRow("text edit with items") << QVariantMap{{"type", "textedit"}, {"items", two}} << QList<int>()
                                          << QStringList() << 0;
    QTest::newRow("label without items") << QVariantMap{{"type", "label"}} << QList<int>() << QStringList() << 0;
}

void TestSetting::itemLists()
{
    QFETCH(QVariantMap, map);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, descrs);
    QFETCH(int, warnings);

    // Has to exist before createSetting, which logs its warnings during the call.
    LogCapture log;
    std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
    QCOMPARE(itemCounts(*s), counts);
    QCOMPARE(s->itemDescrs(), descrs);
    QCOMPARE(log.count(ItemsWarning), warnings);
    // The first index past the end and -1 have to give null, and a caption past the end an empty
    // text.
    QCOMPARE(s->itemModel(counts.size()), nullptr);
    QCOMPARE(s->itemModel(-1), nullptr);
    QCOMPARE(s->itemDescr(descrs.size()), QString());
    if (!counts.isEmpty())
        QVERIFY(s->itemModel(0) != nullptr);
}

void TestSetting::generatedItems_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("ids");

    QStringList hours;
    QList<int> hourIds;
    for (int h = 0; h < 24; ++h) {
        // Pads to two digits with zeros, as digits 2 should do: 7 becomes "07", while the id stays
        // 7.
        hours << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        hourIds << h;
    }
    QStringList addresses;
    QList<int> addressIds;
    // 255 items from offset 1 run from 1 to 255, both included.
    for (int a = 1; a <= 255; ++a) {
        addresses << QString::number(a);
        addressIds << a;
    }
    QTest::newRow("hours") << QVariantMap{{"type", "combo"}, {"items", 24}, {"offset", 0}, {"digits", 2}} << hours
                           << hourIds;
    QTest::newRow("addresses from 1") << QVariantMap{{"type", "combo"}, {"items", "255"}, {"offset", "1"}}
                                      << addresses << addressIds;
    // digits is a minimum width: 99 has two digits already, and 100 and 101 keep all three.
    QTest::newRow("longer than digits is not cut")
        << QVariantMap{{"type", "combo"}, {"items", "3"}, {"offset", "99"}, {"digits", "2"}}
        << QStringList{"99", "100", "101"} << QList<int>{99, 100, 101};
    QTest::newRow("three digits") << QVariantMap{{"type", "multi_select"}, {"items", "2"}, {"offset", 7}, {"digits", 3}}
                                  << QStringList{"007", "008"} << QList<int>{7, 8};
}

void TestSetting::generatedItems()
{
    QFETCH(QVariantMap, map);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, ids);

    std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
    // This comparison also guards the loop below: with no item model the names would be empty and
    // the test would stop before the pointer is used.
    QCOMPARE(itemNames(s->itemModel(0)), names);
    QCOMPARE(itemIds(s->itemModel(0)), ids);
    // Generated entries carry a real false for el_selected, not an invalid value.
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(s->itemModel(0)->get(row).value("el_selected"), QVariant(false));
}

void TestSetting::itemModel()
{
    // The entries mix the cases that matter: ids as text and as number, the id 4 twice, and a last
    // entry with no id at all.
    const QVariantMap map{{"type", "combo"},
                          {"items", QVariantList{QVariantMap{{"id", "4"}, {"name", "Velocit&#224;"}, {"selected", "true"}},
                                                 QVariantMap{{"id", 2}, {"name", "Due"}},
                                                 QVariantMap{{"id", "4"}, {"name", "Quattro bis"}},
                                                 QVariantMap{{"name", "Senza id"}, {"selected", "false"}}}}};
    std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
    SettingItemListModel *model = s->itemModel(0);
    QVERIFY(model);
    watchModel(model);

    QCOMPARE(model->count(), 4);
    // Numbering starts at Qt::UserRole + 1, which is 257. The role text has no el_ prefix and
    // carries the same string as el_name.
    QCOMPARE(model->roleNames(),
             (QHash<int, QByteArray>{{257, "el_id"}, {258, "el_name"}, {259, "text"}, {260, "el_selected"}}));
    QCOMPARE(model->get(0), (QVariantMap{{"el_id", 4}, {"el_name", "Velocità"}, {"text", "Velocità"},
                                         {"el_selected", true}}));
    // A missing id becomes 0 and not -1, and "false" is read as false.
    QCOMPARE(model->get(3), (QVariantMap{{"el_id", 0}, {"el_name", "Senza id"}, {"text", "Senza id"},
                                         {"el_selected", false}}));
    // Row 4 is the first past the end: the keys are all there, with invalid values.
    QCOMPARE(model->get(4), (QVariantMap{{"el_id", QVariant()}, {"el_name", QVariant()}, {"text", QVariant()},
                                         {"el_selected", QVariant()}}));
    // 256 and 261 are the numbers right below and right above the four roles.
    QCOMPARE(model->data(model->index(0), 256), QVariant());
    QCOMPARE(model->data(model->index(0), 261), QVariant());

    // A shared id answers for its first entry.
    QCOMPARE(model->getIndexById(4), 0);
    QCOMPARE(model->getNameById(4), QString("Velocità"));
    QCOMPARE(model->getIndexById(2), 1);
    // 3 is a valid row but no id, so a mix-up of the two would show here.
    QCOMPARE(model->getIndexById(3), -1);
    QCOMPARE(model->getNameById(3), QString());
    QCOMPARE(model->getIndexByName("Due"), 1);
    QCOMPARE(model->getIndexByName("due"), -1);
    // Outside the list idAt gives -1, which keeps it apart from the 0 of an entry without id,
    // checked in row 3.
    QCOMPARE(model->idAt(-1), -1);
    QCOMPARE(model->idAt(4), -1);
    QCOMPARE(model->idAt(3), 0);

    ModelSignalLog log(model);
    // Replaces the whole list: the four old entries go, the signals are those of a fill, and the
    // lookup by id finds the new entry.
    model->setItems({item("9", "Nove")});
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model->count(), 1);
    QCOMPARE(model->getNameById(9), QString("Nove"));
}

// Each row names one setting of a captured board answer with the values it has to build into.
// Boards and names must exist in the test data, or capturedSettings stops at its empty map check.
void TestSetting::capturedSettings_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("descr");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("edit");
    // max, min, on, off
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("kora5 slider") << "kora5" << "kora5_worktime" << int(Setting::SLIDER) << 1 << "Tempo di lavoro"
                                  << "25" << true << QList<int>{120, 5, 0, 0} << QStringList();
    QTest::newRow("kora5 combo with a decoded caption")
        << "kora5" << "kora5_stepmode" << int(Setting::COMBO) << 31 << "Modalità passo-passo" << "0" << true
        << QList<int>{0, 0, 0, 0} << QStringList{"Apre-stop-chiude-stop", "Apre-chiude", "Condominiale"};
    // Here the reference sits in an entry name, not in the caption; both have to come out decoded.
    QTest::newRow("kora5 combo with a decoded entry")
        << "kora5" << "kora5_safety1" << int(Setting::COMBO) << 20 << "Tipo ingresso sicurezza" << "0" << true
        << QList<int>{0, 0, 0, 0}
        << QStringList{"Contatto NC", "Costa resistiva 8,2 kΩ", "Fotocellula con test", "Non usato"};
    QTest::newRow("kora5 switch") << "kora5" << "kora5_light" << int(Setting::SWITCH) << 42 << "Luce di cortesia"
                                  << "0" << true << QList<int>{0, 0, 1, 0} << QStringList();
    QTest::newRow("kora5 read-only label") << "kora5" << "kora5_totalrun" << int(Setting::LABEL) << 60
                                           << "Manovre totali" << "0" << false << QList<int>{0, 0, 0, 0}
                                           << QStringList();
    // The map has no id, so 0 is expected, and the version stays text, as "0.0.0" is no number.
    QTest::newRow("firmware version label without id")
        << "kora5" << "jzk_version" << int(Setting::LABEL) << 0 << "Versione" << "0.0.0" << false
        << QList<int>{0, 0, 0, 0} << QStringList();
    QTest::newRow("kora5 operating mode") << "kora5" << "kora5_opmode" << int(Setting::COMBO) << 6
                                          << "Modalità di funzionamento" << "0" << true << QList<int>{0, 0, 0, 0}
                                          << QStringList{"Automatico", "Manuale", "Sempre aperto", "Chiuso", "Parziale"};
    // The value "-1" has to pass through unchanged, although neither on (1) nor off (0) matches
    // it.
    QTest::newRow("iobus1 switch") << "iobus1" << "iobus1_light" << int(Setting::SWITCH) << 42 << "Luce di cortesia"
                                   << "-1" << true << QList<int>{0, 0, 1, 0} << QStringList();
    QTest::newRow("iobus1 input label") << "iobus1" << "iobus1_input1" << int(Setting::LABEL) << 70
                                        << "Ingresso digitale 1" << "-1" << false << QList<int>{0, 0, 0, 0}
                                        << QStringList();
}

void TestSetting::capturedSettings()
{
    QFETCH(QString, board);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, descr);
    QFETCH(QString, value);
    QFETCH(bool, edit);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, items);

    const QVariantMap map = settingMap(board, name);
    // An unknown name would otherwise build a default setting and fail later with a misleading
    // message.
    QVERIFY2(!map.isEmpty(), qPrintable(name));
    std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
    QCOMPARE(s->name(), name);
    QCOMPARE(s->type(), type);
    QCOMPARE(s->id(), id);
    QCOMPARE(s->descr(), descr);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->edit(), edit);
    QCOMPARE((QList<int>{s->max(), s->min(), s->on(), s->off()}), numbers);
    // Board settings are never masked or numeric and have no separator or length.
    QVERIFY(!s->masked() && !s->numeric());
    QCOMPARE(s->separator(), QString());
    QCOMPARE(s->maxlen(), -1);
    // For types without items the model is null, itemNames gives an empty list, and that matches
    // the empty expectation.
    QCOMPARE(itemNames(s->itemModel(0)), items);
    // A captured combo has one item model, any other captured type none.
    QCOMPARE(s->itemModels().size(), type == Setting::COMBO ? 1 : 0);
}

// Every setting of both answers builds into its type, with its entries and no reference left.
void TestSetting::capturedSettingsAll()
{
    int built = 0;
    for (const QString &board : capturedBoards()) {
        const QVariantList maps = answerSettingMaps(board);
        // An empty answer would let the inner loop pass without checking anything.
        QVERIFY2(!maps.isEmpty(), qPrintable(board));
        for (const QVariant &element : maps) {
            const QVariantMap map = element.toMap();
            // A fresh capture for each setting, so a warning is reported against the setting that
            // caused it.
            LogCapture log;
            std::unique_ptr<Setting> s(SettingListModel::createSetting(map));
            const QString what = board + QLatin1Char('/') + map.value("name").toString();
            QVERIFY2(s->type() >= 0, qPrintable(what));
            QCOMPARE(Setting::typeFromString(map.value("type").toString()), s->type());
            QVERIFY2(!s->descr().contains("&#"), qPrintable(what));
            // toList() gives an empty list when items is missing, so such settings expect 0
            // entries, the same as a null item model.
            const int entries = map.value("items").toList().size();
            QCOMPARE(s->itemModel(0) ? s->itemModel(0)->count() : 0, entries);
            for (const QString &name : itemNames(s->itemModel(0)))
                QVERIFY2(!name.contains("&#"), qPrintable(what));
            // Broader than the check in itemLists: any captured text containing WARNING fails, not
            // only the one about items.
            QVERIFY2(log.texts().filter("WARNING").isEmpty(), qPrintable(what));
            ++built;
        }
    }
    // The total over both boards, so a setting lost from the test data is noticed. It has to be
    // adjusted when settings are added to or removed from that data.
    QCOMPARE(built, 30 + 4);
}

QTEST_MAIN(TestSetting)
#include "tst_setting.moc"
