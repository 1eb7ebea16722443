#pragma once

// A terminal's Ctrl-C, a service manager's stop or a closed session (SIGINT, SIGTERM, SIGHUP)
// ends the program the way closing its window does: the event loop quits, so the facade stops
// the back end, its requests and a running upload before the process goes. Without this the
// signal would end the process at once, whatever it was writing.

class QObject;

namespace QuitSignals {

// Installs the handlers; the event loop of the application quits on the first of those
// signals, and later ones are ignored while the quit runs (SIGKILL still ends it). False
// when the handlers could not be installed (the signals then keep their default effect).
bool install();

// The signal that asked for the quit, 0 while none has.
int received();

} // namespace QuitSignals
