#pragma once

#include <QImage>

namespace pictures {

enum class Fighter { Player, Opponent };
enum class Uniform { Pink, Orange };

// One fight picture: 118 x 185 on the light grey background. `pose` is the element number of the
// player's picture set (0 to 8); the opponent's pictures are the same poses facing the other way.
QImage fightPicture(Fighter fighter, Uniform uniform, int pose);

} // namespace pictures
