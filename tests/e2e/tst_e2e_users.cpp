// A session of the board-user pages against the simulator's receiver, the board the program
// opens: a new list from the board, a user acquired from a transmitter and named (the list file rewritten), the same
// transmitter acquired again (the board names where it holds it), the list read back, lists that differ merged with each
// choice, a search, a removal, and the local data sent after the back end was restarted while the merge page was open;
// after each step the simulator holds what the pages show.
#include "e2erig.h"

#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "jzkconnect.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestE2eUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_rig.failOnQmlWarnings(); }
    void newListTakesTheBoardsUsers();
    void acquiredUserNamedAndSaved();
    void storedCodeAcquiredAgain();
    void listReadBackAgrees();
    void differingListMerged_data();
    void differingListMerged();
    void search_data();
    void search();
    void userRemoved();
    void localDataSentAfterRestart();
    void logHoldsNoCode();

private:
    QString listPath(const QString &name) const
    {
        return m_rig.dataDir() + QStringLiteral("/usersLists/pelix/") + name + QStringLiteral(".usr");
    }
    QJsonArray listUsers(const QString &name) const
    {
        QFile file(listPath(name));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonArray();
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("boardusers")).toArray();
    }
    // Writes the list of that name with those users and picks it on the list choice, which lists
    // the files again; the merge page shows since the list differs from the board's.
    bool openListFile(const QString &name, const QJsonArray &users)
    {
        QFile file(listPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("boardusers"), users}}).toJson());
        file.close();
        QMetaObject::invokeMethod(m_rig.currentPage(), "refreshFiles");
        return m_rig.click(m_rig.findInPage(QStringLiteral("usersListFile_") + name))
               && m_rig.waitForPage(QStringLiteral("boardUsersMergePage"));
    }
    int simUsers() { return m_rig.sim().show(QStringLiteral("80:1")).value(QStringLiteral("users")).toInt(-1); }
    BoardUserListModel *users() const { return m_rig.facade()->boardUserListModel(); }
    // Back to the list choice, which lists the files again.
    bool backToListChoice()
    {
        for (int i = 0; i < 4 && m_rig.currentPageName() != QLatin1String("boardUsersListNewSelectPage"); ++i) {
            m_rig.key(Qt::Key_Escape);
            m_rig.waitFor([&] { return !m_rig.currentPage()->property("isLocked").toBool(); }, 3000);
        }
        return m_rig.waitForPage(QStringLiteral("boardUsersListNewSelectPage"));
    }

    // The back end restarted as the program restarts it when its window comes back (the same
    // restart as after the serial settings were saved); the page stays.
    void restartAsTheWindowComesBack();

    E2eRig m_rig{QStringLiteral("tst_e2e_users")};
    const QString m_code = QStringLiteral("00a1b2c3d4e5f60718");
    const QStringList m_keptCodes{QStringLiteral("001122334455667788"), QStringLiteral("002233445566778899"),
                                  QStringLiteral("0033445566778899aa")};
};

void TestE2eUsers::restartAsTheWindowComesBack()
{
    const QString from = m_rig.currentPageName();
    QSignalSpy running(m_rig.facade(), SIGNAL(jzkServicesRunningChanged()));
    // The first activation only arms the restart; the window hidden and shown again asks for it.
    for (const Qt::ApplicationState state : {Qt::ApplicationActive, Qt::ApplicationHidden, Qt::ApplicationActive})
        m_rig.facade()->onApplicationStateChanged(state);
    // Stopped, then started again behind the program's overlay.
    QVERIFY(m_rig.waitFor([&] { return running.count() >= 2; }, 30000));
    QCOMPARE(running.count(), 2);
    QVERIFY(m_rig.facade()->jzkServicesRunning());
    QVERIFY(m_rig.waitForOverlayGone());
    QVERIFY2(m_rig.waitForPage(from), qPrintable(m_rig.currentPageName()));
}

void TestE2eUsers::initTestCase()
{
    E2eRig::Options options;
    options.simOptions << QStringLiteral("--acquire-ms") << QStringLiteral("20000");
    options.logToFile = true;
    QVERIFY2(m_rig.start({QStringLiteral("80:pelix:1,firmware=1.1.0")}, options), qPrintable(m_rig.error()));
    QVERIFY2(m_rig.reachFeaturesPage(), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("features"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("featureRow_users"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListNewSelectPage")));
    QQuickItem *courtesy = m_rig.findInPage(QStringLiteral("courtesyText"));
    QVERIFY(courtesy);
    QCOMPARE(courtesy->property("text").toString(),
             E2eRig::tr("Non ci sono liste utenti salvate per questo ricevitore.\nPremere 'Nuova lista' o 'Importa lista' per procedere."));
    m_rig.screenshot(QStringLiteral("no-lists"));
}

void TestE2eUsers::newListTakesTheBoardsUsers()
{
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_newUsersList"))));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListAddPage")));
    QVERIFY(m_rig.typeInRow(QStringLiteral("settingRow_newListName"), QStringLiteral("site")));
    m_rig.screenshot(QStringLiteral("new-list-name"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage")), qPrintable(m_rig.currentPageName()));
    QVERIFY(QFile::exists(listPath(QStringLiteral("site"))));
    QCOMPARE(users()->count(), 0);
    QCOMPARE(simUsers(), 0);
    m_rig.screenshot(QStringLiteral("empty-users-list"));
}

void TestE2eUsers::acquiredUserNamedAndSaved()
{
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addUser"))));
    QVERIFY(m_rig.waitFor([&] { return m_rig.overlayShown(); }));
    m_rig.screenshot(QStringLiteral("acquire-waiting"));
    // The board waits for a transmitter: one is pressed.
    QVERIFY(m_rig.waitFor([&] {
        return m_rig.sim().control(QStringLiteral("press 80:1 ") + m_code + QStringLiteral(" 64")).startsWith(QLatin1String("ok"));
    }, 10000));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersAddModifyPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(simUsers(), 1);
    QCOMPARE(listUsers(QStringLiteral("site")).size(), 1);
    QVERIFY(m_rig.typeInRow(QStringLiteral("settingRow_userName"), QStringLiteral("Front door")));
    m_rig.screenshot(QStringLiteral("user-named"));
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_save"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(users()->count(), 1);
    QCOMPARE(users()->getItem(0)->name(), QStringLiteral("Front door"));
    const QJsonArray saved = listUsers(QStringLiteral("site"));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Front door"));
    QCOMPARE(saved.at(0).toObject().value(QStringLiteral("code")).toString(), m_code);
    QCOMPARE(simUsers(), 1);
    m_rig.screenshot(QStringLiteral("users-list-named"));
}

void TestE2eUsers::storedCodeAcquiredAgain()
{
    // The board holds the transmitter already: it refuses it and names where it is stored.
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_addUser"))));
    QVERIFY(m_rig.waitFor([&] { return m_rig.overlayShown(); }));
    QVERIFY(m_rig.waitFor([&] {
        return m_rig.sim().control(QStringLiteral("press 80:1 ") + m_code + QStringLiteral(" 64")).startsWith(QLatin1String("ok"));
    }, 10000));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("alert")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("alert")),
             E2eRig::tr("Un utente con lo stesso codice è già memorizzato alla posizione") + QStringLiteral(" 1"));
    m_rig.screenshot(QStringLiteral("acquired-again"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("alert")));
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListPage")));
    QCOMPARE(users()->count(), 1);
    QCOMPARE(simUsers(), 1);
    QCOMPARE(listUsers(QStringLiteral("site")).size(), 1);
}

void TestE2eUsers::listReadBackAgrees()
{
    QVERIFY(backToListChoice());
    QQuickItem *row = m_rig.findInPage(QStringLiteral("usersListFile_site"));
    QVERIFY(row);
    m_rig.screenshot(QStringLiteral("lists"));
    QVERIFY(m_rig.click(row));
    // The list and the board agree: straight to the users.
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(users()->count(), 1);
    QCOMPARE(users()->getItem(0)->name(), QStringLiteral("Front door"));
    m_rig.screenshot(QStringLiteral("list-read-back"));
}

void TestE2eUsers::differingListMerged_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownCode");
    // The saved list names another transmitter than the board holds.
    QTest::newRow("merge") << 0 << QStringLiteral("Front door") << m_code;
    QTest::newRow("the board's users") << 2 << QString() << m_code;
    QTest::newRow("the list's users") << 1 << QStringLiteral("Garage") << QStringLiteral("00ffeeddccbbaa0099");
}

void TestE2eUsers::differingListMerged()
{
    QFETCH(int, choice);
    QFETCH(QString, shownName);
    QFETCH(QString, shownCode);
    QVERIFY(backToListChoice());
    // The board holds "site"'s user; "other" names another one (and gives the board's user a name
    // only where the codes agree, which they do not).
    const QJsonObject other{{QStringLiteral("code"), QStringLiteral("00ffeeddccbbaa0099")}, {QStringLiteral("mode"), QStringLiteral("1")},
                            {QStringLiteral("name"), QStringLiteral("Garage")}, {QStringLiteral("position"), QStringLiteral("0")},
                            {QStringLiteral("state"), QStringLiteral("170")}, {QStringLiteral("type"), QStringLiteral("64")},
                            {QStringLiteral("type_descr"), QStringLiteral("TXK-13")}};
    QJsonArray list{other};
    if (choice == 0) {
        QJsonObject named = other;
        named.insert(QStringLiteral("code"), m_code);
        named.insert(QStringLiteral("name"), QStringLiteral("Front door"));
        named.insert(QStringLiteral("position"), QStringLiteral("1"));
        list.append(named);
    }
    QVERIFY2(openListFile(QStringLiteral("other"), list), qPrintable(m_rig.currentPageName()));
    m_rig.screenshot(QStringLiteral("merge-") + QTest::currentDataTag());
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("mergeChoice%1").arg(choice))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Vuoi veramente eseguire questa azione?"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage"), 60000), qPrintable(m_rig.currentPageName()));
    QCOMPARE(users()->count(), 1);
    QCOMPARE(users()->getItem(0)->name(), shownName);
    QCOMPARE(users()->getItem(0)->code(), shownCode);
    QCOMPARE(simUsers(), 1);
    // What the list shows is in its file (the local-data choice leaves the file, its source).
    const QJsonArray saved = listUsers(QStringLiteral("other"));
    if (choice != 1) {
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).toObject().value(QStringLiteral("name")).toString(), shownName);
    }
    m_rig.screenshot(QStringLiteral("merged-") + QTest::currentDataTag());
}

void TestE2eUsers::search_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("found");
    QTest::newRow("by name") << 0 << QStringLiteral("Gar") << 1;
    QTest::newRow("by position 1") << 1 << QStringLiteral("1") << 1;
    QTest::newRow("by position that is no number") << 1 << QStringLiteral("abc") << 0;
}

void TestE2eUsers::search()
{
    QFETCH(int, criterion);
    QFETCH(QString, value);
    QFETCH(int, found);
    if (m_rig.currentPageName() == QLatin1String("boardUsersSearchResultsPage")) {
        m_rig.key(Qt::Key_Escape);
    } else {
        QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListPage")));
        QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("searchButton"))));
    }
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersSearchPage")), qPrintable(m_rig.currentPageName()));
    if (criterion != 0) {
        QQuickItem *row = m_rig.findInPage(QStringLiteral("settingRow_searchFor"));
        QVERIFY(row);
        QVERIFY(m_rig.pickComboEntry(m_rig.find(QStringLiteral("combo1"), row), criterion));
    }
    QVERIFY(m_rig.typeInRow(QStringLiteral("settingRow_searchValue"), value));
    m_rig.screenshot(QStringLiteral("search-") + QTest::currentDataTag());
    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("footerButton_search"))));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersSearchResultsPage")), qPrintable(m_rig.currentPageName()));
    QCOMPARE(m_rig.facade()->boardUserListProxyModel()->rowCount(), found);
    if (found == 0) {
        QQuickItem *courtesy = m_rig.findInPage(QStringLiteral("courtesyText"));
        QVERIFY(courtesy);
        QCOMPARE(courtesy->property("text").toString(), E2eRig::tr("Nessun elemento trovato."));
    }
    m_rig.screenshot(QStringLiteral("results-") + QTest::currentDataTag());
}

void TestE2eUsers::userRemoved()
{
    // Results, search, then the list.
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersSearchPage")));
    m_rig.key(Qt::Key_Escape);
    QVERIFY(m_rig.waitForPage(QStringLiteral("boardUsersListPage")));
    QQuickItem *row = m_rig.findInPage(QStringLiteral("userRow_0"));
    QVERIFY(row);
    QVERIFY(m_rig.click(m_rig.find(QStringLiteral("rightButton1"), row)));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QCOMPARE(m_rig.popupMessage(QStringLiteral("confirm")), E2eRig::tr("Vuoi veramente rimuovere questo elemento?"));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY(m_rig.waitFor([&] { return users()->count() == 0; }));
    QVERIFY(m_rig.waitForOverlayGone());
    QCOMPARE(simUsers(), 0);
    QCOMPARE(listUsers(QStringLiteral("other")).size(), 0);
    QQuickItem *courtesy = m_rig.findInPage(QStringLiteral("courtesyText"));
    QVERIFY(courtesy && courtesy->isVisible());
    m_rig.screenshot(QStringLiteral("user-removed"));
}

void TestE2eUsers::localDataSentAfterRestart()
{
    // The board holds no user now; the list "kept" names three.
    QVERIFY(backToListChoice());
    QCOMPARE(simUsers(), 0);
    QJsonArray list;
    for (int i = 0; i < m_keptCodes.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("code"), m_keptCodes.at(i)}, {QStringLiteral("mode"), 1},
                                {QStringLiteral("name"), QStringLiteral("Kept %1").arg(i + 1)}, {QStringLiteral("position"), i},
                                {QStringLiteral("state"), 170}, {QStringLiteral("type"), 64},
                                {QStringLiteral("type_descr"), QStringLiteral("TXK-13")}});
    QVERIFY2(openListFile(QStringLiteral("kept"), list), qPrintable(m_rig.currentPageName()));

    // The back end is restarted while the merge page waits.
    restartAsTheWindowComesBack();
    if (QTest::currentTestFailed())
        return;
    m_rig.screenshot(QStringLiteral("merge-after-restart"));

    QVERIFY(m_rig.click(m_rig.findInPage(QStringLiteral("mergeChoice1"))));
    QVERIFY(m_rig.waitForPopup(QStringLiteral("confirm")));
    QVERIFY(m_rig.answerPopup(QStringLiteral("confirm"), true));
    QVERIFY2(m_rig.waitForPage(QStringLiteral("boardUsersListPage"), 60000), qPrintable(m_rig.currentPageName()));
    // The board holds the kept list, and the page shows it with its names.
    QCOMPARE(simUsers(), m_keptCodes.size());
    QCOMPARE(users()->count(), m_keptCodes.size());
    for (int i = 0; i < m_keptCodes.size(); ++i) {
        QCOMPARE(users()->getItem(i)->code(), m_keptCodes.at(i));
        QCOMPARE(users()->getItem(i)->name(), QStringLiteral("Kept %1").arg(i + 1));
    }
    m_rig.screenshot(QStringLiteral("local-data-after-restart"));
}

void TestE2eUsers::logHoldsNoCode()
{
    // The whole session ran at full verbosity: the log holds its board-user requests, not one
    // of the codes they carried.
    QCOMPARE(m_rig.secretsInLog({QStringLiteral("jzk_boardusers")}), QStringList{QStringLiteral("jzk_boardusers")});
    QCOMPARE(m_rig.secretsInLog(QStringList{m_code, QStringLiteral("00ffeeddccbbaa0099")} + m_keptCodes), QStringList());
}

QTEST_MAIN(TestE2eUsers)
#include "tst_e2e_users.moc"
