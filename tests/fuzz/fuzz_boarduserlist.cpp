// Drives the saved board-user list from bytes, as an imported list file reaches it: the file is
// checked, its users merged into a board's rows and loaded for the board, and the list written
// back must read again with every user.
#include "boarduserlistfile.h"
#include "boarduserlistmodel.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool setUp = [] {
        qInstallMessageHandler(fuzz::quiet);
        return true;
    }();
    Q_UNUSED(setUp);

    QVariantMap root;
    QString error;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (BoardUserListFile::parse(bytes, &root, &error) != BoardUserListFile::ReadStatus::Ok) {
        fuzz::check(!error.isEmpty() && root.isEmpty());
        return 0;
    }
    const QVariantList saved = root.value(QStringLiteral("boardusers")).toList();

    BoardUserListModel board;
    board.setBoardUsers({QVariantMap{{"position", 1}, {"state", 170}, {"type", 17}, {"code", "0a1b"}},
                         QVariantMap{{"position", 2}, {"state", 170}, {"type", 64}, {"code", "ffff"}}},
                        false, false);
    const bool same = board.applyNamesFromList(saved);
    fuzz::check(!same || saved.size() == board.count());

    BoardUserListModel loaded;
    loaded.setBoardUsers(saved, true, false);
    fuzz::check(loaded.count() == saved.size());
    QVariantMap again;
    fuzz::check(BoardUserListFile::parse(BoardUserListFile::toJson(loaded.toJsonMap()), &again, &error)
                == BoardUserListFile::ReadStatus::Ok);
    fuzz::check(again.value(QStringLiteral("boardusers")).toList().size() == saved.size());
    return 0;
}
