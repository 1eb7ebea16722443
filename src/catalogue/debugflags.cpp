/*
 * Defines the global debug switches, which start switched off.
 */
#include "debugflags.h"

bool verboseDebug = false;
bool serialDebug = false;
bool webDebug = false;
