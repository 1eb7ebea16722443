#include "backendhostprocess.h"

#include "processstop.h"

#include <QDeadlineTimer>

bool BackendHostProcess::start(const QString &dataDir, quint16 webPort, const QStringList &arguments)
{
    m_dir = dataDir;
    m_port = webPort;
    m_arguments = arguments;
    m_output.clear();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(QStringLiteral(JZK_BIN_DIR "/backend-host"), m_arguments + QStringList{m_dir});
    if (!m_process->waitForStarted(5000))
        return false;
    const QByteArray ready = "Ready on 127.0.0.1:" + QByteArray::number(m_port);
    QDeadlineTimer deadline(15000);
    while (!m_output.contains(ready) && !deadline.hasExpired() && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(100);
        m_output += m_process->readAll();
    }
    return m_output.contains(ready);
}

bool BackendHostProcess::stop()
{
    if (!m_process)
        return true;
    const bool wasRunning = m_process->state() != QProcess::NotRunning;
    const bool ended = stopProcess(*m_process, 10000);
    m_output += m_process->readAll();
    return ended && (!wasRunning || (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0));
}

bool BackendHostProcess::restart()
{
    return stop() && start(m_dir, m_port, m_arguments);
}

QByteArray BackendHostProcess::output()
{
    if (m_process)
        m_output += m_process->readAll();
    return m_output;
}
