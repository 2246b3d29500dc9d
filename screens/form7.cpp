/*
 * Builds and runs the title window. It has the game's lettering picture, three labels, Start and
 * End buttons, and a File menu with a new-data-file item and an End item. Start unloads the
 * window, while End and the menu's End call QuitGame. The data-file item either rewrites the
 * default ranking or reloads the file. titleLettering picks the lettering picture once, when the
 * definition is built.
 */
#include "screens/form7.h"

#include "core/language.h"
#include "game/tovek1.h"
#include "ui/platform.h"

namespace {

// The title lettering in the script the game's name is written in, in the
// language in force: languages that write it alike share one picture.
QString titleLettering() {
    // The translated game name decides which lettering is shown.
    const QString name = Form7::tr("ケレヴァン");
    // Japanese is tested first: its name begins with katakana, which no case below matches, so it
    // would fall to the default picture. An empty translation also gets the Japanese picture.
    if (ui::currentLanguage() == ui::Language::Japanese || name.isEmpty()) return QStringLiteral(":/assets/title.gif");
    // Only the first character's script is looked at: a translation beginning with a Cyrillic
    // letter gets title_cyrillic.gif, one beginning with a Han character gets title_han.gif.
    switch (name.at(0).script()) {
    case QChar::Script_Cyrillic:
        return QStringLiteral(":/assets/title_cyrillic.gif");
    case QChar::Script_Hangul:
        return QStringLiteral(":/assets/title_hangul.gif");
    case QChar::Script_Han:
        return QStringLiteral(":/assets/title_han.gif");
    default:
        // Latin and every other script share this picture.
        return QStringLiteral(":/assets/title_en.gif");
    }
}

} // namespace

ui::FormDef form7Definition() {
    using namespace ui;
    FormDef def{
        .name = QStringLiteral("Form7"),
        .caption = Form7::tr("ケレヴァン オープニング"),
        .border = Border::FixedSingle,
        .closeBox = false,
        .minButton = false,
        .maxButton = false,
        .back = rgb(255, 255, 255),
        .fore = SysWindowText,
        .icon = QStringLiteral(":/assets/cake.ico"),
        .clientWidth = 5295,
        .clientHeight = 3270,
        .menus = {{.name = QStringLiteral("FilleMenu"),
                   .caption = Form7::tr("File(&F&ﾌ)"),
                   .items = {{.name = QStringLiteral("DatafileMenu"),
                              .caption = Form7::tr("ﾃﾞｰﾀﾌｧｲﾙ新規作成(&N&ｼ)")},
                             {.name = QStringLiteral("EndMenu"), .caption = Form7::tr("End(&X&ｵ)")}}}},
    };
    // End is added before Start, but tab index 4 puts it after Start's 3.
    def.controls.push_back({.kind = Kind::Button,
                            .name = QStringLiteral("Command2"),
                            .left = 4440,
                            .top = 2640,
                            .width = 735,
                            .height = 375,
                            .caption = Form7::tr("End"),
                            .tabIndex = 4});
    def.controls.push_back({.kind = Kind::Button,
                            .name = QStringLiteral("Command1"),
                            .left = 360,
                            .top = 2640,
                            .width = 3735,
                            .height = 375,
                            .caption = Form7::tr("Ｓｔａｒｔ"),
                            .tabIndex = 3});
    // The lettering fills the top 1230 of the 3270-high client area.
    def.controls.push_back({.kind = Kind::Image,
                            .name = QStringLiteral("Image1"),
                            .left = 0,
                            .top = 0,
                            .width = 5250,
                            .height = 1230,
                            .picture = titleLettering()});
    def.controls.push_back(
        {.kind = Kind::Label,
         .name = QStringLiteral("Label5"),
         .left = 1680,
         .top = 2280,
         .width = 2895,
         .height = 195,
         .caption = Form7::tr("2002年 ケレヴァン工房 制作"),
         .back = SysWindowBackground,
         .fore = rgb(0, 0, 255),
         .align = Align::Center,
         .font = FontDef{.face = QStringLiteral("MS Serif"), .points = 9.75, .charset = Charset::Western},
         .tabIndex = 2});
    def.controls.push_back(
        {.kind = Kind::Label,
         .name = QStringLiteral("Label4"),
         .left = 1080,
         .top = 1560,
         .width = 3135,
         .height = 615,
         .caption = Form7::tr("ノルベイン"),
         .back = rgb(0, 128, 0),
         .fore = rgb(255, 255, 255),
         .font =
             FontDef{.face = QStringLiteral("ＭＳ ゴシック"), .points = 27.75, .bold = true, .italic = true},
         .tabIndex = 1});
    def.controls.push_back(
        {.kind = Kind::Label,
         .name = QStringLiteral("Label3"),
         .left = 1200,
         .top = 1200,
         .width = 2775,
         .height = 375,
         .caption = Form7::tr("ザルトヴァ"),
         .back = SysWindowBackground,
         .fore = rgb(255, 0, 255),
         .align = Align::Center,
         .font = FontDef{.face = QStringLiteral("MS UI Gothic"), .points = 14.25, .bold = true},
         .tabIndex = 0});
    return def;
}

Form7::Form7() : ui::Form(form7Definition()) {
    // The lettering is a picture: a screen reader reads it as the game's name.
    image(QStringLiteral("Image1")).setAccessibleName(tr("ケレヴァン"));
    // Heard with the focus on Start as the title opens, over the opening music.
    button(QStringLiteral("Command1"))
        .setAccessibleDescription(tr("ゲームを始めます。音楽はCtrl+Mで止められます。"));
    connect(&button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&menu(QStringLiteral("DatafileMenu")), &QAction::triggered, this,
            [this] { DatafileMenu_Click(); });
    connect(&menu(QStringLiteral("EndMenu")), &QAction::triggered, this, [this] { EndMenu_Click(); });
}

void Form7::Form_Load() {
    TOVEK1::CenterForm(*this);
}

void Form7::Command1_Click() {
    // Unloading is all that Start does; what follows is up to the code that loaded the window.
    ui::unload<Form7>();
}

void Form7::Command2_Click() {
    // End and the menu's End share QuitGame, which may write a waiting ranking first.
    TOVEK1::QuitGame();
}

void Form7::DatafileMenu_Click() {
    // DefaultButton2 makes No the default, so Enter alone does not overwrite the file.
    const int answer = ui::platform().messageBox(
        tr("このコマンドを実行すると今までに作成したデータファイルを上書きして新しいファイルを作成します。"
           "よろしいですね？"),
        ui::mb::YesNo | ui::mb::Exclamation | ui::mb::DefaultButton2, tr("ファイル作成メニュー"));
    // Yes replaces the ranking with the default and writes it; any other answer reads TOVEK.TXT
    // again.
    if (answer == ui::mb::Yes)
        TOVEK1::CreateDefaultDataFile();
    else // so that edits made to the file outside the game take effect
        TOVEK1::LoadDataFile();
}

void Form7::EndMenu_Click() {
    TOVEK1::QuitGame();
}
