#pragma once
#include <QString>

namespace game {

// The typed name with what other systems' input methods would have given in
// place of look-alikes, before it is narrowed: 〜 ～ and − － (which then narrow to
// ~ and -), ‖ ∥, ¬ ￢, ¢ ￠, £ ￡, — ―, ¥ \. A combining sound mark joins the kana
// before it (カ + U+3099 gives ガ), or becomes the spacing mark ゛ or ゜ where no
// voiced form exists, so no sound is lost.
QString mendLookAlikes(const QString &typed);

// The narrowed name as the ranking file can carry it, so that the name the player
// sees is exactly the one saved and loaded back:
// - a double quote (the file's field quote) becomes an apostrophe;
// - a letter with an accent the code page lacks loses the accent (é e);
//   a combining mark it lacks is dropped;
// - any other character it lacks, and every control character, becomes "?".
// Names made of characters the code page holds, but for the quote, stay unchanged.
QString storableName(const QString &narrowed);

} // namespace game
