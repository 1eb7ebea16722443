#include "apitestsupport.h"

#include <QtTest>

namespace {

const QStringList Boards{"1:kora1:1", "80:pelix:1"};

const char *const Devices =
    R"(<Device Id="1" Class="1" Type="kora1" PhysicalAddr="1" LogicAddr="1" Name="Gate" VideoStream="rtsp://127.0.0.1/gate"/>)"
    R"(<Device Id="2" Class="80" Type="pelix" PhysicalAddr="1" LogicAddr="1" Name="Gateway"/>)"
    R"(<Device Id="3" Class="99" Type="none" PhysicalAddr="1" LogicAddr="1" Name="Ghost"/>)";

QByteArray pages(const QByteArray &query, const char *session = SessionLevel0)
{
    return "/pages.json?sessionid=" + QByteArray(session) + "&" + query;
}

} // namespace

// The page API of /pages.json through backend-host, against the board simulator.
class TestApiPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();

private:
    ApiRig m_rig;
};

void TestApiPages::initTestCase()
{
    QVERIFY2(m_rig.start(Boards, QString::fromLatin1(Devices)), qPrintable(m_rig.error()));
}

void TestApiPages::answers_data()
{
    ApiRig::addExchangeColumns();

    const QStringList none;
    const QByteArray invalid = "Invalid parameters";
    const QByteArray ok = R"({"respcode":"ok","lang":"en-us"})";
    const QByteArray fail = R"({"respcode":"fail","lang":"en-us"})";

    // Refusals of the route.
    QTest::newRow("no id") << none << pages("cat=jzk") << QByteArray("fail") << invalid << none;
    QTest::newRow("unknown category") << none << pages("cat=jzk_list&id=1") << QByteArray("fail") << invalid << none;
    for (const char *cat : {"menus", "lists", "jzk", "jzk_action", "jzk_mode", "jzk_menu", "jzk_setproperty", "jzkstate"})
        QTest::addRow("%s, unknown session", cat)
            << none << pages("cat=" + QByteArray(cat) + "&id=1&type=open&name=kora1_light&value=1", "Qm7xRt2x")
            << QByteArray("fail") << QByteArray("Invalid session") << none;

    // Menus and lists: no board traffic.
    QTest::newRow("main menu")
        << none << pages("cat=menus&id=main") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"en-us","title":"JZKServices","elements":[{"cat":"lists","id":"jzk",)"
                      R"("descr":"Text076","iconurl":"images/zantor1/jzk/automations.png","datetime":"000000000000000000",)"
                      R"("enabled":"true","enabled_message":"","haschild":"true"}]})")
        << none;
    QTest::newRow("other menu") << none << pages("cat=menus&id=jzk") << QByteArray("ok")
                                << QByteArray("Invalid request") << none;
    QTest::newRow("automation list, Italian")
        << none << pages("cat=lists&id=jzk&lang=it-it") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"it-it","title":"Text076","elements":[)"
                      R"({"cat":"jzk","id":"1","type":"kora1","haschild":"false","descr":"Gate","enabled":"true",)"
                      R"("iconurl":"images/zantor1/jzk/fast.png","videostream":"rtsp://127.0.0.1/gate","datetime":"000000000000000000"},)"
                      R"({"cat":"jzk","id":"2","type":"pelix","haschild":"false","descr":"Gateway","enabled":"true",)"
                      R"("iconurl":"images/zantor1/jzk/fast.png","videostream":"","datetime":"000000000000000000"},)"
                      R"({"cat":"jzk","id":"3","type":"","haschild":"false","descr":"Ghost","enabled":"true",)"
                      R"("iconurl":"","videostream":"","datetime":"000000000000000000"}]})")
        << none;
    QTest::newRow("other list") << none << pages("cat=lists&id=main") << QByteArray("ok")
                                << QByteArray("Invalid request") << none;

    // The detail page: state, then the current mode and the mode registers when modes are allowed.
    QTest::newRow("detail, level 3")
        << QStringList{"set 1:1 gate closed"} << pages("cat=jzk&id=1", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"en-us","title":"Gate","id":"1","type":"kora1","gatestate":"Closed",)"
                      R"("inputs":"8","outputs":"4","actions":[{"id":"2","enabled":"true","descr":"Open"},)"
                      R"({"id":"4","enabled":"true","descr":"Partial opening"},{"id":"5","enabled":"true","descr":"Close"},)"
                      R"({"id":"9","enabled":"true","descr":"Step-by-step"},{"id":"129","enabled":"true","descr":"Stop"}],)"
                      R"("modes":[{"cat":"jzk_mode","id":"1","type":"automatic","haschild":"false","descr":"Automatic",)"
                      R"("iconurl":"images/zantor1/jzk/automatic.png","datetime":"000000000000000000","enabled":"true",)"
                      R"("selected":"true"},{"cat":"jzk_mode","id":"1","type":"manual","haschild":"false","descr":"Manual",)"
                      R"("iconurl":"images/zantor1/jzk/manual.png","datetime":"000000000000000000","enabled":"true",)"
                      R"("selected":"false"}]})")
        << QStringList{"0101: 0300 0301", "0101: 200006", "0101: 200006"};
    QTest::newRow("detail, no class")
        << none << pages("cat=jzk&id=3") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"en-us","title":"Ghost","id":"3","type":"","gatestate":"Offline",)"
                      R"("inputs":"255","outputs":"255"})")
        << QStringList{"6301: 0300 0301 0310"};
    QTest::newRow("detail, id abc reads as 0") << none << pages("cat=jzk&id=abc") << QByteArray("fail") << invalid << none;
    QTest::newRow("detail, no device") << none << pages("cat=jzk&id=9") << QByteArray("fail") << invalid << none;

    // The settings page: stale registers readable at the level, then their descriptions.
    QTest::newRow("settings")
        << none << pages("cat=jzk_menu&id=2") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"en-us","title":"Gateway","id":"2","type":"pelix",)"
                      R"("sections":[{"name":"settings","descr":"Receiver"},{"name":"outputs","descr":"Outputs"},)"
                      R"({"name":"service","descr":"Service"}],"settings":[)"
                      R"({"descr":"Bus address","edit":"true","id":"80","info":"F1","max":"247","min":"1",)"
                      R"("name":"pelix_busaddress","type":"slider","value":"1"},)"
                      R"({"descr":"Bus speed","edit":"true","id":"81","info":"F2","items":[{"id":"0","name":"9600 baud"},)"
                      R"({"id":"1","name":"19200 baud"},{"id":"2","name":"38400 baud"}],"name":"pelix_busspeed",)"
                      R"("type":"combo","value":"0"},)"
                      R"({"descr":"Decoding type","edit":"true","id":"86","info":"F3","items":[{"id":"0","name":"Fixed code"},)"
                      R"({"id":"1","name":"Rolling code"},{"id":"2","name":"Rolling and fixed code"}],"name":"pelix_decodetype",)"
                      R"("type":"combo","value":"0"},)"
                      R"({"descr":"Self-learning","edit":"true","id":"87","info":"F4","name":"pelix_enableselflearning",)"
                      R"("off":"0","on":"1","type":"switch","value":"0"}],"outputs":[)"
                      R"({"descr":"Output 1 mode","edit":"true","id":"82","info":"O1","items":[{"id":"0","name":"Pulse"},)"
                      R"x({"id":"1","name":"Toggle"},{"id":"2","name":"Timed (seconds)"},{"id":"3","name":"Timed (minutes)"}],)x"
                      R"("name":"pelix_output1mode","type":"combo","value":"0"},)"
                      R"({"descr":"Output 1 time","edit":"true","id":"83","info":"O2","max":"180","min":"1",)"
                      R"("name":"pelix_output1time","type":"slider","value":"5"},)"
                      R"({"descr":"Output 2 mode","edit":"true","id":"84","info":"O3","items":[{"id":"0","name":"Pulse"},)"
                      R"x({"id":"1","name":"Toggle"},{"id":"2","name":"Timed (seconds)"},{"id":"3","name":"Timed (minutes)"}],)x"
                      R"("name":"pelix_output2mode","type":"combo","value":"0"},)"
                      R"({"descr":"Output 2 time","edit":"true","id":"85","info":"O4","max":"180","min":"1",)"
                      R"("name":"pelix_output2time","type":"slider","value":"5"}],"service":[)"
                      R"({"descr":"Version","name":"jzk_version","type":"label","value":"1.0.0"},)"
                      R"({"descr":"Codes received","edit":"false","id":"88","info":"S1","name":"pelix_receivedcodes",)"
                      R"("type":"label","value":"0"}]})")
        << QStringList{"5001: 200050 200051 200056 200057 200052 200053 200054 200055", "5001: 200058"};
    // The lowest level reads the receiver's service data only, and writes nothing.
    QTest::newRow("settings, level 3")
        << none << pages("cat=jzk_menu&id=2", SessionLevel3) << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","lang":"en-us","title":"Gateway","id":"2","type":"pelix",)"
                      R"("sections":[{"name":"service","descr":"Service"}],"service":[)"
                      R"({"descr":"Version","name":"jzk_version","type":"label","value":"1.0.0"},)"
                      R"({"descr":"Codes received","edit":"false","id":"88","info":"S1","name":"pelix_receivedcodes",)"
                      R"("type":"label","value":"0"}]})")
        << QStringList{"5001: 200058"};
    QTest::newRow("settings, no device") << none << pages("cat=jzk_menu&id=9") << QByteArray("fail") << invalid << none;

    // The gate state page: "id" as the request gave it.
    QTest::newRow("gate state")
        << QStringList{"set 1:1 gate open"} << pages("cat=jzkstate&id=01") << QByteArray("ok")
        << QByteArray(R"({"respcode":"ok","id":"01","type":"kora1","state":"Open","stateid":"16","value":"100"})")
        << QStringList{"0101: 0301"};
    QTest::newRow("gate state, no device") << none << pages("cat=jzkstate&id=9") << QByteArray("fail") << invalid << none;

    // The commands answer only "ok" or "fail".
    QTest::newRow("action") << none << pages("cat=jzk_action&id=1&type=close") << QByteArray("ok") << ok
                            << QStringList{"0101: 1005"};
    QTest::newRow("action stop") << none << pages("cat=jzk_action&id=1&type=stop") << QByteArray("ok") << ok
                                 << QStringList{"0101: 01"};
    QTest::newRow("action, level too low") << none << pages("cat=jzk_action&id=1&type=resethw", SessionLevel3)
                                           << QByteArray("ok") << fail << none;
    QTest::newRow("action, name in capitals") << none << pages("cat=jzk_action&id=1&type=Stop") << QByteArray("ok")
                                              << fail << none;
    QTest::newRow("action, board silent")
        << QStringList{"fault silent 0x0101"} << pages("cat=jzk_action&id=1&type=open") << QByteArray("ok") << fail
        << QStringList{"0101: 1002"};
    QTest::newRow("action, id abc") << none << pages("cat=jzk_action&id=abc&type=open") << QByteArray("ok") << fail
                                    << none;
    QTest::newRow("action, no device") << none << pages("cat=jzk_action&id=9&type=open") << QByteArray("ok") << fail
                                       << none;
    QTest::newRow("mode") << none << pages("cat=jzk_mode&id=1&type=manual&lang=it-it") << QByteArray("ok")
                          << QByteArray(R"({"respcode":"ok","lang":"it-it"})") << QStringList{"0101: 3006"};
    QTest::newRow("mode, level too low") << none << pages("cat=jzk_mode&id=1&type=partial", SessionLevel3)
                                         << QByteArray("ok") << fail << none;
    QTest::newRow("mode, unknown name") << none << pages("cat=jzk_mode&id=1&type=sleep") << QByteArray("ok") << fail
                                        << none;
    QTest::newRow("setproperty") << none << pages("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=25")
                                 << QByteArray("ok") << ok << QStringList{"0101: 21000219"};
    QTest::newRow("setproperty, value abc") << none << pages("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=abc")
                                            << QByteArray("ok") << fail << none;
    QTest::newRow("setproperty, level may read, not write")
        << none << pages("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=25", SessionLevel1) << QByteArray("ok")
        << fail << none;
    QTest::newRow("setproperty, out of range")
        << none << pages("cat=jzk_setproperty&id=1&name=kora1_pausetime&value=241") << QByteArray("ok") << fail << none;
}

void TestApiPages::answers()
{
    m_rig.checkExchange();
}

QTEST_GUILESS_MAIN(TestApiPages)
#include "tst_api_pages.moc"
