// The inputs and errors pages of a gate board behind the receiver (the simulator started with
// kora4): an empty error history shows the empty list without an error; the command and safety
// inputs and the error history show their rows; screenshots of each.
#include "boardswitch.h"

#include "errorlistmodel.h"
#include "inputlistmodel.h"
#include "jzkconnect.h"

#include <QtTest>

class TestE2eInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void emptyErrorHistory();
    void pageRows_data();
    void pageRows();

private:
    // From the features page to the page of a feature, read; no alert on the way.
    bool openPage(const QString &feature, const QString &page)
    {
        QQuickItem *row = m_rig.findInPage(QStringLiteral("featureRow_") + feature);
        return row && m_rig.click(row) && m_rig.waitForPage(page) && m_rig.waitForOverlayGone()
               && !m_rig.waitForPopup(QStringLiteral("alert"), 1500);
    }
    bool backToFeatures()
    {
        QQuickItem *back = m_rig.findInPage(QStringLiteral("headerBackButton"));
        return back && m_rig.click(back) && m_rig.reachFeaturesPage();
    }

    E2eRig m_rig{QStringLiteral("tst_e2e_inputs")};
};

void TestE2eInputs::initTestCase()
{
    E2eRig::Options options;
    options.simCommands = QStringList{QStringLiteral("set 1:1 input 1 1")};
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0"), QStringLiteral("1:kora4:1,firmware=2.13.0")}, options),
             qPrintable(m_rig.error()));
    QVERIFY2(openBoard(m_rig, QStringLiteral("kora4")), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("features"));
}

// The board has no error in its history yet: the page shows the empty list, and no error.
void TestE2eInputs::emptyErrorHistory()
{
    QVERIFY2(openPage(QStringLiteral("errorsList"), QStringLiteral("errorsListPage")),
             qPrintable(m_rig.popupMessage(QStringLiteral("alert"))));
    QCOMPARE(m_rig.facade()->errorsListModel()->rowCount(), 0);
    QQuickItem *empty = m_rig.findInPage(QStringLiteral("emptyListLabel"));
    QVERIFY(empty && empty->isVisible());
    m_rig.screenshot(QStringLiteral("no-errors"));
    QVERIFY(backToFeatures());
    // Two errors in the history, the last one still current.
    QVERIFY(m_rig.sim().control(QStringLiteral("set 1:1 error 3")).startsWith(QLatin1String("ok")));
    QVERIFY(m_rig.sim().control(QStringLiteral("set 1:1 error 7")).startsWith(QLatin1String("ok")));
}

void TestE2eInputs::pageRows_data()
{
    QTest::addColumn<QString>("feature");
    QTest::addColumn<QString>("page");
    QTest::newRow("command inputs") << QStringLiteral("commandInputs") << QStringLiteral("commandInputsPage");
    QTest::newRow("safety inputs") << QStringLiteral("safetyInputs") << QStringLiteral("safetyInputsPage");
    QTest::newRow("errors") << QStringLiteral("errorsList") << QStringLiteral("errorsListPage");
}

void TestE2eInputs::pageRows()
{
    QFETCH(QString, feature);
    QFETCH(QString, page);
    QVERIFY2(openPage(feature, page), qPrintable(m_rig.popupMessage(QStringLiteral("alert"))));
    QQuickItem *list = m_rig.findInPage(QStringLiteral("infoList"));
    QVERIFY(list);
    QVERIFY(m_rig.waitFor([&] { return list->property("count").toInt() > 0; }));
    QVERIFY(!m_rig.findInPage(QStringLiteral("emptyListLabel"), 500));
    JZKConnect *f = m_rig.facade();
    if (page == QLatin1String("errorsListPage")) {
        QCOMPARE(f->errorsListModel()->rowCount(), 2);
    } else if (page == QLatin1String("commandInputsPage")) {
        // The first command input is the one closed.
        QVERIFY(f->commandInputsListModel()->rowCount() > 0);
        QCOMPARE(f->commandInputsListModel()->get(0).value(QStringLiteral("el_active")).toBool(), true);
    }
    QVERIFY(m_rig.findRow(QStringLiteral("infoList"), 0, QStringLiteral("infoRow_0")));
    m_rig.screenshot(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(backToFeatures());
}

QTEST_MAIN(TestE2eInputs)
#include "tst_e2e_inputs.moc"
