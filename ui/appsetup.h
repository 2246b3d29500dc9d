#pragma once
// What every run of the game (and every widget test) sets up once per process.

#include "core/language.h"

class QApplication;

namespace ui {

// Maps the face names of the screen definitions to installed faces of the same
// kind that draw `language`; without this fontconfig draws everything in one
// fallback face with glyphs borrowed, and mixed metrics.
void installFontSubstitutions(const Language &language);

// Makes `language` the game's: its texts (installTranslations) and its faces.
void useLanguage(const Language &language);

// Before the application object exists: unless the player chose a platform
// (QT_QPA_PLATFORM), X11 first and native Wayland only where there is no X
// server. The game centres its own windows, and a Wayland compositor does not
// let a window place itself; XWayland does.
void preferX11();

// Font substitutions, the Japanese default UI font, the desktop's language
// (installTranslations), the accessibility of our own controls, no quit when
// the last window closes, and a pixmap cache of at most 2 MB.
void setUpApplication(QApplication &app);

} // namespace ui
