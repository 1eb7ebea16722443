#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

#include "featurelistmodel.h"
#include "modeltestsupport.h"

namespace {

QVariantMap feature(const QString &name, const QString &minFwVer = QString())
{
    QVariantMap m{{"name", name}};
    if (!minFwVer.isNull())
        m.insert("minFwVer", minFwVer);
    return m;
}


} // namespace

Q_DECLARE_METATYPE(QList<QList<bool>>)
Q_DECLARE_METATYPE(QList<QList<int>>)

class TestFeatureListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fill_data();
    void fill();
    void firmwareVersion_data();
    void firmwareVersion();
    void isFeatureSupported();

private:
    TableTranslator m_translator;
};

void TestFeatureListModel::initTestCase()
{
    // Descriptions go through the catalogue under the item's name; "Stato sicurezze" is left
    // untranslated here, as in a language without that entry.
    m_translator.add("Feature", "Gestione utenti", "Users handling");
    m_translator.add("Feature", "Comandi", "Commands");
    m_translator.add("Feature", "Lista errori", "Errors list");
    m_translator.add("FeatureListModel", "Configurazione", "wrong context");
    QCoreApplication::installTranslator(&m_translator);
}

void TestFeatureListModel::fill_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("minFwVer");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QString>("descr");
    QTest::addColumn<QString>("icon");

    QTest::newRow("users") << feature("users", "2.0.0") << "2.0.0" << false << "Users handling" << "users_big_disabled.png";
    QTest::newRow("commands") << feature("commands") << "" << true << "Commands" << "commands_big.png";
    QTest::newRow("settings") << feature("settings") << "" << true << "Configurazione" << "settings_big.png";
    QTest::newRow("timers") << feature("timers", "1.0.0") << "1.0.0" << false << "Temporizzazioni" << "timers_big2_disabled.png";
    QTest::newRow("password") << feature("password", "1.2.0") << "1.2.0" << false << "PIN" << "security_big2_disabled.png";
    QTest::newRow("fwUpgrade") << feature("fwUpgrade", "1.9.0") << "1.9.0" << false << "Aggiornamento FW" << "upgrade_big_disabled.png";
    QTest::newRow("safetyInputs") << feature("safetyInputs", "1.0.0") << "1.0.0" << true << "Stato sicurezze" << "safety_big.png";
    QTest::newRow("commandInputs") << feature("commandInputs", "1.0.0") << "1.0.0" << true << "Stato ingressi di comando" << "input_big.png";
    QTest::newRow("errorsList") << feature("errorsList") << "" << true << "Errors list" << "warning_big.png";
    QTest::newRow("capital letter") << feature("Users", "2.0.0") << "2.0.0" << false << "" << "";
    QTest::newRow("no name") << QVariantMap{{"minFwVer", "1.0.0"}} << "1.0.0" << false << "" << "";
}

void TestFeatureListModel::fill()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, minFwVer);
    QFETCH(bool, supported);
    QFETCH(QString, descr);
    QFETCH(QString, icon);

    FeatureListModel model;
    watchModel(&model);
    ModelSignalLog log(&model);
    model.setFeatures({feature("commands"), element});
    QCOMPARE(log.take(), fillSignals());
    QCOMPARE(model.count(), 2);
    QCOMPARE(role(model, 1, "el_name").toString(), element.value("name").toString());
    QCOMPARE(role(model, 1, "el_min_fw_ver").toString(), minFwVer);
    QCOMPARE(role(model, 1, "el_supported").toBool(), supported);
    QCOMPARE(role(model, 1, "el_descr").toString(), descr);
    QCOMPARE(role(model, 1, "el_icon").toString(), icon);
}

void TestFeatureListModel::firmwareVersion_data()
{
    // Each step applies a firmware version to the rows users (min 2.0.0), commands (none),
    // command inputs (min 2.0.0) and timers (min 1.0.0), and lists the rows that must signal.
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QList<QList<bool>>>("flags");
    QTest::addColumn<QList<QList<int>>>("changed");

    QTest::newRow("equal, older, newer")
        << QStringList{"2.0.0", "1.9.0", "2.1.0", "3.0.0"}
        << QList<QList<bool>>{{true, true, true, true}, {false, true, false, true},
                              {true, true, true, true}, {true, true, true, true}}
        << QList<QList<int>>{{0, 3}, {0, 2}, {0, 2}, {}};
    QTest::newRow("older first") << QStringList{"1.9.0"} << QList<QList<bool>>{{false, true, false, true}}
                                 << QList<QList<int>>{{2, 3}};
    QTest::newRow("below every minimum") << QStringList{"0.9.9"} << QList<QList<bool>>{{false, true, false, false}}
                                         << QList<QList<int>>{{2}};
    QTest::newRow("same version twice") << QStringList{"2.0.0", "2.0.0"}
        << QList<QList<bool>>{{true, true, true, true}, {true, true, true, true}} << QList<QList<int>>{{0, 3}, {}};
    QTest::newRow("two-part version") << QStringList{"2.0"} << QList<QList<bool>>{{true, true, true, true}}
                                      << QList<QList<int>>{{0, 3}};
}

void TestFeatureListModel::firmwareVersion()
{
    QFETCH(QStringList, versions);
    QFETCH(QList<QList<bool>>, flags);
    QFETCH(QList<QList<int>>, changed);

    FeatureListModel model;
    watchModel(&model);
    model.setFeatures({feature("users", "2.0.0"), feature("commands"), feature("commandInputs", "2.0.0"),
                       feature("timers", "1.0.0")});
    ModelSignalLog log(&model);
    for (int step = 0; step < versions.size(); ++step) {
        model.updateSupportByFwVersion(versions.at(step));
        QStringList expected;
        for (int row : changed.at(step))
            expected << rowChangedSignal(row);
        QCOMPARE(log.take(), expected);
        for (int row = 0; row < model.count(); ++row) {
            const bool flag = flags.at(step).at(row);
            QCOMPARE(role(model, row, "el_supported").toBool(), flag);
            QCOMPARE(role(model, row, "el_icon").toString().endsWith("_disabled.png"), !flag);
        }
    }
}

void TestFeatureListModel::isFeatureSupported()
{
    FeatureListModel model;
    QVERIFY(!model.isFeatureSupported("timers"));
    model.setFeatures({feature("timers", "1.0.0"), feature("commands"), feature("timers")});
    // The first row of a name decides.
    QVERIFY(!model.isFeatureSupported("timers"));
    QVERIFY(model.isFeatureSupported("commands"));
    QVERIFY(!model.isFeatureSupported("Commands"));
    model.updateSupportByFwVersion("1.0.0");
    QVERIFY(model.isFeatureSupported("timers"));
    // A new features answer starts again from the defaults.
    model.setFeatures({feature("timers", "1.0.0")});
    QVERIFY(!model.isFeatureSupported("timers"));
}

QTEST_GUILESS_MAIN(TestFeatureListModel)
#include "tst_featurelistmodel.moc"
