// A session in mobile mode ("-m"): a slider setting is changed in the settings page's control
// overlay by typing its value, and what the overlay and the row show is what reaches the board.
#include "e2erig.h"

#include "settinglistmodel.h"

#include <QtTest>

namespace {

// The board and its bus address, a slider of 1 to 247: the register's name and id.
const QString Board = QStringLiteral("80:1");
const QString BusAddress = QStringLiteral("pelix_busaddress");
const QString BusAddressRegister = QStringLiteral("80");

} // namespace

// The test slots run in the order declared, and each one starts where the last one stopped: the
// overlay opened on the bus address is typed into by the second test, then closed and saved by the
// third. None of them can run alone after initTestCase. cleanup runs after each test function, so
// QML warnings are charged to the test that raised them.
class TestE2eMobile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void openTheOverlayOnASlider();
    void typedEntryStaysWithinTheBounds();
    void savedValueIsTheShownOne();

private:
    int boardAddress()
    {
        return m_rig.simRegister(Board, BusAddressRegister);
    }
    QQuickItem *overlay() { return m_rig.find("pageControlOverlayLoader", m_rig.currentPage()); }
    // The loader alone says nothing about visibility, so its item is asked. Besides isShown, y
    // must be exactly 0: a panel flagged as shown but not yet at its place keeps the caller
    // waiting, and clicks do not go to a moving field.
    bool overlayShown()
    {
        QQuickItem *loader = overlay();
        QObject *panel = loader ? qvariant_cast<QObject *>(loader->property("item")) : nullptr;
        return panel && E2eRig::property(panel, "isShown").toBool() && E2eRig::property(panel, "y").toReal() == 0;
    }
    // Needs m_model, which is null until openTheOverlayOnASlider has found the category.
    QQuickItem *row() { return m_rig.findRow("settingsList", E2eRig::rowNamed(m_model, BusAddress), "settingRow_" + BusAddress); }
    QQuickItem *valueField() { return m_rig.find("valueField", overlay()); }

    E2eRig m_rig{QStringLiteral("tst_e2e_mobile")};
    SettingListModel *m_model = nullptr;
};

void TestE2eMobile::initTestCase()
{
    E2eRig::Options options;
    options.mobile = true;
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
}

void TestE2eMobile::openTheOverlayOnASlider()
{
    QVERIFY(m_rig.click(m_rig.findInPage("featureRow_settings")));
    QVERIFY(m_rig.waitForPage("settingsCategoriesPage"));
    QVERIFY(m_rig.waitFor([&] { return m_rig.currentPage()->property("state").toString() == "loaded"; }));
    const QString category = m_rig.categoryHolding(BusAddress, &m_model);
    QVERIFY2(m_model, "the bus address is in one of the nine categories");
    QVERIFY(m_rig.click(m_rig.findInPage("settingRow_" + category)));
    QVERIFY(m_rig.waitForPage("boardSettingsPage"));
    QVERIFY(row());
    QCOMPARE(boardAddress(), 1);
    QVERIFY(m_rig.click(row()));
    QVERIFY(m_rig.waitFor([&] { return overlayShown(); }));
    QVERIFY(valueField());
    QCOMPARE(valueField()->property("text").toString(), QString("1"));
    m_rig.screenshot("overlay");
}

void TestE2eMobile::typedEntryStaysWithinTheBounds()
{
    QQuickItem *field = valueField();
    QVERIFY(m_rig.click(field));
    // Typing must replace the 1 the field holds; without the selection the digits would be added
    // to it.
    QMetaObject::invokeMethod(field, "selectAll");
    // The third nine would make 999, beyond 247: the field takes it not.
    m_rig.typeText(field, "999");
    m_rig.screenshot("typed");
    QCOMPARE(field->property("text").toString(), QString("99"));
    // Nothing is saved yet, but the overlay's slider and the model's pending change already follow
    // the field: the string to save reads &pelix_busaddress=99.
    QCOMPARE(E2eRig::property(m_rig.find("slider", overlay()), "value").toInt(), 99);
    QCOMPARE(m_model->getToBeSavedStr(), QString("&%1=99").arg(BusAddress));
}

void TestE2eMobile::savedValueIsTheShownOne()
{
    QVERIFY(m_rig.click(m_rig.find("overlayCloseButton", overlay())));
    // The page's row and its save button are used next, so the panel has to be gone first.
    QVERIFY(m_rig.waitFor([&] { return !E2eRig::property(overlay()->property("item").value<QObject *>(), "visible").toBool(); }));
    QCOMPARE(E2eRig::property(m_rig.find("slider", row()), "value").toInt(), 99);
    QVERIFY(m_rig.click(m_rig.findInPage("footerButton_save")));
    QVERIFY(m_rig.waitForPopup("alert", 45000));
    QCOMPARE(m_rig.popupMessage("alert"), E2eRig::tr("Operazione conclusa con successo."));
    m_rig.screenshot("saved");
    QVERIFY(m_rig.answerPopup("alert"));
    // The same 99 is checked in three places: the simulator's register, the model's el_value and
    // the slider of the row.
    QCOMPARE(boardAddress(), 99);
    QCOMPARE(m_model->get(E2eRig::rowNamed(m_model, BusAddress)).value("el_value").toInt(), 99);
    QCOMPARE(E2eRig::property(m_rig.find("slider", row()), "value").toInt(), 99);
}

QTEST_MAIN(TestE2eMobile)
#include "tst_e2e_mobile.moc"
