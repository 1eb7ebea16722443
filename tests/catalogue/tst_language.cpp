// Text keys and the language tables: which texts are keys, where a key's text comes from,
// and what a missing or broken language file gives.
#include "logcapture.h"
#include "servicesharness.h"
#include "shareddata.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <thread>
#include <vector>

namespace {
// Joined at compile time, so the macro must expand to a string literal. Tests that pass this
// directory to the harness use its small language files; shippedTexts passes none.
const QString Fixture = QStringLiteral(JZK_TEST_DATA_DIR "/basic");
}

// Looks texts up through SharedData::translate and checks both the answer and what the lookup
// leaves behind in the language cache and the log. Each slot, and each row of a data slot, sets up
// and initializes its own harness, because a result can depend on which languages were used
// before. The cache tests therefore make their lookups in a fixed order, and clearLanguageCache is
// the way to make a language be read again.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void translate_data();
    void translate();
    void missingFileReportedOnce();
    void brokenFileFallsBackToLanguageZero();
    void fileReadOnce();
    void concurrentLookups();
    void shippedTexts_data();
    void shippedTexts();
};

// A text is a key when it begins with { and ends with }. Anything else comes back unchanged, and a
// key that finds no entry comes back without its braces.
void TestLanguage::translate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key in Italian") << "{Text101}" << 0 << "Apertura";
    QTest::newRow("key only inside a comment") << "{Text075}" << 1 << "Text075";
    QTest::newRow("key missing from the file") << "{Text999}" << 0 << "Text999";
    // A repeated key does not overwrite: the earlier definition in the file wins.
    QTest::newRow("first of two definitions") << "{Text101}" << 1 << "Open";
    // An entry that exists but has no Value gives an empty text. The bare key is kept for entries
    // that are not there.
    QTest::newRow("entry without Value") << "{Text326}" << 1 << "";
    QTest::newRow("entry below another element") << "{Text500}" << 1 << "Nested";
    QTest::newRow("the root is not an entry") << "{JZKServices}" << 1 << "JZKServices";
    QTest::newRow("no braces") << "Text101" << 1 << "Text101";
    QTest::newRow("plain text") << "Open" << 1 << "Open";
    QTest::newRow("no closing brace") << "{Text101" << 1 << "{Text101";
    QTest::newRow("no opening brace") << "Text101}" << 1 << "Text101}";
    // One character would be both first and last, so it must not count as a pair of braces.
    QTest::newRow("single brace") << "{" << 1 << "{";
    QTest::newRow("empty key") << "{}" << 1 << "";
    QTest::newRow("empty text") << "" << 1 << "";
    QTest::newRow("language without file") << "{Text101}" << 2 << "Text101";
    // A language number unknown to the catalogue is treated like one whose file is absent: the key
    // comes back bare and nothing fails.
    QTest::newRow("language not in the catalogue") << "{Text101}" << 7 << "Text101";
}

void TestLanguage::translate()
{
    QFETCH(QString, text);
    QFETCH(int, language);
    QFETCH(QString, expected);

    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    QCOMPARE(services.data().translate(text, quint8(language)), expected);
}

// A missing file is reported once and then remembered, not reopened on every lookup.
void TestLanguage::missingFileReportedOnce()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // Capturing starts after initialize, so messages from the start do not enter the counts.
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(services.data().translate("{Text101}", 7), QString("Text101"));
    // An unknown language has no code to put into the name, which leaves lang_.xml. The logged
    // path uses the platform's separators, hence the conversion.
    const QString message = "[SharedData]: Error opening language file: " +
                            QDir::toNativeSeparators(services.dir() + "/lang_.xml");
    QVERIFY2(log.contains(QtCriticalMsg, message), qPrintable(log.texts().join('\n')));
    QCOMPARE(log.count(message), 1);

    // an emptied cache looks again
    services.data().clearLanguageCache();
    QCOMPARE(services.data().translate("{Text101}", 7), QString("Text101"));
    // The capture has run all along, so one more report after the cache was emptied makes two.
    QCOMPARE(log.count(message), 2);
}

void TestLanguage::brokenFileFallsBackToLanguageZero()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    // before language 0 was used, a key of the broken file comes back bare
    QCOMPARE(services.data().translate("{Text101}", 5), QString("Text101"));
    // This lookup is what loads language 0. The broken language does not load it by itself, so the
    // order of the three calls matters.
    QCOMPARE(services.data().translate("{Text104}", 0), QString("Chiusura"));
    // The same call as the first one now finds the Italian text, so the bare key returned earlier
    // was not remembered as the answer.
    QCOMPARE(services.data().translate("{Text101}", 5), QString("Apertura"));
}

void TestLanguage::fileReadOnce()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    QCOMPARE(services.data().translate("{Text101}", 1), QString("Open"));
    QVERIFY(QFile::remove(services.path("lang_en-us.xml")));
    LogCapture log;
    // A different key is asked for after the file is gone. It can be answered only if the first
    // lookup kept the whole table and not just the text it needed.
    QCOMPARE(services.data().translate("{Text325}", 1), QString("Service"));
    QVERIFY(log.texts().isEmpty());
}

// No language is used beforehand, so the first lookups of eight threads may meet while the tables
// are still being loaded. Even threads ask for Italian and odd ones for English, 1600 lookups in
// all.
void TestLanguage::concurrentLookups()
{
    ServicesHarness services(Fixture);
    QVERIFY(services.initialize(false));
    QAtomicInt wrong;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it. Errors go into an atomic
        // counter, since a failing QCOMPARE in here would leave the lambda and not the test.
        threads.emplace_back([&, t] {
            const quint8 language = t % 2;
            const QString expected = language ? "Open" : "Apertura";
            for (int i = 0; i < 200; ++i)
                if (services.data().translate("{Text101}", language) != expected)
                    wrong.ref();
        });
    }
    // The threads use the harness and the counter by reference, so they must be joined before
    // either is read or destroyed.
    for (auto &t : threads)
        t.join();
    QCOMPARE(wrong.loadRelaxed(), 0);
}

// The shipped language files: the texts the program's code relies on.
void TestLanguage::shippedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Text101 en-us") << "{Text101}" << 1 << "Open";
    QTest::newRow("Text101 it-it") << "{Text101}" << 0 << "Apertura";
    QTest::newRow("Text325 en-us") << "{Text325}" << 1 << "Service";
    QTest::newRow("Text209 en-us") << "{Text209}" << 1 << "Output";
    QTest::newRow("Text000 en-us") << "{Text000}" << 1 << "Sliding gates";
    // Indexed by language number, so the list needs one text for each turn of the loop below.
    const QStringList versions = {"Versione", "Version", "Version", "Версия", "Versie", "Version"};
    for (int language = 0; language < 6; ++language) {
        QTest::newRow(qPrintable(QString("Text075 in %1").arg(language)))
            << "{Text075}" << language << versions.at(language);
        // Text076 is expected to be absent from all six files, so its bare key is the right answer
        // in each.
        QTest::newRow(qPrintable(QString("Text076 in %1").arg(language)))
            << "{Text076}" << language << "Text076";
    }
}

void TestLanguage::shippedTexts()
{
    QFETCH(QString, text);
    QFETCH(int, language);
    QFETCH(QString, expected);

    ServicesHarness services;
    QVERIFY(services.initialize(false));
    QCOMPARE(services.data().translate(text, quint8(language)), expected);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
