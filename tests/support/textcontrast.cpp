// Measures how well every text of a game window reads in a grab of it.
//
// Usage: text_contrast FORM IMAGE [SKIP...]
//   FORM   Form1, Form4, Form5, Form6 or Form7: whose controls to measure;
//   IMAGE  the window's grab, the client area at its bottom (a menu bar above);
//   SKIP   controls left out (name, or name(index)).
// For each label and button with a box of its own: the background is the
// box's most frequent colour, the text the pixel farthest from it in
// luminance; pictures over part of the box are left out. Prints each contrast
// ratio; fails when one is under 4.5, or when a box is blank (its text drawn
// in its own background colour).
//   text_contrast - IMAGE NAME  measures the whole image as one box named NAME.

#include "fight/form1.h"
#include "fight/form5.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "ui/controls.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstdio>

namespace {

double luminance(QRgb c) {
    return ui::contrastRatio(QColor::fromRgb(c), Qt::black);
}

// The contrast between the box's dominant colour and the pixel farthest from
// it, leaving out the pictures that lie over part of the box.
double boxContrast(const QImage &image, const QRect &box, const QList<QRect> &leftOut) {
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (std::none_of(leftOut.begin(), leftOut.end(),
                             [&](const QRect &r) { return r.contains(x, y); }))
                ++counts[image.pixel(x, y) & RGB_MASK];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), back = it.key();
    QRgb text = back;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (std::abs(luminance(it.key()) - luminance(back)) > std::abs(luminance(text) - luminance(back)))
            text = it.key();
    return ui::contrastRatio(QColor::fromRgb(back), QColor::fromRgb(text));
}

// Where a picture laid out at `place` is now: near its row, anywhere along it
// (the fight's markers go along their scales). Found where most of its own
// pixels (those not of its surround, the colour of its corner) show.
QRect foundPicture(const QImage &image, const QImage &picture, const QRect &place) {
    const QRgb surround = picture.pixel(0, 0);
    int best = 0;
    QPoint found = place.topLeft();
    for (int y = place.top() - 4; y <= place.top() + 4; ++y)
        for (int x = 0; x + picture.width() <= image.width(); ++x) {
            int same = 0;
            for (int py = 0; py < picture.height(); ++py)
                for (int px = 0; px < picture.width(); ++px) {
                    const QRgb p = picture.pixel(px, py);
                    if (p != surround && image.valid(x + px, y + py) &&
                        (image.pixel(x + px, y + py) & RGB_MASK) == (p & RGB_MASK))
                        ++same;
                }
            if (same > best) best = same, found = QPoint(x, y);
        }
    return QRect(found, picture.size());
}

ui::FormDef definition(const QString &form) {
    if (form == QLatin1String("Form1")) return form1Definition();
    if (form == QLatin1String("Form4")) return form4Definition();
    if (form == QLatin1String("Form5")) return form5Definition();
    if (form == QLatin1String("Form6")) return form6Definition();
    if (form == QLatin1String("Form7")) return form7Definition();
    std::fprintf(stderr, "unknown window %s\n", qPrintable(form));
    std::exit(2);
}

QString nameOf(const ui::ControlDef &c) {
    return c.index >= 0 ? QStringLiteral("%1(%2)").arg(c.name).arg(c.index) : c.name;
}

QRect pixels(const ui::ControlDef &c, int top) {
    return QRect(ui::toPixels(c.left), top + ui::toPixels(c.top), ui::toPixels(c.width),
                 ui::toPixels(c.height));
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: text_contrast FORM IMAGE [SKIP...]\n");
        return 2;
    }
    const QImage image(args[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    QList<std::pair<QString, double>> ratios;
    if (args[0] == QLatin1String("-")) {
        ratios.append({args.value(2), boxContrast(image, image.rect(), {})});
    } else {
        const ui::FormDef def = definition(args[0]);
        const QStringList skip = args.mid(2);
        const int top = image.height() - ui::toPixels(def.clientHeight);
        if (top > 0) // the menu bar
            ratios.append(
                {QStringLiteral("menu bar"), boxContrast(image, QRect(0, 0, image.width(), top), {})});
        QList<QRect> pictures;
        for (const ui::ControlDef &c : def.controls)
            if (c.kind == ui::Kind::Image && c.container.isEmpty()) {
                const QImage picture = QImage(c.picture).convertToFormat(QImage::Format_RGB32);
                pictures.append(c.stretch || picture.isNull() ? pixels(c, top)
                                                              : foundPicture(image, picture, pixels(c, top)));
            }
        for (const ui::ControlDef &c : def.controls) {
            if ((c.kind != ui::Kind::Label && c.kind != ui::Kind::Button) || !c.container.isEmpty() ||
                !c.visible || skip.contains(nameOf(c)))
                continue;
            // Inside the border of a label, inside the bevel of a button.
            const int inset = c.kind == ui::Kind::Button ? 3 : 1;
            const QRect box = pixels(c, top).adjusted(inset, inset, -inset, -inset);
            // A picture under the whole box is its background.
            QList<QRect> over;
            for (const QRect &picture : std::as_const(pictures))
                if (!picture.contains(box)) over.append(picture);
            ratios.append({nameOf(c), boxContrast(image, box, over)});
        }
    }
    bool readable = true;
    for (const auto &[name, ratio] : ratios) {
        const bool reads = ratio >= ui::ReadableContrast;
        std::printf("%s %s %.2f%s\n", qPrintable(args[0]), qPrintable(name), ratio,
                    ratio == 1 ? " blank"
                    : reads    ? ""
                               : " UNREADABLE");
        readable = readable && reads;
    }
    return readable ? 0 : 1;
}
