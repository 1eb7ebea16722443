// Frame encoding and decoding, the frame cutter, and one request-answer exchange over
// loopback TCP against a peer that answers at once.
#include "jzkdriver.h"
#include "jzkpacket.h"
#include "shareddata.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "quietbenchmain.h"

namespace {

JZKPacket usersPageAnswer()
{
    JZKPacket answer(0x1305);
    QByteArray page = QByteArray::fromHex("07000a");
    for (int i = 0; i < 15; ++i)
        page += QByteArray::fromHex("0010000102045566c2c3db8899aabbcc"); // escapes on the wire
    // Three leading bytes and 15 records of 16 make 243, so the cut to 240 leaves the last record
    // three bytes short.
    answer.appendCommand(page.left(240));
    return answer;
}

void BM_EncodeStatusRequest(benchmark::State &state)
{
    for (auto _ : state) {
        JZKPacket request(0x0001);
        request.addStatusRequest(1);
        benchmark::DoNotOptimize(request.toFrame());
    }
}
BENCHMARK(BM_EncodeStatusRequest);

void BM_EncodeEightRegisterWrites(benchmark::State &state)
{
    for (auto _ : state) {
        JZKPacket request(0x0001);
        for (int i = 0; i < 8; ++i)
            request.addRegisterWrite(quint16(0x0100 + i), 1000u + i, 2);
        benchmark::DoNotOptimize(request.toFrame());
    }
}
BENCHMARK(BM_EncodeEightRegisterWrites);

void BM_DecodeStatusAnswer(benchmark::State &state)
{
    JZKPacket answer(0x1305);
    answer.appendCommand(QByteArray::fromHex("0300010700"));
    const QByteArray frame = answer.toFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(JZKPacket(frame).commandCount());
}
BENCHMARK(BM_DecodeStatusAnswer);

void BM_DecodeUsersPageWithEscapes(benchmark::State &state)
{
    const QByteArray frame = usersPageAnswer().toFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(JZKPacket(frame).commandCount());
    state.SetBytesProcessed(int64_t(state.iterations()) * frame.size());
}
BENCHMARK(BM_DecodeUsersPageWithEscapes);

void BM_CutTenGluedFrames(benchmark::State &state)
{
    QByteArray stream;
    for (int i = 0; i < 10; ++i) {
        JZKPacket answer(0x1305);
        answer.appendCommand(QByteArray::fromHex("0300010700"));
        stream += answer.toFrame();
    }
    for (auto _ : state) {
        // Cutting takes the frames out of the buffer, so each pass needs its own copy of the ten;
        // QByteArray shares the data until one side changes it.
        QByteArray buffer = stream;
        benchmark::DoNotOptimize(JZKDriver::cutFrames(buffer));
    }
}
BENCHMARK(BM_CutTenGluedFrames);

// The driver and the peer live in a thread of their own (as the driver lives in the main
// thread of the program); the benchmark thread is the request thread.
class LoopbackRig
{
public:
    // Settings come first, then the thread, the server and last the driver, which is created only
    // once the server's real port is in the shared settings. The constructor returns with the link
    // up, so connecting is not counted in the first exchange.
    LoopbackRig()
    {
        m_data.jzkRetries = 2;
        m_data.jzkMainRetries = 3;
        m_data.jzkTimeoutNet = 1000;
        m_data.setDriverType(QStringLiteral("net"));
        m_data.setNetAddress(QStringLiteral("127.0.0.1"));
        m_context.moveToThread(&m_thread);
        m_thread.start();
        runInLinkThread([this] {
            // Created inside the link thread so that it belongs to that thread and its signals are
            // handled there. Port 0 lets the system pick a free port, which is read back below.
            m_server = new QTcpServer;
            m_server->listen(QHostAddress::LocalHost, 0);
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                QTcpSocket *socket = m_server->nextPendingConnection();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // TCP may split or join frames, so bytes are gathered here and whatever
                    // cutFrames leaves waits for the next read.
                    m_peerBuffer.append(socket->readAll());
                    for (const QByteArray &frame : JZKDriver::cutFrames(m_peerBuffer)) {
                        const JZKPacket request(frame);
                        JZKPacket answer(request.source());
                        answer.setSequence(request.sequence());
                        answer.appendCommand(QByteArray::fromHex("030000" "0102"));
                        socket->write(answer.toFrame());
                    }
                });
            });
            m_data.setNetPort(m_server->serverPort());
            // Released from its owning pointer because it has to be deleted in the link thread,
            // which the destructor sees to.
            m_driver = JZKDriver::create(true).release();
        });
        while (!m_driver->isLinkUp())
            QThread::msleep(5);
    }

    ~LoopbackRig()
    {
        // Both objects are deleted in their own thread while its event loop still runs; the call
        // blocks, so quitting cannot overtake it.
        runInLinkThread([this] {
            delete m_driver;
            delete m_server;
        });
        m_thread.quit();
        m_thread.wait();
    }

    JZKDriver &driver() { return *m_driver; }

private:
    template<typename F>
    void runInLinkThread(F f)
    {
        // Blocks until f has run in the link thread, so f may use the caller's locals; called from
        // that thread itself it would deadlock.
        QMetaObject::invokeMethod(&m_context, f, Qt::BlockingQueuedConnection);
    }

    SharedData m_data;
    SharedData::Scope m_scope{&m_data};
    QThread m_thread;
    QObject m_context;
    QTcpServer *m_server = nullptr;
    QByteArray m_peerBuffer;
    JZKDriver *m_driver = nullptr;
};

void BM_ExchangeOverLoopbackTcp(benchmark::State &state)
{
    LoopbackRig rig;
    for (auto _ : state) {
        JZKPacket request(0x0001);
        request.addStatusRequest(0);
        if (!rig.driver().sendPacket(1, request)) {
            state.SkipWithError("no answer");
            break;
        }
    }
}
// The calling thread mostly waits while the link thread works, so its processor time would
// understate an exchange; wall time is used instead.
BENCHMARK(BM_ExchangeOverLoopbackTcp)->UseRealTime();

} // namespace

JZK_QUIET_BENCHMARK_MAIN()
