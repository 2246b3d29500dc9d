#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Demoform : public ui::Form {
    Q_OBJECT
public:
    Demoform();
};

ui::FormDef demoformDefinition();
