/*
 * Turns a Qt message into one line of log text and writes it to the console. formatLogMessage
 * filters and builds the line, which the file handler uses too; consoleLogText then adds colour
 * and picks the stream. An empty line means "log nothing" all the way through. The verbose and
 * timestamp switches are read for each message, so a change takes effect with the next one.
 */
#include "logging.h"

#include "debugflags.h"
#include "secretmask.h"
#include "startupglobals.h"

#include <QTime>

#include <cstdio>

namespace {

// The QML's console messages: unlike the C++ traces, nothing masks them where they are made.
bool isQmlCategory(const char *category)
{
    return category && (qstrcmp(category, "qml") == 0 || qstrcmp(category, "js") == 0);
}

} // namespace

QString formatLogMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *level = nullptr;
    switch (type) {
    case QtDebugMsg:
        level = verboseDebug ? "DEBUG" : nullptr;
        break;
    case QtInfoMsg:
        level = verboseDebug ? "INFO" : nullptr;
        break;
    case QtWarningMsg:
        level = "WARNING";
        break;
    case QtCriticalMsg:
        level = "CRITICAL";
        break;
    case QtFatalMsg:
        level = "FATAL";
        break;
    }
    // A null level is the filter's verdict: debug or info without verbose debugging.
    if (!level)
        return QString();
    QString line;
    // The format ends in a space, giving "09:05:07:042 WARNING text".
    if (showTimestamps)
        line = QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz "));
    line += QLatin1String(level);
    line += QLatin1Char(' ');
    line += isQmlCategory(context.category) ? SecretMask::maskText(message) : message;
    return line;
}

QByteArray consoleLogText(QtMsgType type, const QString &line, bool *toStandardError)
{
    const char *colour = nullptr;
    *toStandardError = true;
    switch (type) {
    case QtDebugMsg:
        *toStandardError = false;
        break;
    case QtInfoMsg:
        *toStandardError = false;
        colour = "\033[34m";
        break;
    case QtWarningMsg:
        colour = "\033[33m";
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        colour = "\033[31m";
        break;
    default:
        return QByteArray();
    }
    // Checked after the switch, so the stream choice is set even when there is nothing to write.
    if (line.isEmpty())
        return QByteArray();
    QByteArray text;
    if (colour)
        text += colour;
    text += line.toLocal8Bit();
    // The colour is reset before the newline, so it cannot run on into later output.
    if (colour)
        text += "\033[0m";
    text += '\n';
    return text;
}

void consoleMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    bool toStandardError = true;
    const QByteArray text = consoleLogText(type, formatLogMessage(type, context, message), &toStandardError);
    FILE *stream = toStandardError ? stderr : stdout;
    if (!text.isEmpty())
        std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    // Flushed at once, since a fatal message ends the process after the handler returns.
    std::fflush(stream);
}
