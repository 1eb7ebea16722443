#pragma once

#include <QProcess>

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
