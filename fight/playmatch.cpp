#include "game/tovek1.h"

// Stand-in until the fight lands: every match is lost at once.
namespace TOVEK1 {
void PlayMatch() { MatchContinue = False; }
} // namespace TOVEK1
