// The program's entry: identity, command line, logging, fonts, the declarative engine with the
// objects the user interface talks to, the translation, the main page and the event loop. The
// back end is started later by the main page, through the facade.
#include "applicationinfo.h"
#include "commandline.h"
#include "jzkconnect.h"
#include "quitsignals.h"
#include "startup.h"
#include "startupglobals.h"

#include <QApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTranslator>
#include <QTimer>
#include <QUrl>

static const char *TAG = "Lumoset";

int main(int argc, char *argv[])
{
    {
        // The rendering choice must be made before the application object exists; the options
        // are read properly (help, version, errors) once it does.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        CommandLine early;
        if (early.parse(arguments))
            Startup::applyRenderingAttribute(early.isSet(early.openglOption));
    }

    QApplication app(argc, argv);
    Startup::setApplicationIdentity();

    CommandLine commandLine;
    commandLine.process(app);
    commandLine.applyFlags();

    Startup::installLogHandler();
    // Ctrl-C and a stop request end the run as closing the window does.
    QuitSignals::install();
    Startup::logStartLines();
    Startup::logRenderingChoice(opengl);
    Startup::loadFonts();

    QQmlApplicationEngine engine;

    // Lives until the process ends, like the facade (held by a static, so still reachable then).
    static ApplicationInfo *const applicationInfo = new ApplicationInfo(forceMobile);
    engine.rootContext()->setContextProperty(QStringLiteral("applicationInfo"), applicationInfo);

    // Lives until the process ends; it stops its back end when the event loop quits.
    auto *jzkConnect = new JZKConnect(engine.rootContext(), nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("jzkConnect"), jzkConnect);
    QObject::connect(applicationInfo, &ApplicationInfo::applicationStateChanged, jzkConnect,
                     &JZKConnect::onApplicationStateChanged);

    // The language the client settings hold, or the system's turned into a supported one.
    const Startup::UiLanguage language{[jzkConnect] { return jzkConnect->uiLang(); },
                                       [jzkConnect](const QString &lang, bool detect) {
                                           jzkConnect->setUiLang(lang, detect);
                                       }};
    QTranslator translator;
    Startup::installTranslation(app, translator, language);
    // The forms built once take their captions from the translation just installed.
    jzkConnect->initStaticModels();

    registerQmlTypes();
    // The QR-code module's qmldir comes first, before the system's broken one.
    engine.addImportPath(QStringLiteral("qrc:/imports"));

    const QUrl mainPage(QStringLiteral("qrc:/qml/main.qml"));
    if (!QFile::exists(QStringLiteral(":/qml/main.qml"))) {
        // No user interface in this build: the back end still runs and serves its API.
        qWarning("[%s]: The main page %s is not among the resources, running without a user interface", TAG,
                 qUtf8Printable(mainPage.toString()));
        QTimer::singleShot(0, jzkConnect, [jzkConnect] { jzkConnect->startJZKServices(); });
        return app.exec();
    }
    engine.load(mainPage);
    if (engine.rootObjects().isEmpty()) {
        // No window could be made: nothing could ever end the event loop.
        qCritical("[%s]: Cannot load the main page %s", TAG, qUtf8Printable(mainPage.toString()));
        return 1;
    }
    return app.exec();
}
