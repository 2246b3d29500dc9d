#pragma once
#include <QString>

namespace ui {

// Full-width to half-width conversion for the Japanese locale: full-width Latin
// letters, digits and punctuation become ASCII, the ideographic space a space,
// full-width katakana half-width katakana (voiced ones as base + mark). Hiragana,
// kanji and narrow characters are left as they are.
QString narrowFullWidth(const QString &text);

} // namespace ui
