#include "ownerfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *TAG = "OwnerFiles";

namespace OwnerFiles {

namespace {

enum class Entry { Missing, Regular, Folder, Link, Other };

// What the name itself is, a link not followed.
Entry entryAt(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Entry::Missing;
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    if (S_ISREG(st.st_mode))
        return Entry::Regular;
    if (S_ISDIR(st.st_mode))
        return Entry::Folder;
    return Entry::Other;
}

bool chmodOwner(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool refuse(const QString &path, const QString &reason)
{
    qWarning("[%s]: Cannot write %s: %s", TAG, qUtf8Printable(path), qUtf8Printable(reason));
    return false;
}

// A regular file or none: QSaveFile writes beside it and renames over it.
bool saveOver(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!openWhole(file))
        return false;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return refuse(path, reason);
    }
    if (!file.commit())
        return refuse(path, file.errorString());
    return true;
}

// A link or a special file: QSaveFile would follow the link (or write into what it names), so a
// temporary file of our own is renamed over the name itself.
bool replaceEntry(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || !file.setPermissions(FileMode))
        return refuse(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return refuse(path, file.errorString());
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}

void warnForeign(const QString &path)
{
    qWarning("[%s]: %s is a link or not a regular file: it is replaced by a file of its own, what "
             "it points to is left as it is",
             TAG, qUtf8Printable(path));
}

// A link or a special file at path is taken away (the name only) so that a file of our own takes
// its place.
bool removeForeign(const QString &path)
{
    warnForeign(path);
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

} // namespace

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    switch (entryAt(path)) {
    case Entry::Missing:
    case Entry::Regular:
        return saveOver(path, bytes);
    case Entry::Folder:
        return refuse(path, QStringLiteral("it is a folder"));
    case Entry::Link:
    case Entry::Other:
        break;
    }
    warnForeign(path);
    return replaceEntry(path, bytes);
}

bool openWhole(QSaveFile &file)
{
    const QString path = file.fileName();
    switch (entryAt(path)) {
    case Entry::Missing:
    case Entry::Regular:
        break;
    case Entry::Folder:
        return refuse(path, QStringLiteral("it is a folder"));
    case Entry::Link:
    case Entry::Other:
        if (!removeForeign(path))
            return refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
        break;
    }
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(FileMode)) {
        const QString reason = file.errorString();
        if (file.isOpen())
            file.cancelWriting();
        return refuse(path, reason);
    }
    return true;
}

int openAppending(const QString &path, bool truncate)
{
    const Entry entry = entryAt(path);
    if (entry == Entry::Folder || ((entry == Entry::Link || entry == Entry::Other) && !removeForeign(path)))
        return -1;
    // No link followed, no fifo waited on: the name is checked again on the descriptor itself.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (truncate ? O_TRUNC : O_APPEND);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool makeFolder(const QString &path, bool narrowExisting)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    QString at = target;
    while (!QFileInfo(at).exists()) {
        if (entryAt(at) != Entry::Missing)
            return false; // a dangling link stands there
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            return false;
        at = parent;
    }
    if (!QFileInfo(at).isDir())
        return false;
    for (const QString &folder : qAsConst(missing)) {
        // Made for the owner alone from the start; chmod too, since the umask might narrow it
        // in odd ways, never widen it.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
        if (entryAt(folder) != Entry::Folder)
            return false;
        chmodOwner(folder, S_IRWXU);
    }
    if (narrowExisting && missing.isEmpty() && entryAt(target) == Entry::Folder)
        chmodOwner(target, S_IRWXU);
    return QFileInfo(target).isDir();
}

bool narrow(const QString &path)
{
    if (entryAt(path) != Entry::Regular)
        return true;
    return chmodOwner(path, S_IRUSR | S_IWUSR);
}

bool isForeign(const QString &path)
{
    const Entry entry = entryAt(path);
    return entry == Entry::Link || entry == Entry::Other;
}

} // namespace OwnerFiles
