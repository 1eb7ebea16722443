// Runs the QML tests in quick/ against the program's QML resources, with the program's screen
// metrics and types and stand-ins for the facade and the client settings, so the components,
// delegates and the shell are tested on their own. Any warning printed while they run fails the test case it came in,
// unless the test said it expects exactly that warning (the program's own diagnostics).

#include "applicationinfo.h"
#include "jzkconnect.h"
#include "setting.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>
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
        logged.clear();
        return result;
    }
    // The messages of every type and category since the last takeUnexpected that hold text.
    Q_INVOKABLE QStringList loggedContaining(const QString &text)
    {
        QMutexLocker lock(&mutex);
        return logged.filter(text);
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
        {
            QMutexLocker lock(&g.mutex);
            g.logged << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
        }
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
    QStringList logged;
};

// Keys sent to a window of the test (QML tests can only type into their own window).
class KeySender : public QObject
{
    Q_OBJECT
public:
    // A whole key stroke, as the user types it.
    Q_INVOKABLE void click(QObject *window, int key, int modifiers = 0)
    {
        send(window, QEvent::KeyPress, key, modifiers);
        send(window, QEvent::KeyRelease, key, modifiers);
    }
    // A release alone, as the window gets it when the key's press went to a popup that closed.
    Q_INVOKABLE void release(QObject *window, int key, int modifiers = 0)
    {
        send(window, QEvent::KeyRelease, key, modifiers);
    }

private:
    static void send(QObject *window, QEvent::Type type, int key, int modifiers)
    {
        auto *w = qobject_cast<QWindow *>(window);
        if (!w) {
            qWarning("KeySender: not a window");
            return;
        }
        // The window-system path QTest::keyRelease takes, without its qApp: with the widgets
        // module linked that macro casts the QGuiApplication of this test to a QApplication.
        qt_handleKeyEvent(w, type, key, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
    }
};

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
    QTranslator translator;
    QString language;
public slots:
    void applicationAvailable()
    {
        WarningGuard::instance().install();
        // The program's names: the file dialogs keep their view settings under them.
        Startup::setApplicationIdentity();
        registerQmlTypes();
        // The program's translation of JZK_QML_LANGUAGE, as its start installs one, so that the
        // tests read the texts as the user does in that language; without it the Italian sources.
        language = qEnvironmentVariable("JZK_QML_LANGUAGE");
        if (!language.isEmpty()
            && !(translator.load(QStringLiteral("translation_") + language, QStringLiteral(":/translations"))
                 && QCoreApplication::installTranslator(&translator)))
            qFatal("no translation %s", qPrintable(language));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The QR-code module's qmldir of the program's resources, ahead of the system's.
        engine->addImportPath(QStringLiteral("qrc:/imports"));
        engine->rootContext()->setContextProperty(QStringLiteral("warningGuard"), &WarningGuard::instance());
        engine->rootContext()->setContextProperty(QStringLiteral("keySender"), &keySender);
        // Where the file dialogs of the pages open.
        engine->rootContext()->setContextProperty(QStringLiteral("testHomeFolder"),
                                                  QUrl::fromLocalFile(QDir::homePath()).toString());
        engine->rootContext()->setContextProperty(QStringLiteral("testLanguage"), language);
        // The metrics of the reference desktop screen, 1280 x 800.
        auto *applicationInfo = new ApplicationInfo(false, QSize(1280, 800), 1.0, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("applicationInfo"), applicationInfo);
        engine->rootContext()->setContextProperty(QStringLiteral("jzkConnect"), createFromFile(engine, QStringLiteral("FakeJzkConnect.qml")));
        engine->rootContext()->setContextProperty(QStringLiteral("appSettings"), createFromFile(engine, QStringLiteral("FakeAppSettings.qml")));
        // Every enumerator of the setting types, with whether the model keeps choice lists for
        // it, so a QML test can walk them all (QML cannot list an enum's keys).
        QVariantList settingTypes;
        const QMetaEnum types = QMetaEnum::fromType<Setting::SettingType>();
        for (int i = 0; i < types.keyCount(); ++i)
            settingTypes << QVariantMap{{QStringLiteral("name"), QString::fromLatin1(types.key(i))},
                                        {QStringLiteral("value"), types.value(i)},
                                        {QStringLiteral("choices"), Setting::hasItems(types.value(i))}};
        engine->rootContext()->setContextProperty(QStringLiteral("settingTypes"), settingTypes);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder (0700), so the platform has nothing to warn about.
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    // Settings a test writes (a file dialog's view) stay out of the user's own folder.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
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
