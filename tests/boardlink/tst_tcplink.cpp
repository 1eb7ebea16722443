/*
 * Runs NetListener and its TcpClient against a QTcpServer on the loopback address. The tests
 * follow the connection through its states: no attempt without parameters, repeated attempts while
 * refused, and a new connection after a loss. The last one sends bytes both ways, with the write
 * requested from another thread. The waits keep the event loop running, which client and server
 * both need to make progress.
 */
#include "netlistener.h"
#include "tcpclient.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <thread>

namespace {

// A loopback port that nothing listens on now (the server that found it is closed again).
quint16 unusedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. It is released when probe goes out of scope, so
    // connections to it are refused until a test listens there.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestTcpLink : public QObject
{
    Q_OBJECT

private slots:
    void missingParametersMakeNoAttempt_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("port -1") << "127.0.0.1" << -1;
        QTest::newRow("no host") << "" << 2000;
    }

    void missingParametersMakeNoAttempt()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QTest::ignoreMessage(QtWarningMsg, "[TcpClient]: Server parameters not initialized!");
        NetListener link(host, port, -1, nullptr, 20);
        // Keeps the event loop running for a while, so an attempt that had been scheduled would
        // show up in the checks below.
        QTest::qWait(60);
        QVERIFY(!link.isConnected());
        QVERIFY(!link.client()->isReconnecting());
        QCOMPARE(link.Write("x"), -1LL);
    }

    void retriesUntilTheBoardAccepts()
    {
        const quint16 port = unusedPort();
        NetListener link("127.0.0.1", port, -1, nullptr, 30);
        QSignalSpy errors(link.client(), &TcpClient::connectToServerError);
        QSignalSpy connected(link.client(), &TcpClient::connected);
        // The second error shows that a failed attempt leads to another one.
        QTRY_VERIFY_WITH_TIMEOUT(errors.size() >= 2, 5000); // refused, then refused again
        QVERIFY(link.client()->isReconnecting());

        QTcpServer server;
        // Has to be the port the link is already trying, as the link is not told of a new one.
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 5000);
        QCOMPARE(connected.size(), 1);
        QVERIFY(!link.client()->isReconnecting());
    }

    void lossStartsOneTimerAndReconnects()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        NetListener link("127.0.0.1", server.serverPort(), -1, nullptr, 40);
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
        QTcpSocket *peer = server.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 5000);

        QSignalSpy disconnected(link.client(), &TcpClient::disconnected);
        QTest::ignoreMessage(QtWarningMsg, "[NetListener]: DISCONNECTED");
        peer->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 5000);
        QVERIFY(link.client()->isReconnecting());
        // The first connection was already taken from the queue, so one pending now is the
        // reconnection.
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 5000);
        QVERIFY(!link.client()->isReconnecting());
    }

    void bytesBothWays()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        NetListener link("127.0.0.1", server.serverPort());
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
        QTcpSocket *peer = server.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 5000);

        // A write requested from another thread is carried out in the socket's thread.
        std::thread([&link] { emit link.writeRequest("frame"); }).join();
        QTRY_COMPARE_WITH_TIMEOUT(peer->bytesAvailable(), qint64(5), 5000);
        QCOMPARE(peer->readAll(), QByteArray("frame"));

        // TCP keeps no boundaries between writes: "ab" and "cd" may arrive together or apart, so
        // only the joined bytes are compared.
        QByteArray all;
        connect(&link, &NetListener::dataReady, this, [&all](const QByteArray &data) { all += data; });
        peer->write("ab");
        peer->write("cd");
        QTRY_COMPARE_WITH_TIMEOUT(all, QByteArray("abcd"), 5000);
    }
};

QTEST_GUILESS_MAIN(TestTcpLink)
#include "tst_tcplink.moc"
