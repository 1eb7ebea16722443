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
