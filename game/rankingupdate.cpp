#include "core/rankingupdate.h"
#include "game/tovek1.h"
#include "screens/form6.h"
#include "ui/accessible.h"

#include <QCoreApplication>

namespace TOVEK1 {

void UpdateRanking() {
    const auto setMessage = [](const QString &text) {
        ui::form<Form6>().label(QStringLiteral("Label4")).setCaption(text);
    };

    // Stage is where the player lost: she takes the place of the last one she beat.
    if (Stage == 5) {
        setMessage(QCoreApplication::translate(
            "TOVEK1", "おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。"
                      "また、あなたが来るのを待っています。"));
    } else {
        game::enterRanking(Stage);
        setMessage(QCoreApplication::translate("TOVEK1",
                                               "おめでとう。%1。見事ベスト５に入る事が出来ましたね。"
                                               "次は、１位、正社員目指してがんばってくださいね。")
                       .arg(StaffName[0]));
        if (Stage == 0)
            setMessage(QCoreApplication::translate("TOVEK1",
                                                   "%1、よくがんばりましたね。これであなたは立派な正社員。"
                                                   "これからは店の看板娘としてがんばってね。")
                           .arg(StaffName[0]));
    }

    for (int i = 1; i <= 5; ++i)
        ui::form<Form6>().label(QStringLiteral("Label3"), i - 1).setCaption(StaffName[i]);

    // Heard before the five names: where the player stands now.
    ui::setSpokenLead(&ui::form<Form6>(),
                      Stage == 5 ? QCoreApplication::translate("TOVEK1", "%1はランキング外です。").arg(StaffName[0])
                                 : QCoreApplication::translate("TOVEK1", "%1は%2位になりました。")
                                       .arg(StaffName[0])
                                       .arg(int(Stage) + 1));

    // From here the ranking is the player's result, whatever ends the game.
    RankingShown = True;
    ui::form<Form6>().Show();
}

} // namespace TOVEK1
