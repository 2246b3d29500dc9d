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

QPoint windowPlace(QSize display, QRect area, QSize window) {
    if (window.width() > area.width() || window.height() > area.height()) return area.topLeft();
    return {centredEdge(float(display.width()), float(window.width())),
            centredEdge(float(display.height()), float(window.height()))};
}

} // namespace game

namespace TOVEK1 {

void CenterForm(ui::Form &form) {
    const QPoint place =
        game::windowPlace(ui::platform().displaySizeTwips(), ui::platform().availableAreaTwips(),
                          QSize(form.Width(), form.Height()));
    form.setLeft(place.x());
    form.setTop(place.y());
    form.placeAgainWhenFramed([&form] { CenterForm(form); });
}

} // namespace TOVEK1
