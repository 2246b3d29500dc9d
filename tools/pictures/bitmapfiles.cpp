/*
 * Encodes finished pictures as byte arrays in four formats: uncompressed BMP at 8 or 4 bits per
 * pixel, a one-frame GIF89a through giflib, a 32 x 32 icon with a transparency mask, and a PNG
 * through Qt's image writer. The BMP and icon writers build their headers by hand. They share the
 * little-endian append helpers, the 40-byte info header, the blue-green-red-zero colour table and
 * the row padding arithmetic. The BMP and GIF writers compare colours with alpha forced to opaque.
 * A picture that breaks a format's colour rule, or any giflib failure, ends the program through
 * qFatal rather than returning an error.
 */
#include "bitmapfiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <gif_lib.h>

#include <algorithm>

namespace pictures {

namespace {

void appendLe16(QByteArray &bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void appendLe32(QByteArray &bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Rounds a row's bit count up to whole 32-bit words, as BMP rows require. For 118 pixels at 8
// bits: 944 bits, (944 + 31) / 32 = 30 words, so 120 bytes. For 32 pixels at 4 bits a row is 16
// bytes, and a 1-bit mask row of 32 pixels is 4 bytes.
int paddedRowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER with a positive height: rows are stored bottom-up.
void appendInfoHeader(QByteArray &bytes, int width, int height, int bitsPerPixel, int imageBytes,
                      int tableSize) {
    // The first field is the header's own size in bytes. The plane count that follows must be 1.
    appendLe32(bytes, 40);
    appendLe32(bytes, quint32(width));
    appendLe32(bytes, quint32(height));
    appendLe16(bytes, 1);
    appendLe16(bytes, quint16(bitsPerPixel));
    appendLe32(bytes, 0); // BI_RGB
    appendLe32(bytes, quint32(imageBytes));
    appendLe32(bytes, 3780); // 96 dpi
    appendLe32(bytes, 3780);
    // Colours used. The final 0 for colours important means every entry counts.
    appendLe32(bytes, quint32(tableSize));
    appendLe32(bytes, 0);
}

// Writes exactly tableSize four-byte entries in blue, green, red, zero order. Once the list runs
// out it pads with black, which is how bitmap8 gets a table larger than the picture's colour
// count. List entries beyond tableSize are not written.
void appendTable(QByteArray &bytes, const QList<QRgb> &table, int tableSize) {
    for (int i = 0; i < tableSize; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        bytes.append(char(qBlue(c)));
        bytes.append(char(qGreen(c)));
        bytes.append(char(qRed(c)));
        bytes.append(char(0));
    }
}

// Scans from the top row, left to right, so the top-left pixel's colour gets index 0. Alpha is
// forced to 255 so the entries compare equal to the opaque pixels that bitmapFile and gif89a look
// up later. Each contains() call walks the list built so far.
QList<QRgb> coloursInOrder(const QImage &picture) {
    QList<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y) | 0xff000000u;
            if (!colours.contains(c)) colours.append(c);
        }
    return colours;
}

// Returns the colour's position in standardColours(), with alpha ignored, and stops the program
// for any other colour. Callers use it both to find an index and, discarding the result, just to
// validate a pixel.
int standardIndex(QRgb colour) {
    const int index = standardColours().indexOf(colour | 0xff000000u);
    if (index < 0) qFatal("colour #%06x is not one of the 16 standard colours", colour & 0xffffffu);
    return index;
}

QByteArray bitmapFile(const QImage &picture, int bitsPerPixel, const QList<QRgb> &table, int tableSize) {
    const int rowBytes = paddedRowBytes(picture.width(), bitsPerPixel);
    const int imageBytes = rowBytes * picture.height();
    // 14-byte file header plus 40-byte info header plus 4 bytes per table entry. With 16 entries
    // the pixels start at byte 118; with 256 they start at byte 1078.
    const int offset = 14 + 40 + 4 * tableSize;
    QByteArray bytes;
    bytes.append("BM");
    appendLe32(bytes, quint32(offset + imageBytes));
    // The two reserved 16-bit fields, written together as one zero word.
    appendLe32(bytes, 0);
    appendLe32(bytes, quint32(offset));
    appendInfoHeader(bytes, picture.width(), picture.height(), bitsPerPixel, imageBytes, tableSize);
    appendTable(bytes, table, tableSize);
    // Rows are written bottom first to match the positive height. Each row starts zeroed, so the
    // padding bytes are 0 and the 4-bit case can OR nibbles in. Even x fills the high nibble and
    // odd x the low one: index 9 at x = 0 and index 12 at x = 1 give byte 0x9C.
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y) | 0xff000000u;
            // The index is the colour's position in the table passed in. bitmap8 passes the
            // picture's own colours, and bitmap4 has already checked every pixel against the
            // standard ones.
            const int index = int(table.indexOf(c));
            if (bitsPerPixel == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        bytes.append(row);
    }
    return bytes;
}

// giflib's output callback. EGifOpen stores the QByteArray as UserData, and each run of encoded
// bytes is appended to it. Returning length reports the whole write as done.
int writeToByteArray(GifFileType *gif, const GifByteType *data, int length) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

void check(int result, const char *what) {
    if (result != GIF_OK) qFatal("giflib failed at %s", what);
}

// Adds a comment extension of exactly `length` bytes (at least 3) carrying `note`, padded with spaces.
void putPaddingComment(GifFileType *gif, int length, QByteArray note) {
    check(EGifPutExtensionLeader(gif, COMMENT_EXT_FUNC_CODE), "comment");
    // Each sub-block costs its data plus a length byte. Padding 99 leaves 96, taken by one block
    // of 95 data bytes. With 257 left, a 255-byte block would leave a single byte, which could
    // only become an empty block, and an empty block ends the comment. So the first block shrinks
    // to 254 and the second carries 1.
    int left = length - 3; // introducer, label and terminator
    while (left > 0) {
        int block = std::min(255, left - 1);
        // Each sub-block needs its length byte and one data byte: never leave a single byte over.
        if (left - (block + 1) == 1) --block;
        // The note is used up across the blocks, and each block is topped up with spaces. Text
        // beyond the padding is dropped.
        QByteArray data = note.left(block);
        note.remove(0, data.size());
        data.append(QByteArray(block - data.size(), ' '));
        check(EGifPutExtensionBlock(gif, block, data.constData()), "comment");
        left -= block + 1;
    }
    check(EGifPutExtensionTrailer(gif), "comment");
}

} // namespace

const QList<QRgb> &standardColours() {
    static const QList<QRgb> colours = {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
        qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)};
    return colours;
}

QByteArray bitmap8(const QImage &picture, int tableSize) {
    const QList<QRgb> table = coloursInOrder(picture);
    // tableSize may exceed the colour count, and the rest of the table is black. Five colours with
    // tableSize 256 write 251 black entries.
    if (table.size() > tableSize)
        qFatal("picture has %d colours, more than its table of %d", int(table.size()), tableSize);
    return bitmapFile(picture, 8, table, tableSize);
}

QByteArray bitmap4(const QImage &picture) {
    // This loop only validates: standardIndex stops the program at the first colour outside the
    // 16.
    for (const QRgb c : coloursInOrder(picture))
        standardIndex(c);
    return bitmapFile(picture, 4, standardColours(), 16);
}

QByteArray gif89a(const QImage &picture, std::optional<QRgb> transparent, int exactSize,
                  const QString &note) {
    const QList<QRgb> colours = coloursInOrder(picture);
    // Entry i is the i-th colour in order of first appearance. Unused entries stay zero, so the
    // global map has 256 entries, to match the colour resolution of 8 given to the screen
    // descriptor.
    if (colours.size() > 256) qFatal("GIF picture has %d colours", int(colours.size()));
    GifColorType table[256] = {};
    for (int i = 0; i < colours.size(); ++i)
        table[i] = {GifByteType(qRed(colours[i])), GifByteType(qGreen(colours[i])),
                    GifByteType(qBlue(colours[i]))};

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToByteArray, &error);
    if (!gif) qFatal("giflib cannot open: %d", error);
    // true makes giflib write the GIF89a version stamp, which is the version that defines the
    // control and comment extensions used here.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, table);
    check(EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, map), "screen");
    GifFreeMapObject(map);
    if (transparent) {
        // The fields are no disposal, no user input, zero delay and the transparent index. indexOf
        // gives -1 when that colour never appears in the picture, which stops the program.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0,
                                     int(colours.indexOf(*transparent | 0xff000000u))};
        if (control.TransparentColor < 0) qFatal("transparent colour not in the picture");
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), "control");
    }
    // One image covering the whole screen, not interlaced, using the global table because no local
    // map is passed.
    check(EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr), "image");
    QList<GifPixelType> line(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            line[x] = GifPixelType(colours.indexOf(picture.pixel(x, y) | 0xff000000u));
        check(EGifPutLine(gif, line.data(), picture.width()), "line");
    }
    if (exactSize > 0) {
        // The comment fills the gap between the bytes written so far and exactSize, less one byte
        // for the trailer that EGifCloseFile writes. A comment takes at least 3 bytes. With
        // exactSize 1000 and 900 bytes written, padding is 99.
        const int padding = exactSize - int(bytes.size()) - 1; // the trailer follows
        if (padding < 3) qFatal("GIF picture needs %d bytes, more than %d", int(bytes.size()) + 4, exactSize);
        putPaddingComment(gif, padding, note.toUtf8());
    }
    if (EGifCloseFile(gif, &error) != GIF_OK) qFatal("giflib cannot close: %d", error);
    return bytes;
}

QByteArray icon16(const QImage &picture) {
    const int size = 32;
    if (picture.width() != size || picture.height() != size) qFatal("icons are 32 x 32");
    // Colour rows are 16 bytes and mask rows 4. The pixel data is therefore (16 + 4) x 32 = 640
    // bytes, and the resource is 40 + 64 + 640 = 744 bytes.
    const int colourRow = paddedRowBytes(size, 4);
    const int maskRow = paddedRowBytes(size, 1);
    const int imageBytes = (colourRow + maskRow) * size;
    const int resourceBytes = 40 + 16 * 4 + imageBytes;

    QByteArray bytes;
    // Icon directory: reserved 0, type 1, one entry. The 16-byte entry follows: width, height, 16
    // colours, reserved 0, one plane, 4 bits per pixel, the resource size, and an offset just past
    // these 6 + 16 bytes.
    appendLe16(bytes, 0);
    appendLe16(bytes, 1); // icon
    appendLe16(bytes, 1); // one image
    bytes.append(char(size));
    bytes.append(char(size));
    bytes.append(char(16));
    bytes.append(char(0));
    appendLe16(bytes, 1);
    appendLe16(bytes, 4);
    appendLe32(bytes, quint32(resourceBytes));
    appendLe32(bytes, 6 + 16);
    // The stored height counts the colour bitmap and the mask.
    appendInfoHeader(bytes, size, 2 * size, 4, imageBytes, 0);
    appendTable(bytes, standardColours(), 16);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb c = picture.pixel(x, y);
            // A transparent pixel is stored as index 0, and the mask hides it. Any other pixel
            // must be a standard colour.
            const int index = qAlpha(c) == 0 ? 0 : standardIndex(c);
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        bytes.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(picture.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bytes.append(row);
    }
    return bytes;
}

QByteArray pngFile(const QImage &picture) {
    // Converting to ARGB32 gives one 32-bit pixel with alpha per setPixel call. The loop then
    // checks every pixel before encoding, so a half-transparent or non-standard pixel stops the
    // program instead of reaching the file.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // 100 dots per inch, whatever screen the generator may be told of.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                image.setPixel(x, y, 0); // one transparent value, whatever the drawing left there
            else if (qAlpha(c) != 255)
                qFatal("a half-transparent pixel at (%d, %d)", x, y);
            else
                standardIndex(c);
        }
    QByteArray bytes;
    // The buffer wraps bytes, so the writer appends straight into the array that is returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) qFatal("cannot encode a PNG: %s", qPrintable(writer.errorString()));
    return bytes;
}

} // namespace pictures
