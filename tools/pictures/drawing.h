#pragma once

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

// Pixel-art drawing: every shape is filled without antialiasing and framed by a one-pixel line
// along its inner edge, so figures stay crisp at 1:1 and use only the colours they are given.
namespace pictures {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;

// The pixels that a set of paths covers (their union).
class Shape {
public:
    explicit Shape(QSize size);
    Shape(QSize size, const QPainterPath &path);
    Shape &add(const QPainterPath &path);
    Shape &remove(const QPainterPath &path);
    bool inside(int x, int y) const;
    // An inside pixel with an outside neighbour to its left, right, top or bottom.
    bool edge(int x, int y) const;
    QSize size() const { return mask.size(); }

private:
    QImage mask;
};

// Fills the shape and draws its edge pixels in `outline`.
void paint(QImage &image, const Shape &shape, QRgb fill, QRgb outline = Black);
// Paints only the pixels of the shape that `part` also covers, with the shape's own edge: a limb
// partly in front of something, without a seam where the part ends.
void paintPart(QImage &image, const Shape &shape, const Shape &part, QRgb fill, QRgb outline = Black);
// Colours the shape's inner pixels (not its edge) that also lie within `region`: shading, patterns.
void paintWithin(QImage &image, const Shape &shape, const QPainterPath &region, QRgb colour);
// A line of the given width (0 = one pixel) without antialiasing.
void stroke(QImage &image, const QPainterPath &path, QRgb colour, qreal width = 0);
void plot(QImage &image, int x, int y, QRgb colour);

// Stamps a small pixel drawing: each character is looked up in `key`; '.' and ' ' leave the pixel
// alone. `mirrored` flips it left to right around its own box.
void stamp(QImage &image, int left, int top, std::initializer_list<const char *> rows,
           const QHash<char, QRgb> &key, bool mirrored = false);

// The convex hull of two circles: a limb segment that tapers from radius ra at a to rb at b.
QPainterPath capsule(QPointF a, qreal ra, QPointF b, qreal rb);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal degrees = 0);
// A closed (or open) smooth curve through the points.
QPainterPath smoothCurve(const QList<QPointF> &points, bool closed = true);
QPainterPath polygon(const QList<QPointF> &points);

QImage enlarged(const QImage &image, int factor);

} // namespace pictures
