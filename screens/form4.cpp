#include "screens/form4.h"

ui::FormDef form4Definition() {
    return {.name = QStringLiteral("Form4"),
             .caption = QStringLiteral("パターン入力"),
             .border = ui::Border::FixedSingle,
             .closeBox = false, .minButton = false, .maxButton = false,
             .clientWidth = 4740,
             .clientHeight = 3735};
}

Form4::Form4() : ui::Form(form4Definition()) {}
