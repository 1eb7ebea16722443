#pragma once

// Small pieces the fuzz targets share.

#include "shareddata.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace fuzz {

// Drops every message: a target logs on every malformed input, which would only slow it down.
inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Made once, before the first input: the application object that Qt's file, text and event code
// expect (a QGuiApplication where the target builds objects of the user interface), and the quiet
// message handler.
template <typename Application = QCoreApplication>
inline void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static const bool quieted = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(quieted);
    static Application app(argc, argv);
}

// A property the target holds for every input; a broken one ends the run as a finding.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Replaces a file's content with the given bytes.
inline void writeFile(const QString &path, const char *data, qint64 size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data, size);
}

// Names the shipped file names in a services folder and reads it, as the program's start does.
inline bool initializeServices(SharedData &services, const QString &dir)
{
    services.setDir(dir);
    services.setConfigFileName(QStringLiteral("config.xml"));
    services.setDataFileName(QStringLiteral("data.xml"));
    services.setMappingFileName(QStringLiteral("mapping.xml"));
    return services.initialize(false);
}

} // namespace fuzz
