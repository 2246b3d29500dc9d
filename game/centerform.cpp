/*
 * Centres a form on the display, and centres it again once the desktop has framed it.
 */
#include "game/tovek1.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace TOVEK1 {

void CenterForm(ui::Form &form) {
    const QPoint place = ui::centredOnTheDisplay(QSize(form.Width(), form.Height()));
    form.setLeft(place.x());
    form.setTop(place.y());
    form.placeAgainWhenFramed([&form] { CenterForm(form); });
}

} // namespace TOVEK1
