#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QSaveFile;

// The files and folders the program keeps in its data folder hold password digests, session ids,
// board-user codes and the user's settings: they are the owner's alone, and what the program
// writes never goes through a link or into something that is not a regular file. Every writer of
// the back end and of the front end goes through here.
namespace OwnerFiles {

constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes bytes whole to path: a temporary file beside it, owner read and write only from the
// start, renamed over it, so a failure leaves the old file as it was. A file found open to
// others is replaced by one that is not. A link, or an entry that is neither a regular file
// nor a folder (a fifo, a device), is replaced by the new file itself: what it points to is
// never opened. A folder is refused. Failures are logged with the reason.
bool writeWhole(const QString &path, const QByteArray &bytes);

// Opens file (a QSaveFile named for one of the program's files) for a write that comes in
// pieces, such as a download: the temporary file is the owner's alone before a byte is in it.
// A link or a special file at the name is removed first (the name only), so the commit renames
// a file of our own over the name and what it pointed to is never opened. A folder is refused.
// Failures are logged with the reason.
bool openWhole(QSaveFile &file);

// Opens path for a file that is appended to, such as the log, emptied first when truncate: the
// owner's alone from its creation, one found open to others narrowed. A link or a special file at
// the name is removed first (the name only), as openWhole does, and one put there meanwhile is
// neither followed nor waited on. The descriptor, or -1; logs nothing but the removal: the
// callers say what the file was for.
int openAppending(const QString &path, bool truncate);

// Makes the folder and the missing ones above it, each the owner's alone. narrowExisting: a
// folder already there is narrowed to the owner as well (the program's own folders; never one
// the user chose, such as the destination of an export). A link is left as it is. Logs nothing:
// the callers say what the folder was for.
bool makeFolder(const QString &path, bool narrowExisting = false);

// Narrows an existing regular file at path (not one reached through a link) to the owner.
// True when there is none or it is narrowed.
bool narrow(const QString &path);

// Whether path names a link or an entry that is neither a regular file nor a folder: nothing
// the program may read as one of its files or write through.
bool isForeign(const QString &path);

} // namespace OwnerFiles
