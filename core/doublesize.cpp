/*
 * Works out the whole scale factor for double-size play.
 */
#include "core/doublesize.h"

#include <algorithm>
#include <cmath>

namespace game {

int doubleSizeFactor(double desktopFactor, QSize room, QSize largestClient, QSize frame) {
    // Rounding halves up, a desktop factor of 1.25 gives 2.5 and then 3; the loop below then steps
    // down until the window fits.
    int factor = int(std::floor(2 * desktopFactor + 0.5));
    while (factor > 1 && (factor * largestClient.width() + frame.width() > room.width() ||
                          factor * largestClient.height() + frame.height() > room.height()))
        --factor;
    return std::max(factor, 1);
}

} // namespace game
