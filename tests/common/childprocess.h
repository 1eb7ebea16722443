#pragma once

// Child processes of a test (board simulator, backend-host, FTP server).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Sends the process's standard output and error to a file (new for each start). A pipe that
// the test reads only now and then would stall the child once full, a verbose back end first.
inline void sendOutputToFile(QProcess &process, const QString &path)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(path, QIODevice::Truncate);
}

inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ends a child process of a test: SIGTERM, and SIGKILL when it has not gone within termMs.
// True when it ended of itself on the SIGTERM (or had already ended).
inline bool stopProcess(QProcess &process, int termMs = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    process.terminate();
    if (process.waitForFinished(termMs))
        return true;
    process.kill();
    process.waitForFinished(5000);
    return false;
}

// Thread count of a process (0: this one), from /proc; with a name, only the threads of that
// name (Qt names its threads "QThread"; a sanitizer's own helper threads take the process's).
inline int threadCount(qint64 pid = 0, const QByteArray &name = QByteArray())
{
    const QString path = pid > 0 ? QStringLiteral("/proc/%1/task").arg(pid) : QStringLiteral("/proc/self/task");
    const QStringList tasks = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (name.isEmpty())
        return int(tasks.size());
    int count = 0;
    for (const QString &task : tasks) {
        QFile comm(path + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// Whether a process's output carries a sanitizer report.
inline bool hasSanitizerReport(const QByteArray &output)
{
    return output.contains("Sanitizer") || output.contains("runtime error:");
}
