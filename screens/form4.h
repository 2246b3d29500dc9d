#pragma once
// The pattern entry window. The player composes a pattern of up to 20 moves with
// the three move buttons; EnterPatterns labels the prompt and the buttons for
// each phase and reads EntryPattern once the confirm button has unloaded it.

#include "ui/form.h"

class Form4 : public ui::Form {
    Q_OBJECT
public:
    Form4();

protected:
    // Centres the window and opens it with no move picture.
    void Form_Load() override;

private:
    // Adds move Index (0 to 2): its digit to EntryPattern, its caption and "→" to
    // EntryDisplay, the chain twice and "……" to Label2, and its picture to Image1
    // (regular picture 3 x EntryMode + Index, named by the caption). The 20th move
    // disables the move buttons. Announces the move and the count (and, near the
    // end, how many more fit).
    void Command1_Click(int Index);
    // Confirm: an empty pattern becomes "0", then the window unloads; the next
    // window announces the whole pattern.
    void Command2_Click();
    // Clear: empties the pattern and the display and enables the move buttons
    // again; the picture of the last move stays. Announces that it cleared.
    void Command3_Click();
    // For assistive technology only: `pattern` (the pattern so far), its count
    // and its moves' names, names the display, whose name the window's
    // description holds.
    void tellPattern(const QString &pattern);
    // The names of the moves of `pattern`, joined for reading.
    QString movesOf(const QString &pattern) const;
};

ui::FormDef form4Definition();
