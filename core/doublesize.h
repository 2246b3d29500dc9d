#pragma once
// The size of the game played at double size (--double).

#include <QSize>

namespace game {

// The whole factor by which the game's windows are drawn at double size:
// twice `desktopFactor`, the factor the desktop itself gives the game (1.5 on a
// 150 % desktop), made whole (halves up) so that every picture pixel stays a
// sharp square; but never more than the largest whole factor at which a window
// of client size `largestClient` (at factor 1) with the window manager's
// `frame` (which does not scale) fits `room`, the screen's available area in
// device pixels. At least 1.
int doubleSizeFactor(double desktopFactor, QSize room, QSize largestClient, QSize frame);

} // namespace game
