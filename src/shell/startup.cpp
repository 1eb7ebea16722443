#include "startup.h"

#include "logging.h"
#include "startupglobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkConfigurationManager>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTranslator>

static const char *TAG = "Lumoset";

namespace Startup {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zantor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zantor.example"));
    QCoreApplication::setApplicationName(QStringLiteral("JZKConnectApp"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
}

QString defaultLogFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator() +
           QStringLiteral("Lumoset.log");
}

bool installLogHandler()
{
    if (!logToFile) {
        qInstallMessageHandler(consoleMessageHandler);
        return true;
    }
    if (logFilePath.isEmpty())
        logFilePath = defaultLogFilePath();
    logSink.setLogFile(logFilePath);
    if (!logSink.init())
        return false; // the framework's default handling stays, with the sink's warning
    qInstallMessageHandler(fileMessageHandler);
    return true;
}

void logStartLines()
{
    qDebug("[%s]: Starting %s", TAG, qUtf8Printable(QCoreApplication::applicationName()));
    // The framework version the program was built against.
    qDebug("[%s]: App Ver=%s, Qt Ver=%s", TAG, qUtf8Printable(QCoreApplication::applicationVersion()),
           QT_VERSION_STR);
}

void logTlsSupport()
{
    const bool ssl = QSslSocket::supportsSsl();
    qDebug("[%s]: SSL supported: %s", TAG, ssl ? "true" : "false");
    if (ssl) {
        qDebug("[%s]: sslLibraryVersionString: %s", TAG, qUtf8Printable(QSslSocket::sslLibraryVersionString()));
        qDebug("[%s]: sslLibraryBuildVersionString: %s", TAG,
               qUtf8Printable(QSslSocket::sslLibraryBuildVersionString()));
    }
}

void prepareNetworkAccess()
{
    // The bearer list is a process-wide one, made by its first user on any thread; the class is
    // deprecated as an interface, not as the access manager's own step.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QNetworkConfigurationManager bearers;
    QT_WARNING_POP
}

void applyRenderingAttribute(bool useOpenGl)
{
    if (useOpenGl)
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
}

void logRenderingChoice(bool useOpenGl)
{
    if (useOpenGl)
        qWarning("[%s]: Using OPENGL ANGLE", TAG);
    else
        qWarning("[%s]: NOT Using OPENGL ANGLE", TAG);
}

QStringList addFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Bold.ttf"));
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Regular.ttf"));
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

bool useFonts(const QStringList &families)
{
    if (families.isEmpty()) {
        qWarning("[%s]: Error, fail to load fonts", TAG);
        return false;
    }
    qDebug("[%s]: Setting font \"%s\"", TAG, qUtf8Printable(families.first()));
    QGuiApplication::setFont(QFont(families.first()));
    return true;
}

QString installTranslation(QCoreApplication &app, QTranslator &translator, const UiLanguage &language,
                           const QLocale &locale, const QString &folder)
{
    const QString defaultLanguage = QStringLiteral("en");
    const QString stored = language.get();
    const QStringList uiLanguages = locale.uiLanguages();
    const QString system = uiLanguages.isEmpty() ? defaultLanguage : uiLanguages.first();
    language.set(stored.isEmpty() ? system : stored, true);

    const QString chosen = language.get().section(QLatin1Char('-'), 0, 0);
    if (translator.load(QStringLiteral("translation_") + chosen, folder)) {
        if (app.installTranslator(&translator))
            return chosen;
        qWarning("[%s]: ERROR while installing translation!", TAG);
    } else {
        qWarning("[%s]: ERROR while loading translation!", TAG);
    }

    qDebug("[%s]: Using DEFAULT language %s", TAG, qUtf8Printable(defaultLanguage));
    QString installed;
    if (!translator.load(QStringLiteral("translation_") + defaultLanguage, folder))
        qWarning("[%s]: ERROR while loading DEFAULT translation!", TAG);
    else if (!app.installTranslator(&translator))
        qWarning("[%s]: ERROR while installing DEFAULT translation!", TAG);
    else
        installed = defaultLanguage;
    language.set(QString(), true);
    return installed;
}

} // namespace Startup
