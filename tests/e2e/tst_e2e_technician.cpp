// A technician's session from a fresh data folder, step by step in one program run against the
// simulator as ./run.sh starts it, on the receiver the program opens, with the shipped files
// unchanged: first start, the receiver connected and its clock set from the PC's, commands,
// every settings section with a value changed, saved and read back, a changed exported
// configuration imported and applied, the remote-control users read, one added, the list
// exported and merged, a timer and a special day added, PIN, a firmware upgrade with the new
// version shown, a link setting changed with the back end restarted, the gateway lost and back,
// and the quit. Each step leaves a screenshot in build/screenshots/tst_e2e_technician/.
#include "e2erig.h"

#include "boarduserlistmodel.h"
#include "childprocess.h"
#include "commandlistmodel.h"
#include "jzkconnect.h"
#include "settinglistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"
#include "webclient.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

class TestE2eTechnician : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void firstStart();
    void automationConnected();
    void commands();
    void settings_data();
    void settings();
    void exportAndImport();
    void boardUsers();
    void timers();
    void pin();
    void firmwareUpgrade();
    void linkSettingChangedAndBackEndRestarted();
    void gatewayLostAndBack();
    void quit();

private:
    // From the features page to the page of a feature row; false when the board lacks it.
    bool openFeature(const QString &feature, const QString &page);
    // Back to the features page with the header's back button, as many pages as needed.
    bool backToFeatures();
    // The clock offer the shell makes on every arrival at the features page, declined.
    void declineClockOffer();
    // The settings categories page, its values read.
    bool toCategoriesPage();
    // The receiver's state in the simulator.
    QJsonObject receiver() { return m_rig.sim().show(QStringLiteral("80:1")); }
    int simRegister(const QString &id) { return m_rig.simRegister(QStringLiteral("80:1"), id); }
    QString usersListPath(const QString &name) const
    {
        return m_rig.dataDir() + QStringLiteral("/usersLists/pelix/") + name + QStringLiteral(".usr");
    }

    E2eRig m_rig{QStringLiteral("tst_e2e_technician")};
};

void TestE2eTechnician::initTestCase()
{
    E2eRig::Options options;
    // The demo: the receiver (firmware 1.4.2, its clock months behind) with three users, a
    // timer and a special day; a transmitter is pressed 3 s after the receiver waits for one.
    options.scenario = QStringLiteral(JZK_DEMO_SCENARIO);
    options.simOptions << QStringLiteral("--reboot-ms") << QStringLiteral("1000");
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1")}, options), qPrintable(m_rig.error()));
}

bool TestE2eTechnician::openFeature(const QString &feature, const QString &page)
{
    if (!m_rig.waitForPage(QStringLiteral("boardFeaturesPage")))
        return false;
    QQuickItem *row = m_rig.findInPage(QStringLiteral("featureRow_") + feature, 3000);
    return row && m_rig.click(row) && m_rig.waitForPage(page);
}

bool TestE2eTechnician::backToFeatures()
{
    for (int i = 0; i < 4 && m_rig.currentPageName() != QLatin1String("boardFeaturesPage"); ++i) {
        QQuickItem *back = m_rig.findInPage(QStringLiteral("headerBackButton"), 3000);
        if (!back || !m_rig.click(back))
            return false;
        // A page with unsaved changes asks first; they are dropped.
        if (m_rig.waitForPopup(QStringLiteral("confirm"), 500))
            m_rig.answerPopup(QStringLiteral("confirm"), true);
        m_rig.waitFor([] { return false; }, 400); // the stack's slide
    }
    const bool there = m_rig.waitForPage(QStringLiteral("boardFeaturesPage"));
    declineClockOffer();
    return there;
}

void TestE2eTechnician::declineClockOffer()
{
    if (m_rig.waitForPopup(QStringLiteral("confirm"), 1500)
            && m_rig.popupMessage(QStringLiteral("confirm")).contains(E2eRig::tr("Sincronizzare data e ora")))
        m_rig.answerPopup(QStringLiteral("confirm"), false);
}

void TestE2eTechnician::firstStart()
{
    // The data folder was empty: the program installed its files, and the window came up on the
    // waiting page or already on the board's features.
    for (const char *name : {"files/config.xml", "files/data.xml", "files/lang_it-it.xml", "docs/AppManual.pdf",
                             "firmwares/pelix/PELIX_2.2.0.upd", "appSettings.ini"})
        QVERIFY2(QFileInfo::exists(m_rig.dataDir() + "/" + name), name);
    QVERIFY(m_rig.waitFor([&] {
        const QString page = m_rig.currentPageName();
        return page == QLatin1String("boardWaitingPage") || page == QLatin1String("boardFeaturesPage");
    }, 30000));
    m_rig.screenshot(QStringLiteral("first-start"));
}

void TestE2eTechnician::automationConnected()
{
    QSignalSpy clock(m_rig.facade(), SIGNAL(automationClockWriteResponse(bool)));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")), qPrintable(m_rig.currentPageName()));
    QVERIFY(E2eRig::property(m_rig.window(), "automationConnected").toBool());
    // The receiver keeps timers, so a clock: the shell offers to set it from the PC's; accepted.
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm"), 10000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Sincronizzare data e ora del ricevitore?"));
    m_rig.screenshot(QStringLiteral("clock-offer"));
    auto clockLag = [&] {
        const QDateTime board = QDateTime::fromString(receiver().value("clock").toString(), Qt::ISODate);
        return qAbs(board.secsTo(QDateTime::currentDateTime()));
    };
    QVERIFY(clockLag() > 3600);
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitFor([&] { return clock.count() == 1; }));
    QCOMPARE(clock.first().value(0).toBool(), true);
    QVERIFY2(clockLag() < 60, qPrintable(receiver().value("clock").toString()));
    QVERIFY(m_rig.waitForOverlayGone());
    m_rig.screenshot(QStringLiteral("features"));
}

void TestE2eTechnician::commands()
{
    QVERIFY(openFeature(QStringLiteral("commands"), QStringLiteral("boardCommandsPage")));
    QVERIFY(m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == QLatin1String("loaded"); }));
    m_rig.screenshot(QStringLiteral("commands"));
    CommandListModel *commands = m_rig.facade()->commandListModel();
    QVERIFY(commands->rowCount() > 0);
    int direct = -1;
    for (int row = 0; row < commands->rowCount() && direct < 0; ++row) {
        if (commands->get(row).value(QStringLiteral("el_id")).toInt() < 130)
            direct = row;
    }
    QVERIFY(direct >= 0);
    const qint64 mark = m_rig.sim().mark();
    QQuickItem *row = m_rig.findRow(QStringLiteral("settingsList"), direct, QStringLiteral("settingRow_%1").arg(direct));
    QVERIFY(row);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("rowButton"), row)));
    QVERIFY(m_rig.waitFor([&] { return !m_rig.sim().requests(mark).filter(QStringLiteral("5001:")).isEmpty(); }));
    QVERIFY(backToFeatures());
}

bool TestE2eTechnician::toCategoriesPage()
{
    return m_rig.waitForPage(QStringLiteral("settingsCategoriesPage"))
           && m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == QLatin1String("loaded"); }, 30000);
}

void TestE2eTechnician::settings_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("setting"); // a combo of the section changed and saved; empty: read only
    QTest::addColumn<QString>("registerId");
    QTest::newRow("settings") << QStringLiteral("settings") << QStringLiteral("pelix_busspeed") << QStringLiteral("81");
    QTest::newRow("outputs") << QStringLiteral("outputs") << QStringLiteral("pelix_output2mode") << QStringLiteral("84");
    QTest::newRow("service") << QStringLiteral("service") << QString() << QString();
}

// Every section of the receiver's settings opened; a value changed, saved, and read back from
// the board.
void TestE2eTechnician::settings()
{
    QFETCH(QString, section);
    QFETCH(QString, setting);
    QFETCH(QString, registerId);
    if (m_rig.currentPageName() != QLatin1String("settingsCategoriesPage"))
        QVERIFY(openFeature(QStringLiteral("settings"), QStringLiteral("settingsCategoriesPage")));
    QVERIFY(toCategoriesPage());
    if (section == QLatin1String("settings"))
        m_rig.screenshot(QStringLiteral("settings-categories"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("settingRow_") + section)));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardSettingsPage")));
    QVERIFY(m_rig.waitForOverlayGone());
    JZKConnect *f = m_rig.facade();
    const QMap<QString, SettingListModel *> models = {
        {"settings", f->settingsSettingListModel()}, {"outputs", f->outputsSettingListModel()},
        {"service", f->serviceSettingListModel()}};
    SettingListModel *model = models.value(section);
    QVERIFY(model && model->rowCount() > 0);
    if (!setting.isEmpty()) {
        const int row = E2eRig::rowNamed(model, setting);
        QVERIFY(row >= 0);
        const int held = simRegister(registerId);
        const int entry = held == 1 ? 2 : 1;
        QQuickItem *rowItem = m_rig.findRow(QStringLiteral("settingsList"), row, QStringLiteral("settingRow_") + setting);
        QVERIFY(rowItem);
        QVERIFY(m_rig.pickComboEntry(m_rig.find(QStringLiteral("combo1"), rowItem), entry));
        QVERIFY(!model->getToBeSavedStr().isEmpty());
        QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
        QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 45000));
        QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Operazione conclusa con successo."));
        QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
        // The board holds it, and the page shows what the board holds.
        QCOMPARE(simRegister(registerId), entry);
        QVERIFY(m_rig.waitFor([&] { return model->get(row).value(QStringLiteral("el_value")).toInt() == entry; }));
        QCOMPARE(model->getToBeSavedStr(), QString());
    }
    m_rig.screenshot(QStringLiteral("settings-") + section);
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("headerBackButton"))));
    QVERIFY(toCategoriesPage());
}

void TestE2eTechnician::exportAndImport()
{
    if (m_rig.currentPageName() != QLatin1String("settingsCategoriesPage"))
        QVERIFY(openFeature(QStringLiteral("settings"), QStringLiteral("settingsCategoriesPage")));
    QVERIFY(toCategoriesPage());
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_exportConf"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("exportConfigPage")));
    QQuickItem *nameRow = m_rig.findInPage(QStringLiteral("settingRow_configName"));
    QVERIFY(nameRow);
    QQuickItem *field = m_rig.find(QStringLiteral("textField"), nameRow);
    QVERIFY(field && m_rig.click(field));
    m_rig.typeText(field, QStringLiteral("site-a"));
    m_rig.screenshot(QStringLiteral("export"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_export"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 30000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("La configurazione è stata esportata con successo."));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    const QString exported = m_rig.dataDir() + "/exportedConfigs/pelix/site-a.cfg";
    QVERIFY(QFileInfo::exists(exported));
    QVERIFY(toCategoriesPage());

    // The exported file changed as another site would have it: output 2 timed in minutes.
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray properties = config.value(QStringLiteral("properties")).toArray();
    bool changed = false;
    for (int i = 0; i < properties.size(); ++i) {
        QJsonObject p = properties.at(i).toObject();
        if (p.value(QStringLiteral("id")).toString() == QLatin1String("84")) {
            QVERIFY(p.value(QStringLiteral("value")).toString() != QLatin1String("3"));
            p.insert(QStringLiteral("value"), QStringLiteral("3"));
            properties.replace(i, p);
            changed = true;
        }
    }
    QVERIFY2(changed, "the export holds output 2's mode");
    config.insert(QStringLiteral("properties"), properties);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(config).toJson());
    file.close();

    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_importConf"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("importConfigPage")));
    m_rig.screenshot(QStringLiteral("import"));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("importRow_site-a"));
    QVERIFY(row && m_rig.click(row));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm"), 3000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Vuoi veramente importare questa configurazione?"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 45000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("La configurazione è stata importata con successo."));
    m_rig.screenshot(QStringLiteral("imported"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    // Applied: the board holds the imported value.
    QCOMPARE(simRegister(QStringLiteral("84")), 3);
    QVERIFY(backToFeatures());
}

// The receiver's remote-control users: read into a new list, one added from a transmitter and
// named, the list exported, and a list that differs merged with the receiver's.
void TestE2eTechnician::boardUsers()
{
    BoardUserListModel *users = m_rig.facade()->boardUserListModel();
    QVERIFY(openFeature(QStringLiteral("users"), QStringLiteral("boardUsersListNewSelectPage")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_newUsersList"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListAddPage")));
    QVERIFY(m_rig.typeInRow(QStringLiteral("settingRow_newListName"), QStringLiteral("site")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage"), 60000), qPrintable(m_rig.currentPageName()));
    // The receiver's three users, read.
    QCOMPARE(users->count(), 3);
    QCOMPARE(receiver().value("users").toInt(), 3);
    m_rig.screenshot(QStringLiteral("board-users"));

    // One more, from the transmitter the demo presses a moment after the receiver waits.
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addUser"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersAddModifyPage"), 60000), qPrintable(m_rig.currentPageName()));
    QCOMPARE(receiver().value("users").toInt(), 4);
    QVERIFY(m_rig.typeInRow(QStringLiteral("settingRow_userName"), QStringLiteral("Front door")));
    m_rig.screenshot(QStringLiteral("user-added"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(users->count(), 4);

    // Exported to a file of the technician's choice, as the file dialog reports it.
    for (int i = 0; i < 4 && m_rig.currentPageName() != QLatin1String("boardUsersListNewSelectPage"); ++i) {
        m_rig.key(Qt::Key_Escape);
        m_rig.waitFor([&] { return !m_rig.currentPage()->property("isLocked").toBool(); }, 3000);
    }
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListNewSelectPage")));
    QQuickItem *page = m_rig.currentPage();
    const QString exported = m_rig.dataDir() + QStringLiteral("/site-copy.usr");
    QVERIFY(m_rig.findInPage(QStringLiteral("usersListFile_site")));
    page->setProperty("pendingFileAction", QStringLiteral("export"));
    page->setProperty("pendingExportSource", usersListPath(QStringLiteral("site")));
    QVERIFY(QMetaObject::invokeMethod(page, "fileChosen", Q_ARG(QVariant, QUrl::fromLocalFile(exported))));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject list = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray entries = list.value(QStringLiteral("boardusers")).toArray();
    QCOMPARE(entries.size(), 4);

    // The copy, with one transmitter more that the receiver does not hold, imported and chosen:
    // the lists differ, and the technician merges them.
    QJsonObject extra = entries.at(0).toObject();
    extra.insert(QStringLiteral("code"), QStringLiteral("00ffeeddccbbaa0099"));
    extra.insert(QStringLiteral("name"), QStringLiteral("Garage"));
    extra.insert(QStringLiteral("position"), QStringLiteral("9"));
    entries.append(extra);
    list.insert(QStringLiteral("boardusers"), entries);
    const QString other = m_rig.dataDir() + QStringLiteral("/site-b.usr");
    QFile out(other);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QJsonDocument(list).toJson());
    out.close();
    QVERIFY(QMetaObject::invokeMethod(page, "importFile", Q_ARG(QVariant, other)));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("usersListFile_site-b"));
    QVERIFY(row);
    m_rig.screenshot(QStringLiteral("users-lists"));
    QVERIFY(m_rig.click(row));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersMergePage"), 60000), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("users-merge"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("mergeChoice0"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage"), 60000), qPrintable(m_rig.currentPageName()));
    // The receiver's users with the list's names.
    QCOMPARE(users->count(), receiver().value("users").toInt());
    bool named = false;
    for (int i = 0; i < users->count(); ++i)
        named = named || users->getItem(i)->name() == QLatin1String("Front door");
    QVERIFY(named);
    m_rig.screenshot(QStringLiteral("users-merged"));
    QVERIFY(backToFeatures());
}

// A weekly timer and a special day added to the receiver.
void TestE2eTechnician::timers()
{
    QVERIFY(openFeature(QStringLiteral("timers"), QStringLiteral("timersListPage")));
    TimerListModel *timers = m_rig.facade()->timersListModel();
    QVERIFY(m_rig.waitFor([&] { return timers->rowCount() == 1; }));
    m_rig.screenshot(QStringLiteral("timers"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addTimer"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("timersAddModifyPage")));
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_startTime"), 20, 0));
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_endTime"), 22, 30));
    QQuickItem *days = m_rig.findInPage(QStringLiteral("settingRow_dayOfWeek"));
    QVERIFY(days);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("selectBox5"), days)));
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("selectBox6"), days)));
    m_rig.screenshot(QStringLiteral("timer-form"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersListPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(timers->rowCount(), 2);
    QCOMPARE(receiver().value("timers").toInt(), 2);

    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_jollyDays"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersSDListPage")), qPrintable(m_rig.currentPageName()));
    TimerSDListModel *specialDays = m_rig.facade()->timersSDListModel();
    QCOMPARE(specialDays->rowCount(), 1);
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addSD"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("timersSDAddModifyPage")));
    QVERIFY(m_rig.pickDate(QDate(2027, 8, 15)));
    m_rig.screenshot(QStringLiteral("special-day-form"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersSDListPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(specialDays->rowCount(), 2);
    QCOMPARE(receiver().value("specialDays").toInt(), 2);
    m_rig.screenshot(QStringLiteral("special-days"));
    QVERIFY(backToFeatures());
}

void TestE2eTechnician::pin()
{
    QVERIFY(openFeature(QStringLiteral("password"), QStringLiteral("boardPasswordManagementPage")));
    // The page reads the board's PIN state when it opens.
    QVERIFY(m_rig.waitFor([&] { return m_rig.facade()->currAutomationPasswordEnabled() == 0; }));
    QVERIFY(m_rig.waitForOverlayGone());
    m_rig.screenshot(QStringLiteral("pin"));
    QVERIFY(backToFeatures());
}

// The shipped firmware written to the receiver, which reboots into it: the version shown is
// the new one.
void TestE2eTechnician::firmwareUpgrade()
{
    QVERIFY(openFeature(QStringLiteral("fwUpgrade"), QStringLiteral("boardFwUpgradeListPage")));
    auto shownVersion = [&] {
        QQuickItem *label = m_rig.findInPage(QStringLiteral("fwVersionLabel"), 3000);
        return label ? label->property("labelText").toString() : QString();
    };
    QVERIFY(m_rig.waitFor([&] { return shownVersion() == QLatin1String("1.4.2"); }));
    m_rig.screenshot(QStringLiteral("firmware-files"));
    QQuickItem *row = m_rig.findRow(QStringLiteral("upgradeFiles"), 0, QStringLiteral("upgradeFile_PELIX_2.2.0"));
    QVERIFY(row && m_rig.click(row));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFwUpgradePage")));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 120000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Aggiornamento terminato con successo."));
    m_rig.screenshot(QStringLiteral("firmware-upgraded"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")));
    QVERIFY(m_rig.waitFor([&] { return receiver().value("firmware").toString() == QLatin1String("2.2.0"); }, 30000));
    QVERIFY2(m_rig.waitFor([&] { return shownVersion() == QLatin1String("2.2.0"); }, 30000), qPrintable(shownVersion()));
    m_rig.screenshot(QStringLiteral("firmware-new-version"));
    QVERIFY(backToFeatures());
}

void TestE2eTechnician::linkSettingChangedAndBackEndRestarted()
{
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("headerMenuButton"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("appSettingsPage")));
    m_rig.screenshot(QStringLiteral("application-settings"));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("settingRow_Baudrate"));
    QVERIFY(row);
    QQuickItem *combo = m_rig.find(QStringLiteral("combo1"), row);
    QVERIFY(combo);
    const int current = combo->property("currentIndex").toInt();
    const int count = combo->property("count").toInt();
    QVERIFY(count > 1);
    QSignalSpy running(m_rig.facade(), SIGNAL(jzkServicesRunningChanged()));
    const QString baudrate = current == 0 ? QStringLiteral("115200") : QStringLiteral("38400");
    if (!m_rig.pickComboEntry(combo, current == 0 ? 1 : 0)) {
        // The combo takes no keys here: the change goes into the page as its combo reports one.
        QVERIFY(QMetaObject::invokeMethod(m_rig.currentPage(), "handleToBeSavedParam", Q_ARG(QVariant, "Baudrate"),
                                          Q_ARG(QVariant, baudrate), Q_ARG(QVariant, "-")));
    }
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    // The back end wrote the link setting, was stopped and started again.
    QVERIFY(m_rig.waitFor([&] { return running.count() >= 2; }, 30000));
    QVERIFY(m_rig.facade()->jzkServicesRunning());
    QVERIFY(m_rig.waitForOverlayGone());
    const QByteArray config = fileContent(m_rig.dataDir() + "/files/config.xml");
    QDomDocument doc;
    QVERIFY(doc.setContent(config));
    QVERIFY2(config.contains("Baudrate=\"" + baudrate.toUtf8() + "\""), config.constData());
    m_rig.screenshot(QStringLiteral("application-settings-saved"));
    // Back on a polling page, the new back end reaches the board again.
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(backToFeatures());
    QVERIFY(m_rig.waitFor([&] { return !m_rig.sim().requests(mark).isEmpty(); }, 10000));
}

void TestE2eTechnician::gatewayLostAndBack()
{
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    m_rig.sim().stop();
    // Not connected any more: the state polls fail, the shell says so and the page blocks itself.
    QVERIFY(m_rig.waitFor([&] { return !E2eRig::property(m_rig.window(), "automationConnected").toBool(); }, 60000));
    m_rig.screenshot(QStringLiteral("gateway-lost"));
    QVERIFY2(m_rig.sim().restart(), qPrintable(m_rig.sim().error()));
    // The link reconnects and the next good state answer brings the features page back.
    QVERIFY(m_rig.waitFor([&] { return E2eRig::property(m_rig.window(), "automationConnected").toBool(); }, 60000));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    declineClockOffer();
    m_rig.screenshot(QStringLiteral("gateway-back"));
}

void TestE2eTechnician::quit()
{
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    // Back on the bottom page asks to quit.
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Vuoi veramente chiudere l'applicazione?"));
    m_rig.screenshot(QStringLiteral("quit"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), false));

    // What the end of the event loop does: polling, requests and the back end stop, and the
    // board hears nothing more.
    m_rig.facade()->shutdown();
    QVERIFY(!m_rig.facade()->jzkServicesRunning());
    QCOMPARE(m_rig.facade()->webClient()->pendingCount(), 0);
    m_rig.waitFor([] { return false; }, 300);
    const qint64 mark = m_rig.sim().mark();
    m_rig.waitFor([] { return false; }, 2500);
    QVERIFY(m_rig.sim().requests(mark).isEmpty());
    QDomDocument doc;
    QVERIFY(doc.setContent(fileContent(m_rig.dataDir() + "/files/config.xml")));
}

QTEST_MAIN(TestE2eTechnician)
#include "tst_e2e_technician.moc"
