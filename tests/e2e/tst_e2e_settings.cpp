// A session on the board's settings: a value changed, saved and read back (the register write
// reaches the board), leaving a page with unsaved changes (cancel keeps them, confirm drops
// them), and the board's configuration exported and imported again.
#include "e2erig.h"

#include "jzkconnect.h"
#include "settinglistmodel.h"

#include <QDir>
#include <QJsonObject>
#include <QtTest>

namespace {

// The board and a combo setting of it: the register's name and id.
const QString Board = QStringLiteral("80:1");
// What a request line in the simulator's log starts with when it counts for these tests;
// registerWrites skips the others.
const QString Address = QStringLiteral("5001:");
// The id serves to read the register from the simulator, the name to set it there and to find its
// row in the model and on the page.
const QString SpeedRegister = QStringLiteral("81");
const QString Speed = QStringLiteral("pelix_busspeed");

} // namespace

// The tests form one session and depend on their declared order: openCategory fills m_category and
// m_model, the export tests write the file that importConfiguration picks, and the last test puts
// its own file in the folder those exports used.
class TestE2eSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void openCategory();
    void leaveWithUnsavedChanges_data();
    void leaveWithUnsavedChanges();
    void saveAndReadBack();
    void exportConfiguration_data();
    void exportConfiguration();
    void importConfiguration();
    void importAfterTheBoardChanged();
    void importRefusedNamesTheSetting();

private:
    int boardSpeed() { return boardRegister(SpeedRegister); }
    int speedRow(SettingListModel *model) const;
    QQuickItem *speedCombo();
    bool pickSpeed(int entry);
    QStringList registerWrites(qint64 mark);
    bool toCategoriesPage();
    int boardRegister(const QString &id)
    {
        return m_rig.simRegister(Board, id);
    }
    // Sets the register in the simulator directly, as if the board had changed by itself. The
    // program is not told, so readSettingsAgain, or the same steps, must follow before its pages
    // are expected to know the value. Takes the register's name, while boardRegister takes its id.
    bool setBoardRegister(const QString &name, int value)
    {
        return m_rig.sim()
            .control(QString("set %1 register %2 %3").arg(Board, name).arg(value))
            .startsWith("ok");
    }
    // Back to the features and into the settings again: the categories page reads the values.
    void readSettingsAgain();
    void exportAs(const QString &name, const QString &alert);
    // Imports the listed configuration of that name; the alert's text.
    QString importNamed(const QString &name);

    E2eRig m_rig{QStringLiteral("tst_e2e_settings")};
    // Both are set by openCategory and kept for the later tests: the category's name to open its
    // row again, the model to look at pending changes and values.
    QString m_category;
    SettingListModel *m_model = nullptr;
};

void TestE2eSettings::initTestCase()
{
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
}

int TestE2eSettings::speedRow(SettingListModel *model) const
{
    return E2eRig::rowNamed(model, Speed);
}

// Looks the row and its combo up at each call rather than keeping a pointer, as the tests leave
// the page and come back to it. Null when the row is not found.
QQuickItem *TestE2eSettings::speedCombo()
{
    QQuickItem *row = m_rig.findRow("settingsList", speedRow(m_model), "settingRow_" + Speed);
    return row ? m_rig.find("combo1", row) : nullptr;
}

// The entry is an index in the combo. For this setting it equals the register's value, which is
// why the tests compare it directly with boardSpeed().
bool TestE2eSettings::pickSpeed(int entry)
{
    return m_rig.pickComboEntry(speedCombo(), entry);
}

// Collects the write commands sent since the mark. One request can carry several commands after
// its address, separated by spaces: a line such as "5001:21aa 30bb 21cc" gives two entries, 21aa
// and 21cc. Tests therefore count commands, not requests.
QStringList TestE2eSettings::registerWrites(qint64 mark)
{
    QStringList writes;
    for (const QString &request : m_rig.sim().requests(mark)) {
        if (!request.startsWith(Address))
            continue;
        for (const QString &command : request.section(':', 1).split(' ', Qt::SkipEmptyParts)) {
            if (command.startsWith("21"))
                writes << command;
        }
    }
    return writes;
}

// The page's name is not enough: the page is current before its values are read, and only the
// loaded state tells that they are there.
bool TestE2eSettings::toCategoriesPage()
{
    return m_rig.waitForPage("settingsCategoriesPage")
        && m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == "loaded"; });
}

void TestE2eSettings::openCategory()
{
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_settings")));
    QVERIFY(toCategoriesPage());
    m_rig.screenshot("categories");
    m_category = m_rig.categoryHolding(Speed, &m_model);
    QVERIFY2(!m_category.isEmpty(), "the speed register is in one of the nine categories");
    QVERIFY(m_rig.click(m_rig.findInPage("settingRow_" + m_category)));
    QVERIFY(m_rig.waitForPage("boardSettingsPage"));
    QVERIFY(speedCombo());
    QCOMPARE(m_model->getToBeSavedStr(), QString());
    QVERIFY(!m_rig.findInPage("footerButton_save")->isEnabled());
    m_rig.screenshot("category");
}

// The order of the rows matters to what follows: the cancel row ends with the change still
// pending, the confirm row drops it, and saveAndReadBack then starts from a page with nothing to
// save.
void TestE2eSettings::leaveWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel keeps the change") << false;
    QTest::newRow("confirm drops it") << true;
}

void TestE2eSettings::leaveWithUnsavedChanges()
{
    QFETCH(bool, confirm);
    QVERIFY(m_rig.waitForPage("boardSettingsPage"));
    const int held = boardSpeed();
    // Any entry other than the held one will do: 0 gives 1, everything else gives 0. Picking the
    // held value would leave nothing unsaved and no question would come.
    const int entry = held == 0 ? 1 : 0;
    // Marked before the pick, so that a write sent by picking, by cancelling or by leaving would
    // be caught by the check at the end.
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(pickSpeed(entry));
    QVERIFY(!m_model->getToBeSavedStr().isEmpty());
    QVERIFY(m_rig.findInPage("footerButton_save")->isEnabled());

    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPopup("confirm"));
    QCOMPARE(m_rig.popupMessage("confirm"), E2eRig::tr("Ci sono parametri non salvati, vuoi veramente continuare?"));
    m_rig.screenshot(QStringLiteral("unsaved-") + (confirm ? "confirm" : "cancel"));
    QVERIFY(m_rig.answerPopup("confirm", confirm));
    if (!confirm) {
        // The page is already the expected one, so waiting for it would succeed at once. The fixed
        // pause gives an unwanted page change the time to happen.
        QTest::qWait(400);
        QCOMPARE(m_rig.currentPageName(), "boardSettingsPage");
        QVERIFY(!m_model->getToBeSavedStr().isEmpty());
        // Back at the board's value: nothing is left to save, and leaving asks nothing.
        QVERIFY(pickSpeed(held));
        QCOMPARE(m_model->getToBeSavedStr(), QString());
        QVERIFY(!m_rig.findInPage("footerButton_save")->isEnabled());
        QVERIFY(pickSpeed(entry));
    } else {
        QVERIFY(toCategoriesPage());
        QCOMPARE(m_model->getToBeSavedStr(), QString());
        QVERIFY(m_rig.click(m_rig.findInPage("settingRow_" + m_category)));
        QVERIFY(m_rig.waitForPage("boardSettingsPage"));
    }
    // Holds for both answers: neither keeping nor dropping a change may reach the board.
    QCOMPARE(registerWrites(mark), QStringList());
    QCOMPARE(boardSpeed(), held);
}

void TestE2eSettings::saveAndReadBack()
{
    QVERIFY(m_rig.waitForPage("boardSettingsPage"));
    const int held = boardSpeed();
    // Again a value that differs from the held one: 2 gives 1, everything else gives 2.
    const int entry = held == 2 ? 1 : 2;
    QVERIFY(pickSpeed(entry));
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_save")));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr("Operazione conclusa con successo."));
    m_rig.screenshot("saved");
    QVERIFY(m_rig.answerPopup("alert"));
    // Only the changed register is written, not the whole category.
    QCOMPARE(registerWrites(mark).size(), 1);
    QCOMPARE(boardSpeed(), entry);
    // Read back: the model shows what the board holds, nothing is left to save.
    QCOMPARE(m_model->get(speedRow(m_model)).value("el_value").toInt(), entry);
    QCOMPARE(m_model->getToBeSavedStr(), QString());
    QVERIFY(!m_rig.findInPage("footerButton_save")->isEnabled());
    QCOMPARE(speedCombo()->property("currentIndex").toInt(), entry);
}

void TestE2eSettings::exportConfiguration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alert");
    QTest::newRow("empty name") << QString() << "Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.";
    QTest::newRow("a name") << "summer 1" << "La configurazione è stata esportata con successo.";
}

void TestE2eSettings::exportConfiguration()
{
    QFETCH(QString, name);
    QFETCH(QString, alert);
    exportAs(name, alert);
}

// Exports under the given name and checks the alert, whose text is passed untranslated. Starts
// from the categories page or from a page whose back button leads there, and ends on the
// categories page whether the name was taken or refused.
void TestE2eSettings::exportAs(const QString &name, const QString &alert)
{
    if (m_rig.currentPageName() != "settingsCategoriesPage") {
        QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
        QVERIFY(toCategoriesPage());
    }
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_exportConf")));
    QVERIFY(m_rig.waitForPage("exportConfigPage"));
    QQuickItem *field = m_rig.find("textField", m_rig.findInPage("settingRow_configName"));
    QVERIFY(field);
    QVERIFY(m_rig.click(field));
    m_rig.typeText(field, name);
    m_rig.screenshot("export-" + QString(name.isEmpty() ? "empty name" : name).replace(' ', '-'));
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_export")));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr(alert.toUtf8().constData()));
    QVERIFY(m_rig.answerPopup("alert"));
    const QString file = m_rig.dataDir() + "/exportedConfigs/pelix/" + name + ".cfg";
    // A refused name leaves the export page open, so the test goes back by itself; after a good
    // export the program returns to the categories page once the alert is answered.
    if (name.isEmpty()) {
        QCOMPARE(m_rig.currentPageName(), QString("exportConfigPage"));
        QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    } else {
        QVERIFY(QFile::exists(file));
    }
    QVERIFY(toCategoriesPage());
}

void TestE2eSettings::importConfiguration()
{
    // The board changes behind the program's back; the import brings back the exported value.
    const int exported = boardSpeed();
    // The board still holds the value exported just before, so it must be moved to another one, or
    // the import would have nothing to bring back.
    const int other = exported == 0 ? 1 : 0;
    QVERIFY(m_rig.sim().control(QString("set %1 register %2 %3").arg(Board, Speed).arg(other)).startsWith("ok"));
    QCOMPARE(boardSpeed(), other);
    // The categories page reads the values again when it is opened.
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_settings")));
    QVERIFY(toCategoriesPage());

    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_importConf")));
    QVERIFY(m_rig.waitForPage("importConfigPage"));
    m_rig.screenshot("import-list");
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(m_rig.click(m_rig.findInPage("importRow_summer 1")));
    QVERIFY(m_rig.waitForPopup("confirm"));
    QCOMPARE(m_rig.popupMessage("confirm"), E2eRig::tr("Vuoi veramente importare questa configurazione?"));
    QVERIFY(m_rig.answerPopup("confirm", true));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr("La configurazione è stata importata con successo."));
    m_rig.screenshot("imported");
    QVERIFY(m_rig.answerPopup("alert"));
    QVERIFY(toCategoriesPage());
    // The speed is the one register changed since the export, so a single write is expected
    // although the file holds the configuration.
    QCOMPARE(registerWrites(mark).size(), 1);
    QCOMPARE(boardSpeed(), exported);
}

// Call it from the categories page: the back button must lead to the features page.
void TestE2eSettings::readSettingsAgain()
{
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_settings")));
    QVERIFY(toCategoriesPage());
}

// Starts from the categories page. When a step fails it returns a text in parentheses that equals
// no alert, so the caller's comparison fails and shows how far the import got. The page it ends on
// depends on the outcome: the categories page after a success, the import page after a refusal.
QString TestE2eSettings::importNamed(const QString &name)
{
    if (!m_rig.click(m_rig.findInPage("footerButton_importConf")) || !m_rig.waitForPage("importConfigPage"))
        return QStringLiteral("(no import page)");
    if (!m_rig.click(m_rig.findInPage("importRow_" + name)) || !m_rig.waitForPopup("confirm") ||
        !m_rig.answerPopup("confirm", true) || !m_rig.waitForPopup("alert", 45000))
        return QStringLiteral("(no alert)");
    m_rig.screenshot("import-" + QString(name).replace(' ', '-'));
    const QString alert = m_rig.popupMessage("alert");
    m_rig.answerPopup("alert");
    return alert;
}

// The board's own export imports again after the board went on by itself (its counter of
// received codes moved) and after its outputs were set otherwise: each output's mode comes
// back with its time, a time its present mode would not take included.
void TestE2eSettings::importAfterTheBoardChanged()
{
    // Output 1 timed in minutes for 90, output 2 timed in seconds for 42.
    QVERIFY(setBoardRegister("pelix_output1mode", 3) && setBoardRegister("pelix_output1time", 90));
    QVERIFY(setBoardRegister("pelix_output2mode", 2) && setBoardRegister("pelix_output2time", 42));
    readSettingsAgain();
    exportAs("summer 2", "La configurazione è stata esportata con successo.");
    const QString file = m_rig.dataDir() + "/exportedConfigs/pelix/summer 2.cfg";
    QVERIFY(QFile::exists(file));

    // Then output 1 in seconds, output 2 on toggle, and codes received meanwhile.
    QVERIFY(setBoardRegister("pelix_output1mode", 2) && setBoardRegister("pelix_output1time", 30));
    QVERIFY(setBoardRegister("pelix_output2mode", 0) && setBoardRegister("pelix_output2time", 5));
    // Seven more than the board holds now, so the counter differs from the exported one and a
    // write of the file's value would show.
    const int codes = boardRegister("88") + 7;
    QVERIFY(setBoardRegister("pelix_receivedcodes", codes));
    readSettingsAgain();

    const qint64 mark = m_rig.sim().mark();
    QCOMPARE(importNamed("summer 2"), E2eRig::tr("La configurazione è stata importata con successo."));
    QVERIFY(toCategoriesPage());
    // Modes and times of the two outputs make four writes: 82 goes from 2 to 3, 83 from 30 to 90,
    // 84 from 0 to 2 and 85 from 5 to 42. The counter, register 88, differs from the file too, but
    // a fifth write would be wrong: it must keep the board's count.
    QCOMPARE(registerWrites(mark).size(), 4);
    QCOMPARE((QList<int>{boardRegister("82"), boardRegister("83"), boardRegister("84"), boardRegister("85")}),
             (QList<int>{3, 90, 2, 42}));
    QCOMPARE(boardRegister("88"), codes);
}

// A file with a value the register does not take is refused whole, and the alert names the
// setting and the register's bounds.
void TestE2eSettings::importRefusedNamesTheSetting()
{
    // Opening the file creates it but not its folder, which is there thanks to the earlier
    // exports.
    const QString file = m_rig.dataDir() + "/exportedConfigs/pelix/too long.cfg";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Register 82 gets mode 3, minutes, which it takes; 83 gets 181, one above the upper bound of
    // 180 that the alert has to name.
    out.write(R"({"properties":[{"id":"82","value":"3"},{"id":"83","value":"181"}],"respcode":"ok"})");
    // Closed before the import, so that the whole text is on disk when the program reads it.
    out.close();
    SettingListModel *outputs = m_rig.facade()->outputsSettingListModel();
    // The alert names the setting by the caption the user sees, so the expected text takes it from
    // the model instead of the id.
    const QString caption = outputs->getById(83).value("el_descr").toString();
    QVERIFY(!caption.isEmpty());
    const int before = boardRegister("83");

    const qint64 mark = m_rig.sim().mark();
    // The message has %2 ahead of %1, but arg() fills the lowest number first: the caption goes to
    // %1, 181 to %2, and the bounds 1 and 180 to %3 and %4.
    QCOMPARE(
        importNamed("too long"),
        E2eRig::tr(
            "Impossibile importare la configurazione: il valore %2 di \"%1\" non è compreso tra %3 e %4.")
            .arg(caption)
            .arg(181)
            .arg(1)
            .arg(180));
    QCOMPARE(m_rig.currentPageName(), QString("importConfigPage"));
    // Refused whole means that not even the valid value of register 82 is sent.
    QVERIFY(registerWrites(mark).isEmpty());
    QCOMPARE(boardRegister("83"), before);
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(toCategoriesPage());
}

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
