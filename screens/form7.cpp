#include "screens/form7.h"

ui::FormDef form7Definition() {
    return {.name = QStringLiteral("Form7"),
             .caption = QStringLiteral("ケレヴァン オープニング"),
             .border = ui::Border::FixedSingle,
             .closeBox = false, .minButton = false, .maxButton = false,
             .clientWidth = 5295,
             .clientHeight = 3270};
}

Form7::Form7() : ui::Form(form7Definition()) {}
