#include "game/centerform.h"

#include "game/tovek1.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <cmath>

namespace game {

int centredEdge(float displayTwips, float windowTwips) {
    const float difference = displayTwips - windowTwips;
    const long whole = std::lrint(difference); // default rounding: ties to even
    return int(whole / 2);                     // C++ division truncates toward zero
}

} // namespace game

namespace TOVEK1 {

void CenterForm(ui::Form &form) {
    const QSize display = ui::platform().displaySizeTwips();
    form.setLeft(game::centredEdge(float(display.width()), float(form.Width())));
    form.setTop(game::centredEdge(float(display.height()), float(form.Height())));
    form.placeAgainWhenFramed([&form] { CenterForm(form); });
}

} // namespace TOVEK1
