// Draws every picture of the game and writes the files into a folder, normally assets/ (the
// desktop icons into its icons/ folder):
//
//   cmake --build build-x --target kelevan_pictures
//   build-x/tools/pictures/kelevan_pictures /work/main/assets
//
// The output is deterministic (same bytes on every run) and committed. With `--sheet file.png`
// it also writes a contact sheet of every picture at 1x and 4x, for judging the art.

#include "bitmapfiles.h"
#include "drawing.h"
#include "fighters.h"
#include "smallpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

using namespace pictures;

namespace {

struct Picture {
    QString file;
    QString holder;
    QByteArray bytes;
};

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QList<Picture> allPictures() {
    QList<Picture> pictures;
    auto fighter = [](int element) { return element < 10 ? Fighter::Player : Fighter::Opponent; };
    for (int element : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        pictures.append({"regular_" + twoDigits(element) + ".bmp",
                         QStringLiteral("Form2 Image1(%1)").arg(element),
                         bitmap8(fightPicture(fighter(element), Uniform::Pink, element % 10), 256)});
    // The final-stage player only appears winning, so her element 1 shows the jump.
    pictures.append(
        {"final_01.bmp", "Form3 Image1(1)", bitmap8(fightPicture(Fighter::Player, Uniform::Orange, 6), 256)});
    for (int element : {10, 11, 12, 13, 14, 15, 16, 17, 18})
        pictures.append({"final_" + twoDigits(element) + ".bmp",
                         QStringLiteral("Form3 Image1(%1)").arg(element),
                         bitmap8(fightPicture(Fighter::Opponent, Uniform::Orange, element % 10), 256)});
    pictures.append({"heart_marker.bmp", "Form1 Image3(0), Image3(1)", bitmap8(heartMarker(), 20)});
    pictures.append(
        {"heart.gif", "Form5 Image1, Image2",
         gif89a(announcementHeart(), std::nullopt, 1999, "Kelevan: the heart of the match announcement")});
    pictures.append(
        {"title.gif", "Form7 Image1", gif89a(titleLettering(), White, 7501, "Kelevan: the title lettering")});
    pictures.append({"title_en.gif", "Form7 Image1 (Latin script)",
                     gif89a(englishTitleLettering(), White, 7501, "Kelevan: the English title lettering")});
    pictures.append({"title_cyrillic.gif", "Form7 Image1 (Cyrillic script)",
                     gif89a(russianTitleLettering(), White, 7501, "Kelevan: the Russian title lettering")});
    pictures.append({"title_hangul.gif", "Form7 Image1 (Hangul)",
                     gif89a(koreanTitleLettering(), White, 7501, "Kelevan: the Korean title lettering")});
    pictures.append({"title_han.gif", "Form7 Image1 (Chinese characters)",
                     gif89a(chineseTitleLettering(), White, 7501, "Kelevan: the Chinese title lettering")});
    pictures.append({"demo_mascot1.bmp", "Demoform Image2", bitmap4(demoMascot(false))});
    pictures.append({"demo_mascot2.bmp", "Demoform Image3", bitmap4(demoMascot(true))});
    pictures.append({"demo_girl1.bmp", "Demoform Image4", bitmap4(demoGirl(false))});
    pictures.append({"demo_girl2.bmp", "Demoform Image5", bitmap4(demoGirl(true))});
    pictures.append({"cake.ico", "Form1, Form5, Form6, Form7 icon", icon16(cakeIcon(false))});
    pictures.append({"cake_monogram.ico", "Form4 icon", icon16(cakeIcon(true))});
    pictures.append({"line_monogram.ico", "Demoform icon", icon16(lineMonogramIcon())});
    // Not for the game's windows: the desktop entry's icon at every size a desktop asks for.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        pictures.append({QStringLiteral("icons/kelevan-%1.png").arg(size),
                         QStringLiteral("desktop icon %1 x %1").arg(size), pngFile(desktopIcon(size))});
    return pictures;
}

// Every picture as its file decodes, at 1x and 4x, with its name and holder, flowed into rows.
QImage contactSheet(const QList<Picture> &pictures) {
    const int sheetWidth = 3000;
    const int gap = 16;
    QList<QImage> images;
    QList<QRect> cells;
    QPoint at(gap, gap);
    int rowHeight = 0;
    for (const Picture &picture : pictures) {
        QImage image = QImage::fromData(picture.bytes);
        if (image.isNull()) qFatal("%s does not decode", qPrintable(picture.file));
        images << image.convertToFormat(QImage::Format_ARGB32);
        const int label = QFontMetrics(QFont()).horizontalAdvance(picture.file + "  —  " + picture.holder);
        const QSize cell(std::max(image.width() * 5 + 3 * gap, label), image.height() * 4 + 2 * gap);
        if (at.x() + cell.width() > sheetWidth) {
            at = QPoint(gap, at.y() + rowHeight + gap);
            rowHeight = 0;
        }
        cells << QRect(at, cell);
        at.rx() += cell.width() + gap;
        rowHeight = std::max(rowHeight, cell.height());
    }
    QImage sheet(sheetWidth, at.y() + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x48));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    // A pinkish backdrop shows where a picture is transparent.
    const QColor backdrop(0xcc, 0x99, 0x99);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &image = images[i];
        const QPoint origin = cells[i].topLeft();
        painter.drawText(origin + QPoint(0, 14), pictures[i].file + "  —  " + pictures[i].holder);
        const QPoint small = origin + QPoint(0, 2 * gap);
        const QPoint large = small + QPoint(image.width() + gap, 0);
        painter.fillRect(QRect(small, image.size()), backdrop);
        painter.drawImage(small, image);
        painter.fillRect(QRect(large, image.size() * 4), backdrop);
        painter.drawImage(large, enlarged(image, 4));
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString sheetFile;
    if (const qsizetype at = arguments.indexOf("--sheet"); at >= 0 && at + 1 < arguments.size()) {
        sheetFile = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: kelevan_pictures <assets folder> [--sheet contact-sheet.png]\n");
        return 2;
    }
    const QDir folder(arguments.first());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // The title lettering of the scripts the brush has no letters for is drawn
    // from installed faces, and the labels of the contact sheet need fonts too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QList<Picture> pictures = allPictures();
    for (const Picture &picture : pictures) {
        QFile file(folder.filePath(picture.file));
        if (!QFileInfo(file).dir().mkpath(".")) {
            std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(file.fileName()));
            return 1;
        }
        if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    if (!sheetFile.isEmpty()) {
        if (!contactSheet(pictures).save(sheetFile)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetFile));
            return 1;
        }
    }
    return 0;
}
