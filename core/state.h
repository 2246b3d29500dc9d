#pragma once
// The code module TOVEK1's state: the module variables every procedure shares.
// The procedures that show windows are declared in game/tovek1.h.

#include <QString>
#include <cstdint>

namespace TOVEK1 {

using Integer = std::int16_t;

// Flags are 16-bit integers: True is -1, False is 0.
enum : Integer { False = 0, True = -1 };

// The staff table, rows 0 to 6: row 0 is the current player, rows 1 to 5 the
// ranking (row 1 first place; stage s is fought against row s), row 6 the spill
// row of the ranking shift.
inline QString StaffName[7];
inline QString AttackPattern[7];
inline QString DefencePattern[7];

// Shop of stage s at index s; index 0 stays empty.
inline QString ShopName[6];

inline Integer Stage = 0;         // current stage = ranking row of the opponent; 0 after five wins
inline Integer MatchContinue = 0; // True while the flow's match loop goes on
inline Integer TildeHit = 0;      // True once "~" was typed on the fight screen
inline Integer EntryMode = 0;     // pattern entry: 1 = attack, 0 = defence
inline QString EntryPattern;      // digits entered so far
inline QString EntryDisplay;      // captions entered so far, each followed by "→"
inline Integer SavePending = 0;   // True while rows 1 to 5 wait to be written after a failed save
inline Integer RankingShown = 0; // True while the ranking window shows rows 1 to 5 that ＯＫ！ has not saved

// Puts every module variable back to its program-start value (empty, 0).
void ResetState();

} // namespace TOVEK1
