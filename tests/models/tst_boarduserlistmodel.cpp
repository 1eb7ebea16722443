/*
 * Drives BoardUserListModel and its search proxy through their public calls and checks both the
 * resulting rows and the signals that views depend on. userMap and fillAt make the rows, while
 * positions and codes read them back so that a whole list is compared at once. Signal spies are
 * attached after the set-up they should not count. Setting, merging and clearing names announce
 * themselves as one model reset, whereas a sorted insert, an update or a selection reports just
 * the row it touches. The model answers refusals with -1 or false, and these must not emit
 * anything.
 */
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "logcapture.h"
#include "modeltestsupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Leaves out "type_descr", so the model has to fill in the default for the type. The codes used
// with it are short labels, since this model does not ask for whole board codes as the list file
// does.
QVariantMap userMap(int position, const QString &code, const QString &name = QString(), int state = 170,
                    int type = 17)
{
    return {{"position", position}, {"state", state}, {"mode", 1}, {"type", type}, {"code", code}, {"name", name}};
}

QList<int> positions(const BoardUserListModel &model)
{
    // Reads the rows in model order, so comparing the result checks both the content and the
    // sorting.
    QList<int> result;
    for (const BoardUser *user : model.items())
        result.append(user->memPos());
    return result;
}

QStringList codes(const BoardUserListModel &model)
{
    QStringList result;
    for (const BoardUser *user : model.items())
        result.append(user->code());
    return result;
}

// A model with one user per position, in the order given, each with the code "c<position>".
void fillAt(BoardUserListModel &model, const QList<int> &memPositions)
{
    // The order given is the order stored: setBoardUsers does not sort, and callers here pass
    // ascending positions.
    QVariantList users;
    for (int pos : memPositions)
        users.append(userMap(pos, QStringLiteral("c%1").arg(pos), QStringLiteral("user %1").arg(pos)));
    model.setBoardUsers(users, false, false);
}

} // namespace

// The board users' model: sorted inserts, updates, removals, selection, the QR batch and its
// merge, and the search proxy over it. Every model here also runs under the item-model tester.
class TestBoardUserListModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndGet();
    void setBoardUsers_data();
    void setBoardUsers();
    void insertSorted_data();
    void insertSorted();
    void insertFromMapTakesTheDefaultModel();
    void updateAtMemPos_data();
    void updateAtMemPos();
    void removals();
    void removeSelectedUsers_data();
    void removeSelectedUsers();
    void selection();
    void lookupsAndEmptyNames();
    void copyFromSkipsUnplacedAndTakenPositions();
    void mergeOrAdd_data();
    void mergeOrAdd();
    void addFromQrCode_data();
    void addFromQrCode();
    void usedUsersPercentage_data();
    void usedUsersPercentage();
    void countsAlwaysNotify();
    void codesNeverLogged();
    void proxyFilters_data();
    void proxyFilters();
    void proxyCountFollowsTheSource();
};

void TestBoardUserListModel::rolesAndGet()
{
    BoardUserListModel model;
    watchModel(&model);
    // The order matters: role numbers run from 257, one above Qt::UserRole, so the tenth name
    // belongs to 266.
    const QList<QByteArray> names{"el_mem_pos", "el_name", "el_state", "el_mode", "el_type",
                                  "el_type_descr", "el_code", "el_code_shown", "el_short_name", "el_selected"};
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(roles.value(257 + i), names.at(i));

    // Type 4 is chosen because its shown code differs from the stored one, which tells the two
    // code roles apart.
    model.insertSorted(4, 170, 2, 4, "TXK-19", "00a12", "Anna", "A");
    const QVariantMap row = model.get(0);
    QCOMPARE(row.value("el_mem_pos").toInt(), 4);
    QCOMPARE(row.value("el_name").toString(), QString("Anna"));
    QCOMPARE(row.value("el_mode").toInt(), 2);
    QCOMPARE(row.value("el_type").toInt(), 4);
    QCOMPARE(row.value("el_type_descr").toString(), QString("TXK-19"));
    QCOMPARE(row.value("el_code").toString(), QString("00a12"));
    QCOMPARE(row.value("el_code_shown").toString(), QString("012"));
    QCOMPARE(row.value("el_short_name").toString(), QString("A"));
    QCOMPARE(row.value("el_selected").toBool(), false);
    // A row before the first or past the last still yields every key, each with an invalid value,
    // so a caller that reads a key gets no error.
    for (int outside : {-1, 1}) {
        const QVariantMap empty = model.get(outside);
        QCOMPARE(empty.size(), names.size());
        for (const QVariant &value : empty)
            QVERIFY(!value.isValid());
    }
    // 256 and 267 are the direct neighbours of the role range, one on each side.
    QVERIFY(!model.data(model.index(0), 256).isValid());
    QVERIFY(!model.data(model.index(0), 267).isValid());
}

void TestBoardUserListModel::setBoardUsers_data()
{
    QTest::addColumn<QVariantList>("before");
    QTest::addColumn<QVariantList>("users");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("models");

    // Two users on one position are kept when a whole list is set, whereas insertSorted refuses
    // the second.
    const QVariantList twoAtSeven{userMap(7, "aa"), userMap(7, "bb")};
    QTest::newRow("duplicate positions kept") << QVariantList() << twoAtSeven << false << false
                                              << QList<int>{7, 7} << QStringList{"TXK-01", "TXK-01"};
    // Progressive numbering ignores the given positions and counts from 0, which also separates
    // the duplicates.
    QTest::newRow("progressive renumbers") << QVariantList() << twoAtSeven << true << false
                                           << QList<int>{0, 1} << QStringList{"TXK-01", "TXK-01"};
    // New users go after the existing ones with their own positions; nothing is merged or sorted.
    QTest::newRow("append keeps the rows ahead")
        << QVariantList{userMap(3, "cc")} << twoAtSeven << false << true << QList<int>{3, 7, 7}
        << QStringList{"TXK-01", "TXK-01", "TXK-01"};
    QTest::newRow("refill drops the rows") << QVariantList{userMap(3, "cc")} << twoAtSeven << false << false
                                           << QList<int>{7, 7} << QStringList{"TXK-01", "TXK-01"};
    // For type 64 the default is TXK-15. The saved TXK-27 has to survive, while the second user,
    // without a model, gets the default.
    QVariantMap saved = userMap(2, "dd", "Bo", 170, 64);
    saved.insert("type_descr", "TXK-27");
    QTest::newRow("saved model kept, default otherwise")
        << QVariantList() << QVariantList{saved, userMap(5, "ee", "", 170, 64)} << false << false
        << QList<int>{2, 5} << QStringList{"TXK-27", "TXK-15"};
    // Values may arrive as text and are converted, the selection included. No model is given, so
    // type 18 falls back to TXK-01.
    const QVariantMap asText{{"position", "12"}, {"state", "170"}, {"mode", "3"}, {"type", "18"},
                             {"code", "ff"}, {"selected", "true"}};
    QTest::newRow("numbers as text") << QVariantList() << QVariantList{asText} << false << false
                                     << QList<int>{12} << QStringList{"TXK-01"};
    // A position that is no number becomes 0. The missing type becomes 0 as well, and since that
    // has no default model the text stays empty.
    QTest::newRow("missing keys and bad numbers")
        << QVariantList() << QVariantList{QVariantMap{{"position", "x"}}} << false << false << QList<int>{0}
        << QStringList{""};
    QTest::newRow("empty list") << QVariantList{userMap(3, "cc")} << QVariantList() << false << false
                                << QList<int>() << QStringList();
}

void TestBoardUserListModel::setBoardUsers()
{
    QFETCH(QVariantList, before);
    QFETCH(QVariantList, users);
    QFETCH(bool, progressive);
    QFETCH(bool, append);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, models);

    BoardUserListModel model;
    watchModel(&model);
    // Fills the starting rows before the spies exist; this call would otherwise add a reset and a
    // count signal of its own.
    model.setBoardUsers(before, false, false);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &BoardUserListModel::countChanged);
    model.setBoardUsers(users, progressive, append);
    // One reset and one count signal are expected in every row of the table, also for an append
    // and for an empty list.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 1);
    // The leading colons reach the helper function, because QFETCH has declared a local variable
    // with the same name.
    QCOMPARE(::positions(model), positions);
    QStringList descr;
    for (const BoardUser *user : model.items()) {
        descr.append(user->codeTypeDescr());
        QCOMPARE(user->shortName(), QString());
    }
    QCOMPARE(descr, models);
    // The maps of the other rows carry plain numbers, so the converted fields are checked for this
    // row alone.
    if (QTest::currentDataTag() == QByteArray("numbers as text")) {
        const BoardUser *user = model.getItem(0);
        QCOMPARE(user->state(), 170);
        QCOMPARE(user->mode(), 3);
        QCOMPARE(user->codeType(), 18);
        QVERIFY(user->selected());
    }
}

void TestBoardUserListModel::insertSorted_data()
{
    QTest::addColumn<int>("memPos");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("between") << 5 << 1 << QList<int>{3, 5, 7};
    QTest::newRow("after the last") << 9 << 2 << QList<int>{3, 7, 9};
    // 0 is a valid position and sorts in front of 3.
    QTest::newRow("before the first") << 0 << 0 << QList<int>{0, 3, 7};
    // A taken position is refused at either end of the list, and the rows stay as they were.
    QTest::newRow("first position taken") << 3 << -1 << QList<int>{3, 7};
    QTest::newRow("last position taken") << 7 << -1 << QList<int>{3, 7};
}

void TestBoardUserListModel::insertSorted()
{
    QFETCH(int, memPos);
    QFETCH(int, row);
    QFETCH(QList<int>, after);
    BoardUserListModel model;
    watchModel(&model);
    // Inserted in falling order, so the set-up itself already relies on the sorting: 7 first, then
    // 3 in front of it.
    model.insertSorted(7, 170, 1, 17, "TXK-01", "c7", "", "");
    model.insertSorted(3, 170, 1, 17, "TXK-01", "c3", "", "");
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy counts(&model, &BoardUserListModel::countChanged);
    LogCapture log;
    QCOMPARE(model.insertSorted(memPos, 170, 1, 17, "TXK-01", "new", "N", ""), row);
    QCOMPARE(positions(model), after);
    // A refused insert must stay silent, otherwise views would look for a row that was not added.
    QCOMPARE(inserts.count(), row < 0 ? 0 : 1);
    QCOMPARE(counts.count(), row < 0 ? 0 : 1);
    if (row < 0)
        QVERIFY(log.contains(QtWarningMsg, "[BoardUserListModel]: Cannot insert board user. Already available in the list!"));
    else
        QVERIFY(!model.getItem(row)->selected());
}

void TestBoardUserListModel::insertFromMapTakesTheDefaultModel()
{
    BoardUserListModel model;
    watchModel(&model);
    // The map brings a name and a model that must both be ignored: the name comes from the
    // argument, and the model is the default for type 128, TXK-22 instead of TXK-23.
    QVariantMap map = userMap(4, "0a0b", "ignored", 170, 128);
    map.insert("type_descr", "TXK-23");
    QCOMPARE(model.insertFromMap(map, "Typed", ""), 0);
    const BoardUser *user = model.getItem(0);
    QCOMPARE(user->codeTypeDescr(), QString("TXK-22"));
    QCOMPARE(user->name(), QString("Typed"));
    // The map still holds position 4, which the first insert has taken.
    QCOMPARE(model.insertFromMap(map, "Again", ""), -1);
}

void TestBoardUserListModel::updateAtMemPos_data()
{
    QTest::addColumn<int>("memPos");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("changes");
    // The row is found and returned, yet with nothing different there is no signal to make views
    // redraw.
    QTest::newRow("same values") << 7 << "" << "c7" << 1 << 0;
    QTest::newRow("short name only") << 7 << "S" << "c7" << 1 << 1;
    // A code that differs in case alone counts as changed, and the new spelling is stored.
    QTest::newRow("code, case only") << 3 << "" << "C3" << 0 << 1;
    // An update does not insert: a position that is not in the list gives -1.
    QTest::newRow("position not found") << 5 << "S" << "c5" << -1 << 0;
}

void TestBoardUserListModel::updateAtMemPos()
{
    QFETCH(int, memPos);
    QFETCH(QString, shortName);
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(int, changes);
    BoardUserListModel model;
    watchModel(&model);
    model.insertSorted(3, 170, 1, 17, "TXK-01", "c3", "", "");
    model.insertSorted(7, 170, 1, 17, "TXK-01", "c7", "", "");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.updateAtMemPos(memPos, 170, 1, 17, "TXK-01", code, "", shortName), row);
    QCOMPARE(changed.count(), changes);
    if (changes) {
        // The first argument of dataChanged is the top left index of the changed range.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), row);
        QCOMPARE(model.getItem(row)->shortName(), shortName);
        QCOMPARE(model.getItem(row)->code(), code);
    }
}

void TestBoardUserListModel::removals()
{
    BoardUserListModel model;
    watchModel(&model);
    fillAt(model, {1, 2, 3});
    QSignalSpy counts(&model, &BoardUserListModel::countChanged);
    // Three rows end at index 2, so 3 is the first one past the end. The argument is a row, not a
    // memory position.
    QVERIFY(!model.removeUser(3));
    QVERIFY(!model.removeUser(-1));
    QCOMPARE(counts.count(), 0);

    // A QPointer turns null when its object is destroyed, which makes the moment of deletion
    // visible without touching freed memory.
    QPointer<BoardUser> removed = model.getItem(1);
    QVERIFY(model.removeUser(1));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(positions(model), (QList<int>{1, 3}));
    QVERIFY(removed); // a view may still hold it until the event loop runs
    // The test runs no event loop of its own, so the deferred deletion has to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.reset();
    QCOMPARE(model.count(), 0);
    QCOMPARE(resets.count(), 1);
    // Emptying the model notifies once more, which makes two with the earlier removal.
    QCOMPARE(counts.count(), 2);
}

void TestBoardUserListModel::removeSelectedUsers_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<QList<int>>("left");
    // Removing row 1 moves the next rows up, so a forward walk using the old indexes would take
    // the wrong ones. Three neighbours expose that mistake.
    QTest::newRow("adjacent") << QList<int>{1, 2, 3} << QList<int>{10, 14};
    QTest::newRow("first and last") << QList<int>{0, 4} << QList<int>{11, 12, 13};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << QList<int>();
    QTest::newRow("none") << QList<int>() << QList<int>{10, 11, 12, 13, 14};
}

void TestBoardUserListModel::removeSelectedUsers()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(QList<int>, left);
    BoardUserListModel model;
    watchModel(&model);
    fillAt(model, {10, 11, 12, 13, 14});
    for (int row : selectedRows)
        model.setSelected(row, true);
    QList<int> selectedPositions;
    // Positions were filled from 10 upwards, so row 3 holds position 13. The model must report
    // positions here, not rows.
    for (int row : selectedRows)
        selectedPositions.append(10 + row);
    QCOMPARE(model.getSelectedMemPositions(), selectedPositions);

    QSignalSpy counts(&model, &BoardUserListModel::countChanged);
    QSignalSpy selection(&model, &BoardUserListModel::areThereSelectedUsersChanged);
    model.removeSelectedUsers();
    QCOMPARE(positions(model), left);
    // The count is announced once for each removed user, so not at all when none was selected. The
    // selection signal comes exactly once in either case.
    QCOMPARE(counts.count(), selectedRows.size());
    QCOMPARE(selection.count(), 1);
    QVERIFY(!model.areThereSelectedUsers());
}

void TestBoardUserListModel::selection()
{
    BoardUserListModel model;
    watchModel(&model);
    fillAt(model, {1, 2});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy selection(&model, &BoardUserListModel::areThereSelectedUsersChanged);
    QVERIFY(!model.setSelected(2, true));
    // Returns true although nothing changes; false is kept for a row that does not exist.
    QVERIFY(model.setSelected(1, false)); // already so: nothing emitted
    QCOMPARE(changed.count() + selection.count(), 0);
    QVERIFY(model.setSelected(1, true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selection.count(), 1);
    QVERIFY(model.areThereSelectedUsers());
    QCOMPARE(model.data(model.index(1), BoardUserListModel::SelectedRole).toBool(), true);

    // A refill replaces the selection too, and says so.
    model.setBoardUsers({userMap(5, "x")}, false, false);
    QCOMPARE(selection.count(), 2);
    QVERIFY(!model.areThereSelectedUsers());
}

void TestBoardUserListModel::lookupsAndEmptyNames()
{
    BoardUserListModel model;
    watchModel(&model);
    // The first and last names are equal, and the middle one differs in case alone, which
    // separates the rules for duplicates from those for case.
    model.setBoardUsers({userMap(1, "0a", "Anna"), userMap(2, "0b", "anna"), userMap(3, "0c", "Anna")}, false, false);
    // With duplicates the lowest row wins.
    QCOMPARE(model.searchUserByName("Anna"), 0);
    QCOMPARE(model.searchUserByName("anna"), 1);
    // The whole name must agree; its beginning is not enough, unlike the proxy's filter.
    QCOMPARE(model.searchUserByName("Ann"), -1);
    QCOMPARE(model.getItemByCode("0b"), model.getItem(1));
    // The lookup by code respects case, while the merge of a saved list does not.
    QCOMPARE(model.getItemByCode("0B"), nullptr);
    QCOMPARE(model.getItem(3), nullptr);

    // Gives one user a short name, so that clearing it can be observed.
    model.updateAtMemPos(2, 170, 1, 17, "TXK-01", "0b", "anna", "short");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &BoardUserListModel::countChanged);
    model.emptyNames();
    // All rows change at once and are announced by a reset. Their number stays the same, so no
    // count signal follows.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 0);
    for (const BoardUser *user : model.items()) {
        QCOMPARE(user->name(), QString());
        QCOMPARE(user->shortName(), QString());
    }
    QCOMPARE(codes(model), (QStringList{"0a", "0b", "0c"}));
}

void TestBoardUserListModel::copyFromSkipsUnplacedAndTakenPositions()
{
    BoardUserListModel board;
    BoardUserListModel batch;
    watchModel(&board);
    fillAt(board, {2, 6});
    // The board answered positions 4 and 6 (already there) and refused the second add.
    batch.setBoardUsers({userMap(4, "b4", "Four"), userMap(-1, "bx", "Failed"), userMap(6, "b6", "Six"),
                         userMap(0, "b0", "Zero")},
                        false, false);
    // Adds a short name to a user that will be copied, as the check at the end expects copyFrom to
    // leave it behind.
    batch.updateAtMemPos(4, 170, 1, 17, "TXK-01", "b4", "Four", "short");
    board.copyFrom(batch);
    // Of the batch 4, -1, 6, 0 the board takes 4 and 0. -1 is no place, and 6 is occupied, so the
    // board keeps its own "c6" there. The copied users are sorted in, which puts 0 first although
    // it came last.
    QCOMPARE(positions(board), (QList<int>{0, 2, 4, 6}));
    QCOMPARE(codes(board), (QStringList{"b0", "c2", "b4", "c6"}));
    QCOMPARE(board.getItem(2)->name(), QString("Four"));
    QCOMPARE(board.getItem(2)->shortName(), QString());
}

void TestBoardUserListModel::mergeOrAdd_data()
{
    QTest::addColumn<QVariantList>("collected");
    QTest::addColumn<QVariantList>("captured");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("positions");

    // Takes the map by value, so marking it leaves the caller's map unchanged.
    auto selected = [](QVariantMap map) {
        map.insert("selected", true);
        return map;
    };
    const QVariantList collected{userMap(0, "0aff", "Old")};
    // Capturing a user is not enough: without the selection flag it is passed over.
    QTest::newRow("nothing selected") << collected << QVariantList{userMap(0, "0bff", "New")}
                                      << QStringList{"0aff"} << QStringList{"Old"} << QList<int>{0};
    // The known user keeps its position 0; the captured position 5 is not taken over.
    QTest::newRow("known code takes name and mode")
        << collected << QVariantList{selected(userMap(5, "0aff", "New"))} << QStringList{"0aff"}
        << QStringList{"New"} << QList<int>{0};
    // The new user is placed at the number of rows before it is added, here 1, and not at its
    // captured 5. The unselected third code stays out.
    QTest::newRow("new code appended at the count")
        << collected << QVariantList{selected(userMap(5, "0bff", "New")), userMap(6, "0cff", "Skipped")}
        << QStringList{"0aff", "0bff"} << QStringList{"Old", "New"} << QList<int>{0, 1};
    // The search has to include rows added during the same merge. "First" is appended, then found
    // again and renamed to "Second", which leaves one row for the code.
    QTest::newRow("same code twice: the second finds the new row")
        << collected << QVariantList{selected(userMap(5, "0bff", "First")), selected(userMap(6, "0bff", "Second"))}
        << QStringList{"0aff", "0bff"} << QStringList{"Old", "Second"} << QList<int>{0, 1};
    // The comparison respects case, so the upper-case code becomes a row of its own.
    QTest::newRow("code differing in case is another code")
        << collected << QVariantList{selected(userMap(5, "0AFF", "Upper"))} << QStringList{"0aff", "0AFF"}
        << QStringList{"Old", "Upper"} << QList<int>{0, 1};
}

void TestBoardUserListModel::mergeOrAdd()
{
    QFETCH(QVariantList, collected);
    QFETCH(QVariantList, captured);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, positions);
    BoardUserListModel batch;
    BoardUserListModel capture;
    watchModel(&batch);
    batch.setBoardUsers(collected, false, false);
    // The fill goes through setBoardUsers, so "selected" in a map ends up as the row's selection
    // flag that mergeOrAdd reads.
    capture.setBoardUsers(captured, false, false);
    QSignalSpy resets(&batch, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&batch, &BoardUserListModel::countChanged);
    // True is returned also when nothing was selected.
    QVERIFY(batch.mergeOrAdd(capture));
    // There is one reset and one count signal per merge, no matter how many users were renamed,
    // added or skipped.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(::codes(batch), codes);
    QStringList gotNames;
    for (const BoardUser *user : batch.items()) {
        gotNames.append(user->name());
        // The flag only picks users from the capture and is not carried into the batch.
        QVERIFY(!user->selected());
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(::positions(batch), positions);
    // Merging copies from the capture and leaves its rows in place.
    QCOMPARE(capture.count(), captured.size());
}

void TestBoardUserListModel::addFromQrCode_data()
{
    QTest::addColumn<QString>("baseCode");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("someCodes"); // first codes, then the last one
    QTest::addColumn<int>("codeType");

    // A code is a two-digit hexadecimal counter followed by the base, padded on the left to
    // sixteen digits. Base "1a2b" with counter 1 gives "01", twelve zeros and "1a2b", eighteen
    // digits in all.
    QTest::newRow("three REX") << "1a2b" << 3 << "TXK-01" << true
                               << QStringList{"000000000000001a2b", "010000000000001a2b", "020000000000001a2b"} << 17;
    // The last two of seventeen users have counters 15 and 16, written in hexadecimal as 0f and
    // 10.
    QTest::newRow("seventeen: the counter reaches 10")
        << "ff" << 17 << "TXK-21" << true << QStringList{"0f00000000000000ff", "1000000000000000ff"} << 18;
    // Counters 0 to 255 fill two digits exactly, from 00 to ff. A base of sixteen digits needs no
    // padding.
    QTest::newRow("the whole two-digit range")
        << "0123456789abcdef" << 256 << "TXK-15" << true << QStringList{"fe0123456789abcdef", "ff0123456789abcdef"} << 64;
    // The base is not cut to sixteen digits: eighteen plus the counter make a code of twenty.
    QTest::newRow("a longer base stays whole") << "0123456789abcdef01" << 1 << "BELMO" << true
                                               << QStringList{"000123456789abcdef01"} << 1;
    // User number 257 would have counter 256, which is 100 in hexadecimal and one digit too long,
    // so the whole batch is refused.
    QTest::newRow("257 would need three digits") << "1a2b" << 257 << "TXK-01" << false << QStringList() << 0;
    QTest::newRow("300") << "1a2b" << 300 << "TXK-01" << false << QStringList() << 0;
    QTest::newRow("zero") << "1a2b" << 0 << "TXK-01" << false << QStringList() << 0;
    QTest::newRow("negative") << "1a2b" << -4 << "TXK-01" << false << QStringList() << 0;
    // The name has to resolve to a code type first; TXK-99 gives -1, and no users can be made from
    // that.
    QTest::newRow("unknown model") << "1a2b" << 3 << "TXK-99" << false << QStringList() << 0;
    QTest::newRow("model in lower case") << "1a2b" << 3 << "txk-01" << false << QStringList() << 0;
}

void TestBoardUserListModel::addFromQrCode()
{
    QFETCH(QString, baseCode);
    QFETCH(int, count);
    QFETCH(QString, modelName);
    QFETCH(bool, accepted);
    QFETCH(QStringList, someCodes);
    QFETCH(int, codeType);
    BoardUserListModel model;
    watchModel(&model);
    model.setBoardUsers({userMap(9, "stale")}, false, false); // the previous QR code's users
    QCOMPARE(model.addFromQrCode(baseCode, count, modelName, 2), accepted);
    if (!accepted) {
        // The earlier users are gone even when the new code is refused, so an old batch cannot be
        // mistaken for the new one.
        QCOMPARE(model.count(), 0);
        return;
    }
    QCOMPARE(model.count(), count);
    const QStringList all = codes(model);
    // With as many expected codes as users the whole list is compared, otherwise its tail. For
    // seventeen users and two codes the tail starts at row 15.
    if (someCodes.size() == count)
        QCOMPARE(all, someCodes);
    else
        QCOMPARE(all.mid(count - someCodes.size()), someCodes);
    for (int row = 0; row < count; ++row) {
        const BoardUser *user = model.getItem(row);
        QCOMPARE(user->memPos(), row);
        QCOMPARE(user->state(), 170);
        QCOMPARE(user->mode(), 2);
        QCOMPARE(user->codeType(), codeType);
        // The model text is the default of the resolved code type and not the name passed in:
        // TXK-21 resolves to 18 and is stored as TXK-01.
        QCOMPARE(user->codeTypeDescr(), BoardUser::defaultTransmitterModel(codeType));
        QCOMPARE(user->name(), QString());
        // The first user starts out selected and the others do not.
        QCOMPARE(user->selected(), row == 0);
    }
    // A set drops duplicates, so an equal size proves that all codes differ.
    QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), count);
}

void TestBoardUserListModel::usedUsersPercentage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxUsers");
    QTest::addColumn<int>("percentage");
    // 1 of 8 is 12.5 percent and shows as 13, so halves round up.
    QTest::newRow("1 of 8 rounds up") << 1 << 8 << 13;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("empty") << 0 << 250 << 0;
    QTest::newRow("full") << 250 << 250 << 100;
    // The result is not capped at 100.
    QTest::newRow("more rows than places") << 3 << 2 << 150;
    // A maximum of -1 or 0 gives 0 and so avoids a division by zero or a negative share.
    QTest::newRow("no maximum yet") << 5 << -1 << 0;
    QTest::newRow("maximum 0") << 5 << 0 << 0;
}

void TestBoardUserListModel::usedUsersPercentage()
{
    QFETCH(int, rows);
    QFETCH(int, maxUsers);
    QFETCH(int, percentage);
    BoardUserListModel model;
    QVariantList users;
    for (int i = 0; i < rows; ++i)
        users.append(userMap(i, QString::number(i)));
    model.setBoardUsers(users, false, false);
    model.setMaxUsers(maxUsers);
    model.setUsedUsers(1); // the board's own count is not what the bar shows
    // Read by property name, as a QML binding would. The share comes from the rows: with a single
    // row counted instead, 2 of 3 would give 33 and not 67.
    QCOMPARE(model.property("usedUsersPercentage").toInt(), percentage);
}

void TestBoardUserListModel::countsAlwaysNotify()
{
    BoardUserListModel model;
    QCOMPARE(model.maxUsers(), -1);
    QCOMPARE(model.usedUsers(), -1);
    QSignalSpy maxSpy(&model, &BoardUserListModel::maxUsersChanged);
    QSignalSpy usedSpy(&model, &BoardUserListModel::usedUsersChanged);
    // -1 is already the value, yet the signal is expected: setting -1 and then 250 makes two. A
    // listener may thus rely on being told of each answer, changed or not.
    model.setMaxUsers(-1);
    model.setMaxUsers(250);
    model.setUsedUsers(-1);
    QCOMPARE(maxSpy.count(), 2);
    QCOMPARE(usedSpy.count(), 1);
    QCOMPARE(model.maxUsers(), 250);
}

void TestBoardUserListModel::codesNeverLogged()
{
    // A distinctive text that can be searched for in all messages; the check ignores case, so an
    // upper-case copy would be found too.
    const QString secret = "c0ffee5ec7e7";
    LogCapture log;
    BoardUserListModel board;
    BoardUserListModel capture;
    board.setBoardUsers({userMap(1, secret)}, false, false);
    board.insertSorted(2, 170, 1, 17, "TXK-01", secret + "2", "", "");
    // The same position a second time provokes the refusal, whose warning must not contain the
    // code either.
    board.insertSorted(2, 170, 1, 17, "TXK-01", secret + "2", "", "");
    board.updateAtMemPos(2, 170, 1, 17, "TXK-01", secret + "3", "", "");
    capture.addFromQrCode(secret, 2, "TXK-01", 1);
    // The first user of the batch is selected already, so both go through the merge below.
    capture.setSelected(1, true);
    board.mergeOrAdd(capture);
    // Without any message the loop would pass without having checked anything.
    QVERIFY(!log.texts().isEmpty());
    for (const QString &text : log.texts())
        QVERIFY2(!text.contains(secret, Qt::CaseInsensitive), qPrintable(text));
}

void TestBoardUserListModel::proxyFilters_data()
{
    QTest::addColumn<QString>("filter"); // "name:..." or "pos:..."
    QTest::addColumn<QList<int>>("sourceRows");
    // Blanks at both ends are dropped, and the rest is found inside "Joanna" and "ANNA" alike.
    QTest::newRow("name anywhere, any case, trimmed") << "name:  ann " << QList<int>{0, 1};
    // Taken as a pattern, "a.n" would also match the "ann" of the first two names; as plain text
    // it fits "Maria.Nori" alone.
    QTest::newRow("name: regex characters are plain text") << "name:a.n" << QList<int>{4};
    // As a pattern this would be invalid; as text it finds the name with a bracket.
    QTest::newRow("name: an unbalanced bracket") << "name:(" << QList<int>{5};
    QTest::newRow("name: a wildcard matches nothing") << "name:.*" << QList<int>();
    QTest::newRow("name: empty shows all") << "name:" << QList<int>{0, 1, 2, 3, 4, 5};
    // 112, 120 and 121 contain the digits 12 and must stay hidden, as positions are compared as
    // numbers.
    QTest::newRow("position exact") << "pos:12" << QList<int>{2};
    QTest::newRow("position missing") << "pos:13" << QList<int>();
    QTest::newRow("show all after a filter") << "all" << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestBoardUserListModel::proxyFilters()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, sourceRows);
    BoardUserListModel model;
    model.setBoardUsers({userMap(1, "a", "Joanna"), userMap(5, "b", "ANNA"), userMap(12, "c", "Bob"),
                         userMap(112, "d", "Carl"), userMap(120, "e", "Maria.Nori"), userMap(121, "f", "Al (2)")},
                        false, false);
    BoardUserListProxyModel proxy(&model);
    watchModel(&proxy);
    if (filter.startsWith("name:"))
        proxy.filterByName(filter.mid(5));
    else if (filter.startsWith("pos:"))
        proxy.filterByMemPos(filter.mid(4).toInt());
    else {
        // A filter is set first, so that showAll has something to undo.
        proxy.filterByMemPos(12);
        proxy.showAll();
    }
    QCOMPARE(proxy.count(), sourceRows.size());
    QList<int> got;
    for (int row = 0; row < proxy.count(); ++row)
        got.append(proxy.getSourceModelIndex(row));
    QCOMPARE(got, sourceRows);
    QCOMPARE(proxy.getSourceModelIndex(-1), -1);
    QCOMPARE(proxy.getSourceModelIndex(proxy.count()), -1);
}

void TestBoardUserListModel::proxyCountFollowsTheSource()
{
    BoardUserListModel model;
    fillAt(model, {1, 2, 3});
    BoardUserListProxyModel proxy(&model);
    watchModel(&proxy);
    QSignalSpy counts(&proxy, &BoardUserListProxyModel::countChanged);
    proxy.filterByMemPos(2);
    // Narrowing the view from three rows to one emits no countChanged, so the signal is not tied
    // to the filter.
    QCOMPARE(counts.count(), 0);
    QCOMPARE(proxy.property("count").toInt(), 1);
    model.insertSorted(4, 170, 1, 17, "TXK-01", "c4", "", "");
    // Position 4 does not pass the filter, yet the signal is emitted because the source grew; the
    // proxy's own count stays 1.
    QCOMPARE(counts.count(), 1);
    QCOMPARE(proxy.count(), 1);
    // The argument is a source row: row 1 holds position 2. Removing it empties the view, though
    // the source still has three users.
    model.removeUser(1); // the row the filter shows
    QCOMPARE(counts.count(), 2);
    QCOMPARE(proxy.count(), 0);
}

// The models and the proxy need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestBoardUserListModel)
#include "tst_boarduserlistmodel.moc"
