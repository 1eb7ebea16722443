/*
 * Exercises the saved user list as a file: the bytes written, the checks made on reading, and the
 * merge of saved names and models into the rows of a model. Entry values feed both sides of a
 * merge, with fillBoard turning them into rows and listFile into file bytes. Reading and merging
 * report through a status, and their output map is replaced only when the file is a valid list,
 * which the tests prove by seeding that map beforehand. The slots share one temporary folder, so
 * they keep to different file names.
 */
#include "boarduserlistfile.h"
#include "boarduserlistmodel.h"
#include "genericutils.h"
#include "logcapture.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using BoardUserListFile::MergeOutcome;
using BoardUserListFile::ReadStatus;

// A type used as a test column travels in a QVariant and must be known to the meta-type system.
// The macro has to stand outside any namespace; a QList of a declared type then needs no
// declaration of its own.
Q_DECLARE_METATYPE(MergeOutcome)
Q_DECLARE_METATYPE(ReadStatus)

// One board row or saved user: state, code type, code and name.
struct Entry
{
    // Part of the match: a saved user with another state does not fit a row, even when code and
    // type agree.
    int state;
    int type;
    // Written short in the tables; full pads it on both the board side and the file side, so the
    // two stay comparable.
    QString code;
    // Used for saved users only. fillBoard leaves it out, so rows start without a name and a name
    // found later must come from the merge.
    QString name;
};
Q_DECLARE_METATYPE(Entry)

namespace {

// A whole code of a board (nine bytes) that begins with the given digits.
QString full(const QString &code)
{
    // Pads on the right to eighteen hexadecimal digits, two per byte: "0a" becomes "0a" followed
    // by sixteen zeros. A text that is already longer would be returned as it is.
    return code.leftJustified(18, QLatin1Char('0'));
}

void fillBoard(BoardUserListModel &model, const QList<Entry> &rows)
{
    QVariantList users;
    for (int i = 0; i < rows.size(); ++i) {
        const Entry &e = rows.at(i);
        // Positions start at 1, so after a merge each row can be checked against its row number
        // plus one.
        users.append(QVariantMap{{"position", i + 1}, {"state", e.state}, {"mode", 1}, {"type", e.type},
                                 {"code", full(e.code)}});
    }
    // With both flags false the given positions are kept and earlier rows are dropped.
    model.setBoardUsers(users, false, false);
}

QByteArray listFile(const QList<Entry> &saved)
{
    QVariantList users;
    for (const Entry &e : saved) {
        // All saved users carry position 0, so a merge cannot succeed by position and has to go by
        // code, state and type. The prefix "M-" makes a model text that no default table holds,
        // which tells a merged model from a default one.
        users.append(QVariantMap{{"code", full(e.code)}, {"mode", 1}, {"name", e.name}, {"position", 0},
                                 {"state", e.state}, {"type", e.type}, {"type_descr", "M-" + e.name}});
    }
    return BoardUserListFile::toJson({{"boardusers", users}});
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A write after a failed open is not attempted. The file is closed when the object goes out of
    // scope, so the bytes are on disk for the code that reads them next.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The saved board-user lists: the exact bytes written, whole and private files, what counts as a
// list file, and the merge of a saved list into the users read from the board.
class TestBoardUserListFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenBytes_data();
    void writtenBytes();
    void writeIsPrivateAndWhole();
    void writeRefusedWhenTheFolderCannotBeMade();
    void parse_data();
    void parse();
    void merge_data();
    void merge();
    void mergeWithoutAUsableFile_data();
    void mergeWithoutAUsableFile();
    void readRefusesFilesPastTheBound();
    void roundTripKeepsEveryField();
    void whatIsWrittenOpensAgain_data();
    void whatIsWrittenOpensAgain();

private:
    // Lives as long as the test object and is deleted with it, including whatever the slots leave
    // inside.
    QTemporaryDir m_dir;
};

void TestBoardUserListFile::writtenBytes_data()
{
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<QByteArray>("bytes");
    // The bytes are fixed literally, down to the closing bracket on its own line and the final
    // newline, so a change of layout or key order shows up here.
    QTest::newRow("empty") << false
                           << QByteArray("{\n"
                                         "    \"boardusers\": [\n"
                                         "    ]\n"
                                         "}\n");
    // Keys come out in alphabetical order. Quotes are escaped, while the accented letter stays as
    // its two UTF-8 bytes. The short name passed in by the test does not appear, because it is not
    // saved.
    QTest::newRow("one user") << true
                              << QByteArray("{\n"
                                            "    \"boardusers\": [\n"
                                            "        {\n"
                                            "            \"code\": \"0a1b2c\",\n"
                                            "            \"mode\": 2,\n"
                                            "            \"name\": \"Anna \\\"A\\\" \xc3\xa8\",\n"
                                            "            \"position\": 12,\n"
                                            "            \"state\": 170,\n"
                                            "            \"type\": 64,\n"
                                            "            \"type_descr\": \"TXK-27\"\n"
                                            "        }\n"
                                            "    ]\n"
                                            "}\n");
}

void TestBoardUserListFile::writtenBytes()
{
    QFETCH(bool, withUser);
    QFETCH(QByteArray, bytes);
    BoardUserListModel model;
    if (withUser)
        model.insertSorted(12, 170, 2, 64, "TXK-27", "0a1b2c", QString::fromUtf8("Anna \"A\" \xc3\xa8"), "short");
    // Nothing creates the subfolder "bytes" beforehand, so the write has to make it.
    const QString path = m_dir.filePath(QStringLiteral("bytes/%1.usr").arg(QTest::currentDataTag()));
    QVERIFY(model.writeToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestBoardUserListFile::writeIsPrivateAndWhole()
{
    const QString folder = m_dir.filePath("private");
    const QString path = folder + "/list.usr";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(path, "old"));
    // The old file is opened up to group and others first; a write that kept the existing
    // permissions would fail the check below.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    BoardUserListModel model;
    model.insertSorted(1, 170, 1, 17, "TXK-01", full("ab"), "A", "");
    QVERIFY(model.writeToFile(path));
    // Six bits must be clear and the two owner bits set. Qt may also report separate flags for the
    // current user, so the comparison masks them out instead of testing for plain equality.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & (others | QFile::ReadOwner | QFile::WriteOwner),
             QFile::ReadOwner | QFile::WriteOwner);
    // Hidden files are listed too, so a temporary file left behind by the write would be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.usr"});
    QVariantMap root;
    QCOMPARE(BoardUserListFile::read(path, &root), ReadStatus::Ok);
    QCOMPARE(root, model.toJsonMap());
}

void TestBoardUserListFile::writeRefusedWhenTheFolderCannotBeMade()
{
    const QString blocker = m_dir.filePath("blocker");
    // A plain file in the middle of the path makes creating the folder fail for any account, which
    // taking away folder permissions would not do for a privileged one.
    QVERIFY(writeBytes(blocker, "a file where the folder should be"));
    BoardUserListModel model;
    LogCapture log;
    QVERIFY(!model.writeToFile(blocker + "/sub/list.usr"));
    // The warning names the folder that could not be made, not the list file.
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("[BoardUserListFile]: WARNING!! Cannot create path %1/sub").arg(blocker)));
}

void TestBoardUserListFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<int>("users");
    QTest::newRow("written form") << listFile({{170, 17, "ab", "A"}}) << ReadStatus::Ok << 1;
    // This list has an unknown key, numbers as text, an upper-case code and no name or model, and
    // is still accepted. The key order differs from the written form as well.
    QTest::newRow("compact, numbers as text, any key order")
        << QByteArray(R"({"boardusers":[{"type":"17","state":"170","code":"AB0000000000000000","position":"3","mode":"1"}],"x":1})")
        << ReadStatus::Ok << 1;
    // Both line endings are plain white space to a JSON parser.
    QTest::newRow("CR LF line ends") << listFile({}).replace("\n", "\r\n") << ReadStatus::Ok << 0;
    QTest::newRow("empty file") << QByteArray() << ReadStatus::Invalid << 0;
    QTest::newRow("not JSON") << QByteArray("boardusers") << ReadStatus::Invalid << 0;
    // Forty bytes reach just past the opening brace of the first user, so the text ends inside an
    // object.
    QTest::newRow("truncated") << listFile({{170, 17, "ab", "A"}}).left(40) << ReadStatus::Invalid << 0;
    QTest::newRow("an array") << QByteArray("[]") << ReadStatus::Invalid << 0;
    QTest::newRow("no boardusers") << QByteArray(R"({"users": []})") << ReadStatus::Invalid << 0;
    QTest::newRow("boardusers not a list") << QByteArray(R"({"boardusers": {}})") << ReadStatus::Invalid << 0;
    // One bad element spoils the whole list; it is not skipped while its neighbours are taken.
    QTest::newRow("a user not an object") << QByteArray(R"({"boardusers": [{"code": "ab"}, 7]})")
                                          << ReadStatus::Invalid << 0;
    // Every user goes to the board as it stands: a code that is not the board's whole code in
    // hexadecimal, or a type or mode that is no byte, makes the file no list.
    const auto user = [](const char *code, const char *type, const char *mode) {
        // The first user is valid and fixed, so the second one alone decides the result. The
        // arguments are raw JSON, which lets a row pass a quoted text, a bare number or an object.
        // They are given as code, type, mode, although mode comes before type in the text.
        return QByteArray(R"({"boardusers": [{"code": "ab0000000000000000", "mode": 1, "type": 17}, {"code": )") + code
               + R"(, "mode": )" + mode + R"(, "type": )" + type + "}]}";
    };
    QTest::newRow("valid users") << user(R"("0a1b2c3d4e5f607182")", "\"64\"", "2") << ReadStatus::Ok << 2;
    QTest::newRow("code not hexadecimal") << user(R"("not-hex!")", "64", "2") << ReadStatus::Invalid << 0;
    // The separators are not removed before the check, although the digits between them would make
    // a whole code.
    QTest::newRow("code with separators") << user(R"("0a:1b:2c:3d:4e:5f:60:71:82")", "64", "2") << ReadStatus::Invalid << 0;
    QTest::newRow("code too short") << user(R"("0a1b")", "64", "2") << ReadStatus::Invalid << 0;
    // Eighteen digits have the right length, but a JSON number is not a text and is refused.
    QTest::newRow("code a number") << user("123456789012345678", "64", "2") << ReadStatus::Invalid << 0;
    QTest::newRow("code missing") << QByteArray(R"({"boardusers": [{"mode": 1, "type": 17}]})") << ReadStatus::Invalid << 0;
    QTest::newRow("type a text") << user(R"("0a1b2c3d4e5f607182")", "\"rolling\"", "2") << ReadStatus::Invalid << 0;
    QTest::newRow("type an object") << user(R"("0a1b2c3d4e5f607182")", "{}", "2") << ReadStatus::Invalid << 0;
    // 256 is the first value above a byte, whose largest is 255.
    QTest::newRow("type over a byte") << user(R"("0a1b2c3d4e5f607182")", "256", "2") << ReadStatus::Invalid << 0;
    // A fraction is refused, not rounded to a neighbouring mode.
    QTest::newRow("mode a fraction") << user(R"("0a1b2c3d4e5f607182")", "64", "1.5") << ReadStatus::Invalid << 0;
    QTest::newRow("mode negative") << user(R"("0a1b2c3d4e5f607182")", "64", "\"-1\"") << ReadStatus::Invalid << 0;
    QTest::newRow("mode missing") << QByteArray(R"({"boardusers": [{"code": "ab0000000000000000", "type": 17}]})")
                                  << ReadStatus::Invalid << 0;
}

void TestBoardUserListFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadStatus, status);
    QFETCH(int, users);
    // Seeded with a marker, so that a refused parse can be shown to leave the caller's map alone.
    QVariantMap root{{"kept", true}};
    QString error;
    QCOMPARE(BoardUserListFile::parse(bytes, &root, &error), status);
    if (status == ReadStatus::Ok) {
        QCOMPARE(root.value("boardusers").toList().size(), users);
    } else {
        // A refusal has to come with a reason, because the caller gets no other detail than the
        // status.
        QVERIFY(!error.isEmpty());
        QCOMPARE(root, (QVariantMap{{"kept", true}})); // never replaced by an empty list
    }
}

void TestBoardUserListFile::merge_data()
{
    QTest::addColumn<QList<Entry>>("rows");
    QTest::addColumn<QList<Entry>>("saved");
    QTest::addColumn<MergeOutcome>("outcome");
    QTest::addColumn<QStringList>("names"); // of the rows afterwards

    const QList<Entry> three{{170, 17, "0a", ""}, {170, 17, "0b", ""}, {170, 64, "0c", ""}};
    // The file's order differs from the board's, and the names still land by code: C, A, B in the
    // file become A, B, C in the rows.
    QTest::newRow("full match") << three
                                << QList<Entry>{{170, 64, "0c", "C"}, {170, 17, "0a", "A"}, {170, 17, "0b", "B"}}
                                << MergeOutcome::Done << QStringList{"A", "B", "C"};
    // Codes match without regard to case, and the row keeps its own spelling, as the code check in
    // merge shows.
    QTest::newRow("code case ignored") << QList<Entry>{{170, 17, "0A1B", ""}} << QList<Entry>{{170, 17, "0a1b", "A"}}
                                       << MergeOutcome::Done << QStringList{"A"};
    // An unmatched row keeps its empty name, and the outcome tells that the lists differ.
    QTest::newRow("state differs") << QList<Entry>{{170, 17, "0a", ""}} << QList<Entry>{{0, 17, "0a", "A"}}
                                   << MergeOutcome::ListsDiffer << QStringList{""};
    QTest::newRow("code type differs") << QList<Entry>{{170, 17, "0a", ""}} << QList<Entry>{{170, 18, "0a", "A"}}
                                       << MergeOutcome::ListsDiffer << QStringList{""};
    // A partial match is still applied: the first and third rows get their names, while the saved
    // "ff" finds no row and the second row stays unnamed.
    QTest::newRow("two of three match")
        << three << QList<Entry>{{170, 17, "0a", "A"}, {170, 17, "ff", "X"}, {170, 64, "0c", "C"}}
        << MergeOutcome::ListsDiffer << QStringList{"A", "", "C"};
    // A row can be taken once. "A" claims the first row, so "A2" finds none left and does not
    // overwrite the name.
    QTest::newRow("two saved users on one row")
        << three << QList<Entry>{{170, 17, "0a", "A"}, {170, 17, "0a", "A2"}, {170, 64, "0c", "C"}}
        << MergeOutcome::ListsDiffer << QStringList{"A", "", "C"};
    // Because a matched row is used up, the second saved user with the same code moves on to the
    // second row, in file order.
    QTest::newRow("same code on two rows, each its own name")
        << QList<Entry>{{170, 17, "0a", ""}, {170, 17, "0a", ""}}
        << QList<Entry>{{170, 17, "0a", "First"}, {170, 17, "0a", "Second"}} << MergeOutcome::Done
        << QStringList{"First", "Second"};
    // Having all rows named is not enough: one saved user is left over, and writing the rows back
    // would drop it.
    QTest::newRow("more saved users than rows")
        << QList<Entry>{{170, 17, "0a", ""}} << QList<Entry>{{170, 17, "0a", "A"}, {170, 17, "0b", "B"}}
        << MergeOutcome::ListsDiffer << QStringList{"A"};
    // The reverse case: the saved user finds its row, but two rows have no saved user.
    QTest::newRow("more rows than saved users") << three << QList<Entry>{{170, 17, "0b", "B"}}
                                                << MergeOutcome::ListsDiffer << QStringList{"", "B", ""};
    // Nothing is left over on either side, so two empty lists count as a full match.
    QTest::newRow("both empty") << QList<Entry>() << QList<Entry>() << MergeOutcome::Done << QStringList();
    QTest::newRow("saved list empty, board not") << three << QList<Entry>() << MergeOutcome::ListsDiffer
                                                 << QStringList{"", "", ""};
}

void TestBoardUserListFile::merge()
{
    QFETCH(QList<Entry>, rows);
    QFETCH(QList<Entry>, saved);
    QFETCH(MergeOutcome, outcome);
    QFETCH(QStringList, names);

    BoardUserListModel model;
    watchModel(&model);
    fillBoard(model, rows);
    const QString path = m_dir.filePath("merge.usr");
    QVERIFY(writeBytes(path, listFile(saved)));
    // Starts with an older list, so the size check after the merge shows that the file's users
    // took its place, even when the lists differ.
    QVariantMap kept{{"boardusers", QVariantList{QVariantMap{{"code", "old"}}}}};
    // Attached after the rows are filled, so that it counts the merge's own changes.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(BoardUserListFile::merge(path, &model, &kept), outcome);
    QCOMPARE(kept.value("boardusers").toList().size(), saved.size());
    QStringList got;
    for (int row = 0; row < model.count(); ++row) {
        const BoardUser *user = model.getItem(row);
        got.append(user->name());
        // The merge gives names and models only.
        QCOMPARE(user->memPos(), row + 1);
        QCOMPARE(user->state(), rows.at(row).state);
        QCOMPARE(user->codeType(), rows.at(row).type);
        QCOMPARE(user->code(), full(rows.at(row).code));
        // A row that found no saved user still has the default model given to it when the board's
        // users were set.
        QCOMPARE(user->codeTypeDescr(), names.at(row).isEmpty() ? BoardUser::defaultTransmitterModel(user->codeType())
                                                                : "M-" + names.at(row));
    }
    QCOMPARE(got, names);
    // One change signal is expected per matched row and none for the others. Rows start unnamed,
    // so a name in the expected list marks a match.
    QCOMPARE(changed.count(), int(std::count_if(names.cbegin(), names.cend(), [](const QString &n) { return !n.isEmpty(); })));
    // A full match is exactly the case in which writing the rows back loses no saved user.
    if (outcome == MergeOutcome::Done)
        QCOMPARE(model.toJsonMap().value("boardusers").toList().size(), saved.size());
}

void TestBoardUserListFile::mergeWithoutAUsableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MergeOutcome>("outcome");
    QTest::newRow("missing") << "none.usr" << QByteArray() << MergeOutcome::Missing;
    // A folder at the path is reported like an absent file, not like a file with bad content.
    QTest::newRow("a folder") << "folder.usr" << QByteArray() << MergeOutcome::Missing;
    QTest::newRow("not JSON") << "bad.usr" << QByteArray("{\"boardusers\": [") << MergeOutcome::Invalid;
    // Well-formed JSON without the list is invalid, which differs from a list that is present but
    // empty.
    QTest::newRow("no boardusers") << "other.usr" << QByteArray("{}") << MergeOutcome::Invalid;
}

void TestBoardUserListFile::mergeWithoutAUsableFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(MergeOutcome, outcome);
    const QString path = m_dir.filePath(name);
    // The row "none.usr" has neither the prefix nor any bytes, so nothing is created for it.
    if (name.startsWith("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (!bytes.isEmpty())
        QVERIFY(writeBytes(path, bytes));

    BoardUserListModel model;
    watchModel(&model);
    fillBoard(model, {{170, 17, "0a", ""}});
    // The row gets a name and a model other than the default, TXK-01, so that a failed merge which
    // cleared or reset them would be seen.
    model.updateAtMemPos(1, 170, 1, 17, "TXK-02", "0a", "Kept", "");
    const QVariantMap before{{"boardusers", QVariantList{QVariantMap{{"code", "0a"}, {"name", "Earlier"}}}}};
    QVariantMap kept = before;
    LogCapture log;
    QCOMPARE(BoardUserListFile::merge(path, &model, &kept), outcome);
    QCOMPARE(kept, before);
    QCOMPARE(model.getItem(0)->name(), QString("Kept"));
    QCOMPARE(model.getItem(0)->codeTypeDescr(), QString("TXK-02"));
    QCOMPARE(log.texts().filter(path).size(), 1); // one clear warning naming the file
}

void TestBoardUserListFile::readRefusesFilesPastTheBound()
{
    // A list file far larger than any board's users is refused before it is read whole.
    const QByteArray list = listFile({{170, 17, "ab", "A"}});
    // The bound is inclusive: a file of exactly the limit opens, and one byte more is refused.
    for (const qint64 size : {GenericUtils::MaxImportFileBytes, GenericUtils::MaxImportFileBytes + 1}) {
        const QString path = m_dir.filePath(QStringLiteral("big-%1.usr").arg(size));
        // Trailing blanks are valid JSON, so both files hold the same list and size alone
        // separates them.
        QVERIFY(writeBytes(path, list + QByteArray(int(size - list.size()), ' ')));
        QVariantMap root{{"kept", true}};
        LogCapture log;
        const ReadStatus status = BoardUserListFile::read(path, &root);
        if (size <= GenericUtils::MaxImportFileBytes) {
            QCOMPARE(status, ReadStatus::Ok);
            QCOMPARE(root.value("boardusers").toList().size(), 1);
        } else {
            QCOMPARE(status, ReadStatus::Invalid);
            QCOMPARE(root, (QVariantMap{{"kept", true}}));
            // Two filters in a row demand one message that names both the file and the limit.
            QCOMPARE(log.texts().filter(path).filter(QStringLiteral("larger than %1 bytes").arg(GenericUtils::MaxImportFileBytes)).size(), 1);
        }
    }
}

// A list taken in (import, export) is written in the indented form, larger than a compact one:
// what the writer accepts must open again, so a list whose written form would pass the read
// bound is refused at the write, and the file that was there stays.
void TestBoardUserListFile::whatIsWrittenOpensAgain_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<bool>("written");
    QTest::newRow("a board's users") << 500 << true;
    // -1 asks the test to work out the count from the size of one user, so the row follows the
    // limit if that changes.
    QTest::newRow("compact, just within the read bound") << -1 << false;
}

void TestBoardUserListFile::whatIsWrittenOpensAgain()
{
    QFETCH(int, users);
    QFETCH(bool, written);
    const QJsonObject user{{"code", full("ab")}, {"mode", 1},  {"name", "Gate"},        {"position", 0},
                           {"state", 170},       {"type", 17}, {"type_descr", "TXK-17"}};
    // The extra byte is the comma that parts one user from the next.
    const int userBytes = int(QJsonDocument(user).toJson(QJsonDocument::Compact).size()) + 1;
    // The 32 bytes set aside cover the 17 of the surrounding object and empty list, so the compact
    // text stays within the limit whatever the division leaves over.
    const int count = users >= 0 ? users : int((GenericUtils::MaxImportFileBytes - 32) / userBytes);
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(user);
    const QByteArray compact =
        QJsonDocument(QJsonObject{{"boardusers", array}}).toJson(QJsonDocument::Compact);
    // Checks the estimate itself before the read below relies on it.
    QVERIFY(compact.size() <= GenericUtils::MaxImportFileBytes);
    const QString source = m_dir.filePath(QStringLiteral("compact-%1.usr").arg(count));
    QVERIFY(writeBytes(source, compact));
    QVariantMap root;
    QCOMPARE(BoardUserListFile::read(source, &root), ReadStatus::Ok);

    const QString target = m_dir.filePath(QStringLiteral("written-%1.usr").arg(count));
    // Three bytes stand in the target first; finding the same size after a refusal shows that the
    // file was not truncated.
    QVERIFY(writeBytes(target, "old"));
    LogCapture log;
    QCOMPARE(BoardUserListFile::write(target, root), written);
    if (written) {
        QVariantMap again;
        QCOMPARE(BoardUserListFile::read(target, &again), ReadStatus::Ok);
        QCOMPARE(again, root);
    } else {
        QCOMPARE(QFile(target).size(), qint64(3));
        // The refusal is logged once and names the target, so it is not silent to the user of the
        // log.
        QCOMPARE(log.texts().filter(target).filter("would be larger than").size(), 1);
    }
}

void TestBoardUserListFile::roundTripKeepsEveryField()
{
    // Neither user has its type's default model: TXK-17 instead of TXK-19 for type 4, and TXK-21
    // instead of TXK-01 for 18. A model lost on the way and filled in by default would therefore
    // be noticed. The second user also covers state 0 and an empty name.
    BoardUserListModel model;
    watchModel(&model);
    model.setBoardUsers({QVariantMap{{"position", 4}, {"state", 170}, {"mode", 2}, {"type", 4}, {"code", full("00a1")},
                                     {"name", "Keypad"}, {"type_descr", "TXK-17"}},
                         QVariantMap{{"position", 9}, {"state", 0}, {"mode", 1}, {"type", 18}, {"code", full("ff01")},
                                     {"name", ""}, {"type_descr", "TXK-21"}}},
                        false, false);
    const QVariantMap written = model.toJsonMap();
    const QString path = m_dir.filePath("round.usr");
    QVERIFY(model.writeToFile(path));
    QVariantMap kept;
    // Merging a list into the very rows it was written from must match completely and change
    // nothing, including the user without a name.
    QCOMPARE(BoardUserListFile::merge(path, &model, &kept), MergeOutcome::Done);
    QCOMPARE(model.toJsonMap(), written);

    // Loading the saved list for the board numbers the rows afresh until the board answers.
    model.setBoardUsers(kept.value("boardusers").toList(), true, false);
    // The file's positions 4 and 9 give way to 0 and 1, while names and models come through
    // unchanged.
    QCOMPARE(model.getItem(0)->memPos(), 0);
    QCOMPARE(model.getItem(1)->memPos(), 1);
    QCOMPARE(model.getItem(1)->codeTypeDescr(), QString("TXK-21"));
    QCOMPARE(model.getItem(0)->name(), QString("Keypad"));
}

QTEST_GUILESS_MAIN(TestBoardUserListFile)
#include "tst_boarduserlistfile.moc"
