#pragma once

namespace game {

// One edge of a centred window: the single-precision difference of display and
// window size made an integer (nearest, ties to even), then halved with the
// remainder dropped (toward zero). 15360 and 4860 give 5250; a difference of
// 5251 gives 2625, one of -301 gives -150.
int centredEdge(float displayTwips, float windowTwips);

} // namespace game
