#include <QPointer>
#include <QtTest>

#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "logcapture.h"
#include "maneveurlistmodel.h"
#include "modeltestsupport.h"
#include "settingcategorylistmodel.h"
#include "settingtestdata.h"

namespace {

QVariantMap action(const QVariant &id, const QVariant &enabled, const QString &descr)
{
    QVariantMap map{{"id", id}, {"descr", descr}};
    if (enabled.isValid())
        map.insert("enabled", enabled);
    return map;
}

template <typename Model>
QList<QVariantMap> rows(const Model &model)
{
    QList<QVariantMap> list;
    for (int row = 0; row < model.count(); ++row)
        list << model.get(row);
    return list;
}

} // namespace

// The lists of the current automation that are filled straight from one answer: settings
// sections, commands, recorded errors and maneuver counters.
class TestBoardListModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void categories_data();
    void categories();
    void capturedCategories_data();
    void capturedCategories();
    void commands_data();
    void commands();
    void errors_data();
    void errors();
    void maneuvers_data();
    void maneuvers();
    void repeatedManeuvers();
    void emptyFills();

private:
    TableTranslator m_translator;
};

void TestBoardListModels::initTestCase()
{
    m_translator.add("CommandListModel", "Uscita", "Output");
    m_translator.add("Error", "Ostacolo in apertura", "Obstacle while opening");
    m_translator.add("Error", "Errore sconosciuto", "Unknown error");
    m_translator.add("Maneveur", "Numero aperture", "Openings");
    QCoreApplication::installTranslator(&m_translator);
}

void TestBoardListModels::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestBoardListModels::categories_data()
{
    QTest::addColumn<QVariantList>("sections");
    QTest::addColumn<QList<QVariantMap>>("expected");

    auto row = [](const QString &name, const QString &descr, const QString &icon) {
        return QVariantMap{{"el_name", name}, {"el_descr", descr}, {"el_type", 1}, {"el_icon", icon}};
    };
    QTest::newRow("known and unknown names")
        << QVariantList{QVariantMap{{"name", "safety"}, {"descr", "Sicurezze"}}, QVariantMap{{"name", "main"}}}
        << QList<QVariantMap>{row("safety", "Sicurezze", "safety.png"), row("main", "", "")};
    QTest::newRow("decoded caption") << QVariantList{QVariantMap{{"name", "times"}, {"descr", "Tempi di apertura e chiusura &#232;"}}}
                                     << QList<QVariantMap>{row("times", "Tempi di apertura e chiusura è", "timer.png")};
    QTest::newRow("every icon")
        << QVariantList{QVariantMap{{"name", "course"}},   QVariantMap{{"name", "settings"}},
                        QVariantMap{{"name", "service"}},  QVariantMap{{"name", "mode"}},
                        QVariantMap{{"name", "outputs"}},  QVariantMap{{"name", "command_inputs"}},
                        QVariantMap{{"name", "light_signals"}}, QVariantMap{{"name", "Safety"}}}
        << QList<QVariantMap>{row("course", "", "course.png"),  row("settings", "", "functions.png"),
                              row("service", "", "service.png"), row("mode", "", "mode.png"),
                              row("outputs", "", "output.png"),  row("command_inputs", "", "input.png"),
                              row("light_signals", "", "light.png"), row("Safety", "", "")};
    QTest::newRow("same name twice") << QVariantList{QVariantMap{{"name", "io"}, {"descr", "A"}},
                                                     QVariantMap{{"name", "io"}, {"descr", "B"}}}
                                     << QList<QVariantMap>{row("io", "A", ""), row("io", "B", "")};
}

void TestBoardListModels::categories()
{
    QFETCH(QVariantList, sections);
    QFETCH(QList<QVariantMap>, expected);

    SettingCategoryListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    LogCapture capture;
    model.setCategories(sections);
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(rows(model), expected);
    QCOMPARE(model.getDescrByName(expected.first().value("el_name").toString()), expected.first().value("el_descr").toString());
    QCOMPARE(model.getDescrByName("Safety"), QString());
    QVERIFY(capture.contains(QtDebugMsg, QStringLiteral("[SettingCategoryListModel]: Added setting category \"%1\"")
                                             .arg(expected.first().value("el_name").toString())));
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{{257, "el_name"}, {258, "el_descr"}, {259, "el_type"}, {260, "el_icon"}}));
}

// The sections of the captured answers are sections the pages know: each has its icon.
void TestBoardListModels::capturedCategories_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("icons");
    QTest::newRow("kora5") << "kora5"
                           << QStringList{"times", "course", "safety", "settings", "outputs", "service", "mode"}
                           << QStringList{"timer.png", "course.png", "safety.png", "functions.png", "output.png",
                                          "service.png", "mode.png"};
    QTest::newRow("iobus1") << "iobus1" << QStringList{"command_inputs", "outputs", "service"}
                            << QStringList{"input.png", "output.png", "service.png"};
}

void TestBoardListModels::capturedCategories()
{
    QFETCH(QString, board);
    QFETCH(QStringList, names);
    QFETCH(QStringList, icons);
    SettingCategoryListModel model;
    watchModel(&model);
    model.setCategories(settingsAnswer(board).value("sections").toList());
    QStringList gotNames, gotIcons;
    for (const QVariantMap &row : rows(model)) {
        gotNames << row.value("el_name").toString();
        gotIcons << row.value("el_icon").toString();
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotIcons, icons);
    if (board == QLatin1String("kora5")) {
        QCOMPARE(model.getDescrByName("settings"), QString("Logiche di funzionamento"));
        QCOMPARE(model.getDescrByName("mode"), QString("Modalità di funzionamento"));
    }
}

void TestBoardListModels::commands_data()
{
    QTest::addColumn<QVariantList>("actions");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QList<QVariantMap>>("expected");

    auto row = [](int id, bool enabled, const QString &descr, int output, int duration) {
        return QVariantMap{{"el_id", id},         {"el_enabled", enabled},           {"el_descr", descr},
                           {"el_output_id", output}, {"el_output_duration", duration}, {"el_type", 4}};
    };
    QTest::newRow("no-operation skipped, outputs last")
        << QVariantList{action("2", "true", "Apre"), action("128", "true", "Nulla"), action("129", "true", "Stop")} << 2
        << QList<QVariantMap>{row(2, true, "Apre", -1, -1), row(129, true, "Stop", -1, -1), row(2, true, "Output 1", 1, 2),
                              row(2, true, "Output 2", 2, 2)};
    QTest::newRow("missing keys") << QVariantList{action("5", QVariant(), ""), QVariantMap{{"enabled", "true"}}} << 0
                                  << QList<QVariantMap>{row(5, false, "", -1, -1), row(0, true, "", -1, -1)};
    QTest::newRow("caption not decoded") << QVariantList{action(9, true, "Passo-passo &#232;")} << -1
                                         << QList<QVariantMap>{row(9, true, "Passo-passo &#232;", -1, -1)};
    QTest::newRow("outputs only") << QVariantList() << 1 << QList<QVariantMap>{row(2, true, "Output 1", 1, 2)};
}

void TestBoardListModels::commands()
{
    QFETCH(QVariantList, actions);
    QFETCH(int, outputs);
    QFETCH(QList<QVariantMap>, expected);

    CommandListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setCommands(actions, outputs);
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(rows(model), expected);
}

void TestBoardListModels::errors_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<QVariantMap>>("expected");

    auto row = [](int code, const QString &descr) { return QVariantMap{{"el_code", code}, {"el_descr", descr}}; };
    QTest::newRow("zeros and no numbers skipped")
        << QStringList{"0", "9", "0", "22", "9", "abc", "-4"}
        << QList<QVariantMap>{row(9, "Obstacle while opening"), row(22, "Errore aggiornamento FW"),
                              row(9, "Obstacle while opening")};
    QTest::newRow("first and last text") << QStringList{"1", "21", "19"}
                                         << QList<QVariantMap>{row(1, "Errore calibrazione"),
                                                               row(21, "Errore anti scavalcamento"),
                                                               row(19, QString::fromUtf8("Relè contatti difettosi"))};
    QTest::newRow("code without a text") << QStringList{"23", "255"}
                                         << QList<QVariantMap>{row(23, "Unknown error"), row(255, "Unknown error")};
}

void TestBoardListModels::errors()
{
    QFETCH(QStringList, codes);
    QFETCH(QList<QVariantMap>, expected);

    ErrorListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setErrors(codes);
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(rows(model), expected);

    // The text follows the translation in force when the row is read.
    QCoreApplication::removeTranslator(&m_translator);
    if (expected.first().value("el_code") == 9)
        QCOMPARE(model.get(0).value("el_descr"), QVariant("Ostacolo in apertura"));
    QCoreApplication::installTranslator(&m_translator);
}

void TestBoardListModels::maneuvers_data()
{
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QList<qint64>>("values");
    QTest::addColumn<QStringList>("texts");

    const QStringList six{"Openings",
                          "Numero chiusure",
                          "Numero corse abortite in apertura",
                          "Numero corse abortite in chiusura",
                          "Numero forzature in apertura",
                          "Numero forzature in chiusura"};
    QTest::newRow("six counters") << QStringList{"120", "118", "2", "0", "1", "0"}
                                  << QList<qint64>{120, 118, 2, 0, 1, 0} << six;
    QTest::newRow("eight counters") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
                                    << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8} << (QStringList(six) << "" << "");
    QTest::newRow("no number keeps its place") << QStringList{"5", "many", "7"} << QList<qint64>{5, 0, 7}
                                               << QStringList(six.mid(0, 3));
    QTest::newRow("beyond 32 bits signed") << QStringList{"4294967295", "2147483648"}
                                           << QList<qint64>{4294967295LL, 2147483648LL} << QStringList(six.mid(0, 2));
}

void TestBoardListModels::maneuvers()
{
    QFETCH(QStringList, counts);
    QFETCH(QList<qint64>, values);
    QFETCH(QStringList, texts);

    ManeveurListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    LogCapture capture;
    model.setManeveurs(counts);
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), counts.size());
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap map = model.get(row);
        QCOMPARE(map.value("el_index"), QVariant(row));
        QCOMPARE(map.value("el_count").toLongLong(), values.at(row));
        QCOMPARE(map.value("el_descr").toString(), texts.at(row));
        QVERIFY(capture.contains(QtDebugMsg, QStringLiteral("[ManeveurListModel]: Added maneveur index = %1, count = %2")
                                                 .arg(row)
                                                 .arg(values.at(row))));
    }
}

// The counters come every few seconds: the same counters change nothing, a changed counter
// changes its row in place, another number of counters refills the list.
void TestBoardListModels::repeatedManeuvers()
{
    ManeveurListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setManeveurs({"120", "118", "2", "0", "1", "0"});
    QCOMPARE(log.take(), fillSignals());
    const QPointer<Maneveur> first = model.itemAt(0);
    model.setManeveurs({"120", "118", "2", "0", "1", "0"});
    QCOMPARE(log.take(), QStringList());
    model.setManeveurs({"121", "118", "2", "0", "1", "1"});
    QCOMPARE(log.take(), (QStringList{rowChangedSignal(0), rowChangedSignal(5)}));
    QCOMPARE(model.get(0).value("el_count").toLongLong(), 121);
    QCOMPARE(model.get(5).value("el_count").toLongLong(), 1);
    QCOMPARE(model.get(5).value("el_index").toInt(), 5);
    QVERIFY(!first.isNull());
    model.setManeveurs({"121", "118", "x", "0", "1", "1"});
    QCOMPARE(log.take(), QStringList{rowChangedSignal(2)});
    QCOMPARE(model.get(2).value("el_count").toLongLong(), 0);
    model.setManeveurs({"121", "118"});
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), 2);
    QVERIFY(first.isNull());
}

// An empty fill still tells the views, and a row outside the list answers every role empty.
void TestBoardListModels::emptyFills()
{
    SettingCategoryListModel categories;
    CommandListModel commands;
    ErrorListModel errors;
    ManeveurListModel maneuvers;
    const QList<ListModelBase *> models{&categories, &commands, &errors, &maneuvers};
    QList<ModelSignalLog *> logs;
    for (ListModelBase *model : models) {
        watchModel(model);
        logs << new ModelSignalLog(model);
    }
    categories.setCategories({});
    commands.setCommands({}, 0);
    errors.setErrors({"0", "0"});
    maneuvers.setManeveurs({});
    for (int i = 0; i < models.size(); ++i) {
        QCOMPARE(models.at(i)->count(), 0);
        QCOMPARE(logs.at(i)->take(), fillSignals());
        const QVariantMap outside = models.at(i)->get(0);
        QCOMPARE(outside.size(), models.at(i)->roleNames().size());
        for (const QVariant &v : outside)
            QVERIFY(!v.isValid());
    }
    qDeleteAll(logs);
}

QTEST_MAIN(TestBoardListModels)
#include "tst_boardlistmodels.moc"
