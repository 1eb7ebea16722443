// The back end as one system, measured from outside: backend-host on a data folder whose
// driver talks to the board simulator over loopback TCP, driven by HTTP clients. Prints one
// table (scripts/bench.sh adds the firmware upload figures):
//   start-up of backend-host to its first answered request (first and second start on the
//   shipped files), resident memory after the start
//   and after the requests below; requests per second, median and 99th-percentile latency of a
//   route that never touches the board (the protocol version) and of a state request answered
//   by the simulator; board exchanges per second during the latter; the time to read every
//   register of the catalogue's largest board type; the serial wire limit of one state
//   exchange at 38400 and 115200 baud.
//
//   bench_backend [REQUESTS [CLIENTS]]     (default 10000 requests from 8 clients per route)
#include "backendhostprocess.h"
#include "boardsimprocess.h"
#include "httpclient.h"
#include "jzkpacket.h"
#include "servicesharness.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct LoadFigures
{
    double perSecond = 0;
    double medianMs = 0;
    double p99Ms = 0;
    int failures = 0;
};

// REQUESTS requests of one target from CLIENTS threads at once.
LoadFigures load(quint16 port, const QByteArray &target, int requests, int clients)
{
    std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    const HttpClient http(port, 30000);
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            while (next++ < requests) {
                QElapsedTimer one;
                one.start();
                const ApiReply reply = http.call(target);
                latencies[size_t(c)].push_back(double(one.nsecsElapsed()) / 1e6);
                if (!reply.complete || reply.respcode() != "ok")
                    ++failures;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    std::vector<double> all;
    for (const auto &l : latencies)
        all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    LoadFigures figures;
    figures.perSecond = double(all.size()) / seconds;
    figures.medianMs = all[all.size() / 2];
    figures.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    figures.failures = failures;
    return figures;
}

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int boardRequests(const BoardSimProcess &sim)
{
    const QString stats = sim.control("stats");
    const int at = stats.indexOf("requests=");
    return at < 0 ? -1 : stats.mid(at + 9).split(' ').value(0).toInt();
}

// The board type of the catalogue with the most registers: class id, model name, count.
struct LargestType
{
    int classId = 0;
    QString model;
    int registers = 0;
};
LargestType largestType(const QString &catalogue)
{
    QFile file(catalogue);
    QDomDocument doc;
    LargestType best;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return best;
    const QDomNodeList classes = doc.elementsByTagName(QStringLiteral("JZKClass"));
    for (int i = 0; i < classes.count(); ++i) {
        const QDomElement cls = classes.at(i).toElement();
        const int count = cls.elementsByTagName(QStringLiteral("Register")).count();
        if (count > best.registers)
            best = {cls.attribute(QStringLiteral("Id")).toInt(), cls.attribute(QStringLiteral("Name")), count};
    }
    return best;
}

void row(const char *what, const QString &value)
{
    std::printf("| %-66s | %24s |\n", what, qPrintable(value));
}

void loadRows(const char *name, const LoadFigures &f)
{
    row(qPrintable(QStringLiteral("%1: requests per second").arg(QLatin1String(name))),
        QString::number(f.perSecond, 'f', 0) + (f.failures ? QStringLiteral(" (%1 failed)").arg(f.failures) : QString()));
    row(qPrintable(QStringLiteral("%1: median / p99 latency").arg(QLatin1String(name))),
        QStringLiteral("%1 / %2 ms").arg(f.medianMs, 0, 'f', 2).arg(f.p99Ms, 0, 'f', 2));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    const int clients = argc > 2 ? std::max(1, atoi(argv[2])) : 8;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    ServicesHarness services;
    const LargestType largest = largestType(services.path(QStringLiteral("data.xml")));
    BoardSimProcess sim;
    if (!services.isValid() || largest.registers == 0
        || !sim.start({"1:kora4:1", QStringLiteral("%1:%2:2").arg(largest.classId).arg(largest.model)}, services.dir(),
                      {"--move-ms", "300", "--reboot-ms", "300"})) {
        std::fprintf(stderr, "bench_backend: the board simulator did not start\n");
        return 1;
    }
    const quint16 port = freeLoopbackPort();
    // Status and setting time-outs of 0 keep nothing fresh: every request asks the board.
    if (!services.setLoopbackPorts(port, sim.tcpPort()) || !services.setConfigProperty("GetStatusTimeout", "0")
        || !services.setConfigProperty("GetSettingTimeout", "0")
        || !services.setConfigProperty("MaxIncomingConnections", "64")
        || !services.setDevices(
            QStringLiteral(R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="kora4"/>)"
                           R"(<Device Id="2" Class="%1" Type="%2" PhysicalAddr="2" LogicAddr="2" Name="%2"/>)")
                .arg(largest.classId).arg(largest.model))) {
        std::fprintf(stderr, "bench_backend: cannot write the configuration\n");
        return 1;
    }

    const QByteArray versionTarget = apiTarget("jzks.json", "cat=jzk_version");
    BackendHostProcess host;
    // From the start of the process to its first whole answer; -1 when it did not start.
    const auto startToFirstAnswer = [&]() -> double {
        QElapsedTimer startUp;
        startUp.start();
        if (!host.start(services.dir(), port))
            return -1;
        while (!HttpClient(port, 2000).call(versionTarget).complete && startUp.elapsed() < 30000)
            QThread::msleep(1);
        return double(startUp.nsecsElapsed()) / 1e6;
    };
    // The first start on the shipped files stores the digests of their clear passwords; the
    // second, as every later one, finds them stored.
    const double firstStartMs = startToFirstAnswer();
    const double startUpMs = firstStartMs < 0 || !host.stop() ? -1 : startToFirstAnswer();
    if (startUpMs < 0) {
        std::fprintf(stderr, "bench_backend: backend-host did not start\n");
        return 1;
    }
    QThread::msleep(200);
    const long rssStart = residentKiB(host.pid());

    const LoadFigures noBoard = load(port, versionTarget, requests, clients);
    const int exchangesBefore = boardRequests(sim);
    QElapsedTimer stateWall;
    stateWall.start();
    const LoadFigures state = load(port, apiTarget("jzks.json", "cat=jzk_state&id=1&state_id=1"), requests, clients);
    const double exchangesPerSecond = (boardRequests(sim) - exchangesBefore) / (double(stateWall.nsecsElapsed()) / 1e9);
    const long rssAfter = residentKiB(host.pid());

    std::vector<double> readAll;
    int readExchanges = 0;
    for (int i = 0; i < 5; ++i) {
        const int before = boardRequests(sim);
        QElapsedTimer one;
        one.start();
        const ApiReply reply = HttpClient(port, 30000).call(apiTarget("jzks.json", "cat=jzk_getproperties&id=2"));
        readAll.push_back(double(one.nsecsElapsed()) / 1e6);
        readExchanges = boardRequests(sim) - before;
        if (reply.respcode() != "ok")
            std::fprintf(stderr, "bench_backend: reading the registers answered %s\n", qPrintable(reply.respcode()));
    }
    std::sort(readAll.begin(), readAll.end());

    // One state exchange on the wire: the request and a two-byte status answer, 8N1.
    JZKPacket request(quint16(0x0101));
    request.addStatusRequest(1);
    const int requestBytes = request.toFrame().size();
    const int answerBytes = JZKPacket::EmptyFrameSize + 4; // 03 00 <gate state> <percent>

    std::printf("| %-66s | %24s |\n|%s|%s|\n", "measure", "value", std::string(68, '-').c_str(), std::string(26, '-').c_str());
    row("backend-host start to its first answered request, first start", QStringLiteral("%1 ms").arg(firstStartMs, 0, 'f', 0));
    row("backend-host start to its first answered request, second start", QStringLiteral("%1 ms").arg(startUpMs, 0, 'f', 0));
    row("resident memory after start", QStringLiteral("%1 MiB").arg(rssStart / 1024.0, 0, 'f', 1));
    loadRows(qPrintable(QStringLiteral("no-board route (version), %1 clients").arg(clients)), noBoard);
    loadRows(qPrintable(QStringLiteral("state via simulator over TCP, %1 clients").arg(clients)), state);
    row("board exchanges per second (during the state requests)", QString::number(exchangesPerSecond, 'f', 0));
    row(qPrintable(QStringLiteral("read all %1 registers of %2 (median of 5)").arg(largest.registers).arg(largest.model)),
        QStringLiteral("%1 ms, %2 exchanges").arg(readAll[2], 0, 'f', 1).arg(readExchanges));
    row(qPrintable(QStringLiteral("resident memory after %1 requests").arg(2 * requests + 5)),
        QStringLiteral("%1 MiB").arg(rssAfter / 1024.0, 0, 'f', 1));
    for (int baud : {38400, 115200})
        row(qPrintable(QStringLiteral("serial wire limit at %1 baud (%2+%3 bytes per exchange)")
                           .arg(baud).arg(requestBytes).arg(answerBytes)),
            QStringLiteral("%1 exchanges/s").arg(baud / 10.0 / (requestBytes + answerBytes), 0, 'f', 0));

    if (!host.stop()) {
        std::fprintf(stderr, "bench_backend: backend-host did not stop cleanly: %s\n", host.output().right(4000).constData());
        return 1;
    }
    return 0;
}
