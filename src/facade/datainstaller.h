#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fills the installed data folder from the program's resources at every start: the sub-folders,
// the user manual (replaced every time), the firmware seed (kept once there) and the working
// copies of the back end's XML files (replaced only by a newer shipped version).
//
// Every file is written to a temporary file and renamed, so a failed copy leaves the old file in
// place. Files and folders are the owner's alone, and an installed file that is a link or not a
// regular file is replaced by the shipped copy, what it points to left alone. When a newer
// shipped services configuration replaces the installed one, the installed users, sessions,
// devices and link settings are carried into it and the old file is kept as "config.xml.bak".
class DataInstaller
{
public:
    // dataDir: the root of the data folder. resourceRoot: where "files/", "docs/" and
    // "firmwares/" are found (the program's resources, ":"; a folder in tests).
    explicit DataInstaller(const QString &dataDir, const QString &resourceRoot = QStringLiteral(":"));

    // False only when the "files" folder cannot be made; every other failure is logged and the
    // installer goes on.
    bool install();

    // The XML files in the order they are installed.
    static const QStringList &xmlFileNames();
    // Properties of the services configuration that belong to the installation, not to the
    // shipped version: the link to the boards and the listener's port.
    static const QStringList &carriedProperties();

    // The shipped configuration with the installed one's users, sessions, devices and carried
    // properties put in; empty when either cannot be parsed.
    static QByteArray mergeConfig(const QByteArray &installed, const QByteArray &shipped);

    QString filesDir() const { return m_filesDir; }
    QString exportedConfigsDir() const { return m_exportedConfigsDir; }
    QString usersListsDir() const { return m_usersListsDir; }
    QString docsDir() const { return m_docsDir; }
    QString firmwaresDir() const { return m_firmwaresDir; }

private:
    void installManual();
    void installXmlFile(const QString &name);
    static bool readAll(const QString &path, QByteArray *data);

    QString m_resourceRoot;
    QString m_filesDir;
    QString m_exportedConfigsDir;
    QString m_usersListsDir;
    QString m_docsDir;
    QString m_firmwaresDir;
    QString m_dataDir;
};
