#include "ui/appsetup.h"

#include "ui/controls.h"
#include "ui/language.h"

#include <QApplication>
#include <QFont>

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
    // The Japanese system's default UI font: ＭＳ Ｐゴシック 9 pt (12 pixels).
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    font.setHintingPreference(fontHinting);
    app.setFont(font);
    app.setQuitOnLastWindowClosed(false);
    installTranslations(desktopLanguage());
}

} // namespace ui
