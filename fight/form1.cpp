/*
 * Builds the fight window and gives it a spoken form for screen readers. form1Definition lays out
 * a frame holding the two portraits, plus each side's name, energy scale and marker. PlayMatch
 * sets the names and calls tellFighters once. Each turn it calls tellExchange for the opponent's
 * exchange, then for the player's, and calls tellEnergy through every marker move; tellResult ends
 * the match. hers_ carries the opponent's text from the first of the two calls to the second.
 */
#include "fight/form1.h"

#include "core/fightengine.h"
#include "game/tovek1.h"
#include "ui/accessible.h"
#include "ui/platform.h"

namespace {

// Translated where the window is built: the translation is installed after this is made.
const char *const Scale = QT_TRANSLATE_NOOP("Form1", "０１２３４５６７８９10");

// The attacks by digit, shortened for speech: a turn's two announcements are
// heard in full within its three seconds.
const char *const SpokenAttacks[] = {QT_TRANSLATE_NOOP("Form1", "パイ"), QT_TRANSLATE_NOOP("Form1", "コーヒー"),
                                     QT_TRANSLATE_NOOP("Form1", "ひざ")};

} // namespace

// Side 0's rows sit above side 1's: name at 3120 against 3720, scale at 3360 against 3960, marker
// at 3330 against 3930. The header's accessors pick these rows by index. The markers' tops last
// only until placeMarker moves each marker to its scale's top. Both portraits name Picture1 as
// their container.
ui::FormDef form1Definition() {
    using namespace ui;
    const FontDef gothic{.face = QStringLiteral("ＭＳ ゴシック"), .points = 12};
    const QString scale = Form1::tr(Scale);
    const Colour red = rgb(255, 0, 0);
    return {
        .name = QStringLiteral("Form1"),
        .caption = QStringLiteral("Form1"),
        .border = Border::FixedSingle,
        .closeBox = true,
        .minButton = false,
        .maxButton = false,
        .back = rgb(255, 255, 255),
        .fore = rgb(255, 255, 255),
        .icon = QStringLiteral(":/assets/cake.ico"),
        .clientWidth = 4095,
        .clientHeight = 4335,
        .left = 2580,
        .top = 855,
        .controls =
            {
                {.kind = Kind::PictureBox,
                 .name = QStringLiteral("Picture1"),
                 .left = 120,
                 .top = 60,
                 .width = 3855,
                 .height = 2955,
                 .back = rgb(208, 208, 208),
                 .tabIndex = 0},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image2"),
                 .container = QStringLiteral("Picture1"),
                 .left = 1920,
                 .top = 60,
                 .width = 1770,
                 .height = 2775},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image1"),
                 .container = QStringLiteral("Picture1"),
                 .left = 120,
                 .top = 60,
                 .width = 1770,
                 .height = 2775},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label2"),
                 .index = 0,
                 .left = 240,
                 .top = 3600,
                 .width = 735,
                 .height = 255,
                 .caption = Form1::tr("Energy"),
                 .back = SysWindowBackground,
                 .fore = SysWindowText,
                 .font = FontDef{.face = QStringLiteral("ＭＳ Ｐゴシック"), .points = 11.25}},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label1"),
                 .index = 1,
                 .left = 1200,
                 .top = 3960,
                 .width = 2655,
                 .height = 255,
                 .caption = scale,
                 .fore = SysWindowText,
                 .transparent = true,
                 .font = gothic},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label1"),
                 .index = 0,
                 .left = 1200,
                 .top = 3360,
                 .width = 2655,
                 .height = 255,
                 .caption = scale,
                 .fore = SysWindowText,
                 .transparent = true,
                 .font = gothic},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image3"),
                 .index = 1,
                 .left = 3600,
                 .top = 3930,
                 .width = 300,
                 .height = 300,
                 .picture = QStringLiteral(":/assets/heart_marker.bmp")},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image3"),
                 .index = 0,
                 .left = 3600,
                 .top = 3330,
                 .width = 300,
                 .height = 300,
                 .picture = QStringLiteral(":/assets/heart_marker.bmp")},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label3"),
                 .index = 0,
                 .left = 1200,
                 .top = 3120,
                 .width = 1455,
                 .height = 255,
                 .caption = QStringLiteral("Label3"),
                 .back = SysWindowBackground,
                 .fore = red},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label3"),
                 .index = 1,
                 .left = 1200,
                 .top = 3720,
                 .width = 1455,
                 .height = 255,
                 .caption = QStringLiteral("Label3"),
                 .back = SysWindowBackground,
                 .fore = red},
            },
    };
}

// Only the frame gets the key hook, and it is the control holding the focus, so keys typed during
// a match land here.
Form1::Form1() : ui::Form(form1Definition()) {
    pictureBox(QStringLiteral("Picture1")).onKeyPress = [this](int KeyAscii) { Picture1_KeyPress(KeyAscii); };
}

void Form1::Form_Load() {
    TOVEK1::CenterForm(*this);
}

void Form1::Form_QueryUnload(std::int16_t &Cancel, std::int16_t UnloadMode) {
    (void)Cancel;
    // Closed by anything but the game itself: the whole program ends, mid-match.
    if (UnloadMode != ui::FormCode) TOVEK1::QuitGame();
}

void Form1::Picture1_KeyPress(int KeyAscii) {
    // Only sets the shared flag. PlayMatch acts on it once the current turn is over and then
    // clears it, so several presses within one turn count once.
    if (KeyAscii == u'~') TOVEK1::TildeHit = TOVEK1::True;
}

void Form1::tellFighters() {
    // The opponent is named first because the opponent attacks first in every turn. The captions
    // are read now, so the name labels must already be set, as PlayMatch does just before this
    // call.
    pictureBox(QStringLiteral("Picture1")).setAccessibleName(tr("試合の様子"));
    pictureBox(QStringLiteral("Picture1"))
        .setAccessibleDescription(tr("試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。")
                                      .arg(nameLabel(1).caption(), nameLabel(0).caption()));
    for (int side = 0; side < 2; ++side)
        scale(side).setAccessibleName(tr("%1のエネルギー").arg(nameLabel(side).caption()));
    playerPortrait().setAccessibleName(nameLabel(0).caption());
    opponentPortrait().setAccessibleName(nameLabel(1).caption());
}

void Form1::tellEnergy(int side, int energy) {
    // Only the spoken gauge changes here; placeMarker moves the drawn marker.
    scale(side).setGauge({energy, 0, fight::FullEnergy});
}

QString Form1::exchangeText(int attacker, int attack, bool hits, int energyLeft) {
    // attack indexes SpokenAttacks, so it must be 0, 1 or 2. A stopped attack reads as the move
    // and a guard, with no energy. A hit from side 1 gives the player's energy left; a hit from
    // side 0 gives the opponent's, worded as the opponent's. For example, attacker 0, attack 2, a
    // hit and energyLeft 4 give the third move's word, then the opponent's-remaining text with 4.
    const QString move = tr(SpokenAttacks[attack]);
    // Her attack comes first in every turn and hits the player; the player's hits her.
    if (!hits) return tr("%1、ガード").arg(move);
    return attacker == 1 ? tr("%1、残り%2").arg(move).arg(energyLeft) : tr("%1、相手残り%2").arg(move).arg(energyLeft);
}

QString Form1::turnText(const QString &hers, const QString &players) {
    // The opponent's text comes first, the order in which the two exchanges happen.
    return tr("%1。%2。").arg(hers, players);
}

QString Form1::resultText(Result result, const QString &player, const QString &opponent) {
    // Lost names the opponent as the winner; Won and FinalVictory name the player, the last with
    // an extra sentence. A value outside the enum ends in an empty text.
    switch (result) {
    case Lost:
        return tr("%1の勝ち。").arg(opponent);
    case Won:
        return tr("%1の勝ち！").arg(player);
    case FinalVictory:
        return tr("%1の勝ち！ ついに正社員！").arg(player);
    }
    return {};
}

void Form1::tellExchange(int attacker, int attack, int defence, int energyLeft) {
    const bool hits = fight::Exchange{attack, defence}.hits();
    // The hit is worked out from the two moves by fight::Exchange, as the match itself does. When
    // the player is knocked out, PlayMatch skips the player's exchange, so the kept opponent text
    // is never spoken and the result follows alone.
    const QString told = exchangeText(attacker, attack, hits, energyLeft);
    // A screen reader cuts a notification short when the next one comes: one a
    // turn, when the turn is complete, has the whole turn to be heard. A
    // knock-out is told by the result that follows, which the previous turn's
    // text must not be cut for.
    if (attacker == 1)
        hers_ = told;
    else if (!(hits && energyLeft == 0))
        ui::announce(this, turnText(hers_, told));
}

void Form1::tellResult(Result result) {
    // The names are read from the labels at the time of the call: nameLabel(0) is the player,
    // nameLabel(1) the opponent.
    ui::announce(this, resultText(result, nameLabel(0).caption(), nameLabel(1).caption()));
}
