/*
 * Fills ranking rows 1 to 5 and shop names 1 to 5 from fixed values. Saving and creating do
 * nothing, so any change to the ranking stays in memory only.
 */
#include "game/tovek1.h"

// Stand-ins until the ranking file lands.
namespace TOVEK1 {
void LoadDataFile() {
    const char *defaults[5][3] = {{"2120021", "21200210", "Vidovud"},
                                  {"1122", "112200", "Vazov"},
                                  {"102", "120", "Reviv"},
                                  {"10", "1", "Zoze"},
                                  {"12", "112200", "Zovadu"}};
    // Row k takes defaults[k - 1], so the first entry becomes first place. Row 0, the player, and
    // spill row 6 are left untouched.
    for (int k = 1; k <= 5; ++k) {
        AttackPattern[k] = QString::fromLatin1(defaults[k - 1][0]);
        DefencePattern[k] = QString::fromLatin1(defaults[k - 1][1]);
        StaffName[k] = QString::fromLatin1(defaults[k - 1][2]);
    }
    ShopName[5] = QStringLiteral("青葉台");
    ShopName[4] = QStringLiteral("仙川");
    ShopName[3] = QStringLiteral("自由が丘");
    ShopName[2] = QStringLiteral("高輪");
    ShopName[1] = QStringLiteral("渋谷");
}
void SaveDataFile() {}
void CreateDefaultDataFile() {}
} // namespace TOVEK1
