#pragma once
#include <QString>

namespace game {

// The narrowed name as the ranking file can carry it, so that the name the player
// sees is exactly the one saved and loaded back:
// - a double quote (the file's field quote) becomes an apostrophe;
// - look-alikes code page 932 lacks take its forms (〜 ～, − －, ‖ ∥, ¬ ￢, ¢ ￠,
//   £ ￡, — ―, ¥ \);
// - a letter with an accent the code page lacks loses the accent (é e);
//   a combining mark it lacks is dropped;
// - any other character it lacks, and every control character, becomes "?".
// Names made of characters the code page holds, but for the quote, stay unchanged.
QString storableName(const QString &narrowed);

} // namespace game
