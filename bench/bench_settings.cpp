// How long a settings page takes to fill: a setting list of 300 settings built from setting maps
// (the captured settings answer of a kora5 board, repeated with new names and ids), as a settings
// answer arrives; and the to-be-saved string of 300 changed settings, as a save or an import
// builds it.
#include "settinglistmodel.h"
#include "settingtestdata.h"
#include "quietbenchmain.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int SettingCount = 300;

// The setting maps of the fill, made once.
const QVariantList &settingMaps()
{
    static const QVariantList maps = [] {
        const QVariantList answer = answerSettingMaps(QStringLiteral("kora5"));
        QVariantList list;
        for (int i = 0; i < SettingCount && !answer.isEmpty(); ++i) {
            QVariantMap map = answer.at(i % answer.size()).toMap();
            map.insert(QStringLiteral("id"), QString::number(i));
            map.insert(QStringLiteral("name"), map.value(QStringLiteral("name")).toString() + QString::number(i));
            list << map;
        }
        return list;
    }();
    return maps;
}

void BM_FillSettingList(benchmark::State &state)
{
    const QVariantList &maps = settingMaps();
    if (maps.size() != SettingCount) {
        state.SkipWithError("cannot read the captured settings answer");
        return;
    }
    SettingListModel model;
    for (auto _ : state)
        model.setSettings(maps, QStringLiteral("kora5"));
    state.SetItemsProcessed(state.iterations() * maps.size());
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
    return runQuietBenchmarks<QGuiApplication>(argc, argv);
}
