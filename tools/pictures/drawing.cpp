/*
 * Provides the pixel-art toolkit. A Shape is a greyscale mask into which paths are rasterised
 * without antialiasing. The paint functions walk every image pixel and ask the shape two things:
 * whether the pixel is inside, and whether one of its four neighbours lies outside, which decides
 * between fill and outline colour. capsule, ellipse, smoothCurve and polygon only build geometry;
 * nothing reaches an image until it goes through a Shape, stroke, plot or stamp. The paint loops
 * take coordinates from the image and look them up in the mask, so a shape's size should match the
 * image it paints.
 */
#include "drawing.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pictures {

// Starts all black, so nothing is inside until add() draws a path.
Shape::Shape(QSize size) : mask(size, QImage::Format_Grayscale8) {
    mask.fill(0);
}

Shape::Shape(QSize size, const QPainterPath &path) : Shape(size) {
    add(path);
}

// Only the fill is drawn, with no pen, so the path's interior is covered without a stroke widening
// it. remove() is identical but paints black, carving the path back out.
Shape &Shape::add(const QPainterPath &path) {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    return *this;
}

Shape &Shape::remove(const QPainterPath &path) {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    return *this;
}

// With antialiasing off the mask holds only 0 or 255, and the 127 threshold separates them. Points
// outside the mask count as outside, so a shape touching the mask's border gets outline pixels
// along it.
bool Shape::inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && mask.constScanLine(y)[x] > 127;
}

bool Shape::edge(int x, int y) const {
    return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
}

// Pixels outside the shape are left as they were. Each inside pixel costs up to four more
// neighbour tests to decide between fill and outline.
void paint(QImage &image, const Shape &shape, QRgb fill, QRgb outline) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (shape.inside(x, y)) image.setPixel(x, y, shape.edge(x, y) ? outline : fill);
}

// The edge test uses the whole shape rather than part. Where part cuts across the shape, the cut
// gets fill colour, not an outline.
void paintPart(QImage &image, const Shape &shape, const Shape &part, QRgb fill, QRgb outline) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (part.inside(x, y) && shape.inside(x, y))
                image.setPixel(x, y, shape.edge(x, y) ? outline : fill);
}

void paintWithin(QImage &image, const Shape &shape, const QPainterPath &region, QRgb colour) {
    // The region is rasterised into a mask of the shape's size, so it is clipped exactly as a
    // shape would be. Edge pixels are skipped, so shading never covers the outline.
    const Shape area(shape.size(), region);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (area.inside(x, y) && shape.inside(x, y) && !shape.edge(x, y)) image.setPixel(x, y, colour);
}

void stroke(QImage &image, const QPainterPath &path, QRgb colour, qreal width) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 gives Qt's cosmetic pen, one pixel wide whatever the transform.
    QPen pen(QColor::fromRgb(colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void plot(QImage &image, int x, int y, QRgb colour) {
    if (image.rect().contains(x, y)) image.setPixel(x, y, colour);
}

void stamp(QImage &image, int left, int top, std::initializer_list<const char *> rows,
           const QHash<char, QRgb> &key, bool mirrored) {
    int y = top;
    for (const char *row : rows) {
        // Each row mirrors around its own length, so rows of different lengths flip across
        // different spans. An empty row draws nothing and only moves down a line.
        const int width = int(std::strlen(row));
        for (int i = 0; i < width; ++i) {
            const char c = row[i];
            if (c == '.' || c == ' ') continue;
            if (!key.contains(c)) qFatal("no colour for '%c' in a stamp", c);
            plot(image, mirrored ? left + width - 1 - i : left + i, y, key.value(c));
        }
        ++y;
    }
}

QPainterPath capsule(QPointF a, qreal ra, QPointF b, qreal rb) {
    QPainterPath path;
    // Winding fill keeps the overlap of the polygon and the circles filled. Odd-even fill would
    // leave holes there.
    path.setFillRule(Qt::WindingFill);
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    // When the centres are no further apart than the difference of the radii, one circle contains
    // the other, and the hull is the larger circle. This also keeps the acos argument below
    // strictly between -1 and 1.
    if (length <= std::abs(ra - rb)) {
        path.addEllipse(ra > rb ? a : b, std::max(ra, rb), std::max(ra, rb));
        return path;
    }
    // Outer tangents of the two circles.
    const qreal angle = std::atan2(d.y(), d.x());
    // spread is the angle from the centre line to the tangent points, the same on both circles.
    // For ra 3.8 and rb 3.1 ten pixels apart it is acos(0.07), about 86 degrees, so the tangent
    // points lie slightly towards b.
    const qreal spread = std::acos((ra - rb) / length);
    auto at = [](QPointF c, qreal r, qreal t) { return c + QPointF(r * std::cos(t), r * std::sin(t)); };
    QPolygonF hull;
    hull << at(a, ra, angle + spread) << at(b, rb, angle + spread) << at(b, rb, angle - spread)
         << at(a, ra, angle - spread);
    path.addPolygon(hull);
    path.closeSubpath();
    path.addEllipse(a, ra, ra);
    path.addEllipse(b, rb, rb);
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal degrees) {
    QPainterPath path;
    // Built at the origin, so the rotation turns the ellipse about its own centre before the
    // translation moves it to centre.
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    return turn.map(path);
}

QPainterPath smoothCurve(const QList<QPointF> &points, bool closed) {
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2) return path;
    // A closed curve wraps its indices, so i = -1 is point n - 1. An open curve repeats its end
    // points, so the end segments take their tangent from one neighbour only.
    auto point = [&](int i) {
        if (closed) return points[((i % n) + n) % n];
        return points[std::clamp(i, 0, n - 1)];
    };
    path.moveTo(points[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // Catmull-Rom through the points, as cubic Bezier segments.
        const QPointF p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        // Each control point lies a sixth of the neighbour-to-neighbour vector from its end. For
        // the closed square (0,0), (10,0), (10,10), (0,10), the first segment's controls are (0,0)
        // + ((10,0) - (0,10)) / 6 = (1.67, -1.67) and (10,0) - ((10,10) - (0,0)) / 6 = (8.33,
        // -1.67).
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

QPainterPath polygon(const QList<QPointF> &points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QImage enlarged(const QImage &image, int factor) {
    // FastTransformation copies each pixel into a factor by factor block without blending, so no
    // new colours appear.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace pictures
