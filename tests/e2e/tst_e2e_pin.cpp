// A session on the PIN pages and the connection block: the board's PIN changed through the PIN
// management page (mismatches, short PINs and an unchanged PIN refused or left unsent), the PIN
// request switched off, and a board that stops answering blocking the page until it is back.
#include "e2erig.h"

#include "jzkconnect.h"
#include "settingitem.h"
#include "settinglistmodel.h"

#include <QJsonObject>
#include <QtTest>

class TestE2ePin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void openPinPage();
    void pinForm_data();
    void pinForm();
    void requestSwitchedOff();
    void lostBoardBlocksThePage();
    void logHoldsNoPin();

private:
    QQuickItem *field(const QString &rowName);
    bool pinWrites(qint64 mark, int *count);

    E2eRig m_rig{QStringLiteral("tst_e2e_pin")};
};

void TestE2ePin::initTestCase()
{
    E2eRig::Options options;
    options.simCommands = QStringList{QStringLiteral("set 80:1 password 1234 1")};
    options.logToFile = true;
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
    QVERIFY(m_rig.waitForPage("boardAuthPage"));
    QQuickItem *pin = m_rig.find("textField", m_rig.findInPage("settingRow_password"));
    QVERIFY(m_rig.click(pin));
    m_rig.typeText(pin, "1234");
    m_rig.key(Qt::Key_Return); // Enter confirms
    QVERIFY(m_rig.reachFeaturesPage());
}

QQuickItem *TestE2ePin::field(const QString &rowName)
{
    return m_rig.find("textField", m_rig.findInPage("settingRow_" + rowName));
}

bool TestE2ePin::pinWrites(qint64 mark, int *count)
{
    // A password command of the gateway: opcode 09, then the sub-code (01 writes); the rest is
    // hidden in the simulator's log.
    *count = 0;
    for (const QString &request : m_rig.sim().requests(mark)) {
        if (!request.startsWith("5001:"))
            continue;
        for (const QString &command : request.section(':', 1).split(' ', Qt::SkipEmptyParts))
            *count += command.startsWith("0901") ? 1 : 0;
    }
    return true;
}

void TestE2ePin::openPinPage()
{
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_password")));
    QVERIFY(m_rig.waitForPage("boardPasswordManagementPage"));
    // Confirm is offered once the board's PIN has been read.
    QVERIFY(m_rig.waitFor([&] { return m_rig.findInPage("footerButton_confirm")->isEnabled(); }));
    QCOMPARE(m_rig.currentPage()->property("state").toString(), QString("loaded"));
    QCOMPARE(m_rig.facade()->currAutomationPassword(), 1234);
    m_rig.screenshot("pin-management");
}

void TestE2ePin::pinForm_data()
{
    QTest::addColumn<QString>("typedNew");
    QTest::addColumn<QString>("typedConfirm");
    QTest::addColumn<QString>("shownNew");     // what the digits-only field holds
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("writes");
    QTest::newRow("one field only") << "1111" << "" << "1111" << "I PIN non combaciano." << 0;
    QTest::newRow("three digits") << "123" << "123" << "123" << "Il PIN deve essere numerico e di 4 cifre." << 0;
    QTest::newRow("letters are not taken") << "ab12" << "12" << "12" << "Il PIN deve essere numerico e di 4 cifre." << 0;
    QTest::newRow("the PIN the board has") << "1234" << "1234" << "1234" << "Operazione conclusa con successo." << 0;
    QTest::newRow("a new PIN") << "0042" << "0042" << "0042" << "Operazione conclusa con successo." << 1;
}

void TestE2ePin::pinForm()
{
    QFETCH(QString, typedNew);
    QFETCH(QString, typedConfirm);
    QFETCH(QString, shownNew);
    QFETCH(QString, message);
    QFETCH(int, writes);
    QVERIFY(m_rig.waitForPage("boardPasswordManagementPage"));
    QVERIFY(m_rig.waitFor([&] { return m_rig.findInPage("footerButton_confirm")->isEnabled(); }));
    const qint64 mark = m_rig.sim().mark();
    QQuickItem *newPin = field("newPassword");
    QQuickItem *confirmPin = field("confirmNewPassword");
    QVERIFY(newPin && confirmPin);
    QVERIFY(m_rig.click(newPin));
    m_rig.typeText(newPin, typedNew);
    QCOMPARE(newPin->property("text").toString(), shownNew);
    QVERIFY(m_rig.click(confirmPin));
    m_rig.typeText(confirmPin, typedConfirm);
    m_rig.screenshot(QString("pin-") + QString(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_confirm")));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr(message.toUtf8().constData()));
    QVERIFY(m_rig.answerPopup("alert"));
    int count = 0;
    QVERIFY(pinWrites(mark, &count));
    QCOMPARE(count, writes);
    if (writes > 0) {
        QCOMPARE(m_rig.facade()->currAutomationPassword(), shownNew.toInt());
        // The fields are emptied after the write.
        QCOMPARE(field("newPassword")->property("text").toString(), QString());
    } else {
        // Leave the fields empty for the next case.
        field("newPassword")->setProperty("text", QString());
        field("confirmNewPassword")->setProperty("text", QString());
    }
}

void TestE2ePin::requestSwitchedOff()
{
    QVERIFY(m_rig.waitForPage("boardPasswordManagementPage"));
    SettingListModel *form = m_rig.facade()->boardPasswordManListModel();
    QQuickItem *combo = m_rig.find("combo1", m_rig.findInPage("settingRow_passwordEnabled"));
    QVERIFY(combo);
    const int off = form->items(0, 0)->getIndexById(0);
    QVERIFY(off >= 0);
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(m_rig.pickComboEntry(combo, off));
    // With the request off the PIN fields cannot be edited.
    QVERIFY(m_rig.waitFor([&] { return field("newPassword")->property("readOnly").toBool(); }));
    m_rig.screenshot("pin-request-off");
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_confirm")));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr("Operazione conclusa con successo."));
    QVERIFY(m_rig.answerPopup("alert"));
    int count = 0;
    QVERIFY(pinWrites(mark, &count));
    QCOMPARE(count, 1);
    QCOMPARE(m_rig.sim().show("80:1").value("passwordEnabled").toBool(), false);
    QCOMPARE(m_rig.facade()->currAutomationPasswordEnabled(), 0);
    QCOMPARE(m_rig.facade()->currAutomationPassword(), 42); // the PIN stays the board's
}

void TestE2ePin::lostBoardBlocksThePage()
{
    QVERIFY(m_rig.click(m_rig.findInPage("headerBackButton")));
    QVERIFY(m_rig.waitForPage("boardFeaturesPage"));
    QVERIFY(m_rig.sim().control("fault silent 80:1 on").startsWith("ok"));
    QQuickItem *block = nullptr;
    QVERIFY(m_rig.waitFor([&] {
        QQuickItem *loader = m_rig.find("pageLoadingOverlayLoader", m_rig.currentPage());
        block = loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
        return block && block->property("isShown").toBool();
    }, 40000));
    QCOMPARE(block->property("text").toString(),
             E2eRig::tr("Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata..."));
    m_rig.screenshot("board-lost");
    QVERIFY(m_rig.sim().control("fault silent 80:1 off").startsWith("ok"));
    QVERIFY(m_rig.waitFor([&] { return !block->property("isShown").toBool(); }, 40000));
    m_rig.screenshot("board-back");
}

void TestE2ePin::logHoldsNoPin()
{
    // The whole session ran at full verbosity: not one of the PINs typed, sent or read is in
    // its log, which holds the PIN requests themselves.
    QCOMPARE(m_rig.secretsInLog({"jzk_password"}), QStringList{"jzk_password"});
    QCOMPARE(m_rig.secretsInLog({"1234", "0042", "1111"}), QStringList());
}

QTEST_MAIN(TestE2ePin)
#include "tst_e2e_pin.moc"
