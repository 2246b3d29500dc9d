#include "core/playername.h"
#include "game/tovek1.h"
#include "ui/platform.h"

#include <QCoreApplication>

namespace TOVEK1 {

void InputPlayerName() {
    StaffName[0] = ui::platform().inputBox(
        QCoreApplication::translate("TOVEK1",
                                    "名前を入力してください。できれば半角のアルファベットで入力しましょう。"
                                    "あと、あなたは女の子である事を忘れないでください。"),
        QCoreApplication::translate("TOVEK1", "名前入力"));
    // The exact text decides: a lone ideographic space is a name, and narrows to a space.
    if (StaffName[0].isEmpty()) StaffName[0] = QStringLiteral("Roz");
    StaffName[0] = game::storableName(ui::platform().toNarrow(game::mendLookAlikes(StaffName[0])));
    // Mending can leave nothing (a lone combining accent): no message may greet an empty name.
    if (StaffName[0].isEmpty()) StaffName[0] = QStringLiteral("Roz");
}

} // namespace TOVEK1
