/*
 * Checks the list of boards that can be chosen for a new automation, from the shipped resource and
 * from small JSON files written on the spot. One test pins the shipped rows, another compares them
 * with the board types in data.xml, and the rest cover lookups, conversion of odd values,
 * unreadable files and duplicates. Files go through writeFile() into a temporary directory shared
 * by the tests of one run.
 */
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "modeltestsupport.h"
#include "supportedautomationlistmodel.h"

namespace {


// (class, board type name) of every board type of the shipped catalogue.
QSet<QPair<int, QString>> catalogueBoardTypes()
{
    // The directory comes from the build as a string literal and is joined to the file name by the
    // preprocessor's neighbouring literals, so it must be defined with its quotes.
    QFile file(QStringLiteral(JZK_SOURCE_FILES_DIR "/data.xml"));
    QDomDocument document;
    // An unreadable catalogue gives an empty set, which the caller must check for; otherwise the
    // failure would look like a catalogue without boards.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QSet<QPair<int, QString>> types;
    // Finds the elements at any depth, so the nesting of the catalogue does not matter.
    const QDomNodeList classes = document.documentElement().elementsByTagName("JZKClass");
    for (int i = 0; i < classes.size(); ++i) {
        const QDomElement e = classes.at(i).toElement();
        types.insert({e.attribute("Id").toInt(), e.attribute("Name")});
    }
    return types;
}

} // namespace

class TestSupportedAutomationListModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and each of its cases, so a missing directory
    // is reported there and not as a failed write.
    void init() { QVERIFY(m_dir.isValid()); }

    void shippedCatalogue();
    void agreesWithTheBoardCatalogue();
    void lookups_data();
    void lookups();
    void conversions_data();
    void conversions();
    void unusableFile_data();
    void unusableFile();
    void duplicatesStay();

private:
    QString writeFile(const QByteArray &text);
    QTemporaryDir m_dir;
};

// The name is fixed and the file is truncated, so each call replaces the text of the one before; a
// path returned earlier then leads to the new text. A failed write aborts the run, because QVERIFY
// returns without a value and cannot be used in a function that returns one.
QString TestSupportedAutomationListModel::writeFile(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("automations.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestSupportedAutomationListModel::shippedCatalogue()
{
    SupportedAutomationListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    QVERIFY(model.loadFromResource());
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), 19);

    const QStringList aliases{"kora1", "kora2", "kora4", "kora5", "kora3", "vinta2", "vinta1", "vinta3",
                              "dello1", "barro1", "barro3", "sesto1", "ruota2", "ruota3", "ruota4",
                              "ruota5", "lamel1", "iobus1", "pelix"};
    const QList<int> classes{1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 11, 32, 32, 32, 32, 51, 80, 80};
    // These sets hold row numbers, as does the order of the two lists above. Inserting a board in
    // the shipped list moves the rows after it, here and in lookups().
    const QSet<int> positionOne{5, 6, 7, 8, 17, 18};
    const QSet<int> withMm{2, 3, 7, 17};
    const QSet<int> withoutRse{11, 12, 13, 14, 15, 17};
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap m = model.get(row);
        QCOMPARE(m.value("el_board_alias").toString(), aliases.at(row));
        QCOMPARE(m.value("el_class").toInt(), classes.at(row));
        QCOMPARE(m.value("el_board_pos").toInt(), positionOne.contains(row) ? 1 : 0);
        QCOMPARE(m.value("el_mm").toBool(), withMm.contains(row));
        QCOMPARE(m.value("el_rse").toBool(), !withoutRse.contains(row));
        QCOMPARE(m.value("el_serie").toString(), QString());
        QCOMPARE(m.value("el_motor").toString(), QString());
        QCOMPARE(m.value("el_board").toString(), QString());
    }
}

void TestSupportedAutomationListModel::agreesWithTheBoardCatalogue()
{
    // Every board offered for a new automation must be a board type the back end knows, under
    // the same class, and every board type must be offered.
    const QSet<QPair<int, QString>> types = catalogueBoardTypes();
    QVERIFY(!types.isEmpty());
    SupportedAutomationListModel model;
    QVERIFY(model.loadFromResource());
    QSet<QPair<int, QString>> offered;
    for (const SupportedAutomation *s : model.items())
        offered.insert({s->aclass(), s->boardAlias()});
    // Equal pairs collapse in the set, so matching sizes prove that no board is listed twice under
    // one class. Comparing the sets then finds a board missing on either side.
    QCOMPARE(offered.size(), model.count());
    QCOMPARE(offered, types);
}

void TestSupportedAutomationListModel::lookups_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("icon");
    QTest::newRow("pelix") << "pelix" << 18 << "Orbilink/device-io.png";
    QTest::newRow("kora1") << "kora1" << 0 << "Orbilink/device-slidinggate.png";
    QTest::newRow("sesto1") << "sesto1" << 11 << "Orbilink/device-automaticdoor.png";
    QTest::newRow("iobus1") << "iobus1" << 17 << "Orbilink/device-io.png";
    // The alias is compared with case, so capitals find nothing.
    QTest::newRow("capitals") << "PELIX" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
}

void TestSupportedAutomationListModel::lookups()
{
    QFETCH(QString, alias);
    QFETCH(int, row);
    QFETCH(QString, icon);

    SupportedAutomationListModel model;
    QVERIFY(model.loadFromResource());
    QCOMPARE(model.getIndexByBoardAlias(alias), row);
    // For row -1 the role must read as an empty string, which is what the cases without a match
    // expect as their icon.
    QCOMPARE(role(model, row, "el_class_icon").toString(), icon);
    if (row >= 0)
        QCOMPARE(model.getItem(row)->boardAlias(), alias);
    // The list has 19 rows, so 19 is the first index past the end.
    QCOMPARE(model.getItem(19), nullptr);
    QCOMPARE(model.getItem(-1), nullptr);
}

void TestSupportedAutomationListModel::conversions_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("as shipped")
        << QByteArray(R"({"class": 2, "serie": "S", "motor": "M", "board": "B", "board_alias": "vinta1",
                          "board_pos": 1, "mm": true, "rse": false})")
        << QVariantMap{{"el_class", 2}, {"el_serie", "S"}, {"el_motor", "M"}, {"el_board", "B"},
                       {"el_board_alias", "vinta1"}, {"el_board_pos", 1}, {"el_mm", true}, {"el_rse", false},
                       {"el_class_icon", "Orbilink/device-swinggate.png"}};
    QTest::newRow("numbers as strings") << QByteArray(R"({"class": "51", "board_pos": "1"})")
        << QVariantMap{{"el_class", 51}, {"el_board_pos", 1}};
    QTest::newRow("text as number") << QByteArray(R"({"serie": 400, "board_alias": 7})")
        << QVariantMap{{"el_serie", "400"}, {"el_board_alias", "7"}};
    QTest::newRow("missing keys") << QByteArray("{}")
        << QVariantMap{{"el_class", 0}, {"el_serie", ""}, {"el_board_alias", ""}, {"el_board_pos", 0},
                       {"el_mm", false}, {"el_rse", false}, {"el_class_icon", ""}};
    // An element that is not an object still takes a row, filled with the same defaults as an
    // empty object, so the row numbers keep step with the list in the file.
    QTest::newRow("not an object") << QByteArray("[1, 2]")
        << QVariantMap{{"el_class", 0}, {"el_board_alias", ""}};
}

void TestSupportedAutomationListModel::conversions()
{
    QFETCH(QByteArray, element);
    QFETCH(QVariantMap, expected);

    SupportedAutomationListModel model;
    watchModel(&model);
    // The element is placed as the only one in a complete catalogue, so each case needs to spell
    // out just the part it is about.
    QVERIFY(model.loadFromFile(writeFile(R"({"version": "1.0.8", "country": "", "automations": [)" + element + "]}")));
    QCOMPARE(model.count(), 1);
    const QVariantMap row = model.get(0);
    // Only the keys a case names are compared; the others may hold anything.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(row.value(it.key()), it.value());
}

void TestSupportedAutomationListModel::unusableFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("rows");

    // A catalogue that cannot be read is reported and leaves the boards known so far.
    QTest::newRow("missing") << QByteArray() << false << false << 19;
    QTest::newRow("not JSON") << QByteArray("{\"automations\": [") << true << false << 19;
    // Valid JSON, but the top level must be an object; an array is refused like broken text.
    QTest::newRow("array") << QByteArray("[{\"class\": 1}]") << true << false << 19;
    // A readable catalogue replaces them, even when it lists none.
    QTest::newRow("no list") << QByteArray("{\"version\": \"1.0.8\"}") << true << true << 0;
    QTest::newRow("list not an array") << QByteArray("{\"automations\": {\"class\": 1}}") << true << true << 0;
    QTest::newRow("empty list") << QByteArray("{\"automations\": []}") << true << true << 0;
}

void TestSupportedAutomationListModel::unusableFile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, exists);
    QFETCH(bool, loaded);
    QFETCH(int, rows);

    SupportedAutomationListModel model;
    watchModel(&model);
    QVERIFY(model.loadFromResource());
    ModelSignalLog log(&model);
    const QString path = exists ? writeFile(text) : m_dir.filePath("missing.json");
    QCOMPARE(model.loadFromFile(path), loaded);
    QCOMPARE(model.count(), rows);
    // A failed load must send no signal at all. A reset around unchanged rows would make views
    // drop their selection for nothing.
    QCOMPARE(log.take(), loaded ? fillSignals() : QStringList());
}

void TestSupportedAutomationListModel::duplicatesStay()
{
    SupportedAutomationListModel model;
    watchModel(&model);
    model.setSupportedAutomations({QVariantMap{{"class", 1}, {"board_alias", "kora1"}, {"board_pos", 0}},
                                   QVariantMap{{"class", 2}, {"board_alias", "kora1"}, {"board_pos", 1}}});
    QCOMPARE(model.count(), 2);
    // Both entries are kept, and the lookup by alias gives the first. The second, with class 2,
    // can be reached by its row only.
    QCOMPARE(model.getIndexByBoardAlias("kora1"), 0);
    QCOMPARE(role(model, 1, "el_class").toInt(), 2);
}

// A core application is enough, because icons are compared as paths and no image is loaded.
QTEST_GUILESS_MAIN(TestSupportedAutomationListModel)
#include "tst_supportedautomationlistmodel.moc"
