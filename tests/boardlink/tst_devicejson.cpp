/*
 * Checks the JSON that JZKDevice writes for its registers, operating modes, commands, inputs and
 * outputs, status answers and properties. Each test builds a device of one catalogue class, feeds
 * it raw answer bytes through parseCommand or sets register values directly, then lets an append
 * method fill a QJsonObject and compares the result. The device resolves its class through the
 * SharedData that the catalogue installs, so the catalogue has to exist before the device and is
 * dropped after it. User levels are passed as bit masks: 0x01 is the admin, 0x02 the service
 * level, 0x08 the user, and 0x10 matches no entry of the catalogue.
 */
#include "devicejson.h"
#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkregister.h"
#include "tst_device_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Malformed text yields an empty object rather than an error, so a typing slip in an expected
// value shows up as a comparison with {}.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// QJsonObject keeps its keys sorted, so the text is the same on each run. Expected strings must
// therefore list keys alphabetically and without spaces.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Every scalar the device writes is a JSON string.
bool onlyStrings(const QJsonValue &v)
{
    // Containers are searched recursively and an empty one passes; a number, a boolean or null
    // anywhere inside fails at the final isString().
    if (v.isObject()) {
        for (const QJsonValue &m : v.toObject())
            if (!onlyStrings(m))
                return false;
        return true;
    }
    if (v.isArray()) {
        for (const QJsonValue &m : v.toArray())
            if (!onlyStrings(m))
                return false;
        return true;
    }
    return v.isString();
}

// Keeps one entry for each array element: a missing key or a value that is no string gives an
// empty string, so a comparison also catches the wrong number of elements.
QStringList names(const QJsonArray &array, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : array)
        out.append(v.toObject().value(key).toString());
    return out;
}

} // namespace

class TestDeviceJson : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function and around each of its data rows,
    // so no register value or stored answer carries over.
    void init();
    void cleanup();

    void registerSections();
    void registersOfClassWithoutGroups();
    // The operating-mode register's entry offers the modes the level may set, and the current one.
    void opModeRegisterChoices_data();
    void opModeRegisterChoices();
    void nothingWithoutClass();
    void opModes();
    void commands_data();
    void commands();
    void inOutState();
    void status_data();
    void status();
    void properties();

private:
    // Replaces the device of the test. A pointer from an earlier call is dangling afterwards, so
    // finish with one device before asking for the next.
    JZKDevice *device(int classId = 1, const char *type = "kora1")
    {
        m_dev.reset(new JZKDevice(5, 1, 2, classId, QString(), QString(), QLatin1String(type)));
        return m_dev.data();
    }

    std::unique_ptr<DeviceCatalogue> m_cat;
    QScopedPointer<JZKDevice> m_dev;
};

void TestDeviceJson::init()
{
    // Only one catalogue may live at a time: its message handler is kept in a static, and a second
    // catalogue would save dropDebug as the handler to forward to, which would then call itself.
    // cleanup() therefore empties the pointer before the next init().
    m_cat.reset(new DeviceCatalogue);
    // A catalogue that failed to load fails here, and QtTest then skips the test function instead
    // of running it against missing classes.
    QVERIFY(m_cat->ok);
}

void TestDeviceJson::cleanup()
{
    // The device goes first, while the SharedData it was built under is still current.
    m_dev.reset();
    m_cat.reset();
}

void TestDeviceJson::registerSections()
{
    JZKDevice *dev = device();
    // An answer to status 0x10. Its bytes 02 0d 00 are the source of the version "2.13.0" expected
    // below; without such an answer the label reads "0.0.0".
    dev->parseCommand(QByteArray::fromHex("030010070001 2c020d0000"));

    QJsonObject admin;
    dev->appendRegistersJSON(admin, 1, 0x01);
    QVERIFY(onlyStrings(admin));
    // Sections keep the order of the groups in the data file; they are not sorted by name.
    QCOMPARE(names(admin.value("sections").toArray(), "name"),
             QStringList({"safety", "mode", "service", "hidden"}));
    QCOMPARE(admin.value("sections").toArray().at(0).toObject().value("descr").toString(),
             QStringLiteral("Safety"));
    // The version label is put in front of the registers of the "service" group, hence two entries
    // although the group holds register 300 alone.
    const QJsonArray service = admin.value("service").toArray();
    QCOMPARE(service.size(), 2);
    QCOMPARE(service.at(0).toObject(),
             json(R"({"descr":"Text075","name":"jzk_version","type":"label","value":"2.13.0"})"));
    QCOMPARE(service.at(1).toObject().value("id").toString(), QStringLiteral("300"));
    QCOMPARE(names(admin.value("safety").toArray(), "id"), QStringList({"6", "160"}));
    QCOMPARE(admin.value("safety").toArray().at(1).toObject().value("edit").toString(),
             QStringLiteral("true"));

    // The user level reads both safety registers but writes only the first;
    // the admin-only groups are neither listed nor keyed.
    QJsonObject user;
    // The low byte of a register's UserLevel grants reading, the high byte writing. For register
    // 160 with 0x010F, 0x0F & 0x08 is set, so it is listed, but 0x01 & 0x08 is 0, so its "edit" is
    // "false".
    dev->appendRegistersJSON(user, 1, 0x08);
    QCOMPARE(names(user.value("sections").toArray(), "name"), QStringList({"safety", "mode"}));
    // The keys come out alphabetically, unlike the section list. With "service" hidden from this
    // level, the version label is gone too.
    QCOMPARE(user.keys(), QStringList({"mode", "safety", "sections"}));
    QCOMPARE(names(user.value("safety").toArray(), "edit"), QStringList({"true", "false"}));

    QJsonObject nobody;
    // A level that can read nothing leaves the object untouched, without even an empty "sections"
    // array.
    dev->appendRegistersJSON(nobody, 1, 0x10);
    QVERIFY(nobody.isEmpty());
}

void TestDeviceJson::registersOfClassWithoutGroups()
{
    QJsonObject o;
    // With no group to hold it, the version label gets a "service" section of its own, which the
    // plain user level sees as well.
    device(3, "bare")->appendRegistersJSON(o, 1, 0x08);
    QCOMPARE(o, json(R"({"sections":[{"descr":"Text325","name":"service"}],
                         "service":{"descr":"Text075","name":"jzk_version","type":"label","value":"0.0.0"}})"));
}

// The expected items are the combo entries whose mode the mask may set, plus the current mode, in
// combo order. In class 4, mode 0 has level 0x01 and mode 2 has 0x03.
void TestDeviceJson::opModeRegisterChoices_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("edit");

    // Mode 6 is in the combo but no mode of the board type: no level may set it.
    QTest::newRow("admin") << 0x01 << 0 << QStringList({"0", "2"}) << "true";
    // 0x03 & 0x02 allows mode 2, while 0x01 & 0x02 refuses mode 0; 0 is offered only because it is
    // the current value. The next row, already in mode 2, loses it.
    QTest::newRow("service, in a mode of the admin") << 0x02 << 0 << QStringList({"0", "2"}) << "true";
    QTest::newRow("service") << 0x02 << 2 << QStringList({"2"}) << "true";
    // The register's own UserLevel 0x0F0F would let this level write, yet "edit" is "false"
    // because there is no mode it may set.
    QTest::newRow("user, no mode to set") << 0x08 << 2 << QStringList({"2"}) << "false";
    // The current value stays listed even when the class does not allow that mode, so the page can
    // still show it.
    QTest::newRow("user, in no mode of the board type") << 0x08 << 6 << QStringList({"6"}) << "false";
}

void TestDeviceJson::opModeRegisterChoices()
{
    QFETCH(int, mask);
    QFETCH(int, current);
    QFETCH(QStringList, items);
    QFETCH(QString, edit);

    JZKDevice *dev = device(4, "mono");
    // The current mode is set through the register itself, before the JSON is written; no answer
    // from a board is involved.
    dev->registerById(6)->setValue(current);
    QJsonObject page;
    dev->appendRegistersJSON(page, 1, quint8(mask));
    const QJsonArray entries = page.value("mode").toArray();
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.at(0).toObject();
    QCOMPARE(names(entry.value("items").toArray(), "id"), items);
    QCOMPARE(entry.value("edit").toString(), edit);
}

void TestDeviceJson::nothingWithoutClass()
{
    // The catalogue has no class 42, so the device is left without one. The mask 0xFF used below
    // has all level bits set, so an empty result cannot come from level filtering.
    JZKDevice dev(0, 1, 2, 42, QString(), QString(), QStringLiteral("missing"));
    QJsonObject o;
    const char *warnings[] = {"[JZKDevice]: appendRegistersJSON, NULL class!",
                              "[JZKDevice]: appendOpModesJSON, NULL class!",
                              "[JZKDevice]: appendOpModesJSON_JZKS, NULL class!",
                              "[JZKDevice]: appendCommandsJSON, NULL class!",
                              "[JZKDevice]: appendCommandsJSON_JZKS, NULL class!",
                              "[JZKDevice]: appendInOutStateJSON_JZKS, NULL class!",
                              "[JZKDevice]: appendPropertiesJSON_JZKS, NULL class!"};
    // ignoreMessage() also demands the message: the test fails if one of the seven calls below
    // stays silent. The catalogue's handler drops debug output only, so warnings still reach
    // QtTest.
    for (const char *w : warnings)
        QTest::ignoreMessage(QtWarningMsg, w);
    dev.appendRegistersJSON(o, 1, 0xFF);
    dev.appendOpModesJSON(o, 1, 0xFF);
    dev.appendOpModesJSON_JZKS(o, 0xFF);
    dev.appendCommandsJSON(o, 1, 0xFF);
    dev.appendCommandsJSON_JZKS(o, 0xFF);
    dev.appendInOutStateJSON_JZKS(o);
    dev.appendPropertiesJSON_JZKS(o, 0xFF);
    // 3 is also the result for a status that was never answered. No warning is registered for this
    // call.
    QCOMPARE(dev.appendStatusJSON(1, o), 3);
    QVERIFY(o.isEmpty());
}

void TestDeviceJson::opModes()
{
    JZKDevice *dev = device();
    // Makes mode 2 the selected one, while mode 0 stays disabled as long as its enable register
    // holds 0.
    dev->setCurrentOpMode(2);
    // Mode 0 has an enable register holding 0; mode 2 has none.
    QCOMPARE(dev->registerByName("kora1_enableautomatic")->value(), 0);

    QJsonObject page;
    dev->appendOpModesJSON(page, 1, 0x08);
    QVERIFY(onlyStrings(page));
    const QJsonArray modes = page.value("modes").toArray();
    QCOMPARE(modes.size(), 2); // mode 6 is for admins only
    // The description comes from the catalogue's mode list, and the icon is IconsPath, the mode
    // name and ".png": "icons/" + "onlyenter" + ".png". Here "id" is "5", whereas the JZKS form
    // below carries the mode number 2.
    QCOMPARE(modes.at(1).toObject(),
             json(R"({"cat":"jzk_mode","datetime":"000000000000000000","descr":"Only enter",
                      "enabled":"true","haschild":"false","iconurl":"icons/onlyenter.png",
                      "id":"5","selected":"true","type":"onlyenter"})"));
    QCOMPARE(modes.at(0).toObject().value("enabled").toString(), QStringLiteral("false"));
    QCOMPARE(modes.at(0).toObject().value("selected").toString(), QStringLiteral("false"));

    QJsonObject jzks;
    // Switching the enable register from 0 to 1 turns mode 0 to "enabled":"true"; modes 2 and 6
    // are enabled without such a register.
    dev->registerByName("kora1_enableautomatic")->setValue(1);
    dev->appendOpModesJSON_JZKS(jzks, 0x01);
    QCOMPARE(jzks, json(R"({"modes":[{"enabled":"true","id":"0","selected":"false"},
                                     {"enabled":"true","id":"2","selected":"true"},
                                     {"enabled":"true","id":"6","selected":"false"}]})"));

    QJsonObject none;
    // Both forms write into the same object, so either of them leaving an empty "modes" array
    // would fail the check.
    dev->appendOpModesJSON(none, 1, 0x10);
    dev->appendOpModesJSON_JZKS(none, 0x10);
    QVERIFY(none.isEmpty());
}

void TestDeviceJson::commands_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("jzks");

    // Command 2 has the class's own description, command 5 the catalogue's.
    QTest::newRow("user") << 0x08
                          << QByteArray(R"({"actions":[{"descr":"Open the leaf","enabled":"true","id":"2"}]})")
                          << QByteArray(R"({"actions":[{"enabled":"true","id":"2"}]})");
    // Command 5 has level 0x01, so it appears for the admin but not for the user mask 0x08. Only
    // the page form carries descriptions.
    QTest::newRow("admin") << 0x01
                           << QByteArray(R"({"actions":[{"descr":"Open the leaf","enabled":"true","id":"2"},)"
                                         R"({"descr":"Close","enabled":"true","id":"5"}]})")
                           << QByteArray(R"({"actions":[{"enabled":"true","id":"2"},{"enabled":"true","id":"5"}]})");
    QTest::newRow("no level") << 0x10 << QByteArray("{}") << QByteArray("{}");
}

void TestDeviceJson::commands()
{
    QFETCH(int, mask);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, jzks);
    JZKDevice *dev = device();
    QJsonObject a, b;
    dev->appendCommandsJSON(a, 1, quint8(mask));
    dev->appendCommandsJSON_JZKS(b, quint8(mask));
    // Comparing text instead of objects also pins the value types: "true" as a string, not a JSON
    // boolean.
    QCOMPARE(compact(a), page);
    QCOMPARE(compact(b), jzks);
}

void TestDeviceJson::inOutState()
{
    JZKDevice *kora = device();
    // Before the first answer the arrays already have the sizes declared by the class, four inputs
    // and three outputs, filled with "0".
    QJsonObject fresh;
    kora->appendInOutStateJSON_JZKS(fresh);
    QCOMPARE(compact(fresh), QByteArray(R"({"inputs":["0","0","0","0"],"outputs":["0","0","0"]})"));

    // The inputs of this class are analog, one big-endian 16-bit word each: 0x0190 gives "400" and
    // 0xffff gives "65535", unsigned. In the output answer, 0x05 is binary 101, so the first and
    // third outputs are on.
    kora->parseCommand(QByteArray::fromHex("0a00ff" "0001" "0190" "ffff" "0000"));
    kora->parseCommand(QByteArray::fromHex("0b0005"));
    QJsonObject read;
    kora->appendInOutStateJSON_JZKS(read);
    QCOMPARE(compact(read),
             QByteArray(R"({"inputs":["1","400","65535","0"],"outputs":["1","0","1"]})"));

    QJsonObject digital;
    // This call destroys the device behind kora, which must not be used from here on.
    JZKDevice *vinta = device(2, "vinta2");
    // Digital inputs take one bit each: 0x81 is binary 10000001, so the first and the eighth are
    // on. The class declares no outputs, and the "outputs" key is left out rather than written
    // empty.
    vinta->parseCommand(QByteArray::fromHex("0a00000081"));
    vinta->appendInOutStateJSON_JZKS(digital);
    QCOMPARE(compact(digital), QByteArray(R"({"inputs":["1","0","0","0","0","0","0","1"]})"));

    QJsonObject bare;
    device(3, "bare")->appendInOutStateJSON_JZKS(bare);
    QVERIFY(bare.isEmpty());
}

void TestDeviceJson::status_data()
{
    QTest::addColumn<QByteArray>("answer"); // status answer stored first (may be empty)
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("expected");

    // Four bytes make one unsigned state: 00000100 is 256 and ffffffff is 4294967295. The trailing
    // 07 is an incomplete group and is dropped.
    QTest::newRow("32-bit states") << QByteArray::fromHex("030012" "00000100ffffffff07") << 18 << 0
                                   << QByteArray(R"({"states":["256","4294967295"]})");
    // Three bytes do not fill a group, so no "states" key is written, yet the result is still 0: a
    // result of 0 does not promise any data.
    QTest::newRow("states of an incomplete group") << QByteArray::fromHex("030012" "000001") << 18
                                                   << 0 << QByteArray("{}");
    QTest::newRow("error id") << QByteArray::fromHex("0300030c") << 3 << 0
                              << QByteArray(R"({"errors":["12"]})");
    QTest::newRow("error list") << QByteArray::fromHex("030013010203") << 19 << 0
                                << QByteArray(R"({"errors":["1","2","3"]})");
    QTest::newRow("no error data") << QByteArray::fromHex("030003") << 3 << 3 << QByteArray("{}");
    QTest::newRow("gate state") << QByteArray::fromHex("0300010507") << 1 << 0
                                << QByteArray(R"({"states":["5","7"]})");
    // The mask is the EnableMask text of the class, leading zeros included, and not part of the
    // board's answer.
    QTest::newRow("safety inputs with mask") << QByteArray::fromHex("030006010203") << 6 << 0
                                             << QByteArray(R"({"enableMask":"0x00ff07","states":["1","2","3"]})");
    QTest::newRow("never answered") << QByteArray() << 2 << 3 << QByteArray("{}");
    QTest::newRow("out of range") << QByteArray() << 20 << 3 << QByteArray("{}");
}

void TestDeviceJson::status()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(int, result);
    QFETCH(QByteArray, expected);
    JZKDevice *dev = device();
    // An answer of three bytes is a header without data, which the "no error data" row uses. A new
    // row of that length for another status would need a different condition here, since an
    // expected message that never comes fails the test.
    if (answer.size() == 3)
        QTest::ignoreMessage(QtCriticalMsg, "[JZKDevice]: eErrors response error!");
    if (!answer.isEmpty())
        dev->parseCommand(answer);
    QJsonObject o;
    QCOMPARE(dev->appendStatusJSON(status, o), result);
    QCOMPARE(compact(o), expected);
}

void TestDeviceJson::properties()
{
    JZKDevice *dev = device();
    // Set directly so that the output shows both a positive and a negative number; registers 40
    // and 42 keep their initial 0.
    dev->registerById(6)->setValue(7);
    dev->registerById(160)->setValue(-1);
    QJsonObject user;
    dev->appendPropertiesJSON_JZKS(user, 0x08);
    QCOMPARE(compact(user),
             QByteArray(R"({"properties":[{"id":"6","value":"7"},{"id":"160","value":"-1"},)"
                        R"({"id":"40","value":"0"},{"id":"42","value":"0"}]})"));
    QJsonObject admin;
    dev->appendPropertiesJSON_JZKS(admin, 0x01);
    // The groups are flattened in data file order, so 40 follows 160. Registers 300 and 301 are
    // readable with 0x01 only.
    QCOMPARE(names(admin.value("properties").toArray(), "id"),
             QStringList({"6", "160", "40", "42", "300", "301"}));
    QJsonObject none;
    dev->appendPropertiesJSON_JZKS(none, 0x10);
    // Two different reasons for writing nothing share one object: a level without rights, and a
    // class without registers.
    device(3, "bare")->appendPropertiesJSON_JZKS(none, 0xFF);
    QVERIFY(none.isEmpty());
}

// Runs under a QCoreApplication, so no display is needed. The moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDeviceJson)
#include "tst_devicejson.moc"
