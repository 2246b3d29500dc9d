#include "game/tovek1.h"

// Stand-in until the name entry lands.
namespace TOVEK1 {
void InputPlayerName() { StaffName[0] = QStringLiteral("Roz"); }
} // namespace TOVEK1
