#include "commandline.h"

#include "startupglobals.h"

#include <QCoreApplication>

CommandLine::CommandLine()
    : verboseDebugOption({"d", "verboseDebug"}, QStringLiteral("Enable verbose debugging.")),
      webDebugOption({"w", "webDebug"}, QStringLiteral("Enable web requests debugging (verbose must be enabled).")),
      serialDebugOption({"s", "serialDebug"},
                        QStringLiteral("Enable serial data debugging (verbose must be enabled).")),
      showTimestampsOption({"t", "showTimestamps"}, QStringLiteral("Show timestamps in debug messages.")),
      openglOption({"o", "opengl"}, QStringLiteral("Enable OPENGL rendering.")),
      forceMobileOption({"m", "forceMobile"}, QStringLiteral("Force mobile mode.")),
      logToFileOption({"l", "logToFile"}, QStringLiteral("Enable logging to file.")),
      logFilePathOption({"f", "logFilePath"}, QStringLiteral("Log file path."), QStringLiteral("/path/filename"),
                        QString())
{
    m_parser.setApplicationDescription(QStringLiteral("Zantor PelixManager"));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({verboseDebugOption, webDebugOption, serialDebugOption, showTimestampsOption, openglOption,
                         forceMobileOption, logToFileOption, logFilePathOption});
}

bool CommandLine::parse(const QStringList &arguments, QString *error)
{
    const bool ok = m_parser.parse(arguments);
    if (error)
        *error = ok ? QString() : m_parser.errorText();
    return ok;
}

QStringList CommandLine::withoutFrameworkOptions(const QStringList &arguments)
{
    // The options the application object takes for itself (and removes from the list later),
    // with a value given as the next argument or after "=", and those without one.
    static const QStringList valued = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("title"), QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("name"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger")};
    static const QStringList bare = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                     QStringLiteral("testability"), QStringLiteral("nograb"),
                                     QStringLiteral("dograb"), QStringLiteral("sync")};
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const int equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        if (inlineValue)
            name.truncate(equals);
        if (valued.contains(name)) {
            if (!inlineValue)
                ++i; // its value
            continue;
        }
        if (!inlineValue && bare.contains(name))
            continue;
        kept << argument;
    }
    return kept;
}

bool CommandLine::openGlRequested(const QStringList &arguments)
{
    CommandLine early;
    return early.parse(withoutFrameworkOptions(arguments)) && early.isSet(early.openglOption);
}

void CommandLine::process(const QCoreApplication &app)
{
    m_parser.process(app);
}

void CommandLine::applyFlags() const
{
    verboseDebug = m_parser.isSet(verboseDebugOption);
    webDebug = m_parser.isSet(webDebugOption);
    serialDebug = m_parser.isSet(serialDebugOption);
    showTimestamps = m_parser.isSet(showTimestampsOption);
    opengl = m_parser.isSet(openglOption);
    forceMobile = m_parser.isSet(forceMobileOption);
    logToFile = m_parser.isSet(logToFileOption);
    logFilePath = m_parser.value(logFilePathOption);
}
