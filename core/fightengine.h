#pragma once
// The rules of a match, apart from the windows: how a pattern is read, how the
// positions run through the patterns, who hits whom, and where an energy marker
// stands on its scale. PlayMatch shows what these decide.

#include <QString>

namespace fight {

constexpr int FullEnergy = 10;

// The move at 1-based `position` of `pattern`: "1" is move 1, "2" is move 2, and
// any other character is move 0 — a non-digit, and also a digit 3 to 9, which
// only a hand-edited ranking file can hold and which has no move or picture of
// its own. A position past the end (always so for an empty pattern) is move 0.
int moveAt(const QString &pattern, int position);

// The position after `position` in `pattern`: one further, back to 1 past the
// end. An empty pattern stays at 1.
int nextPosition(const QString &pattern, int position);

// One exchange: the attacker's move against the defender's.
struct Exchange {
    int attack = 0;
    int defence = 0;
    // A defence stops exactly the attack with the same move.
    bool hits() const { return attack != defence; }
};

// The state of one match, afresh for every match: both energies full, all four
// positions at the start of their patterns. Each position runs through its own
// pattern, so patterns of different lengths drift against each other.
class Match {
public:
    Match(const QString &playerAttack, const QString &playerDefence, const QString &opponentAttack,
          const QString &opponentDefence);

    int PlayerEnergy = FullEnergy;
    int OpponentEnergy = FullEnergy;
    int PlayerDefencePos = 1;
    int OpponentAttackPos = 1;
    int PlayerAttackPos = 1;
    int OpponentDefencePos = 1;

    // True while both sides have energy left: another turn is played.
    bool goesOn() const { return PlayerEnergy * OpponentEnergy != 0; }

    // The opponent attacks at the current positions; a hit costs the player one
    // energy. The positions stay until opponentAttackDone().
    Exchange opponentAttacks();
    void opponentAttackDone();

    // The player attacks at the current positions; a hit costs the opponent one
    // energy. Only asked while the player has energy left, so the opponent's
    // energy never falls below 0. The positions stay until playerAttackDone().
    Exchange playerAttacks();
    void playerAttackDone();

    // The hidden key: the opponent is left with 1, even after a blow that
    // brought her to 0, so the match goes on.
    void tildeHit() { OpponentEnergy = 1; }

private:
    QString playerAttack_, playerDefence_, opponentAttack_, opponentDefence_;
};

// Left edge, in twips, of an energy marker standing at `energy` on a scale of
// eleven equal cells (0 to 10): the scale's left plus energy cells, in single
// precision, so energy 10 stands at the start of the cell of "10".
float markerLeft(float scaleLeft, float scaleWidth, int energy);

} // namespace fight
