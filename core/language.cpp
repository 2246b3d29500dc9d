/*
 * Chooses the game's language from the desktop's locale settings and loads its translations.
 * desktopLanguage() reads LANGUAGE and the first set one of LC_ALL, LC_MESSAGES and LANG.
 * languageFor() then tries each LANGUAGE entry before the locale, matching each through codeFor()
 * against availableLanguages(): Japanese plus one language for each compiled kelevan_*.qm
 * resource. installTranslations() replaces the installed translators and records the language that
 * currentLanguage() returns.
 */
#include "core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <algorithm>

namespace ui {

const Language Language::Japanese{QStringLiteral("ja")};
const Language Language::English{QStringLiteral("en")};

namespace {

// Japanese until installTranslations() first runs; that function is the only place that changes
// it.
Language current = Language::Japanese;

// glibc's names for locales ("german" is de_DE.ISO-8859-1), as the system keeps them.
QString unaliased(const QString &name) {
    QFile aliases(QStringLiteral("/usr/share/locale/locale.alias"));
    // A missing or unreadable alias file leaves the name as given.
    if (!aliases.open(QIODevice::ReadOnly | QIODevice::Text)) return name;
    while (!aliases.atEnd()) {
        // simplified() folds tabs and runs of spaces into single spaces, so an alias line splits
        // into exactly two fields; lines with any other count are passed over.
        const QString line = QString::fromLatin1(aliases.readLine()).simplified();
        if (line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u' ');
        if (fields.size() == 2 && fields[0] == name) return fields[1];
    }
    return name;
}

bool has(const QList<Language> &languages, const QString &code) {
    return std::any_of(languages.begin(), languages.end(), [&](const Language &l) { return l.code() == code; });
}

// The game's language for one locale name, or an empty code when it has none.
QString codeFor(QString name, const QList<Language> &have) {
    name = unaliased(name);
    // de_DE.UTF-8@euro becomes de_DE: first the modifier goes, then the code set.
    name = name.section(u'@', 0, 0).section(u'.', 0, 0); // no modifier, no code set
    if (name.isEmpty()) return {};
    if (has(have, name)) return name;
    const QString language = name.section(u'_', 0, 0);
    if (language == QLatin1String("zh")) {
        // Where Chinese is written in traditional characters.
        const QString region = name.section(u'_', 1, 1);
        // zh_HK or a name containing Hant maps to zh_TW and zh_SG to zh_CN; if the game lacks that
        // one, no other Chinese variety is tried.
        const bool traditional = region == QLatin1String("TW") || region == QLatin1String("HK") ||
                                 region == QLatin1String("MO") || name.contains(QLatin1String("Hant"));
        const QString code = traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
        return has(have, code) ? code : QString();
    }
    if (has(have, language)) return language;
    // Another variety of a language the game has (pt_PT for pt_BR).
    for (const Language &l : have)
        if (l.code().section(u'_', 0, 0) == language) return l.code();
    return {};
}

bool noPreference(const QString &locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C.")) || locale.startsWith(QLatin1String("C@"));
}

} // namespace

QList<Language> availableLanguages() {
    QList<Language> languages{Language::Japanese};
    const QStringList compiled =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("kelevan_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : compiled)
        languages << Language(file.mid(8, file.size() - 8 - 3));
    return languages;
}

Language languageFor(const QString &languageList, const QString &locale) {
    const QList<Language> have = availableLanguages();
    // Empty entries, as in "de::fr" or a trailing colon, are skipped; the first entry the game can
    // serve wins, before the locale is looked at.
    for (const QString &wanted : languageList.split(u':', Qt::SkipEmptyParts))
        if (const QString code = codeFor(wanted, have); !code.isEmpty()) return Language(code);
    // An unset, C or POSIX locale falls back to Japanese, while a real locale the game has no
    // language for falls back to English.
    if (noPreference(locale)) return Language::Japanese;
    const QString code = codeFor(locale, have);
    return code.isEmpty() ? Language::English : Language(code);
}

Language desktopLanguage() {
    QString locale;
    // The first non-empty variable wins, so LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    return languageFor(qEnvironmentVariable("LANGUAGE"), locale);
}

void installTranslations(const Language &language) {
    // Owned by the application: no Qt object may outlive it in static storage.
    static QPointer<QTranslator> ours, qts;
    for (QPointer<QTranslator> *installed : {&ours, &qts}) {
        // A QPointer becomes null once its translator is deleted, and both start null, so only
        // live translators are removed.
        if (!*installed) continue;
        QCoreApplication::removeTranslator(*installed);
        delete *installed;
    }
    const auto install = [](QPointer<QTranslator> &slot, const QString &file, const QString &folder) {
        auto *texts = new QTranslator(QCoreApplication::instance());
        // A failed load leaves the slot null, so the next call finds nothing to remove there.
        if (texts->load(file, folder)) {
            QCoreApplication::installTranslator(texts);
            slot = texts;
        } else {
            delete texts;
        }
    };
    // Japanese has no kelevan file of its own; for it only Qt's qtbase_ja texts are looked for.
    if (language != Language::Japanese)
        install(ours, QStringLiteral("kelevan_") + language.code(), QStringLiteral(":/i18n"));
    // Qt's own texts: the message boxes' buttons and the like.
    install(qts, QStringLiteral("qtbase_") + language.code(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Recorded even when neither file loaded.
    current = language;
}

Language currentLanguage() {
    return current;
}

} // namespace ui
