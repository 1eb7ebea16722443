#include "filerotationlogsink.h"

#include "ownerfiles.h"

#include <QTextCodec>

#include <cstdio>

#include <unistd.h>

static const char *TAG = "FileRotationLogSink";

FileRotationLogSink::FileRotationLogSink() : m_fallback(stderr)
{
    m_fallback.setCodec(QTextCodec::codecForLocale());
    setSizeLimit(512000);
    // A placeholder: the entry point names the real file before init.
    setLogFile(QStringLiteral("c:\\fileRotationLogSink.log"));
}

void FileRotationLogSink::setSizeLimit(int limit)
{
    qDebug("[%s]: Using size limit %i", TAG, limit);
    m_sizeLimit = limit;
}

void FileRotationLogSink::setLogFile(const QString &path)
{
    qDebug("[%s]: Using log file %s", TAG, qUtf8Printable(path));
    m_path = path;
    m_backupPath = path + QStringLiteral(".bak");
}

bool FileRotationLogSink::open(QIODevice::OpenMode mode)
{
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
    }
    m_stream.setDevice(nullptr);
    m_file.setFileName(m_path);
    // The log tells what the technician did on the boards: only the owner may read it, from the
    // moment it exists (a file left by an older run is narrowed too), and never written through
    // a link standing at its name.
    const int fd = OwnerFiles::openAppending(m_path, mode.testFlag(QIODevice::Truncate));
    if (fd < 0)
        return false;
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Text | mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    return true;
}

bool FileRotationLogSink::init()
{
    // The previous run's lines stay in the backup: it is narrowed to the owner as well.
    OwnerFiles::narrow(m_backupPath);
    if (!open(QIODevice::Truncate)) {
        qWarning("[%s]: Cannot open log file (init)", TAG);
        return false;
    }
    m_initialised = true;
    return true;
}

void FileRotationLogSink::rotate()
{
    m_stream.flush();
    m_file.close();
    m_stream.setDevice(nullptr);
    if (QFile::exists(m_backupPath))
        QFile::remove(m_backupPath);
    if (QFile::rename(m_path, m_backupPath)) {
        m_rotationFailed = false;
        if (!open(QIODevice::Truncate))
            qWarning("[%s]: Cannot open log file (getCurrentStream)", TAG);
        return;
    }
    // The file could not be moved aside: go on appending to it rather than lose lines; the
    // move is tried again with the next line.
    if (!m_rotationFailed)
        qWarning("[%s]: Cannot move the log file to %s", TAG, qUtf8Printable(m_backupPath));
    m_rotationFailed = true;
    if (!open(QIODevice::Append))
        qWarning("[%s]: Cannot open log file (getCurrentStream)", TAG);
}

QTextStream &FileRotationLogSink::getCurrentStream(quint32 bytesToWrite)
{
    if (m_file.isOpen()) {
        if (qint64(m_file.size()) + qint64(bytesToWrite) > qint64(m_sizeLimit))
            rotate();
    } else if (m_initialised) {
        // An earlier reopen failed: try the file again, keeping whatever it holds by now.
        open(QIODevice::Append);
    }
    return m_file.isOpen() ? m_stream : m_fallback;
}
