#include "screens/demoform.h"

ui::FormDef demoformDefinition() {
    return {.name = QStringLiteral("Demoform"),
             .caption = QStringLiteral("Demo"),
             .border = ui::Border::None,
             .closeBox = false, .minButton = false, .maxButton = false,
             .clientWidth = 3765,
             .clientHeight = 1380};
}

Demoform::Demoform() : ui::Form(demoformDefinition()) {}
