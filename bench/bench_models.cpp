// Fills and in-place updates of the list models with 1000 rows; one iteration is one whole fill
// (or one pass of updates over every row), so the time shown is the time per fill.
#include "automationlistmodel.h"
#include "featurelistmodel.h"
#include "inputlistmodel.h"
#include "supportedautomationlistmodel.h"
#include "upgradefilelistmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "quietbenchmain.h"

namespace {

constexpr int Rows = 1000;

// Even rows are class 1, odd rows class 80. The id is the row plus one, so row 0 has id 1 and
// class 1, row 1 has id 2 and class 80. Ids are unique, while both addresses wrap after 255: row
// 256 has id 257 and address 0.
QVariantList configuredAutomations()
{
    QVariantList list;
    for (int i = 0; i < Rows; ++i) {
        list << QVariantMap{{"id", QString::number(i + 1)}, {"logicaddr", QString::number(i % 256)},
                            {"physicaladdr", QString::number(i % 256)}, {"class", i % 2 ? "80" : "1"},
                            {"name", QStringLiteral("Automation %1").arg(i)}, {"videostream", ""},
                            {"type", i % 2 ? "pelix" : "kora1"}};
    }
    return list;
}

void BM_AutomationsFill(benchmark::State &state)
{
    const QVariantList elements = configuredAutomations();
    AutomationListModel model;
    for (auto _ : state)
        model.setAutomations(elements, false);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_AutomationsFill);

void BM_AutomationClassesFill(benchmark::State &state)
{
    // The back end lists one element per board type; many share a class.
    QVariantList elements;
    // 1000 elements over 100 classes, so each class turns up ten times and the model is timed on
    // input with repeats.
    for (int i = 0; i < Rows; ++i)
        elements << QVariantMap{{"class", QString::number(i % 100)}, {"class_descr", "Class"}};
    AutomationListModel model;
    for (auto _ : state)
        model.setAutomations(elements, true);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_AutomationClassesFill);

void BM_AutomationsUpdateEveryRow(benchmark::State &state)
{
    AutomationListModel model;
    model.setAutomations(configuredAutomations(), false);
    const QVariantMap gateState{{"respcode", "ok"}, {"category", "2"}, {"descr", "Opening"},
                                {"errlevel", "0"}, {"state_id", "17"}, {"value", "40"}};
    const QVariantMap ioState{{"respcode", "ok"}, {"outputs", QVariantList{"1", "0", "1", "1"}}};
    // The first count is the largest unsigned 32-bit value, too big for a signed 32-bit integer.
    const QVariantList counters{"4294967295", "12"};
    const QVariantList info{"0", "0", "0", "0", "4", "2", "1", "0"};
    // The same values come on every pass, so after the first one each row is given again what it
    // was given before.
    for (auto _ : state) {
        for (int id = 1; id <= Rows; ++id) {
            // Odd ids are the class 1 rows and get the gate state; even ids are the class 80 rows
            // and get the outputs.
            model.updateStates(id, id % 2 ? gateState : ioState);
            model.updateManeveursCount(id, counters);
            model.updateFwVersion(id, info);
        }
    }
    // Three calls per row, so 3000 items a pass.
    state.SetItemsProcessed(state.iterations() * Rows * 3);
}
BENCHMARK(BM_AutomationsUpdateEveryRow);

void BM_SupportedAutomationsFill(benchmark::State &state)
{
    QVariantList elements;
    for (int i = 0; i < Rows; ++i) {
        // Numbers are doubles and flags are bools here, not the decimal text of the automation
        // rows.
        elements << QVariantMap{{"class", 1.0}, {"serie", ""}, {"motor", ""}, {"board", ""},
                                {"board_alias", QStringLiteral("board%1").arg(i)}, {"board_pos", 0.0},
                                {"mm", false}, {"rse", true}};
    }
    SupportedAutomationListModel model;
    for (auto _ : state)
        model.setSupportedAutomations(elements);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SupportedAutomationsFill);

void BM_SupportedAutomationsLoadShipped(benchmark::State &state)
{
    SupportedAutomationListModel model;
    // The number of rows comes from the catalogue and not from Rows, so this reports the time per
    // load and no items per second.
    for (auto _ : state) {
        if (!model.loadFromResource()) {
            state.SkipWithError("no catalogue");
            break;
        }
    }
}
BENCHMARK(BM_SupportedAutomationsLoadShipped);

// Nine names and five minimum versions cycle together, so the pairs repeat every 45 rows. The
// versions run from 2.0.0 to 2.4.0, all between the 1.0.0 and 3.0.0 that the firmware benchmark
// switches between.
QVariantList features()
{
    const char *names[] = {"commands", "settings", "users", "timers", "password", "fwUpgrade",
                           "safetyInputs", "commandInputs", "errorsList"};
    QVariantList list;
    for (int i = 0; i < Rows; ++i)
        list << QVariantMap{{"name", names[i % 9]}, {"minFwVer", QStringLiteral("2.%1.0").arg(i % 5)}};
    return list;
}

void BM_FeaturesFill(benchmark::State &state)
{
    const QVariantList elements = features();
    FeatureListModel model;
    for (auto _ : state)
        model.setFeatures(elements);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_FeaturesFill);

void BM_FeaturesUpdateByFirmware(benchmark::State &state)
{
    // Alternating versions flip most flags on every pass, so most rows signal.
    FeatureListModel model;
    model.setFeatures(features());
    bool newer = false;
    for (auto _ : state) {
        model.updateSupportByFwVersion(newer ? QStringLiteral("3.0.0") : QStringLiteral("1.0.0"));
        newer = !newer;
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_FeaturesUpdateByFirmware);

void BM_UpgradeFilesLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    for (int i = 0; i < Rows; ++i) {
        // Opening for writing is enough to create the file, so all 1000 are empty and the load has
        // no content to read. The padding gives FW_0000 to FW_0999, where order by name is order
        // by number.
        QFile file(dir.filePath(QStringLiteral("FW_%1.upd").arg(i, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot make the firmware folder");
            return;
        }
    }
    UpgradeFileListModel model;
    for (auto _ : state) {
        // The count is checked on every pass, so a load that missed a file ends the run as an
        // error and not as a good time.
        if (model.loadFromDir(dir.path()) != Rows) {
            state.SkipWithError("wrong count");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_UpgradeFilesLoad);

void BM_InputsFill(benchmark::State &state)
{
    // Only the first bytes name inputs (13 safety rows at most): 1000 bytes make the same rows.
    QVariantList bytes;
    for (int i = 0; i < Rows; ++i)
        bytes << QString::number(i % 256);
    InputListModel model(InputListModel::SAFETY_INPUTS);
    for (auto _ : state)
        model.setInputs(bytes);
    // Counts the bytes handed over, 1000 a pass, not the few rows they make.
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_InputsFill);

} // namespace

JZK_QUIET_BENCHMARK_MAIN()
