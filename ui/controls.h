#pragma once
// The control kinds of the screen model, drawn the way the game's screens expect:
// flat one-pixel borders, labels that wrap between Japanese characters and clip
// at their box, images that size themselves to their picture unless stretched.

#include "ui/screendef.h"

#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ui {

constexpr int TwipsPerPixel = 15;
constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }

// Resolves a definition colour against the palette (system colours by role).
QColor resolveColour(const Colour &c, const QPalette &palette);

// The font of a definition: face (mapped by font substitution), pixel size =
// points x 4 / 3, weight and slant.
QFont makeFont(const FontDef &def);

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(const ControlDef &def, QWidget *parent);
    QString caption() const { return caption_; }
    void setCaption(const QString &text);
    Align alignment() const { return align_; }
    bool transparentBackground() const { return transparent_; }
    bool hasBorder() const { return border_; }
    QColor backColour() const { return back_; }
    QColor foreColour() const { return fore_; }
    // Lines of the caption as wrapped into the box (for tests and layout checks).
    QStringList wrappedLines() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString caption_;
    Align align_;
    bool transparent_;
    bool border_;
    QColor back_, fore_;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const ControlDef &def, QWidget *parent);
};

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(const ControlDef &def, QWidget *parent);
    // The shared picture (null: no picture).
    QPixmap picture() const { return picture_; }
    // Gives the image a picture; without stretch the image takes its size,
    // keeping its left and top.
    void setPicture(const QPixmap &picture);
    bool stretch() const { return stretch_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap picture_;
    bool stretch_;
    bool border_;
};

// A container: fills its box, draws a flat border, clips its children to the
// inside, takes the focus and reports typed characters.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const ControlDef &def, QWidget *parent);
    QWidget *client() const { return client_; }
    std::function<void(int charCode)> onKeyPress;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *client_;
    QColor back_;
};

class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(const ControlDef &def, QWidget *parent);
    QLine segment() const { return segment_; } // pixels, in the container
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine segment_;
    QColor colour_;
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
