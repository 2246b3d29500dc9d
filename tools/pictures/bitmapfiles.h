#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace pictures {

// The platform's 16 standard colours in their palette order (black, maroon, ... white).
const QList<QRgb> &standardColours();

// An uncompressed 8-bit bottom-up bitmap whose colour table has exactly tableSize entries: the
// picture's colours in order of first appearance (top row first), then black. Stops the program
// when the picture has more colours than the table holds.
QByteArray bitmap8(const QImage &picture, int tableSize);

// An uncompressed 4-bit bottom-up bitmap with the 16 standard colours. Stops the program when the
// picture uses another colour.
QByteArray bitmap4(const QImage &picture);

// A one-frame GIF89a with a 256-entry global colour table. `transparent`, if given, is marked as
// the transparent colour. When exactSize is positive, a comment carrying `note` is added and
// padded so that the file is exactly that long; the program stops if the picture alone is longer.
QByteArray gif89a(const QImage &picture, std::optional<QRgb> transparent, int exactSize, const QString &note);

// A 32 x 32 icon with a 4-bit picture in the standard colours and a transparency mask: pixels whose
// alpha is 0 are transparent, all others must be opaque standard colours.
QByteArray icon16(const QImage &picture);

// A PNG with an alpha channel of a picture drawn in the standard colours: each pixel is either
// transparent (alpha 0) or an opaque standard colour, so it stays crisp; the program stops on any
// other pixel.
QByteArray pngFile(const QImage &picture);

} // namespace pictures
