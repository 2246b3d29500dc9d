#include "ui/appsetup.h"

#include "core/language.h"
#include "ui/accessible.h"
#include "ui/controls.h"

#include <QApplication>
#include <QFont>
#include <QPixmapCache>

namespace ui {

void installFontSubstitutions() {
    const struct {
        const char *face;
        QStringList substitutes;
    } table[] = {
        {"ＭＳ ゴシック", {"IPAGothic"}}, {"ＭＳ Ｐゴシック", {"IPAPGothic"}},
        {"MS UI Gothic", {"IPAPGothic"}}, {"ＭＳ Ｐ明朝", {"IPAPMincho"}},
        {"ＭＳ 明朝", {"IPAMincho"}},     {"Times New Roman", {"Liberation Serif"}},
        {"System", {"IPAGothic"}},        {"MS Serif", {"Liberation Serif", "IPAPMincho"}},
    };
    for (const auto &row : table)
        QFont::insertSubstitutions(QString::fromUtf8(row.face), row.substitutes);
}

void preferX11() {
    // Without DISPLAY there is no X server to try, and no failed attempt to report.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void setUpApplication(QApplication &app) {
    installFontSubstitutions();
    installAccessibility();
    // The Japanese system's default UI font: ＭＳ Ｐゴシック 9 pt (12 pixels).
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    font.setHintingPreference(fontHinting);
    app.setFont(font);
    app.setQuitOnLastWindowClosed(false);
    // Qt's pixmap cache holds what is drawn once and reused game after game:
    // the style's button faces (one per size and state, all from one palette)
    // and the window system's copies of the three window icons, under 0.2 MB.
    // Bounded at 2 MB rather than Qt's 10 MB, so that anything drawn afresh
    // each game can never hold more than that.
    QPixmapCache::setCacheLimit(2048);

    installTranslations(desktopLanguage());
}

} // namespace ui
