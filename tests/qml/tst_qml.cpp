// Runs the QML tests in quick/ against the program's QML resources, with stand-ins for the
// context objects and the enumeration types, so the components, delegates and the shell are
// tested on their own. Any warning printed while they run fails the test case it came in,
// unless the test said it expects exactly that warning (the program's own diagnostics).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>
#include <QZXing.h>
#include <QZXingFilter.h>
#include <QtTest>
#include <QWindow>
#include <cstdio>

namespace {

class WarningGuard : public QObject
{
    Q_OBJECT
public:
    static WarningGuard &instance()
    {
        static WarningGuard guard;
        return guard;
    }

    // Installs the guard in front of whatever handles messages now (the test logger, which
    // installs itself when the first test case starts), keeping that one for the output.
    Q_INVOKABLE void install()
    {
        const QtMessageHandler old = qInstallMessageHandler(&WarningGuard::handle);
        if (old != &WarningGuard::handle)
            previous = old;
    }
    Q_INVOKABLE void expect(const QString &message)
    {
        QMutexLocker lock(&mutex);
        expected << message;
    }
    // The unexpected warnings since the last call; expectations not met are reported too.
    Q_INVOKABLE QStringList takeUnexpected()
    {
        QMutexLocker lock(&mutex);
        QStringList result = unexpected;
        for (const QString &e : qAsConst(expected))
            result << QStringLiteral("expected but not seen: ") + e;
        unexpected.clear();
        expected.clear();
        return result;
    }
    int leftOver()
    {
        QMutexLocker lock(&mutex);
        return unexpected.size();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        WarningGuard &g = instance();
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            QMutexLocker lock(&g.mutex);
            const int i = g.expected.indexOf(message);
            if (i >= 0)
                g.expected.removeAt(i);
            else
                g.unexpected << message;
        }
        if (g.previous)
            g.previous(type, context, message);
    }

    QtMessageHandler previous = nullptr;
    QMutex mutex;
    QStringList expected;
    QStringList unexpected;
};

// The enumerations the QML names, as the program registers them.
class StandInAutomation : public QObject
{
    Q_OBJECT
public:
    enum AutomationClass { SLIDING_GATE = 1, SWING_GATE = 2, TILTING_DOOR = 3, BARRIER = 4,
                           AUTOMATIC_DOOR = 11, TURNSTILE = 32, SHUTTER = 51, IO = 80 };
    Q_ENUM(AutomationClass)
    enum StateCategory { NONE = 0, CLOSED = 1, MOVING = 2, OPENED = 3 };
    Q_ENUM(StateCategory)
};

class StandInSetting : public QObject
{
    Q_OBJECT
public:
    enum SettingType { LABEL = 0, LABEL_NO_VALUE = 1, SLIDER = 2, COMBO = 3, BUTTON = 4,
                       TEXTEDIT = 5, SWITCH = 6, MULTI_SELECT = 7 };
    Q_ENUM(SettingType)
};

class StandInInputListModel : public QObject
{
    Q_OBJECT
public:
    enum InputsType { SAFETY_INPUTS = 0, COMMAND_INPUTS = 1 };
    Q_ENUM(InputsType)
};

// Key releases sent to a window of the test (QML tests can only type into their own window).
class KeySender : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void release(QObject *window, int key, int modifiers = 0)
    {
        auto *w = qobject_cast<QWindow *>(window);
        if (!w) {
            qWarning("KeySender: not a window");
            return;
        }
        QTest::keyRelease(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
};

class StandInJZKConnect : public QObject
{
    Q_OBJECT
public:
    enum FileNameStatus { FILE_NAME_INVALID = -2, FILE_NAME_ALREADY_EXISTS = -1, FILE_NAME_OK = 0 };
    Q_ENUM(FileNameStatus)
    enum BUMergeResult { BU_MERGE_UNKNOWN = -4, BU_MERGE_ERROR = -3, BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST = -2,
                         BU_MERGE_DONE_LISTS_DIFFER = -1, BU_MERGE_DONE = 0 };
    Q_ENUM(BUMergeResult)
};

class StandInBoardUser : public QObject
{
    Q_OBJECT
public:
    enum CodeTypes { CODE_TYPE_KEYBOARD = 4, CODE_TYPE_REX = 17, CODE_TYPE_ROLLING = 64 };
    Q_ENUM(CodeTypes)
    enum UserStates { STATE_NOT_ACTIVE = 0, STATE_ACTIVE = 170 };
    Q_ENUM(UserStates)
};

class StandInBoardTimer : public QObject
{
    Q_OBJECT
public:
    enum TimerStates { STATE_NOT_ACTIVE = 0, STATE_ACTIVE = 170 };
    Q_ENUM(TimerStates)
};

class StandInTimerSD : public QObject
{
    Q_OBJECT
public:
    enum TimerSDMode { TIMERSD_MODE_DISABLED = 0, TIMERSD_MODE_ENABLED = 1, TIMERSD_MODE_CUSTOM = 2 };
    Q_ENUM(TimerSDMode)
};

class StandInUpgradeFile : public QObject
{
    Q_OBJECT
public:
    enum UpgradeStatus { UPGRADE_STATUS_UNKNOWN = -20, UPGRADE_STATUS_ERROR = -1, UPGRADE_STATUS_READY = 0,
                         UPGRADE_STATUS_DEVLOAD = 1, UPGRADE_STATUS_COMPLETE = 2, UPGRADE_STATUS_BUSY = 3 };
    Q_ENUM(UpgradeStatus)
    enum UpgradeErrorType { UPGRADE_ERROR_NO_ERROR = 0, UPGRADE_ERROR_GENERIC = -1, UPGRADE_ERROR_OPEN_SOURCE_FILE = -2,
                            UPGRADE_ERROR_OPEN_DEST_FILE = -3, UPGRADE_ERROR_READ_FILE = -4,
                            UPGRADE_ERROR_WRITE_DEST_FILE = -5, UPGRADE_ERROR_CLEAR_DEST_MEMORY = -6,
                            UPGRADE_ERROR_CLOSE_DEST_FILE = -7, UPGRADE_ERROR_UNKNOWN = -20 };
    Q_ENUM(UpgradeErrorType)
};

template <typename T>
void registerStandIn(const char *name)
{
    qmlRegisterUncreatableType<T>(name, 1, 0, name, QString::fromLatin1(name) + QStringLiteral(" is an uncreatable type in qml"));
}

QObject *createFromFile(QQmlEngine *engine, const QString &name)
{
    QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(JZK_QML_TEST_DIR "/support/") + name));
    QObject *object = component.create();
    if (!object)
        qFatal("cannot create %s: %s", qPrintable(name), qPrintable(component.errorString()));
    object->setParent(engine);
    return object;
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT
    KeySender keySender;
public slots:
    void applicationAvailable()
    {
        WarningGuard::instance().install();
        qmlRegisterUncreatableType<StandInAutomation>("Automation", 1, 0, "Automation", QStringLiteral("Automation is an uncreatable type in qml"));
        qmlRegisterUncreatableType<StandInSetting>("Setting", 1, 0, "Setting", QStringLiteral("Setting is an uncreatable type in qml"));
        qmlRegisterUncreatableType<StandInInputListModel>("InputListModel", 1, 0, "InputListModel", QStringLiteral("InputListModel is an uncreatable type in qml"));
        // The enumerations the board-user, timer and firmware pages name, and the QR-code
        // library's own types (found through the program's qmldir, as in the program).
        registerStandIn<StandInJZKConnect>("JZKConnect");
        registerStandIn<StandInBoardUser>("BoardUser");
        registerStandIn<StandInBoardTimer>("BoardTimer");
        registerStandIn<StandInTimerSD>("TimerSD");
        registerStandIn<StandInUpgradeFile>("UpgradeFile");
        qmlRegisterType<QZXing>("QZXing", 2, 3, "QZXing");
        qmlRegisterType<QZXingFilter>("QZXing", 2, 3, "QZXingFilter");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/imports"));
        engine->rootContext()->setContextProperty(QStringLiteral("warningGuard"), &WarningGuard::instance());
        engine->rootContext()->setContextProperty(QStringLiteral("keySender"), &keySender);
        engine->rootContext()->setContextProperty(QStringLiteral("applicationInfo"), createFromFile(engine, QStringLiteral("FakeApplicationInfo.qml")));
        engine->rootContext()->setContextProperty(QStringLiteral("jzkConnect"), createFromFile(engine, QStringLiteral("FakeJzkConnect.qml")));
        engine->rootContext()->setContextProperty(QStringLiteral("appSettings"), createFromFile(engine, QStringLiteral("FakeAppSettings.qml")));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder (0700), so the platform has nothing to warn about.
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "tst_qml", JZK_QML_TEST_DIR "/quick", &setup);
    const int leftOver = WarningGuard::instance().leftOver();
    if (leftOver > 0) {
        std::fprintf(stderr, "%d warning(s) after the last test case\n", leftOver);
        return result ? result : 1;
    }
    return result;
}

#include "tst_qml.moc"
