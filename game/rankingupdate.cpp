#include "game/tovek1.h"
#include "screens/form6.h"

// Stand-in until the ranking update lands.
namespace TOVEK1 {
void UpdateRanking() { ui::form<Form6>().Show(); }
} // namespace TOVEK1
