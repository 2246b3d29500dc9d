#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace game {

// One edge of a centred window: the single-precision difference of display and
// window size made an integer (nearest, ties to even), then halved with the
// remainder dropped (toward zero). 15360 and 4860 give 5250; a difference of
// 5251 gives 2625, one of -301 gives -150.
int centredEdge(float displayTwips, float windowTwips);

// Where the outer top-left corner of a window of outer size `window` goes, all
// in twips: centred on `display` by centredEdge(), unless the window is larger
// than `area`, the part of the display windows may cover, either way; then at
// the area's top-left corner, so that its title bar stays within reach.
QPoint windowPlace(QSize display, QRect area, QSize window);

} // namespace game
