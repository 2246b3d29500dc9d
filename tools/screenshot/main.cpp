// Renders every window of the game headless to PNG files, for comparing the
// layouts and the artwork side by side with the screen tables.
//
// Usage:
//   QT_QPA_PLATFORM=offscreen kelevan_screenshot <folder>
//
// The texts are in the desktop's language (LANG=en_US.UTF-8 gives the English game).
//
// Writes into <folder>:
//   Demoform.png, Form1.png ... Form7.png  each window as the game leaves it after
//       its load handler, with sample texts where the game sets them at run time
//       (names, stage line, fight poses and markers, pattern prompt and moves,
//       ranking names and message, the demo at its last frame), under a strip
//       that shows the caption, the border style, the title-bar buttons and the
//       client size;
//   Form1-final.png  the fight screen at the end of a won final match;
//   Form7-menu.png   the title screen's File menu opened;
//   pictures.png     every picture the definitions hold (window icons too), at its
//       own size and at 4x (nearest neighbour), labelled with holder and element,
//       then the desktop entry's icons (the small ones also at 4x).

#include "core/narrow.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/demoform.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "screens/pictureholders.h"
#include "ui/appsetup.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// No sound, no boxes and a fixed display while the windows are rendered.
class QuietPlatform : public ui::Platform {
public:
    // Wall-clock seconds since midnight, with milliseconds as the fraction, so it falls back to
    // zero at midnight; monotonic below counts seconds of the steady clock instead and never goes
    // back.
    double clock() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    double monotonic() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // The wait time is ignored: pending Qt events are run once and control returns at once.
    void processEvents(double) override { QCoreApplication::processEvents(); }
    [[noreturn]] void endProgram() override { std::exit(0); }
    // Every message box answers No and every input box answers an empty string, so no window stops
    // to wait for a user while it is rendered.
    int messageBox(const QString &, int, const QString &, const QStringList &) override { return ui::mb::No; }
    QString inputBox(const QString &, const QString &) override { return {}; }
    void playSound(const QString &, unsigned) override {}
    // A fixed 1024 x 768 pixel display expressed in twips, so windows that place themselves by the
    // screen size come out the same on any machine.
    QSize displaySizeTwips() override { return {1024 * ui::TwipsPerPixel, 768 * ui::TwipsPerPixel}; }
    QString toNarrow(const QString &text) override { return ui::narrowFullWidth(text); }
};

// Gives the label for the strip; a value outside the four cases gives an empty string.
QString borderName(ui::Border b) {
    switch (b) {
    case ui::Border::None:
        return QStringLiteral("no border");
    case ui::Border::FixedSingle:
        return QStringLiteral("fixed single");
    case ui::Border::FixedDialog:
        return QStringLiteral("fixed dialog");
    case ui::Border::Sizable:
        return QStringLiteral("sizable");
    }
    return {};
}

// The window's grab under a strip standing in for its title bar.
QImage framed(ui::Form &f) {
    // Stacks an 18 pixel info line, a 22 pixel title bar and the client grab inside a one pixel
    // frame; for a 400 x 300 client the image is 18 + 22 + 300 + 1 = 341 pixels high and at least
    // 402 wide.
    const ui::FormDef &def = f.definition();
    const QPixmap client = f.grab();
    QStringList buttons;
    // Buttons are listed only for a bordered window with a close box, in the order minimise,
    // maximise, close; otherwise the info line says "none".
    if (def.border != ui::Border::None && def.closeBox) {
        if (def.minButton) buttons << QStringLiteral("_");
        if (def.maxButton) buttons << QStringLiteral("□");
        buttons << QStringLiteral("×");
    }
    const QString info =
        QStringLiteral("%1 · %2 · buttons: %3 · client %4 × %5 twips (%6 × %7 px)%8")
            .arg(def.name, borderName(def.border),
                 buttons.isEmpty() ? QStringLiteral("none") : buttons.join(u' '))
            .arg(def.clientWidth)
            .arg(def.clientHeight)
            .arg(f.client()->width())
            .arg(f.client()->height())
            .arg(f.menuBar() ? QStringLiteral(" + menu bar %1 px").arg(f.menuBar()->height()) : QString());
    QFont small = QApplication::font();
    small.setPixelSize(11);
    QFont title = QApplication::font();
    title.setPixelSize(12);
    title.setBold(true);
    const int infoHeight = 18, titleHeight = 22;
    // Two pixels wider than the client for the frame's sides, or wider still when the info text
    // plus 4 pixels of margin on each side needs more room.
    const int width = std::max(client.width() + 2, QFontMetrics(small).horizontalAdvance(info) + 8);
    QImage out(width, infoHeight + titleHeight + client.height() + 1, QImage::Format_RGB32);
    out.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&out);
    p.setFont(small);
    p.setPen(Qt::darkGray);
    p.drawText(QRect(4, 0, width - 8, infoHeight), Qt::AlignVCenter | Qt::AlignLeft, info);
    const QRect bar(0, infoHeight, client.width() + 2, titleHeight);
    // A borderless window gets its caption written as plain text where the bar would be, so the
    // caption still shows in the file.
    if (def.border == ui::Border::None) {
        p.drawText(bar.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("(no title bar; caption \"%1\")").arg(f.Caption()));
    } else {
        p.fillRect(bar, QColor(0x0a, 0x24, 0x6a));
        p.setFont(title);
        p.setPen(Qt::white);
        const QIcon icon = f.windowIcon();
        int x = 4;
        // The caption moves 20 pixels right only when the definition names an icon; the 16 x 16
        // pixmap is taken from the window's own icon.
        if (!def.icon.isEmpty()) {
            p.drawPixmap(QRect(x, bar.top() + 3, 16, 16), icon.pixmap(16, 16));
            x += 20;
        }
        p.drawText(bar.adjusted(x, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, f.Caption());
        p.drawText(bar.adjusted(0, 0, -6, 0), Qt::AlignVCenter | Qt::AlignRight,
                   buttons.join(QStringLiteral("  ")));
    }
    p.drawPixmap(1, infoHeight + titleHeight, client);
    p.setPen(Qt::black);
    // With the client drawn at x 1, this outline runs along x 0 and x width + 1, from the bar's
    // last row down to the image's last row, one pixel outside the grab on every side.
    p.drawRect(0, infoHeight + titleHeight - 1, client.width() + 1, client.height() + 1);
    return out;
}

// Prints the path to stdout on success; on failure writes the path to stderr and returns false so
// the caller can fold it into the exit status.
bool save(const QImage &image, const QDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Where the fight puts a marker for energy E: at the start of the scale's cell E.
void placeMarker(Form1 &f, int side, int energy) {
    // Both the scale label and the marker image must exist on this side; if either is missing
    // nothing moves.
    if (!f.hasControl(QStringLiteral("Label1"), side) || !f.hasControl(QStringLiteral("Image3"), side))
        return;
    const ui::Label &scale = f.label(QStringLiteral("Label1"), side);
    ui::Image &marker = f.image(QStringLiteral("Image3"), side);
    // The scale is cut into 11 cells for energies 0 to 10: a scale 220 wide at left 100 gives
    // cells of 20, so energy 7 puts the marker's left at 100 + 7 * 20 = 240.
    const float cell = float(scale.Width()) / 11.0f;
    marker.setLeft(int(float(scale.Left()) + float(energy) * cell));
    marker.setTop(scale.Top());
}

void setCaption(ui::Form &f, const QString &label, int index, const QString &text) {
    if (f.hasControl(label, index)) f.label(label, index).setCaption(text);
}

// Side 0 is the player and side 1 the opponent, for both the name labels and the markers; calling
// it again overwrites all of them.
void fight(Form1 &f, const QImage &player, const QImage &opponent, int playerEnergy, int opponentEnergy) {
    f.setCaption(QStringLiteral("Roz VS Zovadu"));
    setCaption(f, QStringLiteral("Label3"), 0, QStringLiteral("Roz"));
    setCaption(f, QStringLiteral("Label3"), 1, QStringLiteral("Zovadu"));
    if (f.hasControl(QStringLiteral("Image1"))) f.image(QStringLiteral("Image1")).setPicture(player);
    if (f.hasControl(QStringLiteral("Image2"))) f.image(QStringLiteral("Image2")).setPicture(opponent);
    placeMarker(f, 0, playerEnergy);
    placeMarker(f, 1, opponentEnergy);
}

// A picture of the definitions, and where it sits.
struct Picture {
    // Label shown above the picture on the sheet: window name plus "icon" or the control's name
    // and index.
    QString holder;
    // Read as an image file by contactSheet; a path that fails to load is shown as missing.
    QString path;
    int zoom = 4; // the enlarged copy beside it; 1 for none
};

// The sheet's order follows this list of windows; within a window its icon comes first, then each
// control that names a picture, as "name(index)" when the control is in an array.
std::vector<Picture> allPictures() {
    const std::vector<std::function<ui::FormDef()>> definitions = {
        demoformDefinition, form7Definition, form4Definition, form5Definition,
        form1Definition,    form6Definition, form2Definition, form3Definition};
    std::vector<Picture> pictures;
    for (const auto &definition : definitions) {
        const ui::FormDef def = definition();
        if (!def.icon.isEmpty()) pictures.push_back({def.name + QStringLiteral(" icon"), def.icon});
        for (const ui::ControlDef &c : def.controls) {
            if (c.picture.isEmpty()) continue;
            const QString control = c.index >= 0 ? QStringLiteral("%1(%2)").arg(c.name).arg(c.index) : c.name;
            pictures.push_back({def.name + u' ' + control, c.picture});
        }
    }
    // The desktop icons are files for the installation, not part of any window; the large ones are
    // already enlargements.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        pictures.push_back({QStringLiteral("desktop icon"),
                            QStringLiteral(KELEVAN_ASSETS_DIR "/icons/kelevan-%1.png").arg(size),
                            size <= 32 ? 4 : 1});
    return pictures;
}

// Grey and white 8 pixel squares behind a picture so transparent pixels show; the clip keeps the
// last partial row and column inside r, and restore removes the clip again.
void checkerboard(QPainter &p, const QRect &r) {
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 8)
        for (int x = r.left(); x <= r.right(); x += 8)
            p.fillRect(x, y, 8, 8,
                       ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(0xcc, 0xcc, 0xcc) : Qt::white);
    p.restore();
}

// Lays every picture out in rows first, then paints; a cell is the picture plus its enlarged copy
// plus a gap, at least 240 wide: a 32 x 32 picture at zoom 4 takes max(32 * 5 + 16, 240) = 240 by
// 128 + 34 = 162.
QImage contactSheet() {
    const std::vector<Picture> pictures = allPictures();
    constexpr int sheetWidth = 3600, gap = 16, labelHeight = 34;
    QFont font = QApplication::font();
    font.setPixelSize(12);

    struct Cell {
        QRect box;
        // Points into the `pictures` vector above, which outlives every cell.
        const Picture *picture;
        QImage image;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowHeight = 0;
    for (const Picture &picture : pictures) {
        const QImage image(picture.path);
        const QSize size = image.isNull() ? QSize(32, 32) : image.size();
        const int zoom = picture.zoom;
        const QSize cell(std::max(size.width() * (zoom > 1 ? zoom + 1 : 1) + gap, 240),
                         size.height() * zoom + labelHeight);
        // A cell that would cross the sheet's right edge starts a new row below the tallest cell
        // of the current one.
        if (x + cell.width() > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cells.push_back({QRect(QPoint(x, y), cell), &picture, image});
        x += cell.width() + gap;
        rowHeight = std::max(rowHeight, cell.height());
    }
    // The sheet's height is known only after the last row, which is why layout and painting are
    // two loops.
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x90));
    QPainter p(&sheet);
    p.setFont(font);
    for (const Cell &c : cells) {
        // Only the file name after the last slash is shown, under the holder.
        const QString file = c.picture->path.section(u'/', -1);
        QString text = c.picture->holder + QStringLiteral("\n") + file;
        if (c.image.isNull()) {
            text += QStringLiteral("  (missing)");
        } else {
            text += QStringLiteral("  %1 × %2").arg(c.image.width()).arg(c.image.height());
            if (c.image.hasAlphaChannel()) text += QStringLiteral("  alpha");
        }
        p.setPen(Qt::white);
        p.drawText(QRect(c.box.left(), c.box.top(), c.box.width(), labelHeight), Qt::AlignLeft | Qt::AlignTop,
                   text);
        // A missing picture keeps its 32 x 32 placeholder box but shows only its label.
        if (c.image.isNull()) continue;
        const QPoint at(c.box.left(), c.box.top() + labelHeight);
        const QRect one(at, c.image.size());
        checkerboard(p, one);
        p.drawImage(one, c.image);
        if (c.picture->zoom == 1) continue;
        // The enlarged copy sits half a gap right of the original; FastTransformation keeps it
        // nearest neighbour, pixel for pixel.
        const QRect four(QPoint(one.right() + 1 + gap / 2, at.y()), c.image.size() * c.picture->zoom);
        checkerboard(p, four);
        p.drawImage(four.topLeft(),
                    c.image.scaled(four.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return sheet;
}

} // namespace

// Order matters: the application and its setup come first, the folder is checked and created, and
// the quiet platform and hand-driven timers are installed before any window is fetched.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: QT_QPA_PLATFORM=offscreen %s <folder>\n", argv[0]);
        // Exit code 2 for a wrong argument count, 1 for a folder that cannot be made or a file
        // that cannot be written.
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QuietPlatform quiet;
    ui::installPlatform(&quiet);
    // The demo's ticks are delivered by hand, all at once.
    ui::Timer::setExternallyDriven(true);
    bool ok = true;

    {
        // Twenty-four ticks of 0.2 seconds give the demo 4.8 seconds of its time before the grab.
        Demoform &demo = ui::form<Demoform>();
        for (int tick = 0; tick < 24; ++tick)
            ui::Timer::advanceAll(0.2);
        ok &= save(framed(demo), dir, QStringLiteral("Demoform.png"));
    }
    {
        Form7 &title = ui::form<Form7>();
        ok &= save(framed(title), dir, QStringLiteral("Form7.png"));
        // The first menu of the bar is polished and sized without being shown, so its grab has its
        // real size; the sheet stacks the bar above the menu.
        if (QMenuBar *bar = title.menuBar(); bar && !bar->actions().isEmpty()) {
            if (QMenu *menu = bar->actions().first()->menu()) {
                menu->ensurePolished();
                menu->adjustSize();
                QImage sheet(std::max(bar->width(), menu->width()) + 2, bar->height() + menu->height() + 2,
                             QImage::Format_RGB32);
                sheet.fill(Qt::white);
                QPainter p(&sheet);
                p.drawPixmap(0, 0, bar->grab());
                p.drawPixmap(0, bar->height(), menu->grab());
                p.end();
                ok &= save(sheet, dir, QStringLiteral("Form7-menu.png"));
            }
        }
    }
    {
        // Set before the entry window is fetched.
        TOVEK1::EntryMode = 1;
        Form4 &entry = ui::form<Form4>();
        setCaption(entry, QStringLiteral("Label1"), -1,
                   QCoreApplication::translate("TOVEK1", "攻撃パターンを入力してください。"));
        const QStringList moves = {QCoreApplication::translate("TOVEK1", "パイ投げ"),
                                   QCoreApplication::translate("TOVEK1", "コーヒーかけ"),
                                   QCoreApplication::translate("TOVEK1", "ひざ蹴り")};
        // Captions go only to the first three move buttons that exist.
        for (int i = 0; i < 3 && entry.hasControl(QStringLiteral("Command1"), i); ++i)
            entry.button(QStringLiteral("Command1"), i).setCaption(moves[i]);
        // A few moves through the window's own handlers: chain and picture.
        for (int i : {1, 0, 2, 1, 1})
            if (entry.hasControl(QStringLiteral("Command1"), i))
                entry.button(QStringLiteral("Command1"), i).click();
        ok &= save(framed(entry), dir, QStringLiteral("Form4.png"));
    }
    {
        Form5 &announce = ui::form<Form5>();
        setCaption(announce, QStringLiteral("Label2"), 0, QStringLiteral("Roz"));
        setCaption(announce, QStringLiteral("Label2"), 1, QStringLiteral("Zovadu"));
        setCaption(announce, QStringLiteral("Label3"), -1,
                   QCoreApplication::translate("TOVEK1", "Stage：%1店")
                       .arg(QCoreApplication::translate("TOVEK1", "青葉台")));
        ok &= save(framed(announce), dir, QStringLiteral("Form5.png"));
    }
    {
        // The same window is rendered twice; the second fight call replaces the names, pictures
        // and markers of the first, with energies 3 and 0 instead of 7 and 4.
        Form1 &screen = ui::form<Form1>();
        fight(screen, regularPicture(3), regularPicture(18), 7, 4);
        ok &= save(framed(screen), dir, QStringLiteral("Form1.png"));
        fight(screen, finalPicture(1), finalPicture(17), 3, 0);
        ok &= save(framed(screen), dir, QStringLiteral("Form1-final.png"));
    }
    {
        Form6 &ranking = ui::form<Form6>();
        const QStringList names = {QStringLiteral("Vidovud"), QStringLiteral("Vazov"),
                                   QStringLiteral("Reviv"), QStringLiteral("Zoze"), QStringLiteral("Roz")};
        // Ranks one to five each get a sample name; ranks without a label are skipped by
        // setCaption.
        for (int k = 0; k < 5; ++k)
            setCaption(ranking, QStringLiteral("Label3"), k, names[k]);
        setCaption(ranking, QStringLiteral("Label4"), -1,
                   QCoreApplication::translate("TOVEK1",
                                               "おめでとう。%1。見事ベスト５に入る事が出来ましたね。"
                                               "次は、１位、正社員目指してがんばってくださいね。")
                       .arg(QStringLiteral("Roz")));
        ok &= save(framed(ranking), dir, QStringLiteral("Form6.png"));
    }
    // These two windows are saved as they load, with no sample texts.
    ok &= save(framed(ui::form<Form2>()), dir, QStringLiteral("Form2.png"));
    ok &= save(framed(ui::form<Form3>()), dir, QStringLiteral("Form3.png"));
    // `ok &= save(...)` always calls save, so a failed file does not stop the later ones from
    // being written.
    ok &= save(contactSheet(), dir, QStringLiteral("pictures.png"));

    // The platform is uninstalled before `quiet`, a local, goes out of scope.
    ui::installPlatform(nullptr);
    return ok ? 0 : 1;
}
