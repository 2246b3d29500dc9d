#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form2 : public ui::Form {
    Q_OBJECT
public:
    Form2();
};

ui::FormDef form2Definition();
