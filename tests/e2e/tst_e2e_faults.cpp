// A session on a serial line whose configured port is not there: the user picks the line on the
// application settings page and the board is reached on it; keys that an open list takes do
// nothing else; pills and button texts drawn whole; a failed "use local data" batch and a
// request lost in transport on the merge page.
#include "boardswitch.h"
#include "e2erig.h"

#include "boarduserlistmodel.h"
#include "childprocess.h"
#include "jzkconnect.h"
#include "settingitem.h"
#include "settinglistmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

class TestE2eFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void waitingPagePillBesideTheDot();
    void serialPortChosenOnThePage();
    void keysOfAnOpenListDoNothingElse();
    void footerButtonTextsWhole();
    void failedLocalDataShowsWhatTheBoardHolds();
    void lostRequestEndsTheMergeWait();

private:
    int formRow(const QString &name) const { return E2eRig::rowNamed(m_rig.facade()->appSettingsListModel(), name); }
    QByteArray config() const { return fileContent(m_rig.dataDir() + "/files/config.xml"); }
    int savedDeviceId() const
    {
        QSettings settings(m_rig.dataDir() + "/appSettings.ini", QSettings::IniFormat);
        return settings.value("JZKServices/DeviceId").toInt();
    }
    bool leftOf(QQuickItem *a, QQuickItem *b) const
    {
        QQuickItem *content = m_rig.window()->contentItem();
        return a->mapToItem(content, QPointF(a->width(), 0)).x() <= b->mapToItem(content, QPointF(0, 0)).x() + 0.5;
    }
    // The status strip of the current page: the state pill follows the dot, "FW" follows it.
    void checkStrip(const QString &step)
    {
        QQuickItem *dot = m_rig.findInPage("stateDot");
        QQuickItem *pill = m_rig.findInPage("stateLabel");
        QVERIFY(dot && pill);
        QQuickItem *text = m_rig.find("firstLine", pill);
        QVERIFY(text);
        QVERIFY2(m_rig.waitFor([&] { return pill->width() >= text->implicitWidth(); }, 3000),
                 qPrintable(step + ": the pill is narrower than " + text->property("text").toString()));
        QVERIFY2(leftOf(dot, pill), qPrintable(step + ": the pill over the dot"));
        QQuickItem *fw = m_rig.find("fwLabel", m_rig.currentPage());
        if (fw && fw->isVisible())
            QVERIFY2(leftOf(pill, fw), qPrintable(step + ": the pill over \"FW\""));
    }
    QString listPath(const QString &name) const
    {
        return m_rig.dataDir() + QStringLiteral("/usersLists/kora4/") + name + QStringLiteral(".usr");
    }
    int simUsers() { return m_rig.sim().show(QStringLiteral("1:1")).value(QStringLiteral("users")).toInt(-1); }
    // The merge page of a list of four users that the board does not hold.
    void reachMergePage();

    E2eRig m_rig{QStringLiteral("tst_e2e_faults")};
    QString m_linePath;
};

void TestE2eFaults::initTestCase()
{
    E2eRig::Options options;
    options.serial = true;
    options.configuredSerialPort = QStringLiteral("/dev/jzk-e2e-no-such-port");
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0"), QStringLiteral("1:kora4:1,firmware=2.13.0")},
                         options),
             qPrintable(m_rig.error()));
    QVERIFY2(m_rig.waitForPage("boardWaitingPage"), qPrintable(m_rig.currentPageName()));
    // The line's end by its device name, as the back end takes a serial port.
    m_linePath = QFileInfo(m_rig.serialPath()).canonicalFilePath();
    QVERIFY2(m_linePath.startsWith("/dev/"), qPrintable(m_linePath));
    m_rig.facade()->setExtraSerialPorts({m_linePath});
}

void TestE2eFaults::waitingPagePillBesideTheDot()
{
    // No board on the configured port: the strip says so beside its dot.
    m_rig.screenshot("waiting");
    checkStrip("waiting page");
}

void TestE2eFaults::serialPortChosenOnThePage()
{
    QVERIFY(config().contains("/dev/jzk-e2e-no-such-port"));
    QVERIFY(m_rig.click(m_rig.findInPage("headerMenuButton")));
    QVERIFY(m_rig.waitForPage("appSettingsPage"));
    const int row = formRow("Port");
    QVERIFY(row >= 0);
    SettingItemListModel *ports = m_rig.facade()->appSettingsListModel()->items(row, 0);
    QVERIFY(ports);
    int entry = -1;
    QVERIFY(m_rig.waitFor([&] {
        for (int i = 0; i < ports->rowCount(); ++i) {
            if (ports->get(i).value("el_name").toString() == m_linePath)
                entry = i;
        }
        return entry >= 0;
    }, 5000));
    QQuickItem *combo = m_rig.find("combo1", m_rig.findRow("settingsList", row, "settingRow_Port"));
    QVERIFY(combo);
    QVERIFY(m_rig.pickComboEntry(combo, entry));
    QVERIFY2(!m_rig.facade()->appSettingsListModel()->getToBeSavedStr().isEmpty(), "the port is to be saved");
    m_rig.screenshot("port-picked");
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_save")));
    QVERIFY(m_rig.waitFor([&] { return config().contains("Port=\"" + m_linePath.toUtf8() + "\""); }, 20000));
    QVERIFY(m_rig.waitForOverlayGone());
    QVERIFY(m_rig.waitFor([&] { return m_rig.facade()->jzkServicesRunning(); }));
    m_rig.screenshot("port-saved");
    // The back end now reaches the board on the line.
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY2(m_rig.reachFeaturesPage(40000), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot("board-reached");
    checkStrip("features page");
}

// The open list of a combo box is a popup window of its own: it takes the key presses, and
// when a press closes it (Return choosing, Escape closing) the window gets the key's release.
// Here the combo takes Down itself and the window gets the releases alone, as it does then.
void TestE2eFaults::keysOfAnOpenListDoNothingElse()
{
    QVERIFY(m_rig.reachFeaturesPage());
    QVERIFY(m_rig.click(m_rig.findInPage("headerMenuButton")));
    QVERIFY(m_rig.waitForPage("appSettingsPage"));
    const int row = formRow("logicId");
    QQuickItem *combo = m_rig.find("combo1", m_rig.findRow("settingsList", row, "settingRow_logicId"));
    QVERIFY(combo);
    combo->forceActiveFocus();
    QTest::qWait(20);
    m_rig.key(Qt::Key_Down);
    m_rig.key(Qt::Key_Down);
    QCOMPARE(combo->property("currentIndex").toInt(), 2);
    QTest::keyRelease(m_rig.window(), Qt::Key_Return);
    QTest::qWait(500); // what a save would do starts within this
    QVERIFY(!m_rig.overlayShown());
    QVERIFY(!m_rig.waitForPopup(QStringLiteral("alert"), 100));
    QCOMPARE(savedDeviceId(), 1);
    QCOMPARE(m_rig.currentPageName(), QString("appSettingsPage"));
    m_rig.screenshot("address-chosen-not-saved");

    QTest::keyRelease(m_rig.window(), Qt::Key_Escape);
    QTest::qWait(500);
    QCOMPARE(m_rig.currentPageName(), QString("appSettingsPage"));
    QCOMPARE(savedDeviceId(), 1);

    // A whole Escape stroke on the page leaves it, unsaved.
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    QCOMPARE(savedDeviceId(), 1);
}

void TestE2eFaults::footerButtonTextsWhole()
{
    QVERIFY(m_rig.reachFeaturesPage());
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_fwUpgrade")));
    QVERIFY(m_rig.waitForPage("boardFwUpgradeListPage"));
    QQuickItem *button = m_rig.findInPage("footerButton_importFw");
    QVERIFY(button);
    QQuickItem *text = m_rig.find("buttonText", button);
    QQuickItem *icon = m_rig.find("buttonIcon", button);
    QVERIFY(text && icon);
    m_rig.screenshot("firmware-footer");
    QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString() + " cut"));
    QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
    QVERIFY(leftOf(icon, text));
    QVERIFY(leftOf(text, button) || text->mapToItem(button, QPointF(text->width(), 0)).x() <= button->width() + 0.5);
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
}

void TestE2eFaults::reachMergePage()
{
    if (m_rig.currentPageName() != QLatin1String("boardUsersListNewSelectPage")) {
        QVERIFY2(openBoard(m_rig, QStringLiteral("kora4")), qPrintable(m_rig.currentPageName()));
        QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_users"))));
        QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListNewSelectPage")));
    }
    QJsonArray list;
    for (int i = 0; i < 4; ++i) {
        list.append(QJsonObject{{"code", QStringLiteral("00ffeeddccbbaa00%1").arg(i + 10)},
                                {"mode", "0"},
                                {"name", QStringLiteral("Gate %1").arg(i)},
                                {"position", QString::number(i)},
                                {"state", "170"},
                                {"type", "64"},
                                {"type_descr", "TXK-13"}});
    }
    QVERIFY(QDir().mkpath(QFileInfo(listPath("four")).path()));
    QFile file(listPath("four"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{"boardusers", list}}).toJson());
    file.close();
    QMetaObject::invokeMethod(m_rig.currentPage(), "refreshFiles");
    QQuickItem *row = m_rig.findInPage(QStringLiteral("usersListFile_four"));
    QVERIFY(row);
    QVERIFY(m_rig.click(row));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersMergePage")), qPrintable(m_rig.currentPageName()));
}

// The board refuses every add: the list shows what the board holds, not the file's four users.
void TestE2eFaults::failedLocalDataShowsWhatTheBoardHolds()
{
    reachMergePage();
    m_rig.screenshot("merge");
    QVERIFY(m_rig.sim().control(QStringLiteral("fault refuse 07:03 1:1")).startsWith("ok"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("mergeChoice1"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 60000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Impossibile completare l'operazione."));
    m_rig.screenshot("local-data-failed");
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage"), 30000), qPrintable(m_rig.currentPageName()));
    QCOMPARE(simUsers(), 0);
    QCOMPARE(m_rig.facade()->boardUserListModel()->count(), simUsers());
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert"), true));
    QVERIFY(m_rig.sim().control(QStringLiteral("fault refuse off")).startsWith("ok"));
}

// "Remove all users" lost in transport (the back end gone): the wait ends with the alert.
void TestE2eFaults::lostRequestEndsTheMergeWait()
{
    for (int i = 0; i < 4 && m_rig.currentPageName() != QLatin1String("boardUsersListNewSelectPage"); ++i) {
        m_rig.key(Qt::Key_Escape);
        m_rig.waitFor([&] { return !m_rig.currentPage()->property("isLocked").toBool(); }, 3000);
    }
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListNewSelectPage")));
    reachMergePage();
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("mergeChoice1"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.facade()->stopJZKServices());
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 20000));
    QVERIFY2(m_rig.popupMessage(QStringLiteral("alert")).startsWith(E2eRig::tr("Errore di comunicazione:")),
             qPrintable(m_rig.popupMessage(QStringLiteral("alert"))));
    QVERIFY(!m_rig.overlayShown());
    QCOMPARE(m_rig.currentPageName(), QString("boardUsersMergePage"));
    m_rig.screenshot("remove-all-lost");
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert"), true));
    QVERIFY(m_rig.facade()->startJZKServices(true));
}

QTEST_MAIN(TestE2eFaults)
#include "tst_e2e_faults.moc"
