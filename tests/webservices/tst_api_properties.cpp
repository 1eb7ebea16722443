#include "apitestsupport.h"

#include "jzkcontrolitem.h"
#include "jzkitem.h"
#include "shareddata.h"
#include "webserver.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QStringList Boards{"1:kora1:1", "80:pelix:1"};

const char *const Devices =
    R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"
    R"(<Device Id="2" Class="80" Type="pelix" PhysicalAddr="1" LogicAddr="1" Name="Gateway"/>)"
    R"(<Device Id="3" Class="99" Type="none" PhysicalAddr="1" LogicAddr="1" Name="Ghost"/>)";

QByteArray jzks(const QByteArray &query, const char *session = SessionLevel0)
{
    return "/jzks.json?sessionid=" + QByteArray(session) + "&" + query;
}

// The reads of kora1's registers readable at level 0, eight to a request, in class order.
const QStringList Level0Reads{"0101: 200001 200002 200003 200005 20000b 20000f 200014 200015",
                              "0101: 200016 200017 20001e 20001f 200020 200032 200028 200029",
                              "0101: 20002a 20003c 20003d 200006"};

} // namespace

// The property API of /jzks.json through backend-host, against the board simulator.
class TestApiProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void modeControlItems_data();
    void modeControlItems();

private:
    ApiRig m_rig;
};

void TestApiProperties::initTestCase()
{
    QVERIFY2(m_rig.start(Boards, QString::fromLatin1(Devices)), qPrintable(m_rig.error()));
}

void TestApiProperties::answers_data()
{
    ApiRig::addExchangeColumns();

    const QStringList none;
    const QByteArray invalid = "Invalid parameters";
    const QByteArray ok = R"({"respcode":"ok"})";
    const QByteArray deny = R"({"respcode":"deny"})";

    // jzk_getproperties: every stale register the level may read, then the cached values.
    const QByteArray level0Values =
        R"({"respcode":"ok","properties":[{"id":"1","value":"25"},{"id":"2","value":"30"},{"id":"3","value":"30"},)"
        R"({"id":"5","value":"90"},{"id":"11","value":"70"},{"id":"15","value":"5"},{"id":"20","value":"0"},)"
        R"({"id":"21","value":"0"},{"id":"22","value":"0"},{"id":"23","value":"0"},{"id":"30","value":"0"},)"
        R"({"id":"31","value":"0"},{"id":"32","value":"0"},{"id":"50","value":"0"},{"id":"40","value":"0"},)"
        R"({"id":"41","value":"0"},{"id":"42","value":"0"},{"id":"60","value":"0"},{"id":"61","value":"0"},)"
        R"({"id":"6","value":"0"}]})";
    QTest::newRow("getproperties, level 0") << none << jzks("cat=jzk_getproperties&id=1") << QByteArray("ok")
                                            << level0Values << Level0Reads;
    QTest::newRow("getproperties, level 3")
        << none << jzks("cat=jzk_getproperties&id=1", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","properties":[{"id":"50","value":"0"},{"id":"42","value":"0"},)"
                      R"({"id":"60","value":"0"},{"id":"61","value":"0"},{"id":"6","value":"0"}]})")
        << QStringList{"0101: 200032 20002a 20003c 20003d 200006"};
    QTest::newRow("getproperties, level 3 on the receiver")
        << none << jzks("cat=jzk_getproperties&id=2", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","properties":[{"id":"88","value":"0"}]})") << QStringList{"5001: 200058"};
    QTest::newRow("getproperties, board silent")
        << QStringList{"fault silent 0x5001"} << jzks("cat=jzk_getproperties&id=2") << QByteArray("ok")
        << QByteArray(R"({"respcode":"fail","properties":[{"id":"80","value":"-1"},{"id":"81","value":"-1"},)"
                      R"({"id":"86","value":"-1"},{"id":"87","value":"-1"},{"id":"82","value":"-1"},{"id":"83","value":"-1"},)"
                      R"({"id":"84","value":"-1"},{"id":"85","value":"-1"},{"id":"88","value":"-1"}]})")
        << QStringList{"5001: 200050 200051 200056 200057 200052 200053 200054 200055", "5001: 200058"};
    QTest::newRow("getproperties, no class") << none << jzks("cat=jzk_getproperties&id=3") << QByteArray("ok")
                                             << deny << none;
    QTest::newRow("getproperties, no device") << none << jzks("cat=jzk_getproperties&id=9") << QByteArray("fail")
                                              << invalid << none;

    // jzk_getproperty: one register by its catalogue name.
    QTest::newRow("getproperty") << none << jzks("cat=jzk_getproperty&id=1&name=kora1_pausetime") << QByteArray("ok")
                                 << QByteArray(R"({"respcode":"ok","value":"30"})") << QStringList{"0101: 200002"};
    QTest::newRow("getproperty, unknown name") << none << jzks("cat=jzk_getproperty&id=1&name=kora1_PauseTime")
                                               << QByteArray("ok") << deny << none;
    QTest::newRow("getproperty, no name") << none << jzks("cat=jzk_getproperty&id=1") << QByteArray("ok") << deny << none;
    QTest::newRow("getproperty, level too low shows no value")
        << none << jzks("cat=jzk_getproperty&id=1&name=kora1_direction", SessionLevel3) << QByteArray("ok") << deny << none;
    QTest::newRow("getproperty, board silent")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_getproperty&id=1&name=kora1_pausetime")
        << QByteArray("ok") << QByteArray(R"({"respcode":"fail","value":"-1"})") << QStringList{"0101: 200002"};
    QTest::newRow("getproperty, no device") << none << jzks("cat=jzk_getproperty&name=kora1_pausetime")
                                            << QByteArray("fail") << invalid << none;

    // jzk_setproperty: one register by name; the driver checks level and bounds first.
    QTest::newRow("setproperty") << none << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=45")
                                 << QByteArray("ok") << ok << QStringList{"0101: 2100022d"};
    QTest::newRow("getproperty, after setproperty")
        << none << jzks("cat=jzk_getproperty&id=1&name=kora1_pausetime") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","value":"45"})") << QStringList{"0101: 200002"};
    QTest::newRow("setproperty, two-byte register")
        << none << jzks("cat=jzk_setproperty&id=1&name=kora1_lighttime&value=300") << QByteArray("ok") << ok
        << QStringList{"0101: 210005012c"};
    QTest::newRow("setproperty, value abc") << none << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=abc")
                                            << QByteArray("ok") << deny << none;
    QTest::newRow("setproperty, value over 32 bits")
        << none << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=4294967341") << QByteArray("ok") << deny
        << none;
    QTest::newRow("setproperty, value out of range")
        << none << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=241") << QByteArray("ok") << deny << none;
    QTest::newRow("setproperty, level may read, not write")
        << none << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=40", SessionLevel1) << QByteArray("ok")
        << deny << none;
    QTest::newRow("setproperty, read-only register")
        << none << jzks("cat=jzk_setproperty&id=1&name=kora1_totalrun&value=0") << QByteArray("ok") << deny << none;
    QTest::newRow("setproperty, unknown name") << none << jzks("cat=jzk_setproperty&id=1&name=nothing&value=1")
                                               << QByteArray("ok") << deny << none;
    QTest::newRow("setproperty, board refuses")
        << QStringList{"fault refuse 0x21"} << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=50")
        << QByteArray("ok") << deny << QStringList{"0101: 21000232"};
    QTest::newRow("setproperty, board silent")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=50")
        << QByteArray("ok") << QByteArray(R"({"respcode":"fail"})") << QStringList{"0101: 21000232"};
    QTest::newRow("setproperty, no device") << none << jzks("cat=jzk_setproperty&id=x&name=kora1_pausetime&value=50")
                                            << QByteArray("fail") << invalid << none;

    // jzk_setproperties: the request's registers in the request's order; the rest skipped.
    QTest::newRow("setproperties") << none
                                   << jzks("cat=jzk_setproperties&id=1&kora1_pausetime=20&kora1_worktime=40")
                                   << QByteArray("ok") << ok << QStringList{"0101: 21000214 21000128"};
    QTest::newRow("setproperties, other order")
        << none << jzks("cat=jzk_setproperties&id=1&kora1_worktime=41&kora1_pausetime=21") << QByteArray("ok") << ok
        << QStringList{"0101: 21000129 21000215"};
    QTest::newRow("setproperties, others skipped")
        << none << jzks("cat=jzk_setproperties&id=1&lang=en-us&kora1_force=abc&nothing=3&kora1_partial=35")
        << QByteArray("ok") << ok << QStringList{"0101: 21000323"};
    QTest::newRow("setproperties, nine registers, two requests")
        << none
        << jzks("cat=jzk_setproperties&id=1&kora1_worktime=30&kora1_pausetime=31&kora1_partial=32&kora1_lighttime=33"
                "&kora1_force=34&kora1_safety1=1&kora1_photocell=1&kora1_stopinput=1&kora1_safetytest=1")
        << QByteArray("ok") << ok
        << QStringList{"0101: 2100011e 2100021f 21000320 2100050021 21000b22 21001401 21001501 21001601",
                       "0101: 21001701"};
    QTest::newRow("setproperties, nothing to write") << none << jzks("cat=jzk_setproperties&id=1") << QByteArray("ok")
                                                     << ok << none;
    QTest::newRow("setproperties, one out of range")
        << none << jzks("cat=jzk_setproperties&id=1&kora1_worktime=30&kora1_pausetime=241") << QByteArray("ok") << deny
        << none;
    QTest::newRow("setproperties, one the level may not write")
        << none << jzks("cat=jzk_setproperties&id=1&kora1_light=1&kora1_pausetime=22", SessionLevel3)
        << QByteArray("ok") << deny << none;
    QTest::newRow("setproperties, board silent")
        << QStringList{"fault silent 0x0101"} << jzks("cat=jzk_setproperties&id=1&kora1_light=1")
        << QByteArray("ok") << QByteArray(R"({"respcode":"fail"})") << QStringList{"0101: 21002a01"};
    QTest::newRow("setproperties, no device") << none << jzks("cat=jzk_setproperties&kora1_light=1")
                                              << QByteArray("fail") << invalid << none;
    for (const char *cat : {"jzk_getproperties", "jzk_getproperty", "jzk_setproperty", "jzk_setproperties"})
        QTest::addRow("%s, unknown session", cat)
            << none << jzks("cat=" + QByteArray(cat) + "&id=1&name=kora1_light&value=1&kora1_light=1", "Xo9NsD5s")
            << QByteArray("fail") << QByteArray("Invalid session") << none;
}

void TestApiProperties::answers()
{
    m_rig.checkExchange();
}

void TestApiProperties::modeControlItems_data()
{
    QTest::addColumn<QString>("controlItem");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("expected");

    const QString combo = R"(<ControlItem Id="210" Type="combo"><item Value="4" Description="{Text109}"/>)"
                          R"(<item Value="1" Description="{Text101}"/></ControlItem>)";
    QTest::newRow("combo, own description")
        << combo << "Board users" << "en-us"
        << QByteArray(R"([{"descr":"Board users","edit":"true","id":"0","items":[{"id":"4","name":"Stop"},)"
                      R"({"id":"1","name":"Open"}],"name":"mode","type":"combo","value":"4"}])");
    QTest::newRow("combo, no description, Italian")
        << combo << "" << "it-it"
        << QByteArray(R"([{"descr":"Uscita","edit":"true","id":"0","items":[{"id":"4","name":"Stop"},)"
                      R"({"id":"1","name":"Apertura"}],"name":"mode","type":"combo","value":"4"}])");
    QTest::newRow("slider, no description")
        << R"(<ControlItem Id="11" Type="slider" Min="0" Max="240" Value="30"/>)" << "" << "en-us"
        << QByteArray(R"([{"descr":"Output","edit":"true","id":"0","items":[],"name":"mode","type":"slider","value":""}])");
    QTest::newRow("combo without entries")
        << R"(<ControlItem Id="7" Type="combo"/>)" << "" << "en-us"
        << QByteArray(R"([{"descr":"Output","edit":"true","id":"0","items":[],"name":"mode","type":"combo","value":""}])");
}

void TestApiProperties::modeControlItems()
{
    QFETCH(QString, controlItem);
    QFETCH(QString, description);
    QFETCH(QString, language);
    QFETCH(QByteArray, expected);

    SharedData &data = m_rig.services().data();
    if (!data.languageByCode(language))
        QVERIFY(m_rig.services().initialize());
    const JZKItem *lang = data.languageByCode(language);
    QVERIFY(lang);
    QDomDocument document;
    QVERIFY(document.setContent(controlItem));
    const JZKControlItem item(document.documentElement());
    const QVariantList list = WebServer::modeControlItems(description, item, quint8(lang->id()));
    QCOMPARE(QJsonDocument::fromVariant(list).toJson(QJsonDocument::Compact), expected);
}

QTEST_GUILESS_MAIN(TestApiProperties)
#include "tst_api_properties.moc"
