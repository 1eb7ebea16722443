#pragma once

// The real program in this test process, against the board simulator, driven like a user:
//
//   E2eRig rig("tst_e2e_commands");                        // screenshots go to build/screenshots/<name>/
//   QVERIFY2(rig.start({"80:pelix:1"}), qPrintable(rig.error()));  // simulator, data folder, program
//   QVERIFY(rig.waitForPage("boardFeaturesPage"));
//   rig.click(rig.findInPage("featureRow_commands"));
//   QVERIFY(rig.waitForPage("boardCommandsPage"));
//   rig.screenshot("commands");
//   QCOMPARE(rig.sim().requests(mark).filter("0101:").size(), 1);
//   // in cleanup(): QVERIFY2(rig.takeQmlWarnings().isEmpty(), ...) (failOnQmlWarnings does it)
//
// start() makes a fresh XDG_DATA_HOME and XDG_CONFIG_HOME, starts tools/boardsim with the
// boards (CLASS:MODEL:LOGIC[,options], as boardsim's --board), seeds the data folder's
// files/config.xml (the network link at the simulator's loopback port, WebServicePort on a
// free port, one device per board, numbered from 1 in the given order) and appSettings.ini
// (the back end at that port, the device id to open), then starts the program exactly as its
// main() does (Program, src/app). The program, its facade and its back end live until the test
// process ends, so one test executable starts the program once and its test functions are
// the steps of one session, in order.
//
// Every QML warning (the engine's binding and script errors, a failed component) is recorded;
// failOnQmlWarnings() in each test's cleanup() turns them into a failure of that step. The
// program's own diagnostics (console.warn, the back end's log lines) are no failures.

#include "boardsimprocess.h"
#include "ptypair.h"

#include <QDate>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class JZKConnect;
class SettingListModel;
class Program;

class E2eRig
{
public:
    struct Options
    {
        // appSettings.ini's JZKServices/DeviceId: the configured device the program opens.
        int deviceId = 1;
        // More boardsim options (timings, faults).
        QStringList simOptions = {QStringLiteral("--move-ms"), QStringLiteral("500")};
        // The back end's link on a serial line: a socat pty pair, the simulator on one end and
        // config.xml's JZKDriverSerialConfig on the other (serialPath()), at 38400 baud.
        bool serial = false;
        // A boardsim scenario file: the simulator's boards, their state and timings come from it,
        // and the boards given to start() name only the devices of config.xml.
        QString scenario;
        // The port config.xml names for that line instead of its end (one that is not there):
        // the user picks the line's end on the application settings page.
        QString configuredSerialPort;
        // Control commands sent to the simulator before the program starts ("set 80:1 password 1234 1").
        QStringList simCommands;
        // Extra Property elements' values for config.xml (name -> Value).
        QList<QPair<QString, QString>> configProperties;
        // start() returns once the window is exposed; a benchmark of the start waits itself, in
        // a real event loop (the test library's wait sleeps between its rounds).
        bool waitForExposure = true;
        // The program logs at full verbosity (-d -w -s) into a log file of the session, as
        // "-l" makes it; secretsInLog() then reads it.
        bool logToFile = false;
        // Mobile mode, as "-m" makes it: the screen metrics of a touch screen, sliders changed in
        // the settings pages' control overlay.
        bool mobile = false;
    };

    explicit E2eRig(const QString &testName);
    E2eRig(const E2eRig &) = delete;
    E2eRig &operator=(const E2eRig &) = delete;
    ~E2eRig();

    bool start(const QStringList &boards, const Options &options);
    bool start(const QStringList &boards) { return start(boards, Options()); }
    QString error() const { return m_error; }
    // The milliseconds start() spent arranging the session (the simulator, the data folder)
    // before it made the program: a benchmark of the program's start takes them off.
    qint64 arrangementMs() const { return m_arrangementMs; }

    BoardSimProcess &sim() { return m_sim; }
    // A register of a simulated board ("CLASS:ADDRESS") by its id, as the simulator holds it; -1
    // for none.
    int simRegister(const QString &board, const QString &id) const;
    JZKConnect *facade() const;
    QQuickWindow *window() const { return m_window; }
    QString dataDir() const;   // the program's data folder
    quint16 webPort() const { return m_webPort; }
    QString serialPath() const; // the back end's end of the serial line, when there is one

    // Items by objectName: anywhere in the window, or under one item (visible ones first).
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    QQuickItem *currentPage() const;
    QString currentPageName() const;
    // Under the current page; waits up to timeoutMs for the item to exist and be visible.
    QQuickItem *findInPage(const QString &objectName, int timeoutMs = 10000);
    // A row of a list view (found by objectName) brought into view, then the row's item.
    QQuickItem *findRow(const QString &listName, int row, const QString &rowName, int timeoutMs = 10000);

    // The current page is this one, settled (not locked, no transition), with no global
    // loading overlay shown.
    bool waitForPage(const QString &objectName, int timeoutMs = 30000);
    bool waitForProperty(QObject *object, const char *property, const QVariant &value, int timeoutMs = 20000);
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000);
    // The global loading overlay, shown at the moment.
    bool overlayShown() const;
    bool waitForOverlayGone(int timeoutMs = 45000);

    // The features page, the home of a connected board, with the shell's offer to set the
    // board's clock declined when it comes.
    bool reachFeaturesPage(int timeoutMs = 30000);
    // The row of a settings form or list whose el_name is name, -1 none.
    static int rowNamed(SettingListModel *model, const QString &name);
    // The settings category (the categories page's row name) whose model holds the setting of
    // that el_name, with that model in *model; empty and null for none.
    QString categoryHolding(const QString &name, SettingListModel **model) const;

    // Popups: the one shown ("alert" or "confirm"), its message, the answer.
    bool waitForPopup(const QString &kind, int timeoutMs = 20000);
    QString popupMessage(const QString &kind) const;
    bool answerPopup(const QString &kind, bool confirm = true);

    // Input through the window, as a user's.
    bool click(QQuickItem *item);
    void typeText(QQuickItem *field, const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Picks the entry of a combo box item (the row's "combo1") by its text, as the user does.
    bool pickComboEntry(QQuickItem *combo, int index);
    // Form rows of the current page: the text typed into a row's field (emptied first), the
    // hours (combo1) and minutes (combo2) of a time row, and the date of the row "settingRow_date"
    // picked on the calendar page it opens (a screenshot of the calendar when shot is given),
    // back on the form.
    bool typeInRow(const QString &rowName, const QString &text);
    bool pickTime(const QString &rowName, int hour, int minute);
    bool pickDate(const QDate &date, const QString &shot = QString());

    // A screenshot of the window, build/screenshots/<test>/<NN>-<step>.png; its path.
    QString screenshot(const QString &step);

    // The text as the program shows it: the Italian source through the loaded translation.
    static QString tr(const char *source);

    // Those of the texts that the session's log file or its backup holds, compared without
    // regard to case: a text of 8 characters or more anywhere, a shorter one standing on its
    // own (not inside a longer word or number).
    QStringList secretsInLog(const QStringList &secrets) const;

    // The QML warnings since the last call.
    QStringList takeQmlWarnings();
    // For cleanup(): fails the running test function when any QML warning came.
    void failOnQmlWarnings();

    // A property of an object, read through its meta-object (QML properties included).
    static QVariant property(QObject *object, const char *name);

private:
    bool fail(const QString &why);
    bool seedDataFolder(const QStringList &boards, const Options &options);

    QString m_testName;
    QString m_error;
    QTemporaryDir m_home;
    BoardSimProcess m_sim;
    std::unique_ptr<PtyPair> m_pty;
    quint16 m_webPort = 0;
    Program *m_program = nullptr; // lives until the process ends, like the program's own
    QPointer<QQuickWindow> m_window;
    int m_shot = 0;
    qint64 m_arrangementMs = 0;
};
