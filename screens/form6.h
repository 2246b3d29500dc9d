#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form6 : public ui::Form {
    Q_OBJECT
public:
    Form6();
};

ui::FormDef form6Definition();
