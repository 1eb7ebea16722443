// A session of the timer pages against the simulator's receiver, the board the program opens: the empty timer list, a
// timer added, a time slot that ends before it starts refused, a special day added through the
// calendar, and every timer removed; after each step the simulator holds what the pages show.
#include "e2erig.h"

#include "jzkconnect.h"
#include "settinglistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"

#include <QtTest>

#include <algorithm>

// Qt Test runs the private slots in the order they are declared, and all of them drive the one
// session in m_rig. Each slot starts on the page and with the data the one before it left:
// badTimeSlotRefused() counts on the timer of timerAdded(), and timersRemoved() starts from the
// special-day list. Moving a slot, or running a later one alone, changes what its counts mean.
class TestE2eTimers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Called by Qt Test after each test slot, also a failed one, but not after initTestCase().
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void timerAdded();
    void badTimeSlotRefused();
    void specialDayAdded();
    void timersRemoved();

private:
    // A key that is absent or no number gives -1, so a missing count can't pass for an expected 0.
    int simCount(const char *key) { return m_rig.sim().show(QStringLiteral("80:1")).value(QLatin1String(key)).toInt(-1); }
    // Needs the timer list to be showing or about to show. The steps stop at the first that fails,
    // so the add button is looked for only once the list page is there.
    bool openTimerForm()
    {
        return m_rig.waitForPage(QStringLiteral("timersListPage"))
               && m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addTimer")))
               && m_rig.waitForPage(QStringLiteral("timersAddModifyPage"));
    }

    E2eRig m_rig{QStringLiteral("tst_e2e_timers")};
};

void TestE2eTimers::initTestCase()
{
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_timers"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersListPage")), qPrintable(m_rig.currentPageName()));
    QQuickItem *courtesy = m_rig.findInPage(QStringLiteral("courtesyText"));
    // QVERIFY leaves the slot on a null item, so the property read below never goes through a null
    // pointer.
    QVERIFY(courtesy);
    QCOMPARE(courtesy->property("text").toString(),
             E2eRig::tr("Non ci sono temporizzazioni configurate.\nPremere 'Aggiungi' per crearne una."));
    // The starting point for the later counts: 1 after timerAdded(), still 1 after the refused
    // slot.
    QCOMPARE(simCount("timers"), 0);
    m_rig.screenshot(QStringLiteral("no-timers"));
}

void TestE2eTimers::timerAdded()
{
    QVERIFY(openTimerForm());
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_startTime"), 8, 30));
    // Same time as the start on purpose: this is the earliest end the form takes, and
    // badTimeSlotRefused() tries one minute less.
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_endTime"), 8, 30));
    QQuickItem *days = m_rig.findInPage(QStringLiteral("settingRow_dayOfWeek"));
    QVERIFY(days);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("selectBox0"), days)));
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("selectBox2"), days)));
    // The days are a bit mask with box n as bit n: boxes 0 and 2 give 1 + 4 = 5. The form holds it
    // as text; the saved timer gives the same 5 in el_wmask.
    QCOMPARE(m_rig.facade()->timersAddModifyListModel()->getById(3).value(QStringLiteral("el_value")).toString(), QStringLiteral("5"));
    // The special-day bit is named as the button that opens the special days.
    QQuickItem *specialText = m_rig.find(QStringLiteral("boxText"), m_rig.find(QStringLiteral("selectBox7"), days));
    QVERIFY(specialText);
    QCOMPARE(specialText->property("text").toString(), E2eRig::tr("Giorni jolly"));
    // The checked days, in bold, keep clear of their borders and of the next box.
    for (int day : {0, 2}) {
        QQuickItem *box = m_rig.find(QStringLiteral("selectBox%1").arg(day), days);
        QQuickItem *next = m_rig.find(QStringLiteral("selectBox%1").arg(day + 1), days);
        QQuickItem *text = m_rig.find(QStringLiteral("boxText"), box);
        QVERIFY(box && next && text);
        const qreal border = box->property("boxBorderWidth").toReal();
        // All edges are compared in scene coordinates, since the boxes and their texts each have
        // their own origin. The left limit is the inner side of the box's border.
        const qreal left = box->mapToScene(QPointF(0, 0)).x() + border;
        // The nearer of two limits counts: the inner side of this box's own border, or the start
        // of the next box should it reach over this one.
        const qreal right = std::min(box->mapToScene(QPointF(box->width(), 0)).x() - border, next->mapToScene(QPointF(0, 0)).x());
        const qreal painted = text->property("contentWidth").toReal();
        // The text item can be wider than what it paints, so the painted part is taken as centred
        // in it: a width of 40 with 30 painted starts 5 in.
        const qreal textLeft = text->mapToScene(QPointF((text->width() - painted) / 2, 0)).x();
        // Each side needs a gap at least as wide as the border; the 0.01 absorbs floating-point
        // rounding.
        QVERIFY2(textLeft - left >= border - 0.01 && right - (textLeft + painted) >= border - 0.01,
                 qPrintable(QStringLiteral("day %1: text %2..%3 in %4..%5").arg(day).arg(textLeft).arg(textLeft + painted).arg(left).arg(right)));
    }
    m_rig.screenshot(QStringLiteral("timer-form"));
    // A slot that ends when it starts is accepted.
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersListPage")), qPrintable(m_rig.currentPageName()));
    TimerListModel *timers = m_rig.facade()->timersListModel();
    QCOMPARE(timers->rowCount(), 1);
    QCOMPARE(timers->get(0).value(QStringLiteral("el_shour")).toInt(), 8);
    QCOMPARE(timers->get(0).value(QStringLiteral("el_smin")).toInt(), 30);
    QCOMPARE(timers->get(0).value(QStringLiteral("el_wmask")).toInt(), 5);
    // The page's model and the simulator are checked apart, so a timer that is only shown but
    // never reached the board fails here.
    QCOMPARE(simCount("timers"), 1);
    m_rig.screenshot(QStringLiteral("timer-added"));
}

void TestE2eTimers::badTimeSlotRefused()
{
    QVERIFY(openTimerForm());
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_startTime"), 9, 0));
    // One minute before the start, the smallest step past the limit that timerAdded() shows to be
    // accepted.
    QVERIFY(m_rig.pickTime(QStringLiteral("settingRow_endTime"), 8, 59));
    // Taken before the save is clicked, so that the requests read later are only those that came
    // after it.
    const qint64 mark = m_rig.sim().mark();
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")), E2eRig::tr("L'ora di fine non può essere precedente a quella d'inizio."));
    m_rig.screenshot(QStringLiteral("bad-slot"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QCOMPARE(m_rig.currentPageName(), QStringLiteral("timersAddModifyPage"));
    // Nothing signals that a request was not sent, so the test leaves half a second for a late one
    // to arrive before it looks for none.
    QTest::qWait(500);
    QCOMPARE(simCount("timers"), 1);
    QVERIFY(m_rig.sim().requests(mark).filter(QStringLiteral("5001:08")).isEmpty());
    // The refusal keeps the form open; cancelling it brings back the list page, where
    // specialDayAdded() starts.
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_cancel"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("timersListPage")));
    QCOMPARE(m_rig.facade()->timersListModel()->rowCount(), 1);
}

void TestE2eTimers::specialDayAdded()
{
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_jollyDays"))));
    // No special day on the board: the empty list opens at once.
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersSDListPage")), qPrintable(m_rig.currentPageName()));
    QQuickItem *courtesy = m_rig.findInPage(QStringLiteral("courtesyText"));
    QVERIFY(courtesy);
    QCOMPARE(courtesy->property("text").toString(),
             E2eRig::tr("Non ci sono giorni jolly configurati.\nPremere 'Aggiungi' per crearne uno."));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addSD"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("timersSDAddModifyPage")));
    // The day and month differ, so a swap of the two shows up in the form's text and in the model
    // below.
    QVERIFY(m_rig.pickDate(QDate(2027, 3, 5), QStringLiteral("calendar")));
    QCOMPARE(m_rig.facade()->timersSDAddModifyListModel()->getById(0).value(QStringLiteral("el_value")).toString(),
             QStringLiteral("5/3/2027"));
    m_rig.screenshot(QStringLiteral("special-day-form"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("timersSDListPage")), qPrintable(m_rig.currentPageName()));
    TimerSDListModel *days = m_rig.facade()->timersSDListModel();
    QCOMPARE(days->rowCount(), 1);
    QCOMPARE(days->get(0).value(QStringLiteral("el_day")).toInt(), 5);
    QCOMPARE(days->get(0).value(QStringLiteral("el_month")).toInt(), 3);
    // The list holds the year as two digits, 27, while the form's text has 2027.
    QCOMPARE(days->get(0).value(QStringLiteral("el_year")).toInt(), 27);
    QCOMPARE(simCount("specialDays"), 1);
    m_rig.screenshot(QStringLiteral("special-day-added"));
}

void TestE2eTimers::timersRemoved()
{
    // The slot before left the special-day list open; Escape goes back to the timers.
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPage(QStringLiteral("timersListPage")));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_removeAllTimers"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    // The confirmation returns before the removal is done, so the row count is polled, and the
    // simulator is asked only after the overlay has gone.
    QVERIFY(m_rig.waitFor([&] { return m_rig.facade()->timersListModel()->rowCount() == 0; }));
    QVERIFY(m_rig.waitForOverlayGone());
    QCOMPARE(simCount("timers"), 0);
    // Removing all timers leaves the special day on the board.
    QCOMPARE(simCount("specialDays"), 1);
    m_rig.screenshot(QStringLiteral("timers-removed"));
}

QTEST_MAIN(TestE2eTimers)
#include "tst_e2e_timers.moc"
