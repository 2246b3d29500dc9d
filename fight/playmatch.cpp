/*
 * Plays one match between the player and the staff member of the current Stage. It fills the
 * announcement window and shows it for three seconds. It then runs turns on the fight window until
 * fight::Match ends. In each turn the opponent attacks and then the player does, and the code
 * changes the portraits, moves the energy markers and tells a screen reader. A loss clears
 * MatchContinue; a win lowers Stage by one, and beating the last opponent plays a closing pose.
 */
#include "core/fightengine.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/pictureholders.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Picture numbers within a set. A defend or attack base plus the move, 0 to 2, gives the picture;
// for example, OpponentAttacks + 2 = 15. FinalVictory's 1 has meaning only in the final set,
// because in the regular set 1 is PlayerDefends + 1.
enum Element {
    PlayerDefends = 0, // + move
    PlayerAttacks = 3, // + move
    PlayerWins = 6,
    PlayerLoses = 7,
    PlayerIsHit = 8,
    OpponentDefends = 10, // + move
    OpponentAttacks = 13, // + move
    OpponentWins = 16,
    OpponentLoses = 17,
    OpponentIsHit = 18,
    FinalVictory = 1, // final-stage set only
};

// Energy markers: side 0 is the player, 1 the opponent.
void placeMarker(int side, int energy) {
    const Form1 &f = ui::form<Form1>();
    const ui::Label &scale = f.scale(side);
    // The marker's left comes from the scale's left, its width and the energy, rounded to a whole
    // unit.
    const float left = fight::markerLeft(float(scale.Left()), float(scale.Width()), energy);
    f.marker(side).setLeft(int(std::lround(left)));
    f.marker(side).setTop(scale.Top());
    ui::form<Form1>().tellEnergy(side, energy);
}

} // namespace

namespace TOVEK1 {

void PlayMatch() {
    // Stage 1 is the last opponent, drawn from the final picture set. The player's pictures come
    // from the regular set except in the closing pose.
    const bool FinalStage = Stage == 1;
    const auto opponentPicture = [FinalStage](int element) {
        return FinalStage ? finalPicture(element) : regularPicture(element);
    };

    ui::form<Form5>().nameLabel(0).setCaption(StaffName[0]);
    ui::form<Form5>().nameLabel(1).setCaption(StaffName[Stage]);
    ui::form<Form5>().stageLabel().setCaption(
        QCoreApplication::translate("TOVEK1", "Stage：%1店").arg(ShopName[Stage]));
    ui::form<Form5>().tellMatch();
    ui::form<Form5>().Show();

    ui::form<Form1>().setCaption(
        QCoreApplication::translate("TOVEK1", "%1 VS %2").arg(StaffName[0], StaffName[Stage]));
    WaitSeconds(3);
    ui::unload<Form5>();
    ui::form<Form1>().Show();

    // Pattern row 0 holds the player's patterns, and row Stage holds the opponent's.
    fight::Match match(AttackPattern[0], DefencePattern[0], AttackPattern[Stage], DefencePattern[Stage]);
    placeMarker(0, match.PlayerEnergy);
    placeMarker(1, match.OpponentEnergy);
    ui::form<Form1>().nameLabel(0).setCaption(StaffName[0]);
    ui::form<Form1>().nameLabel(1).setCaption(StaffName[Stage]);
    ui::form<Form1>().tellFighters();

    while (match.goesOn()) {
        const fight::Exchange incoming = match.opponentAttacks();
        ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerDefends + incoming.defence));
        ui::form<Form1>().opponentPortrait().setPicture(opponentPicture(OpponentAttacks + incoming.attack));
        // A hit replaces the defending picture, so only the hit shows.
        if (incoming.hits()) ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerIsHit));
        ui::form<Form1>().tellExchange(1, incoming.attack, incoming.defence, match.PlayerEnergy);
        // These two seconds and the one second after the player's exchange make a three-second
        // turn.
        WaitSeconds(2);
        match.opponentAttackDone();
        placeMarker(0, match.PlayerEnergy);

        // A player knocked out by this turn's attack makes no reply.
        if (match.PlayerEnergy > 0) {
            const fight::Exchange outgoing = match.playerAttacks();
            ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerAttacks + outgoing.attack));
            ui::form<Form1>().opponentPortrait().setPicture(
                opponentPicture(OpponentDefends + outgoing.defence));
            if (outgoing.hits())
                ui::form<Form1>().opponentPortrait().setPicture(opponentPicture(OpponentIsHit));
            ui::form<Form1>().tellExchange(0, outgoing.attack, outgoing.defence, match.OpponentEnergy);
            WaitSeconds(1);
            match.playerAttackDone();
            placeMarker(1, match.OpponentEnergy);
        }

        if (TildeHit) {
            match.tildeHit();
            TildeHit = False;
        }
    }

    if (match.PlayerEnergy == 0) {
        ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerLoses));
        ui::form<Form1>().opponentPortrait().setPicture(opponentPicture(OpponentWins));
        ui::form<Form1>().tellResult(Form1::Lost);
        MatchContinue = False;
        return;
    }

    ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerWins));
    ui::form<Form1>().opponentPortrait().setPicture(opponentPicture(OpponentLoses));
    // Stage counts down toward the first place. From 3, a win leaves 2 and returns with
    // MatchContinue untouched; from 1, it leaves 0, the final victory.
    Stage = Stage - 1;
    ui::form<Form1>().tellResult(Stage >= 1 ? Form1::Won : Form1::FinalVictory);
    if (Stage >= 1) return;

    // The first place is beaten: the player poses in turn as winner and as the
    // new full-time employee.
    MatchContinue = False;
    // Three rounds of one second in each pose, then the final pose held for three seconds.
    for (int i = 0; i < 3; ++i) {
        WaitSeconds(1);
        ui::form<Form1>().playerPortrait().setPicture(finalPicture(FinalVictory));
        WaitSeconds(1);
        ui::form<Form1>().playerPortrait().setPicture(regularPicture(PlayerWins));
    }
    ui::form<Form1>().playerPortrait().setPicture(finalPicture(FinalVictory));
    WaitSeconds(3);
}

} // namespace TOVEK1
