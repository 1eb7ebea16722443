// What the pages see of the facade besides requests and answers: properties that always
// notify, the supported-automation proxies and their index mapping, time and date texts, and
// the types registered for the pages.
#include "facadesignals.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "supportedautomationlistmodel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QtTest>

// Builds a new facade in a temporary environment for each data row, asks it what a page would ask,
// and compares the answers. The QML types are registered once, before the first facade; init then
// writes the settings and only after that constructs the facade, while cleanup drops them in
// reverse. Most checks call the facade straight from C++, but pagesReachTheFacade goes through a
// QML engine that sees the facade as a context property. Expected counts are mostly worked out
// from the facade's own catalogue model, so only a few rows depend on its exact contents.
class TestFacadeFace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settersAlwaysNotify_data();
    void settersAlwaysNotify();
    void supportedAutomationFilter_data();
    void supportedAutomationFilter();
    void indexMapping();
    void formattedTime_data();
    void formattedTime();
    void formattedDate();
    void localFilePath_data();
    void localFilePath();
    void pagesReachTheFacade_data();
    void pagesReachTheFacade();
    void partsEmitOnlyTheFacesSignals();

private:
    // Declared ahead of the facade because members are destroyed in reverse order, so the facade
    // also goes first when cleanup has not run.
    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<JZKConnect> m_facade;
};

void TestFacadeFace::initTestCase()
{
    // QSettings and QStandardPaths build their default locations from these two names, so they are
    // set before init makes the first facade.
    QCoreApplication::setOrganizationName("Zantor");
    QCoreApplication::setApplicationName("JZKConnectApp");
    registerQmlTypes();
}

void TestFacadeFace::init()
{
    m_env = std::make_unique<FacadeEnv>();
    // A failed check returns from init at once, leaving m_facade null, and Qt Test then skips the
    // test function instead of running it.
    QVERIFY(m_env->isValid() && m_env->writeSettings(1));
    m_facade = std::make_unique<JZKConnect>(nullptr);
}

void TestFacadeFace::cleanup()
{
    // The facade was built inside the environment, so it has to end before the environment does.
    m_facade.reset();
    m_env.reset();
}

void TestFacadeFace::settersAlwaysNotify_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("value");
    // The columns are QVariant so that numbers and text share one table; a start of -1 is the
    // value before anything is chosen.
    QTest::newRow("current automation") << QByteArray("currAutomationId") << QVariant(-1) << QVariant(4);
    QTest::newRow("supported automation row") << QByteArray("currRealSupportedAutomationIndex") << QVariant(-1) << QVariant(2);
    QTest::newRow("users list name") << QByteArray("currNewUsersListName") << QVariant("") << QVariant("garage");
    QTest::newRow("PIN enabled") << QByteArray("currAutomationPasswordEnabled") << QVariant(-1) << QVariant(1);
    QTest::newRow("PIN") << QByteArray("currAutomationPassword") << QVariant(-1) << QVariant(1234);
}

void TestFacadeFace::settersAlwaysNotify()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, start);
    QFETCH(QVariant, value);
    QCOMPARE(m_facade->property(property), start);
    const QMetaProperty meta = m_facade->metaObject()->property(m_facade->metaObject()->indexOfProperty(property));
    QSignalSpy spy(m_facade.get(), meta.notifySignal());
    // The second call writes the value already held. A setter that returned early on an equal
    // value would still pass the final comparison, but the spy would count 1 instead of 2.
    QVERIFY(m_facade->setProperty(property, value));
    QVERIFY(m_facade->setProperty(property, value));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_facade->property(property), value);
}

void TestFacadeFace::supportedAutomationFilter_data()
{
    QTest::addColumn<int>("classFilter");
    // Needs an exact match: a filter working on text by prefix or substring would let class 32
    // through for 3.
    QTest::newRow("class 3 only, not 32") << 3;
    QTest::newRow("class 1") << 1;
    QTest::newRow("no such class") << 99;
    QTest::newRow("every class") << -1;
}

void TestFacadeFace::supportedAutomationFilter()
{
    QFETCH(int, classFilter);
    SupportedAutomationListModel *all = m_facade->supportedAutomationListModel();
    QVERIFY(all->rowCount() > 0);
    // The role number is looked up by name. For a name the model lacks, key() returns 0, so a
    // renamed role would silently read the display role.
    const int role = all->roleNames().key("el_class");
    int expected = 0;
    // The condition adds 0 or 1 per row, so expected is a count; with -1 its first half holds for
    // all rows and the total is the whole catalogue.
    for (int row = 0; row < all->rowCount(); ++row)
        expected += classFilter < 0 || all->index(row, 0).data(role).toInt() == classFilter;
    QSortFilterProxyModel *proxy = m_facade->supportedAutomationListProxyModel(classFilter);
    QCOMPARE(proxy->rowCount(), expected);
    for (int row = 0; row < proxy->rowCount(); ++row) {
        if (classFilter >= 0)
            QCOMPARE(proxy->index(row, 0).data(role).toInt(), classFilter);
    }
    // Without an argument every row shows again.
    QCOMPARE(m_facade->supportedAutomationListProxyModel()->rowCount(), all->rowCount());
}

void TestFacadeFace::indexMapping()
{
    SupportedAutomationListModel *all = m_facade->supportedAutomationListModel();
    const int role = all->roleNames().key("el_class");
    QSortFilterProxyModel *proxy = m_facade->supportedAutomationListProxyModel(3);
    QVERIFY(proxy->rowCount() > 0);
    // The argument is a row of the filtered proxy and the result a row of the whole model, so the
    // filter for class 3 has to be set before this call.
    const int real = m_facade->getRealSupportedAutomationIndex(0);
    QCOMPARE(all->index(real, 0).data(role).toInt(), 3);
    // One past the last proxy row, and below the first, must give -1 and not some row of the whole
    // model.
    QCOMPARE(m_facade->getRealSupportedAutomationIndex(proxy->rowCount()), -1);
    QCOMPARE(m_facade->getRealSupportedAutomationIndex(-1), -1);
    QCOMPARE(m_facade->getRealJzkSupportedAutomationClassIndex(0), -1); // no classes yet
    const int aliasRole = all->roleNames().key("el_board_alias");
    const QString alias = all->index(real, 0).data(aliasRole).toString();
    QCOMPARE(m_facade->getRealSupportedAutomationIndexByBoardAlias(alias), real);
    // The lookup is case sensitive. The check needs an alias with at least one lower-case letter,
    // otherwise toUpper() changes nothing and the row is found.
    QCOMPARE(m_facade->getRealSupportedAutomationIndexByBoardAlias(alias.toUpper()), -1);
}

void TestFacadeFace::formattedTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 7 << 5 << "07:05";
    QTest::newRow("two digits") << 12 << 30 << "12:30";
    // Two digits are a minimum width, not a limit: 123 stays whole while minute 5 still becomes
    // 05.
    QTest::newRow("longer kept") << 123 << 5 << "123:05";
    QTest::newRow("midnight") << 0 << 0 << "00:00";
}

void TestFacadeFace::formattedTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, text);
    QCOMPARE(m_facade->getFormattedTime(hour, minute), text);
}

// A chosen file's URL, as a file dialog hands it over.
void TestFacadeFace::localFilePath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute") << "file:///home/u/lists/gate.usr" << "/home/u/lists/gate.usr";
    // The escapes are decoded as UTF-8, so %20 gives a blank and the pair %C3%A9 gives the single
    // letter é.
    QTest::newRow("escapes decoded") << "file:///home/u/my%20lists/caf%C3%A9.usr" << QString::fromUtf8("/home/u/my lists/café.usr");
    QTest::newRow("percent sign kept once") << "file:///tmp/100%25.upd" << "/tmp/100%.upd";
    // A host is not dropped: it comes back in front of the path after two slashes, the form of a
    // network share.
    QTest::newRow("host part") << "file://server/share/fw.upd" << "//server/share/fw.upd";
    QTest::newRow("not a file") << "http://127.0.0.1/fw.upd" << "";
    QTest::newRow("empty") << "" << "";
}

void TestFacadeFace::localFilePath()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(m_facade->localFilePath(QUrl(url)), path);
}

void TestFacadeFace::formattedDate()
{
    // Taken from the machine's own locale, so the test passes whatever language it runs under.
    const QString march = QLocale::system().standaloneMonthName(3, QLocale::LongFormat);
    QVERIFY(!march.isEmpty());
    QCOMPARE(m_facade->getLocalizedMonthName(3), march);
    QCOMPARE(m_facade->getFormattedDate(5, 3, 2024), "05 " + march + " 2024");
    // Month 13 has no name, so its place stays empty and the blanks on both sides of it meet,
    // which gives two between 05 and 2024.
    QCOMPARE(m_facade->getFormattedDate(5, 13, 2024), QString("05  2024"));
    QCOMPARE(m_facade->getLocalizedMonthName(0), QString());
}

void TestFacadeFace::pagesReachTheFacade_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QVariant>("result");
    QTest::newRow("enumeration") << QByteArray("import JZKConnect 1.0\nimport QtQml 2.15\n"
                                               "QtObject { property var result: JZKConnect.BU_MERGE_DONE_LISTS_DIFFER }")
                                 << QVariant(-1);
    QTest::newRow("property") << QByteArray("import QtQml 2.15\nQtObject { property var result: jzkConnect.currAutomationId }")
                              << QVariant(-1);
    QTest::newRow("model accessor") << QByteArray("import QtQml 2.15\n"
                                                  "QtObject { property var result: jzkConnect.supportedAutomationListModel().count > 0 }")
                                    << QVariant(true);
    QTest::newRow("proxy") << QByteArray("import QtQml 2.15\n"
                                         "QtObject { property var result: jzkConnect.supportedAutomationListProxyModel(80).rowCount() }")
                           << QVariant(2); // the two input/output boards of the catalogue
    // The expected 6 is a position in the list, so an entry added or moved ahead of this one
    // changes it; a missing entry would give -1.
    QTest::newRow("lost requests that leave a wait")
        << QByteArray("import MessageIds 1.0\nimport QtQml 2.15\nQtObject { property var result: "
                      "MessageIds.lossLeavesWait.indexOf('automation_bu_get_all_users') }")
        << QVariant(6);
}

void TestFacadeFace::pagesReachTheFacade()
{
    QFETCH(QByteArray, qml);
    QFETCH(QVariant, result);
    QQmlEngine engine;
    // Set before create(), which evaluates the bindings that use the name. The engine does not
    // take ownership, so m_facade still deletes the object.
    engine.rootContext()->setContextProperty("jzkConnect", m_facade.get());
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Compared as text because a script number may arrive as an int or a double, while the
    // expected variant holds an int or a bool.
    QCOMPARE(object->property("result").toString(), result.toString());
}

// Each signal the parts emit is one of the face's, by name and arguments.
void TestFacadeFace::partsEmitOnlyTheFacesSignals()
{
    FacadeSignals events;
    QCOMPARE(events.passOnTo(*m_facade), QStringList());
}

// Only a QCoreApplication is made, so no display is needed; the QML above therefore keeps to
// QtObject and uses no visual items.
QTEST_GUILESS_MAIN(TestFacadeFace)
#include "tst_facadeface.moc"
