#include "screens/form2.h"

ui::FormDef form2Definition() {
    return {.name = QStringLiteral("Form2"),
             .caption = QStringLiteral("Form2"),
             .border = ui::Border::Sizable,
             .closeBox = true,
             .clientWidth = 7185,
             .clientHeight = 2460};
}

Form2::Form2() : ui::Form(form2Definition()) {}
