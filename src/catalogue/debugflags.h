#pragma once

// Debug switches set once by the program's entry (or a test host) from the command line,
// before the back end starts; only read afterwards.
extern bool verboseDebug; // debug and info messages reach the log only with this
extern bool serialDebug;  // frame and link traces
extern bool webDebug;     // request traces of the web services
