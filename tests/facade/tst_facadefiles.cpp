// Board-user list files and exported configurations in the data folder: names, the lists the
// pages show, write, rename, remove, import, export and merge, and the import of a configuration
// into the settings sections, with bad names and bad files.
#include "boarduserlistmodel.h"
#include "facaderig.h"
#include "genericutils.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "settinglistmodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Returns true only when the file opened and took all the bytes. The folder is made first, as
// QFile does not create one; if that fails, the open fails too and tells the caller.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A missing file reads as empty bytes, so a later contains() or comparison with real content fails
// without a separate existence check.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JSON object a file holds (empty for none), to compare lists whatever their layout.
QJsonObject jsonOf(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// The overload for expected bytes. A bare string literal converts to both QString and QByteArray,
// so callers wrap literals in QByteArray to choose this one. Text that does not parse gives an
// empty object, which equals no list that has its boardusers key.
QJsonObject jsonOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// The JSON text with blanks after it up to size bytes.
QByteArray padded(const QByteArray &json, qint64 size)
{
    // Blanks after the closing brace are valid JSON, so only the length changes and a refusal can
    // only come from the size. The wanted size must be at least the length of the text.
    return json + QByteArray(int(size - json.size()), ' ');
}

// Several importList rows spoil this text by replacing exact pieces of it. Changing the key order,
// the spacing or the codes would make such a replace find nothing, and the row would then feed in
// a good list. The two codes also match the board's users in merge().
const QByteArray TwoUsers = R"({"boardusers":[
    {"code":"00aa00000000000000","mode":1,"name":"Anna","position":0,"state":170,"type":1,"type_descr":"ARDEN"},
    {"code":"00bb00000000000000","mode":1,"name":"Bruno","position":1,"state":170,"type":1,"type_descr":"ARDEN"}]})";

// One section setting as the back end describes it.
QVariantMap slider(int id, const char *name, const char *value, bool edit = true)
{
    // The value is text while the bounds 0 and 99 are numbers; the importConfig rows with 100 and
    // -1 lie just outside those bounds.
    return {{"id", id},     {"name", name},   {"type", "slider"}, {"descr", "D"},
            {"edit", edit}, {"value", value}, {"min", 0},         {"max", 99}};
}

// Only ids 0 and 1 can be chosen, which is why the value 2 for setting 3 counts as none of the
// choices.
QVariantMap combo(int id, const char *name, const char *value)
{
    return {{"id", id},
            {"name", name},
            {"type", "combo"},
            {"descr", "D"},
            {"edit", true},
            {"value", value},
            {"items",
             QVariantList{QVariantMap{{"id", 0}, {"name", "Off"}}, QVariantMap{{"id", 1}, {"name", "On"}}}}};
}

// An output's mode (toggle 0, bistable 1, timed in seconds 2, timed in minutes 3) and its time,
// whose edit flag and bounds follow the mode; the register's own bounds are 1 to 180.
QVariantList output(int number, const char *mode, const char *time)
{
    QVariantList modes;
    for (int m = 0; m < 4; ++m)
        modes.append(QVariantMap{{"id", m}, {"name", QString::number(m)}});
    // The prefix gives the names that come back in the import result, such as pelix_output1mode
    // and pelix_output1time.
    const QString prefix = QStringLiteral("pelix_output%1").arg(number);
    // Mode and time take neighbouring ids: output 1 gets 80 + 2 = 82 and 81 + 2 = 83, output 2
    // gets 84 and 85. The time is described as editable with the register's bounds, whatever mode
    // is passed.
    return {QVariantMap{{"id", 80 + 2 * number},
                        {"name", prefix + "mode"},
                        {"type", "combo"},
                        {"descr", QStringLiteral("Output %1 mode").arg(number)},
                        {"edit", true},
                        {"value", mode},
                        {"items", modes}},
            QVariantMap{{"id", 81 + 2 * number},
                        {"name", prefix + "time"},
                        {"type", "slider"},
                        {"descr", QStringLiteral("Output %1 time").arg(number)},
                        {"edit", true},
                        {"value", time},
                        {"min", 1},
                        {"max", 180}}};
}

} // namespace

// Drives the facade's file calls against real files and then looks both at the folders and at the
// models. init starts the rig anew for each data row and cleanup stops it, so lists and sections
// begin empty of earlier changes. Helpers build the board folders from the facade's own paths.
// Tests on lists of users put files there or let the facade write them; tests on configurations
// first fill the setting sections, because an imported value is matched by id to a setting already
// present.
class TestFacadeFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void names_data();
    void names();
    void fileLists();
    void removeListedFiles();
    void writeAndRename();
    void importList_data();
    void importList();
    void exportList();
    void merge_data();
    void merge();
    void importConfig_data();
    void importConfig();
    void importConfigRefusal_data();
    void importConfigRefusal();
    void exportThenImportConfig();

private:
    // Kept for the whole run, but its facade and recorder may be used only between start() in init
    // and stop() in cleanup.
    FacadeRig m_rig;
    // Asks the facade for the base folder, so it needs a started rig. It only composes the path:
    // the folder may not exist yet, which several tests rely on.
    QString usersDir(const QString &board = "kora1") const
    {
        return m_rig.facade->usersListsDir() + "/" + board;
    }
    QString configsDir(const QString &board = "kora1") const
    {
        return m_rig.facade->exportedConfigsDir() + "/" + board;
    }
    // Goes from the alias to its catalogue row and makes that row current. An alias that is not
    // found maps to -1, the same value importList and merge set to have no board chosen.
    void chooseBoard(const QString &alias)
    {
        m_rig.facade->setCurrRealSupportedAutomationIndex(
            m_rig.facade->getRealSupportedAutomationIndexByBoardAlias(alias));
    }
    // Sections with a slider (1, "work", editable), a read-only slider (2, "fixed"), a combo
    // (3, "flash"), output 1 timed in seconds (82, 83) and output 2 on toggle (84, 85), and a
    // counter the board keeps (88).
    void fillSections();

    // Stands for places a user picks outside the data folder. It lives as long as the test object,
    // so files stay from one row to the next and writeFile has to truncate them.
    QTemporaryDir m_outside;
    // The testers have no parent, so this list owns them and cleanup must delete them.
    QList<QAbstractItemModelTester *> m_testers;
};

void TestFacadeFiles::initTestCase()
{
    FacadeRig::nameApplication();
}

void TestFacadeFiles::init()
{
    QVERIFY(m_outside.isValid() && m_rig.start(false));
    // The element type is spelled out because the models are of different classes and a braced
    // list could not deduce a common pointer. In QtTest mode a model that breaks the item model
    // rules, for example with wrong row signals, fails the running test.
    for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{
             m_rig.facade->boardUsersListListModel(), m_rig.facade->importConfigListModel(),
             m_rig.facade->boardUserListModel()})
        m_testers << new QAbstractItemModelTester(model,
                                                  QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestFacadeFiles::cleanup()
{
    // The testers watch models that belong to the facade, so they go before the rig stops.
    qDeleteAll(m_testers);
    // Without this the next init would append to dangling pointers and the next cleanup would
    // delete them a second time.
    m_testers.clear();
    m_rig.stop();
}

void TestFacadeFiles::fillSections()
{
    m_rig.facade->courseSettingListModel()->setSettings(
        {slider(1, "work", "10"), slider(2, "fixed", "4", false)}, "kora1");
    m_rig.facade->modeSettingListModel()->setSettings({combo(3, "flash", "0")}, "kora1");
    // The two lists are joined into rows 0 to 3: output 1's mode and time, then output 2's.
    // importConfig reads row 1 as output 1's time, so the order matters.
    m_rig.facade->outputsSettingListModel()->setSettings(output(1, "2", "30") + output(2, "0", "5"), "pelix");
    m_rig.facade->serviceSettingListModel()->setSettings({QVariantMap{{"id", 88},
                                                                      {"name", "pelix_receivedcodes"},
                                                                      {"type", "label"},
                                                                      {"descr", "Codes received"},
                                                                      {"edit", false},
                                                                      {"value", "12"}}},
                                                         "pelix");
}

void TestFacadeFiles::names_data()
{
    // One status column serves both file kinds, as names() sets up the same base names with .usr
    // and with .cfg. The enumerators are cast because QFETCH wants exactly the type of the column.
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");

    QTest::newRow("blank inside") << "kora1"
                                  << "Gate 1" << int(JZKConnect::FILE_NAME_OK);
    QTest::newRow("hyphen, underscore") << "kora1"
                                        << "gate_1-b" << int(JZKConnect::FILE_NAME_OK);
    QTest::newRow("existing file") << "kora1"
                                   << "site" << int(JZKConnect::FILE_NAME_ALREADY_EXISTS);
    // Only a regular file makes a name taken; a folder called folder.usr or folder.cfg leaves it
    // free.
    QTest::newRow("folder of that name") << "kora1"
                                         << "folder" << int(JZKConnect::FILE_NAME_OK);
    QTest::newRow("empty") << "kora1"
                           << "" << int(JZKConnect::FILE_NAME_INVALID);
    QTest::newRow("dot") << "kora1"
                         << "gate.1" << int(JZKConnect::FILE_NAME_INVALID);
    QTest::newRow("slash") << "kora1"
                           << "gate/1" << int(JZKConnect::FILE_NAME_INVALID);
    QTest::newRow("parent") << "kora1"
                            << ".." << int(JZKConnect::FILE_NAME_INVALID);
    QTest::newRow("accent") << "kora1" << QString::fromUtf8("cancello è")
                            << int(JZKConnect::FILE_NAME_INVALID);
    // The name alone would be fine here, so the answer has to come from the board: it is checked
    // too, and a path in it gives invalid rather than already existing.
    QTest::newRow("board with a path") << "../kora1"
                                       << "site" << int(JZKConnect::FILE_NAME_INVALID);
    QTest::newRow("empty board") << ""
                                 << "site" << int(JZKConnect::FILE_NAME_INVALID);
}

void TestFacadeFiles::names()
{
    QFETCH(QString, board);
    QFETCH(QString, name);
    QFETCH(int, status);
    QVERIFY(writeFile(usersDir() + "/site.usr", TwoUsers));
    QVERIFY(writeFile(configsDir() + "/site.cfg", "{}"));
    // Folders that carry the file suffix, for the row where a name is matched by a folder.
    QVERIFY(QDir().mkpath(usersDir() + "/folder.usr"));
    QVERIFY(QDir().mkpath(configsDir() + "/folder.cfg"));
    QCOMPARE(m_rig.facade->checkBoardUsersListFileName(board, name), status);
    QCOMPARE(m_rig.facade->checkExportedConfigFileName(board, name), status);
}

void TestFacadeFiles::fileLists()
{
    // Written out of order and with one foreign suffix: c.txt is left out, so the count is 3 and
    // the rows come as A, b, two.dots.
    for (const char *name : {"b.usr", "A.usr", "c.txt", "two.dots.usr"})
        QVERIFY(writeFile(usersDir() + "/" + name, TwoUsers));
    QVERIFY(writeFile(configsDir() + "/x.cfg", "{}"));
    QCOMPARE(m_rig.facade->createBoardUsersListListModel("kora1"), 3);
    SettingListModel *lists = m_rig.facade->boardUsersListListModel();
    QCOMPARE(lists->get(0).value("el_descr").toString(), QString("A"));
    // The id is the row number, counted from 0 in the sorted order, not in the order of writing.
    QCOMPARE(lists->get(0).value("el_id").toInt(), 0);
    QCOMPARE(lists->get(1).value("el_descr").toString(), QString("b"));
    QCOMPARE(lists->get(1).value("el_id").toInt(), 1);
    // The description is for display, while el_name carries the full path, joined with the
    // platform's separator.
    QCOMPARE(lists->get(1).value("el_name").toString(), usersDir() + QDir::separator() + "b.usr");
    // The name is the file's without its final suffix.
    QCOMPARE(lists->get(2).value("el_descr").toString(), QString("two.dots"));

    QCOMPARE(m_rig.facade->createImportConfigModel("kora1"), 1);
    QCOMPARE(m_rig.facade->importConfigListModel()->get(0).value("el_descr").toString(), QString("x"));
    // No folder, or a board that is a path: no rows.
    QCOMPARE(m_rig.facade->createImportConfigModel("kora2"), 0);
    QCOMPARE(m_rig.facade->createBoardUsersListListModel(".."), 0);
    // Read through the pointer taken earlier: the model object is refilled, not replaced, and a
    // refused board empties it instead of leaving the three rows of kora1.
    QCOMPARE(lists->rowCount(), 0);
}

void TestFacadeFiles::removeListedFiles()
{
    QVERIFY(writeFile(usersDir() + "/a.usr", TwoUsers));
    QVERIFY(writeFile(usersDir() + "/b.usr", TwoUsers));
    QCOMPARE(m_rig.facade->createBoardUsersListListModel("kora1"), 2);
    // With two rows the valid ones are 0 and 1, so -1 and 2 lie just outside at both ends and must
    // delete nothing.
    QVERIFY(!m_rig.facade->removeBoardUsersListFile(-1));
    QVERIFY(!m_rig.facade->removeBoardUsersListFile(2));
    QVERIFY(m_rig.facade->removeBoardUsersListFile(0));
    QVERIFY(!QFile::exists(usersDir() + "/a.usr"));
    QVERIFY(QFile::exists(usersDir() + "/b.usr"));
    // The row goes together with its file, so b.usr has moved up from row 1 to row 0, the row used
    // next.
    QCOMPARE(m_rig.facade->boardUsersListListModel()->rowCount(), 1);
    // A file that went away meanwhile keeps its row.
    QVERIFY(QFile::remove(usersDir() + "/b.usr"));
    QVERIFY(!m_rig.facade->removeBoardUsersListFile(0));
    QCOMPARE(m_rig.facade->boardUsersListListModel()->rowCount(), 1);

    QVERIFY(writeFile(configsDir() + "/c.cfg", "{}"));
    QCOMPARE(m_rig.facade->createImportConfigModel("kora1"), 1);
    QVERIFY(m_rig.facade->removeImportConfigFile(0));
    QVERIFY(!QFile::exists(configsDir() + "/c.cfg"));
}

void TestFacadeFiles::writeAndRename()
{
    // The files are written from this model, so the name Anna shows later that its contents
    // reached the disk.
    m_rig.facade->boardUserListModel()->setBoardUsers(
        {QVariantMap{
            {"position", 4}, {"state", 170}, {"mode", 1}, {"type", 1}, {"code", "00aa00000000000000"}, {"name", "Anna"}}},
        false, false);
    // The board's folder is made when missing.
    QVERIFY(m_rig.facade->writeBoardUsersListToFile("kora3", "first"));
    QVERIFY(readFile(usersDir("kora3") + "/first.usr").contains("Anna"));
    for (const char *bad : {"../first", "a.b", ""})
        QVERIFY(!m_rig.facade->writeBoardUsersListToFile("kora3", bad));
    QVERIFY(!m_rig.facade->writeBoardUsersListToFile("..", "first"));
    // This is where "../first" would have landed, one folder above kora3, had the name been joined
    // to the path unchecked.
    QVERIFY(!QFile::exists(m_rig.facade->usersListsDir() + "/first.usr"));

    QVERIFY(m_rig.facade->writeBoardUsersListToFile("kora3", "second"));
    // The target is not overwritten. Each of these refusals must also leave first.usr in place,
    // since the rename that succeeds further down still needs it.
    QVERIFY(!m_rig.facade->renameBoardUsersList("kora3", "first", "second")); // the new one exists
    QVERIFY(!m_rig.facade->renameBoardUsersList("kora3", "missing", "third"));
    QVERIFY(!m_rig.facade->renameBoardUsersList("kora3", "first", "../third"));
    QVERIFY(m_rig.facade->renameBoardUsersList("kora3", "first", "third"));
    QVERIFY(!QFile::exists(usersDir("kora3") + "/first.usr"));
    QVERIFY(readFile(usersDir("kora3") + "/third.usr").contains("Anna"));
}

void TestFacadeFiles::importList_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("imported"); // the list name in the board's folder, or empty

    QTest::newRow("list file") << "site.usr" << TwoUsers << "site";
    // The suffix of the chosen file does not matter: it is dropped and the copy gets .usr.
    QTest::newRow("other suffix") << "site.json" << TwoUsers << "site";
    // Only the last suffix is cut, which leaves my.site, and a dot is not allowed in a list name.
    // The contents are good, so the name alone causes the refusal.
    QTest::newRow("name with a dot") << "my.site.usr" << TwoUsers << "";
    QTest::newRow("accented name") << QString::fromUtf8("sìte.usr") << TwoUsers << "";
    QTest::newRow("not JSON") << "bad.usr" << QByteArray("boardusers") << "";
    QTest::newRow("no user list") << "bad.usr" << QByteArray(R"({"users":[]})") << "";
    QTest::newRow("a user not an object") << "bad.usr" << QByteArray(R"({"boardusers":[1]})") << "";
    // The bound is inclusive: a file of exactly MaxImportFileBytes is taken and one byte more is
    // refused.
    QTest::newRow("at the size bound") << "site.usr" << padded(TwoUsers, GenericUtils::MaxImportFileBytes) << "site";
    QTest::newRow("past the size bound") << "site.usr" << padded(TwoUsers, GenericUtils::MaxImportFileBytes + 1) << "";
    // Works on a copy because replace() changes its object in place and TwoUsers is const.
    QTest::newRow("a code not hexadecimal")
        << "bad.usr" << QByteArray(TwoUsers).replace("00bb00000000000000", "not-hex!") << "";
    QTest::newRow("a type that is no number")
        << "bad.usr" << QByteArray(TwoUsers).replace(R"("type":1,"type_descr")", R"("type":"ARDEN","type_descr")") << "";
    // The pattern includes the name, so only Bruno is spoiled: one bad user out of two refuses the
    // whole list. 300 is past 255, the largest value of a byte.
    QTest::newRow("a mode that is no byte")
        << "bad.usr" << QByteArray(TwoUsers).replace(R"("mode":1,"name":"Bruno")", R"("mode":300,"name":"Bruno")") << "";
}

void TestFacadeFiles::importList()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, imported);
    const QString path = m_outside.filePath(source);
    QVERIFY(writeFile(path, bytes));

    // No board chosen: nothing to import into.
    m_rig.facade->setCurrRealSupportedAutomationIndex(-1);
    // Checked before a board is chosen, and with a good file in some rows, so the refusal there is
    // due to the missing board alone.
    QVERIFY(!m_rig.facade->importBoardUsersList(path));

    chooseBoard("kora1");
    LogCapture log;
    QCOMPARE(m_rig.facade->importBoardUsersList(path), !imported.isEmpty());
    // Listing a folder that does not exist gives an empty list, so a refused import passes whether
    // or not it made the folder.
    const QStringList files = QDir(usersDir()).entryList(QDir::Files);
    if (imported.isEmpty()) {
        QVERIFY(files.isEmpty());
        return;
    }
    // Made in a folder that did not exist, as a bare name with the list suffix.
    QCOMPARE(files, QStringList{imported + ".usr"});
    QCOMPARE(jsonOf(usersDir() + "/" + imported + ".usr"), jsonOf(bytes));
    // An existing list is not replaced.
    QVERIFY(writeFile(path, R"({"boardusers":[]})"));
    // The replacement text is itself a valid list, as exportList shows, so the refusal comes from
    // the name being taken; the next line checks that the first contents stayed.
    QVERIFY(!m_rig.facade->importBoardUsersList(path));
    QCOMPARE(jsonOf(usersDir() + "/" + imported + ".usr"), jsonOf(bytes));
}

void TestFacadeFiles::exportList()
{
    const QString source = usersDir() + "/site.usr";
    QVERIFY(writeFile(source, TwoUsers));
    // filePath() only composes the path. The folder "out" does not exist, so the export has to
    // make it.
    const QString target = m_outside.filePath("out/copy.usr");
    QVERIFY(m_rig.facade->exportBoardUsersList(source, target));
    QCOMPARE(jsonOf(target), jsonOf(TwoUsers));
    // An existing copy is replaced whole.
    QVERIFY(writeFile(source, R"({"boardusers":[]})"));
    QVERIFY(m_rig.facade->exportBoardUsersList(source, target));
    QCOMPARE(jsonOf(target), jsonOf(QByteArray(R"({"boardusers":[]})")));
    // Onto itself: the file stays.
    QVERIFY(m_rig.facade->exportBoardUsersList(source, source));
    // Compared byte for byte, unlike the copies above, which are compared as parsed JSON.
    QCOMPARE(readFile(source), QByteArray(R"({"boardusers":[]})"));
    // A source that is no list, or none at all, leaves the earlier copy.
    const QString other = m_outside.filePath("notes.txt");
    QVERIFY(writeFile(other, "notes"));
    QVERIFY(!m_rig.facade->exportBoardUsersList(other, target));
    QVERIFY(!m_rig.facade->exportBoardUsersList(usersDir() + "/missing.usr", target));
    QCOMPARE(jsonOf(target), jsonOf(QByteArray(R"({"boardusers":[]})")));
}

void TestFacadeFiles::merge_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sendable"); // whether the kept list can then be sent to the board

    QTest::newRow("same users") << "kora1"
                                << "site" << TwoUsers << int(JZKConnect::BU_MERGE_DONE) << true;
    // A code that the board does not hold makes the lists differ. That is a notice and not a
    // failure, so the merged list can still be sent.
    QTest::newRow("other users")
        << "kora1"
        << "site"
        << QByteArray(
               R"({"boardusers":[{"code":"00cc00000000000000","mode":1,"name":"C","position":0,"state":170,"type":1}]})")
        << int(JZKConnect::BU_MERGE_DONE_LISTS_DIFFER) << true;
    QTest::newRow("no board chosen") << ""
                                     << "site" << TwoUsers << int(JZKConnect::BU_MERGE_ERROR) << false;
    // merge() puts the file at site.usr in all rows, so asking for "other" finds nothing and gets
    // its own result instead of the general error.
    QTest::newRow("missing file") << "kora1"
                                  << "other" << TwoUsers
                                  << int(JZKConnect::BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST) << false;
    // The path would lead back to the site.usr that exists, so this row shows the name being
    // refused for its form before any file is looked for.
    QTest::newRow("name with a path")
        << "kora1"
        << "../kora1/site" << TwoUsers << int(JZKConnect::BU_MERGE_ERROR) << false;
    QTest::newRow("not JSON") << "kora1"
                              << "site" << QByteArray("{") << int(JZKConnect::BU_MERGE_ERROR) << false;
    QTest::newRow("no user list") << "kora1"
                                  << "site" << QByteArray("{}") << int(JZKConnect::BU_MERGE_ERROR) << false;
    // An empty list is well formed and can be exported, but a merge treats it as an error, so it
    // cannot be used to clear the board.
    QTest::newRow("no users") << "kora1"
                              << "site" << QByteArray(R"({"boardusers":[]})")
                              << int(JZKConnect::BU_MERGE_ERROR) << false;
}

// A merge that fails never leaves a list to send: the batch that would replace the board's
// users is refused.
void TestFacadeFiles::merge()
{
    QFETCH(QString, board);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(bool, sendable);
    // The board's users as read, and a list kept from an earlier good merge.
    m_rig.facade->boardUserListModel()->setBoardUsers(
        {QVariantMap{{"position", 0}, {"state", 170}, {"mode", 1}, {"type", 1}, {"code", "00aa00000000000000"}},
         QVariantMap{{"position", 1}, {"state", 170}, {"mode", 1}, {"type", 1}, {"code", "00bb00000000000000"}}},
        false, false);
    QVERIFY(writeFile(usersDir() + "/earlier.usr", TwoUsers));
    chooseBoard("kora1");
    m_rig.facade->setCurrNewUsersListName("earlier");
    // This merge must succeed, since it leaves the kept list that a failing merge below has to
    // discard. Without it the failing rows would be refused simply because nothing had been kept.
    QCOMPARE(m_rig.facade->mergeBoardUsersList(), int(JZKConnect::BU_MERGE_DONE));

    QVERIFY(writeFile(usersDir() + "/site.usr", file));
    // kora1 is already current from the earlier merge, so only the row without a board has to
    // change the choice.
    if (board.isEmpty())
        m_rig.facade->setCurrRealSupportedAutomationIndex(-1);
    m_rig.facade->setCurrNewUsersListName(name);
    LogCapture log;
    QCOMPARE(m_rig.facade->mergeBoardUsersList(), result);
    // The board's users were set without names, so Anna can only come from the file, matched to
    // the user with code 00aa00000000000000.
    if (result == JZKConnect::BU_MERGE_DONE)
        QCOMPARE(m_rig.facade->boardUserListModel()->get(0).value("el_name").toString(), QString("Anna"));

    // Drops the signals of the merges so that the comparison further down sees only what the start
    // and the abort emit.
    m_rig.recorder->clear();
    SignalRecorder &recorder = *m_rig.recorder;
    const bool started = m_rig.facade->startAddAllBoardUsersToDevice();
    // The result is stored and the abort runs before any check, because a failing QCOMPARE returns
    // at once and would leave a started request running.
    m_rig.facade->webClientAbortAllRequests();
    QCOMPARE(started, sendable);
    if (!sendable) {
        // A refusal is also told by signal, once, so a page waiting for the answer is released and
        // does not depend on the return value.
        QCOMPARE(recorder.texts({"webClientReplyError"}),
                 QStringList{"automationBuAddAllUsersResponse(false)"});
        // A refused start leaves the two users that were read from the board in the model.
        QCOMPARE(m_rig.facade->boardUserListModel()->rowCount(), 2);
    }
}

void TestFacadeFiles::importConfig_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("work"); // the value of setting 1 afterwards

    // Setting 2 is in the file with its present value 4, so only setting 1 shows in the result:
    // changed settings are listed as &name=value.
    QTest::newRow("a change")
        << QByteArray(R"({"properties":[{"id":"1","value":"20"},{"id":"2","value":"4"}],"respcode":"ok"})")
        << "&work=20"
        << "20";
    // The file names setting 3 first, but the result follows the order of the sections, with work
    // ahead of flash.
    QTest::newRow("two sections") << QByteArray(
                                         R"({"properties":[{"id":"3","value":"1"},{"id":"1","value":"30"}]})")
                                  << "&work=30&flash=1"
                                  << "30";
    // Nothing to change gives an empty text, which a caller must keep apart from ERROR.
    QTest::newRow("the present values")
        << QByteArray(R"({"properties":[{"id":"1","value":"10"},{"id":"2","value":"4"}]})") << ""
        << "10";
    QTest::newRow("a register the board lacks")
        << QByteArray(R"({"properties":[{"id":"77","value":"1"}]})") << ""
        << "10";
    // Copied as it stands, this value would add a second pair, x=1, to the &name=value text.
    QTest::newRow("not an integer") << QByteArray(R"({"properties":[{"id":"1","value":"20&x=1"}]})")
                                    << "ERROR"
                                    << "10";
    // The number reader takes blanks and a sign; the board and the setting model do not.
    for (const char *value : {" 20", "+20", "20 ", "20\\n", "2 0", "0x14"}) {
        // The \\n entry reaches the file as a backslash and an n, which JSON reads as a line break
        // after 20. newRow copies its name, so the temporary text behind qPrintable lives long
        // enough.
        QTest::newRow(qPrintable(QStringLiteral("value \"%1\"").arg(QString::fromLatin1(value))))
            << (QByteArray(R"({"properties":[{"id":"1","value":")") + value + R"("}]})") << "ERROR"
            << "10";
    }
    QTest::newRow("above the maximum")
        << QByteArray(R"({"properties":[{"id":"1","value":"100"}]})") << "ERROR"
        << "10";
    QTest::newRow("below the minimum") << QByteArray(R"({"properties":[{"id":"1","value":"-1"}]})") << "ERROR"
                                       << "10";
    // What may not be written is left out, not a reason to refuse: a board's own export holds
    // its counters and the times its outputs' modes leave unused.
    QTest::newRow("read-only setting")
        << QByteArray(R"({"properties":[{"id":"2","value":"5"},{"id":"1","value":"20"}]})") << "&work=20"
        << "20";
    QTest::newRow("a counter that moved")
        << QByteArray(R"({"properties":[{"id":"1","value":"20"},{"id":"88","value":"7"}]})") << "&work=20"
        << "20";
    // A setting that may not be written is skipped before its value is looked at, so even text
    // that is no number does not refuse the file.
    QTest::newRow("a counter no number") << QByteArray(R"({"properties":[{"id":"88","value":"x"}]})") << ""
                                         << "10";
    // The outputs' rules run on the file's values: a mode and its time come in together.
    QTest::newRow("a time the file's mode bounds wider")
        << QByteArray(R"({"properties":[{"id":"82","value":"3"},{"id":"83","value":"90"}]})")
        << "&pelix_output1mode=3&pelix_output1time=90"
        << "10";
    // Output 2 starts on toggle, where its time is unused. The file's mode 2 is taken into account
    // first, so the 42 beside it counts and both are sent.
    QTest::newRow("a time the file's mode enables")
        << QByteArray(R"({"properties":[{"id":"84","value":"2"},{"id":"85","value":"42"}]})")
        << "&pelix_output2mode=2&pelix_output2time=42"
        << "10";
    // Mode 0 makes the time unused, so the 42 is left out without an error and only the mode is
    // sent.
    QTest::newRow("a time the file's mode leaves unused")
        << QByteArray(R"({"properties":[{"id":"82","value":"0"},{"id":"83","value":"42"}]})")
        << "&pelix_output1mode=0"
        << "10";
    // The register's own bounds decide, not those its mode gives the row.
    QTest::newRow("a time within the register's bounds")
        << QByteArray(R"({"properties":[{"id":"82","value":"2"},{"id":"83","value":"90"}]})")
        << "&pelix_output1time=90"
        << "10";
    // Mode 3 would be acceptable alone, but 181 is over 180 and one bad value refuses the file
    // with both settings.
    QTest::newRow("a time beyond the register's bounds")
        << QByteArray(R"({"properties":[{"id":"82","value":"3"},{"id":"83","value":"181"}]})") << "ERROR"
        << "10";
    QTest::newRow("none of the choices")
        << QByteArray(R"({"properties":[{"id":"3","value":"2"}]})") << "ERROR"
        << "10";
    QTest::newRow("a property no object") << QByteArray(R"({"properties":[5]})") << "ERROR"
                                          << "10";
    QTest::newRow("no properties") << QByteArray(R"({"respcode":"ok"})") << "ERROR"
                                   << "10";
    QTest::newRow("not JSON") << QByteArray("{\"properties\":") << "ERROR"
                              << "10";
    const QByteArray change = R"({"properties":[{"id":"1","value":"20"}]})";
    QTest::newRow("at the size bound") << padded(change, GenericUtils::MaxImportFileBytes) << "&work=20" << "20";
    QTest::newRow("past the size bound") << padded(change, GenericUtils::MaxImportFileBytes + 1) << "ERROR" << "10";
}

// Only integer values within an editable setting's limits reach the sections; a file with
// anything else is refused whole.
void TestFacadeFiles::importConfig()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, result);
    QFETCH(QString, work);
    // Comes before the import because values are matched by id to the settings in the sections;
    // with empty sections the ids would be unknown and ignored.
    fillSections();
    const QString path = configsDir() + "/saved.cfg";
    QVERIFY(writeFile(path, file));
    LogCapture log;
    QCOMPARE(m_rig.facade->importConfigFromFile(path), result);
    QCOMPARE(m_rig.facade->courseSettingListModel()->get(0).value("el_value").toString(), work);
    // What is not sent is not shown either: the counter still shows the board's count.
    QCOMPARE(m_rig.facade->serviceSettingListModel()->get(0).value("el_value").toString(), QString("12"));
    if (result == "ERROR") {
        // Nothing may be left waiting to be saved after a refusal, and output 1's time, row 1,
        // still reads 30. Values are thus not applied one by one until a bad one turns up.
        QCOMPARE(m_rig.facade->courseSettingListModel()->getToBeSavedStr(), QString());
        QCOMPARE(m_rig.facade->outputsSettingListModel()->get(1).value("el_value").toString(), QString("30"));
    }
    // An accepted import leaves its changes waiting in the sections. Joining the three texts
    // checks them together, since a remainder in one would make the whole non-empty.
    m_rig.facade->clearAllToBeSavedMaps();
    QCOMPARE(m_rig.facade->courseSettingListModel()->getToBeSavedStr() +
                 m_rig.facade->modeSettingListModel()->getToBeSavedStr() +
                 m_rig.facade->outputsSettingListModel()->getToBeSavedStr(),
             QString());
}

void TestFacadeFiles::importConfigRefusal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("setting"); // the caption of the refused setting
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("logged");

    // The bounds reported are the register's 1 and 180, and the setting is named by its caption,
    // not by its id or internal name.
    QTest::newRow("beyond the register's bounds")
        << QByteArray(R"({"properties":[{"id":"82","value":"3"},{"id":"83","value":"181"}]})")
        << int(JZKConnect::CONFIG_IMPORT_OUT_OF_BOUNDS) << "Output 1 time"
        << "181" << 1 << 180 << "setting 83: 181 outside 1 to 180";
    // A choice has no range, so both bounds are reported as 0.
    QTest::newRow("none of the choices") << QByteArray(R"({"properties":[{"id":"84","value":"7"}]})")
                                         << int(JZKConnect::CONFIG_IMPORT_NOT_A_CHOICE) << "Output 2 mode"
                                         << "7" << 0 << 0 << "setting 84: 7 is none of its choices";
    // The bounds 0 and 99 go along even though the value never got as far as being compared with
    // them. "D" is the caption slider() gives.
    QTest::newRow("no integer") << QByteArray(R"({"properties":[{"id":"1","value":"2 0"}]})")
                                << int(JZKConnect::CONFIG_IMPORT_NOT_AN_INTEGER) << "D"
                                << "2 0" << 0 << 99 << "setting 1: a value that is no integer";
    // No setting can be named when the id itself is unreadable, so caption and value are empty and
    // the bounds 0.
    QTest::newRow("an id no number") << QByteArray(R"({"properties":[{"id":"x","value":"1"}]})")
                                     << int(JZKConnect::CONFIG_IMPORT_NOT_A_CONFIGURATION) << ""
                                     << "" << 0 << 0 << "an id that is no number";
    QTest::newRow("not JSON") << QByteArray("{\"properties\":")
                              << int(JZKConnect::CONFIG_IMPORT_NOT_A_CONFIGURATION) << ""
                              << "" << 0 << 0 << "the file cannot be read";
}

// A refused file says which setting and why, for the page to tell the user.
void TestFacadeFiles::importConfigRefusal()
{
    QFETCH(QByteArray, file);
    QFETCH(int, refusal);
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, logged);
    fillSections();
    const QString path = configsDir() + "/saved.cfg";
    QVERIFY(writeFile(path, file));
    QSignalSpy refused(m_rig.facade.get(), SIGNAL(configImportRefused(int, QString, QString, int, int)));
    // With the text form of SIGNAL a wrong signature still compiles and only leaves the spy
    // invalid, so it is checked before use.
    QVERIFY(refused.isValid());
    // Has to exist before the import, as the refusal is logged while that call runs.
    LogCapture log;
    QCOMPARE(m_rig.facade->importConfigFromFile(path), QString("ERROR"));
    // One refusal per file: the page gets a single reason to show.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0), (QVariantList{refusal, setting, value, min, max}));
    const QString texts = log.texts().join(QLatin1Char('\n'));
    // The expected text may stand anywhere in the log; on failure the whole captured log is
    // printed.
    QVERIFY2(texts.contains(logged), qPrintable(texts));
}

// An export answer, written as the board's configuration, imports back to the same values.
void TestFacadeFiles::exportThenImportConfig()
{
    fillSections();
    m_rig.recorder->clear();
    SignalRecorder &recorder = *m_rig.recorder;
    m_rig.facade->webClientGetAutomationProperties(1, true, "Summer 1", "kora1");
    // Ends the real request so that the made-up answer below is the only one. The list name and
    // board given with the request outlast the abort, as the file is then found under both.
    m_rig.facade->webClientAbortAllRequests();
    m_rig.facade->webClientDataReady(
        FakeBackend::envelope(
            R"({"respcode":"ok","properties":[{"id":"1","value":"33"},{"id":"3","value":"1"}]})"),
        "automation_export_properties", "1");
    // Exactly one result is announced, and it is true, so the file has been written by now.
    QCOMPARE(recorder.texts({"webClientReplyError"}),
             QStringList{"automationExportGetPropertiesResult(true)"});
    const QString path = configsDir() + "/Summer 1.cfg";
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_rig.facade->checkExportedConfigFileName("kora1", "Summer 1"),
             int(JZKConnect::FILE_NAME_ALREADY_EXISTS));

    // The sections took the exported values; back to others, the import restores them.
    QCOMPARE(m_rig.facade->courseSettingListModel()->get(0).value("el_value").toString(), QString("33"));
    // Both values are moved away from the exported ones. Left at 33 and 1 they would equal the
    // file, and the import would return an empty text instead of the two changes.
    m_rig.facade->courseSettingListModel()->update(1, "12");
    m_rig.facade->modeSettingListModel()->update(3, "0");
    // The unchanged file gives back both values, listed in section order.
    QCOMPARE(m_rig.facade->importConfigFromFile(path), QString("&work=33&flash=1"));
    // The exported file is also offered for import, under its name without the suffix and with the
    // blank kept.
    QCOMPARE(m_rig.facade->createImportConfigModel("kora1"), 1);
    QCOMPARE(m_rig.facade->importConfigListModel()->get(0).value("el_descr").toString(), QString("Summer 1"));
}

QTEST_GUILESS_MAIN(TestFacadeFiles)
#include "tst_facadefiles.moc"
