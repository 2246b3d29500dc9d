#pragma once
#include "ui/form.h"

// The final-stage picture set: Image1(1) the player after the final win,
// Image1(10..18) the opponent; Image1(0) is an empty placeholder. Never shown;
// loaded hidden by the first reading of one of its pictures.
class Form3 : public ui::Form {
    Q_OBJECT
public:
    Form3();
};

ui::FormDef form3Definition();
