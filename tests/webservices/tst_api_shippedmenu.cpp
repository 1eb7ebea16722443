// Every board type of the shipped catalogue, one simulated board each, asked for its settings
// list as the front end asks: every section is one of those the pages read, and every register
// the top level may read is listed under the section of its group.
#include "apitestsupport.h"

#include "jzkclass.h"
#include "jzkregister.h"
#include "shareddata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// The sections the settings pages read from the settings-list answer.
const QStringList PageSections = {"course", "times", "settings", "service", "mode",
                                  "outputs", "safety", "command_inputs", "light_signals"};
const quint8 Level0 = 0x01;

struct Board
{
    int classId;
    QString model;
    int logicAddr;
    QList<QPair<QString, QString>> readable; // (group, register) that the top level reads
};

} // namespace

class TestApiShippedMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRegisterOnAPage_data();
    void everyRegisterOnAPage();

private:
    ApiRig m_rig;
    QList<Board> m_boards;
};

void TestApiShippedMenu::initTestCase()
{
    // The catalogue as the services load it, for the list of types and their registers.
    QStringList boards;
    QString devices;
    ServicesHarness catalogue;
    QVERIFY(catalogue.initialize(false));
    QList<SharedData::ClassKey> keys;
    SharedData::instance().classKeys(keys);
    std::sort(keys.begin(), keys.end());
    QMap<int, int> perClass;
    for (const auto &key : keys) {
        Board board{key.first, key.second, ++perClass[key.first], {}};
        std::unique_ptr<JZKClass> type(SharedData::instance().cloneClass(key.first, key.second));
        QVERIFY(type);
        for (int g = 0; g < type->registerGroupCount(); ++g) {
            const JZKRegisterGroup *group = type->registerGroupAt(g);
            for (int r = 0; r < group->count(); ++r) {
                if (group->at(r)->canRead(Level0))
                    board.readable << qMakePair(group->name(), group->at(r)->name());
            }
        }
        m_boards << board;
        boards << QStringLiteral("%1:%2:%3").arg(board.classId).arg(board.model).arg(board.logicAddr);
        devices += QStringLiteral(R"(<Device Id="%1" Class="%2" Type="%3" PhysicalAddr="1" LogicAddr="%4" Name="%3"/>)")
                       .arg(m_boards.size()).arg(board.classId).arg(board.model).arg(board.logicAddr);
    }
    QVERIFY(m_boards.size() >= 19);
    QVERIFY2(m_rig.start(boards, devices), qPrintable(m_rig.error()));
}

void TestApiShippedMenu::everyRegisterOnAPage_data()
{
    QTest::addColumn<int>("device");
    for (int i = 0; i < m_boards.size(); ++i)
        QTest::newRow(qPrintable(m_boards.at(i).model)) << i + 1;
}

void TestApiShippedMenu::everyRegisterOnAPage()
{
    QFETCH(int, device);
    const Board &board = m_boards.at(device - 1);
    const QByteArray answer = m_rig.get("/pages.json?sessionid=" + QByteArray(SessionLevel0)
                                        + "&cat=jzk_menu&lang=en-us&id=" + QByteArray::number(device));
    const QJsonObject menu = QJsonDocument::fromJson(ApiAnswer::parse(answer).payload).object();
    QVERIFY2(!menu.isEmpty(), answer.constData());
    QCOMPARE(menu.value("respcode").toString(), QString("ok"));
    QCOMPARE(menu.value("type").toString(), board.model);

    QStringList sections;
    for (const QJsonValue &s : menu.value("sections").toArray()) {
        const QString name = s.toObject().value("name").toString();
        QVERIFY2(PageSections.contains(name), qPrintable(name));
        QVERIFY2(!sections.contains(name), qPrintable(name + " twice"));
        QVERIFY2(!s.toObject().value("descr").toString().isEmpty(), qPrintable(name));
        sections << name;
    }
    QVERIFY(!sections.isEmpty());

    // Every register the level reads, under its group's section, with its caption translated.
    QStringList missing;
    for (const auto &reg : board.readable) {
        bool found = false;
        for (const QJsonValue &setting : menu.value(reg.first).toArray()) {
            const QJsonObject s = setting.toObject();
            if (s.value("name").toString() == reg.second) {
                found = sections.contains(reg.first) && !s.value("descr").toString().startsWith("Text");
                break;
            }
        }
        if (!found)
            missing << reg.second;
    }
    QCOMPARE(missing, QStringList());
    QVERIFY(!board.readable.isEmpty());
}

QTEST_GUILESS_MAIN(TestApiShippedMenu)
#include "tst_api_shippedmenu.moc"
