#include "startupglobals.h"

bool showTimestamps = false;
bool opengl = false;
bool forceMobile = false;
bool logToFile = false;
