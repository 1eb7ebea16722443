#pragma once

// Process-wide switches and log objects of the program's start, set once from the command
// line before anything else runs; read afterwards. verboseDebug, webDebug and serialDebug
// belong to the back end's debugflags.h, which the back end reads too.

#include "debugflags.h"
#include "filerotationlogsink.h"

#include <QString>

#include <mutex>

extern bool showTimestamps; // a time of day in front of every log line
extern bool opengl;         // OpenGL ES rendering
extern bool forceMobile;    // mobile mode of the screen metrics
extern bool logToFile;      // log lines go to the rotating log file, not the console
extern QString logFilePath; // the log file ("" until the command line or its default sets it)
extern FileRotationLogSink logSink;
extern std::mutex logMutex; // held by the file handler around formatting, rotation and writing
