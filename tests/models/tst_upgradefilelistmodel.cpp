/*
 * Fills a temporary folder, loads it into the model and compares the rows with the expected names,
 * then loads paths that are no folder and expects an empty list. The tests use real files, since
 * the result depends on suffix, case, hidden names and entry type. In both tests the signal log is
 * set up just before the load it checks.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "modeltestsupport.h"
#include "upgradefilelistmodel.h"

namespace {

// Makes the entries in the folder: a name ending in "/" is a sub-folder, any other a file.
void populate(const QString &folder, const QStringList &entries)
{
    // Entries are made in the given order, so a sub-folder has to come before a file inside it.
    // QVERIFY leaves only this function when it fails.
    for (const QString &entry : entries) {
        if (entry.endsWith('/')) {
            QVERIFY(QDir(folder).mkpath(entry));
        } else {
            QFile file(folder + '/' + entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("JZKFW");
        }
    }
}

} // namespace

class TestUpgradeFileListModel : public QObject
{
    Q_OBJECT

private slots:
    void listing_data();
    void listing();
    void missingFolderEmptiesTheList_data();
    void missingFolderEmptiesTheList();
};

void TestUpgradeFileListModel::listing_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("by name, ignoring case") << QStringList{"b.upd", "A.upd", "notes.txt"} << QStringList{"A", "b"};
    QTest::newRow("upper-case suffix") << QStringList{"FW.UPD", "a.upd"} << QStringList{"a", "FW"};
    // Only the last suffix is cut: "x.y.upd" is shown as "x.y", not "x".
    QTest::newRow("dotted name") << QStringList{"x.y.upd", "PELIX_2.2.0.upd"} << QStringList{"PELIX_2.2.0", "x.y"};
    // A folder is no firmware file, whatever its name.
    QTest::newRow("folder named .upd") << QStringList{"old.upd/", "new.upd"} << QStringList{"new"};
    QTest::newRow("hidden file") << QStringList{".spare.upd", "main.upd"} << QStringList{"main"};
    QTest::newRow("suffix only in the middle") << QStringList{"fw.upd.bak", "fw.upd"} << QStringList{"fw"};
    QTest::newRow("none") << QStringList{"readme"} << QStringList{};
}

void TestUpgradeFileListModel::listing()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    populate(dir.path(), entries);
    UpgradeFileListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    // The return value is the number of rows loaded, 0 in the "none" case, which still gives the
    // fill signals.
    QCOMPARE(model.loadFromDir(dir.path()), names.size());
    QCOMPARE(log.take(), fillSignals());

    QStringList shown;
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap m = model.get(row);
        shown << m.value("el_name").toString();
        const QString path = m.value("el_filename_path").toString();
        QVERIFY2(QFileInfo(path).isAbsolute() && QFileInfo(path).isFile(), qPrintable(path));
        // Ties each name to its own path, so a sort that moved only one of the two would fail.
        QCOMPARE(QFileInfo(path).completeBaseName(), shown.last());
    }
    QCOMPARE(shown, names);
}

void TestUpgradeFileListModel::missingFolderEmptiesTheList_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "one.upd";
    QTest::newRow("no path") << "";
}

void TestUpgradeFileListModel::missingFolderEmptiesTheList()
{
    QFETCH(QString, folder);

    QTemporaryDir dir;
    populate(dir.path(), {"one.upd", "two.upd"});
    UpgradeFileListModel model;
    watchModel(&model);
    // The list must hold two rows first, or the emptying below would prove nothing.
    QCOMPARE(model.loadFromDir(dir.path()), 2);
    ModelSignalLog log(&model);
    // An empty path names no folder (not the current one).
    QVERIFY(QDir::setCurrent(dir.path()));
    // The empty path is passed as it is, because filePath("") would name the temporary folder
    // itself and load its two files. The same two would appear if the model fell back to the
    // current folder.
    QCOMPARE(model.loadFromDir(folder.isEmpty() ? folder : dir.filePath(folder)), 0);
    QCOMPARE(model.count(), 0);
    QCOMPARE(log.take(), fillSignals());
}

QTEST_GUILESS_MAIN(TestUpgradeFileListModel)
#include "tst_upgradefilelistmodel.moc"
