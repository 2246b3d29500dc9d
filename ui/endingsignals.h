#pragma once
// The signals by which the desktop or a terminal ends a program: SIGTERM (a
// logout or shutdown), SIGHUP (the terminal closed) and SIGINT (Ctrl+C).

#include <functional>

namespace ui {

// From now on SIGTERM, SIGHUP and SIGINT no longer end the process at once:
// `whenAsked(signal)` runs on the main thread from the event loop (any one,
// a modal box's included), never inside the signal handler. A second such
// signal that arrives before the first was handled ends the process at once,
// as without this. Needs the application object.
void routeEndingSignals(std::function<void(int)> whenAsked);

// Ends the process as `signal` ends it by default, so that whoever started it
// (a shell, a session manager) sees why. Does not return.
[[noreturn]] void endBySignal(int signal);

} // namespace ui
