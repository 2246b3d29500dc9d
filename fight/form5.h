#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form5 : public ui::Form {
    Q_OBJECT
public:
    Form5();
};

ui::FormDef form5Definition();
