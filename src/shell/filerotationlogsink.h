#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// The log file sink: keeps the live log below a size limit by moving it aside into one ".bak"
// file before the first line written after it has grown past the limit.
class FileRotationLogSink
{
public:
    FileRotationLogSink();
    FileRotationLogSink(const FileRotationLogSink &) = delete;
    FileRotationLogSink &operator=(const FileRotationLogSink &) = delete;

    void setSizeLimit(int limit);
    int sizeLimit() const { return m_sizeLimit; }
    void setLogFile(const QString &path);
    QString logFile() const { return m_path; }
    QString backupFile() const { return m_backupPath; }

    // Opens the log file emptied (every start begins a new log); false when it cannot be opened.
    bool init();

    // The stream to write the next line to, after moving the file aside when it has grown past
    // the limit. While the log file cannot be opened the lines go to standard error, and the
    // file is tried again at every call.
    QTextStream &getCurrentStream(quint32 bytesToWrite);

    // Whether lines currently reach the log file (not the standard-error fallback).
    bool writesToFile() const { return m_file.isOpen(); }

private:
    bool open(QIODevice::OpenMode mode);
    void rotate();

    int m_sizeLimit = 0;
    QString m_path;
    QString m_backupPath;
    QFile m_file;
    QTextStream m_stream;
    QTextStream m_fallback;
    bool m_initialised = false;
    bool m_rotationFailed = false;
};
