#pragma once

#include <QImage>

namespace pictures {

// The fight screen's energy marker, 20 x 20.
QImage heartMarker();
// The heart behind a fighter's name on the match announcement, 100 x 100, pink on white.
QImage announcementHeart();
// The title lettering, 350 x 82, on white (white becomes transparent in the file).
QImage titleLettering();
// The same lettering in Latin letters for the games in Latin script, the same size and brush;
// in Cyrillic letters; and in Hangul and in Chinese characters, drawn from a face of the script.
QImage englishTitleLettering();
QImage russianTitleLettering();
QImage koreanTitleLettering();
QImage chineseTitleLettering();
// The opening demo's mascot: 37 x 37 with the wand upright, 43 x 37 with it held further out.
QImage demoMascot(bool wandOut);
// The opening demo's girl: 42 x 89 standing, 58 x 88 posing with the wand raised.
QImage demoGirl(bool posing);
// Window icons, 32 x 32: alpha 0 marks the transparent surround.
QImage cakeIcon(bool withMonogram);
QImage lineMonogramIcon();
// The cake icon for the desktop at one of the hicolor sizes 16, 22, 24, 32, 48, 64, 128 and 256,
// with a transparent surround. Each is pixel art in the standard colours: the 16 and 22 pixel
// forms are drawn for their size (24 is the 22 form with a one-pixel margin), the others are the
// 24 or 32 pixel form enlarged by a whole factor, pixel for pixel.
QImage desktopIcon(int size);

} // namespace pictures
