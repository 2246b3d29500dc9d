#pragma once
// The code module TOVEK1: the game's procedures over its shared state. All state
// lives in the module variables (core/state.h); procedures take no arguments
// (but the two the design gives one) and pass data only through them.

#include "core/state.h"

#include <QString>
#include <memory>

namespace data {
class FolderLock;
}

namespace ui {
class Form;
}

namespace TOVEK1 {

// The program: demo, ranking read, then games for ever. Never returns; the
// program ends only through the platform's immediate end.
[[noreturn]] void Main();

// Pauses for Seconds while the window system stays responsive.
void WaitSeconds(const double &Seconds);

// Takes the working folder for this game for as long as the result lives. When
// another running game holds it, or a stale lock file stands in the way that the
// game may not remove, tells the player and ends the program. When the folder
// cannot hold a lock (read-only), the game goes on without one. Removes what a
// killed save of the game left, and nothing else.
[[nodiscard]] std::unique_ptr<data::FolderLock> ClaimPlayFolder();

// Ranking file TOVEK.TXT in the working folder. LoadDataFile fills rows 1 to 5
// and the shops. SaveDataFile writes rows 1 to 5; CreateDefaultDataFile sets
// them to the default ranking and writes that. A write that fails asks the
// player to retry; when she gives up, SavePending stays True until a write
// succeeds. LoadDataFile writes a waiting ranking first, and keeps it in memory
// without reading if that fails again.
void LoadDataFile();
void SaveDataFile();
void CreateDefaultDataFile();

// Ends the program at the player's request. A ranking on the screen, or one
// that waits to be written, is written first; if that fails the player is
// asked (Retry writes it; giving up ends without it).
void QuitGame();

// Writes, without asking, a ranking the player has been shown and not yet
// saved (RankingShown), or one that waits after a failed save (SavePending),
// for the desktop ending the game (a logout, the terminal closed, Ctrl+C, the
// window destroyed, the display gone), when nobody may be there to answer.
// Writes nothing otherwise; a write that fails is left as it is.
void SaveWithoutAsking();

// Ends the program at the desktop's request: SaveWithoutAsking, then the
// immediate end. Does not return.
void EndWithoutAsking();

void InputPlayerName();
void EnterPatterns();
void PlayMatch();
void UpdateRanking();

// Centres the window on the display (outer size, twips).
void CenterForm(ui::Form &form);

} // namespace TOVEK1
