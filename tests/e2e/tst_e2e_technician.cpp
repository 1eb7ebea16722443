// A technician's session from a fresh data folder, step by step in one program run against the
// simulated gateway and an automation behind it: first start, the gateway connected, commands,
// settings, export and import of a configuration, PIN, a link setting changed with the back end
// restarted, the gateway lost and back, the automation opened and its clock set, the pages of its
// board users, timers and firmware files, and the quit.
// Each step leaves a screenshot in build/screenshots/tst_e2e_technician/.
#include "e2erig.h"

#include "childprocess.h"
#include "commandlistmodel.h"
#include "jzkconnect.h"
#include "webclient.h"

#include <QDomDocument>
#include <QFile>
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
    void settings();
    void exportAndImport();
    void pin();
    void firmwareFiles();
    void linkSettingChangedAndBackEndRestarted();
    void gatewayLostAndBack();
    void automationBoardAndItsClock();
    void featurePages_data();
    void featurePages();
    void quit();

private:
    // From the features page to the page of a feature row; false when the board lacks it.
    bool openFeature(const QString &feature, const QString &page);
    // Back to the features page with the header's back button, as many pages as needed.
    bool backToFeatures();
    // Opens the page of a feature, shows it, goes back (skips when the board lacks the feature).
    void visitFeaturePage(const QString &feature, const QString &page, const QString &shot);
    // The clock offer the shell makes on every arrival at the features page, declined.
    void declineClockOffer();

    E2eRig m_rig{QStringLiteral("tst_e2e_technician")};
};

void TestE2eTechnician::initTestCase()
{
    E2eRig::Options options;
    options.simCommands = QStringList{QStringLiteral("set 80:1 password 1234 0")};
    // One number in every place of the version: the simulator puts the major number where the
    // program reads the minor one, and the PIN needs version 1.0.0 at least.
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.1"), QStringLiteral("1:kora4:1,firmware=2.2.2")}, options),
             qPrintable(m_rig.error()));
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
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")), qPrintable(m_rig.currentPageName()));
    QVERIFY(E2eRig::property(m_rig.window(), "automationConnected").toBool());
    m_rig.screenshot(QStringLiteral("features"));
    // The gateway keeps no timers, so the shell offers no clock here.
    QVERIFY(!m_rig.waitForPopup(QStringLiteral("confirm"), 2000));
}

void TestE2eTechnician::commands()
{
    if (!openFeature(QStringLiteral("commands"), QStringLiteral("boardCommandsPage")))
        QSKIP("the board offers no commands page");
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

void TestE2eTechnician::settings()
{
    if (!openFeature(QStringLiteral("settings"), QStringLiteral("settingsCategoriesPage")))
        QSKIP("the board offers no settings");
    QVERIFY(m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == QLatin1String("loaded"); }, 30000));
    m_rig.screenshot(QStringLiteral("settings-categories"));
    // The first category: a board type's own category without a page of its own stays here;
    // one of the known categories opens its page with the settings the board holds.
    QQuickItem *first = m_rig.findRow(QStringLiteral("settingsList"), 0, QString());
    QVERIFY(first);
    QVERIFY(m_rig.click(first));
    const bool opened = m_rig.waitFor([&] {
        QQuickItem *page = m_rig.currentPage();
        return page && page->objectName() != QLatin1String("settingsCategoriesPage")
            && !E2eRig::property(page, "category").toString().isEmpty();
    }, 3000);
    if (opened) {
        QVERIFY(m_rig.waitForOverlayGone());
        m_rig.screenshot(QStringLiteral("settings-category"));
        QQuickItem *back = m_rig.findInPage(QStringLiteral("headerBackButton"));
        QVERIFY(back && m_rig.click(back));
    }
    QVERIFY(m_rig.waitForPage(QStringLiteral("settingsCategoriesPage")));
}

void TestE2eTechnician::exportAndImport()
{
    if (m_rig.currentPageName() != QLatin1String("settingsCategoriesPage")
            && !openFeature(QStringLiteral("settings"), QStringLiteral("settingsCategoriesPage")))
        QSKIP("the board offers no settings");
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
    QVERIFY(m_rig.waitForPage(QStringLiteral("settingsCategoriesPage")));

    // Imported again at once: the board holds it already.
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_importConf"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("importConfigPage")));
    m_rig.screenshot(QStringLiteral("import"));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("importRow_site-a"));
    QVERIFY(row && m_rig.click(row));
    if (m_rig.waitForPopup(QStringLiteral("confirm"), 3000))
        QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 30000));
    const QString message = m_rig.popupMessage(QStringLiteral("alert"));
    QVERIFY2(message == E2eRig::tr("La configurazione importata è uguale a quella già utilizzata dall'automazione.")
                 || message == E2eRig::tr("La configurazione è stata importata con successo."),
             qPrintable(message));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QVERIFY(backToFeatures());
}

void TestE2eTechnician::featurePages_data()
{
    QTest::addColumn<QString>("feature");
    QTest::addColumn<QString>("page");
    QTest::newRow("board users") << QStringLiteral("users") << QStringLiteral("boardUsersListNewSelectPage");
    QTest::newRow("timers") << QStringLiteral("timers") << QStringLiteral("timersListPage");
}

// The pages of the automation's other features: each opens and goes back.
void TestE2eTechnician::featurePages()
{
    QFETCH(QString, feature);
    QFETCH(QString, page);
    visitFeaturePage(feature, page, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
}

void TestE2eTechnician::firmwareFiles()
{
    visitFeaturePage(QStringLiteral("fwUpgrade"), QStringLiteral("boardFwUpgradeListPage"), QStringLiteral("firmware-files"));
}

void TestE2eTechnician::visitFeaturePage(const QString &feature, const QString &page, const QString &shot)
{
    if (!openFeature(feature, page))
        QSKIP("the board does not offer this feature");
    QVERIFY(m_rig.waitForOverlayGone());
    m_rig.screenshot(shot);
    QVERIFY(backToFeatures());
}

void TestE2eTechnician::pin()
{
    if (!openFeature(QStringLiteral("password"), QStringLiteral("boardPasswordManagementPage")))
        QSKIP("the board offers no PIN");
    // The page reads the board's PIN state when it opens.
    QVERIFY(m_rig.waitFor([&] { return m_rig.facade()->currAutomationPasswordEnabled() == 0; }));
    QVERIFY(m_rig.waitForOverlayGone());
    m_rig.screenshot(QStringLiteral("pin"));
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

void TestE2eTechnician::automationBoardAndItsClock()
{
    // The automation behind the gateway, registered as the shell does when the user picks it.
    QSignalSpy clock(m_rig.facade(), SIGNAL(automationClockWriteResponse(bool)));
    QQuickWindow *window = m_rig.window();
    QVERIFY(QMetaObject::invokeMethod(window, "assignCurrentSupportedAutomationDataByBoardAlias", Q_ARG(QVariant, QVariant("kora4"))));
    QVERIFY(QMetaObject::invokeMethod(window, "addSingleAutomation"));
    QVERIFY(m_rig.waitFor([&] {
        return m_rig.currentPageName() == QLatin1String("boardFeaturesPage") && !m_rig.overlayShown()
            && E2eRig::property(window, "currentSupportedAutomationData").toMap().value("el_board_alias").toString()
                   == QLatin1String("kora4");
    }, 30000));
    // It keeps timers, so a clock: the shell offers to set it from the PC's; accepted.
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm"), 10000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Sincronizzare data e ora del dispositivo?"));
    m_rig.screenshot(QStringLiteral("clock-offer"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitFor([&] { return clock.count() == 1; }));
    QCOMPARE(clock.first().value(0).toBool(), true);
    m_rig.screenshot(QStringLiteral("automation-features"));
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
