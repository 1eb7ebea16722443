#include "backendhostprocess.h"
#include "boardsimprocess.h"
#include "httpclient.h"
#include "loginschedule.h"
#include "passworddigest.h"
#include "servicesharness.h"
#include "webanswer.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray envelope(const char *state, const QByteArray &payload)
{
    return buildXmlResponse(QLatin1String(state), QString::fromUtf8(payload));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HttpExchange exchange(quint16 port, const QByteArray &request)
{
    return httpExchange(port, {request});
}

// The same request from clients connecting all at once.
QVector<HttpExchange> exchangeAll(quint16 port, const QByteArray &request, int clients)
{
    QVector<HttpExchange> results(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] { results[i] = exchange(port, request); });
    for (std::thread &thread : threads)
        thread.join();
    return results;
}

// Sends the request and closes the sending side at once, as `nc -N` does; reads to the close.
QByteArray halfClosedExchange(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return QByteArray();
    socket.write(request);
    socket.waitForBytesWritten(1000);
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    QByteArray received;
    QElapsedTimer elapsed;
    elapsed.start();
    while (socket.state() == QAbstractSocket::ConnectedState && elapsed.elapsed() < 10000) {
        socket.waitForReadyRead(50);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

// Joins the threads however the test function ends.
struct JoinAll
{
    std::vector<std::thread> &threads;
    ~JoinAll()
    {
        for (std::thread &thread : threads)
            if (thread.joinable())
                thread.join();
    }
};

// The report lines of a kind in the host's output, and the sum of the counts they give.
QPair<int, int> kindReported(const QByteArray &output, const QString &kind)
{
    static const QRegularExpression counted(QStringLiteral(", (\\d+) refused since the last report"));
    QPair<int, int> lines;
    for (const QString &line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (!line.contains(kind))
            continue;
        ++lines.first;
        const QRegularExpressionMatch m = counted.match(line);
        lines.second += m.hasMatch() ? m.captured(1).toInt() : 1;
    }
    return lines;
}

// The sum of the counts in the host's refusal reports.
int refusalsReported(const QByteArray &output)
{
    static const QRegularExpression report(QStringLiteral("Connection refused: \\d+ requests at work, (\\d+) refused"));
    int sum = 0;
    auto it = report.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
        sum += it.next().captured(1).toInt();
    return sum;
}

} // namespace

// The back end as its own process (backend-host) on a data folder whose driver talks to the
// board simulator, driven by raw HTTP requests.
class TestBackendHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void loginAndLogout();
    void requestsThatNeverComplete();
    void oversizedRequests();
    void connectionLimit();
    void slowClientsHoldNoPlace();
    void halfClosedClientsAreAnswered();
    void loginsSlowedAfterFailures();
    void newNameGuessesSlowedBesidePoller();
    void malformedRequestFloodsLoggedCounted_data();
    void malformedRequestFloodsLoggedCounted();
    void storesPasswordDigests();
    void removesLeftoversOfKilledSaves();
    void stopsOnSigterm();

private:
    QByteArray get(const QByteArray &target) const;

    std::unique_ptr<ServicesHarness> m_services;
    BoardSimProcess m_boardsim;
    BackendHostProcess m_host;
    quint16 m_port = 0;
};

void TestBackendHost::initTestCase()
{
    m_services = std::make_unique<ServicesHarness>();
    QVERIFY(m_services->isValid());
    QVERIFY2(m_boardsim.start({"1:kora1:1"}, m_services->dir()), qPrintable(m_boardsim.error()));

    m_port = freeLoopbackPort();
    QVERIFY(m_services->setLoopbackPorts(m_port, m_boardsim.tcpPort(), QStringLiteral("net")));
    QVERIFY(m_services->setConfigProperty(QStringLiteral("MaxIncomingConnections"), QStringLiteral("3")));
    QVERIFY(m_services->setDevices(R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"));
    QFile index(m_services->path(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<html>JZK</html>");
    index.close();

    QVERIFY2(m_host.start(m_services->dir(), m_port), m_host.output().constData());
}

void TestBackendHost::cleanupTestCase()
{
    m_host.stop();
    m_boardsim.stop();
}

QByteArray TestBackendHost::get(const QByteArray &target) const
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\nAccept: */*\r\n\r\n";
}

void TestBackendHost::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("ok") << get("/logout.aspx?sessionid=none") << envelope("ok", "");
    QTest::newRow("fail, unknown category") << get("/jzks.json?sessionid=Qm7xRt2w&cat=none") << envelope("fail", "Invalid parameters");
    QTest::newRow("fail, pages without id") << get("/pages.json?sessionid=Qm7xRt2w&cat=jzk") << envelope("fail", "Invalid parameters");
    QTest::newRow("invalid session") << get("/automation.json?sessionid=Qm7xRt2x&cat=read_users") << envelope("fail", "Invalid session");
    QTest::newRow("invalid login") << get("/login.aspx?username=system&password=wrong") << envelope("fail", "Invalid username or password");
    QTest::newRow("login without password") << get("/login.aspx?username=system") << envelope("fail", "Invalid parameters");
    QTest::newRow("deny, foreign Host")
        << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: 10.0.0.1:" + QByteArray::number(m_port) + "\r\n\r\n")
        << envelope("deny", "");
    // What a browser sends when a page of another site loads the address as an image.
    const QByteArray pageLoad = "Referer: http://evil.example/\r\nSec-Fetch-Site: cross-site\r\n"
                                "Sec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n";
    const QByteArray action = "GET /jzks.json?sessionid=Qm7xRt2w&cat=jzk_action&id=1&action_id=2 HTTP/1.1\r\n";
    QTest::newRow("deny, image load by another site")
        << action + "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n" + pageLoad + "\r\n" << envelope("deny", "");
    QTest::newRow("deny, Referer of another site")
        << action + "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\nReferer: http://evil.example/\r\n\r\n"
        << envelope("deny", "");
    QTest::newRow("deny, Sec-Fetch-Site same-site")
        << action + "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\nSec-Fetch-Site: same-site\r\n\r\n"
        << envelope("deny", "");
    QTest::newRow("ok, typed address with a page of this server as Referer")
        << QByteArray("GET /logout.aspx?sessionid=x HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                      + "\r\nSec-Fetch-Site: none\r\nReferer: http://127.0.0.1:" + QByteArray::number(m_port) + "/\r\n\r\n")
        << envelope("ok", "");
    QTest::newRow("static index") << get("/") << buildFileResponse("<html>JZK</html>", QStringLiteral("text/html"));
    QTest::newRow("static catalogue") << get("/mapping.xml")
                                      << buildFileResponse(fileBytes(m_services->path("mapping.xml")), QStringLiteral("text/xml"));
    QTest::newRow("configuration not served") << get("/config.xml") << buildNotFoundResponse();
    QTest::newRow("not found") << get("/nothing.png") << buildNotFoundResponse();
    QTest::newRow("odd method, complete") << QByteArray("BREW /pot HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                                                        + "\r\nContent-Length: 3\r\n\r\nabc")
                                          << buildNotFoundResponse();
}

void TestBackendHost::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    const HttpExchange result = exchange(m_port, request);
    QCOMPARE(result.received, answer);
    QVERIFY(result.closed);
}

void TestBackendHost::loginAndLogout()
{
    const QByteArray json = exchange(m_port, get("/login.aspx?username=service&password=mangoes&cat=jzk2")).received;
    const int at = json.indexOf("\"sessionid\": \"") + 14;
    const QByteArray id = json.mid(at, 8);
    QCOMPARE(json, envelope("ok", "{\n    \"respcode\": \"ok\",\n    \"serverurl\": \"http://127.0.0.1/data\",\n"
                                  "    \"sessionid\": \"" + id + "\",\n    \"userlevel\": \"1\"\n}\n"));

    const QByteArray plain = exchange(m_port, get("/login.aspx?username=user&password=brim&devicetype=IPad")).received;
    const QByteArray plainId = plain.mid(plain.indexOf("\" >") + 3, 8);
    QCOMPARE(plain, envelope("ok", plainId));

    // The new session passes the session check; after the logout it is gone.
    const QByteArray check = "/jzks.json?cat=none&sessionid=" + id;
    QCOMPARE(exchange(m_port, get(check)).received, envelope("fail", "Invalid parameters"));
    QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=" + id)).received, envelope("ok", ""));
    QCOMPARE(exchange(m_port, get(check)).received, envelope("fail", "Invalid session"));

    // The front end's built-in session cannot be logged out.
    QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=Qm7xRt2w")).received, envelope("fail", "Invalid parameters"));
    QCOMPARE(exchange(m_port, get("/jzks.json?cat=none&sessionid=Qm7xRt2w")).received, envelope("fail", "Invalid parameters"));
}

void TestBackendHost::requestsThatNeverComplete()
{
    // The head is given up at its deadline, a body that never completes at the body's; both
    // without an answer. Run side by side.
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    HttpExchange noBlankLine;
    HttpExchange noLength;
    std::thread first([&] { noBlankLine = exchange(m_port, "GET /logout.aspx?sessionid=x HTTP/1.1\r\n" + host); });
    std::thread second([&] { noLength = exchange(m_port, "POST /logout.aspx HTTP/1.1\r\n" + host + "\r\nsessionid=x"); });
    first.join();
    second.join();
    for (const HttpExchange &result : {noBlankLine, noLength}) {
        QCOMPARE(result.received, QByteArray());
        QVERIFY(result.closed);
    }
    QVERIFY2(noBlankLine.elapsedMs >= 4000, qPrintable(QString::number(noBlankLine.elapsedMs)));
    QVERIFY2(noLength.elapsedMs >= 8000, qPrintable(QString::number(noLength.elapsedMs)));
}

void TestBackendHost::oversizedRequests()
{
    const HttpExchange longHead = exchange(m_port, "GET /x HTTP/1.1\r\nX-Pad: " + QByteArray(20000, 'p') + "\r\n\r\n");
    QCOMPARE(longHead.received, QByteArray());
    QVERIFY(longHead.closed);
    const HttpExchange bigBody = exchange(m_port, "POST /x HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n" + QByteArray(4096, 'b'));
    QCOMPARE(bigBody.received, QByteArray());
    QVERIFY(bigBody.closed);
    // Each was refused as soon as it went over, not after the reading passes.
    QVERIFY(longHead.elapsedMs < 5000 && bigBody.elapsedMs < 5000);
}

void TestBackendHost::connectionLimit()
{
    // Three requests at work, waiting for a board that does not answer, hold the three places.
    QVERIFY(m_boardsim.control("fault silent 0x0101").startsWith("ok"));
    QVector<HttpExchange> held(3);
    std::vector<std::thread> holders;
    const JoinAll joinHolders{holders};
    for (HttpExchange &result : held)
        holders.emplace_back([&] { result = exchange(m_port, get("/jzks.json?sessionid=Qm7xRt2w&cat=jzk_state&id=1")); });
    QThread::msleep(500);

    // Every request over the limit gets the "deny" answer and an orderly close, never a reset,
    // and the refusals are reported in a few counted lines, not one each.
    const int before = refusalsReported(m_host.output());
    const QVector<HttpExchange> refused = exchangeAll(m_port, get("/logout.aspx?sessionid=x"), 30);
    for (const HttpExchange &result : refused) {
        QCOMPARE(result.received, envelope("deny", ""));
        QVERIFY(result.received.contains("Content-Length: 49\r\n"));
        QVERIFY(result.closed);
    }
    QTRY_COMPARE_WITH_TIMEOUT(refusalsReported(m_host.output()) - before, 30, 5000);
    QVERIFY(m_host.output().count("Connection refused") <= 6);

    // Once they have ended, their places are free again at once, before any purge.
    for (std::thread &holder : holders)
        holder.join();
    QVERIFY(m_boardsim.control("fault silent 0x0101 off").startsWith("ok"));
    QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=x")).received, envelope("ok", ""));
}

void TestBackendHost::slowClientsHoldNoPlace()
{
    // Many connections that send nothing, and some that drip a head a byte at a time, while
    // the program's own requests go on: every one of those is answered, though only three
    // places are at work.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(idle.back()->waitForConnected(3000));
    }
    const QByteArray dripped = get("/logout.aspx?sessionid=x&pad=" + QByteArray(100, 'p'));
    std::atomic<int> drippedWhole{0};
    std::vector<std::thread> drippers;
    const JoinAll joinDrippers{drippers};
    for (int i = 0; i < 4; ++i)
        drippers.emplace_back([&] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (!socket.waitForConnected(3000))
                return;
            for (char byte : dripped) {
                if (socket.state() != QAbstractSocket::ConnectedState)
                    return; // the server gave up on it
                socket.write(&byte, 1);
                socket.waitForBytesWritten(1000);
                socket.waitForReadyRead(200);
            }
            ++drippedWhole;
        });
    for (int i = 0; i < 10; ++i)
        QCOMPARE(exchange(m_port, get("/logout.aspx?sessionid=x")).received, envelope("ok", ""));

    // The server ends them itself within the head's deadline, without an answer.
    for (auto &socket : idle) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (socket->state() == QAbstractSocket::ConnectedState && elapsed.elapsed() < 15000)
            socket->waitForReadyRead(50);
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(socket->readAll(), QByteArray());
    }
    for (std::thread &dripper : drippers)
        dripper.join();
    QCOMPARE(drippedWhole.load(), 0);
}

void TestBackendHost::halfClosedClientsAreAnswered()
{
    for (int i = 0; i < 20; ++i)
        QCOMPARE(halfClosedExchange(m_port, get("/logout.aspx?sessionid=x")), envelope("ok", ""));
    const QByteArray post = "POST /logout.aspx HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                            + "\r\nContent-Length: 11\r\n\r\nsessionid=x";
    QCOMPARE(halfClosedExchange(m_port, post), envelope("ok", ""));
}

void TestBackendHost::loginsSlowedAfterFailures()
{
    const QByteArray wrong = get("/login.aspx?username=root&password=guess");
    const QByteArray invalid = envelope("fail", "Invalid username or password");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(exchange(m_port, wrong).received, invalid);
    // From the fourth failure on, each attempt for the name waits longer than the one before.
    for (const qint64 atLeastMs : {200, 450, 900}) {
        const HttpExchange attempt = exchange(m_port, wrong);
        QCOMPARE(attempt.received, invalid);
        QVERIFY2(attempt.elapsedMs >= atLeastMs, qPrintable(QString::number(attempt.elapsedMs)));
    }
    // Another name is not held back meanwhile; the right password works after its wait.
    QVERIFY(exchange(m_port, get("/login.aspx?username=service&password=mangoes")).received.contains("state=\"ok\""));
    const HttpExchange right = exchange(m_port, get("/login.aspx?username=root&password=kelp"));
    QVERIFY2(right.received.contains("state=\"ok\""), right.received.constData());
    QVERIFY2(right.elapsedMs >= 1800, qPrintable(QString::number(right.elapsedMs)));
    // The success ends the slow-down: three failures are free again, and the fourth waits.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(exchange(m_port, wrong).received, invalid);
    const HttpExchange fourth = exchange(m_port, wrong);
    QVERIFY2(fourth.elapsedMs >= 200, qPrintable(QString::number(fourth.elapsedMs)));
    QVERIFY(exchange(m_port, get("/login.aspx?username=root&password=kelp")).received.contains("state=\"ok\""));
}

void TestBackendHost::newNameGuessesSlowedBesidePoller()
{
    // Sixty clients guess with a new user name each time, as fast as they are answered, while
    // another client polls the board's state with the program's session: the poller is never
    // denied, and the guesses are checked no faster than one name's guesses would be.
    const QByteArray invalid = envelope("fail", "Invalid username or password");
    const QByteArray deny = envelope("deny", "");
    constexpr int Guessers = 60;
    constexpr int GuessesEach = 40; // a bound: the flood ends with the polls
    std::atomic<bool> guessing{true};
    std::atomic<int> checked{0};
    std::atomic<int> refused{0};
    std::atomic<int> other{0};
    std::vector<std::thread> threads;
    const JoinAll joinThreads{threads};
    QElapsedTimer clock;
    clock.start();
    for (int t = 0; t < Guessers; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; guessing && i < GuessesEach; ++i) {
                const QByteArray name = "guess" + QByteArray::number(t) + "n" + QByteArray::number(i);
                const QByteArray answer =
                    httpExchange(m_port, {get("/login.aspx?username=" + name + "&password=wrong")}, 0, 10000).received;
                if (answer == invalid)
                    ++checked;
                else if (answer == deny)
                    ++refused;
                else
                    ++other;
            }
        });
    QThread::msleep(300); // the guessers are at it
    const int polls = 40;
    int served = 0;
    QByteArrayList denials;
    for (int i = 0; i < polls; ++i) {
        const QByteArray answer = exchange(m_port, get("/jzks.json?sessionid=Qm7xRt2w&cat=jzk_state&id=1")).received;
        if (answer.contains("deny"))
            denials << answer;
        else if (answer.contains("state=\"ok\""))
            ++served;
        QThread::msleep(50);
    }
    guessing = false;
    for (std::thread &thread : threads)
        thread.join();
    const qint64 floodMs = clock.elapsed();

    qDebug("%d of %d polls served; %d guesses checked, %d refused in %lld ms (one name: %d)", served, polls,
           checked.load(), refused.load(), floodMs, sequentialChecksWithin(floodMs));
    QVERIFY2(denials.isEmpty(), denials.join('\n').constData());
    QCOMPARE(served, polls);
    QCOMPARE(other.load(), 0);
    QVERIFY(refused > 0);
    QVERIFY2(checked <= sequentialChecksWithin(floodMs) + 1,
             qPrintable(QString("%1 guesses checked in %2 ms").arg(checked).arg(floodMs)));
}

void TestBackendHost::malformedRequestFloodsLoggedCounted_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("kind"); // what every line of the kind holds

    const QByteArray jzks = "/jzks.json?sessionid=Qm7xRt2w&id=1&cat=";
    QTest::newRow("member not a number") << jzks + "jzk_password" << QByteArray(R"({"action_id": "x"})")
                                         << R"([WebServer]: request member "action_id" is not a number in)";
    QTest::newRow("member missing") << jzks + "jzk_clock" << QByteArray(R"({"year": 1})")
                                    << R"([WebServer]: request member "month" missing)";
    QTest::newRow("code not hexadecimal") << jzks + "jzk_boardusers" << QByteArray(R"({"action_id": 3, "code": "zz"})")
                                          << "[WebServer]: JZKSResp_DeviceBoardUsers: the code is not";
    QTest::newRow("position not a number") << jzks + "jzk_boardusers"
                                           << QByteArray(R"({"action_id": 100, "positions": ["x"]})")
                                           << "[WebServer]: JZKSResp_DeviceBoardUsers: a position to remove";
    QTest::newRow("firmware file not a bare name") << jzks + "jzk_upgrd&action_id=1" << QByteArray(R"({"file": "../x"})")
                                                   << "[WebServer]: firmware upload refused";
}

void TestBackendHost::malformedRequestFloodsLoggedCounted()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(QString, kind);
    // A client's flood of one malformed request: the log tells how many, in a line a period at
    // most (the host's is a second), not a line each that would push the start out of the log.
    const int flood = 60;
    const QByteArray request = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    const QPair<int, int> before = kindReported(m_host.output(), kind);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < flood; ++i)
        QVERIFY(!exchange(m_port, request).received.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(kindReported(m_host.output(), kind).second - before.second, flood, 5000);
    const int lines = kindReported(m_host.output(), kind).first - before.first;
    QVERIFY2(lines <= elapsed.elapsed() / 1000 + 2, qPrintable(QString("%1 lines for %2 requests").arg(lines).arg(flood)));
}

void TestBackendHost::storesPasswordDigests()
{
    // The seed's clear passwords were digested at the first start and the digests stored; a
    // later start leaves the file as it is, and the passwords still log in.
    const QString configPath = m_services->path(QStringLiteral("config.xml"));
    const QByteArray stored = fileBytes(configPath);
    QDomDocument document;
    QVERIFY(document.setContent(stored));
    const QMap<QString, QString> seed{{"system", "tulipbox"}, {"root", "kelp"}, {"service", "mangoes"},
                                      {"admin", "quilt"}, {"user", "brim"}};
    const QDomNodeList users = document.elementsByTagName(QStringLiteral("User"));
    QCOMPARE(users.size(), seed.size());
    for (int i = 0; i < users.size(); ++i) {
        const QDomElement user = users.at(i).toElement();
        const QString password = user.attribute(QStringLiteral("Password"));
        QVERIFY2(PasswordDigest::verify(password, seed.value(user.attribute(QStringLiteral("Username")))),
                 qPrintable(password));
    }
    for (const QString &clear : seed)
        QVERIFY(!stored.contains("\"" + clear.toUtf8() + "\""));
    QVERIFY(stored.startsWith("\xEF\xBB\xBF"));

    QVERIFY2(m_host.restart(), m_host.output().constData());
    QCOMPARE(fileBytes(configPath), stored);
    QVERIFY(exchange(m_port, get("/login.aspx?username=admin&password=quilt")).received.contains("state=\"ok\""));
}

void TestBackendHost::removesLeftoversOfKilledSaves()
{
    QVERIFY(m_host.stop());
    const QString configPath = m_services->path(QStringLiteral("config.xml"));
    const QByteArray config = fileBytes(configPath);

    // A writer killed in the middle of its save leaves its temporary file beside the file, as a
    // save does where the file system keeps it named.
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t writer = ::fork();
    QVERIFY(writer >= 0);
    if (writer == 0) {
        QTemporaryFile save(configPath + QStringLiteral(".XXXXXX"));
        save.setAutoRemove(false);
        // Naming it makes it a file of the folder at once, as where unnamed files are not kept.
        if (save.open() && !save.fileName().isEmpty() && save.write(config) == config.size() && save.flush())
            (void)!::write(ready[1], "1", 1);
        for (;;)
            ::pause();
    }
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    QDir dir(m_services->dir());
    const QStringList leftovers = dir.entryList({QStringLiteral("config.xml.*")}, QDir::Files);
    QCOMPARE(leftovers.size(), 1);
    // Files of other names stay.
    for (const char *name : {"config.xml.bak", "config.xml.notes.txt", "myconfig.xml.Ab12Cd"}) {
        QFile other(dir.filePath(QLatin1String(name)));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("kept");
    }

    QVERIFY2(m_host.start(m_services->dir(), m_port), m_host.output().constData());
    QVERIFY(!dir.exists(leftovers.constFirst()));
    QVERIFY(m_host.output().contains("Removed " + leftovers.constFirst().toUtf8() + ", left by an interrupted save"));
    for (const char *name : {"config.xml.bak", "config.xml.notes.txt", "myconfig.xml.Ab12Cd"})
        QVERIFY(QFile::remove(dir.filePath(QLatin1String(name))));
    QCOMPARE(fileBytes(configPath), config);
}

void TestBackendHost::stopsOnSigterm()
{
    // A clean exit with code 0.
    QVERIFY(m_host.stop());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(!late.waitForConnected(1000));
}

QTEST_GUILESS_MAIN(TestBackendHost)
#include "tst_backendhost.moc"
