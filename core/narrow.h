#pragma once
#include <QString>

namespace ui {

// Full-width to half-width conversion for the Japanese locale: full-width Latin
// letters, digits and punctuation become ASCII, the ideographic space a space,
// full-width katakana half-width katakana (voiced ones as base + mark, the
// spacing marks ゛ and ゜ too). Hiragana, kanji and narrow characters are left as
// they are. Where the half-width form does not exist in code page 932 the
// character keeps its full-width form, except the yen sign ￥, which becomes the
// backslash (byte 0x5C, drawn as a yen by Japanese fonts).
QString narrowFullWidth(const QString &text);

} // namespace ui
