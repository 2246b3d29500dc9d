#include "game/tovek1.h"
#include "screens/form4.h"

// Stand-in until the pattern entry lands.
namespace TOVEK1 {
void EnterPatterns() {
    AttackPattern[0] = QStringLiteral("0");
    DefencePattern[0] = QStringLiteral("0");
    ui::unload<Form4>();
}
} // namespace TOVEK1
