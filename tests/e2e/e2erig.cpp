/*
 * Runs the whole program inside the test process against a board simulator and drives its window
 * with mouse and key events. E2eRig::start prepares folders, simulator and config.xml in that
 * order, since the config needs the simulator's port, and then makes the Program. After that the
 * methods look up QML items by objectName and poll with the event loop running, because the user
 * interface lives in the test's own thread. QML warnings from the message handler and from the
 * engine's signal meet in one sink shared by the whole process, which tests empty through
 * takeQmlWarnings or failOnQmlWarnings.
 */
#include "e2erig.h"

#include "jzkconnect.h"
#include "program.h"
#include "servicesharness.h"
#include "settinglistmodel.h"
#include "startup.h"
#include "startupglobals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The warnings of the QML engine, from whichever thread logs them.
struct WarningSink
{
    // Guards warnings alone; previous and installed are set when the first rig is made.
    QMutex mutex;
    QStringList warnings;
    QtMessageHandler previous = nullptr;
    bool installed = false;

    void add(const QString &text)
    {
        QMutexLocker lock(&mutex);
        warnings << text;
    }
};

// One sink for the process, built on first use, because a message handler is a plain function and
// has no rig to refer to.
WarningSink &sink()
{
    static WarningSink s;
    return s;
}

// An engine warning names its file and line first ("qrc:/qml/x.qml:12: TypeError: ...");
// console.warn of a page is the program's own diagnostic and carries the file only in its
// context.
bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    if (context.category && (qstrcmp(context.category, "qml") == 0 || qstrcmp(context.category, "js") == 0))
        return false;
    // Anchored at the start, so a message that merely mentions a .qml file further on does not
    // count. The line number is optional.
    static const QRegularExpression located(QStringLiteral("^(qrc|file):/[^ ]*\\.(qml|js)(:\\d+)?"));
    return located.match(message).hasMatch();
}

// The message is passed on whether it was recorded or not, so the handler that was installed
// before still sees everything.
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isQmlWarning(type, context, message))
        sink().add(message);
    if (sink().previous)
        sink().previous(type, context, message);
}

void collectEngineWarnings(const QList<QQmlError> &errors)
{
    for (const QQmlError &e : errors)
        sink().add(e.toString());
}

QString screenshotRoot()
{
    return QStringLiteral(JZK_SCREENSHOT_DIR);
}

// Depth first, and the first match wins. It walks childItems, the visual tree, which also holds
// the rows a list view creates. With visibleOnly a hidden match is skipped, but its children are
// still searched.
QQuickItem *findIn(QQuickItem *item, const QString &name, bool visibleOnly)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name && (!visibleOnly || item->isVisible()))
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findIn(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

// Whether the item and all its ancestors are shown, so a click can reach it.
bool reallyVisible(const QQuickItem *item)
{
    // isVisible takes no account of opacity, so a button at opacity 1 inside a page faded to 0 is
    // found out only by walking up the parents.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    }
    return true;
}

} // namespace

E2eRig::E2eRig(const QString &testName) : m_testName(testName)
{
    // Installed once per process. A second installation would record handleMessage as its own
    // predecessor, and passing a message on would then recurse without end.
    if (!sink().installed) {
        sink().installed = true;
        sink().previous = qInstallMessageHandler(&handleMessage);
    }
}

E2eRig::~E2eRig()
{
    // The back end's threads must end before the process's globals go; the program's own
    // objects stay until the process ends, as in the program.
    if (JZKConnect *f = facade())
        f->shutdown();
    // The simulator and then the pty pair stop after the back end has been shut down, so the link
    // is not cut under running threads.
    m_sim.stop();
    if (m_pty)
        m_pty->stop();
}

// Returns false so that a step can record its reason and give up in one statement.
bool E2eRig::fail(const QString &why)
{
    m_error = why;
    return false;
}

QString E2eRig::serialPath() const
{
    return m_pty ? m_pty->hostPath : QString();
}

JZKConnect *E2eRig::facade() const
{
    return m_program ? m_program->facade() : nullptr;
}

// The result depends on XDG_DATA_HOME and on the application's identity. start sets both first;
// asked earlier, this names a different folder.
QString E2eRig::dataDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Needs the simulator running, and the pty pair too for a serial link, because the simulator's TCP
// port and the pty's path are written into config.xml.
bool E2eRig::seedDataFolder(const QStringList &boards, const Options &options)
{
    m_webPort = freeLoopbackPort();
    QString devices;
    int id = 1;
    for (const QString &board : boards) {
        // What follows the first comma is left out here, while the simulator is given the whole
        // text: "A:B:5,x" yields class A, model B and logic address 5.
        const QStringList parts = board.section(QLatin1Char(','), 0, 0).split(QLatin1Char(':'));
        if (parts.size() != 3)
            return fail(QStringLiteral("board %1 is not CLASS:MODEL:LOGIC").arg(board));
        // The model serves as Type and Name, the third part as both addresses. A second board
        // "C:M:7" becomes Id 2, Class C, Type and Name M, PhysicalAddr and LogicAddr 7.
        devices += QStringLiteral("<Device Id=\"%1\" Class=\"%2\" Type=\"%3\" PhysicalAddr=\"%4\" LogicAddr=\"%4\" "
                                  "Name=\"%3\" VideoStream=\"\"/>")
                       .arg(id++)
                       .arg(parts.at(0), parts.at(1), parts.at(2));
    }
    QByteArray config;
    {
        // Only its file editing is used: the harness is gone before the program starts.
        ServicesHarness harness;
        if (!harness.isValid()
            || !harness.setLoopbackPorts(m_webPort, m_sim.tcpPort(),
                                         options.serial ? QStringLiteral("serial") : QStringLiteral("net"))
            || !harness.setDevices(devices))
            return fail(QStringLiteral("cannot prepare config.xml"));
        // Port and Baudrate are attributes of the same property. A configuredSerialPort takes the
        // place of the pty's path, so a test can make the program start with a port other than the
        // simulator's.
        if (options.serial
            && (!harness.setConfigProperty(QStringLiteral("JZKDriverSerialConfig"),
                                              options.configuredSerialPort.isEmpty() ? serialPath()
                                                                                     : options.configuredSerialPort,
                                              QStringLiteral("Port"))
                || !harness.setConfigProperty(QStringLiteral("JZKDriverSerialConfig"), QStringLiteral("38400"),
                                              QStringLiteral("Baudrate"))))
            return fail(QStringLiteral("cannot set the serial link in config.xml"));
        // Applied last, so a property given in the options replaces a Value written above.
        for (const auto &property : options.configProperties) {
            if (!harness.setConfigProperty(property.first, property.second))
                return fail(QStringLiteral("cannot set %1 in config.xml").arg(property.first));
        }
        QFile file(harness.path(QStringLiteral("config.xml")));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the prepared config.xml"));
        // Kept in memory because the harness deletes its folder at the end of this block.
        config = file.readAll();
    }
    const QString files = dataDir() + QStringLiteral("/files");
    if (!QDir().mkpath(files))
        return fail(QStringLiteral("cannot make %1").arg(files));
    QFile out(files + QStringLiteral("/config.xml"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(config) != config.size())
        return fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    out.close();

    // The client side gets the same port that config.xml gives the web service. The language is
    // fixed so that texts do not depend on the machine's locale.
    QSettings settings(dataDir() + QStringLiteral("/appSettings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("JZKServices/Address"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("JZKServices/Port"), int(m_webPort));
    settings.setValue(QStringLiteral("JZKServices/DeviceId"), options.deviceId);
    settings.setValue(QStringLiteral("UI/Lang"), QStringLiteral("it-it"));
    // Writes the file now, so that status reports a failure here and the program finds the values
    // on disk.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return fail(QStringLiteral("cannot write appSettings.ini"));
    return true;
}

bool E2eRig::start(const QStringList &boards, const Options &options)
{
    if (m_program)
        return fail(QStringLiteral("the program runs already: one start per test process"));
    if (!m_home.isValid())
        return fail(QStringLiteral("no temporary folder"));
    QElapsedTimer arrangement;
    arrangement.start();
    // These redirect the program's data, config and runtime folders into the rig's temporary
    // folder. They have to be set before any path is looked up, or the user's own files would be
    // used.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_home.path().toLocal8Bit());
    Startup::setApplicationIdentity();

    QString simSerial;
    if (options.serial) {
        m_pty = std::make_unique<PtyPair>(m_home.path());
        if (!m_pty->start())
            return fail(QStringLiteral("socat could not make a pty pair"));
        simSerial = m_pty->boardPath;
    }
    // With a scenario the simulator gets no board list; boards still fills the Devices section of
    // config.xml.
    const bool scenario = !options.scenario.isEmpty();
    const QStringList simOptions = scenario ? QStringList{QStringLiteral("--scenario"), options.scenario} + options.simOptions
                                            : options.simOptions;
    if (!m_sim.start(scenario ? QStringList() : boards, QString(), simOptions, simSerial))
        return fail(QStringLiteral("boardsim: ") + m_sim.error());
    // Sent before the program exists, so the boards are already in the wanted state when it first
    // talks to them.
    for (const QString &command : options.simCommands) {
        const QString reply = m_sim.control(command);
        if (!reply.startsWith(QLatin1String("ok")))
            return fail(QStringLiteral("boardsim refused \"%1\": %2").arg(command, reply));
    }
    if (!seedDataFolder(boards, options))
        return false;

    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return fail(QStringLiteral("the test needs a QApplication (QTEST_MAIN with widgets)"));
    // JZK_E2E_VERBOSE=1: the program's debug lines and its web requests, as with -d -w.
    if (qEnvironmentVariableIntValue("JZK_E2E_VERBOSE") > 0) {
        verboseDebug = true;
        webDebug = true;
    }
    // These globals are set before the Program is made, so they hold from the beginning of its
    // start.
    forceMobile = options.mobile;
    // Turns on every debug flag set here, so the log is as talkative as possible when secretsInLog
    // searches it.
    if (options.logToFile) {
        verboseDebug = true;
        webDebug = true;
        serialDebug = true;
        logToFile = true;
        logFilePath = m_home.filePath(QStringLiteral("session.log"));
    }
    // Only this run's screenshots stay in the test's folder.
    QDir(screenshotRoot() + QLatin1Char('/') + m_testName).removeRecursively();
    QDir(screenshotRoot()).mkpath(m_testName);
    // Taken just before the Program is made: it covers the rig's own preparation and none of the
    // program's start-up time.
    m_arrangementMs = arrangement.elapsed();
    m_program = new Program;
    // Connected before start, so that warnings raised while the main page loads are caught too.
    QObject::connect(&m_program->engine(), &QQmlEngine::warnings, &collectEngineWarnings);
    if (m_program->start(*app) != Program::Start::Window)
        return fail(QStringLiteral("the program made no window"));
    // The main page starts the back end from the event loop, which has not run yet.
    if (m_pty)
        facade()->setExtraSerialPorts({m_pty->hostPath});
    const auto roots = m_program->engine().rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        return fail(QStringLiteral("the main page is no window"));
    if (options.waitForExposure && !QTest::qWaitForWindowExposed(m_window, 10000))
        return fail(QStringLiteral("the window was never shown"));
    return true;
}

// A visible match is preferred, because pages lower in the stack can hold items of the same name.
// The fallback returns a hidden item, which lets callers read the state of a closed popup or
// overlay, so a result that is not null may still be out of reach of a click.
QQuickItem *E2eRig::find(const QString &objectName, QQuickItem *under) const
{
    QQuickItem *top = under ? under : (m_window ? m_window->contentItem() : nullptr);
    if (QQuickItem *visible = findIn(top, objectName, true))
        return visible;
    return findIn(top, objectName, false);
}

QQuickItem *E2eRig::currentPage() const
{
    QQuickItem *stack = find(QStringLiteral("appStackView"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

QString E2eRig::currentPageName() const
{
    QQuickItem *page = currentPage();
    return page ? page->objectName() : QString();
}

QQuickItem *E2eRig::findInPage(const QString &objectName, int timeoutMs)
{
    QQuickItem *found = nullptr;
    // The current page is looked up again at each poll, so a page that is pushed while waiting is
    // searched as well.
    waitFor([&] {
        found = findIn(currentPage(), objectName, true);
        return found && reallyVisible(found);
    }, timeoutMs);
    return found;
}

// A list view creates rows only around its visible part, so a row far down does not exist as an
// item until the list has been scrolled to it. The short wait lets the view create it.
QQuickItem *E2eRig::findRow(const QString &listName, int row, const QString &rowName, int timeoutMs)
{
    QQuickItem *list = findInPage(listName, timeoutMs);
    if (!list)
        return nullptr;
    // ListView.Contain (3): the row is scrolled only as far as needed.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 3));
    QTest::qWait(50);
    return findInPage(rowName, timeoutMs);
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0, and one that comes true during the last wait still counts. qWait runs the event loop,
// without which the program would stand still.
bool E2eRig::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool E2eRig::waitForProperty(QObject *object, const char *name, const QVariant &value, int timeoutMs)
{
    return object && waitFor([&] { return property(object, name) == value; }, timeoutMs);
}

// A missing overlay counts as not shown, so waitForOverlayGone succeeds at once when there is
// none.
bool E2eRig::overlayShown() const
{
    QQuickItem *overlay = find(QStringLiteral("loadingOverlay"));
    return overlay && property(overlay, "isShown").toBool();
}

bool E2eRig::waitForOverlayGone(int timeoutMs)
{
    return waitFor([this] { return !overlayShown(); }, timeoutMs);
}

// The name alone is not enough: input could get lost while the page is locked, the stack is still
// moving or the overlay covers it. A page without an isLocked property counts as unlocked.
bool E2eRig::waitForPage(const QString &objectName, int timeoutMs)
{
    QQuickItem *stack = find(QStringLiteral("appStackView"));
    const bool ok = waitFor([&] {
        QQuickItem *page = currentPage();
        return page && page->objectName() == objectName && !property(page, "isLocked").toBool()
            && !(stack && property(stack, "busy").toBool()) && !overlayShown();
    }, timeoutMs);
    if (ok)
        QTest::qWait(100); // the push transition's last frame
    return ok;
}

bool E2eRig::reachFeaturesPage(int timeoutMs)
{
    if (!waitForPage(QStringLiteral("boardFeaturesPage"), timeoutMs))
        return false;
    // The question may come up a little after the page, so it gets 3 seconds to appear and is
    // declined. Its absence is a normal outcome, which costs the full wait.
    if (waitForPopup(QStringLiteral("confirm"), 3000))
        return answerPopup(QStringLiteral("confirm"), false);
    return true;
}

// Gives the first row with that el_name, or -1 when there is none or the model is null.
int E2eRig::rowNamed(SettingListModel *model, const QString &name)
{
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->get(row).value(QStringLiteral("el_name")).toString() == name)
            return row;
    }
    return -1;
}

// Gives -1 when the reply holds no such register or its value is not a whole number; absent JSON
// values pass through the chain without a check.
int E2eRig::simRegister(const QString &board, const QString &id) const
{
    return m_sim.show(board).value(QStringLiteral("registers")).toObject().value(id).toInt(-1);
}

QString E2eRig::categoryHolding(const QString &name, SettingListModel **model) const
{
    // Needs the program to be running, since the facade is used unchecked. The first category in
    // the order below that holds the name wins; with no match the result is empty and *model is
    // null.
    JZKConnect *f = facade();
    const QList<QPair<QString, SettingListModel *>> models = {
        {"course", f->courseSettingListModel()},   {"times", f->timesSettingListModel()},
        {"settings", f->settingsSettingListModel()}, {"service", f->serviceSettingListModel()},
        {"mode", f->modeSettingListModel()},       {"outputs", f->outputsSettingListModel()},
        {"safety", f->safetySettingListModel()},   {"command_inputs", f->commandInputsSettingListModel()},
        {"light_signals", f->lightSignalsSettingListModel()}};
    for (const auto &m : models) {
        if (rowNamed(m.second, name) >= 0) {
            *model = m.second;
            return m.first;
        }
    }
    *model = nullptr;
    return QString();
}

bool E2eRig::waitForPopup(const QString &kind, int timeoutMs)
{
    // Any kind other than "alert" means the confirm popup.
    const QString name = kind == QLatin1String("alert") ? QStringLiteral("popupAlert") : QStringLiteral("popupConfirm");
    const bool ok = waitFor([&] {
        QQuickItem *popup = find(name);
        return popup && property(popup, "state").toString() == QLatin1String("shown");
    }, timeoutMs);
    if (ok)
        QTest::qWait(250); // its show animation
    return ok;
}

QString E2eRig::popupMessage(const QString &kind) const
{
    QQuickItem *popup = find(kind == QLatin1String("alert") ? QStringLiteral("popupAlert") : QStringLiteral("popupConfirm"));
    return popup ? property(popup, "message").toString() : QString();
}

bool E2eRig::answerPopup(const QString &kind, bool confirm)
{
    QQuickItem *popup = find(kind == QLatin1String("alert") ? QStringLiteral("popupAlert") : QStringLiteral("popupConfirm"));
    if (!popup)
        return false;
    // An alert has one button here, so confirm has no effect on it.
    const QString button = kind == QLatin1String("alert")
        ? QStringLiteral("popupAlertConfirmButton")
        : (confirm ? QStringLiteral("popupConfirmConfirmButton") : QStringLiteral("popupConfirmCancelButton"));
    if (!click(find(button, popup)))
        return false;
    // The click merely starts the closing; the next step could otherwise still find the popup in
    // the way.
    return waitFor([&] { return property(popup, "state").toString() != QLatin1String("shown"); }, 5000);
}

bool E2eRig::click(QQuickItem *item)
{
    if (!item || !m_window)
        return false;
    // The click goes to the window at the item's centre, so whatever lies on top there receives
    // it, as with a real mouse. An item of 80 by 40 at (100, 200) is clicked at (140, 220).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(120); // a row reports its click 50 ms after it
    return true;
}

void E2eRig::typeText(QQuickItem *field, const QString &text)
{
    if (field) {
        field->forceActiveFocus();
        QTest::qWait(20);
    }
    // Keys go to whichever item has the focus; a null field therefore types into the one focused
    // already. The text must be Latin-1, as each character is sent as a single byte.
    for (const QChar c : text)
        QTest::keyClick(m_window.data(), c.toLatin1());
    QTest::qWait(50);
}

void E2eRig::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.data(), key, modifiers);
    QTest::qWait(50);
}

bool E2eRig::pickComboEntry(QQuickItem *combo, int index)
{
    if (!combo)
        return false;
    combo->forceActiveFocus();
    QTest::qWait(20);
    // The keyboard moves the combo one entry at a time and reports each pick as the user's.
    for (int guard = 0; guard < 300; ++guard) {
        // Read afresh each round: from entry 2 to entry 5 takes three Down keys. If the entry is
        // current already, no key is sent and the combo reports no pick.
        const int current = property(combo, "currentIndex").toInt();
        if (current == index)
            return true;
        QTest::keyClick(m_window.data(), current < index ? Qt::Key_Down : Qt::Key_Up);
        QTest::qWait(10);
        if (property(combo, "currentIndex").toInt() == current)
            return false; // at an end, or the combo does not take keys
    }
    return false;
}

bool E2eRig::typeInRow(const QString &rowName, const QString &text)
{
    QQuickItem *row = findInPage(rowName);
    QQuickItem *field = row ? find(QStringLiteral("textField"), row) : nullptr;
    if (!field || !click(field))
        return false;
    // Cleared through the property, then filled by key, so the field's own limits apply to what is
    // typed. A field that takes four characters turns "12345" into "1234", and the comparison
    // below returns false.
    field->setProperty("text", QString());
    typeText(field, text);
    return field->property("text").toString() == text;
}

bool E2eRig::pickTime(const QString &rowName, int hour, int minute)
{
    QQuickItem *row = findInPage(rowName);
    // Hour and minute are used as entry indexes, so 7:30 picks entry 7 and entry 30; both lists
    // must start at 0 and go up by one.
    return row && pickComboEntry(find(QStringLiteral("combo1"), row), hour)
           && pickComboEntry(find(QStringLiteral("combo2"), row), minute);
}

bool E2eRig::pickDate(const QDate &date, const QString &shot)
{
    // Remembered before the calendar opens, because confirming the date has to lead back to this
    // page.
    const QString form = currentPageName();
    QQuickItem *row = findInPage(QStringLiteral("settingRow_date"));
    if (!row || !click(find(QStringLiteral("rowButton"), row)) || !waitForPage(QStringLiteral("calendarPage")))
        return false;
    // The date is set on the page directly, which spares paging through months; the confirm button
    // then hands it over as usual.
    currentPage()->setProperty("selectedDate", date);
    if (!shot.isEmpty())
        screenshot(shot);
    return click(findInPage(QStringLiteral("footerButton_confirm"))) && waitForPage(form);
}

QString E2eRig::screenshot(const QString &step)
{
    if (!m_window)
        return QString();
    QTest::qWait(300); // fades of lists and popups end
    const QImage image = m_window->grabWindow();
    // The number keeps the pictures in the order they were taken: the third call with step "login"
    // saves 03-login.png. The path is returned even when saving fails, which is reported as a
    // warning.
    const QString path = QStringLiteral("%1/%2/%3-%4.png")
                             .arg(screenshotRoot(), m_testName)
                             .arg(++m_shot, 2, 10, QLatin1Char('0'))
                             .arg(step);
    if (image.isNull() || !image.save(path))
        qWarning("[E2eRig]: cannot save the screenshot %s", qPrintable(path));
    return path;
}

// Looks the text up in the context of the program's own strings; without a translation the source
// text comes back unchanged.
QString E2eRig::tr(const char *source)
{
    return QCoreApplication::translate("AppStringsSingleton", source);
}

QStringList E2eRig::secretsInLog(const QStringList &secrets) const
{
    QByteArray log;
    // The line break added after each file keeps the end of one from joining the start of the next
    // into a false match. With no log file the result is empty, so the test has to start with
    // logToFile.
    for (const QString &path : {logFilePath, logFilePath + QStringLiteral(".bak")}) {
        QFile file(path);
        if (!logFilePath.isEmpty() && file.open(QIODevice::ReadOnly))
            log += file.readAll() + '\n';
    }
    const QString text = QString::fromUtf8(log);
    QStringList found;
    for (const QString &secret : secrets) {
        // A long secret (a code) counts anywhere, also inside a run of hexadecimal digits such
        // as a frame dump; a short one (a PIN) only standing on its own, not inside a number.
        if (secret.size() >= 8) {
            if (text.contains(secret, Qt::CaseInsensitive))
                found << secret;
            continue;
        }
        // "1234" is found in "pin=1234" but not in "51234" or "a1234". Escaping makes special
        // characters in a secret match literally.
        const QRegularExpression alone(QStringLiteral("(?<![0-9A-Za-z])%1(?![0-9A-Za-z])").arg(QRegularExpression::escape(secret)),
                                       QRegularExpression::CaseInsensitiveOption);
        if (text.contains(alone))
            found << secret;
    }
    return found;
}

QStringList E2eRig::takeQmlWarnings()
{
    // Copied and cleared under one lock, so a warning that another thread adds in between cannot
    // be lost.
    QMutexLocker lock(&sink().mutex);
    QStringList list = sink().warnings;
    sink().warnings.clear();
    return list;
}

void E2eRig::failOnQmlWarnings()
{
    const QStringList warnings = takeQmlWarnings();
    // qFail marks the test as failed but does not leave the test function. The warnings have been
    // taken from the sink, so a later call does not report them again.
    if (!warnings.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("QML warnings:\n") + warnings.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

// A null object gives an invalid QVariant, which converts to false, 0 or an empty string, so
// callers can convert the result without a check.
QVariant E2eRig::property(QObject *object, const char *name)
{
    return object ? object->property(name) : QVariant();
}
