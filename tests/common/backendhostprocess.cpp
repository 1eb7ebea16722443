/*
 * Runs the back end as a child process that logs to a file, and polls that file for the ready
 * line. start keeps the folder, port and options so that restart can repeat the run.
 */
#include "backendhostprocess.h"

#include "childprocess.h"

#include <QDeadlineTimer>

bool BackendHostProcess::start(const QString &dataDir, quint16 webPort, const QStringList &arguments)
{
    m_dir = dataDir;
    m_port = webPort;
    m_arguments = arguments;
    m_process = std::make_unique<QProcess>();
    sendOutputToFile(*m_process, logPath());
    m_process->start(QStringLiteral(JZK_BIN_DIR "/backend-host"), m_arguments + QStringList{m_dir});
    if (!m_process->waitForStarted(5000))
        return false;
    const QByteArray ready = "Ready on 127.0.0.1:" + QByteArray::number(m_port);
    QDeadlineTimer deadline(15000);
    while (!output().contains(ready) && !deadline.hasExpired() && m_process->state() == QProcess::Running)
        m_process->waitForFinished(50);
    // Looks once more, as the line may have been written after the loop's last look.
    return output().contains(ready);
}

bool BackendHostProcess::stop()
{
    if (!m_process)
        return true;
    // Taken before stopProcess, which changes the state: the exit status and code count only when
    // this call ended a running host.
    const bool wasRunning = m_process->state() != QProcess::NotRunning;
    const bool ended = stopProcess(*m_process, 10000);
    return ended && (!wasRunning || (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0));
}

bool BackendHostProcess::restart()
{
    return stop() && start(m_dir, m_port, m_arguments);
}

QByteArray BackendHostProcess::output() const
{
    return fileContent(logPath());
}
