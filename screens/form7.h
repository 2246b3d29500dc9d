#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form7 : public ui::Form {
    Q_OBJECT
public:
    Form7();
};

ui::FormDef form7Definition();
