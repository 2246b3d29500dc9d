#include "screens/form3.h"

ui::FormDef form3Definition() {
    return {.name = QStringLiteral("Form3"),
             .caption = QStringLiteral("Form3"),
             .border = ui::Border::Sizable,
             .closeBox = true,
             .clientWidth = 5955,
             .clientHeight = 2340};
}

Form3::Form3() : ui::Form(form3Definition()) {}
