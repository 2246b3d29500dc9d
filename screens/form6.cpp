/*
 * Lays out and runs the ranking window. It holds a title, five rows (each a place label Label2(k)
 * beside a name label Label3(k)), a message area Label4 and an OK button. The captions of Label3
 * and Label4 are filled from outside before the window is shown. OK saves the ranking, then clears
 * RankingShown and unloads the window.
 */
#include "screens/form6.h"

#include "game/tovek1.h"

ui::FormDef form6Definition() {
    using namespace ui;
    const FontDef boldSystem{.face = QStringLiteral("System"), .points = 13.5, .bold = true};
    const FontDef italicSystem{.face = QStringLiteral("System"), .points = 13.5, .italic = true};

    FormDef def{
        .name = QStringLiteral("Form6"),
        .caption = Form6::tr("ケレヴァン ランキング"),
        .border = Border::FixedSingle,
        .closeBox = false,
        .minButton = false,
        .maxButton = false,
        .back = rgb(192, 255, 255),
        .fore = SysWindowText,
        .icon = QStringLiteral(":/assets/cake.ico"),
        .clientWidth = 3795,
        .clientHeight = 4350,
        .readAsDialog = true,
    };
    def.controls.push_back({.kind = Kind::Label,
                            .name = QStringLiteral("Label1"),
                            .left = 360,
                            .top = 120,
                            .width = 2895,
                            .height = 315,
                            .caption = Form6::tr("トヴェク店員ランキング"),
                            .back = rgb(255, 0, 255),
                            .fore = rgb(255, 255, 255),
                            .border = true,
                            .font = boldSystem,
                            .tabIndex = 0});
    // Full-width digits for places 1 to 5, each open to translation.
    const QString places[5] = {Form6::tr("１"), Form6::tr("２"), Form6::tr("３"), Form6::tr("４"),
                               Form6::tr("５")};
    // Rows are 360 apart from Top 540, so row k = 4 sits at 1980, above Label4 at 2400.
    for (int k = 0; k < 5; ++k)
        def.controls.push_back({.kind = Kind::Label,
                                .name = QStringLiteral("Label2"),
                                .index = k,
                                .left = 120,
                                .top = 540 + 360 * k,
                                .width = 375,
                                .height = 255,
                                .caption = places[k],
                                .back = rgb(192, 255, 192),
                                .fore = SysWindowText,
                                .border = true,
                                .font = italicSystem,
                                .tabIndex = 1 + k});
    // Same tops as Label2, so each name lines up with its place; tab indexes 6 to 10 follow the
    // places' 1 to 5.
    for (int k = 0; k < 5; ++k)
        def.controls.push_back({.kind = Kind::Label,
                                .name = QStringLiteral("Label3"),
                                .index = k,
                                .left = 600,
                                .top = 540 + 360 * k,
                                .width = 3015,
                                .height = 255,
                                .caption = QStringLiteral("Label3"),
                                .back = rgb(224, 224, 224),
                                .fore = rgb(0, 0, 255),
                                .border = true,
                                .font = boldSystem,
                                .tabIndex = 6 + k});
    def.controls.push_back({.kind = Kind::Label,
                            .name = QStringLiteral("Label4"),
                            .left = 120,
                            .top = 2400,
                            .width = 3495,
                            .height = 1395,
                            .back = rgb(255, 255, 224),
                            .fore = SysWindowText,
                            .tabIndex = 11});
    // Tab index 12, the last, after the message.
    def.controls.push_back({.kind = Kind::Button,
                            .name = QStringLiteral("Command1"),
                            .left = 1920,
                            .top = 3960,
                            .width = 1575,
                            .height = 270,
                            .caption = Form6::tr("ＯＫ！"),
                            .font = italicSystem,
                            .tabIndex = 12});
    return def;
}

Form6::Form6() : ui::Form(form6Definition()) {
    button(QStringLiteral("Command1")).setAccessibleDescription(tr("ランキングを保存して、タイトルに戻ります。"));
    connect(&button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form6::Form_Load() {
    TOVEK1::CenterForm(*this);
}

void Form6::Command1_Click() {
    // Saves while RankingShown is still True. If the desktop ends the game during a retry prompt
    // of this save, SaveWithoutAsking still finds the ranking marked as shown and writes it.
    TOVEK1::SaveDataFile();
    // Saved, or kept waiting (SavePending) if the player gave up on a failed save.
    TOVEK1::RankingShown = TOVEK1::False;
    ui::unload<Form6>();
}
