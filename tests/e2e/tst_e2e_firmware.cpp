// A session of the firmware-upgrade pages against the simulator's receiver: an upgrade aborted
// midway (the board keeps its firmware), then a whole upgrade with its progress up to the one
// reboot (the board runs the new firmware); screenshots of each step.
#include "e2erig.h"

#include "jzkconnect.h"

#include <QtTest>

class TestE2eFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void abortMidway();
    void wholeUpgrade();

private:
    QString simFirmware() { return m_rig.sim().show(QStringLiteral("80:1")).value(QStringLiteral("firmware")).toString(); }
    bool startUpgrade()
    {
        if (!m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")))
            return false;
        QQuickItem *row = m_rig.findRow(QStringLiteral("upgradeFiles"), 0, QStringLiteral("upgradeFile_PELIX_2.2.0"));
        if (!row || !m_rig.click(row) || !m_rig.waitForPopup(QStringLiteral("confirm")))
            return false;
        if (m_rig.popupMessage(QStringLiteral("confirm")) != E2eRig::tr("Vuoi veramente procedere con l'aggiornamento?"))
            return false;
        return m_rig.answerPopup(QStringLiteral("confirm"), true) && m_rig.waitForPage(QStringLiteral("boardFwUpgradePage"));
    }
    // The firmware version the status strip shows.
    QString shownFirmware()
    {
        QQuickItem *label = m_rig.findInPage(QStringLiteral("fwVersionLabel"), 3000);
        return label ? label->property("labelText").toString() : QString();
    }
    QString statusLine()
    {
        QQuickItem *status = m_rig.findInPage(QStringLiteral("fwUpgradeStatus"));
        return status ? status->property("text").toString() : QString();
    }
    int progress()
    {
        QQuickItem *bar = m_rig.findInPage(QStringLiteral("fwUpgradeProgress"));
        return bar ? bar->property("value").toInt() : -1;
    }
    // Reboot commands (firmware service 0x60, sub-code 0x10) sent to the receiver since the mark.
    int rebootRequests(qint64 mark)
    {
        int n = 0;
        for (const QString &request : m_rig.sim().requests(mark)) {
            if (!request.startsWith(QLatin1String("5001:")))
                continue;
            for (const QString &command : request.mid(5).split(QLatin1Char(' ')))
                n += command.startsWith(QLatin1String("6010")) && command.size() <= 6 ? 1 : 0;
        }
        return n;
    }

    E2eRig m_rig{QStringLiteral("tst_e2e_firmware")};
};

void TestE2eFirmware::initTestCase()
{
    E2eRig::Options options;
    options.simOptions << QStringLiteral("--reboot-ms") << QStringLiteral("1000");
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_fwUpgrade"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("firmware-files"));
    QCOMPARE(simFirmware(), QStringLiteral("1.1.0"));
    QVERIFY(m_rig.waitFor([&] { return shownFirmware() == QLatin1String("1.1.0"); }));
}

void TestE2eFirmware::abortMidway()
{
    // Slow answers keep the transfer going long enough to stop it.
    QVERIFY(m_rig.sim().control(QStringLiteral("fault delay 60")).startsWith(QLatin1String("ok")));
    QVERIFY(startUpgrade());
    QVERIFY2(m_rig.waitFor([&] { return statusLine() == E2eRig::tr("Aggiornamento in corso, attendere prego...") && progress() > 0; }, 60000),
             qPrintable(statusLine()));
    m_rig.screenshot(QStringLiteral("transfer-running"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("headerBackButton"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Aggiornamento in corso, vuoi veramente interromperlo?"));
    m_rig.screenshot(QStringLiteral("abort-asked"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    // The page stays until the back end reports its upgrade state back at the start.
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 60000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Aggiornamento interrotto con successo."));
    QCOMPARE(m_rig.currentPageName(), QStringLiteral("boardFwUpgradePage"));
    m_rig.screenshot(QStringLiteral("aborted"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")));
    QVERIFY(m_rig.sim().control(QStringLiteral("fault clear")).startsWith(QLatin1String("ok")));
    QCOMPARE(simFirmware(), QStringLiteral("1.1.0"));
}

void TestE2eFirmware::wholeUpgrade()
{
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(startUpgrade());
    QVERIFY(m_rig.waitFor([&] { return progress() > 0; }, 60000));
    m_rig.screenshot(QStringLiteral("upgrade-progress"));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert"), 120000));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Aggiornamento terminato con successo."));
    QCOMPARE(progress(), 100);
    m_rig.screenshot(QStringLiteral("upgrade-done"));
    QCOMPARE(rebootRequests(mark), 1);
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")));
    // The board comes back running the file's version; still one reboot.
    QVERIFY(m_rig.waitFor([&] { return simFirmware() == QLatin1String("2.2.0"); }, 20000));
    // Once it answers again, the program reads its information: the strip shows what it runs,
    // here and back on the features page.
    QVERIFY2(m_rig.waitFor([&] { return shownFirmware() == QLatin1String("2.2.0"); }, 30000), qPrintable(shownFirmware()));
    QCOMPARE(rebootRequests(mark), 1);
    m_rig.screenshot(QStringLiteral("after-reboot"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("headerBackButton"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_fwUpgrade"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFwUpgradeListPage")));
    QCOMPARE(shownFirmware(), QStringLiteral("2.2.0"));
}

QTEST_MAIN(TestE2eFirmware)
#include "tst_e2e_firmware.moc"
