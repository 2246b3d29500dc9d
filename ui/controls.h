#pragma once
// The control kinds of the screen model, drawn the way the game's screens expect:
// flat one-pixel borders, labels that wrap between Japanese characters and clip
// at their box, images that size themselves to their picture unless stretched.

#include "ui/screendef.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace ui {

constexpr int TwipsPerPixel = 15;
// Twips to the nearest whole pixel (no twips value lies exactly between two).
constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// Resolves a definition colour against the palette (system colours by role).
QColor resolveColour(const Colour &c, const QPalette &palette);

// How well two colours read on each other: the ratio of their relative
// luminances (each + 0.05), 1 to 21. Text reads from 4.5.
double contrastRatio(const QColor &a, const QColor &b);
inline constexpr double ReadableContrast = 4.5;

// The colours a text is drawn with: its own background (for a transparent
// label, the backdrop it stands on) and its text colour, resolved so that a
// system colour meeting a fixed one still reads. See the rule in controls.cpp.
struct TextColours {
    QColor back, fore;
};
TextColours readableColours(const Colour &back, const Colour &fore, const Colour &backdrop,
                            const QPalette &palette);

// Hinting of every font the game draws with: the faces' own TrueType hinting,
// as the Japanese system renders them. The light default runs FreeType's
// auto-hinter, which reads sample glyphs all over each large Japanese face just
// to measure it: about 5 MB of the font files held for nothing.
inline constexpr QFont::HintingPreference fontHinting = QFont::PreferFullHinting;

// The font of a definition: face (mapped by font substitution), pixel size =
// points x 4 / 3, weight and slant; "System" has one size and weight only, 16
// pixels bold.
QFont makeFont(const FontDef &def);

// Position, size and visibility of a control in the game's terms: twips, measured
// from the top-left corner of the container's client area. A control is placed on
// whole pixels, so a position reads back rounded to a multiple of 15 twips.
class Placed {
public:
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    // The control's own visible flag: true for a shown control of a hidden window.
    bool Visible() const;

protected:
    explicit Placed(QWidget *self) : self_(self) {}
    ~Placed() = default;

private:
    QWidget *self_;
};

// The inside of a window or of a picture box, which holds the controls. They are
// drawn front to back as defined, but read (by assistive technology) in reading
// order: rows top to bottom, each left to right, as laid out.
class Client : public QWidget {
    Q_OBJECT
public:
    explicit Client(QWidget *parent);
    // The child widgets in reading order: those given to setReadingOrder, then any
    // others in the order they are drawn.
    QList<QWidget *> readingOrder() const;
    void setReadingOrder(const QList<QWidget *> &controls);
    // What shows behind the controls: the window's or the picture box's background.
    Colour backdrop() const { return backdrop_; }
    void setBackdrop(const Colour &colour) { backdrop_ = colour; }

private:
    QList<QPointer<QWidget>> order_;
    Colour backdrop_ = SysWindowBackground;
};

class Label : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit Label(const ControlDef &def, QWidget *parent);
    QString caption() const { return caption_; }
    // Sets the caption; a change is told to assistive technology as a text change
    // (and as a name change unless the label has an accessible name of its own).
    void setCaption(const QString &text);
    Align alignment() const { return align_; }
    bool transparentBackground() const { return transparent_; }
    bool hasBorder() const { return border_; }
    // The colours drawn: for a transparent label, the background is the backdrop it stands on.
    QColor backColour() const;
    QColor foreColour() const;
    // Lines of the caption as wrapped into the box (for tests and layout checks).
    QStringList wrappedLines() const;
    // Where character `offset` of the caption is drawn, in the label's own
    // coordinates; an empty rectangle for an offset outside the caption.
    QRect characterRect(int offset) const;
    // The offset of the caption character drawn at `point` (label coordinates), or -1.
    int offsetAt(QPoint point) const;

    // A gauge, for assistive technology only (nothing drawn changes): a label that
    // is the scale of a quantity reads as a value control from `minimum` to
    // `maximum`; a new value is told as a value change.
    struct Gauge {
        int value, minimum, maximum;
    };
    void setGauge(Gauge gauge);
    std::optional<Gauge> gauge() const { return gauge_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TextColours colours() const;
    QRect textBox() const;
    // Lays the caption out as it is drawn, lines placed from the top of the text box.
    void layOut(QTextLayout &layout) const;

    QString caption_;
    Align align_;
    bool transparent_;
    bool border_;
    Colour back_, fore_;
    std::optional<Gauge> gauge_;
};

// A push button: Enter or Space while it has the focus clicks it, as a mouse click does.
class Button : public QPushButton, public Placed {
    Q_OBJECT
public:
    explicit Button(const ControlDef &def, QWidget *parent);
    QString caption() const { return text(); }
    void setCaption(const QString &text) { setText(text); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Draws with one shared copy of each palette: see sharedPalette().
    void initStyleOption(QStyleOptionButton *option) const override;
};

class Image : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit Image(const ControlDef &def, QWidget *parent);
    // The shared picture (null: no picture), as decoded: an 8-bit picture stays
    // 8-bit, a quarter of its size in the display's format. It is converted only
    // while it is drawn, so a picture holder that is never shown never pays for
    // a converted copy, and one that is shown keeps none.
    QImage picture() const { return picture_; }
    // Gives the image a picture (a null one: no picture); without stretch the
    // image takes the picture's size, keeping its left and top.
    void setPicture(const QImage &picture);
    bool stretch() const { return stretch_; }
    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage picture_;
    // Drawn instead on a window the scheme does not make white: the picture
    // without its white surround, made when first drawn so and kept (the only
    // copy a shown picture keeps), and the cache key of the picture it is of.
    QImage keyed_;
    qint64 keyedFrom_ = 0;
    bool stretch_;
    bool border_;
};

// A container: fills its box, draws a flat border, clips its children to the
// inside, takes the focus and reports typed characters.
class PictureBox : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit PictureBox(const ControlDef &def, QWidget *parent);
    // The inside of the border, which holds the children.
    Client *client() const { return client_; }
    QColor backColour() const;
    // Called with the character code of every key typed while the box has the focus.
    std::function<void(int charCode)> onKeyPress;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Client *client_;
    Colour back_;
};

// A segment one pixel wide between two end points of its container.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(const ControlDef &def, QWidget *parent);
    QLine segment() const { return segment_; } // pixels, in the container
    QColor colour() const;
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine segment_;
    Colour colour_;
};

// A periodic timer whose interval 0 stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(const ControlDef &def, QObject *parent);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool running() const { return interval_ > 0; }

    // Tests drive every timer from their virtual clock instead of real time:
    // while set, no real timer runs and advanceAll() delivers the ticks.
    static void setExternallyDriven(bool on);
    static bool externallyDriven();
    // Moves every running timer on by `seconds`, ticking as often as is due.
    static void advanceAll(double seconds);
    // Seconds until the next tick of any running timer (negative: none runs).
    static double secondsToNextTick();
Q_SIGNALS:
    void tick();

private:
    QTimer timer_;
    int interval_ = 0;
    double sinceTick_ = 0; // externally driven: seconds since the last tick
};

} // namespace ui
