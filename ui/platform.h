#pragma once
// The one seam between the game and the outside world: event processing, the
// clock, the modal boxes, sound, the display, the immediate end and the
// half-width conversion. The game calls platform(); tests install a double.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

// Style bits and results of the modal message box (the classic values, so a
// call reads like the original: 4 + 48 + 256 is Yes/No, exclamation, No default).
namespace mb {
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
};
enum Result : int { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };
} // namespace mb

// Flags of a sound request: play asynchronously; no default sound for a missing file.
namespace snd {
enum Flags : unsigned { Async = 1, NoDefault = 2 };
}

class Platform {
public:
    virtual ~Platform() = default;

    // Seconds since local midnight, with a fractional part. The wall clock: it
    // wraps at midnight and steps when the system time is set.
    virtual double clock() = 0;

    // Seconds from some fixed moment; never steps, for measuring how long
    // something lasts.
    virtual double monotonic() = 0;

    // Processes every pending window event. When none was pending it blocks until
    // the next event arrives or maxWait seconds have passed (maxWait < 0: no limit).
    virtual void processEvents(double maxWait) = 0;

    // Ends the process at once: no further handler runs and nothing is saved.
    [[noreturn]] virtual void endProgram() = 0;

    // Modal message box; returns an mb::Result. buttonTexts, when given,
    // relabel the style's buttons in order.
    virtual int messageBox(const QString &prompt, int style, const QString &title,
                           const QStringList &buttonTexts = {}) = 0;

    // Modal input box with OK and Cancel and an empty field. Returns the text on
    // OK, and an empty string on Cancel or when the box is closed.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;

    // Plays a wave file asynchronously (returns at once; replaces any sound that
    // is playing). A missing or unplayable file gives a short default sound,
    // unless snd::NoDefault is set, in which case it only silences.
    virtual void playSound(const QString &fileName, unsigned flags) = 0;

    // The display's size in twips (15 per logical pixel).
    virtual QSize displaySizeTwips() = 0;

    // Where the display starts on the desktop, in twips: the top-left corner of
    // the one screen the game is on, where a desktop has several.
    virtual QPoint displayOriginTwips() { return {}; }

    // The part of the display that windows may cover (without the desktop's
    // panels), in twips, on the same desktop coordinates as displayOriginTwips;
    // the whole display unless the platform knows better.
    virtual QRect availableAreaTwips() { return QRect(displayOriginTwips(), displaySizeTwips()); }

    // Full-width to half-width conversion for the Japanese locale.
    virtual QString toNarrow(const QString &text) = 0;

    // Whether the opening music plays: the player's choice, kept between starts
    // by the real platform (in memory by this default).
    virtual bool musicWanted() { return musicWanted_; }
    virtual void setMusicWanted(bool wanted) { musicWanted_ = wanted; }

private:
    bool musicWanted_ = true;
};

// Where the outer top-left corner of a window of outer size `outer` goes, in
// twips: centred on the display the game is on (or at the top-left corner of
// its available area when it does not fit), by the platform in force. Every
// window and box of the game is placed by this.
QPoint centredOnTheDisplay(QSize outer);

// The platform in force; the real one unless a test installed its own.
Platform &platform();

// Installs p (not owned) as the platform in force; nullptr restores the real one.
void installPlatform(Platform *p);

// Thrown by test doubles' endProgram() so that "never returns" holds without
// killing the test process. The real platform never throws it.
struct ProgramEnded {
    int code = 0;
};

} // namespace ui
