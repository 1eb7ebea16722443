// The timer part on its own, without the face: a core whose client goes to a stand-in of the back
// end, the part's requests and its answers, taken in an order of the test's choosing.
#include "facadecore.h"
#include "facadetest.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"
#include "timerspart.h"
#include "webclient.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>

// Sends two modifies of rows it puts into their model first; the model.
using Invoke = std::function<QAbstractItemModel *(TimersPart &, FacadeModels &)>;
// QTest::addColumn and QFETCH carry their values as metatypes, so a std::function has to be
// declared before it can be a column of the test data.
Q_DECLARE_METATYPE(Invoke)

class TestTimersPart : public QObject
{
    Q_OBJECT

private slots:
    void answersInAnyOrder_data();
    void answersInAnyOrder();
};

// Two modifies under way, the first refused by the board, whose answers come back the later one
// first: each answer applies the values of its own request, the refused one none.
void TestTimersPart::answersInAnyOrder_data()
{
    QTest::addColumn<Invoke>("modifyTwo");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("checks");

    const Invoke timers = [](TimersPart &part, FacadeModels &models) -> QAbstractItemModel * {
        // Positions 0 and 3 sit in rows 0 and 1. Because position and row differ for the second
        // timer, an answer that took the position for a row number would miss timers#1.
        models.timers->setTimers({QVariantMap{{"position", 0}, {"state", 1}, {"mode", 0}, {"s_hour", 7}},
                                  QVariantMap{{"position", 3}, {"state", 1}, {"mode", 0}, {"s_hour", 9}}});
        // This is the request that gets refused. Its mode 2 and start hour 6 differ from the 0 and
        // 7 already in row 0, so values applied by mistake would show.
        part.modifyTimer(1, 0, 1, 2, 6, 10, 7, 20, 3);
        part.modifyTimer(1, 3, 0, 1, 8, 30, 9, 40, 5);
        return models.timers;
    };
    const Invoke specialDays = [](TimersPart &part, FacadeModels &models) -> QAbstractItemModel * {
        models.timersSD->setSD(
            {QVariantMap{{"position", 2}, {"mode", 1}, {"year", 26}, {"month", 3}, {"day", 5}},
             QVariantMap{{"position", 6}, {"mode", 1}, {"year", 26}, {"month", 4}, {"day", 7}}});
        // As with the timers, the refused request carries other values (year 27, mode 2, day 24)
        // than its row holds (26, 1, 5), and position 6 is in row 1.
        part.modifySD(1, 2, 2, 27, 12, 24, 8, 0, 12, 15);
        part.modifySD(1, 6, 0, 28, 1, 1, 9, 0, 10, 45);
        return models.timersSD;
    };
    // The checks for row 0 repeat what setTimers put there, those for row 1 what the second modify
    // asked for.
    const QStringList timerChecks{"timers#0.el_shour=7", "timers#0.el_mode=0", "timers#1.el_shour=8",
                                  "timers#1.el_smin=30", "timers#1.el_mode=1", "timers#1.el_wmask=5"};
    const QStringList sdChecks{"sds#0.el_year=26", "sds#0.el_day=5", "sds#0.el_mode=1",
                               "sds#1.el_year=28", "sds#1.el_day=1", "sds#1.el_mode=0"};
    // The refused text is searched for literally in the request body, so the blank after the colon
    // and the quotes around the number count. It must match the first request and not the second.
    QTest::newRow("timers") << timers << QByteArray(R"("position": "0")")
                            << "automationTimersModifyTimerResponse" << timerChecks;
    QTest::newRow("special days") << specialDays << QByteArray(R"("position": "2")")
                                  << "automationTimersModifySDResponse" << sdChecks;
}

void TestTimersPart::answersInAnyOrder()
{
    QFETCH(Invoke, modifyTwo);
    QFETCH(QByteArray, refused);
    QFETCH(QString, signal);
    QFETCH(QStringList, checks);

    FakeBackend backend;
    QVERIFY(backend.isListening());
    // Both answers come with HTTP status 200; a refusal shows in the respcode of the payload
    // alone. The choice rests on the body, not on arrival order, so it holds whichever request
    // gets in first.
    backend.setAnswer([refused](const FakeBackend::Request &request) {
        return FakeBackend::Answer{200, FakeBackend::envelope(request.body.contains(refused)
                                                                  ? R"({"respcode":"fail"})"
                                                                  : R"({"respcode":"ok"})")};
    });
    QObject owner;
    FacadeCore core(owner);
    WebClient client(QStringLiteral("TimersPartClient"), QString());
    client.setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(backend.port()));
    core.webClient = &client;
    TimersPart part(core);
    SignalRecorder recorder(&core.events);

    // What one dataReady signal brought, kept so that the test can hand it to the dispatcher later
    // and in its own order.
    struct Delivered
    {
        QByteArray data;
        QString msgId;
        QString msgId2;
    };
    QList<Delivered> delivered;
    connect(&client, &WebClient::dataReady, this,
            [&delivered](const QByteArray &data, const QString &msgId, const QString &msgId2) {
                delivered.append({data, msgId, msgId2});
            });
    // The rows are filled before the tester is attached, so it watches the changes that the
    // answers make to the model, not the initial reset.
    QAbstractItemModel *rows = modifyTwo(part, core.models);
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(delivered.size(), 2);
    // Exactly one request per modify, and no result signal yet: the outcome must come from the
    // dispatch below and not from the sending.
    QCOMPARE(backend.requests().size(), 2);
    QVERIFY(recorder.emissions().isEmpty());

    // The accepted one first.
    if (!delivered.first().data.contains(R"("respcode":"ok")"))
        std::swap(delivered[0], delivered[1]);
    for (const Delivered &answer : delivered)
        core.answers.dispatchData(answer.data, answer.msgId, answer.msgId2, 1);
    // The true comes first although it belongs to the second request, which shows that the signals
    // follow the order of the answers.
    QCOMPARE(recorder.texts(), (QStringList{signal + "(true)", signal + "(false)"}));
    // A check such as "timers#1.el_shour=8" splits at the equals sign into the path for probeModel
    // and the text expected there.
    for (const QString &check : checks)
        QCOMPARE(probeModel(rows, check.section('=', 0, 0)), check.section('=', 1));
}

QTEST_GUILESS_MAIN(TestTimersPart)
#include "tst_timerspart.moc"
