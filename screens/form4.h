#pragma once
#include "ui/form.h"

// Stand-in until the window's own issue lands: its frame only.
class Form4 : public ui::Form {
    Q_OBJECT
public:
    Form4();
};

ui::FormDef form4Definition();
