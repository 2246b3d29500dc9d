#pragma once
// Windows destroyed from outside the game.

#include <functional>

namespace ui {

// From now on, calls `whenDestroyed` (once, from the event loop) when the X
// server reports one of the game's top-level windows destroyed by another
// program (xdotool windowclose, say). Such a window never comes back, and a
// game left without its window could only be killed, holding its folder.
void watchForDestroyedWindows(std::function<void()> whenDestroyed);

} // namespace ui
