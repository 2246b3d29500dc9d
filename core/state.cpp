/*
 * Resets the shared TOVEK1 state: all seven staff rows including spill row 6, the shop names, and
 * each flag and entry field.
 */
#include "core/state.h"

namespace TOVEK1 {

void ResetState() {
    for (int i = 0; i <= 6; ++i) {
        StaffName[i].clear();
        AttackPattern[i].clear();
        DefencePattern[i].clear();
    }
    for (QString &shop : ShopName)
        shop.clear();
    Stage = 0;
    MatchContinue = False;
    TildeHit = False;
    EntryMode = 0;
    EntryPattern.clear();
    EntryDisplay.clear();
    SavePending = False;
    RankingShown = False;
}

} // namespace TOVEK1
