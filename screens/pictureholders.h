#pragma once
// The fight's two picture sets by element number. Reading a picture loads its
// holder window (hidden) the first time; the holder keeps the picture.

#include <QImage>
#include <QString>
#include <vector>

namespace ui {
struct ControlDef;
}

// Element k of the regular set (Form2 Image1(k)): k = 0..8 or 10..18.
QImage regularPicture(int k);

// Element k of the final-stage set (Form3 Image1(k)): k = 0, 1 or 10..18; element
// 0 holds no picture (a null image).
QImage finalPicture(int k);

// The thumbnails of one holder: Image1 elements `player` on the upper row and
// 10..18 below, each 615 x 915 twips, stretched, with the picture
// ":/assets/<prefix>_NN.bmp" unless listed in `withoutPicture`.
std::vector<ui::ControlDef> pictureHolderImages(const QString &prefix, const std::vector<int> &player,
                                                const std::vector<int> &withoutPicture);
