// The log file's globals and handler, apart from the console's: a program that logs only to the
// console (the back-end host) does not build the sink.
#include "logging.h"
#include "startupglobals.h"

// Built in this order and destroyed in the reverse one.
QString logFilePath;
FileRotationLogSink logSink;
std::mutex logMutex;

namespace {

// Built after the sink and its lock, so destroyed before them: a message written later in the
// process's exit goes to the framework's default handling instead of a destroyed sink.
struct FileHandlerRemoval
{
    ~FileHandlerRemoval()
    {
        const QtMessageHandler current = qInstallMessageHandler(nullptr);
        if (current != fileMessageHandler)
            qInstallMessageHandler(current);
    }
} fileHandlerRemoval;

} // namespace

void fileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::lock_guard<std::mutex> locker(logMutex);
    const QString line = formatLogMessage(type, context, message);
    if (line.isEmpty())
        return;
    QTextStream &stream = logSink.getCurrentStream(0);
    stream << line << '\n';
    stream.flush();
}
