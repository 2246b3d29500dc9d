#pragma once
// The game's language: Japanese, its own (the source texts in the code), or one
// of the translations compiled into the game (translations/kelevan_<code>.ts).
// A language is named by its translation's code: "ja", "en", "zh_CN", "pt_BR"…
// The same rule chooses for the game and for its launcher.

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace ui {

class Language {
public:
    static const Language Japanese;
    static const Language English;

    Language() : code_(QStringLiteral("ja")) {}
    explicit Language(const QString &code) : code_(code) {}
    const QString &code() const { return code_; }
    bool operator==(const Language &other) const { return code_ == other.code_; }

private:
    QString code_;
};

// Every language the game speaks: Japanese and one for each translation.
QList<Language> availableLanguages();

// The language for the desktop's settings: the entries of LANGUAGE (a list
// separated by ':'), most wanted first, and the locale in force (LC_ALL, else
// LC_MESSAGES, else LANG). The first entry of LANGUAGE the game has, else the
// locale's language if the game has it; Japanese for a Japanese locale and for
// no preference ("C", "POSIX", nothing set); English for any other. Names are
// read as glibc reads them ("de_DE.UTF-8@euro", "german"); a variety the game
// lacks gets its language's other variety ("pt_PT" Brazilian Portuguese,
// "zh_HK" Traditional Chinese).
Language languageFor(const QString &languageList, const QString &locale);

// The desktop's choice, from the environment.
Language desktopLanguage();

// Makes `language` the language of every text from now on (QCoreApplication::
// translate and tr), with Qt's own texts in it where Qt has them (message box
// buttons はい(Y)/いいえ(N) and the like). Replaces what an earlier call
// installed. Needs the application object.
void installTranslations(const Language &language);

// The language installTranslations() last installed; Japanese before any.
Language currentLanguage();

} // namespace ui

Q_DECLARE_METATYPE(ui::Language)
