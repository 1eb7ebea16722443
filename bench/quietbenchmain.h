#pragma once

// The main of a benchmark that needs an application object and none of the program's log lines
// (they would cost more than the work measured): use JZK_QUIET_BENCHMARK_MAIN() once, or call
// runQuietBenchmarks from a main of its own.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// App: the application class, QGuiApplication for a benchmark whose code needs the GUI side of Qt.
template <typename App = QCoreApplication>
inline int runQuietBenchmarks(int argc, char **argv)
{
    App app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define JZK_QUIET_BENCHMARK_MAIN() \
    int main(int argc, char **argv) { return runQuietBenchmarks(argc, argv); }
