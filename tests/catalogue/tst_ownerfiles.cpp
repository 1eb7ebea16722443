// The writer of the data folder's files and folders: what stands at the name before (nothing, a
// file open to others, a link, a fifo, a folder) and what the owner-only file or folder is after.
#include "filemode.h"
#include "logcapture.h"
#include "ownerfiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts before at path: "" nothing, "file" one open to others, "link" a link to a file elsewhere,
// "dangling" a link to nothing, "fifo", "folder".
void place(const QString &before, const QString &path, const QString &elsewhere)
{
    // The checks in this helper return only from the helper when they fail. The calling test is
    // marked as failed but runs on.
    if (before == "file") {
        QVERIFY(writeFile(path, "old"));
        // Set by hand so that the file starts at 0644 whatever mode it was created with. A later
        // 0600 must then come from the writer.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    } else if (before == "link") {
        QVERIFY(writeFile(elsewhere, "theirs"));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0644) == 0);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (before == "dangling") {
        // The target is never created here, so a file found there after the test means that the
        // link was followed.
        QVERIFY(QFile::link(elsewhere, path));
    } else if (before == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (before == "folder") {
        QVERIFY(QDir().mkdir(path));
    }
}

} // namespace

class TestOwnerFiles : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void makeFolder_data();
    void makeFolder();
};

// Gives twelve rows: for each of the two ways of writing, five things at the name that must be
// replaced and a folder that must be refused.
void TestOwnerFiles::write_data()
{
    QTest::addColumn<bool>("inPieces"); // openWhole on a QSaveFile, else writeWhole
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("written");
    for (const bool inPieces : {false, true}) {
        const char *how = inPieces ? "in pieces" : "whole";
        for (const char *before : {"", "file", "link", "dangling", "fifo"})
            QTest::addRow("%s, %s", how, *before ? before : "nothing") << inPieces << before << true;
        QTest::addRow("%s, folder refused", how) << inPieces << "folder" << false;
    }
}

void TestOwnerFiles::write()
{
    QFETCH(bool, inPieces);
    QFETCH(QString, before);
    QFETCH(bool, written);
    // Under umask 022 a file asked for with 0666 comes out as 0644, so the umask cannot be what
    // produces the 0600 expected below.
    const Umask permissive(022);
    QTemporaryDir dir;
    // The link target lives in a second folder, so that the listing of the first one at the end
    // can demand a single entry.
    QTemporaryDir other;
    const QString path = dir.filePath("kept.xml");
    const QString elsewhere = other.filePath("theirs.xml");
    place(before, path, elsewhere);

    LogCapture log;
    bool done = false;
    if (inPieces) {
        QSaveFile file(path);
        // The chain stops at the first step that fails. Nothing stands under the final name until
        // commit() renames the temporary file.
        done = OwnerFiles::openWhole(file) && file.write("new") == 3 && file.commit();
    } else {
        done = OwnerFiles::writeWhole(path, "new");
    }
    QCOMPARE(done, written);
    if (written) {
        QVERIFY(S_ISREG(modeOf(path)));
        QCOMPARE(modeOf(path) & 07777, mode_t(0600));
        QCOMPARE(readFile(path), QByteArray("new"));
    } else {
        QVERIFY(S_ISDIR(modeOf(path)));
        // A refusal is reported once, not once per failed step.
        QCOMPARE(log.texts().filter("Cannot write " + path).size(), 1);
    }
    // Replacing a link must leave the file it pointed to with its old text and its 0644 mode.
    if (before == "link") {
        QCOMPARE(readFile(elsewhere), QByteArray("theirs"));
        QCOMPARE(modeOf(elsewhere) & 07777, mode_t(0644));
    }
    QVERIFY(!QFile::exists(elsewhere) || before == "link");
    // Hidden and System bring dot files, fifos and broken links into the listing, so a leftover
    // temporary file would show up as a second entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"kept.xml"});
}

void TestOwnerFiles::makeFolder_data()
{
    QTest::addColumn<QString>("before"); // what stands at the folder's name
    QTest::addColumn<bool>("narrowExisting");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("mode"); // of the folder after, -1 not checked
    // The parent is missing too in this row, and both levels are expected to come out as 0700.
    QTest::newRow("nothing, nor the folder above") << "" << false << true << 0700;
    QTest::newRow("a folder open to others, kept") << "folder" << false << true << 0755;
    QTest::newRow("a folder open to others, narrowed") << "folder" << true << true << 0700;
    QTest::newRow("a file") << "file" << false << false << -1;
    // Asking to narrow does not help here: a dangling link is no folder, and its target must not
    // be created.
    QTest::newRow("a link to nothing") << "dangling" << true << false << -1;
}

void TestOwnerFiles::makeFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, narrowExisting);
    QFETCH(bool, made);
    QFETCH(int, mode);
    const Umask permissive(022);
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString above = dir.filePath("lists");
    const QString path = above + "/kora1";
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkdir(above));
        place(before, path, other.filePath("nothing"));
        // Pins the starting mode at 0755, so the kept row proves that nothing changed and the
        // narrowed row proves a real change to 0700.
        if (before == "folder")
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    }
    QCOMPARE(OwnerFiles::makeFolder(path, narrowExisting), made);
    if (mode >= 0)
        QCOMPARE(int(modeOf(path) & 07777), mode);
    if (before.isEmpty())
        QCOMPARE(modeOf(above) & 07777, mode_t(0700));
    QVERIFY(!QFile::exists(other.filePath("nothing")));
}

QTEST_GUILESS_MAIN(TestOwnerFiles)
#include "tst_ownerfiles.moc"
