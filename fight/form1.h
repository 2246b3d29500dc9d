#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();
};

ui::FormDef form1Definition();
