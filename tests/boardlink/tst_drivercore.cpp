/*
 * Runs the JZKDriver against a scripted peer, over a local TCP connection or a pseudo-terminal
 * pair, and checks framing, retries, time-outs, refusals, stopping, reconnecting and the masking
 * of traces. A Rig holds the settings, the link, the peer and the driver; a test sets the peer's
 * script, calls start() and then sends requests from another thread. The main thread must keep its
 * event loop turning meanwhile, because the sockets, the board port and the peer live on it. What
 * the peer received is as much a part of the checks as the answer the driver returns.
 */
#include "tst_drivercore_peer.h"

#include "debugflags.h"
#include "jzkdriver.h"
#include "shareddata.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Lets the tests write frames as spaced byte pairs.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// One driver over one link type against a scripted peer, with its own settings.
struct Rig
{
    // The order of the members matters. The scope points to data and the pty uses the folder, so
    // both come later than what they need. Destruction runs backwards, so the driver goes first,
    // while its peer, link and settings still exist.
    SharedData data;
    SharedData::Scope scope{&data};
    QTemporaryDir dir;
    QTcpServer server;
    PtyPair pty{dir.path()};
    QSerialPort boardPort;
    // The accepted sockets belong to the server. The list shows how often the driver has connected
    // and lets a test close a connection from the peer's side.
    QList<QTcpSocket *> connections;
    ScriptedPeer peer;
    std::unique_ptr<JZKDriver> driver;

    // Time-outs matter only where the peer stays silent; answered exchanges end at the answer.
    explicit Rig(quint8 retries = 2, quint8 mainRetries = 3, int timeout = 1000)
    {
        // The settings are filled in before start() creates the driver. Both time-outs get the
        // same value, so a test behaves alike over net and serial.
        data.jzkRetries = retries;
        data.jzkMainRetries = mainRetries;
        data.jzkTimeout = timeout;
        data.jzkTimeoutNet = timeout;
    }

    // Brings up the peer's end first, then creates the driver and waits until the link is up.
    // Returns false if any step fails, if the link is not up within 5 s, or if the link type is
    // unknown.
    bool start(const QString &link, JZKLinkOptions options = JZKLinkOptions())
    {
        data.setDriverType(link);
        if (link == QLatin1String("net")) {
            // Port 0 lets the system choose a free port, which is read back below for the driver's
            // settings; parallel test runs do not collide.
            if (!server.listen(QHostAddress::LocalHost, 0))
                return false;
            // Stays connected for the server's lifetime, so a reconnecting driver gets a new
            // socket with the same peer attached. It captures the Rig by address, so a Rig must
            // stay where it was built.
            QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
                QTcpSocket *socket = server.nextPendingConnection();
                connections.append(socket);
                peer.attach(socket);
            });
            data.setNetAddress(QStringLiteral("127.0.0.1"));
            data.setNetPort(server.serverPort());
        } else if (link == QLatin1String("serial")) {
            // The board's end has to be open before the driver starts, otherwise early requests
            // would find nobody to answer them.
            if (!pty.start() || !openBoardPort())
                return false;
            data.setSerialPort(pty.hostPath);
            options.extraSerialPorts = QStringList{pty.hostPath};
        }
        // Created for an unsupported type as well, so that a test can check how such a driver
        // treats requests.
        driver = JZKDriver::create(true, options);
        if (link != QLatin1String("net") && link != QLatin1String("serial"))
            return false;
        // qWait() runs the event loop, which the server needs to accept the connection. A plain
        // sleep here would block the very link being waited for.
        QDeadlineTimer deadline(5000);
        while (!driver->isLinkUp() && !deadline.hasExpired())
            QTest::qWait(5);
        return driver->isLinkUp();
    }

    // Also called after the pty has been restarted, hence the path is read again and the port
    // attached to the peer anew.
    bool openBoardPort()
    {
        boardPort.setPortName(pty.boardPath);
        if (!boardPort.open(QIODevice::ReadWrite))
            return false;
        peer.attach(&boardPort);
        return true;
    }

    // Waits until at least count requests have arrived, but succeeds only on exactly count, so a
    // surplus request that is already there fails the caller. The event loop has to run for the
    // peer to receive anything.
    bool waitForRequests(int count, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (peer.requests.size() < count && !deadline.hasExpired())
            QTest::qWait(5);
        return peer.requests.size() == count;
    }
};

// Shared by the _data functions of the tests that must hold for both link types.
void addLinkRows()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("net") << QStringLiteral("net");
    QTest::newRow("serial") << QStringLiteral("serial");
}

QtMessageHandler previousHandler = nullptr;
// Null while nothing is being captured; messages are then only passed on.
QStringList *capturedMessages = nullptr;
std::mutex capturedLock; // messages come from the request thread and the main thread

// The lock covers only the list. It is released before the message is forwarded, because the mutex
// is not recursive and a handler that logged in turn would block on it.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        std::lock_guard<std::mutex> locker(capturedLock);
        if (capturedMessages)
            capturedMessages->append(message);
    }
    previousHandler(type, context, message);
}

} // namespace

// Each test builds its own Rig, so settings, script and connection never carry over from one row
// to the next.
class TestDriverCore : public QObject
{
    Q_OBJECT

private slots:
    void cutFrames_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QByteArray>("left");
        // A frame runs from the start marker C2 to the end marker C3. The two samples carry
        // different sequence numbers, 00 and 01, so a mix-up or a wrong order would show.
        const QByteArray a = hex("C2 A0 00 13 05 00 01 00 47 03 02 03 00 B0 48 C3");
        const QByteArray b = hex("C2 A0 00 13 05 00 01 01 46 03 02 03 00 B1 D8 C3");
        QTest::newRow("one frame") << a << QList<QByteArray>{a} << QByteArray();
        // The C3 inside the garbage stands before any start marker and must not end a frame.
        QTest::newRow("garbage, then two glued frames") << hex("00 C3 11") + a + b
                                                         << QList<QByteArray>{a, b} << QByteArray();
        // The five bytes of the second frame stay in the buffer, waiting for the rest to arrive.
        QTest::newRow("partial frame kept") << a + b.left(5) << QList<QByteArray>{a} << b.left(5);
        QTest::newRow("no start marker empties") << hex("01 02 C3 04") << QList<QByteArray>() << QByteArray();
        // A second C2 before an end marker means that the first frame was cut off: its six bytes
        // are dropped and cutting starts again at the new marker.
        QTest::newRow("torn frame, then a whole one") << a.left(6) + b << QList<QByteArray>{b} << QByteArray();
        QTest::newRow("torn frame, then a partial one") << a.left(6) + b.left(4)
                                                         << QList<QByteArray>() << b.left(4);
        QTest::newRow("garbage between frames") << a + hex("55 66") + b << QList<QByteArray>{a, b} << QByteArray();
        // One start marker and MaxWireFrameSize more bytes without an end cannot become a frame.
        // Dropping them keeps the buffer from growing without limit on a noisy line.
        QTest::newRow("unfinished frame longer than any frame")
                << QByteArray(1, char(0xC2)) + QByteArray(JZKDriver::MaxWireFrameSize, 'x')
                << QList<QByteArray>() << QByteArray();
    }

    void cutFrames()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QByteArray, left);
        QByteArray buffer = input;
        // cutFrames() returns the complete frames and leaves in the buffer only what may still
        // become one, so both have to be checked.
        QCOMPARE(JZKDriver::cutFrames(buffer), frames);
        QCOMPARE(buffer.toHex(' '), left.toHex(' '));
    }

    void cutFramesAcrossChunks()
    {
        const QByteArray a = hex("C2 A0 00 13 05 00 01 00 47 03 02 03 00 B0 48 C3");
        QByteArray buffer;
        // One byte at a time: the first 15 of the 16 bytes must yield nothing and still be kept,
        // or the last byte could not complete the frame.
        for (int i = 0; i < a.size() - 1; ++i) {
            buffer.append(a.at(i));
            QVERIFY(JZKDriver::cutFrames(buffer).isEmpty());
        }
        buffer.append(a.back());
        QCOMPARE(JZKDriver::cutFrames(buffer), QList<QByteArray>{a});
    }

    void answeredExchange_data() { addLinkRows(); }
    void answeredExchange()
    {
        QFETCH(QString, link);
        Rig rig;
        QVERIFY(rig.start(link));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        // The request goes out from another thread, because sendPacket() refuses to run on the
        // driver's own thread and the peer needs the main thread's event loop to answer.
        const auto answer = exchangeInThread(*rig.driver, request);
        QVERIFY(answer);
        // sendPacket() renumbers the caller's packet when it starts a new cycle, so the answer is
        // compared with the request as it stands after the call.
        QCOMPARE(answer->sequence(), request.sequence());
        QCOMPARE(answer->CommandAt(0), hex("03 00"));
        QCOMPARE(rig.peer.rawFrames.size(), 1);
        // Compares the bytes on the wire, not just the decoded packet, with the frame the request
        // builds.
        QCOMPARE(rig.peer.rawFrames.first(), request.toFrame());
    }

    void answerShapes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shape");
        for (const char *link : {"net", "serial"}) {
            for (const char *shape : {"split", "glued behind a stranger", "behind garbage and a torn frame"})
                QTest::addRow("%s, %s", link, shape) << QString(link) << QString(shape);
        }
    }

    void answerShapes()
    {
        QFETCH(QString, link);
        QFETCH(QString, shape);
        // One cycle of one attempt: an answer lost in cutting or matching cannot be rescued by a
        // retry.
        Rig rig(1, 1, 1000);
        rig.peer.script = [shape](const JZKPacket &request, int) {
            const QByteArray answer = ScriptedPeer::answerTo(request, -1, hex("AA"));
            // A well-formed answer to some other request. The sum is taken modulo 255 and never
            // equals the request's own number: 250 gives 257 % 255 = 2.
            const QByteArray stranger = ScriptedPeer::answerTo(request, (request.sequence() + 7) % 255);
            // Three pieces of one frame, the first only three bytes long, which the driver has to
            // join.
            if (shape == "split")
                return QList<QByteArray>{answer.left(3), answer.mid(3, 6), answer.mid(9)};
            if (shape == "glued behind a stranger")
                return QList<QByteArray>{stranger + answer};
            // A stray end marker and the first seven bytes of the answer come in front of the
            // whole answer; the driver has to discard both and still find the frame.
            return QList<QByteArray>{hex("00 11 C3") + answer.left(7), answer};
        };
        QVERIFY(rig.start(link));
        JZKPacket request(0x0001);
        request.addStatusRequest(1);
        const auto answer = exchangeInThread(*rig.driver, request);
        QVERIFY(answer);
        QCOMPARE(answer->sequence(), request.sequence());
        QCOMPARE(answer->CommandAt(0), hex("03 00 AA"));
        QCOMPARE(rig.peer.requests.size(), 1); // taken at the first attempt
    }

    void retriesThenRenumberedCycle_data() { addLinkRows(); }
    void retriesThenRenumberedCycle()
    {
        QFETCH(QString, link);
        // Two attempts per cycle, up to three cycles, 40 ms each. The short time-out keeps the
        // silent first cycle brief.
        Rig rig(2, 3, 40);
        // Silent for the whole first cycle (two attempts), answers the first of the second.
        rig.peer.script = [](const JZKPacket &request, int index) {
            return index < 2 ? QList<QByteArray>() : QList<QByteArray>{ScriptedPeer::answerTo(request)};
        };
        QVERIFY(rig.start(link));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        // Saved now, because the packet itself carries the new number after the call.
        const quint8 first = request.sequence();
        const auto answer = exchangeInThread(*rig.driver, request);
        QVERIFY(answer);
        // A slow machine may see a further retry of the renumbered request; never an old number.
        QVERIFY(rig.peer.requests.size() >= 3);
        QCOMPARE(rig.peer.requests.at(0).sequence(), first);
        QCOMPARE(rig.peer.requests.at(1).sequence(), first);
        // Retries within a cycle repeat the number; a new cycle takes another, which is how late
        // answers to the old one can be told apart.
        QVERIFY(rig.peer.requests.at(2).sequence() != first);
        QCOMPARE(answer->sequence(), request.sequence());
    }

    void lateAnswerWithOldSequenceDropped_data() { addLinkRows(); }
    void lateAnswerWithOldSequenceDropped()
    {
        QFETCH(QString, link);
        Rig rig(2, 3, 60);
        // Filled in by the script on the main thread, so that the late answer can carry the number
        // of the first cycle.
        quint8 first = 0;
        // First cycle unanswered; the second cycle's first attempt gets the first cycle's
        // late answer (old number), its retry the right one.
        rig.peer.script = [&first](const JZKPacket &request, int index) {
            if (index == 0)
                first = request.sequence();
            if (index < 2)
                return QList<QByteArray>();
            // The extra byte 0D marks the late answer. Had the driver accepted it, the command
            // would read 03 00 0D instead of the 03 00 checked at the end.
            if (index == 2)
                return QList<QByteArray>{ScriptedPeer::answerTo(request, first, hex("0D"))};
            return QList<QByteArray>{ScriptedPeer::answerTo(request)};
        };
        QVERIFY(rig.start(link));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        const auto answer = exchangeInThread(*rig.driver, request);
        QVERIFY(answer);
        // Two attempts of the first cycle, the one answered with the old number and at least one
        // retry; a slow machine may add more.
        QVERIFY(rig.peer.requests.size() >= 4);
        QCOMPARE(answer->sequence(), request.sequence());
        QVERIFY(answer->sequence() != first);
        QCOMPARE(answer->CommandAt(0), hex("03 00"));
    }

    void unansweredRequestTimesOut_data() { addLinkRows(); }
    void unansweredRequestTimesOut()
    {
        QFETCH(QString, link);
        Rig rig(2, 2, 30);
        rig.peer.script = [](const JZKPacket &, int) { return QList<QByteArray>(); };
        QVERIFY(rig.start(link));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        QVERIFY(!exchangeInThread(*rig.driver, request));
        // The exchange can end before the peer has read the last attempt, so the requests are
        // waited for rather than counted at once.
        QVERIFY(rig.waitForRequests(4));
        // Longer than one 30 ms time-out, so a fifth attempt would have time to show up.
        QTest::qWait(50);
        QCOMPARE(rig.peer.requests.size(), 4); // 2 cycles of 2 attempts, nothing more
    }

    void negativeTimeoutSettingStaysBounded()
    {
        Rig rig(2, 1, -5);
        rig.peer.script = [](const JZKPacket &, int) { return QList<QByteArray>(); };
        QVERIFY(rig.start("net"));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        QVERIFY(!exchangeInThread(*rig.driver, request)); // returns instead of waiting forever
        // The negative time-out does not suppress sending: one cycle with both of its attempts
        // still reaches the peer.
        QVERIFY(rig.waitForRequests(2));
    }

    // Either setting alone at zero must stop all sending: cycles without attempts, or attempts
    // without a cycle to run in.
    void zeroRetrySettings_data()
    {
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("mainRetries");
        QTest::newRow("no cycles") << 2 << 0;
        QTest::newRow("no attempts") << 0 << 3;
    }

    void zeroRetrySettings()
    {
        QFETCH(int, retries);
        QFETCH(int, mainRetries);
        Rig rig(quint8(retries), quint8(mainRetries), 30);
        QVERIFY(rig.start("net"));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        const quint8 first = request.sequence();
        QVERIFY(!exchangeInThread(*rig.driver, request));
        // Gives a request that was sent after all the time to reach the peer; without the wait the
        // empty list would prove little.
        QTest::qWait(30);
        QVERIFY(rig.peer.requests.isEmpty());
        // Each cycle renumbers even when it sends nothing.
        QCOMPARE(request.sequence() != first, mainRetries > 0);
    }

    void refusedWithoutSending_data()
    {
        QTest::addColumn<bool>("onDriverThread");
        QTest::addColumn<int>("payload");
        QTest::addColumn<QString>("message");
        // The payload is short here, so the calling thread is the only reason for the refusal; in
        // the other row it is the length alone.
        QTest::newRow("call on the driver's thread") << true << 2 << "refused on the driver's thread";
        // 60 09, a length word and 252 data bytes: a command of 256 bytes.
        QTest::newRow("request too long for one frame") << false << 252 << "too long for one frame";
    }

    void refusedWithoutSending()
    {
        QFETCH(bool, onDriverThread);
        QFETCH(int, payload);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.start("net"));
        JZKPacket request(0x0001);
        request.addFileWrite(QByteArray(payload, 'x'));
        // Registered before the call, since the message is logged during it. The pattern matches
        // any part of the text.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
        // The driver was created on the main thread, so the direct call runs on the driver's
        // thread, while the other one comes from a thread of its own.
        QVERIFY(!(onDriverThread ? rig.driver->sendPacket(1, request, -1)
                                 : exchangeInThread(*rig.driver, request)));
        QTest::qWait(30);
        QVERIFY(rig.peer.requests.isEmpty());
    }

    void unsupportedDriverType()
    {
        Rig rig;
        // The warning comes while start() creates the driver, so it has to be expected beforehand.
        // The driver still exists afterwards and turns down requests as not connected.
        QTest::ignoreMessage(QtWarningMsg, "[JZKDriver]: constructor: Driver bt not supported!");
        QVERIFY(!rig.start("bt"));
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        QTest::ignoreMessage(QtWarningMsg, "[JZKDriver]: <==============> sendPacket: driver NOT CONNECTED!");
        QVERIFY(!exchangeInThread(*rig.driver, request));
    }

    void waitForSendLockIsBounded()
    {
        Rig rig(1, 1, 400);
        rig.peer.script = [](const JZKPacket &, int) { return QList<QByteArray>(); };
        QVERIFY(rig.start("net"));
        JZKPacket slow(0x0001);
        slow.addStatusRequest(0);
        // Declared before the thread that sets it, so it is still there when the thread is joined
        // at the end of the test.
        std::atomic<bool> slowDone{false};
        // A failed QVERIFY returns from the test at once, and destroying a std::thread that is
        // still joinable terminates the program. Joining in the destructor covers each of those
        // exits.
        struct Joined : std::thread
        {
            using std::thread::thread;
            ~Joined()
            {
                if (joinable())
                    join();
            }
        } slowThread([&] {
            // Started on a thread of the test's own, so that the test can go on while this
            // exchange waits its 400 ms for an answer.
            rig.driver->sendPacket(1, slow, 400);
            slowDone = true;
        });
        QVERIFY(rig.waitForRequests(1)); // the slow exchange holds the link now

        // Budget of 1 x (20 + 2) + 20 ms; doubled, it runs out long before the slow one ends.
        JZKPacket quick(0x0001);
        // In numbers: 1 x 22 + 20 is 42 ms, doubled 84 ms, against the 400 ms for which the slow
        // exchange holds the link.
        quick.addStatusRequest(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("link busy, request to device 1 given up"));
        QVERIFY(!exchangeInThread(*rig.driver, quick, 20));
        // Shows that the quick request gave up while the link was still taken, and not because the
        // slow exchange had ended.
        QVERIFY(!slowDone);
        slowThread.join();
        QCOMPARE(rig.peer.requests.size(), 1);
    }

    void stoppingEndsWaitingExchanges()
    {
        // Left alone, the first exchange would wait 10 s for its answer and the second as long
        // for the send lock, then as long again for its own answer.
        Rig rig(1, 1, 10000);
        rig.peer.script = [](const JZKPacket &, int) { return QList<QByteArray>(); };
        QVERIFY(rig.start("net"));
        // One waiting caller. The thread writes answered before the atomic done, so the test may
        // read answered once it has seen done set.
        struct Exchange
        {
            JZKPacket request{0x0001};
            std::atomic<bool> done{false};
            bool answered = false;
        } waiting[2];
        std::vector<std::thread> threads;
        // Joins the threads however the test ends. Declared after the vector and the exchanges, it
        // is destroyed before them, so no thread outlives what it refers to.
        struct Joiner
        {
            std::vector<std::thread> &threads;
            ~Joiner()
            {
                for (std::thread &t : threads)
                    t.join();
            }
        } joiner{threads};
        for (Exchange &exchange : waiting) {
            exchange.request.addStatusRequest(0);
            threads.emplace_back([&rig, &exchange] {
                exchange.answered = rig.driver->sendPacket(1, exchange.request) != nullptr;
                exchange.done = true;
            });
            // In the second round the one request is already there, so this passes at once and
            // confirms that the second exchange has sent nothing.
            QVERIFY(rig.waitForRequests(1)); // the first holds the link, the second waits for it
        }

        const QRegularExpression notSent("driver stopping, request to device 1 not sent");
        // Expected once, for the exchange that never got to send; the first one has already sent
        // its request and just ends without an answer.
        QTest::ignoreMessage(QtWarningMsg, notSent);
        rig.driver->setStopping(true);
        // 2.5 s is far below the 10 s time-out, so ending within it can only be the effect of
        // setStopping().
        QTRY_VERIFY_WITH_TIMEOUT(waiting[0].done && waiting[1].done, 2500);
        QVERIFY(!waiting[0].answered);
        QVERIFY(!waiting[1].answered);

        JZKPacket late(0x0001);
        late.addStatusRequest(1);
        // A request that begins while the driver is stopping is refused with the same warning.
        QTest::ignoreMessage(QtWarningMsg, notSent);
        QVERIFY(!exchangeInThread(*rig.driver, late));

        // Cleared, the driver sends again.
        rig.driver->setStopping(false);
        // The peer stays silent, so there is no answer even now. That the driver sends again shows
        // in the second request reaching the peer.
        QVERIFY(!exchangeInThread(*rig.driver, late, 20));
        QVERIFY(rig.waitForRequests(2));
    }

    void reconnectsAfterPeerCloses()
    {
        Rig rig;
        JZKLinkOptions options;
        // A short interval, so that the reconnect falls well within the 5 s allowed below.
        options.reconnectIntervalMs = 50;
        QVERIFY(rig.start("net", options));
        QCOMPARE(rig.connections.size(), 1);
        // Closes the connection from the peer's side; the driver has to notice and come back
        // without being told.
        rig.connections.first()->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.driver->isLinkUp(), 5000);
        // The second connection is accepted by the handler set up in Rig::start(), which also
        // attaches the peer to it, so the exchange at the end can be answered.
        QTRY_COMPARE_WITH_TIMEOUT(rig.connections.size(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.driver->isLinkUp(), 5000);
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        QVERIFY(exchangeInThread(*rig.driver, request));
    }

    void serialPortRemovedAndBack()
    {
        Rig rig;
        JZKLinkOptions options;
        // The watch on the port has to notice both the removal and the return, so it runs every 30
        // ms here.
        options.serialWatchIntervalMs = 30;
        QVERIFY(rig.start("serial", options));
        // Closes the board's end before the pty behind it is stopped, as openBoardPort() will open
        // the same port object again.
        rig.boardPort.close();
        rig.pty.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.driver->isLinkUp(), 5000);
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        QTest::ignoreMessage(QtWarningMsg, "[JZKDriver]: <==============> sendPacket: driver NOT CONNECTED!");
        QVERIFY(!exchangeInThread(*rig.driver, request));

        // The pty comes first, because openBoardPort() takes the path from it. The driver then
        // finds the port by itself; nothing restarts it.
        QVERIFY(rig.pty.start());
        QVERIFY(rig.openBoardPort());
        QTRY_VERIFY_WITH_TIMEOUT(rig.driver->isLinkUp(), 5000);
        QVERIFY(exchangeInThread(*rig.driver, request));
    }

    void tracesMaskSecrets()
    {
        Rig rig;
        // The board's answer carries the password 0x1234 back.
        rig.peer.script = [](const JZKPacket &request, int) {
            return QList<QByteArray>{ScriptedPeer::answerTo(request, -1, hex("01 12 34"))};
        };
        QVERIFY(rig.start("net"));
        QStringList messages;
        // The list is in place before the handler that fills it, and both come after start(), so
        // the messages of connecting are not captured.
        capturedMessages = &messages;
        previousHandler = qInstallMessageHandler(captureMessage);
        serialDebug = true;
        JZKPacket request(0x0001);
        request.addPasswordSet(1, 0x1234);
        const auto answer = exchangeInThread(*rig.driver, request);
        // Everything global is put back before the first check: a failing QVERIFY returns at once
        // and would leave capturedMessages pointing to a list that no longer exists.
        serialDebug = false;
        qInstallMessageHandler(previousHandler);
        {
            // The request thread may log as well, so the pointer is cleared under the lock that
            // captureMessage() takes before using it.
            std::lock_guard<std::mutex> locker(capturedLock);
            capturedMessages = nullptr;
        }
        QVERIFY(answer);
        // One trace for each direction shows that tracing was on; without them the search below
        // would pass on an empty list.
        QVERIFY(messages.filter("SEND").size() == 1);
        QVERIFY(messages.filter("frame RECEIVED").size() == 1);
        for (const QString &message : messages)
            QVERIFY2(!message.contains("1234"), qPrintable(message));
    }
};

// The tests need an event loop for sockets, serial ports and timers, but no display, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDriverCore)
#include "tst_drivercore.moc"
