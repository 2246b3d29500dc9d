/*
 * Builds and runs the opening demo panel. demoformDefinition lays out these controls: a black
 * borderless panel, two hidden labels, the 19 strokes of Line1, four picture holders and the
 * figure Image1. Form_Load centres the panel, hides the strokes and the year, and starts Timer1 at
 * 200 ms. Each tick runs Timer1_Timer for the current DemoStep: it reveals strokes and moves and
 * re-pictures the figure from figureSteps, starts the music, shows the labels, and at the last
 * step stops the timer and hides the panel. The tick handler and the key handler share DemoStep
 * and MusicStopped.
 */
#include "screens/demoform.h"

#include "ui/platform.h"

#include <cmath>

namespace {

// One stroke of the word mark, from (x1, y1) to (x2, y2) in the panel's units, drawn in colour.
struct Segment {
    int x1, y1, x2, y2;
    ui::Colour colour;
};

const ui::Colour Cyan = ui::rgb(0, 255, 255);
const ui::Colour Green = ui::rgb(0, 255, 0);
const ui::Colour White = ui::rgb(255, 255, 255);
const ui::Colour Red = ui::rgb(255, 0, 0);
const ui::Colour Magenta = ui::rgb(255, 0, 255);
const ui::Colour Yellow = ui::rgb(255, 255, 0);

// The maker's word mark "VEZMEL", leaning right, one colour per letter: elements
// 1 to 19 of Line1, in the order the demo reveals them.
// clang-format off
const Segment wordMark[19] = {
    {840, 300, 870, 900, Cyan}, {870, 900, 1140, 300, Cyan},                                          // V
    {1350, 300, 1230, 900, Green}, {1350, 300, 1650, 300, Green},
        {1290, 600, 1530, 600, Green}, {1230, 900, 1530, 900, Green},                                 // E
    {1860, 300, 2160, 300, White}, {2160, 300, 1740, 900, White}, {1740, 900, 2040, 900, White},      // Z
    {2250, 900, 2370, 300, Red}, {2370, 300, 2460, 600, Red},
        {2460, 600, 2670, 300, Red}, {2670, 300, 2550, 900, Red},                                     // M
    {2880, 300, 2760, 900, Magenta}, {2880, 300, 3180, 300, Magenta},
        {2820, 600, 3060, 600, Magenta}, {2760, 900, 3060, 900, Magenta},                             // E
    {3390, 300, 3270, 900, Yellow}, {3270, 900, 3540, 900, Yellow},                                   // L
};
// clang-format on

// One frame of the figure: the strokes it reveals, then its move relative to
// where it stands and the holder whose picture it takes.
struct FigureStep {
    // Compared with DemoStep on each tick; a step missing from the table leaves the figure as it
    // stands.
    TOVEK1::Integer step;
    // First and last Line1 index shown on this frame, both included and counted from 1, so {4, 1,
    // 2, ...} reveals the two strokes of the first letter.
    int firstSegment, lastSegment;
    // Added to the figure's current Left and Top, so moves add up: from Top 800, the frames of
    // steps 6, 7 and 8 put it at 50, 800 and 50.
    int dLeft, dTop;
    const char *holder;
};

// Steps 4 to 9 in order; Left starts at 120, becomes 50 at step 4, 120 again at step 5 and 140 at
// step 9.
const FigureStep figureSteps[] = {
    {4, 1, 2, -70, 0, "Image3"},   {5, 3, 6, 70, 0, "Image2"},     {6, 7, 9, 0, -750, "Image4"},
    {7, 10, 13, 0, 750, "Image2"}, {8, 14, 17, 0, -750, "Image4"}, {9, 18, 19, 20, 0, "Image5"},
};

// Tick numbers that start the music, show the labels and end the demo; with DemoStep counted from
// 0, LastStep 23 makes 24 ticks, 4.8 seconds at 200 ms.
constexpr TOVEK1::Integer MusicStep = 1;
constexpr TOVEK1::Integer YearStep = 13;
constexpr TOVEK1::Integer LastStep = 23;

} // namespace

ui::FormDef demoformDefinition() {
    using namespace ui;
    FormDef def{
        .name = QStringLiteral("Demoform"),
        // Never on the screen (no title bar), but in the taskbar and Alt+Tab.
        .caption = Demoform::tr("ケレヴァン"),
        .border = Border::None,
        .closeBox = false,
        .minButton = false,
        .maxButton = false,
        .back = rgb(0, 0, 0),
        .icon = QStringLiteral(":/assets/line_monogram.ico"),
        .clientWidth = 3765,
        .clientHeight = 1380,
    };
    def.controls.push_back({.kind = Kind::Timer, .name = QStringLiteral("Timer1")});
    def.controls.push_back({.kind = Kind::Label,
                            .name = QStringLiteral("Label2"),
                            .left = 2040,
                            .top = 0,
                            .width = 1695,
                            .height = 255,
                            .fore = rgb(255, 128, 0),
                            .align = Align::Right,
                            .transparent = true,
                            .font = FontDef{.face = QStringLiteral("Times New Roman"),
                                            .points = 9.75,
                                            .bold = true,
                                            .italic = true,
                                            .charset = Charset::Western}});
    def.controls.push_back(
        {.kind = Kind::Label,
         .name = QStringLiteral("Label1"),
         .left = 3000,
         .top = 960,
         .width = 855,
         .height = 300,
         .caption = QStringLiteral("2002"),
         .back = rgb(0, 0, 0),
         .fore = rgb(0, 255, 0),
         .font = FontDef{.face = QStringLiteral("ＭＳ Ｐ明朝"), .points = 14.25, .bold = true}});
    // A later stroke lies in front of an earlier one.
    for (int k = 19; k >= 1; --k) {
        // Line1(19) is pushed first and Line1(1) last; k is the element number that figureSteps
        // reveals.
        const Segment &s = wordMark[k - 1];
        def.controls.push_back({.kind = Kind::Line,
                                .name = QStringLiteral("Line1"),
                                .index = k,
                                .x1 = s.x1,
                                .y1 = s.y1,
                                .x2 = s.x2,
                                .y2 = s.y2,
                                .fore = s.colour});
    }
    // Picture holders beyond the right edge: they only lend their pictures to Image1.
    const struct {
        const char *name;
        int left, top, width, height;
        const char *picture;
    } holders[] = {
        {"Image5", 4680, 1440, 870, 1320, ":/assets/demo_girl2.bmp"},
        {"Image4", 5040, 0, 630, 1335, ":/assets/demo_girl1.bmp"},
        {"Image3", 4320, 720, 645, 555, ":/assets/demo_mascot2.bmp"},
        {"Image2", 4440, 120, 570, 555, ":/assets/demo_mascot1.bmp"},
    };
    // Every holder's Left is 4320 or more, past the client width of 3765, so none of them is seen.
    for (const auto &h : holders)
        def.controls.push_back({.kind = Kind::Image,
                                .name = QString::fromLatin1(h.name),
                                .left = h.left,
                                .top = h.top,
                                .width = h.width,
                                .height = h.height,
                                .picture = QString::fromLatin1(h.picture),
                                .stretch = true});
    // Has no picture of its own; Form_Load gives it Image2's.
    def.controls.push_back({.kind = Kind::Image,
                            .name = QStringLiteral("Image1"),
                            .left = 120,
                            .top = 240,
                            .width = 612,
                            .height = 972});
    return def;
}

Demoform::Demoform() : ui::Form(demoformDefinition()) {
    // Each tick of Timer1 plays one demo step.
    connect(&timer(QStringLiteral("Timer1")), &ui::Timer::tick, this, [this] { Timer1_Timer(); });
}

void Demoform::Form_Load() {
    // Not CenterForm: the panel halves both sizes in single precision.
    const QSize screen = ui::platform().displaySizeTwips();
    const QPoint origin = ui::platform().displayOriginTwips();
    // Worked in float and rounded by lrint, to the nearest and half to even under the default
    // rounding mode: a display 19200 wide and a Width of 3765 give 9600 − 1882.5 = 7717.5, so Left
    // is the origin plus 7718.
    setLeft(origin.x() + int(std::lrint(float(screen.width()) / 2 - float(Width()) / 2)));
    setTop(origin.y() + int(std::lrint(float(screen.height()) / 2 - float(Height()) / 2)));
    label(QStringLiteral("Label1")).hide();
    // All 19 strokes start hidden; only figureSteps reveals them.
    for (int k = 1; k <= 19; ++k)
        line(QStringLiteral("Line1"), k).hide();
    ui::Image &figure = image(QStringLiteral("Image1"));
    figure.setPicture(image(QStringLiteral("Image2")).picture());
    // Top 800 is the base that the ±750 moves of steps 6 to 8 leave and return to.
    figure.setTop(800);
    timer(QStringLiteral("Timer1")).setInterval(200);
}

void Demoform::Timer1_Timer() {
    // Scans the whole table on each tick; each step appears in it at most once, so at most one
    // frame plays.
    for (const FigureStep &f : figureSteps) {
        if (f.step != DemoStep) continue;
        for (int k = f.firstSegment; k <= f.lastSegment; ++k)
            line(QStringLiteral("Line1"), k).show();
        ui::Image &figure = image(QStringLiteral("Image1"));
        figure.hide();
        figure.setLeft(figure.Left() + f.dLeft);
        figure.setTop(figure.Top() + f.dTop);
        figure.setPicture(image(QString::fromLatin1(f.holder)).picture());
        figure.show();
    }
    // Checked only on tick 1: a modifier pressed before then keeps the music from starting, and so
    // does music switched off on the platform.
    if (DemoStep == MusicStep && !MusicStopped && ui::platform().musicWanted())
        ui::platform().playSound(QStringLiteral("TVDEMO.WAV"), ui::snd::Async);
    if (DemoStep == YearStep) {
        label(QStringLiteral("Label1")).show();
        label(QStringLiteral("Label2")).show();
    }
    if (DemoStep == LastStep) {
        // The flow waits for the panel to be hidden; with the timer stopped, no further step runs.
        timer(QStringLiteral("Timer1")).setInterval(0);
        Hide();
    }
    // Incremented after the step is played, so after the last tick DemoStep is 24.
    ++DemoStep;
}

void Demoform::Form_KeyDown(int KeyCode, int Shift) {
    (void)KeyCode;
    constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
    // Shift is a bitmask of the held modifiers. A key with none of Shift, Ctrl or Alt held returns
    // here, and KeyCode is never looked at.
    if (!(Shift & (ShiftMask | CtrlMask | AltMask))) return;
    // A request for a file that need not exist replaces whatever plays: silence.
    ui::platform().playSound(QStringLiteral("Dummy.wav"), ui::snd::Async | ui::snd::NoDefault);
    // Set after the request, so a later tick 1 does not start the music.
    MusicStopped = TOVEK1::True;
}
