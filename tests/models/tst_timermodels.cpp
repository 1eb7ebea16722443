/*
 * Exercises the two list models through their public calls, with a fresh model in each test
 * function and, where it has a _data partner, for each data row. Most checks read rows back and
 * compare a log of signals, so they fix both the stored values and what a view hears. Sorted
 * inserts keep positions ascending and refuse a taken one, while a fill keeps the order and
 * duplicates it is given. A signal log hears only what happens after its creation, and taking from
 * it empties it, so the order of statements matters.
 */
#include "logcapture.h"
#include "modeltestsupport.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Positions in row order, so one comparison covers both the sorting and the number of rows.
QList<int> timerPositions(const TimerListModel &model)
{
    QList<int> result;
    for (const Timer *timer : model.items())
        result.append(timer->position());
    return result;
}

QList<int> fields(const TimerSD &sd)
{
    // Same order as the arguments of insertSorted: position, mode, year to day, start, end. The
    // expected lists in the special day tests depend on it.
    return {sd.position(), sd.mode(), sd.year(), sd.month(), sd.day(), sd.sHour(), sd.sMin(), sd.eHour(), sd.eMin()};
}

} // namespace

// The weekly programs and the special days of a timer board: their text forms, sorted inserts,
// updates, fills and the years a special day may have.
class TestTimerModels : public QObject
{
    Q_OBJECT

private slots:
    void roles_data();
    void roles();
    void timerTimes_data();
    void timerTimes();
    void timerSortedInsert();
    void timerUpdate_data();
    void timerUpdate();
    void timerFillAndRemove();
    void countsAlwaysNotify();
    void specialDayDates_data();
    void specialDayDates();
    void specialDaySortedInsertAndUpdate();
    void specialDayFill();
    void modeTexts_data();
    void modeTexts();
};

void TestTimerModels::roles_data()
{
    QTest::addColumn<bool>("specialDays");
    QTest::addColumn<QStringList>("names");
    // The names stand in role order, so moving one breaks the pairing with role numbers in
    // roles().
    QTest::newRow("timers") << false
                            << QStringList{"el_position", "el_state", "el_mode", "el_shour", "el_smin",
                                           "el_ehour", "el_emin", "el_wmask", "el_name"};
    QTest::newRow("special days") << true
                                  << QStringList{"el_position", "el_mode", "el_year", "el_month", "el_day",
                                                 "el_shour", "el_smin", "el_ehour", "el_emin"};
}

void TestTimerModels::roles()
{
    QFETCH(bool, specialDays);
    QFETCH(QStringList, names);
    TimerListModel timers;
    TimerSDListModel days;
    // One cast is enough: it gives the conditional the base type, to which the other pointer
    // converts.
    ListModelBase *model = specialDays ? static_cast<ListModelBase *>(&days) : &timers;
    watchModel(model);
    timers.insertSorted(3, 170, 2, 8, 30, 17, 5, 0x1f);
    days.insertSorted(3, 2, 24, 12, 25, 8, 30, 17, 5);
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(roles.size(), names.size());
    const QVariantMap row = model->get(0);
    for (int i = 0; i < names.size(); ++i) {
        // Roles are numbered without gaps from 257, which is Qt::UserRole + 1. With nine names, i
        // = 0 is role 257 and i = 8 is role 265.
        QCOMPARE(QString(roles.value(257 + i)), names.at(i));
        QVERIFY(row.value(names.at(i)).isValid());
    }
    // The timer list has eight values for nine names: insertSorted takes no name, so for el_name
    // only a valid value is required, by the loop above.
    const QList<int> expected = specialDays ? QList<int>{3, 2, 24, 12, 25, 8, 30, 17, 5}
                                            : QList<int>{3, 170, 2, 8, 30, 17, 5, 0x1f};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(row.value(names.at(i)).toInt(), expected.at(i));
    // The model holds one row, so row 1 is just past the end. An empty map passes too; a map with
    // keys must hold invalid values.
    for (const QVariant &value : model->get(1))
        QVERIFY(!value.isValid());
    // 257 + 9 = 266 is the first number after the last role.
    QVERIFY(!model->data(model->index(0), 257 + names.size()).isValid());
}

void TestTimerModels::timerTimes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<int>>("times"); // sHour, sMin, eHour, eMin
    QTest::newRow("hours and minutes") << "08:30" << "17:05" << QList<int>{8, 30, 17, 5};
    // A missing minute part counts as 0, so "8" means 08:00.
    QTest::newRow("no colon") << "8" << "23:59" << QList<int>{8, 0, 23, 59};
    QTest::newRow("seconds ignored") << "08:30:59" << "00:00" << QList<int>{8, 30, 0, 0};
    QTest::newRow("empty") << "" << ":" << QList<int>{0, 0, 0, 0};
    // Each part is converted by itself: in "12:x" the hour stays 12 and only the minute falls to
    // 0.
    QTest::newRow("not numbers") << "ab:cd" << "12:x" << QList<int>{0, 0, 12, 0};
}

void TestTimerModels::timerTimes()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<int>, times);
    TimerListModel model;
    watchModel(&model);
    // Here the times go in as text, while insertSorted takes four numbers. The result is the row
    // of the new timer, 0 in an empty model.
    QCOMPARE(model.insertAtMemPos(4, 170, 3, start, end, 0x81), 0);
    const Timer *timer = model.getItem(0);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    QCOMPARE((QList<int>{timer->sHour(), timer->sMin(), timer->eHour(), timer->eMin()}), times);
    QCOMPARE(timer->position(), 4);
    QCOMPARE(timer->wMask(), 0x81);
    QCOMPARE(timer->name(), QString());
}

void TestTimerModels::timerSortedInsert()
{
    TimerListModel model;
    watchModel(&model);
    ModelSignalLog signalLog(&model);
    // Positions arrive as 2, 0, 1: 0 goes in front of 2 at row 0, then 1 goes between them at row
    // 1.
    QCOMPARE(model.insertSorted(2, 170, 1, 0, 0, 1, 0, 1), 0);
    QCOMPARE(model.insertSorted(0, 170, 1, 0, 0, 1, 0, 1), 0);
    QCOMPARE(model.insertSorted(1, 170, 1, 0, 0, 1, 0, 1), 1);
    QCOMPARE(timerPositions(model), (QList<int>{0, 1, 2}));
    // One "count" entry for each insert. Taking them here also clears the log for the check after
    // the refused insert.
    QCOMPARE(signalLog.take().count("count"), 3);
    LogCapture log;
    // Position 1 is taken, so the call must return -1 and leave the list and its listeners alone;
    // it does not overwrite the stored timer.
    QCOMPARE(model.insertAtMemPos(1, 170, 1, "1:00", "2:00", 1), -1);
    QVERIFY(log.contains(QtWarningMsg, "[TimerListModel]: Cannot insert timer. Already available in the list!"));
    QCOMPARE(signalLog.take(), QStringList());
    QCOMPARE(model.count(), 3);
}

void TestTimerModels::timerUpdate_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("wMask");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("same values") << 5 << 0x1f << 1 << QStringList();
    // The mask goes from 0x1f to 0x60 and nothing else differs, which is enough for one change
    // signal on row 1.
    QTest::newRow("weekdays only") << 5 << 0x60 << 1 << QStringList{rowChangedSignal(1)};
    // Position 4 falls between the stored 1 and 5, and an update must not insert it. The warning
    // text in timerUpdate() names this number, so the two have to change together.
    QTest::newRow("position missing") << 4 << 0x60 << -1 << QStringList();
}

void TestTimerModels::timerUpdate()
{
    QFETCH(int, position);
    QFETCH(int, wMask);
    QFETCH(int, row);
    QFETCH(QStringList, signalsSeen);
    TimerListModel model;
    watchModel(&model);
    model.insertSorted(1, 170, 1, 6, 0, 7, 0, 0x1f);
    // Position 5 sits at row 1, so a mix-up of position and row would show in the result.
    model.insertSorted(5, 170, 2, 8, 30, 17, 5, 0x1f);
    ModelSignalLog signalLog(&model);
    LogCapture log;
    QCOMPARE(model.updateAtMemPos(position, 170, 2, 8, 30, 17, 5, wMask), row);
    QCOMPARE(signalLog.take(), signalsSeen);
    if (row >= 0)
        QCOMPARE(model.getItem(row)->wMask(), wMask);
    else
        QVERIFY(log.contains(QtWarningMsg, "[TimerListModel]: Cannot update timer. Pos 4 not found"));
}

void TestTimerModels::timerFillAndRemove()
{
    TimerListModel model;
    watchModel(&model);
    ModelSignalLog signalLog(&model);
    // The board's order and duplicates stay; values come as decimal text.
    model.setTimers({QVariantMap{{"position", "7"}, {"state", "170"}, {"mode", "2"}, {"s_hour", "8"},
                                 {"s_min", "30"}, {"e_hour", "17"}, {"e_min", "5"}, {"w_mask", "127"}},
                     QVariantMap{{"position", "3"}, {"mode", "x"}}, QVariantMap{{"position", 3}}});
    // The fill is announced as a whole, with the same signals whether it brings three rows or,
    // further down, none.
    QCOMPARE(signalLog.take(), fillSignals());
    QCOMPARE(timerPositions(model), (QList<int>{7, 3, 3}));
    QCOMPARE(model.getItem(0)->wMask(), 127);
    // This entry had no w_mask and the mode "x": an absent key and text that is no number both end
    // as 0.
    QCOMPARE(model.getItem(1)->wMask(), 0);
    QCOMPARE(model.getItem(1)->mode(), 0);

    // Three rows end at index 2, so 3 is the first row out of range. It is also a stored position,
    // which shows that the argument is a row.
    QVERIFY(!model.removeTimer(3));
    QPointer<Timer> removed = model.getItem(0);
    QVERIFY(model.removeTimer(0));
    QCOMPARE(signalLog.take(), (QStringList{"removed< 0", "removed> 0", "count"}));
    QVERIFY(removed);
    // No event loop runs in this test, so the deferred deletion is delivered by hand. Until then
    // the removed timer still exists, as the check above requires.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);

    model.setTimers({});
    QCOMPARE(signalLog.take(), fillSignals());
    QCOMPARE(model.count(), 0);
    model.insertSorted(1, 170, 1, 0, 0, 0, 0, 0);
    // Drops the signals of the insert, so that the next take() holds those of reset() alone.
    signalLog.take();
    model.reset();
    QCOMPARE(signalLog.take(), fillSignals());
}

void TestTimerModels::countsAlwaysNotify()
{
    TimerListModel timers;
    TimerSDListModel days;
    // -1 is the value of all four counts until one is set.
    QCOMPARE((QList<int>{timers.maxTimers(), timers.usedTimers(), days.maxSD(), days.usedSD()}),
             (QList<int>{-1, -1, -1, -1}));
    QSignalSpy maxTimers(&timers, &TimerListModel::maxTimersChanged);
    QSignalSpy usedTimers(&timers, &TimerListModel::usedTimersChanged);
    QSignalSpy maxSD(&days, &TimerSDListModel::maxSDChanged);
    QSignalSpy usedSD(&days, &TimerSDListModel::usedSDChanged);
    for (int i = 0; i < 2; ++i) {
        timers.setMaxTimers(16);
        timers.setUsedTimers(3);
        // This is the value maxSD already has, so even the first pass sets nothing new and must
        // still notify.
        days.setMaxSD(-1);
        days.setUsedSD(0);
    }
    QCOMPARE((QList<int>{maxTimers.count(), usedTimers.count(), maxSD.count(), usedSD.count()}),
             (QList<int>{2, 2, 2, 2}));
    QCOMPARE((QList<int>{timers.maxTimers(), timers.usedTimers(), days.maxSD(), days.usedSD()}),
             (QList<int>{16, 3, -1, 0}));
}

void TestTimerModels::specialDayDates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<int>>("stored"); // position .. eMin; empty when refused
    // The year is stored as its distance from 2000, so 2024 becomes 24, and the month comes before
    // the day. The leading 6 and 2 are the position and mode that specialDayDates() passes for
    // each row.
    QTest::newRow("christmas") << "25/12/2024" << "00:00" << "23:59" << QList<int>{6, 2, 24, 12, 25, 0, 0, 23, 59};
    QTest::newRow("no padding") << "7/3/2031" << "8" << "9:5" << QList<int>{6, 2, 31, 3, 7, 8, 0, 9, 5};
    // The lower end of the range: 2000 - 2000 = 0 is a valid stored year, just as 99 is for 2099
    // in the next row.
    QTest::newRow("first year") << "1/1/2000" << "" << "" << QList<int>{6, 2, 0, 1, 1, 0, 0, 0, 0};
    QTest::newRow("last year") << "31/12/2099" << "" << "" << QList<int>{6, 2, 99, 12, 31, 0, 0, 0, 0};
    QTest::newRow("before 2000") << "25/12/1999" << "" << "" << QList<int>();
    QTest::newRow("after 2099") << "1/1/2100" << "" << "" << QList<int>();
    QTest::newRow("no year") << "25/12" << "" << "" << QList<int>();
    // The year must be written in full: 24 is not completed to 2024.
    QTest::newRow("two-digit year") << "25/12/24" << "" << "" << QList<int>();
    QTest::newRow("year not a number") << "25/12/20x4" << "" << "" << QList<int>();
    QTest::newRow("empty") << "" << "" << "" << QList<int>();
}

void TestTimerModels::specialDayDates()
{
    QFETCH(QString, date);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<int>, stored);
    TimerSDListModel model;
    watchModel(&model);
    ModelSignalLog signalLog(&model);
    LogCapture log;
    const int row = model.insertAtMemPos(6, 2, date, start, end);
    if (stored.isEmpty()) {
        QCOMPARE(row, -1);
        QCOMPARE(model.count(), 0);
        QCOMPARE(signalLog.take(), QStringList());
        // Exactly one message may match, so a refusal has to be reported once and not repeated.
        QCOMPARE(log.texts().filter("[TimerSDListModel]: Cannot insert timer SD. Date").size(), 1);
        // -7 is no possible day, month or stored year, so finding it afterwards proves that a
        // failed splitDate leaves its outputs untouched.
        int day = -7, month = -7, year = -7;
        QVERIFY(!TimerSD::splitDate(date, &day, &month, &year));
        QCOMPARE((QList<int>{day, month, year}), (QList<int>{-7, -7, -7}));
        return;
    }
    QCOMPARE(row, 0);
    QCOMPARE(fields(*model.getItem(0)), stored);
}

void TestTimerModels::specialDaySortedInsertAndUpdate()
{
    TimerSDListModel model;
    watchModel(&model);
    QCOMPARE(model.insertSorted(4, 1, 24, 1, 1, 0, 0, 0, 0), 0);
    QCOMPARE(model.insertSorted(2, 1, 24, 1, 2, 0, 0, 0, 0), 0);
    // Position 9 goes last, at row 2. The rows now hold positions 2, 4 and 9, on which the row
    // numbers below depend.
    QCOMPARE(model.insertAtMemPos(9, 0, "3/1/2024", "00:00", "00:00"), 2);
    LogCapture log;
    ModelSignalLog signalLog(&model);
    QCOMPARE(model.insertSorted(4, 2, 25, 5, 5, 1, 1, 2, 2), -1);
    QVERIFY(log.contains(QtWarningMsg, "[TimerSDListModel]: Cannot insert timer SD. Already available in the list!"));
    QCOMPARE(model.count(), 3);

    QCOMPARE(model.updateAtMemPos(4, 1, 24, 1, 1, 0, 0, 0, 0), 1);
    // Covers two calls at once: neither the refused insert nor the update with equal values may
    // signal.
    QCOMPARE(signalLog.take(), QStringList());
    // Mode, start hour and end hour change together, yet the row is announced once.
    QCOMPARE(model.updateAtMemPos(4, 2, 24, 1, 1, 8, 0, 12, 0), 1);
    QCOMPARE(signalLog.take(), QStringList{rowChangedSignal(1)});
    QCOMPARE(fields(*model.getItem(1)), (QList<int>{4, 2, 24, 1, 1, 8, 0, 12, 0}));
    QCOMPARE(model.updateAtMemPos(5, 2, 24, 1, 1, 8, 0, 12, 0), -1);
    QVERIFY(log.contains(QtWarningMsg, "[TimerSDListModel]: Cannot update timer SD. Pos 5 not found"));

    QPointer<TimerSD> removed = model.getItem(0);
    QVERIFY(!model.removeSD(-1));
    QVERIFY(model.removeSD(0));
    QCOMPARE(model.count(), 2);
    QVERIFY(removed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);
    // Two rows are left, 0 and 1, so row 2 has to give a null pointer.
    QCOMPARE(model.getItem(2), nullptr);
}

void TestTimerModels::specialDayFill()
{
    TimerSDListModel model;
    watchModel(&model);
    ModelSignalLog signalLog(&model);
    // The board's year is stored as it comes, already counted from 2000.
    model.setSD({QVariantMap{{"position", "1"}, {"mode", "2"}, {"year", "24"}, {"month", "12"}, {"day", "25"},
                             {"s_hour", "8"}, {"s_min", "0"}, {"e_hour", "12"}, {"e_min", "30"}},
                 QVariantMap{{"position", 1}, {"year", "x"}}});
    QCOMPARE(signalLog.take(), fillSignals());
    QCOMPARE(fields(*model.getItem(0)), (QList<int>{1, 2, 24, 12, 25, 8, 0, 12, 30}));
    // The fill does not apply the date rules of insertAtMemPos: an unreadable year and an absent
    // month and day are stored as 0. The repeated position 1 is kept as a second row.
    QCOMPARE(fields(*model.getItem(1)), (QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    model.reset();
    QCOMPARE(signalLog.take(), fillSignals());
}

void TestTimerModels::modeTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("source");
    QTest::newRow("disabled") << 0 << "Disabilitato";
    QTest::newRow("enabled") << 1 << "Abilitato";
    QTest::newRow("custom") << 2 << "Personalizzato";
    // Modes outside 0 to 2 have no text, on either side of the range.
    QTest::newRow("3") << 3 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestTimerModels::modeTexts()
{
    QFETCH(int, mode);
    QFETCH(QString, source);
    TimerSDListModel model;
    // With no translator installed, the lookup gives back the source text itself.
    QCOMPARE(model.getModeStr(mode), source);
    TableTranslator translator;
    // Context and source text must match the lookup exactly; otherwise the source text would come
    // back and the last check would fail.
    translator.add("TimerSDListModel", "Disabilitato", "Disabled");
    translator.add("TimerSDListModel", "Abilitato", "Enabled");
    translator.add("TimerSDListModel", "Personalizzato", "Custom");
    QCoreApplication::installTranslator(&translator);
    // The same model is asked again, so the text has to be looked up at each call and not kept
    // from the first.
    const QString translated = model.getModeStr(mode);
    // Removed before the checks, because a failing check returns from the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.isEmpty(), source.isEmpty());
    QVERIFY(source.isEmpty() || translated != source);
}

// Runs on a QCoreApplication without a GUI, which is enough for the posted events and the
// translators used here.
QTEST_GUILESS_MAIN(TestTimerModels)
#include "tst_timermodels.moc"
