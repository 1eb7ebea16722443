#pragma once

// The mode bits the program leaves on what it writes, seen as they are on disk.

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// The mode bits of the name itself, a link not followed; 0 when there is nothing.
inline mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : mode_t(0);
}

// A permissive umask while it lives, so that what the program does not narrow shows; the old one
// is back however the test ends.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};
