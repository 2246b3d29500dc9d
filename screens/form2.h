#pragma once
#include "ui/form.h"

// The regular picture set of the fight: Image1(0..8) the player, Image1(10..18)
// the opponent (poses by element number). Never shown; loaded hidden by the
// first reading of one of its pictures.
class Form2 : public ui::Form {
    Q_OBJECT
public:
    Form2();
};

ui::FormDef form2Definition();
