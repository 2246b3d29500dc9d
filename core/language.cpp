#include "core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace {
Language current = Language::Japanese;
}

Language languageFor(const QStringList &uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::Japanese;
    const QString &first = uiLanguages.first();
    // Qt reports C and POSIX as "C": no preference, so the game's own language.
    if (first == QLatin1String("C")) return Language::Japanese;
    return QLocale(first).language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

Language desktopLanguage() {
    return languageFor(QLocale::system().uiLanguages());
}

void installTranslations(Language language) {
    // Owned by the application: no Qt object may outlive it in static storage.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto *texts = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == Language::English
            ? texts->load(QStringLiteral(":/i18n/kelevan_en.qm"))
            : texts->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(texts);
        installed = texts;
    } else {
        delete texts;
    }
    current = language;
}

Language currentLanguage() {
    return current;
}

} // namespace ui
