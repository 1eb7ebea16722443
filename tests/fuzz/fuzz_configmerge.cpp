// Drives the installer from bytes in place of the installed services configuration, with a newer
// shipped one in the resources: the installed file is either kept as it is or replaced by the
// shipped one carrying the installed users, sessions, devices and link settings, with the old
// file kept beside it. Whatever replaces it must read again and hold every installed user.
#include "datainstaller.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The number of User elements of the first Users section of a services configuration.
int userCount(const QDomDocument &doc)
{
    int count = 0;
    const QDomElement users = doc.documentElement().firstChildElement(QStringLiteral("Users"));
    for (QDomElement e = users.firstChildElement(QStringLiteral("User")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("User")))
        ++count;
    return count;
}

struct Folders
{
    QTemporaryDir resources;
    QTemporaryDir data;

    Folders()
    {
        // The shipped configuration, made newer than any installed one so that it is merged.
        QByteArray xml = readFile(QStringLiteral(JZK_SOURCE_DIR "/files/config.xml"));
        const int version = xml.indexOf("Version=\"");
        fuzz::check(version > 0);
        xml.insert(version + 9, "99."); // newer than any version an installed file holds
        QDir(resources.path()).mkpath(QStringLiteral("files"));
        fuzz::writeFile(resources.filePath(QStringLiteral("files/config.xml")), xml.constData(), xml.size());
        QDir(data.path()).mkpath(QStringLiteral("files"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    static Folders folders;

    const QByteArray installed(reinterpret_cast<const char *>(data), int(size));
    const QString local = folders.data.filePath(QStringLiteral("files/config.xml"));
    const QString backup = local + QStringLiteral(".bak");
    QFile::remove(backup);
    fuzz::writeFile(local, installed.constData(), installed.size());

    fuzz::check(DataInstaller(folders.data.path(), folders.resources.path()).install());

    const QByteArray now = readFile(local);
    if (now == installed)
        return 0; // kept: not older than the shipped one, or not readable enough to merge
    QDomDocument result;
    fuzz::check(result.setContent(now));
    fuzz::check(result.documentElement().tagName() == QLatin1String("JZKServices"));
    QDomDocument old;
    if (old.setContent(installed) && old.documentElement().tagName() == QLatin1String("JZKServices")) {
        // Merged: the old file is kept, and its users are all there.
        fuzz::check(readFile(backup) == installed);
        if (!old.documentElement().firstChildElement(QStringLiteral("Users")).isNull())
            fuzz::check(userCount(result) == userCount(old));
    }
    return 0;
}
