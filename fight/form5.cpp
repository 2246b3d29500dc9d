/*
 * Builds the match announcement window and gives it a spoken form. form5Definition lays out two
 * hearts with a name over each, VS between them and the stage below. The constructor fixes the
 * order in which a screen reader walks these controls, and tellMatch puts the same facts in the
 * window's description. PlayMatch sets the captions, calls tellMatch, shows the window, waits
 * three seconds and unloads it.
 */
#include "fight/form5.h"

#include "game/tovek1.h"

// The names are transparent white labels laid over the hearts: index 0 at 360 over Image1 at 240,
// and index 1 at 3000 over Image2 at 2880. Both names sit at top 840, inside the hearts' band from
// 120 to 1980. The window has no close box; PlayMatch unloads it.
ui::FormDef form5Definition() {
    using namespace ui;
    const FontDef nameFont{
        .face = QStringLiteral("ＭＳ ゴシック"), .points = 14.25, .bold = true, .italic = true};
    // Both hearts load the same picture, stretched to their slightly different widths of 1860 and
    // 1905.
    const QString heart = QStringLiteral(":/assets/heart.gif");
    return {
        .name = QStringLiteral("Form5"),
        .caption = Form5::tr("試合開始！"),
        .border = Border::FixedDialog,
        .closeBox = false,
        .minButton = false,
        .maxButton = false,
        .back = SysWindowBackground,
        .fore = SysWindowText,
        .icon = QStringLiteral(":/assets/cake.ico"),
        .clientWidth = 4995,
        .clientHeight = 2940,
        .left = 1005,
        .top = 1545,
        .controls =
            {
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label2"),
                 .index = 1,
                 .left = 3000,
                 .top = 840,
                 .width = 1575,
                 .height = 375,
                 .caption = QStringLiteral("Label2"),
                 .fore = rgb(255, 255, 255),
                 .align = Align::Center,
                 .transparent = true,
                 .font = nameFont},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label3"),
                 .left = 480,
                 .top = 2280,
                 .width = 3735,
                 .height = 495,
                 .caption = QStringLiteral("Label3"),
                 .back = SysWindowBackground,
                 .fore = rgb(0, 128, 0),
                 .align = Align::Center,
                 .font = FontDef{.face = QStringLiteral("ＭＳ Ｐ明朝"), .points = 20.25, .bold = true}},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label2"),
                 .index = 0,
                 .left = 360,
                 .top = 840,
                 .width = 1575,
                 .height = 375,
                 .caption = QStringLiteral("Label2"),
                 .fore = rgb(255, 255, 255),
                 .align = Align::Center,
                 .transparent = true,
                 .font = nameFont},
                {.kind = Kind::Label,
                 .name = QStringLiteral("Label1"),
                 .left = 2160,
                 .top = 1320,
                 .width = 855,
                 .height = 555,
                 .caption = QStringLiteral("VS"),
                 .back = SysWindowBackground,
                 .fore = rgb(0, 0, 255),
                 .font = FontDef{.face = QStringLiteral("Times New Roman"),
                                 .points = 30,
                                 .charset = Charset::Western}},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image2"),
                 .left = 2880,
                 .top = 120,
                 .width = 1905,
                 .height = 1860,
                 .picture = heart,
                 .stretch = true},
                {.kind = Kind::Image,
                 .name = QStringLiteral("Image1"),
                 .left = 240,
                 .top = 120,
                 .width = 1860,
                 .height = 1860,
                 .picture = heart,
                 .stretch = true},
            },
        .readAsDialog = true,
    };
}

Form5::Form5() : ui::Form(form5Definition()) {
    // Heard as it is meant: one name, VS, the other, then the stage; drawn, VS
    // stands lower than the names.
    client()->setReadingOrder({&image(QStringLiteral("Image1")), &image(QStringLiteral("Image2")),
                               &nameLabel(0), &label(QStringLiteral("Label1")), &nameLabel(1), &stageLabel()});
}

void Form5::tellMatch() {
    // The captions are read when this runs. It must therefore follow the caption setting and come
    // before Show, whose opening speaks the description.
    setAccessibleDescription(
        tr("%1 VS %2、%3").arg(nameLabel(0).caption(), nameLabel(1).caption(), stageLabel().caption()));
}

void Form5::Form_Load() {
    // Centred through the shared TOVEK1 helper, as the fight window is.
    TOVEK1::CenterForm(*this);
}
