#pragma once
#include "ui/form.h"

// The fight screen: the two fighters' portraits in a frame, their names and an
// energy gauge each. PlayMatch drives everything on it; the window itself only
// centres itself, ends the program when the user closes it, and records "~".
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();

    // The player's portrait (Image1) and the opponent's (Image2).
    ui::Image &playerPortrait() const { return image(QStringLiteral("Image1")); }
    ui::Image &opponentPortrait() const { return image(QStringLiteral("Image2")); }
    // Side 0 is the player, 1 the opponent.
    ui::Label &nameLabel(int side) const { return label(QStringLiteral("Label3"), side); }
    ui::Label &scale(int side) const { return label(QStringLiteral("Label1"), side); }
    ui::Image &marker(int side) const { return image(QStringLiteral("Image3"), side); }

    // For assistive technology only; nothing drawn changes. A screen reader is
    // told every exchange and the result as they show; the fighters' names are
    // those of the name labels.
    // Names the portraits' frame (which has the focus), the portraits and the
    // energy scales after the fighters.
    void tellFighters();
    // Side's energy: its scale reads as a gauge from 0 to 10.
    void tellEnergy(int side, int energy);
    // An exchange in which side `attacker` attacks with move `attack` and the
    // other defends with `defence`; on a hit, the defender has `energyLeft`.
    // Told once a turn, in a few words, when the player's exchange shows: her
    // attack and the player's, each stopped or with the energy left. A
    // knock-out is told by the result.
    void tellExchange(int attacker, int attack, int defence, int energyLeft);
    enum Result { Lost, Won, FinalVictory };
    void tellResult(Result result);
    // The texts told, in the language installed: one side's exchange, a turn
    // of two, and a result.
    static QString exchangeText(int attacker, int attack, bool hits, int energyLeft);
    static QString turnText(const QString &hers, const QString &players);
    static QString resultText(Result result, const QString &player, const QString &opponent);

protected:
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t &Cancel, std::int16_t UnloadMode) override;

private:
    void Picture1_KeyPress(int KeyAscii);

    QString hers_; // her exchange of the turn, told with the player's
};

ui::FormDef form1Definition();
