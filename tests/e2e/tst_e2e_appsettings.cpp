// A session on a serial line: the application settings page changes the line's speed, the back
// end saves it and restarts, and the board answers again on the new settings.
#include "e2erig.h"

#include "childprocess.h"
#include "jzkconnect.h"
#include "settingitem.h"
#include "settinglistmodel.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

class TestE2eAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void serialSpeedChangedWithRestart();
    void deviceIdChanged();

private:
    int formRow(const QString &name) const;
    QByteArray config() const;
    // The serial link's element of config.xml.
    QByteArray serialConfig() const;

    E2eRig m_rig{QStringLiteral("tst_e2e_appsettings")};
};

void TestE2eAppSettings::initTestCase()
{
    E2eRig::Options options;
    options.serial = true;
    // Two gateways on the line: devices 1 and 2 of the configuration.
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0"), QStringLiteral("80:pelix:2,firmware=1.1.0")}, options),
             qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
}

int TestE2eAppSettings::formRow(const QString &name) const
{
    return E2eRig::rowNamed(m_rig.facade()->appSettingsListModel(), name);
}

QByteArray TestE2eAppSettings::config() const
{
    return fileContent(m_rig.dataDir() + "/files/config.xml");
}

QByteArray TestE2eAppSettings::serialConfig() const
{
    const QByteArray all = config();
    const int at = all.indexOf("JZKDriverSerialConfig");
    return at < 0 ? QByteArray() : all.mid(at, all.indexOf("/>", at) - at);
}

void TestE2eAppSettings::serialSpeedChangedWithRestart()
{
    QVERIFY(config().contains(R"(Baudrate="38400")"));
    QVERIFY(m_rig.click(m_rig.findInPage("headerMenuButton")));
    QVERIFY(m_rig.waitForPage("appSettingsPage"));
    m_rig.screenshot("app-settings");

    const int row = formRow("Baudrate");
    QVERIFY(row >= 0);
    SettingItemListModel *speeds = m_rig.facade()->appSettingsListModel()->items(row, 0);
    QVERIFY(speeds);
    int entry = -1;
    for (int i = 0; i < speeds->rowCount(); ++i) {
        if (speeds->get(i).value("el_name").toString() == "19200")
            entry = i;
    }
    QVERIFY2(entry >= 0, "the form offers 19200 baud");
    QQuickItem *combo = m_rig.find("combo1", m_rig.findRow("settingsList", row, "settingRow_Baudrate"));
    QVERIFY(combo);
    QVERIFY(m_rig.pickComboEntry(combo, entry));
    QCOMPARE(m_rig.facade()->appSettingsListModel()->getToBeSavedStr(), QString("&Baudrate=19200"));
    m_rig.screenshot("speed-picked");

    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_save")));
    // The back end saves the line's settings, then the program restarts it.
    QVERIFY(m_rig.waitFor([&] { return config().contains(R"(Baudrate="19200")"); }, 20000));
    QVERIFY(m_rig.waitForOverlayGone());
    QVERIFY(m_rig.waitFor([&] { return m_rig.facade()->jzkServicesRunning(); }));
    QCOMPARE(m_rig.facade()->appSettingsListModel()->getToBeSavedStr(), QString());
    // The form is built again with the speed now in force.
    QVERIFY(m_rig.waitFor([&] {
        const int r = formRow("Baudrate");
        return r >= 0 && m_rig.facade()->appSettingsListModel()->get(r).value("el_value").toInt() == entry;
    }));
    m_rig.screenshot("restarted");

    // The board is reached again over the line.
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(m_rig.waitFor([&] { return !m_rig.sim().requests(mark).filter("5001:").isEmpty(); }, 20000));
    m_rig.screenshot("board-again");
}

// Another device id alone: saved in the client settings at once, no serial request, and the
// program opens the board of that device.
void TestE2eAppSettings::deviceIdChanged()
{
    QVERIFY(m_rig.reachFeaturesPage());
    QVERIFY(m_rig.click(m_rig.findInPage("headerMenuButton")));
    QVERIFY(m_rig.waitForPage("appSettingsPage"));
    const int row = formRow("logicId");
    QVERIFY(row >= 0);
    QQuickItem *combo = m_rig.find("combo1", m_rig.findRow("settingsList", row, "settingRow_logicId"));
    QVERIFY(combo);
    QVERIFY(m_rig.pickComboEntry(combo, 1)); // device id 2
    QCOMPARE(m_rig.facade()->appSettingsListModel()->getToBeSavedStr(), QString());
    const qint64 mark = m_rig.sim().mark();
    const QByteArray before = serialConfig();
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_save")));
    QVERIFY(m_rig.waitFor([&] {
        QSettings settings(m_rig.dataDir() + "/appSettings.ini", QSettings::IniFormat);
        return settings.value("JZKServices/DeviceId").toInt() == 2;
    }));
    QVERIFY(m_rig.waitForOverlayGone(5000));
    QCOMPARE(m_rig.facade()->appSettingsListModel()->get(row).value("el_value").toString(), QString("2"));
    QCOMPARE(serialConfig(), before); // no serial settings were sent
    // Back on a polling page, the second gateway is the one polled.
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    QVERIFY(m_rig.waitFor([&] { return !m_rig.sim().requests(mark).filter("5002:").isEmpty(); }, 20000));
    m_rig.screenshot("device-2");
}

QTEST_MAIN(TestE2eAppSettings)
#include "tst_e2e_appsettings.moc"
