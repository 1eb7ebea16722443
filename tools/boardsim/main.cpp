// boardsim: a gateway with automation boards behind it, answering JZK requests over TCP on
// the loopback interface or over a serial line, for trying the tool and for the tests.

#include "boardtype.h"
#include "scenario.h"
#include "simulator.h"

#include "shareddata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

// Stands in log lines as [BoardSim], the prefix by which messageHandler picks the debug lines to
// let through, so the two texts must stay the same.
static const char *TAG = "BoardSim";

namespace {

// The catalogue library narrates its loading; the simulator's own console shows only its
// problems unless --verbose asks for everything.
bool quietCatalogue = true;
// The handler that was in force before messageHandler; main sets it when it installs the filter,
// and messageHandler passes on to it what it does not drop.
QtMessageHandler defaultHandler = nullptr;

// Filters in two stages. While the catalogue loads, only critical and fatal messages get through;
// once main clears quietCatalogue, everything does except debug messages without the simulator's
// prefix. With --verbose this handler is not installed, so nothing is filtered here.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (quietCatalogue && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (type == QtDebugMsg && !message.startsWith(QLatin1String("[BoardSim]")))
        return;
    defaultHandler(type, context, message);
}

// Returns the exit code along with printing, so main can leave with return fail(...). It writes to
// stderr, which keeps the port lines on stdout free of error text.
int fail(const QString &message)
{
    std::fprintf(stderr, "boardsim: %s\n", qPrintable(message));
    return 2;
}

// The catalogue library reads its files from one services folder and may write the
// configuration back: it works on copies in a folder of its own.
bool loadCatalogue(const QString &dir, SharedData *data, QTemporaryDir *work, QString *error)
{
    if (!QFile::exists(QDir(dir).filePath(QStringLiteral("data.xml")))) {
        *error = QStringLiteral("no data.xml in %1 (see --catalogue)").arg(dir);
        return false;
    }
    if (!work->isValid()) {
        *error = QStringLiteral("cannot make a work folder: %1").arg(work->errorString());
        return false;
    }
    // data.xml is known to exist here; mapping.xml and config.xml are copied only when they are
    // there. QFile::copy does not overwrite, which is no hindrance in a new folder.
    QStringList names = QDir(dir).entryList({QStringLiteral("lang_*.xml")}, QDir::Files);
    names << QStringLiteral("data.xml") << QStringLiteral("mapping.xml") << QStringLiteral("config.xml");
    for (const QString &name : names) {
        const QString from = QDir(dir).filePath(name);
        if (QFile::exists(from) && !QFile::copy(from, work->filePath(name))) {
            *error = QStringLiteral("cannot copy %1").arg(from);
            return false;
        }
    }
    // The configuration may be absent from the source folder; a minimal one with no properties is
    // then written into the work folder, and the source folder stays unchanged.
    if (!QFile::exists(work->filePath(QStringLiteral("config.xml")))) {
        QFile config(work->filePath(QStringLiteral("config.xml")));
        if (!config.open(QIODevice::WriteOnly)
                || config.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JZKServices><Properties/></JZKServices>\n") < 0) {
            *error = QStringLiteral("cannot write %1").arg(config.fileName());
            return false;
        }
    }
    // The folder and the names are set before initialize so that it works on the copies, not on
    // the source folder.
    data->setDir(work->path());
    data->setConfigFileName(QStringLiteral("config.xml"));
    data->setDataFileName(QStringLiteral("data.xml"));
    data->setMappingFileName(QStringLiteral("mapping.xml"));
    if (!data->initialize(false)) {
        *error = QStringLiteral("cannot read the catalogue in %1").arg(dir);
        return false;
    }
    return true;
}

// An option that was not given is a success that leaves *out alone, so the value already there, a
// default or one from the scenario, stands. Both limits are included. On failure *out is not
// written either.
bool readNumber(const QCommandLineParser &p, const QString &name, int min, int max, int *out, QString *error)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    // Decimal only: toInt sets ok to false for an empty text, trailing letters or a value beyond
    // int, and 0x10 is refused as well.
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < min || v > max) {
        *error = QStringLiteral("--%1 takes a number %2..%3").arg(name).arg(min).arg(max);
        return false;
    }
    *out = v;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("boardsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{if-warning}warning: %{endif}"
                                      "%{if-critical}error: %{endif}%{message}"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A gateway board with automation boards behind it, answering JZK requests as the real "
        "boards would, on 127.0.0.1 or on a serial line. Boards come from a scenario file (JSON) "
        "and/or --board options; their types from the catalogue data.xml.\n\n"
        "Fault switches (--fault, the scenario's \"faults\", the control command \"fault\"):\n  ")
        + FaultInjector::help()
        + QStringLiteral("\nAddresses: a logic address word (0x5001, 20481) or CLASS:LOGIC (80:1).\n"
                         "Control commands (--control-port, --command-file):\n  ")
        + Simulator::controlHelp());
    p.addHelpOption();
    p.addVersionOption();
    // The fourth argument of an option is its default value. It does not make isSet true, so
    // readNumber skips an unset --baud and the 38400 given further down applies; a new default has
    // to be changed in both places and in the help text.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("tcp"), QStringLiteral("Listen for the back end on 127.0.0.1:PORT (0: any free port)."), QStringLiteral("PORT")},
        {QStringLiteral("serial"), QStringLiteral("Answer on the serial line PATH, e.g. one end of a socat pty pair."), QStringLiteral("PATH")},
        {QStringLiteral("baud"), QStringLiteral("Speed of the serial line (default 38400)."), QStringLiteral("N"), QStringLiteral("38400")},
        {QStringLiteral("scenario"), QStringLiteral("Boards, timings and faults from a JSON scenario file."), QStringLiteral("FILE")},
        {QStringLiteral("board"), QStringLiteral("Add a board: CLASS:MODEL:LOGIC[,name=..,firmware=X.Y.Z,serial=N,gate=ID,error=ID,mode=N,users=CAPACITY]; repeatable."), QStringLiteral("BOARD")},
        {QStringLiteral("catalogue"), QStringLiteral("Folder holding data.xml (default: %1).").arg(QStringLiteral(BOARDSIM_DEFAULT_CATALOGUE)), QStringLiteral("DIR"), QStringLiteral(BOARDSIM_DEFAULT_CATALOGUE)},
        {QStringLiteral("control-port"), QStringLiteral("Take control commands on 127.0.0.1:PORT (0: any free port)."), QStringLiteral("PORT")},
        {QStringLiteral("command-file"), QStringLiteral("Run the control commands appended to FILE (created when missing)."), QStringLiteral("FILE")},
        {QStringLiteral("frame-log"), QStringLiteral("Append one line per frame to FILE: TIME DIR ADDR SEQ HEX [NOTE]."), QStringLiteral("FILE")},
        {QStringLiteral("port-file"), QStringLiteral("Once listening, write \"tcp=PORT\" and \"control=PORT\" lines to FILE."), QStringLiteral("FILE")},
        {QStringLiteral("fault"), QStringLiteral("Switch a fault on from the start (switches listed above); repeatable."), QStringLiteral("SWITCH")},
        {QStringLiteral("open-ms"), QStringLiteral("Duration of a full opening (default 6000)."), QStringLiteral("MS")},
        {QStringLiteral("close-ms"), QStringLiteral("Duration of a full closing (default 6000)."), QStringLiteral("MS")},
        {QStringLiteral("move-ms"), QStringLiteral("Sets both --open-ms and --close-ms."), QStringLiteral("MS")},
        {QStringLiteral("reboot-ms"), QStringLiteral("Silence of a board after a reboot or reset (default 3000)."), QStringLiteral("MS")},
        {QStringLiteral("acquire-ms"), QStringLiteral("How long a board waits for a transmitter (default 10000)."), QStringLiteral("MS")},
        {QStringLiteral("output-unit-ms"), QStringLiteral("Unit of an output's on-duration (default 1000)."), QStringLiteral("MS")},
        {QStringLiteral("users-page"), QStringLiteral("Board users per answer of a full read, 1..16 (default 8)."), QStringLiteral("N")},
        {QStringLiteral("timers-page"), QStringLiteral("Timers or special days per answer of a full read, 1..16 (default 8)."), QStringLiteral("N")},
        {QStringLiteral("list-types"), QStringLiteral("Print the board types of the catalogue (CLASS:MODEL) and exit.")},
        {QStringLiteral("verbose"), QStringLiteral("Log every frame on the console.")},
    };
    p.addOptions(options);
    // Ends the program itself for --help, --version and options it does not know, so the code
    // below sees only a parsed command line.
    p.process(app);

    const bool verbose = p.isSet(QStringLiteral("verbose"));
    // With --verbose a null pointer restores Qt's own handler. Otherwise the filter goes in before
    // the catalogue loads, since that is the output it is to hold back.
    defaultHandler = qInstallMessageHandler(verbose ? nullptr : messageHandler);
    SharedData catalogue;
    SharedData::Scope scope(&catalogue);
    // Holds the copies the catalogue works on. The folder is deleted when main returns, so it
    // outlasts the event loop.
    QTemporaryDir work;
    QString error;
    if (!loadCatalogue(p.value(QStringLiteral("catalogue")), &catalogue, &work, &error))
        return fail(error);
    // From here on info and warning lines show as well.
    quietCatalogue = false;

    // Needs only the catalogue, so it comes before the checks that ask for boards and a link.
    if (p.isSet(QStringLiteral("list-types"))) {
        QList<SharedData::ClassKey> keys;
        catalogue.classKeys(keys);
        std::sort(keys.begin(), keys.end());
        for (const SharedData::ClassKey &k : keys)
            std::printf("%d:%s\n", k.first, qPrintable(k.second));
        return 0;
    }

    Scenario scenario;
    if (p.isSet(QStringLiteral("scenario"))) {
        QFile file(p.value(QStringLiteral("scenario")));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        if (!ScenarioReader::fromJson(file.readAll(), &scenario, &error))
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), error));
    }
    for (const QString &text : p.values(QStringLiteral("board"))) {
        BoardConfig b;
        if (!ScenarioReader::boardFromText(text, &b, &error))
            return fail(error);
        scenario.boards.append(b);
    }
    // A reference, so the options write straight over the scenario's timings: an option beats the
    // file, and the file beats the built-in default. The chain below stops at the first bad
    // option, whose message is then in error.
    Timings &t = scenario.timings;
    // -1 marks --move-ms as not given; its smallest valid value is 1.
    int move = -1;
    if (!readNumber(p, QStringLiteral("move-ms"), 1, 600000, &move, &error)
            || !readNumber(p, QStringLiteral("open-ms"), 1, 600000, &t.openMs, &error)
            || !readNumber(p, QStringLiteral("close-ms"), 1, 600000, &t.closeMs, &error)
            || !readNumber(p, QStringLiteral("reboot-ms"), 0, 600000, &t.rebootMs, &error)
            || !readNumber(p, QStringLiteral("acquire-ms"), 1, 600000, &t.acquireMs, &error)
            || !readNumber(p, QStringLiteral("output-unit-ms"), 1, 60000, &t.outputUnitMs, &error)
            || !readNumber(p, QStringLiteral("users-page"), 1, 16, &t.usersPerPage, &error)
            || !readNumber(p, QStringLiteral("timers-page"), 1, 16, &t.timersPerPage, &error))
        return fail(error);
    // The special option wins over the common one, whatever their order on the command line:
    // --move-ms 2000 --open-ms 500 gives 500 for opening and 2000 for closing. Either way the
    // scenario's values are replaced.
    if (move > 0 && !p.isSet(QStringLiteral("open-ms")))
        t.openMs = move;
    if (move > 0 && !p.isSet(QStringLiteral("close-ms")))
        t.closeMs = move;
    if (scenario.boards.isEmpty())
        return fail(QStringLiteral("no boards: give --scenario FILE or --board CLASS:MODEL:LOGIC"));
    // Equal means both links or neither; exactly one must be given.
    if (p.isSet(QStringLiteral("tcp")) == p.isSet(QStringLiteral("serial")))
        return fail(QStringLiteral("choose one link: --tcp PORT or --serial PATH"));

    Simulator sim(t);
    sim.setVerbose(verbose);
    for (const BoardConfig &b : scenario.boards) {
        BoardType type;
        if (!BoardType::fromCatalogue(b.classId, b.model, &type, &error) || !sim.addBoard(type, b, &error))
            return fail(error);
    }
    // The scenario's switches go first and the command line's after them, so --fault clear drops
    // what the scenario switched on.
    for (const QString &f : scenario.faults + p.values(QStringLiteral("fault"))) {
        if (!sim.applyFault(f, &error))
            return fail(error);
    }
    if (p.isSet(QStringLiteral("frame-log")) && !sim.openFrameLog(p.value(QStringLiteral("frame-log")), &error))
        return fail(error);

    int port = 0, baud = 38400;
    if (p.isSet(QStringLiteral("tcp"))) {
        if (!readNumber(p, QStringLiteral("tcp"), 0, 65535, &port, &error) || !sim.listenTcp(quint16(port), &error))
            return fail(error);
        std::printf("boardsim: listening on 127.0.0.1:%u\n", sim.tcpPort());
    } else {
        if (!readNumber(p, QStringLiteral("baud"), 50, 4000000, &baud, &error)
                || !sim.openSerial(p.value(QStringLiteral("serial")), baud, &error))
            return fail(error);
        std::printf("boardsim: answering on %s@%d\n", qPrintable(p.value(QStringLiteral("serial"))), baud);
    }
    if (p.isSet(QStringLiteral("control-port"))) {
        if (!readNumber(p, QStringLiteral("control-port"), 0, 65535, &port, &error)
                || !sim.listenControl(quint16(port), &error))
            return fail(error);
        std::printf("boardsim: control on 127.0.0.1:%u\n", sim.controlPort());
    }
    if (p.isSet(QStringLiteral("command-file")) && !sim.watchCommandFile(p.value(QStringLiteral("command-file")), &error))
        return fail(error);
    // Written after the links are open, so a program that waits for the file can connect at once.
    // QSaveFile writes to a temporary file and renames it on commit, so a reader does not meet
    // half the text. Both lines are written even when one of the ports is not in use.
    if (p.isSet(QStringLiteral("port-file"))) {
        QSaveFile file(p.value(QStringLiteral("port-file")));
        const QByteArray text = QStringLiteral("tcp=%1\ncontrol=%2\n").arg(sim.tcpPort()).arg(sim.controlPort()).toLatin1();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            return fail(QStringLiteral("cannot write the port file %1").arg(file.fileName()));
    }
    // Standard output to a pipe or file is buffered in blocks; without the flush a parent program
    // could wait for the port lines while the event loop runs.
    std::fflush(stdout);
    qInfo("[%s]: %d board(s) ready", TAG, int(scenario.boards.size()));

    QObject::connect(&sim, &Simulator::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
