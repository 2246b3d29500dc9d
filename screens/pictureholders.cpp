/*
 * Builds the Image1 control lists of the two picture-holder windows and reads single pictures back
 * from them by element number. pictureHolderImages lays out two rows of stretched thumbnails, and
 * regularPicture and finalPicture fetch Image1(k) of Form2 and Form3.
 */
#include "screens/pictureholders.h"

#include "screens/form2.h"
#include "screens/form3.h"
#include "ui/screendef.h"

#include <algorithm>

namespace {

constexpr int ThumbWidth = 615, ThumbHeight = 915;
constexpr int Margin = 120, Step = 645;            // across: 9 thumbnails fit the narrower holder
constexpr int PlayerTop = 120, OpponentTop = 1320; // two rows

} // namespace

std::vector<ui::ControlDef> pictureHolderImages(const QString &prefix, const std::vector<int> &player,
                                                const std::vector<int> &withoutPicture) {
    std::vector<ui::ControlDef> images;
    // The column sets the left edge: column 3 sits at 120 + 645 * 3 = 2055 twips. An element
    // listed in withoutPicture gets a null path. Any other element gets a two-digit number, so
    // element 3 with prefix p loads ":/assets/p_03.bmp".
    auto add = [&](int element, int column, int top) {
        const bool empty =
            std::find(withoutPicture.begin(), withoutPicture.end(), element) != withoutPicture.end();
        images.push_back(
            {.kind = ui::Kind::Image,
             .name = QStringLiteral("Image1"),
             .index = element,
             .left = Margin + Step * column,
             .top = top,
             .width = ThumbWidth,
             .height = ThumbHeight,
             .picture =
                 empty
                     ? QString()
                     : QStringLiteral(":/assets/%1_%2.bmp").arg(prefix).arg(element, 2, 10, QLatin1Char('0')),
             .stretch = true});
    };
    for (size_t i = 0; i < player.size(); ++i)
        add(player[i], int(i), PlayerTop);
    for (int element = 10; element <= 18; ++element)
        add(element, element - 10, OpponentTop);
    return images;
}

QImage regularPicture(int k) {
    return ui::form<Form2>().image(QStringLiteral("Image1"), k).picture();
}

QImage finalPicture(int k) {
    return ui::form<Form3>().image(QStringLiteral("Image1"), k).picture();
}
