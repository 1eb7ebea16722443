// How long a settings page takes to fill: a setting list of 300 settings built from setting maps
// (the captured settings answer of a kora5 board, repeated with new names and ids), as a settings
// answer arrives; and the to-be-saved string of 300 changed settings, as a save or an import
// builds it.
#include "settinglistmodel.h"
#include "settingtestdata.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int SettingCount = 300;

QVariantList g_settings;

QVariantList settingMaps(const QVariantList &answer)
{
    QVariantList list;
    for (int i = 0; i < SettingCount && !answer.isEmpty(); ++i) {
        QVariantMap map = answer.at(i % answer.size()).toMap();
        map.insert(QStringLiteral("id"), QString::number(i));
        map.insert(QStringLiteral("name"), map.value(QStringLiteral("name")).toString() + QString::number(i));
        list << map;
    }
    return list;
}

void BM_FillSettingList(benchmark::State &state)
{
    SettingListModel model;
    for (auto _ : state)
        model.setSettings(g_settings, QStringLiteral("kora5"));
    state.SetItemsProcessed(state.iterations() * g_settings.size());
    state.counters["settings"] = model.count();
}
BENCHMARK(BM_FillSettingList)->Unit(benchmark::kMillisecond);

void BM_ToBeSavedString(benchmark::State &state)
{
    SettingListModel model;
    for (int i = 0; i < SettingCount; ++i)
        model.toBeSaved(QStringLiteral("kora5_register%1").arg(i), QString::number(i * 7));
    for (auto _ : state)
        benchmark::DoNotOptimize(model.getToBeSavedStr());
    state.SetItemsProcessed(state.iterations() * SettingCount);
}
BENCHMARK(BM_ToBeSavedString)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Captions are decoded through a rich-text document, which needs the GUI side of Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The models log each change; a benchmark of 300 settings would mostly measure the console.
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    benchmark::Initialize(&argc, argv);
    g_settings = settingMaps(answerSettingMaps(QStringLiteral("kora5")));
    if (g_settings.size() != SettingCount) {
        std::fprintf(stderr, "cannot read the captured settings answer\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
