// The shipped data files checked against each other: the catalogue loads cleanly, every
// supported board has its board type, every text key resolves in all six languages, every
// control item and map a board type names exists, and the lists hold exactly their entries.
#include "jzkclass.h"
#include "jzkcontrolitem.h"
#include "jzkfeatures.h"
#include "jzkitem.h"
#include "jzkmapping.h"
#include "jzkregister.h"
#include "jzkstateitem.h"
#include "servicesharness.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString Files = QStringLiteral(JZK_SOURCE_FILES_DIR);
const QStringList LanguageCodes = {"it-it", "en-us", "fr-fr", "ru-ru", "nl-nl", "de-de"};

QByteArray readFile(const QString &name)
{
    QFile f(Files + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QDomElement root(const QString &name)
{
    QDomDocument document;
    document.setContent(readFile(name));
    return document.documentElement();
}

QList<QDomElement> elements(const QDomElement &under, const QString &tag)
{
    QList<QDomElement> found;
    const QDomNodeList nodes = under.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        found << nodes.at(i).toElement();
    return found;
}

// Whether version a (major.minor.patch) is b or newer.
bool atLeast(const QString &a, const QString &b)
{
    const QStringList pa = a.split('.'), pb = b.split('.');
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const int x = pa.value(i).toInt(), y = pb.value(i).toInt();
        if (x != y)
            return x > y;
    }
    return true;
}

QJsonArray supportedAutomations()
{
    return QJsonDocument::fromJson(readFile("zantor_jzk_automations.json")).object().value("automations").toArray();
}

// Collects every message with its type while it lives.
struct MessageLog
{
    MessageLog() { previous = qInstallMessageHandler(handler); current = this; }
    ~MessageLog() { qInstallMessageHandler(previous); current = nullptr; }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (current)
            current->messages << qMakePair(type, text);
    }
    QList<QPair<QtMsgType, QString>> messages;
    QtMessageHandler previous;
    static MessageLog *current;
};
MessageLog *MessageLog::current = nullptr;

} // namespace

class TestShippedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadsWithoutWarning();
    void everySupportedBoardHasItsType();
    void textKeysResolveInEveryLanguage();
    void languageFilesHoldTheSameKeys();
    void quotedTexts_data();
    void quotedTexts();
    void controlItemsExist();
    void mapsExist();
    void registersAreDistinct();
    void lists();
    void gateStatesAndErrors();
    void everyElementKindIsUsed();
    void everyGroupIsAPageSection();
    void receiverFeatures();

private:
    std::unique_ptr<ServicesHarness> m_services;
    QList<QPair<QtMsgType, QString>> m_loadMessages;
    bool m_loaded = false;
};

void TestShippedFiles::initTestCase()
{
    MessageLog log;
    m_services.reset(new ServicesHarness);
    m_loaded = m_services->initialize(false);
    m_loadMessages = log.messages;
    QVERIFY(m_loaded);
}

void TestShippedFiles::loadsWithoutWarning()
{
    // The services data's own start and end lines, and its note on the configuration's
    // disabled offline time-out, are the only warnings a clean start gives.
    const QStringList expected = {
        "[SharedData]: Init STARTED",
        "[SharedData]: SharedData.initialize(): Get offline status timeout is DISABLED, setting timeout to 0.",
        "[SharedData]: Init ENDED",
    };
    QStringList unexpected;
    for (const auto &m : m_loadMessages) {
        if (m.first != QtDebugMsg && m.first != QtInfoMsg && !expected.contains(m.second))
            unexpected << m.second;
    }
    QCOMPARE(unexpected, QStringList());
}

void TestShippedFiles::everySupportedBoardHasItsType()
{
    const QJsonArray rows = supportedAutomations();
    QCOMPARE(rows.size(), 19);
    QList<SharedData::ClassKey> keys;
    SharedData::instance().classKeys(keys);
    QCOMPARE(keys.size(), rows.size());
    for (const QJsonValue &row : rows) {
        const int id = row.toObject().value("class").toInt();
        const QString alias = row.toObject().value("board_alias").toString();
        std::unique_ptr<JZKClass> c(SharedData::instance().cloneClass(id, alias));
        QVERIFY2(c, qPrintable(alias));
        QCOMPARE(c->name(), alias);
        QVERIFY2(c->hasCommands(0xFF), qPrintable(alias));
        QVERIFY2(c->registerGroupCount() > 0, qPrintable(alias));
    }
    std::unique_ptr<JZKClass> pelix(SharedData::instance().cloneClass(80, "pelix"));
    QVERIFY(pelix->hasAnalogInputs());
}

void TestShippedFiles::textKeysResolveInEveryLanguage()
{
    const QString catalogue = QString::fromUtf8(readFile("data.xml"));
    QSet<QString> keys;
    QRegularExpressionMatchIterator it = QRegularExpression("\\{Text\\d{3,4}\\}").globalMatch(catalogue);
    while (it.hasNext())
        keys.insert(it.next().captured());
    QVERIFY(keys.size() > 100);
    // The settings answers also carry keys that the back end's own code adds, not the catalogue:
    // the firmware version row and the service section of every board, an output's caption.
    keys << QStringLiteral("{Text075}") << QStringLiteral("{Text325}") << QStringLiteral("{Text209}");
    QStringList missing;
    for (const QString &key : keys) {
        for (quint8 language = 0; language < 6; ++language) {
            const QString text = SharedData::instance().translate(key, language);
            if (text.isEmpty() || text == key.mid(1, key.size() - 2))
                missing << QStringLiteral("%1 in %2").arg(key, LanguageCodes.at(language));
        }
    }
    QCOMPARE(missing, QStringList());
}

void TestShippedFiles::languageFilesHoldTheSameKeys()
{
    QSet<QString> reference;
    for (const QString &code : LanguageCodes) {
        // The installer replaces a copy only with a newer file: 1.2.2 went out without Text075.
        const QString version = root("lang_" + code + ".xml").attribute("Version");
        QVERIFY2(!atLeast("1.2.2", version), qPrintable(code + " " + version));
        const QDomElement messages = root("lang_" + code + ".xml").firstChildElement("Messages");
        QSet<QString> keys;
        for (QDomElement e = messages.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            QVERIFY2(!e.attribute("Value").isEmpty(), qPrintable(code + " " + e.tagName()));
            keys.insert(e.tagName());
        }
        if (reference.isEmpty())
            reference = keys;
        QCOMPARE(keys, reference);
    }
}

void TestShippedFiles::quotedTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("open, English") << "{Text101}" << 1 << "Open";
    QTest::newRow("open, Italian") << "{Text101}" << 0 << "Apertura";
    QTest::newRow("firmware version, English") << "{Text075}" << 1 << "Version";
    QTest::newRow("firmware version, French") << "{Text075}" << 2 << "Version";
    QTest::newRow("Text076 stands in a comment") << "{Text076}" << 4 << "Text076";
    QTest::newRow("service group") << "{Text325}" << 1 << "Service";
    QTest::newRow("output") << "{Text209}" << 1 << "Output";
    QTest::newRow("sliding gates") << "{Text000}" << 1 << "Sliding gates";
    QTest::newRow("io devices") << "{Text001}" << 1 << "IO devices";
    QTest::newRow("swing gates") << "{Text002}" << 1 << "Swing gates";
    QTest::newRow("road barriers") << "{Text003}" << 1 << "Road barriers";
    QTest::newRow("automatic doors") << "{Text004}" << 1 << "Automatic doors";
    QTest::newRow("turnstiles") << "{Text005}" << 1 << "Turnstiles";
    QTest::newRow("blinds") << "{Text006}" << 1 << "Blinds";
    QTest::newRow("bollards") << "{Text007}" << 1 << "Bollards";
    QTest::newRow("garage doors") << "{Text008}" << 1 << "Garage doors";
}

void TestShippedFiles::quotedTexts()
{
    QFETCH(QString, key);
    QFETCH(int, language);
    QTEST(SharedData::instance().translate(key, quint8(language)), "text");
}

void TestShippedFiles::controlItemsExist()
{
    const QDomElement catalogue = root("data.xml");
    QStringList missing;
    for (const char *tag : {"Register", "BoardUsers", "Timers"}) {
        for (const QDomElement &e : elements(catalogue, tag)) {
            // An absent attribute names item 0 for registers and timers.
            if (QLatin1String(tag) == QLatin1String("BoardUsers") && !e.hasAttribute("ControlItem"))
                continue;
            const int id = e.attribute("ControlItem", "0").toInt();
            if (SharedData::instance().controlItemElement(id).isNull())
                missing << e.attribute("Name", QString::fromLatin1(tag)) + " -> " + QString::number(id);
        }
    }
    QCOMPARE(missing, QStringList());
}

void TestShippedFiles::mapsExist()
{
    SharedData &data = SharedData::instance();
    QList<SharedData::ClassKey> keys;
    data.classKeys(keys);
    int mapped = 0;
    for (const auto &key : keys) {
        std::unique_ptr<JZKClass> c(data.cloneClass(key.first, key.second));
        for (quint8 id : c->allowedCommandIds()) {
            const int mapTo = c->commandMapTo(id);
            if (mapTo >= 0) {
                ++mapped;
                QVERIFY2(data.commandMap(mapTo), qPrintable(key.second));
            }
        }
        const QMap<int, int> states = c->gateStates();
        for (int mapTo : states) {
            ++mapped;
            QVERIFY2(data.gateStateMap(mapTo), qPrintable(key.second));
        }
        for (int g = 0; g < c->registerGroupCount(); ++g) {
            for (int r = 0; r < c->registerGroupAt(g)->count(); ++r) {
                const int mapTo = c->registerGroupAt(g)->at(r)->mapTo();
                if (mapTo >= 0) {
                    ++mapped;
                    QVERIFY2(data.registerMap(mapTo), qPrintable(key.second));
                }
            }
        }
    }
    QVERIFY(mapped >= 8);
    // The I/O board has every input and output that the tables name.
    std::unique_ptr<JZKClass> io(data.cloneClass(80, "iobus1"));
    QCOMPARE(io->genericCommandMapTo(1, 0xFF), 1);
    const QDomElement mapping = root("mapping.xml");
    for (const char *tag : {"Input", "Output"}) {
        for (const QDomElement &e : elements(mapping, tag)) {
            const int id = e.attribute("Id").toInt();
            const int count = QLatin1String(tag) == QLatin1String("Input") ? io->inputCount() : io->outputCount();
            QVERIFY(id <= count);
        }
    }
}

void TestShippedFiles::registersAreDistinct()
{
    SharedData &data = SharedData::instance();
    QList<SharedData::ClassKey> keys;
    data.classKeys(keys);
    int largest = 0;
    for (const auto &key : keys) {
        std::unique_ptr<JZKClass> c(data.cloneClass(key.first, key.second));
        QSet<int> ids;
        QSet<QString> names;
        for (int g = 0; g < c->registerGroupCount(); ++g) {
            const JZKRegisterGroup *group = c->registerGroupAt(g);
            for (int r = 0; r < group->count(); ++r) {
                const JZKRegister *reg = group->at(r);
                QVERIFY2(!ids.contains(reg->id()), qPrintable(reg->name()));
                QVERIFY2(reg->name().startsWith(c->name() + "_"), qPrintable(reg->name()));
                ids.insert(reg->id());
                names.insert(reg->name());
                QVERIFY2(reg->canRead(0xFF), qPrintable(reg->name()));
                // Register 6 is the current operating mode on a board that has modes: the answer
                // parser takes its value as the mode, so it must not hold another setting there.
                if (reg->id() == 6 && !c->opModeIds().isEmpty())
                    QVERIFY2(reg->name().endsWith("opmode"), qPrintable(reg->name()));
            }
        }
        QCOMPARE(names.size(), ids.size());
        largest = qMax(largest, ids.size());
    }
    QVERIFY(largest <= 40);
}

void TestShippedFiles::lists()
{
    SharedData &data = SharedData::instance();
    auto describe = [](const QList<JZKItem *> &items) {
        QStringList out;
        for (const JZKItem *i : items)
            out << QStringLiteral("%1 %2 %3").arg(i->id()).arg(i->name(), i->descriptionText());
        return out;
    };
    QCOMPARE(describe(data.commands()), QStringList({
        "1 adjust {Text100}", "2 open {Text101}", "3 opentotal {Text102}", "4 openpartial {Text103}",
        "5 close {Text104}", "6 openforced {Text105}", "7 openauto {Text106}", "8 openclose {Text107}",
        "9 sequential {Text108}", "10 align {Text450}", "11 free {Text451}", "12 resume {Text452}",
        "128 nop NOP", "129 stop {Text109}", "130 sw_reset {Text095}", "131 hw_reset {Text096}",
        "133 factory {Text097}", "134 counters_reset {Text098}", "135 errors_reset {Text099}"}));
    QCOMPARE(describe(data.opModes()), QStringList({
        "0 automatic {Text300}", "1 onlyexit {Text303}", "2 onlyenter {Text302}", "3 close {Text309}",
        "4 open {Text308}", "5 automanual {Text304}", "6 manual {Text301}", "7 partial {Text305}",
        "8 pharmacy {Text306}", "9 cleaning {Text307}"}));
    QStringList languages;
    for (quint8 id = 0; id < 6; ++id)
        languages << data.language(id)->name() + " " + data.language(id)->descriptionText();
    QCOMPARE(languages, QStringList({"it-it Italiano", "en-us English", "fr-fr Français",
                                     QString::fromUtf8("ru-ru P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"),
                                     "nl-nl Nederlands", "de-de Deutsch"}));
    QVERIFY(!data.languageExists(6));
}

void TestShippedFiles::gateStatesAndErrors()
{
    SharedData &data = SharedData::instance();
    QStringList states;
    for (const JZKStateItem *s : data.gateStates())
        states << QStringLiteral("%1 %2 %3 %4").arg(s->id()).arg(s->name()).arg(s->errorLevel()).arg(s->statusCategory());
    QCOMPARE(states, QStringList({
        "0 unknown 0 2", "1 toadjust 1 0", "2 tocalibrate 1 0", "3 adjusting 1 0", "4 calibrating 1 0",
        "16 opened 0 3", "17 closed 0 1", "18 opened 0 3", "19 stop 0 2", "32 opening 0 2",
        "33 closing 0 2", "34 opening 0 2", "48 free_state 0 3", "49 hold_state 0 1", "50 wait_in 0 3",
        "51 wait_out 0 3", "52 emergency 0 3", "53 forcing 1 0", "64 open_counterclockwise 0 3",
        "65 opening_counterclockwise 0 2", "100 moving 0 2", "253 comm_disconnected 3 0",
        "254 online 0 2", "255 offline 3 0"}));
    QList<int> errors;
    for (int id = 0; id < 256; ++id) {
        if (const JZKStateItem *e = data.gateError(quint8(id))) {
            errors << id;
            QCOMPARE(e->errorLevel(), 3);
            QVERIFY(e->name().isEmpty());
            QVERIFY(e->descriptionText().startsWith("{Text"));
        }
    }
    QCOMPARE(errors, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 17, 18, 19, 20}));
}

// The real file exercises every rule of the loader, not only the test fixtures.
void TestShippedFiles::everyElementKindIsUsed()
{
    const QDomElement catalogue = root("data.xml");
    QCOMPARE(catalogue.attribute("Version"), QString("1.7.2"));
    QCOMPARE(root("mapping.xml").attribute("Version"), QString("1.0.0"));
    for (const char *tag : {"RegisterGroup", "AllowedOpModes", "AllowedGenericCommands", "GateStates", "AllowedGateStates",
                               "BoardUsers", "Password", "Timers", "FWUpgrade", "SafetyInputs", "CommandInputs"})
        QVERIFY2(!elements(catalogue, tag).isEmpty(), qPrintable(tag));
    QMap<QString, int> types;
    QMap<int, int> ids;
    for (const QDomElement &e : elements(catalogue, "ControlItem")) {
        types[e.attribute("Type")]++;
        ids[e.attribute("Id").toInt()]++;
    }
    for (const char *type : {"combo", "slider", "switch", "label", "numeric"})
        QVERIFY2(types.value(type) > 0, qPrintable(type));
    QCOMPARE(ids.value(0), 1);
    QCOMPARE(ids.value(229), 2);
    QSet<QString> levels;
    for (const QDomElement &e : elements(catalogue, "Register"))
        levels.insert(e.attribute("UserLevel", "absent"));
    for (const char *level : {"0x0507", "0x00ff", "0xffff", "0x0F0F", "absent"})
        QVERIFY2(levels.contains(level), qPrintable(level));
    std::unique_ptr<JZKClass> barrier(SharedData::instance().cloneClass(4, "barro1"));
    QVERIFY(barrier->findRegisterByName("barro1_totalrun"));
    std::unique_ptr<JZKClass> turnstile(SharedData::instance().cloneClass(32, "ruota5"));
    QVERIFY(!turnstile->boardUsers()->controlItem());
    std::unique_ptr<JZKClass> blinds(SharedData::instance().cloneClass(51, "lamel1"));
    QCOMPARE(blinds->timers()->controlItem()->id(), 0);
}

// The settings pages show the nine sections the front end reads and nothing else: a group of
// any other name would leave its registers on no page and out of every export and import.
void TestShippedFiles::everyGroupIsAPageSection()
{
    const QStringList sections = {"course", "times", "settings", "service", "mode",
                                  "outputs", "safety", "command_inputs", "light_signals"};
    SharedData &data = SharedData::instance();
    QList<SharedData::ClassKey> keys;
    data.classKeys(keys);
    QStringList wrong;
    for (const auto &key : keys) {
        std::unique_ptr<JZKClass> c(data.cloneClass(key.first, key.second));
        QStringList names;
        for (int g = 0; g < c->registerGroupCount(); ++g) {
            const JZKRegisterGroup *group = c->registerGroupAt(g);
            if (!sections.contains(group->name()) || names.contains(group->name()))
                wrong << key.second + ": " + group->name();
            names << group->name();
            if (group->description(1).isEmpty() || group->description(1).startsWith("Text"))
                wrong << key.second + ": caption of " + group->name();
        }
        // The operating modes are read from the group "mode" by that name.
        if (!c->opModeIds().isEmpty() && !names.contains("mode"))
            wrong << key.second + ": no mode group";
        if (const JZKRegisterGroup *mode = c->registerGroupByName("mode")) {
            for (int r = 0; r < mode->count(); ++r) {
                const JZKRegister *reg = mode->at(r);
                if (reg->id() != 6 || reg->toJson(1, true).value("items").toArray().size() != c->opModeIds().size())
                    wrong << key.second + ": " + reg->name();
            }
        }
    }
    QCOMPARE(wrong, QStringList());
}

// The receiver the program is bound to: remote-control users with the choice of output, its
// PIN, weekly timers and special days (and so the clock), firmware upgrade, its outputs and its
// decoding, all usable by the top level on the firmware the simulator's board and the shipped
// file run.
void TestShippedFiles::receiverFeatures()
{
    std::unique_ptr<JZKClass> pelix(SharedData::instance().cloneClass(80, "pelix"));
    QVERIFY(pelix);
    const quint8 level0 = 0x01;
    QVERIFY(pelix->boardUsers() && pelix->boardUsers()->access(9, level0) && pelix->boardUsers()->access(3, level0));
    QVERIFY(pelix->boardUsers()->controlItem());
    QVERIFY(pelix->password() && pelix->password()->access(1, level0));
    QVERIFY(pelix->timers() && pelix->timers()->access(2, level0) && pelix->timers()->clockAccess(1, level0));
    QVERIFY(pelix->timers()->controlItem());
    QVERIFY(pelix->fwUpgrade() && pelix->fwUpgrade()->access(6, level0));
    for (const QString &minimum : {pelix->boardUsers()->minFwVer(), pelix->password()->minFwVer(),
                                   pelix->timers()->minFwVer(), pelix->fwUpgrade()->minFwVer()}) {
        // The simulator's board runs 1.0.0 unless told otherwise; the shipped file is 2.2.0.
        QVERIFY2(atLeast("1.0.0", minimum), qPrintable(minimum));
        QVERIFY2(atLeast("2.2.0", minimum), qPrintable(minimum));
    }
    const QList<QPair<QString, QString>> registers = {
        {"pelix_output1mode", "outputs"}, {"pelix_output1time", "outputs"},
        {"pelix_output2mode", "outputs"}, {"pelix_output2time", "outputs"},
        {"pelix_decodetype", "settings"}, {"pelix_enableselflearning", "settings"},
        {"pelix_busaddress", "settings"}, {"pelix_busspeed", "settings"}};
    for (const auto &r : registers) {
        const JZKRegisterGroup *group = pelix->registerGroupByName(r.second);
        QVERIFY2(group && group->hasRegisterName(r.first), qPrintable(r.first));
        QVERIFY2(group->registerByName(r.first)->canWrite(level0), qPrintable(r.first));
    }
    QVERIFY(pelix->registerGroupByName("service"));
    // A timed output mode (2: up to 60 s, 3: up to 180 min) gives its time setting a range the
    // time's own bounds hold.
    const QJsonObject mode = pelix->findRegisterByName("pelix_output1mode")->toJson(1, true);
    QStringList modes;
    for (const QJsonValue &item : mode.value("items").toArray())
        modes << item.toObject().value("id").toString();
    QVERIFY(modes.contains("2") && modes.contains("3"));
    const QJsonObject time = pelix->findRegisterByName("pelix_output1time")->toJson(1, true);
    QVERIFY(time.value("min").toString().toInt() <= 1 && time.value("max").toString().toInt() >= 180);
    // Self-learning follows the decoding type 2.
    QStringList decodings;
    for (const QJsonValue &item : pelix->findRegisterByName("pelix_decodetype")->toJson(1, true).value("items").toArray())
        decodings << item.toObject().value("id").toString();
    QVERIFY(decodings.contains("2"));
}

QTEST_GUILESS_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"

