#include "ui/appsetup.h"

#include "core/language.h"
#include "ui/accessible.h"
#include "ui/controls.h"

#include <QApplication>
#include <QFont>
#include <QPixmapCache>

namespace ui {

namespace {

// The faces of the screen definitions and what draws them: the Japanese faces
// draw Japanese and the Latin languages; other scripts get faces made for them
// first (the Japanese faces draw Cyrillic twice as wide as it is meant, and have
// no Hangul nor the simplified Chinese characters), the Japanese faces after.
struct Faces {
    QStringList gothic, fixedGothic, mincho, serif, system;
};

Faces facesFor(const Language &language) {
    const QString code = language.code();
    const QStringList ipaGothic = {QStringLiteral("IPAPGothic")}, ipaFixed = {QStringLiteral("IPAGothic")},
                      ipaMincho = {QStringLiteral("IPAPMincho")};
    const QStringList liberationSerif = {QStringLiteral("Liberation Serif")};
    // The fixed face draws the energy scale's digits, evenly spaced as the
    // markers expect: the Japanese one, in every language.
    if (code == QLatin1String("ru"))
        return {QStringList{QStringLiteral("Liberation Sans")} + ipaGothic,
                ipaFixed + QStringList{QStringLiteral("Liberation Mono")}, liberationSerif + ipaMincho,
                liberationSerif, QStringList{QStringLiteral("Liberation Sans")} + ipaFixed};
    if (code.startsWith(QLatin1String("zh")))
        return {QStringList{QStringLiteral("WenQuanYi Micro Hei")} + ipaGothic,
                ipaFixed + QStringList{QStringLiteral("WenQuanYi Micro Hei Mono")},
                QStringList{QStringLiteral("WenQuanYi Micro Hei")} + ipaMincho,
                QStringList{QStringLiteral("WenQuanYi Micro Hei")} + liberationSerif,
                QStringList{QStringLiteral("WenQuanYi Micro Hei")} + ipaFixed};
    if (code == QLatin1String("ko"))
        return {QStringList{QStringLiteral("NanumGothic")} + ipaGothic,
                ipaFixed + QStringList{QStringLiteral("NanumGothicCoding")},
                QStringList{QStringLiteral("NanumMyeongjo")} + ipaMincho,
                QStringList{QStringLiteral("NanumMyeongjo")} + liberationSerif,
                QStringList{QStringLiteral("NanumGothic")} + ipaFixed};
    return {ipaGothic, ipaFixed, ipaMincho, liberationSerif};
}

} // namespace

void installFontSubstitutions(const Language &language) {
    const Faces faces = facesFor(language);
    const struct {
        const char *face;
        QStringList substitutes;
    } table[] = {
        {"ＭＳ ゴシック", faces.fixedGothic}, {"ＭＳ Ｐゴシック", faces.gothic},
        {"MS UI Gothic", faces.gothic},       {"ＭＳ Ｐ明朝", faces.mincho},
        {"ＭＳ 明朝", faces.mincho},          {"Times New Roman", faces.serif},
        {"System", faces.system.isEmpty() ? faces.fixedGothic : faces.system},        {"MS Serif", faces.serif + QStringList{QStringLiteral("IPAPMincho")}},
    };
    for (const auto &row : table) {
        QFont::removeSubstitutions(QString::fromUtf8(row.face));
        QFont::insertSubstitutions(QString::fromUtf8(row.face), row.substitutes);
    }
}

namespace {

// The Japanese system's default UI font: ＭＳ Ｐゴシック 9 pt (12 pixels), in
// the faces of the language.
void setDefaultFont() {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    font.setHintingPreference(fontHinting);
    QApplication::setFont(font);
}

} // namespace

void useLanguage(const Language &language) {
    installTranslations(language);
    installFontSubstitutions(language);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) setDefaultFont();
}

void preferX11() {
    // Without DISPLAY there is no X server to try, and no failed attempt to report.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void setUpApplication(QApplication &app) {
    const Language language = desktopLanguage();
    installFontSubstitutions(language);
    installAccessibility();
    setDefaultFont();
    app.setQuitOnLastWindowClosed(false);
    // Qt's pixmap cache holds what is drawn once and reused game after game:
    // the style's button faces (one per size and state, all from one palette)
    // and the window system's copies of the three window icons, under 0.2 MB.
    // Bounded at 2 MB rather than Qt's 10 MB, so that anything drawn afresh
    // each game can never hold more than that.
    QPixmapCache::setCacheLimit(2048);

    installTranslations(language);
}

} // namespace ui
