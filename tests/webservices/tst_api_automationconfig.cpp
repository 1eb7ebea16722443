#include "tst_api_adminhost.h"

#include <QJsonArray>
#include <QtTest>

#include <thread>

namespace {

// The "automations" of an answer by id (read_automations) or by "class:type" (supported).
QMap<QString, QJsonObject> automationsOf(const ApiAnswer &answer, bool byType = false)
{
    QMap<QString, QJsonObject> automations;
    for (const QJsonValue &value : answer.json.value(QStringLiteral("automations")).toArray()) {
        const QJsonObject automation = value.toObject();
        const QString key =
            byType ? automation.value("class").toString() + ":" + automation.value("type").toString()
                   : automation.value("id").toString();
        automations.insert(key, automation);
    }
    return automations;
}

// An automation as the front end adds it: every value a string, no id.
QJsonObject automation(int classId, const char *type, int physical, int logic, const char *name)
{
    return QJsonObject{{"name", name},
                       {"class", QString::number(classId)},
                       {"type", type},
                       {"physicaladdr", QString::number(physical)},
                       {"logicaddr", QString::number(logic)},
                       {"videostream", QString("rtsp://127.0.0.1/") + name}};
}

const char *const ThreeDevices =
    R"(<Devices><Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="One"/>)"
    R"(<Device Id="2" Class="2" Type="vinta1" PhysicalAddr="2" LogicAddr="2" Name="Two"/>)"
    R"(<Device Id="3" Class="11" Type="sesto1" PhysicalAddr="3" LogicAddr="3" Name="Three"/></Devices>)";

} // namespace

// The automation categories of /automation.json through backend-host: the devices live in the
// driver's table (read back with read_automations) and in the services configuration.
class TestApiAutomationConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levels_data();
    void levels();
    void refusedValues_data();
    void refusedValues();
    void addUpdateDeleteSurviveRestart();
    void addSingleAutomation();
    void failedWriteChangesNothing();
    void concurrentAddsTakeOneAddress();
    void supportedAutomations();

private:
    std::unique_ptr<AdminHost> m_shared;
};

void TestApiAutomationConfig::initTestCase()
{
    m_shared = std::make_unique<AdminHost>();
    QVERIFY(m_shared->isValid());
    QVERIFY(m_shared->replaceInConfig("<Devices/>", ThreeDevices));
    QVERIFY2(m_shared->start(), m_shared->output().constData());
}

void TestApiAutomationConfig::levels_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("cat");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<bool>("allowed");

    struct Category
    {
        const char *cat;
        QJsonObject body;
        int lowestLevel; // the lowest level (highest number) allowed
    };
    QJsonObject update = automation(2, "vinta2", 2, 2, "Two bis");
    update.insert("id", "2");
    // In the order in which the administrator's changes follow each other.
    const Category categories[] = {
        {"read_automations", {}, 2},
        {"supported_automations", {}, 3},
        {"add_automation", automation(1, "kora2", 9, 9, "Nine"), 0},
        {"update_automation", update, 0},
        {"delete_automation", {{"id", "3"}}, 0},
        {"add_single_automation", automation(1, "kora1", 4, 4, "Four"), 0},
        {"delete_all_automations", {}, 0},
    };
    for (const Category &category : categories) {
        for (const AdminHost::LevelSession &session : AdminHost::LevelSessions) {
            QTest::addRow("%s, %s", category.cat, session.name)
                << QByteArray(session.session) << QByteArray(category.cat) << category.body
                << (session.level >= 0 && session.level <= category.lowestLevel);
        }
    }
}

void TestApiAutomationConfig::levels()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, cat);
    QFETCH(QJsonObject, body);
    QFETCH(bool, allowed);

    const QByteArray before = m_shared->config();
    const QByteArray tableBefore = m_shared->get(AdminHost::Admin, "read_automations").payload;
    const ApiAnswer answer = m_shared->post(session.constData(), cat, body);
    QCOMPARE(answer.state, QByteArray("ok"));
    QCOMPARE(answer.respcode(), QString(allowed ? "ok" : "fail"));
    if (!allowed) {
        QCOMPARE(m_shared->config(), before);
        QCOMPARE(m_shared->get(AdminHost::Admin, "read_automations").payload, tableBefore);
    } else if (cat.startsWith("read") || cat.startsWith("supported")) {
        QVERIFY(!answer.json.value("automations").toArray().isEmpty());
    }
}

void TestApiAutomationConfig::refusedValues_data()
{
    QTest::addColumn<QByteArray>("cat");
    QTest::addColumn<QJsonObject>("body");

    const auto with = [](QJsonObject object, const char *key, const char *value) {
        object.insert(key, value);
        return object;
    };
    const QJsonObject valid = automation(1, "kora3", 7, 7, "Seven");
    QTest::newRow("id above 16 bits") << QByteArray("add_automation") << with(valid, "id", "65536");
    QTest::newRow("class above a byte") << QByteArray("add_automation") << with(valid, "class", "257");
    QTest::newRow("physical address above a byte")
        << QByteArray("add_automation") << with(valid, "physicaladdr", "256");
    QTest::newRow("logic address above a byte")
        << QByteArray("add_single_automation") << with(valid, "logicaddr", "300");
    QTest::newRow("negative address") << QByteArray("add_automation") << with(valid, "logicaddr", "-1");
    QTest::newRow("address not a number")
        << QByteArray("add_automation") << with(valid, "physicaladdr", "seven");
    QTest::newRow("update of an id above 16 bits")
        << QByteArray("update_automation") << with(valid, "id", "65537");
    QTest::newRow("delete of an id above 16 bits")
        << QByteArray("delete_automation") << QJsonObject{{"id", "70001"}};
}

void TestApiAutomationConfig::refusedValues()
{
    QFETCH(QByteArray, cat);
    QFETCH(QJsonObject, body);
    const QByteArray before = m_shared->config();
    const QByteArray tableBefore = m_shared->get(AdminHost::Admin, "read_automations").payload;
    const ApiAnswer answer = m_shared->post(AdminHost::Admin, cat, body);
    QVERIFY2(answer.refused(), answer.payload.constData());
    QCOMPARE(m_shared->config(), before);
    QCOMPARE(m_shared->get(AdminHost::Admin, "read_automations").payload, tableBefore);
}

void TestApiAutomationConfig::addUpdateDeleteSurviveRestart()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY2(host.start(), host.output().constData());
    const auto table = [&host] { return automationsOf(host.get(AdminHost::Installer, "read_automations")); };
    const auto fails = [&host](const QJsonObject &body, const char *cat = "add_automation") {
        const QByteArray before = host.config();
        const bool failed = host.post(AdminHost::Admin, cat, body).respcode() == "fail";
        return failed && host.config() == before;
    };

    // As the front end sends it: the next free device number.
    ApiAnswer answer = host.post(AdminHost::Admin, "add_automation", automation(1, "kora1", 1, 1, "Gate"));
    QCOMPARE(answer.respcode(), QString("ok"));
    QCOMPARE(answer.json.value("id").toString(), QString("1"));
    const QDomElement gate = host.configElement("Device", "Id", "1");
    QCOMPARE(gate.attribute("Class"), QString("1"));
    QCOMPARE(gate.attribute("Type"), QString("kora1"));
    QCOMPARE(gate.attribute("PhysicalAddr"), QString("1"));
    QCOMPARE(gate.attribute("LogicAddr"), QString("1"));
    QCOMPARE(gate.attribute("Name"), QString("Gate"));
    QCOMPARE(gate.attribute("VideoStream"), QString("rtsp://127.0.0.1/Gate"));

    answer = host.post(AdminHost::Admin, "add_automation", automation(2, "vinta1", 5, 5, "Side"));
    QCOMPARE(answer.json.value("id").toString(), QString("2"));

    // Refused, and nothing written: the same device, its logic address on another physical
    // one, its id, a type the catalogue lacks, a type sent as a parameter only.
    QVERIFY(fails(automation(1, "kora1", 1, 1, "Gate")));
    QVERIFY(fails(automation(1, "kora2", 2, 1, "Same logic address")));
    QJsonObject sameId = automation(2, "vinta1", 8, 8, "Same id");
    sameId.insert("id", "1");
    QVERIFY(fails(sameId));
    QVERIFY(fails(automation(1, "nosuch", 3, 3, "No type")));
    QCOMPARE(host.get(AdminHost::Admin, "add_automation", "class=1&type=kora1&physicaladdr=4&logicaddr=4")
                 .respcode(),
             QString("fail"));

    QJsonObject explicitId = automation(11, "sesto1", 1, 1, "Explicit");
    explicitId.insert("id", "40");
    QCOMPARE(host.post(AdminHost::Admin, "add_automation", explicitId).json.value("id").toString(),
             QString("40"));
    QMap<QString, QJsonObject> devices = table();
    QCOMPARE(devices.keys(), QStringList({"1", "2", "40"}));
    QCOMPARE(devices.value("2"), QJsonObject({{"id", "2"},
                                              {"name", "Side"},
                                              {"class", "2"},
                                              {"physicaladdr", "5"},
                                              {"logicaddr", "5"},
                                              {"videostream", "rtsp://127.0.0.1/Side"},
                                              {"type", "vinta1"}}));

    // Update: the table changes once the configuration took the change.
    QJsonObject update = automation(2, "vinta2", 6, 7, "Side bis");
    update.insert("id", "2");
    QCOMPARE(host.post(AdminHost::Admin, "update_automation", update).respcode(), QString("ok"));
    const QDomElement side = host.configElement("Device", "Id", "2");
    QCOMPARE(side.attribute("PhysicalAddr"), QString("6"));
    QCOMPARE(side.attribute("LogicAddr"), QString("7"));
    QCOMPARE(side.attribute("Name"), QString("Side bis"));
    QCOMPARE(table().value("2").value("type").toString(), QString("vinta2"));
    const QJsonObject updated = table().value("2");
    // Refused updates leave the device as it was: the logic address of device 1, a type the
    // catalogue lacks, a GET (no type), an id no device has.
    QJsonObject clash = automation(1, "kora1", 9, 1, "Clash");
    clash.insert("id", "2");
    QVERIFY(fails(clash, "update_automation"));
    QJsonObject unknownType = automation(2, "nosuch", 6, 7, "Unknown");
    unknownType.insert("id", "2");
    QVERIFY(fails(unknownType, "update_automation"));
    QCOMPARE(
        host.get(AdminHost::Admin, "update_automation", "id=2&class=2&physicaladdr=6&logicaddr=7").respcode(),
        QString("fail"));
    QJsonObject missing = automation(2, "vinta1", 6, 7, "Missing");
    missing.insert("id", "9");
    QVERIFY(fails(missing, "update_automation"));
    QCOMPARE(table().value("2"), updated);

    QVERIFY(fails({{"id", "9"}}, "delete_automation"));
    QCOMPARE(host.get(AdminHost::Admin, "delete_automation", "id=1").respcode(), QString("ok"));
    QVERIFY(host.configElement("Device", "Id", "1").isNull());
    QCOMPARE(table().keys(), QStringList({"2", "40"}));

    // After a restart the table is rebuilt from the configuration.
    QVERIFY2(host.restart(), host.output().constData());
    devices = table();
    QCOMPARE(devices.keys(), QStringList({"2", "40"}));
    QCOMPARE(devices.value("2").value("class").toString(), QString("2"));
    QCOMPARE(devices.value("2").value("physicaladdr").toString(), QString("6"));
    QCOMPARE(devices.value("2").value("logicaddr").toString(), QString("7"));
    QCOMPARE(devices.value("2").value("name").toString(), QString("Side bis"));
    QCOMPARE(devices.value("40").value("logicaddr").toString(), QString("1"));
    QCOMPARE(devices.value("40").value("class").toString(), QString("11"));
    // The freed logic address can be taken again.
    QCOMPARE(host.post(AdminHost::Admin, "add_automation", automation(1, "kora1", 1, 1, "Gate")).respcode(),
             QString("ok"));
}

void TestApiAutomationConfig::addSingleAutomation()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY(host.replaceInConfig("<Devices/>", ThreeDevices));
    QVERIFY2(host.start(), host.output().constData());
    const auto ids = [&host] { return automationsOf(host.get(AdminHost::Admin, "read_automations")).keys(); };
    QCOMPARE(ids(), QStringList({"1", "2", "3"}));

    // A device that cannot be made is refused before anything is removed.
    const QByteArray before = host.config();
    QCOMPARE(
        host.post(AdminHost::Admin, "add_single_automation", automation(1, "nosuch", 5, 5, "Bad")).respcode(),
        QString("fail"));
    QCOMPARE(host.config(), before);
    QCOMPARE(ids(), QStringList({"1", "2", "3"}));

    ApiAnswer answer =
        host.post(AdminHost::Admin, "add_single_automation", automation(2, "vinta3", 3, 3, "Alone"));
    QCOMPARE(answer.respcode(), QString("ok"));
    QCOMPARE(answer.json.value("id").toString(), QString("1"));
    QCOMPARE(ids(), QStringList({"1"}));
    QCOMPARE(host.configCount("Device"), 1);
    QCOMPARE(host.configElement("Device", "Id", "1").attribute("Type"), QString("vinta3"));
    // The same single automation again, as every start of the program registers it, needs no
    // write: it is taken while writes would fail, and a different one is not.
    QVERIFY(host.blockConfigWrites());
    QCOMPARE(host.post(AdminHost::Admin, "add_single_automation", automation(2, "vinta3", 3, 3, "Alone")).respcode(),
             QString("ok"));
    QCOMPARE(host.post(AdminHost::Admin, "add_single_automation", automation(2, "vinta3", 3, 3, "Other")).respcode(),
             QString("fail"));
    QVERIFY(host.unblockConfigWrites());
    QCOMPARE(ids(), QStringList({"1"}));
    // The device numbers start again after the single one.
    answer = host.post(AdminHost::Admin, "add_automation", automation(1, "kora1", 1, 1, "Next"));
    QCOMPARE(answer.json.value("id").toString(), QString("2"));

    QVERIFY2(host.restart(), host.output().constData());
    QCOMPARE(ids(), QStringList({"1", "2"}));
    QCOMPARE(
        automationsOf(host.get(AdminHost::Admin, "read_automations")).value("1").value("name").toString(),
        QString("Alone"));

    QCOMPARE(host.get(AdminHost::Admin, "delete_all_automations").respcode(), QString("ok"));
    QCOMPARE(ids(), QStringList());
    QCOMPARE(host.configCount("Device"), 0);
    QCOMPARE(host.get(AdminHost::Admin, "delete_all_automations").respcode(), QString("ok"));
}

void TestApiAutomationConfig::failedWriteChangesNothing()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY(host.replaceInConfig("<Devices/>", ThreeDevices));
    QVERIFY2(host.start(), host.output().constData());
    // The first edit loads the configuration the writers keep; the later ones only write.
    QCOMPARE(host.post(AdminHost::Admin, "add_automation", automation(4, "barro1", 4, 4, "Bar")).respcode(),
             QString("ok"));
    const QByteArray before = host.config();
    const QByteArray tableBefore = host.get(AdminHost::Admin, "read_automations").payload;

    QVERIFY(host.blockConfigWrites());
    QJsonObject update = automation(2, "vinta2", 2, 2, "Renamed");
    update.insert("id", "2");
    const QPair<const char *, QJsonObject> edits[] = {
        {"add_automation", automation(1, "kora2", 8, 8, "New")},
        {"add_single_automation", automation(1, "kora2", 8, 8, "Single")},
        {"update_automation", update},
        {"delete_automation", {{"id", "3"}}},
        {"delete_all_automations", {}},
    };
    for (const auto &edit : edits)
        QVERIFY2(host.post(AdminHost::Admin, edit.first, edit.second).respcode() == "fail", edit.first);
    QVERIFY(host.unblockConfigWrites());
    QCOMPARE(host.config(), before);
    QCOMPARE(host.get(AdminHost::Admin, "read_automations").payload, tableBefore);

    QVERIFY2(host.restart(), host.output().constData());
    QCOMPARE(host.get(AdminHost::Admin, "read_automations").payload, tableBefore);
}

void TestApiAutomationConfig::concurrentAddsTakeOneAddress()
{
    AdminHost host;
    QVERIFY(host.isValid());
    QVERIFY2(host.start(), host.output().constData());
    // Eight boards claiming one logic address on eight physical ones, all at once: the check
    // and the edit of each run as one, so exactly one gets the address.
    constexpr int Claims = 8;
    QVector<QString> codes(Claims);
    std::vector<std::thread> threads;
    for (int i = 0; i < Claims; ++i) {
        threads.emplace_back([&host, &codes, i] {
            codes[i] =
                host.post(AdminHost::Admin, "add_automation", automation(1, "kora1", 10 + i, 9, "Claim"))
                    .respcode();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(codes.count("ok"), 1);
    QCOMPARE(codes.count("fail"), Claims - 1);
    QCOMPARE(host.configCount("Device"), 1);
    QCOMPARE(automationsOf(host.get(AdminHost::Admin, "read_automations")).size(), 1);
}

void TestApiAutomationConfig::supportedAutomations()
{
    // The pairs of the catalogue, each with its description in the asked language.
    const QDomNodeList classes = [] {
        QFile file(QStringLiteral(JZK_SOURCE_FILES_DIR "/data.xml"));
        QDomDocument document;
        document.setContent(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        return document.elementsByTagName(QStringLiteral("JZKClass"));
    }();
    QVERIFY(classes.size() > 0);
    const QMap<QString, QJsonObject> italian =
        automationsOf(m_shared->get(AdminHost::Plain, "supported_automations", "lang=it-it"), true);
    const QMap<QString, QJsonObject> german =
        automationsOf(m_shared->get(AdminHost::Plain, "supported_automations", "lang=de-de"), true);
    QCOMPARE(italian.size(), classes.size());
    for (int i = 0; i < classes.size(); ++i) {
        const QDomElement boardType = classes.at(i).toElement();
        const QString key = boardType.attribute("Id") + ":" + boardType.attribute("Name").toLower();
        QVERIFY2(italian.contains(key), qPrintable(key));
        QCOMPARE(italian.value(key).value("type_descr").toString(), boardType.attribute("Name").toLower());
        QVERIFY(!italian.value(key).value("class_descr").toString().startsWith("{Text"));
    }
    QVERIFY(italian != german);

    // A language the catalogue lacks answers in language 0.
    const ApiAnswer unknown = m_shared->get(AdminHost::Plain, "supported_automations", "lang=xx-xx");
    QCOMPARE(automationsOf(unknown, true), italian);

    // Every model the front end's list of supported automations offers can be added.
    QFile list(QStringLiteral(JZK_SOURCE_FILES_DIR "/zantor_jzk_automations.json"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    for (const QJsonValue &entry :
         QJsonDocument::fromJson(list.readAll()).object().value("automations").toArray()) {
        const QString key = QString::number(entry.toObject().value("class").toInt()) + ":" +
                            entry.toObject().value("board_alias").toString();
        QVERIFY2(italian.contains(key), qPrintable(key));
    }
}

QTEST_GUILESS_MAIN(TestApiAutomationConfig)
#include "tst_api_automationconfig.moc"
