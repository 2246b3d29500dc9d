#pragma once
// The opening demo: a borderless black panel in which a small figure turns into
// a girl and back while the maker's word mark is drawn stroke by stroke, with
// music. It runs 24 ticks of 200 ms, then stops its timer and hides itself; the
// flow waits for that. No key or click ends it early.

#include "game/tovek1.h"
#include "ui/form.h"

class Demoform : public ui::Form {
    Q_OBJECT
public:
    Demoform();

    // Ticks of Timer1 counted so far: 0 at load, 24 once the demo has hidden itself.
    TOVEK1::Integer DemoStep = 0;
    // True once a modifier key was pressed: the music is silenced and not started.
    TOVEK1::Integer MusicStopped = TOVEK1::False;

protected:
    // Centres the panel by its own reckoning, hides the year and the word mark,
    // puts the figure's first frame at Top 800 and starts the 200 ms timer.
    void Form_Load() override;
    // Shift, Ctrl or Alt, held or pressed alone, silences the music; other keys are ignored.
    void Form_KeyDown(int KeyCode, int Shift) override;

private:
    void Timer1_Timer();
};

ui::FormDef demoformDefinition();
