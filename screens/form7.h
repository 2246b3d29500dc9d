#pragma once
// The title screen, shown at the start of every game: Start goes on to the game,
// End ends the program, and the File menu can put the default ranking back.

#include "ui/form.h"

class Form7 : public ui::Form {
    Q_OBJECT
public:
    Form7();

protected:
    // Centres the window.
    void Form_Load() override;

private:
    // Unloads the window, which lets the flow go on to the name entry.
    void Command1_Click();
    // Ends the program at once, saving nothing.
    void Command2_Click();
    // After confirmation (No is the default) rewrites TOVEK.TXT with the default
    // ranking; in either case reads the file again.
    void DatafileMenu_Click();
    void EndMenu_Click();
};

ui::FormDef form7Definition();
