// The forms the facade builds itself, the interface language, the QR-code text and the date
// texts of the forms.
#include "appsettings.h"
#include "boarduserlistmodel.h"
#include "facaderig.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "servicesharness.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QtTest>

namespace {

// "name=value" of every row, from the top, with "(ro)" for a row that is not editable.
QStringList rows(const SettingListModel *model)
{
    QStringList list;
    for (const Setting *s : model->settings())
        list << s->name() + "=" + s->value() + (s->edit() ? "" : "(ro)");
    return list;
}

QStringList optionNames(const SettingListModel *model, int id, int part = 0)
{
    QStringList names;
    if (const SettingItemListModel *items = model->itemsById(id, part)) {
        for (int i = 0; i < items->count(); ++i)
            names << items->get(i).value("el_name").toString();
    }
    return names;
}

// The board's user-mode row, as the users-info answer brings it.
const char *const ModeRow = R"({"respcode":"ok","boardusers_max":"100","boardusers_used":"1","control_items":[
    {"id":"0","name":"mode","type":"combo","descr":"Mode","edit":"true","value":"1",
     "items":[{"id":"3","name":"Step"},{"id":"4","name":"Pulse"}]}]})";

} // namespace

class TestFacadeForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void detectedLanguage_data();
    void detectedLanguage();
    void languageAsGiven();
    void qrText_data();
    void qrText();
    void dateText_data();
    void dateText();
    void searchAndPinForms();
    void boardUserForm_data();
    void boardUserForm();
    void timerForm();
    void specialDayForm();
    void serialPortOptions_data();
    void serialPortOptions();
    void appSettingsForm();

private:
    FacadeRig m_rig;
    void deliver(const QByteArray &payload, const char *msgId)
    {
        m_rig.facade->webClientDataReady(FakeBackend::envelope(payload), msgId, "1");
    }

    QList<QAbstractItemModelTester *> m_testers;
};

void TestFacadeForms::initTestCase()
{
    FacadeRig::nameApplication();
}

void TestFacadeForms::init()
{
    QVERIFY(m_rig.start(false));
    for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{
             m_rig.facade->boardUsersAddModifyListModel(), m_rig.facade->timersAddModifyListModel(),
             m_rig.facade->timersSDAddModifyListModel(), m_rig.facade->appSettingsListModel(),
             m_rig.facade->qrcTmpBoardUserListModel()})
        m_testers << new QAbstractItemModelTester(model,
                                                  QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestFacadeForms::cleanup()
{
    qDeleteAll(m_testers);
    m_testers.clear();
    m_rig.stop();
}

void TestFacadeForms::detectedLanguage_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("it-IT") << "it-IT"
                           << "it-it";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr-fr";
    QTest::newRow("ru") << "ru"
                        << "ru-ru";
    QTest::newRow("de-DE: no interface texts") << "de-DE"
                                               << "en-us";
    QTest::newRow("EN") << "EN"
                        << "en-us";
    QTest::newRow("empty") << ""
                           << "en-us";
}

void TestFacadeForms::detectedLanguage()
{
    QFETCH(QString, system);
    QFETCH(QString, chosen);
    LogCapture log;
    m_rig.facade->setUiLang(system, true);
    QCOMPARE(m_rig.facade->uiLang(), chosen);
    QVERIFY(log.contains(QtWarningMsg, "[JZKConnect]: setUiLang: detected supported lang = " + chosen +
                                           ", set one = " + system));
}

// Held for the run only: the requests carry it, the settings file keeps its own.
void TestFacadeForms::languageAsGiven()
{
    qDeleteAll(m_testers);
    m_testers.clear();
    m_rig.stop();
    QVERIFY(m_rig.start(true));
    m_rig.facade->setUiLang("de-de", false);
    QCOMPARE(m_rig.facade->uiLang(), QString("de-de"));
    m_rig.facade->webClientTimersGetAllSD(1);
    QTRY_COMPARE(m_rig.backend->requests().size(), 1);
    QVERIFY(m_rig.backend->requests().first().target.endsWith("&lang=de-de"));
    m_rig.recorder.reset();
    m_rig.facade.reset();
    AppSettings settings(m_rig.env->dataDir());
    settings.load();
    QCOMPARE(settings.lang(), QString("en-us"));
}

void TestFacadeForms::qrText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("users");
    QTest::newRow("batch of three") << "1A2B_3_ARDEN" << true << 3;
    QTest::newRow("fields after the third") << "1a2b_3_ARDEN_x" << true << 3;
    QTest::newRow("largest batch") << "ff_256_TXK-13" << true << 256;
    QTest::newRow("two fields") << "1a2b_3" << false << 1;
    QTest::newRow("no count") << "1a2b__ARDEN" << false << 1;
    QTest::newRow("count 0") << "1a2b_0_ARDEN" << false << 1;
    QTest::newRow("count 257") << "1a2b_257_ARDEN" << false << 1;
    QTest::newRow("count not decimal") << "1a2b_0x3_ARDEN" << false << 1;
    QTest::newRow("base code not hexadecimal") << "1a2g_3_ARDEN" << false << 1;
    QTest::newRow("empty base code") << "_3_ARDEN" << false << 1;
    QTest::newRow("base code ending in a line end") << "1a2b\n_3_ARDEN" << false << 1;
    QTest::newRow("base code of 17 digits") << "12345678901234567_3_ARDEN" << false << 1;
    QTest::newRow("unknown model") << "1a2b_3_NOPE" << false << 1;
}

// A refused text leaves the batch shown before, and no log line shows the code.
void TestFacadeForms::qrText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, users);
    deliver(ModeRow, "automation_bu_get_users_info");
    QVERIFY(m_rig.facade->qrcodeCaptured("beef_1_ARDEN"));
    LogCapture log;
    QCOMPARE(m_rig.facade->qrcodeCaptured(text), accepted);
    BoardUserListModel *batch = m_rig.facade->qrcTmpBoardUserListModel();
    QCOMPARE(batch->rowCount(), users);
    if (accepted) {
        QCOMPARE(batch->getItem(0)->code(), "00" + text.section('_', 0, 0).toLower().rightJustified(16, '0'));
        QCOMPARE(batch->getItem(0)->mode(), 3); // the board's first user mode
    } else {
        QCOMPARE(batch->getItem(0)->code(), QString("00000000000000beef"));
    }
    const QString code = text.section('_', 0, 0);
    for (const QString &line : log.texts())
        QVERIFY2(code.size() < 2 || !line.contains(code, Qt::CaseInsensitive), qPrintable(line));
}

void TestFacadeForms::dateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    const QString march = QLocale::system().standaloneMonthName(3, QLocale::LongFormat);
    QTest::newRow("day, month, year") << "5/3/2024"
                                      << "05 " + march + " 2024";
    QTest::newRow("no year") << "5/3"
                             << "";
    QTest::newRow("slashes only") << "//"
                                  << "00  0";
}

void TestFacadeForms::dateText()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(m_rig.facade->getFormattedDate(text), formatted);
}

void TestFacadeForms::searchAndPinForms()
{
    m_rig.facade->initStaticModels();
    QCOMPARE(rows(m_rig.facade->boardUsersSearchListModel()), (QStringList{"searchFor=0", "searchValue="}));
    QCOMPARE(m_rig.facade->boardUsersSearchListModel()->get(1).value("el_descr").toString(), QString("Nome"));
    QCOMPARE(optionNames(m_rig.facade->boardUsersSearchListModel(), 0),
             (QStringList{"Nome", "Posizione", "Acquisizione codice"}));
    QCOMPARE(rows(m_rig.facade->boardPasswordManListModel()),
             (QStringList{"passwordEnabled=0", "newPassword=(ro)", "confirmNewPassword=(ro)"}));
    QVERIFY(m_rig.facade->boardPasswordManListModel()->settings().at(1)->masked());
    QCOMPARE(m_rig.facade->boardPasswordManListModel()->settings().at(2)->maxlen(), 4);
    QCOMPARE(rows(m_rig.facade->exportConfigListModel()), QStringList{"configName="});
}

void TestFacadeForms::boardUserForm_data()
{
    QTest::addColumn<int>("automationClass");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("modify, sliding gate")
        << 1 << true << 2 << QStringList{"position=1",      "code=0a1b",     "codeType=ARDEN QOVA",
                                         "codeTypeDescr=0", "userName=Anna", "mode=4"};
    QTest::newRow("modify, shutter, its code type")
        << 51 << true << 17
        << QStringList{"position=1", "code=0a1b", "codeType=REX", "codeTypeDescr=2", "userName=Anna"};
    QTest::newRow("modify, shutter, another code type")
        << 51 << true << 1
        << QStringList{"position=1", "code=0a1b", "codeType=0", "codeTypeDescr=0", "userName=Anna"};
    QTest::newRow("add, sliding gate") << 1 << false << 2 << QStringList{"userName=", "mode=3"};
    QTest::newRow("add, shutter") << 51 << false << 17 << QStringList{"userName="};
}

void TestFacadeForms::boardUserForm()
{
    QFETCH(int, automationClass);
    QFETCH(bool, modify);
    QFETCH(int, codeType);
    QFETCH(QStringList, expected);
    deliver(ModeRow, "automation_bu_get_users_info");
    const QString model = codeType == 17 ? "TXK-03" : "";
    m_rig.facade->boardUserListModel()->setBoardUsers({QVariantMap{{"position", 0},
                                                                   {"state", 170},
                                                                   {"mode", 4},
                                                                   {"type", codeType},
                                                                   {"type_descr", model},
                                                                   {"code", "0a1b"},
                                                                   {"name", "Anna"}}},
                                                      false, false);
    // Built twice: the second build must not pile rows on the first.
    m_rig.facade->integrateBoardUsersAddModifyModel(automationClass, modify, modify ? 0 : -1);
    m_rig.facade->integrateBoardUsersAddModifyModel(automationClass, modify, modify ? 0 : -1);
    QCOMPARE(m_rig.facade->currBoardUserIndex(), modify ? 0 : -1);
    QCOMPARE(rows(m_rig.facade->boardUsersAddModifyListModel()), expected);
    if (modify && automationClass == 1)
        QCOMPARE(optionNames(m_rig.facade->boardUsersAddModifyListModel(), 4), QStringList{"ARDEN"});

    // Another code type chosen on the form: its transmitter models.
    if (modify) {
        QVERIFY(m_rig.facade->updateBoardUsersCodeTypeDescrList(2)); // NIV
        QCOMPARE(optionNames(m_rig.facade->boardUsersAddModifyListModel(), 4),
                 BoardUser::modelsByCodeType(BoardUser::CODE_TYPE_NIV));
    }
}

void TestFacadeForms::timerForm()
{
    deliver(R"({"respcode":"ok","timers_max":"16","timers_used":"1","control_items":[{"id":"0","name":"mode",
               "type":"combo","descr":"Out","edit":"true","value":"6","items":[{"id":"5","name":"A"},{"id":"6","name":"B"}]}]})",
            "automation_timers_get_timers_info");
    m_rig.facade->timersListModel()->setTimers({QVariantMap{{"position", 0},
                                                            {"state", 1},
                                                            {"mode", 6},
                                                            {"s_hour", 7},
                                                            {"s_min", 5},
                                                            {"e_hour", 18},
                                                            {"e_min", 30},
                                                            {"w_mask", 129}}});
    m_rig.facade->integrateTimersAddModifyModel(false, -1);
    QCOMPARE(rows(m_rig.facade->timersAddModifyListModel()),
             (QStringList{"dayOfWeek=0", "startTime=00:00", "endTime=00:00", "mode=5"}));

    m_rig.facade->integrateTimersAddModifyModel(true, 0);
    QCOMPARE(m_rig.facade->currTimerIndex(), 0);
    QCOMPARE(rows(m_rig.facade->timersAddModifyListModel()),
             (QStringList{"dayOfWeek=129", "startTime=07:05", "endTime=18:30", "mode=6"}));
    const SettingItemListModel *days = m_rig.facade->timersAddModifyListModel()->itemsById(3, 0);
    QVERIFY(days && days->count() == 8);
    QStringList selected;
    for (int i = 0; i < days->count(); ++i) {
        if (days->get(i).value("el_selected").toBool())
            selected << days->get(i).value("el_id").toString();
    }
    QCOMPARE(selected, (QStringList{"1", "8"}));
    QCOMPARE(days->get(7).value("el_name").toString(), QString("jolly"));
    QCOMPARE(optionNames(m_rig.facade->timersAddModifyListModel(), 2, 1).size(), 60);
}

void TestFacadeForms::specialDayForm()
{
    m_rig.facade->timersSDListModel()->setSD({QVariantMap{{"position", 0},
                                                          {"mode", 2},
                                                          {"year", 25},
                                                          {"month", 3},
                                                          {"day", 5},
                                                          {"s_hour", 8},
                                                          {"e_hour", 9},
                                                          {"e_min", 15}}});
    m_rig.facade->createTimersSDAddModifyModel(false, -1);
    const QString added = "01/01/" + QString::number(qMax(2000, QDate::currentDate().year()));
    QCOMPARE(rows(m_rig.facade->timersSDAddModifyListModel()),
             (QStringList{"date=" + added, "mode=0", "startTime=00:00(ro)", "endTime=00:00(ro)"}));
    m_rig.facade->createTimersSDAddModifyModel(true, 0);
    QCOMPARE(m_rig.facade->currTimerSDIndex(), 0);
    QCOMPARE(rows(m_rig.facade->timersSDAddModifyListModel()),
             (QStringList{"date=5/3/2025", "mode=2", "startTime=08:00", "endTime=09:15"}));
    QCOMPARE(m_rig.facade->timersSDAddModifyListModel()->get(0).value("el_descr").toString(),
             "Data: " + m_rig.facade->getFormattedDate(5, 3, 2025));
}

void TestFacadeForms::serialPortOptions_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("selected");
    QTest::newRow("configured port absent") << QStringList{"COM3", "COM4"} << "COM7"
                                            << QStringList{"COM7 (non disponibile)", "COM3", "COM4"} << 0;
    QTest::newRow("configured port plugged in")
        << QStringList{"COM3", "COM4", "COM7"} << "COM7" << QStringList{"COM3", "COM4", "COM7"} << 2;
    QTest::newRow("no port at all") << QStringList{} << "COM1" << QStringList{"COM1 (non disponibile)"} << 0;
}

void TestFacadeForms::serialPortOptions()
{
    QFETCH(QStringList, present);
    QFETCH(QString, configured);
    QFETCH(QStringList, options);
    QFETCH(int, selected);
    int chosen = -1;
    const QVariantList list = JZKConnect::serialPortOptions(present, configured, chosen);
    QStringList names;
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i).toMap().value("id").toInt(), i);
        names << list.at(i).toMap().value("name").toString();
    }
    QCOMPARE(names, options);
    QCOMPARE(chosen, selected);
}

// Built from the back end's link settings as they were read; the port and speed can be changed
// only on a serial link.
void TestFacadeForms::appSettingsForm()
{
    ServicesHarness services;
    QVERIFY(services.isValid());
    QVERIFY(services.setConfigProperty("JZKDriverSerialConfig", "/dev/ttyNONE", "Port"));
    QVERIFY(services.setConfigProperty("JZKDriverSerialConfig", "57600", "Baudrate"));
    QVERIFY(services.setConfigProperty("JZKDriverType", "serial"));
    QVERIFY(services.initialize());
    m_rig.facade->createAppSettingsModel();
    SettingListModel *form = m_rig.facade->appSettingsListModel();
    QCOMPARE(rows(form).mid(3), (QStringList{"Port=0", "Baudrate=6"}));
    QCOMPARE(rows(form).at(0), QString("appVersion=2.0(ro)"));
    QCOMPARE(optionNames(form, 4).first(), QString("/dev/ttyNONE (non disponibile)"));
    QCOMPARE(optionNames(form, 5).at(5), QString("38400 (default)"));
    QCOMPARE(optionNames(form, 2).size(), 255);
    // A port is a name, not a number: it is saved as chosen.
    form->toBeSaved("Port", "/dev/ttyS0");
    QCOMPARE(form->getToBeSavedStr(), QString("&Port=%2Fdev%2FttyS0"));
    form->clearToBeSavedMap();

    QVERIFY(services.setConfigProperty("JZKDriverType", "net"));
    QVERIFY(services.setConfigProperty("JZKDriverSerialConfig", "12345", "Baudrate"));
    QVERIFY(services.initialize());
    m_rig.facade->createAppSettingsModel();
    QCOMPARE(rows(form).mid(3), (QStringList{"Port=0(ro)", "Baudrate=0(ro)"}));

    // A device that comes or goes rebuilds the port choice.
    m_rig.facade->onSerialDeviceDiscovered("ttyX");
    QCOMPARE(optionNames(form, 4).first(), QString("/dev/ttyNONE (non disponibile)"));
}

QTEST_GUILESS_MAIN(TestFacadeForms)
#include "tst_facadeforms.moc"
