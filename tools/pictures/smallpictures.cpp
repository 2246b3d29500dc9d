#include "smallpictures.h"

#include "bitmapfiles.h"
#include "drawing.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <type_traits>

namespace pictures {

namespace {

// The classic heart: two lobes meeting in a point, filling `box`.
QPainterPath heartPath(QRectF box) {
    const qreal w = box.width(), h = box.height();
    auto p = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    QPainterPath path;
    path.moveTo(p(0.5, 0.24));
    path.cubicTo(p(0.5, 0.06), p(0.28, -0.02), p(0.13, 0.05));
    path.cubicTo(p(-0.04, 0.13), p(-0.02, 0.42), p(0.12, 0.58));
    path.cubicTo(p(0.25, 0.73), p(0.42, 0.86), p(0.5, 1.0));
    path.cubicTo(p(0.58, 0.86), p(0.75, 0.73), p(0.88, 0.58));
    path.cubicTo(p(1.02, 0.42), p(1.04, 0.13), p(0.87, 0.05));
    path.cubicTo(p(0.72, -0.02), p(0.5, 0.06), p(0.5, 0.24));
    path.closeSubpath();
    return path;
}

constexpr int Supersample = 4;
constexpr qreal Boldness = 1.3;

// A brush stroke through smoothly joined points, in a glyph's 100 x 100 box; the brush swells
// from `start` to `middle` and tapers to `end` (radii in box units).
struct Stroke {
    QList<QPointF> points;
    qreal start, middle, end;
};
using Glyph = QList<Stroke>;

Glyph katakanaKe() {
    return {{{{40, 6}, {30, 28}, {8, 54}}, 5, 7, 3},
            {{{22, 32}, {60, 30}, {94, 30}}, 6, 7, 5},
            {{{68, 32}, {62, 64}, {30, 98}}, 7, 7, 2}};
}

Glyph katakanaRe() {
    return {{{{22, 6}, {22, 50}, {26, 86}, {60, 70}, {94, 34}}, 7, 8, 2}};
}

Glyph katakanaVu() {
    return {{{{50, 2}, {51, 18}}, 6, 6, 4},
            {{{14, 24}, {16, 48}}, 6, 6, 4},
            {{{16, 26}, {60, 25}, {82, 26}, {80, 52}, {62, 80}, {38, 98}}, 6, 7, 2},
            {{{86, 0}, {92, 14}}, 4, 4, 3},
            {{{100, -2}, {106, 12}}, 4, 4, 3}};
}

Glyph katakanaSmallA() {
    return {{{{8, 22}, {60, 20}, {88, 20}, {80, 38}, {66, 48}}, 7, 8, 3},
            {{{50, 36}, {48, 64}, {22, 98}}, 8, 8, 3}};
}

Glyph katakanaN() {
    return {{{{10, 16}, {24, 26}, {32, 38}}, 7, 7, 5}, {{{12, 92}, {46, 80}, {76, 52}, {94, 22}}, 7, 8, 2}};
}

// Adds a glyph to `shape` at `origin` (pixels), `height` pixels tall, slanted like quick
// handwriting and turned by `degrees`; `grow` thickens every stroke (pixels), for a halo.
void letter(Shape &shape, const Glyph &glyph, QPointF origin, qreal height, qreal degrees, qreal grow = 0) {
    QTransform place;
    place.scale(Supersample, Supersample);
    place.translate(origin.x() + height / 2, origin.y() + height / 2);
    place.rotate(degrees);
    place.shear(-0.18, 0);
    place.scale(height / 100, height / 100);
    place.translate(-50, -50);
    const qreal unitsPerPixel = 100 / height;
    for (const Stroke &stroke : glyph) {
        const QPainterPath centre = smoothCurve(stroke.points, false);
        const int steps = 48;
        QPointF previous = place.map(centre.pointAtPercent(0));
        qreal previousRadius = stroke.start;
        for (int i = 1; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            const qreal radius = t < 0.5 ? stroke.start + (stroke.middle - stroke.start) * t * 2
                                         : stroke.middle + (stroke.end - stroke.middle) * (t - 0.5) * 2;
            const QPointF point = place.map(centre.pointAtPercent(t));
            const qreal scale = Supersample * height / 100 * Boldness;
            shape.add(capsule(previous, (previousRadius + grow * unitsPerPixel / Boldness) * scale, point,
                              (radius + grow * unitsPerPixel / Boldness) * scale));
            previous = point;
            previousRadius = radius;
        }
    }
}

// How much of pixel (x, y) a supersampled shape covers, 0 to 16.
int coverage(const Shape &shape, int x, int y) {
    int count = 0;
    for (int dy = 0; dy < Supersample; ++dy)
        for (int dx = 0; dx < Supersample; ++dx)
            count += shape.inside(x * Supersample + dx, y * Supersample + dy);
    return count;
}

QRgb mixed(QRgb from, QRgb to, int sixteenths) {
    auto channel = [&](int a, int b) { return (a * (16 - sixteenths) + b * sixteenths + 8) / 16; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// The 16 standard colours by letter, for pixel drawings: K black, m maroon, g green, o olive,
// N navy, P purple, t teal, S silver, G grey, R red, L lime, Y yellow, B blue, F fuchsia,
// A aqua, W white.
QHash<char, QRgb> standardKey() {
    const char letters[] = "KmgoNPtSGRLYBFAW";
    QHash<char, QRgb> key;
    for (int i = 0; i < 16; ++i)
        key.insert(letters[i], standardColours()[i]);
    return key;
}

QRgb colour(char letter) {
    return standardKey().value(letter);
}

} // namespace

QImage heartMarker() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(White);
    const Shape heart(image.size(), heartPath(QRectF(1, 2, 18, 17)));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (heart.edge(x, y))
                image.setPixel(x, y, qRgb(0x99, 0x00, 0x33));
            else if (heart.inside(x, y))
                image.setPixel(x, y, ((x / 2 + y / 2) % 2) ? qRgb(0xff, 0x00, 0xff) : qRgb(0xff, 0x00, 0x00));
    return image;
}

QImage announcementHeart() {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(White);
    const Shape heart(image.size(), heartPath(QRectF(1, 3, 98, 96)));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (heart.inside(x, y)) image.setPixel(x, y, qRgb(0xff, 0x6a, 0xc9));
    return image;
}

namespace {

// One letter of the title: where its box sits (pixels), how tall it is and how far it turns.
struct Lettering {
    Glyph glyph;
    QPointF origin;
    qreal height, degrees;
};

// Latin letters in the brush of the katakana, for the English title; the small letters fill
// their box at x-height.
Glyph latinK() {
    return {{{{34, 4}, {31, 50}, {28, 96}}, 7, 8, 4},
            {{{84, 4}, {58, 32}, {33, 56}}, 5, 7, 3},
            {{{46, 44}, {66, 72}, {92, 98}}, 7, 7, 2}};
}

Glyph latinSmallE() {
    return {
        {{{12, 54}, {54, 52}, {88, 44}, {80, 16}, {50, 4}, {20, 20}, {10, 56}, {26, 90}, {58, 98}, {90, 80}},
         6,
         8,
         2}};
}

Glyph latinSmallL() {
    return {{{{58, 2}, {50, 46}, {46, 84}, {58, 98}, {76, 88}}, 7, 8, 2}};
}

Glyph latinSmallV() {
    return {{{{6, 6}, {26, 54}, {44, 96}, {70, 48}, {96, 2}}, 6, 8, 3}};
}

Glyph latinSmallA() {
    return {{{{80, 26}, {56, 6}, {24, 20}, {10, 60}, {28, 94}, {58, 88}, {78, 58}}, 6, 8, 5},
            {{{82, 6}, {78, 58}, {84, 94}, {98, 88}}, 7, 7, 2}};
}

Glyph latinSmallN() {
    return {{{{16, 4}, {14, 50}, {12, 98}}, 7, 8, 4},
            {{{16, 40}, {40, 8}, {72, 6}, {84, 36}, {82, 72}, {88, 98}}, 6, 8, 2}};
}

// Cyrillic small letters in the same brush, for the Russian title (К, е and а are the Latin ones).
Glyph cyrillicSmallEl() {
    return {{{{4, 96}, {22, 82}, {30, 44}, {32, 6}}, 6, 7, 3}, {{{32, 6}, {82, 6}}, 6, 7, 5},
            {{{82, 4}, {80, 52}, {80, 98}}, 7, 8, 3}};
}

Glyph cyrillicSmallVe() {
    return {{{{18, 4}, {16, 52}, {16, 98}}, 7, 8, 4},
            {{{18, 6}, {66, 6}, {78, 26}, {60, 46}, {18, 50}}, 6, 7, 4},
            {{{18, 50}, {74, 52}, {88, 76}, {70, 96}, {16, 98}}, 6, 7, 3}};
}

Glyph cyrillicSmallEn() {
    return {{{{18, 4}, {16, 52}, {14, 98}}, 7, 8, 4},
            {{{82, 4}, {80, 52}, {80, 98}}, 7, 8, 4},
            {{{16, 50}, {50, 50}, {80, 48}}, 6, 7, 5}};
}

// Where the brush has no letters of its own (Hangul, Chinese characters): the
// letter's outline in a face of its script, at `origin`, `height` pixels tall,
// slanted and turned as the brush letters are; `grow` widens it for a halo.
struct FaceLettering {
    QString text, family;
    QPointF origin;
    qreal height, degrees;
};

void letter(Shape &shape, const FaceLettering &l, qreal grow = 0) {
    QFont font(l.family);
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath outline;
    outline.addText(0, 0, font, l.text);
    const QRectF box = outline.boundingRect();
    QTransform place;
    place.scale(Supersample, Supersample);
    place.translate(l.origin.x() + l.height * box.width() / box.height() / 2, l.origin.y() + l.height / 2);
    place.rotate(l.degrees);
    place.shear(-0.18, 0);
    place.scale(l.height / box.height(), l.height / box.height());
    place.translate(-box.center().x(), -box.center().y());
    QPainterPath placed = place.map(outline);
    if (grow > 0) {
        QPainterPathStroker halo;
        halo.setWidth(2 * grow * Supersample);
        halo.setJoinStyle(Qt::RoundJoin);
        placed = placed.united(halo.createStroke(placed));
    }
    shape.add(placed);
}

// The title in two overlapping lines on white: the upper line in red strokes shading into pink,
// the lower one in dark blue strokes with a white halo that cuts into the upper line.
template <class Letter>
QImage titleLettering(const QList<Letter> &upperLine, const QList<Letter> &lowerLine) {
    const QSize size(350, 82);
    const QSize fine = size * Supersample;
    Shape upper(fine), lower(fine), halo(fine);
    const auto draw = [](Shape &shape, const Letter &l, qreal grow) {
        if constexpr (std::is_same_v<Letter, Lettering>)
            letter(shape, l.glyph, l.origin, l.height, l.degrees, grow);
        else
            letter(shape, l, grow);
    };
    for (const Letter &l : upperLine)
        draw(upper, l, 0);
    for (const Letter &l : lowerLine) {
        draw(lower, l, 0);
        draw(halo, l, 2.5);
    }

    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    const QColor navy(0x00, 0x00, 0x99);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int blue = coverage(lower, x, y);
            if (blue > 0) {
                image.setPixel(x, y, mixed(White, navy.rgb(), blue));
            } else if (coverage(halo, x, y) == 0) {
                // Red at the top of the upper line, shading into pink at its foot.
                const int step = std::clamp((y - 10) * 12 / 56, 0, 11);
                const QRgb shade = qRgb(0xff, step * 0x66 / 11, step * 0xcc / 11);
                image.setPixel(x, y, mixed(White, shade, coverage(upper, x, y)));
            }
        }
    return image;
}

} // namespace

QImage titleLettering() {
    // ケレ above, ヴァン below and to the right, the lines overlapping where レ sweeps up into ヴ.
    return titleLettering(QList<Lettering>{{katakanaKe(), {6, 2}, 72, -4}, {katakanaRe(), {80, 0}, 72, 3}},
                          QList<Lettering>{{katakanaVu(), {140, 18}, 62, -3},
                           {katakanaSmallA(), {208, 36}, 46, 4},
                           {katakanaN(), {260, 18}, 62, -2}});
}

QImage russianTitleLettering() {
    // Келе above, ван below, as the Latin lines lie.
    return titleLettering(QList<Lettering>{{latinK(), {4, 4}, 70, -4},
                                           {latinSmallE(), {58, 32}, 42, 2},
                                           {cyrillicSmallEl(), {90, 32}, 42, 3},
                                           {latinSmallE(), {132, 30}, 42, -2}},
                          QList<Lettering>{{cyrillicSmallVe(), {176, 30}, 46, -3},
                                           {latinSmallA(), {222, 28}, 50, 4},
                                           {cyrillicSmallEn(), {276, 30}, 46, -2}});
}

QImage koreanTitleLettering() {
    // 켈레 above, 반 below and to the right.
    const QString face = QStringLiteral("NanumGothic");
    return titleLettering(QList<FaceLettering>{{QStringLiteral("켈"), face, {10, 4}, 62, -4},
                                               {QStringLiteral("레"), face, {84, 2}, 62, 3}},
                          QList<FaceLettering>{{QStringLiteral("반"), face, {190, 18}, 60, -3}});
}

QImage chineseTitleLettering() {
    // 克勒 above, 凡 below and to the right: the same characters in both scripts.
    const QString face = QStringLiteral("WenQuanYi Micro Hei");
    return titleLettering(QList<FaceLettering>{{QStringLiteral("克"), face, {10, 4}, 62, -4},
                                               {QStringLiteral("勒"), face, {84, 2}, 62, 3}},
                          QList<FaceLettering>{{QStringLiteral("凡"), face, {190, 18}, 60, -3}});
}

QImage englishTitleLettering() {
    // Kele above, van below and to the right, as the katakana lines lie.
    return titleLettering(QList<Lettering>{{latinK(), {4, 4}, 70, -4},
                           {latinSmallE(), {58, 32}, 42, 2},
                           {latinSmallL(), {88, 2}, 70, 3},
                           {latinSmallE(), {132, 30}, 42, -2}},
                          QList<Lettering>{{latinSmallV(), {172, 26}, 52, -3},
                           {latinSmallA(), {222, 28}, 50, 4},
                           {latinSmallN(), {276, 26}, 52, -2}});
}

QImage demoMascot(bool wandOut) {
    QImage image(wandOut ? 43 : 37, 37, QImage::Format_RGB32);
    image.fill(Black);
    const QSize size = image.size();
    const QHash<char, QRgb> key = standardKey();
    for (QPoint at : {QPoint(2, 3), QPoint(1, 20), QPoint(wandOut ? 40 : 34, 30)})
        stamp(image, at.x(), at.y(), {".W.", "WWW", ".W."}, key);
    for (QPoint at : {QPoint(13, 1), QPoint(5, 12), QPoint(25, 6)})
        stamp(image, at.x(), at.y(), {"S"}, key);
    stamp(image, 8, 5, {"..W..", "..W..", "WWWWW", "..W..", "..W.."}, key);

    // The wand stands at its right side; in the second frame the paw holds it further out.
    const int wandX = wandOut ? 37 : 31;
    for (int y = 9; y < 32; ++y)
        for (int x = wandX; x < wandX + 2; ++x)
            image.setPixel(x, y, colour(x == wandX || (y - 10) % 3 ? 'A' : 't'));
    stamp(image, wandX - 2, 2, {"...Y...", "..YYY..", "YYYWYYY", ".YYYYY.", "..YYY..", ".YY.YY.", ".Y...Y."},
          key);

    Shape feet(size);
    feet.add(ellipse({10, 33.5}, 4, 2.5));
    feet.add(ellipse({22, 33.5}, 4, 2.5));
    paint(image, feet, colour('F'), colour('P'));
    Shape body(size);
    body.add(ellipse({16, 23}, 12.5, 10));
    body.add(polygon({{6, 19}, {7, 10}, {13, 15}}));
    body.add(polygon({{26, 19}, {25, 10}, {19, 15}}));
    paint(image, body, White, colour('S'));
    paintWithin(image, body, ellipse({21, 28}, 7, 4), colour('S'));
    stamp(image, 8, 11, {"F", "F"}, key);
    stamp(image, 24, 11, {"F", "F"}, key);
    // The paw that holds the wand.
    Shape paw(size);
    paw.add(capsule({26, 24}, 2.5, {wandX - 1.0, 22}, 2.5));
    paint(image, paw, White, colour('S'));
    stamp(image, wandX, 20, {"AA", "AA", "AA"}, key);

    const auto eye = {".KKKK.", "KgLLgK", "KWWKLK", "KWKKLK", "KLKKLK", "KgLLgK", ".KKKK."};
    stamp(image, 7, 17, eye, key);
    stamp(image, 17, 17, eye, key);
    stamp(image, 14, 26, {"RRRR", ".RR."}, key);
    stamp(image, 5, 25, {"FF"}, key);
    stamp(image, 25, 25, {"FF"}, key);
    return image;
}

QImage demoGirl(bool posing) {
    QImage image(posing ? 58 : 42, posing ? 88 : 89, QImage::Format_RGB32);
    image.fill(Black);
    const QSize size = image.size();
    const QHash<char, QRgb> key = standardKey();
    const qreal x0 = 21; // the middle of her body
    const qreal y0 = posing ? 2 : 3;
    auto at = [&](qreal x, qreal y) { return QPointF(x0 + x, y0 + y); };
    const QRgb skin = White, line = colour('G');

    // Long hair falling behind her back.
    Shape hair(size, smoothCurve({at(-11, 12), at(-8, 3), at(0, 0), at(8, 3), at(11, 12), at(12, 30),
                                  at(14, 48), at(8, 46), at(0, 34), at(-8, 46), at(-14, 48), at(-12, 30)}));
    paint(image, hair, colour('F'), colour('P'));
    paintWithin(image, hair, polygon({at(-14, 30), at(-9, 30), at(-9, 50), at(-14, 50)}), colour('P'));

    // Legs and shoes; the posing girl lifts her left foot behind her.
    const QPointF rightFoot = at(4, 81);
    const QPointF leftKnee = posing ? at(-6, 70) : at(-4, 71);
    const QPointF leftFoot = posing ? at(-12, 73) : at(-4, 81);
    Shape legs(size);
    legs.add(capsule(at(4, 60), 3, rightFoot, 2));
    legs.add(capsule(at(-4, 60), 3, leftKnee, 2.5));
    legs.add(capsule(leftKnee, 2.5, leftFoot, 2));
    paint(image, legs, skin, line);
    Shape shoes(size);
    shoes.add(ellipse(rightFoot + QPointF(1, 1), 3, 2));
    shoes.add(ellipse(leftFoot + (posing ? QPointF(-2, 1) : QPointF(1, 1)), 3, 2, posing ? 45 : 0));
    paint(image, shoes, colour('R'), colour('m'));

    // Red and black plaid skirt.
    Shape skirt(size, smoothCurve({at(-7, 47), at(7, 47), at(11, 56), at(12, 63), at(0, 64), at(-12, 63),
                                   at(-11, 56)}));
    paint(image, skirt, colour('R'), colour('m'));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (skirt.inside(x, y) && !skirt.edge(x, y)) {
                const bool across = (y - int(y0)) % 4 == 1, down = (x - int(x0)) % 4 == 0;
                if (across || down) image.setPixel(x, y, across && down ? Black : colour('m'));
            }

    // Arms: standing she holds the wand low across her body; posing she raises it high.
    const QPointF rightHand = posing ? at(20, 12) : at(9, 50);
    const QPointF rightElbow = posing ? at(17, 23) : at(12, 42);
    const QPointF leftHand = posing ? at(-18, 38) : at(-5, 52);
    const QPointF leftElbow = posing ? at(-13, 33) : at(-10, 42);
    Shape arms(size);
    arms.add(capsule(at(8, 30), 2.5, rightElbow, 2));
    arms.add(capsule(rightElbow, 2, rightHand, 2));
    arms.add(capsule(at(-8, 30), 2.5, leftElbow, 2));
    arms.add(capsule(leftElbow, 2, leftHand, 2));
    paint(image, arms, skin, line);

    // White sailor top with a blue collar stripe and a red bow.
    Shape top(size, smoothCurve({at(-4, 26), at(4, 26), at(9, 29), at(8, 40), at(7, 48), at(-7, 48),
                                 at(-8, 40), at(-9, 29)}));
    paint(image, top, White, line);
    Shape collar(size, polygon({at(-9, 28), at(-3, 27), at(0, 34), at(3, 27), at(9, 28), at(8, 33), at(0, 39),
                                at(-8, 33)}));
    paint(image, collar, White, colour('B'));
    Shape bow(size);
    bow.add(polygon({at(0, 36), at(-4, 33), at(-4, 39)}));
    bow.add(polygon({at(0, 36), at(4, 33), at(4, 39)}));
    bow.add(polygon({at(-1, 36), at(-3, 43), at(0, 41), at(3, 43), at(1, 36)}));
    paint(image, bow, colour('R'), colour('m'));

    // The wand: cyan with a yellow star.
    const QPointF wandEnd = posing ? at(28, 1) : at(-14, 64);
    QPainterPath wand;
    wand.moveTo(posing ? at(17, 18) : at(13, 46));
    wand.lineTo(wandEnd);
    stroke(image, wand, colour('A'), 2);
    stamp(image, int(wandEnd.x()) - 2, int(wandEnd.y()) - 2, {"..Y..", ".YYY.", "YYWYY", ".YYY.", ".Y.Y."},
          key);
    Shape hands(size);
    hands.add(ellipse(rightHand, 2.5, 2.5));
    hands.add(ellipse(leftHand, 2.5, 2.5));
    paint(image, hands, skin, line);

    // Head: face, fringe, eyes and the green ribbon.
    Shape neck(size, capsule(at(0, 20), 2, at(0, 27), 2));
    paint(image, neck, skin, line);
    Shape face(size,
               smoothCurve({at(-8, 10), at(8, 10), at(8, 18), at(4, 23), at(0, 24), at(-4, 23), at(-8, 18)}));
    paint(image, face, skin, line);
    Shape fringe(size,
                 polygon({at(-10, 18), at(-10, 7), at(-5, 1), at(5, 1), at(10, 7), at(10, 18), at(8, 11),
                          at(5, 14), at(3, 9), at(0, 13), at(-3, 9), at(-5, 14), at(-8, 11)}));
    paint(image, fringe, colour('F'), colour('P'));
    stamp(image, int(x0) - 5, int(y0) + 6, {"W..", ".W."}, key);
    const auto eye = {"KKK", "BWB", "BBB", ".B."};
    stamp(image, int(x0) - 6, int(y0) + 14, eye, key);
    stamp(image, int(x0) + 3, int(y0) + 14, eye, key);
    stamp(image, int(x0) - 1, int(y0) + 21, {"RR"}, key);
    stamp(image, int(x0) - 7, int(y0) + 19, {"F"}, key);
    stamp(image, int(x0) + 6, int(y0) + 19, {"F"}, key);
    Shape ribbon(size);
    ribbon.add(polygon({at(0, 2), at(-7, -2), at(-8, 5)}));
    ribbon.add(polygon({at(0, 2), at(7, -2), at(8, 5)}));
    paint(image, ribbon, colour('L'), colour('g'));
    plot(image, int(x0), int(y0 + 2), colour('g'));
    return image;
}

QImage cakeIcon(bool withMonogram) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(0);
    // A wedge of shortcake from the side: the cut face shows its layers, the top face narrows to the tip.
    stamp(image, 0, 0, {"................................", "................................",
                        "......................g..g......", ".....................gLggLg.....",
                        "....................KKLLLLKK....", "...................KRWRFRFRFK...",
                        "..................KRWRFRFRFRFK..", "..................KFRFRFRFRFRK..",
                        "..................KRFRFRFRFRFK..", "...................KRFRFRFRFK...",
                        "....................KRFRFRFK..K.", ".....................KRFRFKKKKK.",
                        "......................KRKKWWWSK.", "..................KKKKWWWWWWWSK.",
                        ".............KKKKKWWWWWWWWWWWSK.", ".........KKKKWWWWWWWWWWWWWWWWSK.",
                        ".....KKKKWWWWWWWWWWWWWWWWWWWWSK.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
                        ".KFFFFFFFFFFFFFFFFFFFFFFFFFFFFK.", ".KFFFFFFFFFFFFFFFFFFFFFFFFFFFFK.",
                        ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.",
                        ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.", ".KFFRFFFFRFFFFRFFFFRFFFFRFFFFFK.",
                        ".KFFFRFFFFRFFFFRFFFFRFFFFRFFFFK.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.",
                        ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWSK.",
                        ".KWSWSWSWSWSWSWSWSWSWSWSWSWSWSK.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
                        "................................", "................................"},
          standardKey());
    if (withMonogram)
        stamp(image, 1, 1, {"R..R.R...R", "R.R..R...R", "RR...R...R", "R.R...R.R.", "R..R...R.."},
              standardKey());
    return image;
}

QImage lineMonogramIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(White);
    // K in green and V in blue, in thin strokes, with magenta swashes around them.
    QPainterPath k;
    k.moveTo(8, 5);
    k.lineTo(8, 25);
    k.moveTo(17, 5);
    k.lineTo(9, 15);
    k.lineTo(18, 25);
    stroke(image, k, colour('g'));
    QPainterPath v;
    v.moveTo(16, 7);
    v.lineTo(21, 25);
    v.lineTo(27, 5);
    stroke(image, v, colour('B'));
    stroke(image, smoothCurve({{3, 28}, {10, 26}, {18, 28}, {25, 27}, {29, 24}}, false), colour('F'));
    stroke(image, smoothCurve({{8, 5}, {5, 3}, {3, 5}, {5, 7}, {8, 5}, {13, 3}}, false), colour('F'));
    stroke(image, smoothCurve({{27, 5}, {29, 3}, {30, 6}, {28, 8}}, false), colour('F'));
    return image;
}

namespace {

// The cake icon drawn again for small sizes, where halving the 32 pixel art would lose the
// strawberry: the same slice, layers and berry with fewer, bolder pixels.
QImage smallCake(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(0);
    // clang-format off
    if (size == 16)
        stamp(image, 0, 0, {
            "..........gLg...",
            ".........KKLKK..",
            "........KRWRFRK.",
            "........KFRFRFK.",
            "........KRFRFRK.",
            ".........KFRFK.K",
            "..........KRKKKK",
            "........KKKWWWSK",
            "....KKKKWWWWWWSK",
            "..KKWWWWWWWWWWSK",
            "KKKKKKKKKKKKKKKK",
            "KFFFFFFFFFFFFFFK",
            "KWWWWWWWWWWWWWSK",
            "KFRFFFRFFFRFFFFK",
            "KWWWWWWWWWWWWWSK",
            "KKKKKKKKKKKKKKKK",
        }, standardKey());
    else
        stamp(image, 0, 0, {
            "......................",
            "..............gLgLg...",
            ".............KKLLLKK..",
            "............KRWRFRFRK.",
            "............KFRFRFRFK.",
            "............KRFRFRFRK.",
            ".............KRFRFRK.K",
            "..............KRFRKKKK",
            "...............KRKWWSK",
            "..........KKKKKWWWWWSK",
            ".....KKKKKWWWWWWWWWWSK",
            "..KKKWWWWWWWWWWWWWWWSK",
            "KKKKKKKKKKKKKKKKKKKKKK",
            "KFFFFFFFFFFFFFFFFFFFFK",
            "KFFFFFFFFFFFFFFFFFFFFK",
            "KWWWWWWWWWWWWWWWWWWWSK",
            "KWWWWWWWWWWWWWWWWWWWSK",
            "KFFRFFFRFFFRFFFRFFFFFK",
            "KFFFRFFFRFFFRFFFRFFFFK",
            "KWWWWWWWWWWWWWWWWWWWSK",
            "KKKKKKKKKKKKKKKKKKKKKK",
            "......................",
        }, standardKey());
    // clang-format on
    return image;
}

// The picture in the middle of a transparent square.
QImage centred(const QImage &art, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(0);
    const int left = (size - art.width()) / 2, top = (size - art.height()) / 2;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            image.setPixel(left + x, top + y, art.pixel(x, y));
    return image;
}

} // namespace

QImage desktopIcon(int size) {
    switch (size) {
    case 16:
    case 22:
        return smallCake(size);
    case 24:
        return centred(smallCake(22), 24);
    case 48:
        return enlarged(desktopIcon(24), 2);
    case 32:
    case 64:
    case 128:
    case 256:
        return enlarged(cakeIcon(false), size / 32);
    }
    qFatal("no desktop icon of %d pixels", size);
}

} // namespace pictures
