#pragma once

// The back end as its own process (build/bin/backend-host) on a data folder, typically a
// ServicesHarness whose configuration setLoopbackPorts aimed at a simulator or at nothing:
//
//   BackendHostProcess host;
//   QVERIFY2(host.start(services.dir(), webPort), host.output().constData());
//   ...                                              // HttpClient(webPort)
//   QVERIFY(host.restart());                          // SIGTERM, then again on the same folder
//
// start() returns once the host has said it is ready on 127.0.0.1 and the port.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BackendHostProcess
{
public:
    BackendHostProcess() = default;
    BackendHostProcess(const BackendHostProcess &) = delete;
    BackendHostProcess &operator=(const BackendHostProcess &) = delete;
    ~BackendHostProcess() { stop(); }

    // arguments: more backend-host options, such as "--verbose".
    bool start(const QString &dataDir, quint16 webPort, const QStringList &arguments = QStringList());
    // SIGTERM, as a restart of the services would end them; true on a clean exit with code 0.
    bool stop();
    // stop, then start on the same folder, port and options.
    bool restart();

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    bool isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }
    // What the host wrote to its standard output and error since it was last started.
    QByteArray output() const;

private:
    QString logPath() const { return m_logDir.filePath(QStringLiteral("output.log")); }

    QTemporaryDir m_logDir; // apart from the data folder, whose files the host serves
    QString m_dir;
    quint16 m_port = 0;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
};
