#include "debugflags.h"
#include "httpclient.h"
#include "logcapture.h"
#include "loginschedule.h"
#include "loginthrottle.h"
#include "servicesharness.h"
#include "webanswer.h"
#include "webserver.h"
#include "webservices.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Short waits, so that requests that never complete end quickly; purges only on demand.
WebTimings testTimings()
{
    WebTimings timings;
    timings.headLimitMs = 800;
    timings.bodyLimitMs = 400;
    timings.flushLimitMs = 1000;
    timings.firstPurgeMs = 600000;
    timings.purgeMs = 600000;
    timings.refusalReportMs = 250;
    return timings;
}

// Runs clients while this thread keeps serving the listener's events.
QVector<HttpExchange> talkAll(quint16 port, const QList<QList<QByteArray>> &clients, int gapMs = 0, int limitMs = 5000)
{
    QVector<HttpExchange> results(clients.size());
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < clients.size(); ++i)
        threads.emplace_back([&, i] {
            results[i] = httpExchange(port, clients.at(i), gapMs, limitMs);
            ++done;
        });
    while (done < clients.size())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (std::thread &thread : threads)
        thread.join();
    return results;
}

HttpExchange talk(quint16 port, const QList<QByteArray> &chunks, int gapMs = 0)
{
    return talkAll(port, QList<QList<QByteArray>>{chunks}, gapMs).constFirst();
}

QByteArray envelope(const char *state, const char *payload)
{
    return buildXmlResponse(QLatin1String(state), QLatin1String(payload));
}

} // namespace

class TestWebServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void oversizedRequestsAreLogged();
    void refusalFloodsLoggedCounted_data();
    void refusalFloodsLoggedCounted();
    void traceMasksSecrets();
    void connectionLimitCountsLiveRequests();
    void parallelGuessersHoldNoPlaces();
    void purgeRemovesFinishedRequests();
    void manyClientsAtOnce();
    void stopAndDestroyWithRequestAtWork();
    void readersBeyondTheBoundEndOldestFirst();

private:
    QByteArray get(const QByteArray &target) const;

    std::unique_ptr<ServicesHarness> m_services;
    std::unique_ptr<WebServer> m_server;
    std::unique_ptr<WebServices> m_listener;
    quint16 m_port = 0;
};

void TestWebServices::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    m_port = freeLoopbackPort();
    QVERIFY(m_services->start(m_port, freeLoopbackPort(), QStringLiteral("none")));
    m_server = std::make_unique<WebServer>(m_services->dir(), QStringLiteral("config.xml"), true);
    m_listener = std::make_unique<WebServices>(m_server.get(), testTimings());
    QVERIFY(m_listener->start(m_port));
    QVERIFY(!m_listener->start(m_port));
}

void TestWebServices::cleanupTestCase()
{
    m_listener.reset();
    m_server.reset();
    m_services.reset();
}

QByteArray TestWebServices::get(const QByteArray &target) const
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n\r\n";
}

void TestWebServices::answers_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    const QByteArray none;
    QTest::newRow("GET") << QList<QByteArray>{get("/jzks.json?sessionid=nosuchid&cat=x")}
                         << envelope("fail", "Invalid session");
    QTest::newRow("GET in pieces") << QList<QByteArray>{"GET /logout.aspx?sessionid=", "x HTTP/1.1\r\n", host, "\r\n"}
                                   << envelope("ok", "");
    QTest::newRow("form body in a later read")
        << QList<QByteArray>{"POST /logout.aspx HTTP/1.1\r\n" + host + "Content-Length: 11\r\n\r\n", "sessionid=x"}
        << envelope("ok", "");
    QTest::newRow("JSON body is not a parameter")
        << QList<QByteArray>{"POST /jzks.json?sessionid=Qm7xRt2w HTTP/1.1\r\n" + host
                             + "Content-Length: 11\r\n\r\n{\"cat\":\"x\"}"}
        << envelope("fail", "Invalid parameters");
    QTest::newRow("localhost") << QList<QByteArray>{"GET /logout.aspx HTTP/1.0\r\nHost: localhost:" + QByteArray::number(m_port) + "\r\n\r\n"}
                               << envelope("fail", "Invalid parameters");
    QTest::newRow("foreign Host") << QList<QByteArray>{"GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: example.org:" + QByteArray::number(m_port) + "\r\n\r\n"}
                                  << envelope("deny", "");
    QTest::newRow("Origin") << QList<QByteArray>{"GET /logout.aspx?sessionid=x HTTP/1.1\r\n" + host + "Origin: null\r\n\r\n"}
                            << envelope("deny", "");
    QTest::newRow("no Host") << QList<QByteArray>{"GET /logout.aspx?sessionid=x HTTP/1.0\r\n\r\n"} << envelope("deny", "");
    QTest::newRow("blank line never comes") << QList<QByteArray>{"GET / HTTP/1.1\r\n" + host} << none;
    QTest::newRow("Content-Length 0") << QList<QByteArray>{"POST /logout.aspx HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n"} << none;
    QTest::newRow("more body than announced")
        << QList<QByteArray>{"POST /logout.aspx HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\nabc"} << none;
    QTest::newRow("empty target") << QList<QByteArray>{"GET \r\n\r\n"} << none;
    QTest::newRow("nothing sent") << QList<QByteArray>{} << none;
}

void TestWebServices::answers()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QByteArray, answer);

    const HttpExchange exchange = talk(m_port, chunks, 20);
    QCOMPARE(exchange.received, answer);
    QVERIFY(exchange.closed);
}

void TestWebServices::oversizedRequestsAreLogged()
{
    LogCapture log;
    const QByteArray longHead = "GET /x HTTP/1.1\r\nX-Pad: " + QByteArray(17 * 1024, 'p');
    const QByteArray bigBody = "POST /x HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n";
    const QVector<HttpExchange> results = talkAll(m_port, {{longHead}, {bigBody}});
    for (const HttpExchange &exchange : results) {
        QCOMPARE(exchange.received, QByteArray());
        QVERIFY(exchange.closed);
    }
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("[WebRequest]: Request closed without answer: head longer than 16384 bytes, "
                                                      "1 refused since the last report")));
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("[WebRequest]: Request closed without answer: announced body of 2000000 bytes, "
                                                      "1 refused since the last report")));
}

void TestWebServices::refusalFloodsLoggedCounted_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("line"); // what each report line of the kind begins with

    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    QTest::newRow("cross-site Origin") << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\n" + host + "Origin: http://a.example\r\n\r\n")
                                       << "[WebRequest]: Request refused, it carries an Origin header";
    QTest::newRow("another site's image") << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\n" + host + "Sec-Fetch-Site: cross-site\r\n\r\n")
                                          << "[WebRequest]: Request refused, it comes from another site";
    QTest::newRow("bad Host") << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: a.example\r\n\r\n")
                              << "[WebRequest]: Request refused, its Host is not this loopback server";
    QTest::newRow("over-long head") << QByteArray("GET /x HTTP/1.1\r\nX-Pad: " + QByteArray(17 * 1024, 'p'))
                                    << "[WebRequest]: Request closed without answer: head longer than";
    QTest::newRow("over-long body") << QByteArray("POST /x HTTP/1.1\r\n" + host + "Content-Length: 2000000\r\n\r\n")
                                    << "[WebRequest]: Request closed without answer: announced body of";
    QTest::newRow("malformed") << QByteArray("GET \r\n\r\n") << "[WebRequest]: Request closed without answer: malformed";
}

void TestWebServices::refusalFloodsLoggedCounted()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, line);
    // A web page's flood of one kind: the log tells how many, in a line a period at most,
    // not a line each.
    const int flood = 40;
    static const QRegularExpression counted(QStringLiteral(", (\\d+) refused since the last report$"));
    LogCapture log;
    QElapsedTimer elapsed;
    elapsed.start();
    const auto reported = [&] {
        int lines = 0;
        int sum = 0;
        for (const QString &text : log.texts()) {
            const QRegularExpressionMatch m = counted.match(text);
            if (text.startsWith(line) && m.hasMatch()) {
                ++lines;
                sum += m.captured(1).toInt();
            }
        }
        return qMakePair(lines, sum);
    };
    QList<QList<QByteArray>> clients;
    for (int i = 0; i < flood; ++i)
        clients << QList<QByteArray>{request};
    talkAll(m_port, clients);
    QTRY_COMPARE_WITH_TIMEOUT(reported().second, flood, 8000);
    const int periods = int(elapsed.elapsed() / testTimings().refusalReportMs);
    QVERIFY2(reported().first <= periods + 2, qPrintable(log.texts().filter(line).join('\n')));
    QCOMPARE(log.texts().filter(line).size(), reported().first); // no line of the kind without its count
}

void TestWebServices::traceMasksSecrets()
{
    LogCapture log;
    webDebug = true;
    const HttpExchange exchange = talk(m_port, {get("/login.aspx?username=admin&password=quilt")});
    // The request thread reads the switch until its answer is out; the count it lowers after
    // that orders the read before the switch goes off again. A login is counted apart.
    QTRY_COMPARE(m_listener->liveLoginCount(), 0);
    webDebug = false;
    QVERIFY(exchange.received.contains("state=\"ok\""));
    const QString id = QString::fromLatin1(exchange.received.mid(exchange.received.indexOf("\" >") + 3, 8));
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("[WebRequest]: WEB REQUEST: GET /login.aspx?username=admin&password=********")));
    const QString all = log.texts().join(QLatin1Char('\n'));
    QVERIFY(!all.contains(QLatin1String("quilt")));
    QVERIFY(!all.contains(id));
}

void TestWebServices::connectionLimitCountsLiveRequests()
{
    SharedData &data = m_services->data();
    const int limit = data.maxIncomingConnections;
    data.maxIncomingConnections = 2;
    WebTimings timings = testTimings();
    timings.flushLimitMs = 4000;
    const quint16 port = freeLoopbackPort();
    auto listener = std::make_unique<WebServices>(m_server.get(), timings);
    QVERIFY(listener->start(port));
    const QByteArray logout = "GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";

    // Two clients that ask for a large file and do not read it hold both places while their
    // answers wait to be written; connections that send nothing hold none.
    QFile big(m_services->path(QStringLiteral("big.bin")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.write(QByteArray(32 * 1024 * 1024, 'b')) > 0);
    big.close();
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(idle.waitForConnected(3000));
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    for (int i = 0; i < 2; ++i) {
        holders.push_back(std::make_unique<QTcpSocket>());
        holders.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(holders.back()->waitForConnected(3000));
        holders.back()->write("GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
        QVERIFY(holders.back()->waitForBytesWritten(1000));
    }
    QTRY_COMPARE(listener->liveRequestCount(), 2);
    QCOMPARE(listener->readingCount(), 1);

    const HttpExchange refused = talk(port, {logout});
    QCOMPARE(refused.received, envelope("deny", ""));
    QVERIFY(refused.received.contains("Content-Length: 49\r\n"));
    QVERIFY(refused.closed);

    for (auto &holder : holders)
        holder->abort();
    QTRY_COMPARE_WITH_TIMEOUT(listener->liveRequestCount(), 0, 8000);
    // Finished requests not purged yet no longer count.
    QVERIFY(listener->requestCount() >= 2);
    QCOMPARE(talk(port, {logout}).received, envelope("ok", ""));
    listener.reset();
    QVERIFY(QFile::remove(big.fileName()));
    data.maxIncomingConnections = limit;
}

void TestWebServices::parallelGuessersHoldNoPlaces()
{
    // Sixty clients guess one name's password as fast as they are answered, while another
    // client polls: the poller is served, and the guesses are checked no faster than one
    // client's would be.
    auto server = std::make_unique<WebServer>(m_services->dir(), QStringLiteral("config.xml"), true);
    const quint16 port = freeLoopbackPort();
    auto listener = std::make_unique<WebServices>(server.get(), testTimings());
    QVERIFY(listener->start(port));
    const QByteArray head = " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
    const QByteArray guess = "GET /login.aspx?username=admin&password=guess" + head;
    const QByteArray poll = "GET /jzks.json?sessionid=Qm7xRt2w&cat=none" + head;
    const QByteArray wrongPassword = envelope("fail", "Invalid username or password");
    const QByteArray deny = envelope("deny", "");

    std::atomic<bool> attacking{true};
    std::atomic<int> checked{0};
    std::atomic<int> other{0};
    std::atomic<int> running{0};
    std::vector<std::thread> threads;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 60; ++i) {
        ++running;
        threads.emplace_back([&] {
            while (attacking) {
                const QByteArray answer = httpExchange(port, {guess}, 0, 10000).received;
                if (answer == wrongPassword)
                    ++checked;
                else if (answer != deny)
                    ++other;
            }
            --running;
        });
    }
    const int polls = 40;
    std::atomic<int> served{0};
    ++running;
    threads.emplace_back([&] {
        QThread::msleep(200); // the guessers are at it
        for (int i = 0; i < polls; ++i) {
            if (httpExchange(port, {poll}, 0, 10000).received == envelope("fail", "Invalid parameters"))
                ++served;
            QThread::msleep(50);
        }
        attacking = false;
        --running;
    });
    while (running > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 attackMs = clock.elapsed();
    for (std::thread &thread : threads)
        thread.join();

    qDebug("%d of %d polls served; %d guesses checked in %lld ms (one client: %d)", served.load(), polls, checked.load(),
           attackMs, sequentialChecksWithin(attackMs));
    QVERIFY2(served >= polls * 9 / 10, qPrintable(QString("%1 of %2 polls served").arg(served).arg(polls)));
    QCOMPARE(other.load(), 0);
    QVERIFY(checked >= LoginThrottle::FreeFailures);
    QVERIFY2(checked <= sequentialChecksWithin(attackMs) + 1,
             qPrintable(QString("%1 guesses checked in %2 ms").arg(checked).arg(attackMs)));
    // The name's slow-down ends with the right password, after its wait.
    QVERIFY(talkAll(port, {{"GET /login.aspx?username=admin&password=quilt" + head}}, 0, 15000).constFirst().received.contains("state=\"ok\""));
}

void TestWebServices::purgeRemovesFinishedRequests()
{
    talk(m_port, {get("/logout.aspx?sessionid=x")});
    QTRY_COMPARE(m_listener->liveRequestCount(), 0);
    const int before = m_listener->requestCount();
    QVERIFY(before > 0);
    LogCapture log;
    QTRY_VERIFY([&] {
        m_listener->purgeCompletedRequest();
        return m_listener->requestCount() == 0;
    }());
    QVERIFY(log.texts().join('\n').contains(QLatin1String("[WebServices]: Connections: active = 0, purged = ")));
}

void TestWebServices::manyClientsAtOnce()
{
    QList<QList<QByteArray>> clients;
    for (int i = 0; i < 40; ++i)
        clients << QList<QByteArray>{get("/jzks.json?sessionid=Qm7xRt2w&cat=none" + QByteArray::number(i))};
    const QVector<HttpExchange> results = talkAll(m_port, clients);
    for (const HttpExchange &exchange : results)
        QCOMPARE(exchange.received, envelope("fail", "Invalid parameters"));
}

void TestWebServices::stopAndDestroyWithRequestAtWork()
{
    const quint16 port = freeLoopbackPort();
    auto listener = std::make_unique<WebServices>(m_server.get(), testTimings());
    QVERIFY(listener->start(port));

    HttpExchange idle;
    std::thread holder([&] { idle = httpExchange(port, {}, 0, 5000); });
    QTRY_COMPARE(listener->readingCount(), 1);
    QVERIFY(listener->stop());
    QVERIFY(!listener->stop());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!late.waitForConnected(500));
    // The running request ends within its own limits; destruction waits for it.
    listener.reset();
    holder.join();
    QVERIFY(idle.closed);
    QCOMPARE(idle.received, QByteArray());
}

void TestWebServices::readersBeyondTheBoundEndOldestFirst()
{
    WebTimings timings = testTimings();
    timings.maxReading = 2;
    timings.headLimitMs = 60000; // only the bound ends the silent ones here
    const quint16 port = freeLoopbackPort();
    auto listener = std::make_unique<WebServices>(m_server.get(), timings);
    QVERIFY(listener->start(port));

    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 2; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(silent.back()->waitForConnected(3000));
        QTRY_COMPARE(listener->readingCount(), i + 1);
    }

    // A new client still gets its answer: the oldest silent one is closed for it, unanswered.
    const QByteArray logout = "GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
    QCOMPARE(talk(port, {logout}).received, envelope("ok", ""));
    QTRY_COMPARE(silent.front()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(silent.front()->readAll(), QByteArray());
    QCOMPARE(silent.back()->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(listener->readingCount(), 1);
}

QTEST_GUILESS_MAIN(TestWebServices)
#include "tst_webservices.moc"
