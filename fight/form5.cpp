#include "fight/form5.h"

ui::FormDef form5Definition() {
    return {.name = QStringLiteral("Form5"),
             .caption = QStringLiteral("試合開始！"),
             .border = ui::Border::FixedDialog,
             .closeBox = false, .minButton = false, .maxButton = false,
             .clientWidth = 4995,
             .clientHeight = 2940};
}

Form5::Form5() : ui::Form(form5Definition()) {}
