// A session with a board that asks for its PIN: the PIN page refuses a wrong PIN and lets the
// right one through to the features page, and the commands page sends one command and shows the
// alert of one the board refuses.
#include "e2erig.h"

#include "commandlistmodel.h"
#include "jzkconnect.h"

#include <QtTest>

// One program session runs through all the steps: Qt Test calls the slots in declaration order,
// and each starts on the page the one before left open. The PIN page must therefore be passed in
// pinCheck before commandSentAndRefused can find the features page.
class TestE2eBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after every data row of pinCheck too, so a QML warning fails the row that raised it.
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void pinCheck_data();
    void pinCheck();
    void commandSentAndRefused();

private:
    E2eRig m_rig{QStringLiteral("tst_e2e_board")};
};

// A failure here makes Qt Test skip the remaining steps, which could not run without a started
// program resting on the PIN page.
void TestE2eBoard::initTestCase()
{
    E2eRig::Options options;
    // Sent before the program starts, so its first contact with the board already finds the PIN
    // set. 80:1 is the board given to start() below, by class and address.
    options.simCommands = QStringList{QStringLiteral("set 80:1 password 1234 1")};
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardAuthPage")), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("pin-page"));
}

// The accepted row has to stay last: it leaves the PIN page, and every row begins by waiting for
// that page.
void TestE2eBoard::pinCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("three digits") << QStringLiteral("123") << false;
    QTest::newRow("another number") << QStringLiteral("4321") << false;
    QTest::newRow("the board's PIN") << QStringLiteral("1234") << true;
}

void TestE2eBoard::pinCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardAuthPage")));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("settingRow_password"));
    QVERIFY(row);
    QQuickItem *field = m_rig.find(QStringLiteral("textField"), row);
    QVERIFY(field);
    QVERIFY(m_rig.click(field));
    // The rows share one page, so text left from an earlier row is emptied first. The comparison
    // after typing proves that the field holds this row's text and nothing else.
    field->setProperty("text", QString());
    m_rig.typeText(field, typed);
    QCOMPARE(field->property("text").toString(), typed);
    m_rig.screenshot(QStringLiteral("pin-typed-") + QTest::currentDataTag());
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_confirm"))));
    if (!accepted) {
        QVERIFY(m_rig.waitForPopup(QStringLiteral("alert")));
        QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("PIN errato."));
        m_rig.screenshot(QStringLiteral("pin-refused-") + QTest::currentDataTag());
        QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
        // A refusal must leave the program on this page, where the next row starts.
        QCOMPARE(m_rig.currentPageName(), QStringLiteral("boardAuthPage"));
        return;
    }
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("features"));
    // The PIN page is gone from the stack: back cannot lead there again.
    QCOMPARE(m_rig.find(QStringLiteral("appStackView"))->property("depth").toInt(), 1);
}

void TestE2eBoard::commandSentAndRefused()
{
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardFeaturesPage")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_commands"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardCommandsPage")));
    // The model is read right below, so the page has to report its commands loaded first.
    QVERIFY(m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == QLatin1String("loaded"); }));
    m_rig.screenshot(QStringLiteral("commands"));

    // The first command below the resets goes out at once.
    CommandListModel *commands = m_rig.facade()->commandListModel();
    int direct = -1;
    int reset = -1;
    // Keeps the first row with an id below 130 and the row whose id is 130. With ids 131, 130, 5,
    // 6 in that order, direct becomes 2 and reset 1; -1 means not found.
    for (int row = 0; row < commands->rowCount(); ++row) {
        const int id = commands->get(row).value(QStringLiteral("el_id")).toInt();
        if (id < 130 && direct < 0)
            direct = row;
        if (id == 130)
            reset = row;
    }
    QVERIFY2(direct >= 0 && reset >= 0, "the board offers an output command and the software reset");

    // Taken before the click, so that requests(mark) leaves out the earlier traffic.
    qint64 mark = m_rig.sim().mark();
    // Row items are named by their model row: direct = 2 looks for settingRow_2.
    QQuickItem *row = m_rig.findRow(QStringLiteral("settingsList"), direct, QStringLiteral("settingRow_%1").arg(direct));
    QVERIFY(row);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("rowButton"), row)));
    // Passes only when no question appears within half a second, so this check always costs that
    // wait on success.
    QVERIFY(!m_rig.waitForPopup(QStringLiteral("confirm"), 500));
    QVERIFY(m_rig.waitFor([&] { return !m_rig.sim().requests(mark).filter(QStringLiteral("5001:")).isEmpty(); }));
    QVERIFY(!m_rig.waitForPopup(QStringLiteral("alert"), 1500));
    m_rig.screenshot(QStringLiteral("command-sent"));

    // The software reset asks first; the board refuses it: the page says so.
    QVERIFY(m_rig.sim().control(QStringLiteral("fault refuse 0x02")).startsWith(QLatin1String("ok")));
    // The refusal is switched on only after the first command, which had to go through without an
    // alert.
    row = m_rig.findRow(QStringLiteral("settingsList"), reset, QStringLiteral("settingRow_%1").arg(reset));
    QVERIFY(row);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("rowButton"), row)));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Vuoi veramente eseguire questa azione?"));
    m_rig.screenshot(QStringLiteral("reset-confirm"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("Impossibile eseguire il comando."));
    m_rig.screenshot(QStringLiteral("command-refused"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    // The simulator keeps running for the whole session, so the refusal is lifted before the step
    // ends.
    QVERIFY(m_rig.sim().control(QStringLiteral("fault refuse off")).startsWith(QLatin1String("ok")));
}

QTEST_MAIN(TestE2eBoard)
#include "tst_e2e_board.moc"
