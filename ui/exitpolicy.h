#pragma once
// How the process ends when something calls exit(): Qt does when the display
// goes away, and returning from main is one too.

#include <functional>

namespace ui {

// Adds `step` to what runs before the process ends by exit() from the thread
// that makes the first call (the main thread). The steps run once, in the order
// they were added, before any static object is destroyed and before any other
// exit handler; then the process ends with exit()'s status, without the
// libraries' own teardown (the sound library's closes its server connection
// under its own event thread). In a build with LeakSanitizer the leak check
// runs between the two, as it would at a normal end. A step must not wait for
// the player: nobody may be there to answer.
void beforeExit(std::function<void()> step);

} // namespace ui
