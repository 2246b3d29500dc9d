/*
 * Defines Form2 as a sizable window whose only controls are the picture holders that
 * pictureHolderImages makes for the regular set, with player elements 0 to 8.
 */
#include "screens/form2.h"

#include "screens/pictureholders.h"

ui::FormDef form2Definition() {
    return {.name = QStringLiteral("Form2"),
            .caption = QStringLiteral("Form2"),
            .border = ui::Border::Sizable,
            .back = ui::SysWindowBackground,
            .clientWidth = 7185,
            .clientHeight = 2460,
            .controls = pictureHolderImages(QStringLiteral("regular"), {0, 1, 2, 3, 4, 5, 6, 7, 8}, {})};
}

Form2::Form2() : ui::Form(form2Definition()) {}
