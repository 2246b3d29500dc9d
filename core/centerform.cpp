#include "core/centerform.h"

#include <cmath>

namespace game {

int centredEdge(float displayTwips, float windowTwips) {
    const float difference = displayTwips - windowTwips;
    const long whole = std::lrint(difference); // default rounding: ties to even
    return int(whole / 2);                     // C++ division truncates toward zero
}

QPoint windowPlace(QSize display, QRect area, QSize window) {
    if (window.width() > area.width() || window.height() > area.height()) return area.topLeft();
    return {centredEdge(float(display.width()), float(window.width())),
            centredEdge(float(display.height()), float(window.height()))};
}

} // namespace game
