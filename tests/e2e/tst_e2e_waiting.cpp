// A session that starts with a board that does not answer: the waiting page, blocked with the
// waiting message, until the board answers and the shell moves on to the board's first page.
#include "e2erig.h"

#include <QtTest>

class TestE2eWaiting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void waitingUntilTheBoardAnswers();

private:
    E2eRig m_rig{QStringLiteral("tst_e2e_waiting")};
};

void TestE2eWaiting::initTestCase()
{
    E2eRig::Options options;
    options.simCommands = QStringList{QStringLiteral("fault silent 80:1 on")};
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
}

void TestE2eWaiting::waitingUntilTheBoardAnswers()
{
    QVERIFY2(m_rig.waitForPage("boardWaitingPage", 40000), qPrintable(m_rig.currentPageName()));
    QQuickItem *page = m_rig.currentPage();
    QCOMPARE(page->property("headerSubTitle").toString(), E2eRig::tr("Automazione non connessa"));
    QQuickItem *loader = m_rig.find("pageLoadingOverlayLoader", page);
    QVERIFY(loader);
    auto *block = qvariant_cast<QQuickItem *>(loader->property("item"));
    QVERIFY(block && block->property("isShown").toBool());
    QCOMPARE(block->property("text").toString(),
             E2eRig::tr("Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata..."));
    m_rig.screenshot("waiting");

    QVERIFY(m_rig.sim().control("fault silent 80:1 off").startsWith("ok"));
    QVERIFY2(m_rig.reachFeaturesPage(40000), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot("features");
}

QTEST_MAIN(TestE2eWaiting)
#include "tst_e2e_waiting.moc"
