// Firmware upload throughput, in pieces per second: a whole upload (open, every
// 128-byte piece, close) from the upload thread through the driver to the board
// simulator, over a loopback TCP connection without any added delay. The main
// thread serves the link while the upload runs, as in the program.
//
// After the runs the wire limit of one piece exchange on a serial line (8N1) is
// printed for comparison, computed from the frame sizes.
#include "boardsimprocess.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkpacket.h"
#include "jzkupload.h"
#include "servicesharness.h"
#include "tst_upload_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const int DeviceId = 1;
const quint8 Installer = 0x01;

QSharedPointer<JZKDriver> g_driver;
QTemporaryDir *g_firmwareDir = nullptr;

void BM_UploadFile(benchmark::State &state)
{
    const int pieces = int(state.range(0));
    const QString name = QStringLiteral("bench-%1.upd").arg(pieces);
    const QByteArray file =
        TestUpd::build(TestUpd::payload(pieces * JZKFirmware::PieceSize - JZKFirmware::HeaderSize));
    if (!TestUpd::write(g_firmwareDir->filePath(name), file)) {
        state.SkipWithError("cannot write the firmware file");
        return;
    }
    JZKUpload upload(name, g_driver, DeviceId);
    upload.setUserLevel(Installer);
    int failures = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&upload, &QThread::finished, &loop, &QEventLoop::quit);
        upload.start();
        loop.exec();
        upload.wait();
        if (upload.state() != JZKUpload::UPGRADE_STATUS_COMPLETE)
            ++failures;
    }
    state.SetItemsProcessed(state.iterations() * pieces);
    state.SetBytesProcessed(state.iterations() * file.size());
    state.counters["failures"] = failures;
}
BENCHMARK(BM_UploadFile)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bytes on the wire of one piece exchange: the request with a full piece and the
// board's four-byte answer, unstuffed (random data adds about 1% escapes).
void printWireLimit()
{
    JZKPacket request(quint16(0x0101));
    request.addFileWrite(QByteArray(JZKFirmware::PieceSize, 'x'));
    const int requestBytes = request.toFrame().size();
    const int answerBytes = JZKPacket::EmptyFrameSize + 1 + 4; // 60 00 09 <service status>
    const int exchange = requestBytes + answerBytes;
    std::printf("\nwire limit of one %d-byte piece exchange: %d + %d = %d bytes, 10 bits each\n",
                JZKFirmware::PieceSize, requestBytes, answerBytes, exchange);
    for (int baud : {38400, 115200}) {
        const double perSecond = baud / 10.0 / exchange;
        std::printf("  %6d baud: %.1f pieces/s (%.0f bytes of firmware/s)\n", baud, perSecond,
                    perSecond * JZKFirmware::PieceSize);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    BoardSimProcess sim;
    if (!sim.start({"1:kora1:1,firmware=1.9.0"})) {
        std::fprintf(stderr, "bench_upload: the board simulator did not start\n");
        return 1;
    }
    ServicesHarness services;
    if (!services.start(freeLoopbackPort(), sim.tcpPort())) {
        std::fprintf(stderr, "bench_upload: the services did not start\n");
        return 1;
    }
    QTemporaryDir firmwareDir;
    g_firmwareDir = &firmwareDir;
    services.data().setUpgradePath(firmwareDir.path());
    // Quiet: the per-piece debug lines would measure the console.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    g_driver = QSharedPointer<JZKDriver>(JZKDriver::create(true).release(), &QObject::deleteLater);
    g_driver->addDevice(DeviceId, 0, 0x0101, 1, QStringLiteral("gate"), QString(),
                        QStringLiteral("kora1"), -1, -1);
    QDeadlineTimer deadline(10000);
    while (!g_driver->isLinkUp() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!g_driver->isLinkUp()) {
        std::fprintf(stderr, "bench_upload: no link to the simulator\n");
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    printWireLimit();

    g_driver.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
