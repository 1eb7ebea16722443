#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One kind of log line for the whole program, back end included: an optional time of day, the
// level word and the message ("WARNING [Tag]: text"). Debug and info lines only with verbose
// debugging. Secrets named in a message of the QML's console (categories "qml" and "js") are
// masked as the C++ traces mask them.
QString formatLogMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

// What the console handler writes for one formatted line: the bytes (empty for nothing) and
// whether they go to standard error rather than standard output.
QByteArray consoleLogText(QtMsgType type, const QString &line, bool *toStandardError);

// The two message handlers: coloured lines on the console, or lines to the rotating log file
// (`logSink`, under `logMutex`).
void consoleMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void fileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
