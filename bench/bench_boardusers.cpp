// The board-user model with 1000 users: a fill from the board's answer, sorted inserts, the
// search proxy's filters over it, the merge with a saved list of the same users and its writing.
#include "boarduserlistfile.h"
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "quietbenchmain.h"

#include <QTemporaryDir>

namespace {

// Builds the list behind every benchmark here except the one-by-one inserts. Position and code
// tell users apart: the code is the position as four hex digits before a fixed tail, so position
// 10 starts with 000a. Even positions have type 64, odd ones 17. No name is set, which leaves it
// to fillNamed or a merge to bring one in.
QVariantList boardAnswer(int count)
{
    QVariantList users;
    users.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Numbers as the back end sends them: decimal text.
        users.append(QVariantMap{{"position", QString::number(i)},
                                 {"state", "170"},
                                 {"mode", "1"},
                                 {"type", i % 2 ? "17" : "64"},
                                 {"code", QStringLiteral("%1a1b2c3d4e5f6071").arg(i, 4, 16, QLatin1Char('0'))}});
    }
    return users;
}

// A model whose users carry names, as after a merge.
void fillNamed(BoardUserListModel &model, int count)
{
    QVariantList users = boardAnswer(count);
    for (int i = 0; i < count; ++i) {
        QVariantMap user = users.at(i).toMap();
        // Positions divisible by 7 become Bianchi: 0, 7 and so on up to 994, so 143 of 1000 users
        // carry the name the filter benchmark looks for.
        user.insert("name", QStringLiteral("User %1 %2").arg(i).arg(i % 7 ? "Rossi" : "Bianchi"));
        users[i] = user;
    }
    model.setBoardUsers(users, false, false);
}

void BM_FillFromBoardAnswer(benchmark::State &state)
{
    const QVariantList users = boardAnswer(int(state.range(0)));
    BoardUserListModel model;
    for (auto _ : state) {
        // The model outlives the loop, so just the first pass meets an empty one and the others
        // time a refill.
        model.setBoardUsers(users, false, false);
        benchmark::DoNotOptimize(model.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillFromBoardAnswer)->Arg(1000);

void BM_InsertSortedOneByOne(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        BoardUserListModel model;
        // Worst case for the walk: every new user goes to the end.
        for (int i = 0; i < count; ++i)
            model.insertSorted(i, 170, 1, 17, "TXK-01", QString::number(i, 16), QString(), QString());
        benchmark::DoNotOptimize(model.count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InsertSortedOneByOne)->Arg(1000);

void BM_ProxyFilterByName(benchmark::State &state)
{
    BoardUserListModel model;
    fillNamed(model, int(state.range(0)));
    BoardUserListProxyModel proxy(&model);
    for (auto _ : state) {
        proxy.filterByName(" bianchi ");
        benchmark::DoNotOptimize(proxy.count());
        proxy.showAll();
        benchmark::DoNotOptimize(proxy.count());
    }
    // Two runs over the rows per pass, the filter and the reset: 1000 users count as 2000 items.
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_ProxyFilterByName)->Arg(1000);

void BM_ProxyFilterByMemPos(benchmark::State &state)
{
    BoardUserListModel model;
    fillNamed(model, int(state.range(0)));
    BoardUserListProxyModel proxy(&model);
    int pos = 0;
    for (auto _ : state) {
        // The position moves on with each pass and wraps after the last user, 999 being followed
        // by 0, so two passes in a row ask for different ones.
        proxy.filterByMemPos(pos++ % int(state.range(0)));
        benchmark::DoNotOptimize(proxy.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProxyFilterByMemPos)->Arg(1000);

void BM_MergeWithListFile(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("board.usr");
    {
        BoardUserListModel saved;
        fillNamed(saved, count);
        if (!saved.writeToFile(path)) {
            state.SkipWithError("cannot write the list file");
            // SkipWithError marks the run as failed but does not leave the function; without the
            // return the merge would be set up on a file that was not written.
            return;
        }
    }
    BoardUserListModel model;
    // Same positions and codes as in the file, but no names. The model is not reset between
    // passes, so from the second on the merge meets what the previous one left.
    model.setBoardUsers(boardAnswer(count), false, false);
    QVariantMap kept;
    for (auto _ : state) {
        if (BoardUserListFile::merge(path, &model, &kept) != BoardUserListFile::MergeOutcome::Done) {
            state.SkipWithError("the lists should match");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MergeWithListFile)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WriteListFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("board.usr");
    BoardUserListModel model;
    fillNamed(model, int(state.range(0)));
    for (auto _ : state) {
        // Every pass writes to the same path, so after the first the file already exists.
        if (!model.writeToFile(path)) {
            state.SkipWithError("cannot write the list file");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteListFile)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

JZK_QUIET_BENCHMARK_MAIN()
