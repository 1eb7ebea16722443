#pragma once

// The main of a benchmark that needs an application object and none of the program's log lines
// (they would cost more than the work measured): use JZK_QUIET_BENCHMARK_MAIN() once.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

inline int runQuietBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define JZK_QUIET_BENCHMARK_MAIN() \
    int main(int argc, char **argv) { return runQuietBenchmarks(argc, argv); }
