#include "program.h"

#include "applicationinfo.h"
#include "jzkconnect.h"
#include "startup.h"
#include "startupglobals.h"

#include <QApplication>
#include <QQmlContext>
#include <QUrl>

#include <future>

static const char *TAG = "Lumoset";

Program::Program() = default;

// The facade and the screen metrics outlive the program object on purpose: they live until the
// process ends (the facade stops its back end when the event loop quits).
Program::~Program() = default;

Program::Start Program::start(QApplication &app)
{
    Startup::installLogHandler();
    std::future<void> networkAccess = std::async(std::launch::async, &Startup::prepareNetworkAccess);
    Startup::logStartLines();
    // Ended before start returns: the window's load takes longer.
    std::future<void> tlsLines = std::async(std::launch::async, &Startup::logTlsSupport);
    Startup::logRenderingChoice(opengl);
    std::future<QStringList> fontFamilies = std::async(std::launch::async, &Startup::addFonts);

    // Held by a static, so still reachable when the process ends.
    static ApplicationInfo *const applicationInfo = new ApplicationInfo(forceMobile);
    m_engine.rootContext()->setContextProperty(QStringLiteral("applicationInfo"), applicationInfo);

    // Also held by a static: it lives until the process ends, and stays reachable then.
    static JZKConnect *const facade = new JZKConnect(m_engine.rootContext(), nullptr);
    m_facade = facade;
    // The catalogue is read while the window loads: the shell starts the back end after its
    // first frame.
    facade->prepareJZKServices();
    m_engine.rootContext()->setContextProperty(QStringLiteral("jzkConnect"), facade);
    QObject::connect(applicationInfo, &ApplicationInfo::applicationStateChanged, facade,
                     &JZKConnect::onApplicationStateChanged);

    // The language the client settings hold, or the system's turned into a supported one.
    const Startup::UiLanguage language{[] { return facade->uiLang(); },
                                       [](const QString &lang, bool detect) { facade->setUiLang(lang, detect); }};
    Startup::installTranslation(app, m_translator, language);
    // The forms built once take their captions from the translation just installed.
    facade->initStaticModels();

    registerQmlTypes();
    // Before any text of the window is laid out.
    Startup::useFonts(fontFamilies.get());
    // The QR-code module's qmldir comes first, before the system's broken one.
    m_engine.addImportPath(QStringLiteral("qrc:/imports"));

    const QUrl mainPage(QStringLiteral("qrc:/qml/main.qml"));
    m_engine.load(mainPage);
    if (m_engine.rootObjects().isEmpty()) {
        // No window could be made: nothing could ever end the event loop.
        qCritical("[%s]: Cannot load the main page %s", TAG, qUtf8Printable(mainPage.toString()));
        return Start::Failed;
    }
    return Start::Window;
}
