#pragma once
// Screen definitions: every window of the game is data — its own properties,
// then its controls in front-to-back order. Units are twips (15 to a pixel).
// Definitions are written with designated initializers, which must follow the
// order of the fields: a new field goes at the end of its struct.

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace ui {

enum class Border { None, FixedSingle, FixedDialog, Sizable };
enum class Kind { Label, Button, Image, PictureBox, Timer, Line };
enum class Align { Left, Right, Center };

// An explicit RGB value or a system colour named by its role.
struct Colour {
    enum Role { Rgb, WindowBackground, WindowText, ButtonFace, ButtonText };
    Role role = Rgb;
    QRgb rgb = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};
constexpr Colour rgb(int r, int g, int b) {
    return {Colour::Rgb, qRgb(r, g, b)};
}
inline constexpr Colour SysWindowBackground{Colour::WindowBackground, 0};
inline constexpr Colour SysWindowText{Colour::WindowText, 0};
inline constexpr Colour SysButtonFace{Colour::ButtonFace, 0};
inline constexpr Colour SysButtonText{Colour::ButtonText, 0};

enum class Charset { ShiftJis, Western };

struct FontDef {
    QString face;
    double points = 9;
    bool bold = false;
    bool italic = false;
    Charset charset = Charset::ShiftJis;
    friend bool operator==(const FontDef &, const FontDef &) = default;
};

struct ControlDef {
    Kind kind = Kind::Label;
    QString name;
    int index = -1;    // element of a control array; -1 for a single control
    QString container; // name of the picture box holding it; empty for the window
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines only
    QString caption;
    std::optional<Colour> back; // left out: the kind's default
    std::optional<Colour> fore;
    bool border = false;
    Align align = Align::Left;
    bool transparent = false;
    std::optional<FontDef> font; // left out: the window's default font
    QString picture;             // resource path, e.g. ":/assets/heart_marker.bmp"
    bool stretch = false;
    int tabIndex = -1;
    int interval = 0; // timers, milliseconds
    bool visible = true;
    bool enabled = true;
};

struct MenuDef {
    QString name;
    QString caption;
    std::vector<MenuDef> items;
};

struct FormDef {
    QString name;
    QString caption;
    Border border = Border::Sizable;
    bool closeBox = true;
    bool minButton = true;
    bool maxButton = true;
    Colour back = SysWindowBackground;
    Colour fore = SysWindowText;
    QString icon; // resource path; empty: no icon
    int clientWidth = 0, clientHeight = 0;
    int left = 0, top = 0; // stored position, replaced by centring
    std::vector<MenuDef> menus;
    std::vector<ControlDef> controls;
    // Read by assistive technology as a dialog (else as a frame): a window that
    // tells or asks something and goes with its own buttons. A screen reader
    // speaks a dialog's texts when it opens.
    bool readAsDialog = false;
};

} // namespace ui
