/*
 * Moves rows of the staff table shared in TOVEK1's module state, in place; it returns nothing.
 */
#include "core/rankingupdate.h"

#include "core/state.h"

namespace game {

void enterRanking(int stage) {
    using namespace TOVEK1;
    // The loop runs bottom up so that each row is copied before it is overwritten. With stage 4,
    // only row 5 moves to 6.
    for (int i = 5; i >= stage + 1; --i) {
        AttackPattern[i + 1] = AttackPattern[i];
        DefencePattern[i + 1] = DefencePattern[i];
        StaffName[i + 1] = StaffName[i];
    }
    AttackPattern[stage + 1] = AttackPattern[0];
    DefencePattern[stage + 1] = DefencePattern[0];
    StaffName[stage + 1] = StaffName[0];
}

} // namespace game
