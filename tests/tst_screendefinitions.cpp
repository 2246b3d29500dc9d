// Every window definition against the game's screen tables: the values below are
// written from the layouts, independently of the definitions they check.

#include "fight/form1.h"
#include "fight/form5.h"
#include "screens/demoform.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "ui/screendef.h"

#include <QtTest>
#include <functional>
#include <map>
#include <set>

using namespace ui;

namespace {

// A caption value that tells the test to skip the caption check, for windows and for labels or
// buttons alike.
const QString Unchecked = QStringLiteral("<unchecked>");
constexpr int Anywhere = -1; // picture-holder thumbnails: any place inside the window

// Holds one control's expected properties. A factory such as label() builds the row, and chained
// setters refine it, each returning the same object. Fields never set keep the defaults below, and
// those defaults are then what the definition must match.
struct Expected {
    Kind kind;
    QString name;
    // -1 marks a control outside any control array; key() then leaves the index out.
    int index = -1;
    QString container;
    // Same units as the definitions' positions. A left of Anywhere switches off the exact position
    // check.
    int left = 0, top = 0, width = 0, height = 0;
    QString caption;                  // Unchecked: the implementer's choice
    std::optional<Colour> backColour; // left out: not given by the layout
    std::optional<Colour> foreColour;
    std::optional<FontDef> fontDef; // left out: the default font
    Align alignment = Align::Left;
    bool bordered = false;
    bool clear = false; // transparent background
    bool stretched = false;
    QString pictureFile;
    std::optional<int> tabIndex;

    Expected &at(int l, int t, int w, int h) {
        left = l, top = t, width = w, height = h;
        return *this;
    }
    // Each one-value setter assigns through the comma operator and returns *this, so calls can be
    // chained.
    Expected &inside(const QString &box) { return container = box, *this; }
    Expected &text(const QString &c) { return caption = c, *this; }
    Expected &back(Colour c) { return backColour = c, *this; }
    Expected &fore(Colour c) { return foreColour = c, *this; }
    Expected &font(const FontDef &f) { return fontDef = f, *this; }
    Expected &align(Align a) { return alignment = a, *this; }
    Expected &border() { return bordered = true, *this; }
    Expected &transparent() { return clear = true, *this; }
    Expected &stretch() { return stretched = true, *this; }
    // Takes a bare file name and stores the full resource path the definition must use: heart.gif
    // becomes :/assets/heart.gif.
    Expected &picture(const QString &file) { return pictureFile = QStringLiteral(":/assets/") + file, *this; }
    Expected &tab(int t) { return tabIndex = t, *this; }
};

// Fills kind, name and index in aggregate order; every other field starts at its default.
Expected label(const QString &name, int index = -1) {
    return {Kind::Label, name, index};
}
Expected button(const QString &name, int index = -1) {
    return {Kind::Button, name, index};
}
Expected image(const QString &name, int index = -1) {
    return {Kind::Image, name, index};
}
Expected pictureBox(const QString &name) {
    return {Kind::PictureBox, name};
}
// Every line of the word mark belongs to the one array Line1, so only the index varies.
Expected line(int index) {
    return {Kind::Line, QStringLiteral("Line1"), index};
}
Expected timer(const QString &name) {
    return {Kind::Timer, name};
}

// Holds a whole window's expected properties together with its control list.
struct ExpectedWindow {
    QString caption; // Unchecked: the implementer's choice
    Border border;
    bool closeBox = false, minButton = false, maxButton = false;
    int clientWidth = 0, clientHeight = 0;
    Colour back;
    std::optional<Colour> fore;
    QString icon;
    std::vector<MenuDef> menus;
    bool listedFrontToBack = true; // the order of the controls is their stacking
    // Lists every control the definition must have. When listedFrontToBack holds, the list is also
    // their front-to-back order.
    std::vector<Expected> controls;
    std::optional<std::set<int>> labelTabs; // tab indices of the labels, in any order
};

// Builds the name used for test rows and for matching: Label3 with index 2 gives "Label3(2)", and
// Label4 gives "Label4".
QString key(const QString &name, int index) {
    return index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

// The charset follows the face. Only Times New Roman and MS Serif are Western, so every other
// face, System included, expects Shift-JIS.
FontDef font(const QString &face, double points, bool bold = false, bool italic = false) {
    const bool western = face == QLatin1String("Times New Roman") || face == QLatin1String("MS Serif");
    return {face, points, bold, italic, western ? Charset::Western : Charset::ShiftJis};
}

const Colour White = rgb(255, 255, 255);

// Controls are listed front to back, so Picture1 must be the frontmost. Its two images name
// Picture1 as their container.
ExpectedWindow form1() {
    // The same scale text appears on both Label1 rows.
    const QString scale = QStringLiteral("０１２３４５６７８９10");
    const FontDef gothic = font(QStringLiteral("ＭＳ ゴシック"), 12);
    return {.caption = QStringLiteral("Form1"),
            .border = Border::FixedSingle,
            .closeBox = true,
            .clientWidth = 4095,
            .clientHeight = 4335,
            .back = White,
            .fore = White,
            .icon = QStringLiteral(":/assets/cake.ico"),
            .controls = {
                pictureBox("Picture1").at(120, 60, 3855, 2955).back(rgb(208, 208, 208)).tab(0),
                image("Image2").inside("Picture1").at(1920, 60, 1770, 2775),
                image("Image1").inside("Picture1").at(120, 60, 1770, 2775),
                label("Label2", 0)
                    .at(240, 3600, 735, 255)
                    .text("Energy")
                    .font(font(QStringLiteral("ＭＳ Ｐゴシック"), 11.25))
                    .back(SysWindowBackground)
                    .fore(SysWindowText),
                label("Label1", 1)
                    .at(1200, 3960, 2655, 255)
                    .text(scale)
                    .transparent()
                    .font(gothic)
                    .fore(SysWindowText),
                label("Label1", 0)
                    .at(1200, 3360, 2655, 255)
                    .text(scale)
                    .transparent()
                    .font(gothic)
                    .fore(SysWindowText),
                image("Image3", 1).at(3600, 3930, 300, 300).picture("heart_marker.bmp"),
                image("Image3", 0).at(3600, 3330, 300, 300).picture("heart_marker.bmp"),
                label("Label3", 0)
                    .at(1200, 3120, 1455, 255)
                    .text("Label3")
                    .fore(rgb(255, 0, 0))
                    .back(SysWindowBackground),
                label("Label3", 1)
                    .at(1200, 3720, 1455, 255)
                    .text("Label3")
                    .fore(rgb(255, 0, 0))
                    .back(SysWindowBackground),
            }};
}

// Listed front to back: Label2(1) lies in front of everything, and the two stretched images lie at
// the back.
ExpectedWindow form5() {
    const FontDef name = font(QStringLiteral("ＭＳ ゴシック"), 14.25, true, true);
    return {.caption = QStringLiteral("試合開始！"),
            .border = Border::FixedDialog,
            .clientWidth = 4995,
            .clientHeight = 2940,
            .back = SysWindowBackground,
            .fore = SysWindowText,
            .icon = QStringLiteral(":/assets/cake.ico"),
            .controls = {
                label("Label2", 1)
                    .at(3000, 840, 1575, 375)
                    .text("Label2")
                    .fore(White)
                    .transparent()
                    .align(Align::Center)
                    .font(name),
                label("Label3")
                    .at(480, 2280, 3735, 495)
                    .text("Label3")
                    .fore(rgb(0, 128, 0))
                    .back(SysWindowBackground)
                    .align(Align::Center)
                    .font(font(QStringLiteral("ＭＳ Ｐ明朝"), 20.25, true)),
                label("Label2", 0)
                    .at(360, 840, 1575, 375)
                    .text("Label2")
                    .fore(White)
                    .transparent()
                    .align(Align::Center)
                    .font(name),
                label("Label1")
                    .at(2160, 1320, 855, 555)
                    .text("VS")
                    .fore(rgb(0, 0, 255))
                    .back(SysWindowBackground)
                    .font(font(QStringLiteral("Times New Roman"), 30)),
                image("Image2").at(2880, 120, 1905, 1860).picture("heart.gif").stretch(),
                image("Image1").at(240, 120, 1860, 1860).picture("heart.gif").stretch(),
            }};
}

// listedFrontToBack is false, so stacking is not checked here. The labels and buttons carry tab
// indices 0 to 7 in the order listed, and Image1 has none.
ExpectedWindow form4() {
    const Colour b = SysWindowBackground, t = SysWindowText;
    return {.caption = QStringLiteral("パターン入力"),
            .border = Border::FixedSingle,
            .clientWidth = 4740,
            .clientHeight = 3735,
            .back = SysWindowBackground,
            .fore = SysWindowText,
            .icon = QStringLiteral(":/assets/cake_monogram.ico"),
            .listedFrontToBack = false,
            .controls = {
                label("Label1").at(120, 120, 2775, 615).text("Label1").border().back(b).fore(t).tab(0),
                button("Command1", 0).at(120, 840, 2775, 315).text("Command1").tab(1),
                button("Command1", 1).at(120, 1200, 2775, 315).text("Command1").tab(2),
                button("Command1", 2).at(120, 1560, 2775, 315).text("Command1").tab(3),
                label("Label2")
                    .at(120, 2640, 4455, 975)
                    .text("")
                    .border()
                    .font(font(QStringLiteral("ＭＳ Ｐ明朝"), 8.25))
                    .back(b)
                    .fore(t)
                    .tab(4),
                button("Command2").at(120, 1920, 1695, 315).text("決 定").tab(5),
                button("Command3").at(2040, 1920, 855, 315).text("ｷｬﾝｾﾙ").tab(6),
                label("Label3").at(120, 2340, 1095, 255).text("パターン").back(b).fore(t).tab(7),
                image("Image1").at(3000, 120, 1575, 2115).border().stretch(),
            }};
}

// Rows sit 360 apart from top 540, so row k (0 to 4) of both arrays is at top 540 + 360k; for
// example, k = 4 gives 1980. Label2(k) takes tab 1 + k and Label3(k) takes tab 6 + k, leaving 0
// for the title and 11 and 12 for the message and the button.
ExpectedWindow form6() {
    ExpectedWindow w{.caption = QStringLiteral("ケレヴァン ランキング"),
                     .border = Border::FixedSingle,
                     .clientWidth = 3795,
                     .clientHeight = 4350,
                     .back = rgb(192, 255, 255),
                     .fore = SysWindowText,
                     .icon = QStringLiteral(":/assets/cake.ico"),
                     .listedFrontToBack = false};
    const QString system = QStringLiteral("System");
    w.controls.push_back(label("Label1")
                             .at(360, 120, 2895, 315)
                             .text("トヴェク店員ランキング")
                             .back(rgb(255, 0, 255))
                             .fore(White)
                             .border()
                             .font(font(system, 13.5, true))
                             .tab(0));
    const QStringList places = {"１", "２", "３", "４", "５"};
    for (int k = 0; k < 5; ++k)
        w.controls.push_back(label("Label2", k)
                                 .at(120, 540 + 360 * k, 375, 255)
                                 .text(places[k])
                                 .back(rgb(192, 255, 192))
                                 .fore(SysWindowText)
                                 .border()
                                 .font(font(system, 13.5, false, true))
                                 .tab(1 + k));
    for (int k = 0; k < 5; ++k)
        w.controls.push_back(label("Label3", k)
                                 .at(600, 540 + 360 * k, 3015, 255)
                                 .text("Label3")
                                 .back(rgb(224, 224, 224))
                                 .fore(rgb(0, 0, 255))
                                 .border()
                                 .font(font(system, 13.5, true))
                                 .tab(6 + k));
    // The message label has no border and starts with an empty caption.
    w.controls.push_back(label("Label4")
                             .at(120, 2400, 3495, 1395)
                             .text("")
                             .back(rgb(255, 255, 224))
                             .fore(SysWindowText)
                             .tab(11));
    w.controls.push_back(button("Command1")
                             .at(1920, 3960, 1575, 270)
                             .text("ＯＫ！")
                             .font(font(system, 13.5, false, true))
                             .tab(12));
    return w;
}

// No label here is given its own tab index. Instead, labelTabs requires the labels' tab indices,
// taken together, to be exactly 0, 1 and 2, while the buttons keep 3 and 4.
ExpectedWindow form7() {
    return {
        .caption = QStringLiteral("ケレヴァン オープニング"),
        .border = Border::FixedSingle,
        .clientWidth = 5295,
        .clientHeight = 3270,
        .back = White,
        .icon = QStringLiteral(":/assets/cake.ico"),
        .menus = {{.name = QStringLiteral("FilleMenu"),
                   .caption = QStringLiteral("File(&F&ﾌ)"),
                   .items = {{.name = QStringLiteral("DatafileMenu"),
                              .caption = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ新規作成(&N&ｼ)")},
                             {.name = QStringLiteral("EndMenu"), .caption = QStringLiteral("End(&X&ｵ)")}}}},
        .controls =
            {
                button("Command2").at(4440, 2640, 735, 375).text("End").tab(4),
                button("Command1").at(360, 2640, 3735, 375).text("Ｓｔａｒｔ").tab(3),
                image("Image1").at(0, 0, 5250, 1230).picture("title.gif"),
                label("Label5")
                    .at(1680, 2280, 2895, 195)
                    .text(Unchecked)
                    .fore(rgb(0, 0, 255))
                    .back(SysWindowBackground)
                    .font(font(QStringLiteral("MS Serif"), 9.75))
                    .align(Align::Center),
                label("Label4")
                    .at(1080, 1560, 3135, 615)
                    .text("ノルベイン")
                    .fore(White)
                    .back(rgb(0, 128, 0))
                    .font(font(QStringLiteral("ＭＳ ゴシック"), 27.75, true, true)),
                label("Label3")
                    .at(1200, 1200, 2775, 375)
                    .text("ザルトヴァ")
                    .fore(rgb(255, 0, 255))
                    .back(SysWindowBackground)
                    .font(font(QStringLiteral("MS UI Gothic"), 14.25, true))
                    .align(Align::Center),
            },
        .labelTabs = std::set<int>{0, 1, 2}};
}

// The window has no border, and its caption is not checked. Controls are listed front to back: the
// two labels first, then the nineteen word-mark lines, then the images and the timer.
ExpectedWindow demoform() {
    ExpectedWindow w{.caption = Unchecked,
                     .border = Border::None,
                     .clientWidth = 3765,
                     .clientHeight = 1380,
                     .back = rgb(0, 0, 0),
                     .icon = QStringLiteral(":/assets/line_monogram.ico")};
    w.controls.push_back(label("Label2")
                             .at(2040, 0, 1695, 255)
                             .text("")
                             .fore(rgb(255, 128, 0))
                             .font(font(QStringLiteral("Times New Roman"), 9.75, true, true))
                             .align(Align::Right)
                             .transparent());
    w.controls.push_back(label("Label1")
                             .at(3000, 960, 855, 300)
                             .text("2002")
                             .fore(rgb(0, 255, 0))
                             .back(rgb(0, 0, 0))
                             .font(font(QStringLiteral("ＭＳ Ｐ明朝"), 14.25, true)));
    // The word mark, one colour per letter; a higher index lies in front.
    const struct {
        int first, last;
        Colour colour;
    } letters[] = {{18, 19, rgb(255, 255, 0)}, {14, 17, rgb(255, 0, 255)}, {10, 13, rgb(255, 0, 0)},
                   {7, 9, rgb(255, 255, 255)}, {3, 6, rgb(0, 255, 0)},     {1, 2, rgb(0, 255, 255)}};
    // Groups run from the highest indices down, and each group is walked from last to first. The
    // list therefore runs from Line1(19) down to Line1(1), matching the rule that a higher index
    // lies in front.
    for (const auto &letter : letters)
        for (int i = letter.last; i >= letter.first; --i)
            w.controls.push_back(line(i).fore(letter.colour));
    w.controls.push_back(image("Image5").at(4680, 1440, 870, 1320).picture("demo_girl2.bmp").stretch());
    w.controls.push_back(image("Image4").at(5040, 0, 630, 1335).picture("demo_girl1.bmp").stretch());
    w.controls.push_back(image("Image3").at(4320, 720, 645, 555).picture("demo_mascot2.bmp").stretch());
    w.controls.push_back(image("Image2").at(4440, 120, 570, 555).picture("demo_mascot1.bmp").stretch());
    // Image1 is given no picture(), so its expected picture is the empty string.
    w.controls.push_back(image("Image1").at(120, 240, 612, 972));
    // The timer is checked only for membership; its stacking position and geometry are skipped.
    w.controls.push_back(timer("Timer1"));
    return w;
}

// Each element k becomes the thumbnail Image1(k), 615 by 915, placed freely. Its picture is
// prefix_kk.bmp with k padded to two digits, such as regular_07.bmp, except element
// withoutPicture, whose picture must be empty. Passing -1 gives every element a picture.
ExpectedWindow pictureHolder(const QString &caption, int width, int height, const QString &prefix,
                             const std::vector<int> &elements, int withoutPicture) {
    ExpectedWindow w{.caption = caption,
                     .border = Border::Sizable,
                     .closeBox = true,
                     .minButton = true,
                     .maxButton = true,
                     .clientWidth = width,
                     .clientHeight = height,
                     .back = SysWindowBackground,
                     .listedFrontToBack = false};
    for (int k : elements) {
        Expected thumbnail = image("Image1", k).at(Anywhere, Anywhere, 615, 915).stretch();
        if (k != withoutPicture)
            thumbnail.picture(QStringLiteral("%1_%2.bmp").arg(prefix).arg(k, 2, 10, QLatin1Char('0')));
        w.controls.push_back(thumbnail);
    }
    return w;
}

// Pairs a window's definition function with the expectation written for it.
struct Window {
    std::function<FormDef()> definition;
    ExpectedWindow expected;
};

// Built once, on first use. Being a std::map, it yields the data rows in name order.
const std::map<QString, Window> &windows() {
    static const std::map<QString, Window> all = {
        {"Demoform", {demoformDefinition, demoform()}},
        {"Form7", {form7Definition, form7()}},
        {"Form4", {form4Definition, form4()}},
        {"Form5", {form5Definition, form5()}},
        {"Form1", {form1Definition, form1()}},
        {"Form6", {form6Definition, form6()}},
        {"Form2",
         {form2Definition,
          pictureHolder("Form2", 7185, 2460, "regular",
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}, -1)}},
        {"Form3",
         {form3Definition,
          pictureHolder("Form3", 5955, 2340, "final", {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0)}},
    };
    return all;
}

// The colour a control is drawn with when its definition leaves one out.
Colour effectiveBack(const ControlDef &c) {
    if (c.back) return *c.back;
    // Buttons default to the system button colours, and every other kind defaults to the window
    // colours.
    return c.kind == Kind::Button ? SysButtonFace : SysWindowBackground;
}
Colour effectiveFore(const ControlDef &c) {
    if (c.fore) return *c.fore;
    return c.kind == Kind::Button ? SysButtonText : SysWindowText;
}

// Colours are compared through their descriptions, so a system role matches only the same role and
// never an RGB value, and a failure prints readable text. An RGB colour is shown as QColor's
// #rrggbb name.
QString describe(const Colour &c) {
    switch (c.role) {
    case Colour::WindowBackground:
        return QStringLiteral("system window background");
    case Colour::WindowText:
        return QStringLiteral("system window text");
    case Colour::ButtonFace:
        return QStringLiteral("system button face");
    case Colour::ButtonText:
        return QStringLiteral("system button text");
    case Colour::Rgb:
        break;
    }
    return QColor(c.rgb).name();
}

// A 13.5 point bold System font reads "System 13.5pt bold shift-jis". A left-out font reads
// "default font", so an expected default matches only a definition that sets no font.
QString describe(const std::optional<FontDef> &f) {
    if (!f) return QStringLiteral("default font");
    return QStringLiteral("%1 %2pt%3%4 %5")
        .arg(f->face)
        .arg(f->points)
        .arg(f->bold ? QStringLiteral(" bold") : QString())
        .arg(f->italic ? QStringLiteral(" italic") : QString())
        .arg(f->charset == Charset::Western ? QStringLiteral("western") : QStringLiteral("shift-jis"));
}

// Controls that take part in stacking (timers are invisible).
std::vector<QString> stackingOrder(const std::vector<QString> &keys, const std::vector<Kind> &kinds) {
    // Dropping timers keeps their list position from shifting the positions of the visible
    // controls.
    std::vector<QString> order;
    for (size_t i = 0; i < keys.size(); ++i)
        if (kinds[i] != Kind::Timer) order.push_back(keys[i]);
    return order;
}

// Compares menus by name and caption at every level, recursing into the items.
void compareMenus(const std::vector<MenuDef> &actual, const std::vector<MenuDef> &expected) {
    QCOMPARE(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual[i].name, expected[i].name);
        QCOMPARE(actual[i].caption, expected[i].caption);
        compareMenus(actual[i].items, expected[i].items);
        // QCOMPARE returns only from the call it sits in. After a failure deeper in the recursion,
        // this loop must therefore stop on its own.
        if (QTest::currentTestFailed()) return;
    }
}

} // namespace

class TestScreenDefinitions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adds one row for each window's own properties and one for each expected control, named like
    // "Form6 Label3(2)", so a failure points at a single control.
    void definitionMatchesTheScreenTables_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window's own properties
        for (const auto &[name, w] : windows()) {
            QTest::newRow(qPrintable(name)) << name << QString();
            for (const Expected &c : w.expected.controls) {
                const QString control = key(c.name, c.index);
                QTest::newRow(qPrintable(name + u' ' + control)) << name << control;
            }
        }
    }

    void definitionMatchesTheScreenTables() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        const Window &w = windows().at(window);
        const ExpectedWindow &expected = w.expected;
        // The definition is built again for every row.
        const FormDef def = w.definition();

        // The keys and kinds of both lists, kept in list order, feed the membership check and the
        // stacking check.
        std::vector<QString> keys, expectedKeys;
        std::vector<Kind> kinds, expectedKinds;
        for (const ControlDef &c : def.controls) {
            keys.push_back(key(c.name, c.index));
            kinds.push_back(c.kind);
        }
        for (const Expected &c : expected.controls) {
            expectedKeys.push_back(key(c.name, c.index));
            expectedKinds.push_back(c.kind);
        }

        if (control.isEmpty()) {
            QCOMPARE(def.name, window);
            if (expected.caption != Unchecked) QCOMPARE(def.caption, expected.caption);
            QCOMPARE(int(def.border), int(expected.border));
            QCOMPARE(def.closeBox, expected.closeBox);
            // Minimise and maximise buttons show only beside a close box.
            QCOMPARE(def.closeBox && def.minButton, expected.minButton);
            QCOMPARE(def.closeBox && def.maxButton, expected.maxButton);
            QCOMPARE(QSize(def.clientWidth, def.clientHeight),
                     QSize(expected.clientWidth, expected.clientHeight));
            QCOMPARE(describe(def.back), describe(expected.back));
            // Windows with no expected foreground, Form7 and Demoform, skip this check.
            if (expected.fore) QCOMPARE(describe(def.fore), describe(*expected.fore));
            QCOMPARE(def.icon, expected.icon);
            compareMenus(def.menus, expected.menus);

            // Exactly the listed controls, each once.
            std::vector<QString> sorted = keys, sortedExpected = expectedKeys;
            std::sort(sorted.begin(), sorted.end());
            std::sort(sortedExpected.begin(), sortedExpected.end());
            QCOMPARE(sorted, sortedExpected);

            std::set<int> tabs, labelTabs;
            for (const ControlDef &c : def.controls) {
                // A negative tab index means the control takes no tab stop, and any index used
                // twice fails.
                if (c.tabIndex < 0) continue;
                QVERIFY2(tabs.insert(c.tabIndex).second,
                         qPrintable(QStringLiteral("tab index %1 twice").arg(c.tabIndex)));
                if (c.kind == Kind::Label) labelTabs.insert(c.tabIndex);
            }
            // Only Form7 sets labelTabs; elsewhere, label tab indices are checked per control.
            if (expected.labelTabs) QCOMPARE(labelTabs, *expected.labelTabs);
            return;
        }

        // e is always found, because the row's control name came from this same list.
        const auto e = std::find_if(expected.controls.begin(), expected.controls.end(),
                                    [&](const Expected &x) { return key(x.name, x.index) == control; });
        const auto a = std::find_if(def.controls.begin(), def.controls.end(),
                                    [&](const ControlDef &x) { return key(x.name, x.index) == control; });
        QVERIFY2(a != def.controls.end(), "the definition lacks the control");
        const ControlDef &c = *a;
        QCOMPARE(int(c.kind), int(e->kind));
        QCOMPARE(c.container, e->container);
        QVERIFY(c.visible);
        QVERIFY(c.enabled);

        // The control's position among the non-timer controls must equal its expected position.
        // For example, Form1's Image2 sits at position 1, behind Picture1.
        if (expected.listedFrontToBack) {
            const auto order = stackingOrder(keys, kinds),
                       expectedOrder = stackingOrder(expectedKeys, expectedKinds);
            const auto at = std::find(order.begin(), order.end(), control) - order.begin();
            const auto expectedAt =
                std::find(expectedOrder.begin(), expectedOrder.end(), control) - expectedOrder.begin();
            if (e->kind != Kind::Timer) QCOMPARE(at, expectedAt);
        }

        switch (e->kind) {
        case Kind::Timer:
            return;
        case Kind::Line: {
            // The letters' shapes are free, inside the word mark's area.
            for (const QPoint p : {QPoint(c.x1, c.y1), QPoint(c.x2, c.y2)}) {
                // Both ends must lie within x 840 to 3600 and y 240 to 1200, and the check below
                // makes them differ, so each line has some length.
                QVERIFY2(p.x() >= 840 && p.x() <= 3600 && p.y() >= 240 && p.y() <= 1200,
                         qPrintable(QStringLiteral("end point %1, %2").arg(p.x()).arg(p.y())));
            }
            QVERIFY(QPoint(c.x1, c.y1) != QPoint(c.x2, c.y2));
            QCOMPARE(describe(effectiveFore(c)), describe(*e->foreColour));
            return;
        }
        default:
            break;
        }

        // Thumbnails placed Anywhere are checked by rule. Each must lie inside the client area,
        // line up with every control of its row, and, on the upper row, sit wholly above the lower
        // row.
        if (e->left == Anywhere) {
            QVERIFY(c.left >= 0 && c.top >= 0);
            QVERIFY(c.left + c.width <= expected.clientWidth && c.top + c.height <= expected.clientHeight);
            // Player pictures on the upper row, the opponent's below.
            const int row = c.index < 10 ? 0 : 1;
            // Compared against every control of the definition, the thumbnail itself included.
            for (const ControlDef &other : def.controls) {
                const int otherRow = other.index < 10 ? 0 : 1;
                if (otherRow == row)
                    QCOMPARE(other.top, c.top);
                else if (row == 0)
                    QVERIFY(c.top + c.height <= other.top);
            }
        } else {
            QCOMPARE(QPoint(c.left, c.top), QPoint(e->left, e->top));
        }
        // Size is exact even where the position is free.
        QCOMPARE(QSize(c.width, c.height), QSize(e->width, e->height));

        // A font left out of the layout must stay left out, since describe gives "default font"
        // only for an unset font.
        if (e->kind == Kind::Label || e->kind == Kind::Button) {
            if (e->caption != Unchecked) QCOMPARE(c.caption, e->caption);
            QCOMPARE(describe(c.font), describe(e->fontDef));
            // Labels of the title screen share 0 to 2 in an order the layout leaves open.
            if (e->tabIndex) QCOMPARE(c.tabIndex, *e->tabIndex);
        }
        // A button's colours, whether set or defaulted, must be the platform ones, whatever the
        // layout lists.
        if (e->kind == Kind::Button) {
            // Platform button colours.
            QCOMPARE(describe(effectiveBack(c)), describe(SysButtonFace));
            QCOMPARE(describe(effectiveFore(c)), describe(SysButtonText));
        }
        // Label colours are checked only where the layout gives them. Alignment, border and
        // transparency are always checked, against their defaults when unset.
        if (e->kind == Kind::Label) {
            if (e->backColour) QCOMPARE(describe(effectiveBack(c)), describe(*e->backColour));
            if (e->foreColour) QCOMPARE(describe(effectiveFore(c)), describe(*e->foreColour));
            QCOMPARE(int(c.align), int(e->alignment));
            QCOMPARE(c.border, e->bordered);
            QCOMPARE(c.transparent, e->clear);
        }
        // The picture box's background and tab index are both required, so its expected entry must
        // set both.
        if (e->kind == Kind::PictureBox) {
            QCOMPARE(describe(effectiveBack(c)), describe(*e->backColour));
            QCOMPARE(c.tabIndex, *e->tabIndex);
        }
        // An empty expected picture requires the definition to name no picture either.
        if (e->kind == Kind::Image) {
            QCOMPARE(c.border, e->bordered);
            QCOMPARE(c.stretch, e->stretched);
            QCOMPARE(c.picture, e->pictureFile);
        }
    }
};

// Runs under a QCoreApplication, since only the definitions' data is inspected.
QTEST_GUILESS_MAIN(TestScreenDefinitions)
#include "tst_screendefinitions.moc"
