#pragma once

namespace game {

// Puts the player (staff row 0) into the ranking after losing at `stage` (0 to 4;
// 0 = all five won): rows stage + 1 to 5 move down one place, the old fifth
// landing in the spill row 6, and row 0 is copied into row stage + 1. Names,
// attack and defence patterns move together; names are not compared, so a name
// already ranked is inserted again. Rows 1 to stage and row 0 are unchanged.
void enterRanking(int stage);

} // namespace game
