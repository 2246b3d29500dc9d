/*
 * Runs the pattern entry window. Each press of a move button runs Command1_Click. It grows the
 * module's EntryPattern and EntryDisplay, updates the display and the picture, and tells assistive
 * technology the move. Command3_Click clears both strings. Command2_Click turns an empty pattern
 * into one move and unloads the window, so the caller can read EntryPattern. Move pictures come
 * from the hidden Form2 store, chosen by EntryMode and the button index. After every change,
 * tellPattern brings the display's accessible name up to date with the pattern.
 */
#include "screens/form4.h"

#include "game/tovek1.h"
#include "screens/form2.h"
#include "ui/accessible.h"

namespace {

// A pattern is complete at this many moves; only clearing allows more.
constexpr int MaxMoves = 20;

} // namespace

// Label1 is the prompt and the three Command1 buttons are the moves; their captions here are
// placeholders that EnterPatterns sets for each phase. Tab order runs down the window, with the
// prompt first.
ui::FormDef form4Definition() {
    using namespace ui;
    return {
        .name = QStringLiteral("Form4"),
        .caption = Form4::tr("パターン入力"),
        .border = Border::FixedSingle,
        .closeBox = false,
        .minButton = false,
        .maxButton = false,
        .back = SysWindowBackground,
        .fore = SysWindowText,
        .icon = QStringLiteral(":/assets/cake_monogram.ico"),
        .clientWidth = 4740,
        .clientHeight = 3735,
        .controls =
            {
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label1"),
                 .left = 120,
                 .top = 120,
                 .width = 2775,
                 .height = 615,
                 .caption = QStringLiteral("Label1"),
                 .back = SysWindowBackground,
                 .fore = SysWindowText,
                 .border = true,
                 .tabIndex = 0},
                {.kind = Kind::Button,
                 .name = QStringLiteral("Command1"),
                 .index = 0,
                 .left = 120,
                 .top = 840,
                 .width = 2775,
                 .height = 315,
                 .caption = QStringLiteral("Command1"),
                 .tabIndex = 1},
                {.kind = Kind::Button,
                 .name = QStringLiteral("Command1"),
                 .index = 1,
                 .left = 120,
                 .top = 1200,
                 .width = 2775,
                 .height = 315,
                 .caption = QStringLiteral("Command1"),
                 .tabIndex = 2},
                {.kind = Kind::Button,
                 .name = QStringLiteral("Command1"),
                 .index = 2,
                 .left = 120,
                 .top = 1560,
                 .width = 2775,
                 .height = 315,
                 .caption = QStringLiteral("Command1"),
                 .tabIndex = 3},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label2"),
                 .left = 120,
                 .top = 2640,
                 .width = 4455,
                 .height = 975,
                 .back = SysWindowBackground,
                 .fore = SysWindowText,
                 .border = true,
                 .font = FontDef{.face = QStringLiteral("ＭＳ Ｐ明朝"), .points = 8.25},
                 .tabIndex = 4},
                {.kind = Kind::Button,
                 .name = QStringLiteral("Command2"),
                 .left = 120,
                 .top = 1920,
                 .width = 1695,
                 .height = 315,
                 .caption = Form4::tr("決 定"),
                 .tabIndex = 5},
                {.kind = Kind::Button,
                 .name = QStringLiteral("Command3"),
                 .left = 2040,
                 .top = 1920,
                 .width = 855,
                 .height = 315,
                 .caption = Form4::tr("ｷｬﾝｾﾙ"),
                 .tabIndex = 6},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label3"),
                 .left = 120,
                 .top = 2340,
                 .width = 1095,
                 .height = 255,
                 .caption = Form4::tr("パターン"),
                 .back = SysWindowBackground,
                 .fore = SysWindowText,
                 .tabIndex = 7},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image1"),
                 .left = 3000,
                 .top = 120,
                 .width = 1575,
                 .height = 2115,
                 .border = true,
                 .stretch = true},
            },
        .readAsDialog = true,
    };
}

Form4::Form4() : ui::Form(form4Definition()) {
    // i is captured by value, so each button reports its own index, 0 to 2.
    for (int i = 0; i < 3; ++i)
        connect(&button(QStringLiteral("Command1"), i), &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    // Heard as one word, and saying what they do; the captions stay as drawn.
    button(QStringLiteral("Command2")).setAccessibleName(tr("決定"));
    button(QStringLiteral("Command2")).setAccessibleDescription(tr("このパターンで決めて、次に進みます。"));
    button(QStringLiteral("Command3")).setAccessibleName(tr("キャンセル"));
    button(QStringLiteral("Command3")).setAccessibleDescription(tr("パターンを消して、最初から入力し直します。"));
    connect(&button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&button(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void Form4::Form_Load() {
    TOVEK1::CenterForm(*this);
    // Touching a picture of the store loads it now, before the first move needs it.
    image(QStringLiteral("Image1"))
        .setPicture(ui::form<Form2>().image(QStringLiteral("Image1"), 3).picture());
    // Cleared at once, so the window opens with no move shown.
    image(QStringLiteral("Image1")).setPicture(QImage());
    // Opens empty: the module's pattern is cleared only once the window is loaded.
    tellPattern(QString());
}

void Form4::Command1_Click(int Index) {
    using namespace TOVEK1;
    // Index is 0 to 2, so each move adds one character and EntryPattern.size() is the move count.
    EntryPattern += QString::number(Index);
    EntryDisplay += tr("%1→").arg(button(QStringLiteral("Command1"), Index).text());
    // With EntryDisplay "A→B→" the label reads "A→B→A→B→……".
    label(QStringLiteral("Label2")).setCaption(tr("%1%1……").arg(EntryDisplay));
    // Regular picture 3 × EntryMode + Index: with EntryMode 1 and Index 2 this is Form2's
    // Image1(5).
    image(QStringLiteral("Image1"))
        .setPicture(ui::form<Form2>().image(QStringLiteral("Image1"), 3 * EntryMode + Index).picture());
    image(QStringLiteral("Image1")).setAccessibleName(button(QStringLiteral("Command1"), Index).text());
    // Reached on the 20th move. The buttons stay disabled until Command3_Click enables them, so no
    // press can take the pattern past 20.
    if (EntryPattern.size() >= MaxMoves) {
        // A disabled button hands the focus on down the tab order, to 決 定,
        // where one more press of the same key would confirm: the window keeps
        // it instead, and Tab goes on from there.
        const QWidget *focused = focusWidget();
        // Moves the focus only when it sits on a move button; otherwise it stays where it is.
        for (int i = 0; i < 3; ++i)
            if (focused == &button(QStringLiteral("Command1"), i)) client()->setFocus();
        for (int i = 0; i < 3; ++i)
            button(QStringLiteral("Command1"), i).setEnabled(false);
    }
    tellPattern(TOVEK1::EntryPattern);
    // Only the move just added and the count: the whole pattern is the display's.
    const QString move = button(QStringLiteral("Command1"), Index).text();
    const int moves = int(EntryPattern.size());
    QString told;
    // From the 17th move the count left is added: the 18th move says 2 more; the 20th says the
    // pattern is full.
    if (moves >= MaxMoves)
        told = tr("%1、%2手目。これでいっぱいです。").arg(move).arg(moves);
    else if (moves >= MaxMoves - 3)
        told = tr("%1、%2手目。あと%n手まで。", nullptr, MaxMoves - moves).arg(move).arg(moves);
    else
        told = tr("%1、%2手目。").arg(move).arg(moves);
    ui::announce(this, told);
}

void Form4::Command2_Click() {
    // No move at all counts as the first move of the phase.
    if (TOVEK1::EntryPattern.isEmpty()) TOVEK1::EntryPattern = QStringLiteral("0");
    // Heard once the next window is there: this one goes now.
    const int moves = int(TOVEK1::EntryPattern.size());
    // Counted after the empty case is replaced, so an empty pattern is announced as one move, the
    // first button's.
    const QString chain = movesOf(TOVEK1::EntryPattern);
    // EntryMode 1 is announced as the attack pattern, any other mode as the defence pattern.
    ui::announceOnNextWindow(TOVEK1::EntryMode == 1
                                 ? tr("攻撃パターン決定、%n手：%1", nullptr, moves).arg(chain)
                                 : tr("守備パターン決定、%n手：%1", nullptr, moves).arg(chain));
    // The caller reads EntryPattern only once the window has unloaded here.
    ui::unload<Form4>();
}

void Form4::Command3_Click() {
    // EntryMode and the picture in Image1 are left as they are.
    TOVEK1::EntryPattern.clear();
    TOVEK1::EntryDisplay.clear();
    label(QStringLiteral("Label2")).setCaption(QString());
    // Undoes the disabling at 20 moves.
    for (int i = 0; i < 3; ++i)
        button(QStringLiteral("Command1"), i).setEnabled(true);
    tellPattern(TOVEK1::EntryPattern);
    ui::announce(this, tr("パターンを消しました。"));
}

QString Form4::movesOf(const QString &pattern) const {
    QStringList names;
    // digitValue is −1 for a non-digit, so only the characters 0, 1 and 2 name a move: "021" gives
    // the names of buttons 0, 2 and 1 in that order.
    for (QChar digit : pattern)
        if (const int index = digit.digitValue(); index >= 0 && index < 3)
            names << button(QStringLiteral("Command1"), index).text();
    return names.join(tr("、", "between two moves when read out"));
}

void Form4::tellPattern(const QString &pattern) {
    const int moves = int(pattern.size());
    const QString chain = movesOf(pattern);
    QString told;
    // Three wordings: empty, a count and chain below 20 moves, and a full pattern at 20 or more.
    if (moves == 0)
        told = tr("パターンは空っぽです。");
    else if (moves < MaxMoves)
        told = tr("%n手：%1", nullptr, moves).arg(chain);
    else
        told = tr("%n手、もういっぱい：%1", nullptr, moves).arg(chain);
    // The display shows the chain twice: it is read once, with the count.
    label(QStringLiteral("Label2")).setAccessibleName(told);
}
