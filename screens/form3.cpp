/*
 * Defines Form3 like Form2, but with pictureHolderImages for the final set, player elements 0 and
 * 1, and a third list holding 0.
 */
#include "screens/form3.h"

#include "screens/pictureholders.h"

ui::FormDef form3Definition() {
    return {.name = QStringLiteral("Form3"),
            .caption = QStringLiteral("Form3"),
            .border = ui::Border::Sizable,
            .back = ui::SysWindowBackground,
            .clientWidth = 5955,
            .clientHeight = 2340,
            .controls = pictureHolderImages(QStringLiteral("final"), {0, 1}, {0})};
}

Form3::Form3() : ui::Form(form3Definition()) {}
