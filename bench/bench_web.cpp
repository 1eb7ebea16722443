// Requests per second and latency of the web services, measured against backend-host as its
// own process on a copy of the shipped data files, over loopback connections: one request per
// connection, as the front end sends them.
//
// Two requests are measured: one that does not touch the board (the session check of
// /jzks.json with the front end's built-in session and a category that no API has, answered
// "Invalid parameters"), and the state of an automation that the board simulator answers
// (status cache times set to 0, so every request goes to the board). Latency percentiles, the
// host's memory and its thread count before and after are printed after the runs.
#include "servicesharness.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

quint16 g_port = 0;
std::string g_noBoardRequest;
std::string g_noBoardAnswer;
std::string g_stateRequest;
std::mutex g_latencyLock;
std::map<std::string, std::vector<double>> g_latencies; // microseconds, per benchmark

// One request over a fresh connection; the whole answer, read until the server closes.
std::string roundTrip(const std::string &request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return std::string();
    // The server closes first, so each connection leaves its port pair waiting on the server's
    // side for a minute; spreading the clients over the loopback addresses 127.0.0.2 to .251
    // keeps the run from running out of client ports.
    static std::atomic<unsigned> next{0};
    sockaddr_in source = {};
    source.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 2 + next++ % 250);
    ::bind(fd, reinterpret_cast<sockaddr *>(&source), sizeof(source));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(g_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && ::send(fd, request.data(), request.size(), 0) == ssize_t(request.size())) {
        char buffer[4096];
        ssize_t got;
        while ((got = ::recv(fd, buffer, sizeof(buffer), 0)) > 0)
            answer.append(buffer, size_t(got));
    }
    ::close(fd);
    return answer;
}

void measure(benchmark::State &state, const char *name, const std::string &request,
             bool (*answered)(const std::string &answer))
{
    std::vector<double> latencies;
    int64_t errors = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = roundTrip(request);
        const auto end = std::chrono::steady_clock::now();
        latencies.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (!answered(answer))
            ++errors;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["errors"] = benchmark::Counter(double(errors));
    std::lock_guard<std::mutex> locker(g_latencyLock);
    std::vector<double> &all = g_latencies[std::string(name) + "/threads:" + std::to_string(state.threads())];
    all.insert(all.end(), latencies.begin(), latencies.end());
}

// Any other answer (a refusal over the connection limit, none at all) counts as an error.
void BM_NoBoardRoute(benchmark::State &state)
{
    measure(state, "NoBoardRoute", g_noBoardRequest, [](const std::string &answer) { return answer == g_noBoardAnswer; });
}
BENCHMARK(BM_NoBoardRoute)->Threads(1)->MinTime(5.0)->UseRealTime();
BENCHMARK(BM_NoBoardRoute)->Threads(50)->MinTime(30.0)->UseRealTime();

void BM_StateRequest(benchmark::State &state)
{
    measure(state, "StateRequest", g_stateRequest, [](const std::string &answer) {
        return answer.find("\"respcode\": \"ok\"") != std::string::npos;
    });
}
// The board link carries one exchange at a time, so more clients only queue.
BENCHMARK(BM_StateRequest)->Threads(1)->MinTime(5.0)->UseRealTime();
BENCHMARK(BM_StateRequest)->Threads(10)->MinTime(5.0)->UseRealTime();

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    if (!content.contains(from))
        return false;
    content.replace(from, to);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

quint16 startBoardSimulator(QProcess &boardsim, const QString &dir)
{
    const QString portFile = dir + QStringLiteral("/boardsim.ports");
    boardsim.start(QStringLiteral(JZK_BIN_DIR "/boardsim"),
                   {"--tcp", "0", "--port-file", portFile, "--board", "1:kora1:1", "--catalogue", dir});
    for (int i = 0; i < 100; ++i) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QRegularExpressionMatch match = QRegularExpression("tcp=(\\d+)").match(QString::fromLatin1(file.readAll()));
            if (match.hasMatch())
                return quint16(match.captured(1).toUInt());
        }
        QThread::msleep(100);
    }
    return 0;
}

QByteArray procStatus(qint64 pid, const char *field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).simplified();
    }
    return QByteArray();
}

void printPercentiles()
{
    for (auto &entry : g_latencies) {
        std::vector<double> &values = entry.second;
        if (values.empty())
            continue;
        std::sort(values.begin(), values.end());
        const double median = values[values.size() / 2];
        const double p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
        std::printf("%-40s requests %zu  median %.0f us  p99 %.0f us\n", entry.first.c_str(), values.size(),
                    median, p99);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);

    ServicesHarness services;
    QProcess boardsim;
    const quint16 boardPort = services.isValid() ? startBoardSimulator(boardsim, services.dir()) : 0;
    g_port = freeLoopbackPort();
    const QString config = services.path(QStringLiteral("config.xml"));
    if (boardPort == 0 || !services.setLoopbackPorts(g_port, boardPort, QStringLiteral("net"))
        || !replaceInFile(config, R"(Name="GetStatusTimeout" Value="500")", R"(Name="GetStatusTimeout" Value="0")")
        || !replaceInFile(config, "<Devices/>",
                          R"(<Devices><Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/></Devices>)")) {
        std::fprintf(stderr, "cannot prepare the data folder and the board simulator\n");
        return 1;
    }
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QStringLiteral(JZK_BIN_DIR "/backend-host"), {services.dir()});
    if (!host.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start backend-host\n");
        return 1;
    }
    const std::string host_line = "Host: 127.0.0.1:" + std::to_string(g_port) + "\r\n\r\n";
    g_noBoardRequest = "GET /jzks.json?sessionid=Qm7xRt2w&cat=none HTTP/1.1\r\n" + host_line;
    g_noBoardAnswer = "HTTP/1.0 200 OK\r\nServer: NMHT v.3.0.0\r\nContent-Type: text/xml; charset=UTF-8\r\n"
                      "Content-Length: 67\r\n\r\n<response state=\"fail\" version=\"1.1\" >Invalid parameters</response>";
    g_stateRequest = "GET /jzks.json?sessionid=Qm7xRt2w&cat=jzk_state&id=1 HTTP/1.1\r\n" + host_line;
    for (int i = 0; i < 100 && roundTrip(g_noBoardRequest).empty(); ++i)
        QThread::msleep(100);

    const qint64 pid = host.processId();
    std::printf("backend-host before: memory %s, threads %s\n", procStatus(pid, "VmRSS:").constData(),
                procStatus(pid, "Threads:").constData());
    benchmark::RunSpecifiedBenchmarks();
    printPercentiles();
    std::printf("backend-host right after: memory %s, threads %s\n", procStatus(pid, "VmRSS:").constData(),
                procStatus(pid, "Threads:").constData());
    QThread::msleep(6000); // past a purge of the finished requests
    std::printf("backend-host after a purge: memory %s, threads %s\n", procStatus(pid, "VmRSS:").constData(),
                procStatus(pid, "Threads:").constData());

    host.terminate();
    host.waitForFinished(10000);
    boardsim.terminate();
    boardsim.waitForFinished(10000);
    return 0;
}
