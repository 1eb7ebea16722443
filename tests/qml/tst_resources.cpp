// The resources made at build time are present, well formed and what their users expect.

#include "firmwareimage.h"
#include "automation.h"
#include "featurelistmodel.h"
#include "settingcategorylistmodel.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

namespace {

// A resource that is missing or can't be opened comes back as an empty array, so the caller's
// first size or prefix check is what reports it.
QByteArray readResource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Image names written as text in the sources that show them.
QSet<QString> imageNamesUsedIn(const QString &dir, const QStringList &filters)
{
    // A set, because one image is often named in several sources and each name should become one
    // test row.
    QSet<QString> names;
    // The whole text between the quotes has to be letters, digits, underscore, slash or hyphen,
    // then .png. "icons/add.png" is taken as it stands, while "qrc:/images/add.png" isn't, as the
    // colon is outside the class. Being static, the pattern is compiled once for all calls.
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_/-]+\\.png)\""));
    QDirIterator it(dir, filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto m = literal.globalMatch(text);
        // Group 1 leaves the quotes out, so the name can be appended to ":/images/" directly.
        while (m.hasNext())
            names.insert(m.next().captured(1));
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds the rows of each _data slot to
// the slot of the same name. The tests share no state, so each can be run alone.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void tableImagesAreShipped_data();
    void tableImagesAreShipped();
    void namesUsedBySourcesResolve_data();
    void namesUsedBySourcesResolve();
    void captureSoundIsPcmWave();
    void manualIsPdf();
    void firmwareSeedPassesTheBoardsCheck();
    void translations_data();
    void translations();
};

// Makes one row per image listed in the table, whose path is fixed at build time, so a new line
// there is tested with no change here.
void TestResources::tableImagesAreShipped_data()
{
    QTest::addColumn<QString>("name");
    QFile table(QStringLiteral(JZK_IMAGE_TABLE));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        // Lines are trimmed first, so an indented # counts as a comment too.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The name is the first field, ended by any run of blanks: "logo.png   120 80" gives
        // "logo.png".
        const QString name = line.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestResources::tableImagesAreShipped()
{
    QFETCH(QString, name);
    // QImage is null for a missing resource and also for one it can't decode, so the next check
    // covers both.
    const QImage image(QStringLiteral(":/images/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    // Drawn, not blank: some pixels are covered and some are not (or a soft shadow).
    QSet<int> alphas;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alphas.insert(qAlpha(image.pixel(x, y)));
    // At least three alpha values are needed. A fully opaque picture gives only 255 and a
    // hard-edged cut-out gives 0 and 255, so both fail; smoothed edges add the values between.
    QVERIFY2(alphas.size() > 2, qPrintable(name));
}

void TestResources::namesUsedBySourcesResolve_data()
{
    QTest::addColumn<QString>("name");
    QSet<QString> names = imageNamesUsedIn(QStringLiteral(JZK_SOURCE_DIR "/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")});
    names += imageNamesUsedIn(QStringLiteral(JZK_SOURCE_DIR "/src/models"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    // Names the models put together: feature icons in both states, class and category icons.
    for (const char *feature : {"commands", "settings", "users", "timers", "password", "fwUpgrade",
                                "safetyInputs", "commandInputs", "errorsList"}) {
        // Both states are asked for because the icon may depend on support; if they share a name,
        // the set keeps one.
        for (bool supported : {true, false})
            names.insert(Feature(QLatin1String(feature), QString(), supported).icon());
    }
    // The path comes from the model's own function, so a renamed icon is followed here. A new
    // class number has to be added to this list by hand.
    for (int aclass : {1, 2, 3, 4, 11, 32, 51, 80})
        names.insert(Automation::classIconPath(aclass));
    for (const char *category : {"course", "times", "settings", "service", "mode", "outputs", "safety",
                                 "command_inputs", "light_signals"})
        names.insert(SettingCategoryListModel::categoryIcon(QLatin1String(category)));
    // An empty name would make a row that tests the bare folder and not an image.
    names.remove(QString());
    // The order of a QSet can differ between runs; sorting keeps the rows, and so the test log, in
    // a steady order.
    QStringList sorted = names.values();
    sorted.sort();
    for (const QString &n : sorted)
        QTest::newRow(qPrintable(n)) << n;
    QVERIFY2(!sorted.isEmpty(), "no image names found in the sources");
}

void TestResources::namesUsedBySourcesResolve()
{
    QFETCH(QString, name);
    // Only presence is checked here; decoding is tested above for the names in the table.
    QVERIFY2(QFile::exists(QStringLiteral(":/images/") + name), qPrintable(name + " is not shipped"));
}

void TestResources::captureSoundIsPcmWave()
{
    const QByteArray wav = readResource(QStringLiteral(":/sounds/captured.wav"));
    // The fixed header takes 44 bytes. This check must come before the raw reads below, which
    // reach up to byte 43.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const auto *p = reinterpret_cast<const uchar *>(wav.constData());
    // The RIFF size leaves out its own 8-byte header: a file of 1044 bytes must store 1036.
    QCOMPARE(qFromLittleEndian<quint32>(p + 4), quint32(wav.size() - 8));
    QCOMPARE(qFromLittleEndian<quint16>(p + 20), quint16(1)); // PCM
    // Finding "data" at byte 36 means a 16-byte format block with no other chunk after it. A file
    // with extra metadata there fails, even if it would play.
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // The samples must fill the rest of the file exactly: 1000 for a file of 1044 bytes.
    QCOMPARE(qFromLittleEndian<quint32>(p + 40), quint32(wav.size() - 44));
}

void TestResources::manualIsPdf()
{
    const QByteArray pdf = readResource(QStringLiteral(":/docs/AppManual.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 2000);
    // The end marker shows that the file wasn't cut short.
    QVERIFY(pdf.contains("%%EOF"));
}

void TestResources::firmwareSeedPassesTheBoardsCheck()
{
    const QByteArray file = readResource(QStringLiteral(":/firmwares/pelix/PELIX_2.2.0.upd"));
    QString version, reason;
    QVERIFY2(FirmwareImage::verify(file, &version, &reason), qPrintable(reason));
    // The version read from the image has to agree with the one in the resource's name, so both
    // change together when the seed is replaced.
    QCOMPARE(version, QStringLiteral("2.2.0"));
}

void TestResources::translations_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const QString s = QStringLiteral("AppStringsSingleton");
    QTest::newRow("en") << "en" << s << "Caricamento in corso..." << "Loading...";
    QTest::newRow("fr") << "fr" << s << "Vuoi veramente chiudere l'applicazione?" << "Voulez-vous vraiment fermer l'application ?";
    // The expected text equals the source, yet the row still needs a catalogue entry: without one,
    // translate() gives an empty string, as in the row "ru text without entry".
    QTest::newRow("it keeps the source") << "it" << s << "Errore di comunicazione:" << "Errore di comunicazione:";
    QTest::newRow("ru") << "ru" << s << "Errore" << QString::fromUtf8("Ошибка");
    // The line break is part of the lookup key, so source and catalogue must match on it too.
    QTest::newRow("en line break") << "en" << s
        << "Non ci sono temporizzazioni configurate.\nPremere 'Aggiungi' per crearne una."
        << "There are no configured timers.\nPress 'Add' to create one.";
    QTest::newRow("en feature") << "en" << "Feature" << "Gestione utenti" << "Users handling";
    QTest::newRow("ru feature") << "ru" << "Feature" << "Lista errori" << QString::fromUtf8("Список ошибок");
    QTest::newRow("ru text without entry") << "ru" << "Feature" << "Testo non nel catalogo" << "";
    QTest::newRow("ru model text") << "ru" << "TimerSDListModel" << "Personalizzato" << QString::fromUtf8("Особый");
    QTest::newRow("ru automation state") << "ru" << "AutomationListModel" << "Disconnesso" << QString::fromUtf8("Не подключено");
    // The markers %1 and %2 must survive translation, since they are still unfilled at this point.
    QTest::newRow("en start failure") << "en" << "JZKConnect"
        << "Impossibile avviare i servizi: la porta %1 non è disponibile.\nControllare che nessun altro programma la usi "
           "e che WebServicePort in %2 e Port in appSettings.ini siano uguali."
        << "Cannot start the services: port %1 is not available.\nCheck that no other program uses it and that "
           "WebServicePort in %2 and Port in appSettings.ini are equal.";
    QTest::newRow("fr error text") << "fr" << "Error" << "Errore sconosciuto" << "Erreur inconnue";
}

void TestResources::translations()
{
    QFETCH(QString, lang);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("translation_") + lang, QStringLiteral(":/translations")));
    // The translator is asked directly and never installed, so no row affects another. The source
    // goes in as UTF-8, which the accented letters need.
    QCOMPARE(translator.translate(qPrintable(context), source.toUtf8().constData()), expected);
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is declared in
// this source and not in a header.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
