/*
 * Applies the match rules: it reads a move from a pattern, moves each position on with
 * wrap-around, and scores the two half-turns of a turn. Each attack method scores at the current
 * positions, and its matching Done() method then moves both of those positions on.
 */
#include "core/fightengine.h"

namespace fight {

int moveAt(const QString &pattern, int position) {
    if (position < 1 || position > pattern.size()) return 0;
    const QChar c = pattern.at(position - 1);
    if (c == u'1') return 1;
    if (c == u'2') return 2;
    return 0;
}

int nextPosition(const QString &pattern, int position) {
    ++position;
    // Wraps only once past the end: in "12" position 2 goes to 3, which becomes 1; an empty
    // pattern gives 1 every time.
    if (pattern.size() < position) position = 1;
    return position;
}

Match::Match(const QString &playerAttack, const QString &playerDefence, const QString &opponentAttack,
             const QString &opponentDefence)
    : playerAttack_(playerAttack), playerDefence_(playerDefence), opponentAttack_(opponentAttack),
      opponentDefence_(opponentDefence) {}

Exchange Match::opponentAttacks() {
    Exchange e;
    e.defence = moveAt(playerDefence_, PlayerDefencePos);
    e.attack = moveAt(opponentAttack_, OpponentAttackPos);
    // The hit is scored at once, but the positions only move on when the caller calls
    // opponentAttackDone().
    if (e.hits()) --PlayerEnergy;
    return e;
}

void Match::opponentAttackDone() {
    PlayerDefencePos = nextPosition(playerDefence_, PlayerDefencePos);
    OpponentAttackPos = nextPosition(opponentAttack_, OpponentAttackPos);
}

Exchange Match::playerAttacks() {
    Exchange e;
    e.attack = moveAt(playerAttack_, PlayerAttackPos);
    e.defence = moveAt(opponentDefence_, OpponentDefencePos);
    // Same scoring, mirrored: the opponent's defence pattern answers the player's attack.
    if (e.hits()) --OpponentEnergy;
    return e;
}

void Match::playerAttackDone() {
    PlayerAttackPos = nextPosition(playerAttack_, PlayerAttackPos);
    OpponentDefencePos = nextPosition(opponentDefence_, OpponentDefencePos);
}

float markerLeft(float scaleLeft, float scaleWidth, int energy) {
    // With a scale 1100 twips wide each cell is 100, so energy 10 stands at left plus 1000, one
    // cell short of the right end.
    const float cell = scaleWidth / 11.0f;
    return scaleLeft + float(energy) * cell;
}

int twipsToPixels(float twips) {
    // Fifteen twips per pixel, rounded to nearest: 22 twips give 1.47, so 1 pixel, and 23 give
    // 1.53, so 2.
    return int(std::lround(twips / 15.0f));
}

} // namespace fight
