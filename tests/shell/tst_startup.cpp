// The language choice of the start: the stored language before the system's, the English
// fallback when a translation is missing, and the facade left on English after a fallback.
#include "startup.h"
#include "logcapture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The facade's side: turns a language text into one of its codes, the first for an unknown one.
struct FakeFacade
{
    QString lang;
    QStringList calls;
    Startup::UiLanguage language()
    {
        return {[this] { return lang; },
                [this](const QString &value, bool detect) {
                    calls << value + (detect ? "/detect" : "");
                    const QStringList supported{"en-us", "it-it", "fr-fr", "ru-ru"};
                    lang = supported.first();
                    for (const QString &code : supported) {
                        if (!value.isEmpty() && code.startsWith(value.left(2).toLower()))
                            lang = code;
                    }
                }};
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void translation_data();
    void translation();
};

void TestStartup::translation_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("finalLang");
    QTest::addColumn<QString>("text"); // "Ciao" as the application translates it
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("stored before system") << "fr-fr" << "it_IT" << true << "fr" << "fr-fr" << "Bonjour"
                                          << QStringList{"fr-fr/detect"} << QStringList();
    QTest::newRow("system when none stored") << "" << "fr_FR" << true << "fr" << "fr-fr" << "Bonjour"
                                             << QStringList{"fr/detect"} << QStringList();
    QTest::newRow("unsupported system language") << "" << "de_DE" << true << "en" << "en-us" << "Hello"
                                                 << QStringList{"de/detect"} << QStringList();
    QTest::newRow("missing translation") << "ru-ru" << "de_DE" << true << "en" << "en-us" << "Hello"
                                         << QStringList{"ru-ru/detect", "/detect"}
                                         << QStringList{"[Lumoset]: ERROR while loading translation!"};
    QTest::newRow("not even the fallback") << "it-it" << "de_DE" << false << "" << "en-us" << "Ciao"
                                           << QStringList{"it-it/detect", "/detect"}
                                           << QStringList{"[Lumoset]: ERROR while loading translation!",
                                                          "[Lumoset]: ERROR while loading DEFAULT translation!"};
}

void TestStartup::translation()
{
    QFETCH(QString, stored);
    QFETCH(QString, system);
    QFETCH(bool, withFiles);
    QFETCH(QString, installed);
    QFETCH(QString, finalLang);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, warnings);
    QTemporaryDir empty;
    FakeFacade facade;
    facade.lang = stored;
    QTranslator translator;
    LogCapture log;
    const QString result = Startup::installTranslation(*QCoreApplication::instance(), translator, facade.language(),
                                                       QLocale(system), withFiles ? JZK_TEST_QM_DIR : empty.path());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result, installed);
    QCOMPARE(facade.lang, finalLang);
    QCOMPARE(facade.calls, calls);
    QStringList seen;
    for (const QString &t : log.texts()) {
        if (t.contains("ERROR"))
            seen << t;
    }
    QCOMPARE(seen, warnings);
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(QCoreApplication::translate("Probe", "Ciao"), text);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
