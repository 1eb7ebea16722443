// The front end's helpers: text clean-up, file tests, version order, JSON map files, the data
// files' version, folder copies, network error texts and the proxy set-up.
#include "genericutils.h"
#include "filemode.h"
#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The path of a file in the folder, written with the content unless that is null (no file).
QString fixtureFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    // A null array means no file, while QByteArray("") is empty but not null and creates an empty
    // file. The data tables rely on this difference. The failure is recorded through qFail()
    // because QVERIFY cannot be used in a function that returns a value.
    if (!content.isNull() && !writeFile(path, content))
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
    return path;
}

// The lines of the helpers other than the save's debug line (the rest are warnings).
QStringList warnings(const LogCapture &log, const QString &prefix = QStringLiteral("[GenericUtils]: "))
{
    // Leaves out messages with another prefix and the one written on every save, so callers can
    // compare exact lists or counts of warnings.
    QStringList out;
    for (const QString &t : log.texts()) {
        if (t.startsWith(prefix) && !t.contains(QLatin1String("Saving json map")))
            out << t;
    }
    return out;
}

} // namespace

// Keeps no state between tests: those that need files make their own temporary folder, so each can
// run alone.
class TestGenericUtils : public QObject
{
    Q_OBJECT

private slots:
    void compareVersion_data();
    void compareVersion();
    void zeroPad_data();
    void zeroPad();
    void splitToInts_data();
    void splitToInts();
    void htmlText_data();
    void htmlText();
    void fileTests();
    void intFromFile_data();
    void intFromFile();
    void jsonStringToMap_data();
    void jsonStringToMap();
    void saveJsonMap();
    void saveJsonMapRefusals();
    void saveJsonMapIsTheOwners_data();
    void saveJsonMapIsTheOwners();
    void readJsonFile_data();
    void readJsonFile();
    void getXmlVersion_data();
    void getXmlVersion();
    void copyDirRecursively();
    void networkErrorText_data();
    void networkErrorText();
    void httpProxy_data();
    void httpProxy();
};

void TestGenericUtils::compareVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // 1 means that b is newer than a, -1 that it is older and 0 that they are equal, which is the
    // opposite sign to a usual compare(a, b).
    QTest::addColumn<int>("expected");
    QTest::newRow("b newer in the last part") << "1.0.0" << "1.0.1" << 1;
    QTest::newRow("b older") << "2.0" << "1.9.9" << -1;
    // The parts are compared as numbers: 10 is above 2, although "10" sorts before "2" as text.
    QTest::newRow("numeric, not text, order") << "1.2" << "1.10" << 1;
    QTest::newRow("b longer with a non-zero part") << "1.0" << "1.0.7" << 1;
    QTest::newRow("b shorter, its missing part is 0") << "1.0.7" << "1.0" << -1;
    // The shorter version is filled up with zeros, so "1.2" is compared as 1.2.0.
    QTest::newRow("missing parts equal to zeros") << "1.2.0" << "1.2" << 0;
    QTest::newRow("b much shorter") << "3.0.0.0" << "3" << 0;
    QTest::newRow("non-number part counts 0") << "1.x" << "1.0" << 0;
    QTest::newRow("equal") << "2.3.4" << "2.3.4" << 0;
    QTest::newRow("both empty") << "" << "" << 0;
    // Empty text has no parts of its own and counts as zeros throughout, so even 0.0.1 is newer.
    QTest::newRow("empty against a version") << "" << "0.0.1" << 1;
}

void TestGenericUtils::compareVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(GenericUtils::compareVersion(a, b), expected);
    // Swapping the arguments must flip the sign, so each row also tests the opposite case.
    QCOMPARE(GenericUtils::compareVersion(b, a), -expected);
}

void TestGenericUtils::zeroPad_data()
{
    QTest::addColumn<int>("value");
    // The width is a minimum: shorter numbers get leading zeros, longer ones keep all their
    // digits.
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << 5 << 2 << "05";
    QTest::newRow("exact width") << 12 << 2 << "12";
    QTest::newRow("wider, not cut") << 123 << 2 << "123";
    QTest::newRow("zero") << 0 << 3 << "000";
    QTest::newRow("no width") << 7 << 0 << "7";
}

void TestGenericUtils::zeroPad()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(GenericUtils::zeroPad(value, width), expected);
}

void TestGenericUtils::splitToInts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<int>>("expected");
    // Out-parameters start at -7: a part that does not exist leaves -7.
    QTest::newRow("hours and minutes") << "08:30" << ":" << QList<int>{8, 30, -7};
    QTest::newRow("date") << "01/02/2024" << "/" << QList<int>{1, 2, 2024};
    // A part that exists but is no number gives 0, unlike a missing part, which leaves its
    // variable unchanged.
    QTest::newRow("not a number") << "x:5" << ":" << QList<int>{0, 5, -7};
    QTest::newRow("empty parts kept") << "::" << ":" << QList<int>{0, 0, 0};
    // There are three out-parameters, so the fourth part is dropped without disturbing the others.
    QTest::newRow("more parts than three") << "1:2:3:4" << ":" << QList<int>{1, 2, 3};
    // Splitting empty text still yields one empty part, so the first variable becomes 0 and the
    // other two stay as they were.
    QTest::newRow("empty text") << "" << ":" << QList<int>{0, -7, -7};
    // The separator does not occur, so the whole "10:20" is a single part, and as that is no
    // number it gives 0.
    QTest::newRow("other separator") << "10:20" << "/" << QList<int>{0, -7, -7};
}

void TestGenericUtils::splitToInts()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QList<int>, expected);
    int a = -7, b = -7, c = -7;
    GenericUtils::splitToInts(text, separator, a, b, c);
    QCOMPARE((QList<int>{a, b, c}), expected);
}

void TestGenericUtils::htmlText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<QString>("plain"); // null: not looked at
    QTest::newRow("tags") << "<b>bold</b> text" << "bold text" << "bold text";
    QTest::newRow("attributes and empty tags") << "<p class='x'>hi</p><br/>" << "hi" << "hi";
    // Stripping removes tags only and leaves entities as written; decoding them is left to
    // htmlToPlainText().
    QTest::newRow("entity") << "a &amp; b" << "a &amp; b" << "a & b";
    QTest::newRow("lone angle bracket") << "a < b" << "a < b" << QString(); // not rich text
    QTest::newRow("escaped angle bracket") << "a &lt; b" << "a &lt; b" << "a < b";
    // Stripping puts nothing in place of the tags, so the two paragraphs run together, while the
    // plain text keeps a line break between them.
    QTest::newRow("paragraphs") << "<p>one</p><p>two</p>" << "onetwo" << "one\ntwo";
    QTest::newRow("no markup") << "plain" << "plain" << "plain";
}

void TestGenericUtils::htmlText()
{
    QFETCH(QString, html);
    QFETCH(QString, stripped);
    QFETCH(QString, plain);
    // stripHtmlTags() changes its argument, so it works on a copy and html stays whole for
    // htmlToPlainText() below.
    QString text = html;
    QCOMPARE(GenericUtils::stripHtmlTags(text), stripped);
    QCOMPARE(text, stripped); // changed in place too
    // Tests for null and not for empty, so a row could still expect empty plain text.
    if (!plain.isNull())
        QCOMPARE(GenericUtils::htmlToPlainText(html), plain);
}

void TestGenericUtils::fileTests()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("f.txt"), "x"));
    QVERIFY(GenericUtils::fileExists(dir.filePath("f.txt")));
    // A folder exists but does not count as a file.
    QVERIFY(!GenericUtils::fileExists(dir.path()));
    QVERIFY(!GenericUtils::fileExists(dir.filePath("missing")));
}

void TestGenericUtils::intFromFile_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<int>("expected");
    QTest::newRow("number and newline") << QByteArray("42\nrest\n") << 42;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    // The length is given because the constructor would otherwise stop at the zero byte and the
    // test would never see it. The 7 bytes are "17", the zero byte and "junk".
    QTest::newRow("up to a zero byte") << QByteArray("17\0junk", 7) << 17;
    QTest::newRow("not a number") << QByteArray("abc\n") << 0;
    // An empty file gives 0, the same as text that is no number; only the missing file below gives
    // -1.
    QTest::newRow("empty file") << QByteArray("") << 0;
    QTest::newRow("missing file") << QByteArray() << -1;
}

void TestGenericUtils::intFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = fixtureFile(dir, "n.txt", content);
    // The file is handed over unopened: intFromFile() opens it and leaves it open for the caller,
    // which the second check confirms. It is declared after dir, so it is closed before the folder
    // is deleted.
    QFile file(path);
    QCOMPARE(GenericUtils::intFromFile(file), expected);
    QCOMPARE(file.isOpen(), !content.isNull());
}

void TestGenericUtils::jsonStringToMap_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QStringList>("warnings");
    // The numbers are given as doubles, the numeric type of a QJsonValue, also where the JSON text
    // has a plain 1.
    const QVariantMap nested{{"a", 1.0}, {"b", QVariantMap{{"c", QVariantList{1.0, "x"}}}}, {"s", "t"}};
    QTest::newRow("object") << R"({"a":1,"b":{"c":[1,"x"]},"s":"t"})" << nested << QStringList();
    QTest::newRow("empty object") << "{}" << QVariantMap() << QStringList();
    // An array is valid JSON but has no keys to put in a map, so it gets its own warning and no
    // parser error.
    QTest::newRow("array") << "[1,2]" << QVariantMap()
                           << QStringList{"[GenericUtils]: Json document is an array"};
    // A parse failure logs two lines in this order: the parser's reason, then the general one.
    QTest::newRow("empty text") << "" << QVariantMap()
                                << QStringList{"[GenericUtils]: Json error string: illegal value",
                                               "[GenericUtils]: Invalid json document"};
    QTest::newRow("broken object") << "{\"a\":1,}" << QVariantMap()
                                   << QStringList{"[GenericUtils]: Json error string: object is missing after a comma",
                                                  "[GenericUtils]: Invalid json document"};
}

void TestGenericUtils::jsonStringToMap()
{
    QFETCH(QString, json);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, warnings);
    LogCapture log;
    QCOMPARE(GenericUtils::jsonStringToMap(json), expected);
    // The leading colons select the helper function, because QFETCH has declared a local variable
    // called warnings.
    QCOMPARE(::warnings(log), warnings);
}

void TestGenericUtils::saveJsonMap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/list.usr"); // folders made on the way
    const QVariantMap map{{"name", "gate"}, {"n", 3}, {"users", QVariantList{QVariantMap{{"p", 1}}}}};
    QVERIFY(GenericUtils::saveJsonMap(path, map));
    // The stale key must be gone after reading: readJsonFile() replaces the map instead of merging
    // into it.
    QVariantMap read{{"stale", true}};
    QVERIFY(GenericUtils::readJsonFile(path, read));
    QCOMPARE(read, (QVariantMap{{"name", "gate"}, {"n", 3.0}, {"users", QVariantList{QVariantMap{{"p", 1.0}}}}}));
    QVERIFY(readFile(path).contains("\n    \"n\": 3,\n")); // indented, members in key order

    // A shorter map replaces the file whole, and no temporary file is left beside it.
    QVERIFY(GenericUtils::saveJsonMap(path, QVariantMap{{"x", 1}}));
    QCOMPARE(readFile(path), QByteArray("{\n    \"x\": 1\n}\n"));
    // Hidden files are listed as well, since a temporary file may have a name starting with a dot.
    QCOMPARE(QDir(dir.filePath("a/b")).entryList(QDir::Files | QDir::Hidden), QStringList{"list.usr"});
}

void TestGenericUtils::saveJsonMapRefusals()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("plain"), "x"));
    {
        LogCapture log;
        // "plain" is a file, so no folder can be made below it. The warning names the folder that
        // failed, not the file that was to be written.
        QVERIFY(!GenericUtils::saveJsonMap(dir.filePath("plain/sub/list.usr"), QVariantMap{{"x", 1}}));
        QCOMPARE(warnings(log), QStringList{"[GenericUtils]: WARNING!! Cannot create path " + dir.filePath("plain/sub")});
    }
    // The target is a folder: refused with a warning, the folder left as it was.
    QVERIFY(QDir(dir.path()).mkpath("taken"));
    LogCapture log;
    QVERIFY(!GenericUtils::saveJsonMap(dir.filePath("taken"), QVariantMap{{"x", 1}}));
    // Only the number of warnings is checked here, not their wording.
    QCOMPARE(warnings(log).size(), 1);
    QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
}

// An exported configuration, and the board's folder made for it, are the owner's alone; a file
// open to others is narrowed, a link replaced with its target left as it was.
void TestGenericUtils::saveJsonMapIsTheOwners_data()
{
    QTest::addColumn<QString>("before"); // what stands at the file's name
    QTest::newRow("nothing, nor the folder") << "";
    QTest::newRow("a file open to others") << "file";
    QTest::newRow("a link to a user's file") << "link";
}

void TestGenericUtils::saveJsonMapIsTheOwners()
{
    QFETCH(QString, before);
    // Under mask 022 new folders would normally get 0755 and new files 0644. The 0700 and 0600
    // expected below must therefore be set by saveJsonMap() itself.
    const Umask permissive(022);
    QTemporaryDir dir;
    // Two levels deep, so that the first row can check the mode of each folder made on the way and
    // not just the last.
    const QString folder = dir.filePath("exportedConfigs/kora1");
    const QString path = folder + "/site.cfg";
    const QString target = dir.filePath("users-own.cfg");
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(before == "file" ? path : target, "{}"));
        // Sets the starting mode explicitly, so the row begins with a file others can read
        // whatever writeFile() did.
        QVERIFY(::chmod(QFile::encodeName(before == "file" ? path : target).constData(), 0644) == 0);
        if (before == "link")
            QVERIFY(QFile::link(target, path));
    }
    QVERIFY(GenericUtils::saveJsonMap(path, QVariantMap{{"respcode", "ok"}}));
    if (before == "link") {
        // Writing through the link would have changed this content; the new map must be in a
        // separate file at the link's place.
        QCOMPARE(readFile(target), QByteArray("{}"));
        QCOMPARE(modeOf(target) & 07777, mode_t(0644));
    }
    QVERIFY(S_ISREG(modeOf(path)));
    QCOMPARE(modeOf(path) & 07777, mode_t(0600));
    // The folder modes are checked only where saveJsonMap() made the folders. In the other rows
    // the test made them itself with mkpath().
    if (before.isEmpty()) {
        QCOMPARE(modeOf(folder) & 07777, mode_t(0700));
        QCOMPARE(modeOf(dir.filePath("exportedConfigs")) & 07777, mode_t(0700));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"site.cfg"});
}

void TestGenericUtils::readJsonFile_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<int>("warningCount");
    // On failure the caller's map must come back as it went in, so the failing rows expect the
    // entry that readJsonFile() started with.
    const QVariantMap untouched{{"before", 1}};
    QTest::newRow("object") << QByteArray(R"({"k":"v","n":2})") << true
                            << QVariantMap{{"k", "v"}, {"n", 2.0}} << 0;
    QTest::newRow("empty object") << QByteArray("{}") << true << QVariantMap() << 0;
    // A missing file is reported by the return value alone, without a warning, unlike a file that
    // exists but cannot be used.
    QTest::newRow("missing file") << QByteArray() << false << untouched << 0;
    QTest::newRow("not json") << QByteArray("garbage") << false << untouched << 1;
    // An empty file is no valid JSON document, whereas "{}" above is a valid object without
    // members.
    QTest::newRow("empty file") << QByteArray("") << false << untouched << 1;
    QTest::newRow("array root") << QByteArray("[1,2]") << false << untouched << 1;
}

void TestGenericUtils::readJsonFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QVariantMap, expected);
    QFETCH(int, warningCount);
    QTemporaryDir dir;
    const QString path = fixtureFile(dir, "f.json", content);
    QVariantMap map{{"before", 1}};
    LogCapture log;
    QCOMPARE(GenericUtils::readJsonFile(path, map), ok);
    QCOMPARE(map, expected);
    QCOMPARE(warnings(log).size(), warningCount);
}

void TestGenericUtils::getXmlVersion_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("warning"); // "" for none; the start of the one warning otherwise
    // The XML declaration has a version too, 1.0, but the result must be the Version attribute of
    // the JZKServices element.
    QTest::newRow("services") << QByteArray("<?xml version='1.0'?><JZKServices Version='1.2.3'><P/></JZKServices>")
                              << "1.2.3" << "";
    QTest::newRow("mapping") << QByteArray("<JZKMapping Version='0.9'/>") << "0.9" << "";
    // The search goes on below the root and past the unrelated element: its Version 7 is ignored
    // and 2.0.1 returned.
    QTest::newRow("nested after other elements")
        << QByteArray("<Root><Other Version='7'/><JZKMapping Version='2.0.1'/></Root>") << "2.0.1" << "";
    // A Version on a child element with another name does not stand in for the missing one on
    // JZKServices.
    QTest::newRow("root without version")
        << QByteArray("<JZKServices><Property Version='5'/></JZKServices>") << ""
        << "[GenericUtils]: Cannot get XML version: tag and attribute not found!";
    // The closing tag does not match the open one. The expected text stops before the parser's own
    // message, so the test does not depend on its wording.
    QTest::newRow("malformed") << QByteArray("<JZKData><a></JZKData>") << ""
                               << "[GenericUtils]: Cannot get XML version: error: ";
    QTest::newRow("missing file") << QByteArray() << ""
                                  << "[GenericUtils]: Cannot get XML version: file does not exist: ";
}

void TestGenericUtils::getXmlVersion()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = fixtureFile(dir, "config.xml", content);
    LogCapture log;
    QCOMPARE(GenericUtils::getXmlVersion(path), expected);
    const QStringList seen = warnings(log);
    if (warning.isEmpty()) {
        QCOMPARE(seen, QStringList());
    } else {
        // The exact count is checked before first() is called, which needs a list that is not
        // empty.
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(warning), qPrintable(seen.first()));
    }
}

void TestGenericUtils::copyDirRecursively()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    QVERIFY(QDir().mkpath(src + "/sub/deeper"));
    QVERIFY(writeFile(src + "/a.txt", "new a"));
    QVERIFY(writeFile(src + "/b.txt", "new b"));
    QVERIFY(writeFile(src + "/.hidden", "h"));
    QVERIFY(writeFile(src + "/sub/c.txt", "c"));
    QVERIFY(writeFile(src + "/sub/deeper/d.txt", "d"));
    // Makes the source file read-only for everyone, mode 0444, so that the check at the end can
    // tell a mode copied from the source from one set for the copy.
    QFile::setPermissions(src + "/b.txt", QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    const QString dst = dir.filePath("dst");
    QVERIFY(QDir().mkpath(dst));
    // Already there with other content, so the copy meets a conflict; it leaves this file alone
    // and still returns true.
    QVERIFY(writeFile(dst + "/a.txt", "old a"));

    QVERIFY(GenericUtils::copyDirRecursively(src, dst));
    QCOMPARE(readFile(dst + "/a.txt"), QByteArray("old a")); // never replaced
    QCOMPARE(readFile(dst + "/b.txt"), QByteArray("new b"));
    QCOMPARE(readFile(dst + "/sub/c.txt"), QByteArray("c"));
    QCOMPARE(readFile(dst + "/sub/deeper/d.txt"), QByteArray("d"));
    // Hidden files are not copied, and skipping them does not count as a failure.
    QVERIFY(!QFile::exists(dst + "/.hidden"));
    // The copy can be read and written by its owner alone, although its source was 0444. The mask
    // drops the 0x0f00 bits, which describe the rights of the user running the test and would vary
    // with that user.
    QCOMPARE(QFile::permissions(dst + "/b.txt") & 0xf0ff /* owner, group, other */, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A missing source is a failure, and it is noticed before the target folder is made.
    QVERIFY(!GenericUtils::copyDirRecursively(dir.filePath("none"), dir.filePath("dst2")));
    QVERIFY(!QFile::exists(dir.filePath("dst2")));

    // A target that cannot be made is a failure, not an empty success.
    QVERIFY(writeFile(dir.filePath("plain"), "x"));
    // Must be announced before the call. It keeps the expected warning out of the output and also
    // fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot create folder .*plain/dst3"));
    QVERIFY(!GenericUtils::copyDirRecursively(src, dir.filePath("plain/dst3")));
}

void TestGenericUtils::networkErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "Nessun errore";
    QTest::newRow("1") << 1 << "Connessione rifiutata";
    QTest::newRow("5") << 5 << "Connessione annullata";
    QTest::newRow("9") << 9 << "Non consentito";
    QTest::newRow("99") << 99 << "Timeout in connessione";
    // The trailing blank belongs to the text, so the result must not be trimmed.
    QTest::newRow("102 trailing blank") << 102 << "Errore connessione proxy ";
    QTest::newRow("199") << 199 << "Errore sconosciuto proxy";
    QTest::newRow("205") << 205 << "Errore d'invio";
    QTest::newRow("299") << 299 << "Errore contenuto sconosciuto";
    QTest::newRow("399") << 399 << "Errore protocollo";
    // A code without a text comes back as its decimal digits, negative ones included, so the user
    // still sees which error it was.
    QTest::newRow("unknown 10") << 10 << "10";
    QTest::newRow("unknown negative") << -1 << "-1";
}

void TestGenericUtils::networkErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(GenericUtils::networkErrorText(code), expected);
}

void TestGenericUtils::httpProxy_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expectedHost");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("expectedUser");
    QTest::newRow("host and port") << "proxy.lan" << 8080 << "" << "proxy.lan" << 8080 << "";
    // A port of -1 means that none was given, so it is taken from the host text, and the host name
    // is cut at the colon.
    QTest::newRow("port in the host") << "proxy.lan:3128" << -1 << "" << "proxy.lan" << 3128 << "";
    QTest::newRow("no port anywhere") << "proxy.lan" << -1 << "" << "proxy.lan" << 80 << "";
    // The text gives -5, which is still negative, so the port falls back to 80 as if none had been
    // given.
    QTest::newRow("negative port text") << "proxy.lan:-5" << -1 << "" << "proxy.lan" << 80 << "";
    // Text that is no number converts to 0. As 0 is not negative, the fallback to 80 does not
    // apply.
    QTest::newRow("port not a number") << "proxy.lan:abc" << -1 << "" << "proxy.lan" << 0 << "";
    QTest::newRow("with a user") << "proxy.lan" << 8080 << "bob" << "proxy.lan" << 8080 << "bob";
}

void TestGenericUtils::httpProxy()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, expectedHost);
    QFETCH(int, expectedPort);
    QFETCH(QString, expectedUser);
    QNetworkProxy proxy;
    LogCapture log;
    // Every row passes the same password, so the rows without a user can show that it is dropped
    // and not set on its own.
    QVERIFY(GenericUtils::createHttpProxy(proxy, host, port, user, "Secr3tPw"));
    QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(proxy.hostName(), expectedHost);
    // port() returns a 16-bit unsigned value; the cast is there because QCOMPARE wants both sides
    // to have the same type.
    QCOMPARE(int(proxy.port()), expectedPort);
    QCOMPARE(proxy.user(), expectedUser);
    QCOMPARE(proxy.password(), user.isEmpty() ? QString() : QStringLiteral("Secr3tPw"));
    // Part of the password is enough to search for, so a shortened form in the log would be found
    // as well.
    QVERIFY(!log.texts().join('\n').contains("Secr3t"));
    // Uses the proxy just set up, so the change to NoProxy must come from this call.
    GenericUtils::clearHttpProxy(proxy);
    QCOMPARE(proxy.type(), QNetworkProxy::NoProxy);
}

QTEST_GUILESS_MAIN(TestGenericUtils)
#include "tst_genericutils.moc"
