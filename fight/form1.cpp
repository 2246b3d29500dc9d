#include "fight/form1.h"

ui::FormDef form1Definition() {
    return {.name = QStringLiteral("Form1"),
             .caption = QStringLiteral("Form1"),
             .border = ui::Border::FixedSingle,
             .closeBox = true,
             .clientWidth = 4095,
             .clientHeight = 4335};
}

Form1::Form1() : ui::Form(form1Definition()) {}
