#include "screens/form6.h"

ui::FormDef form6Definition() {
    return {.name = QStringLiteral("Form6"),
             .caption = QStringLiteral("ケレヴァン ランキング"),
             .border = ui::Border::FixedSingle,
             .closeBox = false, .minButton = false, .maxButton = false,
             .clientWidth = 3795,
             .clientHeight = 4350};
}

Form6::Form6() : ui::Form(form6Definition()) {}
