// The yardstick of the program's start and idle figures: a bare window of the framework, of the
// program's window kind, size and controls style (the style from the environment, as the
// program's), with one button, in a process that links nothing else. bench_program starts it
// beside the program and prints both.
//
//   bench_barewindow [IDLE_SECONDS]   prints "bare FIRST_FRAME_MS CPU_PERCENT RSS_MIB": the
//                                     process's start to its first frame, then its share of one
//                                     core and its resident memory while it is left alone; with
//                                     0 it quits at its first frame (a whole-process start)

#include "benchprocess.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

namespace {

const char BareWindowQml[] = R"(import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Window 2.0
ApplicationWindow {
    width: 1280; height: 800
    visible: true
    visibility: Window.Maximized
    title: "bare"
    Button { anchors.centerIn: parent; text: "Button" }
})";

} // namespace

int main(int argc, char **argv)
{
    using namespace BenchProcess;
    sinceSpawnMs();
    QApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(0, atoi(argv[1])) : 10;
    qint64 firstFrameMs = -1;
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(BareWindowQml));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&firstFrameMs] {
        if (firstFrameMs < 0)
            firstFrameMs = sinceSpawnMs();
    });
    if (!spinUntil([&] { return firstFrameMs >= 0; }, 30000))
        return 1;
    if (idleSeconds == 0) {
        std::printf("bare %lld 0 %.1f\n", static_cast<long long>(firstFrameMs), residentMiB());
        return 0;
    }
    spin(1000);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    spin(idleSeconds * 1000);
    const double cpu = 100.0 * (cpuSeconds() - cpuBefore) / (double(idle.elapsed()) / 1000.0);
    std::printf("bare %lld %.4f %.1f\n", static_cast<long long>(firstFrameMs), cpu, residentMiB());
    return 0;
}
