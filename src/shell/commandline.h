#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

class QCoreApplication;

// The program's command line: the help and version options and eight of its own, seven flags
// and the log file path.
class CommandLine
{
public:
    CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // Reads the arguments without acting on them (no application object needed); false with
    // the parser's error text for an unknown option or a missing value.
    bool parse(const QStringList &arguments, QString *error = nullptr);
    // The framework's processing: help, version and errors print their message and end the
    // process here.
    void process(const QCoreApplication &app);

    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    // Whether the full argument list asks for OpenGL, read before the application object
    // exists (the rendering choice must be made then), so with the framework's own options
    // (-platform, -style, -qmljsdebugger=...) still in it.
    static bool openGlRequested(const QStringList &arguments);
    // The arguments without the framework's own options and their values.
    static QStringList withoutFrameworkOptions(const QStringList &arguments);
    // Sets the start-up switches and logFilePath from the options read.
    void applyFlags() const;

    const QCommandLineOption verboseDebugOption;
    const QCommandLineOption webDebugOption;
    const QCommandLineOption serialDebugOption;
    const QCommandLineOption showTimestampsOption;
    const QCommandLineOption openglOption;
    const QCommandLineOption forceMobileOption;
    const QCommandLineOption logToFileOption;
    const QCommandLineOption logFilePathOption;

private:
    QCommandLineParser m_parser;
};
