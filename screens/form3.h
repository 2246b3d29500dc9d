#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form3 : public ui::Form {
    Q_OBJECT
public:
    Form3();
};

ui::FormDef form3Definition();
