// The embedded pictures: every one in the format, size and colours that its holder expects.

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// Kind picks the header checks for a row: Fight, Marker and Demo are BMP files, Gif is a GIF89a
// file, and Icon is a single-image ICO.
enum class Kind { Fight, Marker, Demo, Gif, Icon };
// Clear sets the expected transparency: None means every pixel is opaque, White means a GIF whose
// transparent index names a white table entry, and Surround means an icon with transparent
// corners.
enum class Clear { None, White, Surround };

using Colours = QList<QRgb>;

// Reads a little-endian 16-bit or 32-bit value at a byte offset of the raw file.
quint16 le16(const QByteArray &bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
qint32 le32(const QByteArray &bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// The sixteen colours that demo pictures and icons may use, each fully opaque.
const Colours &standardColours() {
    static const Colours colours = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    return colours;
}

// Collects every distinct pixel value in the picture, alpha included.
QSet<QRgb> coloursOf(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// True when red, green and blue are each a multiple of 0x33, that is one of 0x00, 0x33, 0x66,
// 0x99, 0xcc or 0xff; 0xcc passes and 0xcd fails.
bool onSixLevels(QRgb colour) {
    for (int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
        if (channel % 0x33 != 0) return false;
    return true;
}

// The transparent index of the first graphic control extension before the image, or -1.
int gifTransparentIndex(const QByteArray &bytes) {
    // Extensions follow the 13-byte header and screen descriptor and then a 256-entry global
    // colour table of 3 bytes per entry, so the scan starts at 13 + 768 = 781; the caller checks
    // for 256 entries first.
    int at = 13 + 3 * 256;
    // 0x21 introduces an extension; the first other byte, such as the image descriptor, ends the
    // scan.
    while (at + 1 < bytes.size() && bytes[at] == '\x21') {
        const bool control = quint8(bytes[at + 1]) == 0xf9;
        // In a graphic control extension the packed byte sits at +3 and its lowest bit flags
        // transparency; the transparent index is at +6.
        if (control && (bytes[at + 3] & 1)) return quint8(bytes[at + 6]);
        at += 2;
        // Past the introducer and the label, the data comes in sub-blocks, each led by its length,
        // until a zero length ends the extension.
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + quint8(bytes[at]);
        // Steps past that zero terminator to the next block.
        ++at;
    }
    return -1;
}

// Pixels as colours, every transparent pixel the same whatever colour it hides.
QImage normalised(const QImage &image) {
    // Converting to ARGB32 makes pixel() return the alpha with the colour, whatever the source
    // format.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) == 0) out.setPixel(x, y, 0);
    return out;
}

QSet<QRgb> opaqueColoursOf(const QImage &image) {
    QSet<QRgb> colours = coloursOf(normalised(image));
    // 0 is the normalised transparent pixel, not a colour that shows.
    colours.remove(0);
    return colours;
}

// The fight picture of one element of a set, as its holder sees it.
QImage fightPicture(const QString &file) {
    // Converted to RGB32 so that pixels of any stored depth compare directly as opaque colours.
    return QImage(":/assets/" + file).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Registered so that Kind and Clear can be QTest column types.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Clear)

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPictureHasTheFormatItsHolderExpects_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<Clear>("clear");
        QTest::addColumn<Colours>("including");

        const QRgb skin = 0xffffffcc, outline = 0xff000000, pink = 0xffff66cc;
        const QRgb orange = 0xffffcc00, darkOrange = 0xffff6600;
        const QRgb playerHair = 0xff000099, opponentHair = 0xff003333;
        // Adds one fight row of 118 by 185 pixels and 23278 bytes: 14 + 40 header bytes and 256
        // table entries of 4 bytes make 1078, and 185 rows of 118 pixels padded to 120 bytes make
        // 22200, so 1078 + 22200 = 23278.
        auto fight = [&](const QString &file, QRgb hair, Colours uniform) {
            QTest::newRow(qPrintable(file)) << file << Kind::Fight << QSize(118, 185) << 23278 << Clear::None
                                            << (Colours{skin, outline, hair} + uniform);
        };
        // Elements below 10 carry the player's hair colour and the rest the opponent's; element 9
        // is not in this set.
        for (int element : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18})
            fight(QStringLiteral("regular_%1.bmp").arg(element, 2, 10, QLatin1Char('0')),
                  element < 10 ? playerHair : opponentHair, {pink});
        fight("final_01.bmp", playerHair, {orange, darkOrange});
        // The final-stage set has element 01 for the player and 10 to 18 for opponents, in orange
        // instead of pink.
        for (int element = 10; element <= 18; ++element)
            fight(QStringLiteral("final_%1.bmp").arg(element), opponentHair, {orange, darkOrange});

        QTest::newRow("heart marker") << "heart_marker.bmp" << Kind::Marker << QSize(20, 20) << 534
                                      << Clear::None << Colours{0xffffffff, 0xffff0000, 0xffff00ff};
        QTest::newRow("announcement heart") << "heart.gif" << Kind::Gif << QSize(100, 100) << 1999
                                            << Clear::None << Colours{0xffff6ac9, 0xffffffff};
        QTest::newRow("title") << "title.gif" << Kind::Gif << QSize(350, 82) << 7501 << Clear::White
                               << Colours{0xffff0000, 0xff000099};
        QTest::newRow("English title") << "title_en.gif" << Kind::Gif << QSize(350, 82) << 7501
                                       << Clear::White << Colours{0xffff0000, 0xff000099};
        // Demo pictures are 4-bit: 37 pixels take 19 bytes, padded to 20 per row, so 37 rows give
        // 740, and 54 header bytes plus 16 table entries of 4 add 118, for 858 in all.
        QTest::newRow("mascot") << "demo_mascot1.bmp" << Kind::Demo << QSize(37, 37) << 858 << Clear::None
                                << Colours{0xff00ff00, 0xffff0000, 0xffff00ff, 0xff00ffff};
        QTest::newRow("mascot, wand out")
            << "demo_mascot2.bmp" << Kind::Demo << QSize(43, 37) << 1006 << Clear::None
            << Colours{0xff00ff00, 0xffff0000, 0xffff00ff, 0xff00ffff};
        QTest::newRow("girl") << "demo_girl1.bmp" << Kind::Demo << QSize(42, 89) << 2254 << Clear::None
                              << Colours{0xffff00ff, 0xff00ff00, 0xffff0000, 0xff00ffff};
        QTest::newRow("girl posing") << "demo_girl2.bmp" << Kind::Demo << QSize(58, 88) << 2934 << Clear::None
                                     << Colours{0xffff00ff, 0xff00ff00, 0xffff0000, 0xff00ffff};
        // Icons give 0 bytes, so the file size is not compared directly; the header checks below
        // fix it instead.
        QTest::newRow("cake icon") << "cake.ico" << Kind::Icon << QSize(32, 32) << 0 << Clear::Surround
                                   << Colours{0xff000000, 0xffffffff, 0xffff00ff, 0xffff0000};
        QTest::newRow("cake icon with monogram")
            << "cake_monogram.ico" << Kind::Icon << QSize(32, 32) << 0 << Clear::Surround
            << Colours{0xff000000, 0xffffffff, 0xffff00ff, 0xffff0000};
        QTest::newRow("line monogram icon")
            << "line_monogram.ico" << Kind::Icon << QSize(32, 32) << 0 << Clear::None
            << Colours{0xffffffff, 0xff008000, 0xff0000ff, 0xffff00ff};
    }

    void everyPictureHasTheFormatItsHolderExpects() {
        QFETCH(QString, file);
        QFETCH(Kind, kind);
        QFETCH(QSize, size);
        QFETCH(int, bytes);
        QFETCH(Clear, clear);
        QFETCH(Colours, including);

        QFile resource(":/assets/" + file);
        QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(file + " is not embedded"));
        const QByteArray data = resource.readAll();
        if (bytes > 0) QCOMPARE(data.size(), bytes);

        switch (kind) {
        case Kind::Fight:
        case Kind::Marker:
        case Kind::Demo: {
            // For BMP: the file size is at byte 2, the width at 18, the height at 22, the bits per
            // pixel at 28 and the compression at 30.
            QVERIFY(data.startsWith("BM"));
            QCOMPARE(le32(data, 2), data.size());
            QCOMPARE(QSize(le32(data, 18), le32(data, 22)), size); // a positive height: stored bottom-up
            // Demo pictures use 4 bits per pixel; fight and marker pictures use 8.
            QCOMPARE(le16(data, 28), kind == Kind::Demo ? 4 : 8);
            QCOMPARE(le32(data, 30), 0); // uncompressed
            break;
        }
        case Kind::Gif:
            QVERIFY(data.startsWith("GIF89a"));
            QCOMPARE(QSize(le16(data, 6), le16(data, 8)), size);
            // Bit 0x80 flags a global colour table and the low 3 bits give its size as 2^(n+1), so
            // 0x87 means 256 entries, which gifTransparentIndex relies on.
            QCOMPARE(quint8(data[10]) & 0x87, 0x87); // a global colour table of 256 entries
            if (clear == Clear::White) {
                const int index = gifTransparentIndex(data);
                QVERIFY(index >= 0);
                // The transparent entry's three bytes, red, green and blue, sit in the global
                // table right after the 13-byte header.
                const char *entry = data.constData() + 13 + 3 * index;
                QCOMPARE(qRgb(quint8(entry[0]), quint8(entry[1]), quint8(entry[2])), qRgb(0xff, 0xff, 0xff));
            } else {
                // Rows without White must not mark any index as transparent.
                QCOMPARE(gifTransparentIndex(data), -1);
            }
            break;
        case Kind::Icon: {
            // The ICO header holds reserved 0, type 1 for an icon and one image; the entry that
            // follows gives 32 by 32 pixels and 16 colours.
            QCOMPARE(data.left(6), QByteArray("\0\0\1\0\1\0", 6));
            QCOMPARE(quint8(data[6]), 32);
            QCOMPARE(quint8(data[7]), 32);
            QCOMPARE(quint8(data[8]), 16);
            // The offset of the image data comes from the first entry's 32-bit field at byte 18.
            const int offset = le32(data, 18);
            // In the bitmap header that starts at that offset, the bits per pixel at +14 must be
            // 4, and the height at +8 is 64, twice 32.
            QCOMPARE(le16(data, offset + 14), 4);
            QCOMPARE(le32(data, offset + 8), 64); // the colour bitmap and its mask
            // 16-colour table, 4-bit picture, then the 1-bit mask.
            QCOMPARE(data.size(), offset + 40 + 16 * 4 + 32 * 16 + 32 * 4);
            break;
        }
        }

        // Whatever the stored format, the decoded picture is compared in ARGB32 so that pixel()
        // carries alpha.
        const QImage image = QImage::fromData(data).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(file + " does not decode"));
        QCOMPARE(image.size(), size);
        const QSet<QRgb> colours = coloursOf(image);
        // Each listed colour must appear at least once; other colours may appear too.
        for (QRgb colour : including)
            QVERIFY2(
                colours.contains(colour),
                qPrintable(QStringLiteral("#%1 missing").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))));
        const QList<QPoint> corners{
            {0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1}};

        if (kind == Kind::Fight) {
            // Fight pictures use at most 41 distinct colours, all on the six-level grid of
            // onSixLevels, and have grey 0xcccccc corners.
            QVERIFY2(colours.size() <= 41, qPrintable(QString::number(colours.size()) + " colours"));
            for (QRgb colour : colours)
                QVERIFY2(onSixLevels(colour),
                         qPrintable(QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))));
            for (QPoint corner : corners)
                QCOMPARE(image.pixel(corner), qRgb(0xcc, 0xcc, 0xcc));
        }
        // Demo pictures use only the sixteen standard colours and have black corners.
        if (kind == Kind::Demo) {
            for (QRgb colour : colours)
                QVERIFY(standardColours().contains(colour));
            for (QPoint corner : corners)
                QCOMPARE(image.pixel(corner), qRgb(0, 0, 0));
        }
        if (kind == Kind::Marker)
            for (QPoint corner : corners)
                QCOMPARE(image.pixel(corner), qRgb(0xff, 0xff, 0xff));
        if (file == "heart.gif") QCOMPARE(colours, (QSet<QRgb>{0xffff6ac9, 0xffffffff}));
        // White and Surround pictures must be transparent at all four corners; every other picture
        // must be fully opaque everywhere.
        if (clear == Clear::White || clear == Clear::Surround) {
            for (QPoint corner : corners)
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
        } else {
            for (QRgb colour : colours)
                QCOMPARE(qAlpha(colour), 255);
        }
        // Where icons are opaque, they may use only the standard colours.
        if (kind == Kind::Icon)
            for (QRgb colour : colours)
                QVERIFY(qAlpha(colour) == 0 || standardColours().contains(colour));
    }

    // The final-stage set shows the same two fighters in the same poses: only the uniform's pink
    // turns into the orange of the same shade.
    void finalStageSetChangesOnlyTheUniform_data() {
        QTest::addColumn<QString>("regular");
        QTest::addColumn<QString>("final");
        QTest::newRow("player winning") << "regular_06.bmp"
                                        << "final_01.bmp";
        for (int element = 10; element <= 18; ++element) {
            const QString final = QStringLiteral("final_%1.bmp").arg(element);
            QTest::newRow(qPrintable(final)) << QStringLiteral("regular_%1.bmp").arg(element) << final;
        }
    }

    void finalStageSetChangesOnlyTheUniform() {
        QFETCH(QString, regular);
        QFETCH(QString, final);
        // Maps the three pinks of the uniform to the orange each one becomes; any pixel that
        // changes must follow this table.
        const QHash<QRgb, QRgb> orangeFor{
            {0xffff66cc, 0xffff9900}, {0xffff99cc, 0xffffcc00}, {0xffcc3399, 0xffff6600}};
        const QImage pink = fightPicture(regular);
        const QImage orange = fightPicture(final);
        QCOMPARE(orange.size(), pink.size());
        int recoloured = 0;
        for (int y = 0; y < pink.height(); ++y)
            for (int x = 0; x < pink.width(); ++x) {
                const QRgb before = pink.pixel(x, y), after = orange.pixel(x, y);
                // Unchanged pixels are skipped, so the poses, outlines and skin must match
                // exactly.
                if (before == after) continue;
                QVERIFY2(orangeFor.value(before) == after,
                         qPrintable(QStringLiteral("(%1, %2): #%3 became #%4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(before & 0xffffff, 6, 16, QLatin1Char('0'))
                                        .arg(after & 0xffffff, 6, 16, QLatin1Char('0'))));
                ++recoloured;
            }
        // More than 200 changed pixels show that the uniform really was recoloured and not left
        // pink.
        QVERIFY2(recoloured > 200, qPrintable(QString::number(recoloured) + " pixels recoloured"));
    }

    // Her large bow is her own, not part of the uniform: it stays pink when the uniform turns orange.
    void finalStagePlayerKeepsHerPinkBow() {
        const QRgb hair = 0xff000099, bowPink = 0xffff66cc;
        const QImage regular = fightPicture("regular_06.bmp");
        const QImage final = fightPicture("final_01.bmp");
        // The bow stands above her hair; nothing else reaches up there but her raised hands.
        int hairTop = -1;
        // Finds the first row from the top that holds the player's hair colour.
        for (int y = 0; y < regular.height() && hairTop < 0; ++y)
            for (int x = 0; x < regular.width(); ++x)
                if (regular.pixel(x, y) == hair) {
                    hairTop = y;
                    break;
                }
        // hairTop above 0 means there is at least one row above the hair to check.
        QVERIFY(hairTop > 0);
        int pinkPixels = 0;
        // Every pixel above the hair must be the same in both sets, and the pink ones there are
        // counted as the bow.
        for (int y = 0; y < hairTop; ++y)
            for (int x = 0; x < regular.width(); ++x) {
                if (regular.pixel(x, y) == bowPink) ++pinkPixels;
                QVERIFY2(final.pixel(x, y) == regular.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2): #%3 in the final-stage set")
                                        .arg(x)
                                        .arg(y)
                                        .arg(final.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))));
            }
        // At least 20 bow-pink pixels above the hair show that the bow is there and was left pink.
        QVERIFY2(pinkPixels >= 20, qPrintable(QString::number(pinkPixels) + " pink pixels above her hair"));
    }

    // The desktop entry's cake at every size a desktop asks for: pixel art in the window icon's
    // colours with a transparent surround, never blurred. The larger sizes are a smaller form
    // enlarged by a whole factor, each pixel becoming a square block.
    void desktopIconsArePixelArtAtEverySize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("base"); // the picture it enlarges; none for a size drawn on its own
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("margin");
        // Desktop icons are read from the source tree under KELEVAN_SOURCE_DIR, not from the
        // embedded resources.
        const QString icons = QStringLiteral(KELEVAN_SOURCE_DIR "/assets/icons/kelevan-%1.png");
        // Sizes 16 and 22 are drawn on their own, so only their colours are checked.
        QTest::newRow("16") << 16 << QString() << 0 << 0;
        QTest::newRow("22") << 22 << QString() << 0 << 0;
        // Size 24 is the 22 picture at factor 1 with a one-pixel transparent margin: 22 + 2 = 24.
        QTest::newRow("24") << 24 << icons.arg(22) << 1 << 1;
        // Size 32 must match the embedded window icon pixel for pixel.
        QTest::newRow("32") << 32 << QStringLiteral(":/assets/cake.ico") << 1 << 0;
        QTest::newRow("48") << 48 << icons.arg(24) << 2 << 0;
        QTest::newRow("64") << 64 << icons.arg(32) << 2 << 0;
        // Size 128 enlarges the 32 picture four times, each source pixel becoming a 4 by 4 block.
        QTest::newRow("128") << 128 << icons.arg(32) << 4 << 0;
        QTest::newRow("256") << 256 << icons.arg(32) << 8 << 0;
    }

    void desktopIconsArePixelArtAtEverySize() {
        QFETCH(int, size);
        QFETCH(QString, base);
        QFETCH(int, factor);
        QFETCH(int, margin);
        const QString file = QStringLiteral(KELEVAN_SOURCE_DIR "/assets/icons/kelevan-%1.png").arg(size);
        QImage read(file);
        QVERIFY2(!read.isNull(), qPrintable(file + " is missing or does not decode"));
        QVERIFY(read.hasAlphaChannel());
        const QImage icon = normalised(read);
        QCOMPARE(icon.size(), QSize(size, size));
        // The top-left pixel must be transparent, as part of the surround.
        QCOMPARE(icon.pixel(0, 0), 0u);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = icon.pixel(x, y);
                // Each pixel must be either transparent or one of the sixteen opaque standard
                // colours, so any smoothed edge, with a partial alpha or a blended colour, fails
                // here.
                QVERIFY2(c == 0 || standardColours().contains(c),
                         qPrintable(QStringLiteral("(%1, %2): #%3 at alpha %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(c & 0xffffff, 6, 16, QLatin1Char('0'))
                                        .arg(qAlpha(c))));
            }
        const QImage window = normalised(QImage(":/assets/cake.ico"));
        // The icon must use the same opaque colours as the embedded cake.ico, no more and no
        // fewer.
        QCOMPARE(opaqueColoursOf(icon), opaqueColoursOf(window));

        // Sizes drawn on their own stop here.
        if (base.isEmpty()) return;
        const QImage small = normalised(QImage(base));
        // For 24 this gives 22 × 1 + 2 × 1 = 24; for 256 it gives 32 × 8 + 0 = 256.
        QCOMPARE(small.size() * factor + QSize(2 * margin, 2 * margin), icon.size());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const bool inside = x >= margin && y >= margin && x < size - margin && y < size - margin;
                // Inside the margin, pixel (x, y) must equal the source pixel at ((x − margin) /
                // factor, (y − margin) / factor) by integer division, so for 256, x = 17 maps to
                // source column 2; outside the margin, the pixel must be transparent.
                const QRgb expected = inside ? small.pixel((x - margin) / factor, (y - margin) / factor) : 0;
                if (icon.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is not the enlarged pixel").arg(x).arg(y)));
            }
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
