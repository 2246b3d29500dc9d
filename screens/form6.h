#pragma once
// The ranking window that ends every game: the five ranked names and a message
// about the player's result. UpdateRanking fills and shows it; its OK button is
// the one place where the ranking is saved.

#include "ui/form.h"

class Form6 : public ui::Form {
    Q_OBJECT
public:
    Form6();

protected:
    // Centres the window.
    void Form_Load() override;

private:
    // Saves the ranking to TOVEK.TXT, then unloads the window.
    void Command1_Click();
};

ui::FormDef form6Definition();
