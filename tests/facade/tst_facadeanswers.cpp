// The answer dispatcher: for every kind of answer, what reaches the models and which signals
// follow, in their order.
#include "automationlistmodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "facadetest.h"
#include "featurelistmodel.h"
#include "inputlistmodel.h"
#include "jzkconnect.h"
#include "logcapture.h"
#include "maneveurlistmodel.h"
#include "messageids.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <functional>

using ModelOf = std::function<QAbstractItemModel *(JZKConnect &)>;

namespace {

// The models a check can name.
const QMap<QString, ModelOf> &models()
{
    // Holds functions and not models, because the map is built once while every test has a facade
    // of its own. init() also walks it to attach the model testers, so a model added here is
    // watched as well.
    static const QMap<QString, ModelOf> map = {
        {"automations", [](JZKConnect &f) { return f.automationListModel(); }},
        {"classes", [](JZKConnect &f) { return f.jzkSupportedAutomationClassListModel(); }},
        {"classProxy", [](JZKConnect &f) { return f.jzkSupportedAutomationClassListProxyModel(); }},
        {"commands", [](JZKConnect &f) { return f.commandListModel(); }},
        {"categories", [](JZKConnect &f) { return f.settingCategoryListModel(); }},
        {"course", [](JZKConnect &f) { return f.courseSettingListModel(); }},
        {"times", [](JZKConnect &f) { return f.timesSettingListModel(); }},
        {"lightSignals", [](JZKConnect &f) { return f.lightSignalsSettingListModel(); }},
        {"maneuvers", [](JZKConnect &f) { return f.maneveursListModel(); }},
        {"commandInputs", [](JZKConnect &f) { return f.commandInputsListModel(); }},
        {"safetyInputs", [](JZKConnect &f) { return f.safetyInputsListModel(); }},
        {"errors", [](JZKConnect &f) { return f.errorsListModel(); }},
        {"features", [](JZKConnect &f) { return f.featuresListModel(); }},
    };
    return map;
}

// "model.count" or "model#row.role": the model's row count or one row's value, as text.
QString probe(JZKConnect &facade, const QString &what)
{
    // Takes the name before "#" and then before ".": "automations#1.el_state_id" and
    // "automations.count" both give "automations". The name must be a key of models(); for another
    // one value() returns an empty function, and calling that throws.
    return probeModel(models().value(what.section('#', 0, 0).section('.', 0, 0))(facade), what);
}

// One setting as JSON text. The arguments are pasted in without escaping, so they must hold no
// quotes or backslashes; id and value go out as strings, not numbers.
QByteArray setting(const char *name, const char *id, const char *value)
{
    return QByteArray("{\"type\":\"slider\",\"name\":\"") + name + "\",\"descr\":\"D\",\"info\":\"\",\"edit\":\"true\","
           "\"id\":\"" + id + "\",\"value\":\"" + value + "\",\"min\":\"0\",\"max\":\"99\"}";
}

// The text starts with a comma and has no closing brace: it is meant to follow at least one member
// of an object that the caller closes.
QByteArray nineSections()
{
    QByteArray text;
    const char *keys[] = {"course", "times", "settings", "service", "mode", "outputs", "safety", "command_inputs",
                          "light_signals"};
    // The ids run on across the sections: course has 1, times 2 and so on to light_signals with 9,
    // each with the value 5. propertiesReachTheSections() depends on this numbering.
    int id = 1;
    for (const char *key : keys) {
        const QByteArray n = QByteArray::number(id++);
        text += ",\"" + QByteArray(key) + "\":[" + setting(key, n.constData(), "5") + "]";
    }
    return text;
}

} // namespace

// The answers are handed straight to the facade's slot, with no network in between. Each test or
// data row gets its own data folder and facade from init().
class TestFacadeAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void everyMessageIdHasItsAnswer_data();
    void everyMessageIdHasItsAnswer();
    void exportOfProperties();
    void pendingExportDroppedOnFailure();
    void propertiesReachTheSections();
    void repeatedPollAnswers_data();
    void repeatedPollAnswers();
    void lossAnsweredByTheFacade_data();
    void lossAnsweredByTheFacade();

private:
    // Puts the payload in the back end's envelope and calls the slot that takes the client's
    // answers. The call is direct, so the tests can look at models and signals as soon as it
    // returns. msgId2 is the automation the request was about, empty when there was none.
    void deliver(const QByteArray &payload, const QString &msgId, const QString &msgId2 = QString())
    {
        m_facade->webClientDataReady(FakeBackend::envelope(payload), msgId, msgId2);
    }

    // Created in this order and released in the opposite one by cleanup(): the facade needs the
    // folder and its settings, and the recorder keeps a plain pointer to the facade.
    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<JZKConnect> m_facade;
    std::unique_ptr<SignalRecorder> m_signals;
    // The testers have no parent, so this list owns them and cleanup() has to delete them.
    QList<QAbstractItemModelTester *> m_testers;
};

void TestFacadeAnswers::initTestCase()
{
    // The writable application data location is built from these two names, so they must be set
    // before the first FacadeEnv and facade exist.
    QCoreApplication::setOrganizationName("Zantor");
    QCoreApplication::setApplicationName("JZKConnectApp");
}

// Two configured automations, 1 and 2; the pages work on 2.
void TestFacadeAnswers::init()
{
    m_env = std::make_unique<FacadeEnv>();
    QVERIFY(m_env->isValid());
    // The settings must be written before the facade is constructed on the next line.
    QVERIFY(m_env->writeSettings(1)); // nothing is sent in these tests
    m_facade = std::make_unique<JZKConnect>(nullptr);
    // Attached before the first answer, so the list below is watched too. In QtTest mode a model
    // that breaks the rules of QAbstractItemModel, for example by changing its rows unannounced,
    // fails the running test.
    for (const ModelOf &model : models())
        m_testers << new QAbstractItemModelTester(model(*m_facade), QAbstractItemModelTester::FailureReportingMode::QtTest);
    deliver(R"({"respcode":"ok","automations":[
              {"id":"1","name":"Left","class":"1","type":"kora1","physicaladdr":"1","logicaddr":"1","videostream":""},
              {"id":"2","name":"Right","class":"1","type":"kora1","physicaladdr":"2","logicaddr":"2","videostream":""}]})",
            "automations_list");
    // Ids and rows differ by one: automation 1 is row 0 and automation 2 is row 1, which is why
    // the checks on the current automation read "automations#1".
    QCOMPARE(m_facade->automationListModel()->rowCount(), 2);
    m_facade->setCurrAutomationId(2);
    // Created last, so the signals caused by this preparation are not in the record.
    m_signals = std::make_unique<SignalRecorder>(m_facade.get());
}

void TestFacadeAnswers::cleanup()
{
    // The testers watch the facade's models, so they go before it. The list is then emptied
    // because the same test object serves the next row, which would otherwise delete them twice.
    qDeleteAll(m_testers);
    m_testers.clear();
    m_signals.reset();
    m_facade.reset();
    m_env.reset();
}

void TestFacadeAnswers::answers_data()
{
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QString>("msgId2");
    QTest::addColumn<QByteArray>("payload");
    // The complete record in its order; an empty list means that no signal at all may come.
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("checks"); // "probe=value"

    auto row = [](const char *tag, const char *msgId, const char *msgId2, const QByteArray &payload,
                  const QStringList &emitted, const QStringList &checks) {
        QTest::newRow(tag) << QString(msgId) << QString(msgId2) << payload << emitted << checks;
    };

    // The automations list.
    row("automations: empty list", "automations_list", "", R"({"respcode":"ok","automations":[]})",
        {"automationsListResponse(true)"}, {"automations.count=0"});
    // The empty list of a refused answer is not taken over: the two automations of init() stay.
    row("automations: refused", "automations_list", "", R"({"respcode":"fail","automations":[]})",
        {"automationsListResponse(false)"}, {"automations.count=2"});
    // A missing list is a failure, while the empty list two rows up is a valid answer that clears
    // the model.
    row("automations: no list", "automations_list", "", R"({"respcode":"ok"})", {"automationsListResponse(false)"},
        {"automations.count=2"});
    row("automations: tags inside a name are text", "automations_list", "",
        R"({"respcode":"ok","automations":[{"id":"7","name":"Gate <b>north</b>","class":"1","type":"kora1"}]})",
        {"automationsListResponse(true)"}, {"automations.count=1", "automations#0.el_name=Gate <b>north</b>"});
    // A payload that is not a JSON object is dropped without even a false response, and the models
    // stay as they were. The next two rows hold the same for an array and for no text at all.
    row("plain-text answer", "automations_list", "", "Invalid session", {}, {"automations.count=2"});
    row("not an object", "automations_list", "", "[1,2]", {}, {"automations.count=2"});
    row("empty answer", "automations_list", "", "", {}, {"automations.count=2"});

    // Three types in two classes give two rows, one per class. The source model gets class 3
    // first, and the proxy is what puts 1 before 3.
    row("supported automations", "supported_automations_list", "",
        R"({"respcode":"ok","automations":[{"class":"3","class_descr":"Shutter","type":"x","type_descr":"x"},
            {"class":"1","class_descr":"Sliding gate","type":"kora1","type_descr":"kora1"},
            {"class":"1","class_descr":"Sliding gate","type":"kora4","type_descr":"kora4"}]})",
        {"supportedAutomationsListResponse(true)"},
        {"classes.count=2", "classProxy#0.el_class=1", "classProxy#1.el_class=3"});
    row("supported automations: no list", "supported_automations_list", "", R"({"respcode":"ok"})",
        {"supportedAutomationsListResponse(false)"}, {"classes.count=0"});

    // From here on many answers carry the automation they belong to; 2 is the current one.
    row("commands", "automation_jzk", "2",
        R"({"respcode":"ok","actions":[{"id":"1","enabled":"true","descr":"Open"},{"id":"2","enabled":"true","descr":"Close"}]})",
        {"automationJZKResponse(true)"}, {"commands.count=2"});
    row("commands: neither key", "automation_jzk", "2", R"({"respcode":"ok"})", {"automationJZKResponse(false)"},
        {"commands.count=0"});
    row("detail", "automation_detail", "2", R"({"respcode":"ok","class":"1"})", {"automationDetailResponse(true)"}, {});

    // The sections array fills the categories, and the keys beside it fill one list each. The
    // payload text ends in "]", so the leading comma of nineSections() joins it properly.
    row("settings: sections and lists", "automation_settings_list", "2",
        R"({"respcode":"ok","type":"kora1","sections":[{"name":"course","descr":"Course"},{"name":"times","descr":"Times"}])"
            + nineSections() + "}",
        {"automationSettingsListResponse(true)"}, {"categories.count=2", "course.count=1", "lightSignals.count=1"});
    // The missing sections array makes the response false, but the settings that did come are
    // still shown.
    row("settings: no sections", "automation_settings_list", "2", R"({"respcode":"ok","type":"kora1")" + nineSections() + "}",
        {"automationSettingsListResponse(false)"}, {"categories.count=0", "course.count=1", "lightSignals.count=1"});
    // A single setting may arrive as a bare object instead of an array and counts as a list of
    // one. A section that is absent, like times here, gives an empty list.
    row("settings: one setting as an object", "automation_settings_list", "2",
        R"({"respcode":"ok","type":"kora1","sections":[],"course":)" + setting("kora1_worktime", "1", "20") + "}",
        {"automationSettingsListResponse(true)"}, {"course.count=1", "times.count=0"});

    // Each entry is "message id/signal", split below. These answers carry nothing but respcode, so
    // all of them get the same two rows: "ok" must give true and "deny" false. Both ways of adding
    // an automation share one signal.
    for (const char *simple : {"automation_set_properties/automationSetPropertiesResponse",
                               "automation_add/automationAddedResponse", "automation_add_single/automationAddedResponse",
                               "automation_delete/automationDeletedResponse",
                               "automation_delete_all/automationDeletedAllResponse",
                               "automation_action/automationActionResponse", "serial_set_config/setSerialConfigResponse",
                               "driver_set_config/setDriverConfigResponse"}) {
        const QByteArray id = QByteArray(simple).split('/').at(0);
        const QString signal = QString(QByteArray(simple).split('/').at(1));
        QTest::newRow(id + " ok") << QString(id) << QString() << QByteArray(R"({"respcode":"ok"})")
                                  << QStringList{signal + "(true)"} << QStringList{};
        QTest::newRow(id + " deny") << QString(id) << QString() << QByteArray(R"({"respcode":"deny"})")
                                    << QStringList{signal + "(false)"} << QStringList{};
    }

    // Answers of the current automation.
    row("state", "automation_state", "2", R"({"respcode":"ok","state_id":"4","descr":"Open","errlevel":"0","category":"1","value":"100"})",
        {"automationStateResponse(true)"}, {"automations#1.el_state_id=4", "automations#1.el_opening_percentage=100"});
    // A refusal does not stop the update here: the state sent with it is still shown, and the
    // signal alone carries the refusal. Compare "error refused" below, where the code stays 0.
    row("state refused still updates", "automation_state", "2", R"({"respcode":"fail","state_id":"9","descr":"Offline"})",
        {"automationStateResponse(false)"}, {"automations#1.el_state_id=9", "automations#1.el_state_descr=Offline"});
    // An answer without an automation id is taken to be for the current one, so row 1 changes.
    row("state without its automation", "automation_state", "", R"({"respcode":"ok","state_id":"4"})",
        {"automationStateResponse(true)"}, {"automations#1.el_state_id=4"});
    // Automation 1 is in the list but is not the current one, so its late answer is dropped
    // without a signal. Both rows keep -1, the value before any state has arrived.
    row("state of another automation dropped", "automation_state", "1", R"({"respcode":"ok","state_id":"4"})", {},
        {"automations#0.el_state_id=-1", "automations#1.el_state_id=-1"});
    // The automation shows 30, not the total of 60, while the list of counters has one row for
    // each of the three values.
    row("maneuvers", "automation_maneveurs", "2", R"({"respcode":"ok","states":["10","20","30"]})",
        {"automationManeveursResponse(true)"}, {"automations#1.el_maneveurs=30", "maneuvers.count=3"});
    row("maneuvers: no counters", "automation_maneveurs", "2", R"({"respcode":"ok"})",
        {"automationManeveursResponse(false)"}, {"automations#1.el_maneveurs=0", "maneuvers.count=0"});
    row("maneuvers of another automation dropped", "automation_maneveurs", "1", R"({"respcode":"ok","states":["10","20"]})",
        {}, {"automations#1.el_maneveurs=0", "maneuvers.count=0"});
    row("error", "automation_error", "2", R"({"respcode":"ok","errors":["12"],"errlevel":"2","descr":"Photocell"})",
        {"automationErrorResponse(true)"}, {"automations#1.el_error_code=12", "automations#1.el_error_descr=Photocell"});
    // The error code is taken from an accepted answer only; compare the refused state above.
    row("error refused", "automation_error", "2", R"({"respcode":"fail","errors":["12"]})",
        {"automationErrorResponse(false)"}, {"automations#1.el_error_code=0"});
    row("error of another automation dropped", "automation_error", "1", R"({"respcode":"ok","errors":["12"]})", {},
        {"automations#1.el_error_code=0"});
    // The version is read from the fifth to the seventh value: 1, 2 and 3 become "1.2.3". The
    // zeros around them would show a shift by one place.
    row("information", "automation_information", "2", R"({"respcode":"ok","states":["0","0","0","0","1","2","3","0"]})",
        {"automationInformationResponse(true)"}, {"automations#1.el_fw_version=1.2.3"});
    row("information: no states", "automation_information", "2", R"({"respcode":"ok"})",
        {"automationInformationResponse(false)"}, {"automations#1.el_fw_version="});
    row("information of another automation dropped", "automation_information", "1",
        R"({"respcode":"ok","states":["0","0","0","0","1","2","3","0"]})", {}, {"automations#1.el_fw_version="});

    row("command inputs", "automation_command_inputs", "2", R"({"respcode":"ok","states":["255","0"]})",
        {"automationCommandInputsResponse(true)"}, {});
    row("command inputs: none", "automation_command_inputs", "2", R"({"respcode":"ok"})",
        {"automationCommandInputsResponse(false)"}, {"commandInputs.count=0"});
    row("safety inputs", "automation_safety_inputs", "2", R"({"respcode":"ok","states":["1"]})",
        {"automationSafetyInputsResponse(true)"}, {});
    // A zero in the list means no error and gets no row, so three values give two rows.
    row("errors list", "automation_errors_list", "2", R"({"respcode":"ok","errors":["3","0","7"]})",
        {"automationErrorsListResponse(true)"}, {"errors.count=2"});
    row("errors list: none", "automation_errors_list", "2", R"({"respcode":"ok"})",
        {"automationErrorsListResponse(false)"}, {"errors.count=0"});

    // The warning comes before the response, and the response is still true: the request itself
    // succeeded, whatever the version.
    row("version too old", "jzk_version", "", R"({"respcode":"ok","version":"1.4.9"})",
        {"notCompatibleJzkVersion()", "jzkVersionResponse(true)"}, {});
    // The boundary: 1.5.0 itself is accepted, where 1.4.9 above is not.
    row("version oldest compatible", "jzk_version", "", R"({"respcode":"ok","version":"1.5.0"})",
        {"jzkVersionResponse(true)"}, {});
    row("version of this back end", "jzk_version", "", R"({"respcode":"ok","version":"2.3.2"})",
        {"jzkVersionResponse(true)"}, {});
    // No version is a failed answer and not an old one, so the incompatibility signal must stay
    // away.
    row("version missing", "jzk_version", "", R"({"respcode":"ok"})", {"jzkVersionResponse(false)"}, {});

    // minFwVer is optional; the feature without it is listed like the other.
    row("features", "jzk_getfeatures", "2",
        R"({"respcode":"ok","features":[{"name":"commands"},{"name":"users","minFwVer":"1.2.0"}]})",
        {"automationGetFeaturesResponse(true)"}, {"features.count=2"});
    row("features: none", "jzk_getfeatures", "2", R"({"respcode":"ok"})", {"automationGetFeaturesResponse(false)"},
        {"features.count=0"});

    // Even an accepted answer gives no signal for this id. It is one of the two exceptions in
    // everyMessageIdHasItsAnswer_data().
    row("unknown message id", "automation_bu_get_user", "2", R"({"respcode":"ok"})", {}, {});
}

void TestFacadeAnswers::answers()
{
    QFETCH(QString, msgId);
    QFETCH(QString, msgId2);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, checks);
    deliver(payload, msgId, msgId2);
    // No prefixes are ignored here, so one signal too many fails the row just as a missing one
    // does.
    QCOMPARE(m_signals->texts(), emitted);
    for (const QString &check : checks) {
        // The split is at the first "=": what stands before it is the probe, and everything after
        // it is the value. A check ending in "=", such as "automations#1.el_fw_version=", expects
        // an empty text.
        const QString what = check.section('=', 0, 0);
        QCOMPARE(probe(*m_facade, what), check.section('=', 1));
    }
}

// An export has its own request: its answer is written whole as the exported configuration,
// an answer without settings exports nothing, and no plain settings read takes its place.
// Every request's message id is routed to the answer that ends its wait: a refused answer
// gives exactly one response signal, with false. Only the two reads the pages never wait for
// give none.
void TestFacadeAnswers::everyMessageIdHasItsAnswer_data()
{
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<int>("responses");
    // The rows come from the enum itself, so a new message id is tested without being listed here,
    // and its row fails until the facade answers it.
    const QMetaEnum ids = QMetaEnum::fromType<MessageIds::Id>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = MessageIds::Id(ids.value(i));
        if (id == MessageIds::MSG_NONE)
            continue;
        const bool unanswered = id == MessageIds::MSG_AUTOMATION_BU_GET_USER
                                || id == MessageIds::MSG_AUTOMATION_BU_SEARCH_USER_BY_CODE;
        QTest::newRow(ids.key(i)) << MessageIds::toText(id) << (unanswered ? 0 : 1);
    }
}

void TestFacadeAnswers::everyMessageIdHasItsAnswer()
{
    QFETCH(QString, msgId);
    QFETCH(int, responses);
    // The text sent along with a request must lead back to its id; MSG_NONE is the result for a
    // text that is not known.
    QVERIFY(MessageIds::fromText(msgId) != MessageIds::MSG_NONE);
    // Addressed to automation 2, the current one: some answers for another automation are dropped
    // and would give no response.
    deliver(R"({"respcode":"fail"})", msgId, "2");
    // Other signals may accompany an answer, so only the names that end a wait are counted.
    QStringList emitted;
    for (const SignalRecorder::Emission &e : m_signals->emissions()) {
        if (e.name.endsWith(QLatin1String("Response")) || e.name.endsWith(QLatin1String("Result")))
            emitted << e.name;
    }
    QCOMPARE(emitted.size(), responses);
    // Looks at the first signal of the whole record and not of the filtered list, so nothing may
    // be emitted ahead of the response.
    if (responses > 0)
        QCOMPARE(m_signals->emissions().constFirst().args.value(0), QVariant(false));
}

void TestFacadeAnswers::exportOfProperties()
{
    // Registers an export to the file "summer" in the folder "pelix" below exportedConfigsDir().
    m_facade->webClientGetAutomationProperties(2, true, "summer", "pelix");
    // Drops the request itself, so nothing but the answers delivered below can decide the outcome.
    // The checks further down show that the export stays pending after this. The signals of both
    // calls are then cleared away.
    m_facade->webClientAbortAllRequests();
    m_signals->clear();

    // A plain read in between leaves the export pending.
    deliver(R"({"respcode":"ok","properties":[]})", "automation_get_properties", "2");
    QCOMPARE(m_signals->texts(), QStringList{"automationGetPropertiesResponse(true)"});
    QVERIFY(!QFile::exists(m_facade->exportedConfigsDir() + "/pelix/summer.cfg"));

    m_signals->clear();
    deliver(R"({"respcode":"ok","note":"x","properties":[{"id":"1","value":"42"}]})", "automation_export_properties",
            "2");
    QCOMPARE(m_signals->texts(), QStringList{"automationExportGetPropertiesResult(true)"});
    QFile file(m_facade->exportedConfigsDir() + "/pelix/summer.cfg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "note" is a key of the test's own; finding it in the file shows that the answer was saved as
    // it came and not rebuilt from its properties.
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved.value("note").toString(), QString("x"));
    QCOMPARE(saved.value("properties").toArray().size(), 1);

    // The export was used up: a second answer writes nothing.
    file.close();
    // Removed so that a second write could be noticed. The same kind of answer now reports false,
    // as no export is waiting for it.
    QVERIFY(file.remove());
    m_signals->clear();
    deliver(R"({"respcode":"ok","properties":[{"id":"1","value":"42"}]})", "automation_export_properties", "2");
    QCOMPARE(m_signals->texts(), QStringList{"automationExportGetPropertiesResult(false)"});
    QVERIFY(!QFile::exists(m_facade->exportedConfigsDir() + "/pelix/summer.cfg"));
}

// A refused export, and one whose answer holds no settings, write nothing and report failure.
void TestFacadeAnswers::pendingExportDroppedOnFailure()
{
    // Refused, accepted without properties, and accepted with an empty list. The last differs from
    // a plain read, where an empty list counts as success in exportOfProperties().
    const QByteArray answers[] = {R"({"respcode":"fail"})", R"({"respcode":"ok","note":"x"})",
                                  R"({"respcode":"ok","properties":[]})"};
    for (const QByteArray &answer : answers) {
        // Registered anew for each answer, since a failed one also uses up the pending export.
        m_facade->webClientGetAutomationProperties(2, true, "winter", "pelix");
        m_facade->webClientAbortAllRequests();
        m_signals->clear();
        LogCapture log;
        deliver(answer, "automation_export_properties", "2");
        QCOMPARE(m_signals->texts(), QStringList{"automationExportGetPropertiesResult(false)"});
        QVERIFY(!QFile::exists(m_facade->exportedConfigsDir() + "/pelix/winter.cfg"));
    }
}

// The values of a get-properties answer land in the section that holds each register.
void TestFacadeAnswers::propertiesReachTheSections()
{
    // Fills all nine lists with the value 5, under the ids 1 to 9, before any values are read.
    deliver(R"({"respcode":"ok","type":"kora1","sections":[])" + nineSections() + "}", "automation_settings_list", "2");
    m_signals->clear();
    // Id 1 is in course and id 9 in light_signals, the first and the last section, so the search
    // has to go through all of them.
    deliver(R"({"respcode":"ok","properties":[{"id":"1","value":"42"},{"id":"9","value":"7"}]})",
            "automation_get_properties", "2");
    QCOMPARE(m_signals->texts(), QStringList{"automationGetPropertiesResponse(true)"});
    QCOMPARE(probe(*m_facade, "course#0.el_value"), QString("42"));
    QCOMPARE(probe(*m_facade, "lightSignals#0.el_value"), QString("7"));
    // Id 2 was not in the answer, so its setting keeps the value it had.
    QCOMPARE(probe(*m_facade, "times#0.el_value"), QString("5"));
}

// The list the pages read of the requests whose loss the facade answers itself holds those: a
// lost request of the list comes back as a failed answer, any other as the loss alone.
void TestFacadeAnswers::lossAnsweredByTheFacade_data()
{
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<bool>("answered");
    const QMetaEnum ids = QMetaEnum::fromType<MessageIds::Id>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = MessageIds::Id(ids.value(i));
        // The add of a batch is answered as the batch's failed step (the batch tests); outside a
        // batch nothing waits on it.
        const bool answered =
            MessageIds::answeredOnLoss().contains(id) && id != MessageIds::MSG_AUTOMATION_BU_ADD_USER;
        if (id != MessageIds::MSG_NONE)
            QTest::newRow(ids.key(i)) << MessageIds::toText(id) << answered;
    }
}

void TestFacadeAnswers::lossAnsweredByTheFacade()
{
    QFETCH(QString, msgId);
    QFETCH(bool, answered);
    // The pages read the list as texts through lossLeavesWait(), while the rows were built from
    // answeredOnLoss(); this ties the two together.
    if (answered)
        QVERIFY(MessageIds().lossLeavesWait().contains(msgId));
    // Emitted by the test in place of a real connection failure. The last two arguments are the
    // ids of the lost request, and from them the facade must find out which answer to give.
    emit m_facade->webClientReplyError(QStringLiteral("Connection refused"), 1u, msgId, QStringLiteral("2"));
    // A batch step follows its answer once the event loop runs.
    QCoreApplication::processEvents();
    // The loss itself is always in the record because the test emitted it; what remains is what
    // the facade added.
    const QStringList others = m_signals->texts({"webClientReplyError"});
    QCOMPARE(!others.isEmpty(), answered);
    // The closing parenthesis is left out on purpose, as some answers may carry more arguments
    // after the false.
    for (const QString &answer : others)
        QVERIFY2(answer.contains("(false"), qPrintable(answer));
}

// The two functions below this line are slots already declared in the class, so standing after the
// main function makes no difference to them.
QTEST_GUILESS_MAIN(TestFacadeAnswers)
#include "tst_facadeanswers.moc"

// The polling asks the same every few seconds: an answer equal to the last one changes no model
// (no binding runs, no frame is drawn for it), while its response signal still comes.
void TestFacadeAnswers::repeatedPollAnswers_data()
{
    // "model" is a key of models(). "payload" is sent repeatedly, and "changed" is a later answer
    // that must be noticed.
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("changed");
    QTest::newRow("state") << "automation_state" << "automations"
        << QByteArray(R"({"respcode":"ok","state_id":"4","descr":"Open","errlevel":"0","category":"3","value":"100"})")
        << QByteArray(R"({"respcode":"ok","state_id":"5","descr":"Closing","errlevel":"0","category":"2","value":"60"})");
    QTest::newRow("error") << "automation_error" << "automations"
        << QByteArray(R"({"respcode":"ok","errors":["9"],"errlevel":"2","descr":"Obstacle"})")
        << QByteArray(R"({"respcode":"ok","errors":[],"errlevel":"0","descr":""})");
    // The first counter alone moves from 10 to 11, and the watched model is the list of
    // automations, whose figure must follow.
    QTest::newRow("maneuvers: the automation's count") << "automation_maneveurs" << "automations"
        << QByteArray(R"({"respcode":"ok","states":["10","20","1","0","0","0"]})")
        << QByteArray(R"({"respcode":"ok","states":["11","20","1","0","0","0"]})");
    // The same message watched on the other model: here the last counter alone goes from 0 to 3.
    QTest::newRow("maneuvers: the counters") << "automation_maneveurs" << "maneuvers"
        << QByteArray(R"({"respcode":"ok","states":["10","20","1","0","0","0"]})")
        << QByteArray(R"({"respcode":"ok","states":["10","20","1","0","0","3"]})");
}

void TestFacadeAnswers::repeatedPollAnswers()
{
    QFETCH(QString, msgId);
    QFETCH(QString, model);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, changed);
    QAbstractItemModel *watched = models().value(model)(*m_facade);
    // A model may announce a change by row or by a reset. Both are counted, so the test does not
    // depend on which of them a model uses.
    QSignalSpy rows(watched, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(watched, &QAbstractItemModel::modelReset);
    // Returns the number of announcements since the previous call and starts again from zero, so
    // every check below covers the answers delivered just before it.
    auto changes = [&] {
        const int n = rows.count() + resets.count();
        rows.clear();
        resets.clear();
        return n;
    };
    deliver(payload, msgId, "2");
    // Proves that the spies see something at all; without it the zeros below could mean that the
    // wrong model is watched.
    QVERIFY(changes() > 0);
    const QString shown = probe(*m_facade, model + "#0.el_" + (model == "maneuvers" ? "count" : "state_descr"));
    for (int i = 0; i < 3; ++i) {
        deliver(payload, msgId, "2");
        QCOMPARE(changes(), 0);
    }
    QCOMPARE(probe(*m_facade, model + "#0.el_" + (model == "maneuvers" ? "count" : "state_descr")), shown);
    // One response for the first answer and three for the repeats: the signal must not be saved
    // along with the model change.
    QCOMPARE(m_signals->texts().size(), 4);
    deliver(changed, msgId, "2");
    // Exactly one announcement, where the first answer was allowed several.
    QCOMPARE(changes(), 1);
    // The comparison must be with the latest answer; one that still held the first payload would
    // report a change again here.
    deliver(changed, msgId, "2");
    QCOMPARE(changes(), 0);
}
