#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "ui/form.h"

#include "core/playfolder.h"

namespace TOVEK1 {

void Main() {
    // Before anything shows: a second start on the same folder plays no demo.
    const auto playFolder = ClaimPlayFolder();

    TildeHit = False;
    // The desktop's Quit (Alt+F4, a dock's or taskbar's) ends the game on every
    // screen, as the fight window's close box does.
    ui::onQuitRequest([] { QuitGame(); });

    ui::showAndWait<Demoform>();

    LoadDataFile();

    for (;;) {
        ui::showAndWait<Form7>();

        InputPlayerName();

        ui::form<Form4>().Show();
        EnterPatterns();

        Stage = 5;
        MatchContinue = True;

        ui::form<Form5>();

        while (MatchContinue) {
            PlayMatch();
            WaitSeconds(2);
            ui::unload<Form1>();
        }

        UpdateRanking();

        ui::waitWhileVisible<Form6>();
        ui::unload<Form6>();
    }
}

} // namespace TOVEK1
